// The season's awards: the team of the year, the leaders, the coach of the
// year and the rising star, and where they are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>

#include "career/RoundFixtures.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonAwards.h"
#include "career/tasks/AwardsTasks.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/ClubRecordFile.h"
#include "data/schema/CareerSchemas.h"
#include "support/OpenFiles.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// The arguments come in another order than the struct's fields. Candidates belong to Cats, the
// user's club in these tests, unless another team is given.
TeamOfYearCandidate cand(const std::string& name, const std::string& pos, int votes, bool key = false,
                         const std::string& team = "Cats") {
    return {team, name, votes, pos, key};
}

// Entries of the stored team by group place, as the awards screen shows them.
constexpr std::size_t kBackFifty1 = 1, kBackFifty2 = 0, kRuck1 = 15, kRuck2 = 19, kCenter1 = 16, kCenter2 = 17;
// A group's places do not follow the order of the entries: the first Back place is entry 4, and
// the fifth is entry 20, apart from the other four.
constexpr std::size_t kBack[5] = {4, 5, 3, 2, 20};

TEST(TeamOfYear, PlacesByGroupRules) {
    struct Case {
        const char* what;
        std::vector<TeamOfYearCandidate> rows;
        std::vector<std::pair<std::size_t, std::string>> expect;
    };
    // Votes alone don't decide. KeyTen holds place 1 with 10 votes although Twenty has 20, and
    // Fifteen gets no place at all. Ties differ by group: the earlier row keeps the second Ruck
    // place, while the later row goes first among Centers. With six Backs for five places, Key4
    // goes first and B5 is the one left out.
    const std::vector<Case> cases = {
        {"a key player takes an empty first place and moves nobody",
         {cand("Twenty", "Back Fifty", 20), cand("Fifteen", "Back Fifty", 15), cand("KeyTen", "Back Fifty", 10, true),
          cand("Five", "Back Fifty", 5)},
         {{kBackFifty1, "KeyTen"}, {kBackFifty2, "Twenty"}}},
        {"a key player with more votes pushes the holder of place 1 down",
         {cand("KeyNine", "Back Fifty", 9, true), cand("Eight", "Back Fifty", 8),
          cand("KeySeven", "Back Fifty", 7, true)},
         {{kBackFifty1, "KeyNine"}, {kBackFifty2, "Eight"}}},
        {"0 votes never take the second place of a pair",
         {cand("Ruckman", "Ruck", 5), cand("Nobody", "Ruck", 0)},
         {{kRuck1, "Ruckman"}, {kRuck2, ""}}},
        {"a tie keeps the earlier player in the second place of a pair",
         {cand("Big", "Ruck", 9), cand("First", "Ruck", 4), cand("Second", "Ruck", 4)},
         {{kRuck1, "Big"}, {kRuck2, "First"}}},
        {"equal Center votes: the later row stands first",
         {cand("Early", "Center", 7), cand("Late", "Center", 7)},
         {{kCenter1, "Late"}, {kCenter2, "Early"}}},
        {"an unknown position is never picked",
         {cand("Utility", "Utility", 40), cand("Mid", "center", 3)},
         {{kCenter1, "Mid"}, {kCenter2, ""}}},
        {"a key Back arriving after the other places are full keeps them",
         {cand("B9", "Back", 9), cand("B8", "Back", 8), cand("B7", "Back", 7), cand("B6", "Back", 6),
          cand("B5", "Back", 5), cand("Key4", "Back", 4, true)},
         {{kBack[0], "Key4"}, {kBack[1], "B9"}, {kBack[2], "B8"}, {kBack[3], "B7"}, {kBack[4], "B6"}}},
    };
    for (const Case& c : cases) {
        const TeamOfYear t = pickAllAustralian(c.rows, "Cats");
        // Only the entries a case lists are checked; an empty name there means that the place must
        // stay unfilled.
        for (const auto& [entry, name] : c.expect) EXPECT_EQ(t.names[entry], name) << c.what << ", entry " << entry;
    }
}

// The groups add up to 2 + 2 + 2 + 5 + 5 + 6 = 22 places, and the rows fill each one exactly, with
// votes falling from 100 to 79.
TEST(TeamOfYear, AFullSideStopsTheReadingAndCountsTheUsersPlayers) {
    std::vector<TeamOfYearCandidate> rows;
    int votes = 100;
    const std::pair<const char*, int> groups[] = {{"Back Fifty", 2}, {"Forward Fifty", 2}, {"Ruck", 2},
                                                  {"Back", 5},       {"Forward", 5},       {"Center", 6}};
    for (const auto& [pos, n] : groups) {
        for (int i = 0; i < n; ++i) {
            // The first player of each group is from Cats and the rest from Swans, which gives the
            // user six players in the team.
            rows.push_back(cand(std::string(pos) + std::to_string(i), pos, votes--, true, i == 0 ? "Cats" : "Swans"));
        }
    }
    // Read after all 22 places are held: it would go ahead of Center 1.
    rows.push_back(cand("TooLate", "Center", 0));
    // This copies the 79 votes of the last Center, a tie that the Center rule settles in favour of
    // the later row.
    rows.back().votes = rows[rows.size() - 2].votes;
    const TeamOfYear t = pickAllAustralian(rows, "Cats");
    for (const std::string& name : t.names) EXPECT_FALSE(name.empty());
    EXPECT_EQ(std::count(t.names.begin(), t.names.end(), "TooLate"), 0);
    EXPECT_EQ(t.userCount, 6);
    EXPECT_EQ(t.names[kBackFifty1], "Back Fifty0");
    EXPECT_EQ(t.names[kBack[4]], "Back4");
}

TEST(CoachOfYear, PointsAndTheWinner) {
    // Each row holds a rating, a winning percentage and the points expected for the two together.
    // The last row shows that a percentage above 100 earns nothing, even with a rating of 200.
    const std::vector<std::tuple<double, double, int>> points = {{150, 87.5, 40},   {190, 100, 45},  {145, 30, 10},
                                                                 {145.5, 30.5, 10}, {185, 99.5, 45}, {200, 100.5, 0}};
    for (const auto& [rating, pct, expected] : points)
        EXPECT_EQ(coachOfYearPoints(rating, pct), expected) << rating << " " << pct;

    // 40 against 45: the later club wins; equal points keep the club order.
    EXPECT_EQ(pickCoachOfYear({{"Cats", 14, 16, 150}, {"Swans", 16, 16, 190}}), "Swans");
    // Both clubs won 16 of 16 and both ratings earn the same points, so the lower rating of 186 is
    // not what decides it: Cats come first in the list.
    EXPECT_EQ(pickCoachOfYear({{"Cats", 16, 16, 190}, {"Swans", 16, 16, 186}}), "Cats");
    // No games played counts 0 %, not a division by zero.
    EXPECT_EQ(pickCoachOfYear({{"Idle", 0, 0, 140}, {"Lost", 0, 10, 150}}), "Idle");
    // Seventeen clubs have 2 wins from 10 and the last has 9, at the same rating. The winner can
    // only be found if the comparison runs to the end of a full league.
    std::vector<CoachOfYearClub> eighteen;
    for (int i = 0; i < 18; ++i) eighteen.push_back({"Club" + std::to_string(i), 2, 10, 180});
    eighteen.back().wins = 9;
    EXPECT_EQ(pickCoachOfYear(eighteen), "Club17");
    EXPECT_EQ(pickCoachOfYear({}), "");
}

// A historical database with the seasons it lists and a player's games.
void games(Database& db, const std::string& player, int n) {
    // Each player has a table named after him with one row for each game, so the name must be
    // quoted as an identifier. The table is kept if it exists, so a second call adds games: 6 and
    // then 2 make 8.
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(player) + " (Rnd INTEGER)");
    for (int i = 0; i < n; ++i) db.exec("INSERT INTO " + quoteIdentifier(player) + " VALUES (?)", {i});
}
// In the historical database the table is a year; in an archive it is AllPlayerStats, which the
// schema has already made, so there only the row is added.
void listed(Database& db, const std::string& table, const std::string& player) {
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (Name TEXT)");
    db.exec("INSERT INTO " + quoteIdentifier(table) + " (Name) VALUES (?)", {player});
}

struct AwardsLeague {
    // Declared ahead of the databases: it must exist before they create their files in it, and it
    // is destroyed after they have closed.
    test::TempDir dir;
    Database stats{dir.path() / "seasonStats.mdb", OpenMode::Create};
    Database data{dir.path() / "seasonData.mdb", OpenMode::Create};
    Database history{dir.path() / "careerStats.mdb", OpenMode::Create};
    Database archive{dir.path() / "2020.mdb", OpenMode::Create};
    // The historical database gets no schema here; each test adds the year and player tables it
    // needs.
    AwardsLeague() {
        schema::createSeasonStatsDb(stats);
        schema::createSeasonDataDb(data);
        schema::createSeasonStatsDb(archive);
    }
    // A player needs a row in both tables: his birth date and position are in Ratings, his votes
    // and counts in AllPlayerStats.
    void player(const std::string& team, const std::string& name, const std::string& dob, int media, int marks = 0,
                int goals = 0, int disp = 0) {
        stats.exec("INSERT INTO Ratings (team, Name, DOB, \"preferred pos\") VALUES (?, ?, ?, 'Center')",
                   {team, name, dob});
        stats.exec(
            "INSERT INTO AllPlayerStats (team, Name, \"Media Votes\", Marks, Goals, Disp) VALUES (?, ?, ?, ?, ?, ?)",
            {team, name, media, marks, goals, disp});
    }
    // The career began in 2020 and is now in 2021, so 2020 is the one year with an archive of its
    // own; earlier years come from the historical database. The callback holds a pointer to this
    // fixture and must not outlive it.
    EarlierGames earlier() {
        EarlierGames e;
        e.careerStats = &history;
        e.startYear = 2020;
        e.seasonYear = 2021;
        e.archive = [this](int year) -> const ArchivedGames* {
            if (year != 2020) return nullptr;
            // The archive is read again at each call, so rows a test has added since are seen.
            // This also replaces the object that an earlier call returned a pointer to.
            archived.emplace(archive);
            return &*archived;
        };
        return e;
    }
    // Kept as a member so that the pointer the callback returns stays valid after it returns.
    std::optional<ArchivedGames> archived;
};

TEST(RisingStar, EarlierGamesFromHistoryAndTheCareersArchives) {
    AwardsLeague l;
    listed(l.history, "2017", "Old Hand");  // an earlier season is not searched once a later one lists him
    games(l.history, "Old Hand", 30);
    listed(l.history, "2019", "Old Hand");
    listed(l.history, "2019", "Eleven");
    // The two sources add up: 5 historical games and 6 in the 2020 archive make 11 for Eleven, and
    // 4 and 6 make 10 for Ten.
    games(l.history, "Eleven", 5);
    listed(l.archive, "AllPlayerStats", "Eleven");
    games(l.archive, "Eleven", 6);
    listed(l.history, "2018", "Ten");
    games(l.history, "Ten", 4);
    listed(l.archive, "AllPlayerStats", "Ten");
    games(l.archive, "Ten", 6);
    listed(l.history, "2019", "No Table");  // listed, but his game table is missing: no games
    listed(l.history, "2016", "Sam O'Brien");
    games(l.history, "Sam O'Brien", 3);
    const EarlierGames e = l.earlier();
    // Listed in 2017 and in 2019, but his one table of 30 games is counted once, not once for each
    // year.
    EXPECT_EQ(earlierGames(e, "Old Hand"), 30);
    EXPECT_EQ(earlierGames(e, "Eleven"), 11);
    EXPECT_EQ(earlierGames(e, "Ten"), 10);
    EXPECT_EQ(earlierGames(e, "No Table"), 0);
    EXPECT_EQ(earlierGames(e, "Sam O'Brien"), 3);
    EXPECT_EQ(earlierGames(e, "Nobody"), 0);
    // The archive's names and tables are found without regard to case; the
    // historical table here holds its names as they are.
    EXPECT_EQ(earlierGames(e, "eLEVEN"), 6);
    // Without a historical database and without a way to reach archives there are no earlier
    // games, and no error.
    EarlierGames none = e;
    none.careerStats = nullptr;
    none.archive = nullptr;
    EXPECT_EQ(earlierGames(none, "Eleven"), 0);
}

TEST(SeasonAwards, JudgedFromTheSeasonsTables) {
    AwardsLeague l;
    // The numbers after the birth date are media votes, marks, goals and disposals. Veteran leads
    // on votes and goals and Eleven on disposals, while Eleven and Ten are level on 40 marks.
    l.player("Swans", "Veteran", "1990-05-01", 30, 10, 50, 20);
    l.player("Cats", "Eleven", "2001-02-02", 20, 40, 5, 400);
    l.player("Cats", "Ten", "2000-01-02", 10, 40, 7, 300);
    l.player("Swans", "Too Old", "2000-01-01", 9);
    listed(l.archive, "AllPlayerStats", "Eleven");
    games(l.archive, "Eleven", 11);
    // The rating is read from each club's own record file, so the club's directory has to exist
    // before the record is written.
    for (const auto& [club, rating] : {std::pair<std::string, double>{"Cats", 150}, {"Swans", 190}}) {
        ClubRecord r;
        r.clubRating = rating;
        std::filesystem::create_directories(l.dir.path() / club);
        writeClubRecord(clubRecordPath(l.dir.path(), club), r);
    }
    // Cats won 14 of 16, 87.5 %, which with a rating of 150 earns 40 points. Swans won all 16 and
    // with 190 earn 45.
    l.data.exec("INSERT INTO LadderNormal (TeamName, Wins, Played) VALUES ('Cats', 14, 16), ('Swans', 16, 16)");
    AwardsInput in{&l.stats, &l.data, l.dir.path(), {"Cats", "Swans"}, "Swans", "Sam O'Brien", l.earlier()};
    // Marks (Eleven, Ten, Veteran, Too Old) draw 51, 51, 11, 1: a tie keeps
    // the earlier. Goals (Veteran, Ten, Eleven, Too Old) draw 21, 91, 1, 1.
    Random random = Random::scripted({0.5, 0.5, 0.1, 0.0, 0.2, 0.9, 0.0, 0.0});
    const SeasonAwards a = judgeSeasonAwards(in, random);
    EXPECT_EQ(a.mediaMvpName, "Veteran");
    EXPECT_EQ(a.mediaMvpTeam, "Swans");
    EXPECT_EQ(a.markOfYearName, "Eleven");
    // Goal of the year goes by the draw: Ten wins with 91 against Veteran's 21, although Veteran
    // kicked 50 goals and Ten 7.
    EXPECT_EQ(a.goalOfYearName, "Ten");
    // All eight scripted numbers must be used, four for the marks and then four for the goals. A
    // draw left out or added would shift the numbers for what follows.
    EXPECT_TRUE(random.scriptEmpty());
    EXPECT_EQ(a.mostDisposalsText, "Eleven (400 disp)");
    EXPECT_EQ(a.mostGoalsText, "Veteran (50)");
    EXPECT_EQ(a.coachOfYearTeam, "Swans");
    // The winning club is the user's own, so the coach's name is the user's.
    EXPECT_EQ(a.coachOfYearName, "Sam O'Brien");
    // Veteran has the most media votes but was born in 1990, and Eleven comes next but has 11
    // earlier games. Ten follows with 10 votes and no earlier games in this league.
    EXPECT_EQ(a.risingStarName, "Ten");
    EXPECT_EQ(a.risingStarTeam, "Cats");
}

TEST(SeasonAwards, ASeasonWithoutRowsGivesEmptyNames) {
    AwardsLeague l;
    // No clubs are given, so no club can win coach of the year, and the user's name must not be
    // filled in by default.
    AwardsInput in{&l.stats, &l.data, l.dir.path(), {}, "Cats", "Sam", l.earlier()};
    Random random(1);
    const SeasonAwards a = judgeSeasonAwards(in, random);
    for (const std::string* s : {&a.mediaMvpName, &a.markOfYearName, &a.goalOfYearName, &a.mostDisposalsText,
                                 &a.mostGoalsText, &a.coachOfYearName, &a.risingStarName}) {
        EXPECT_EQ(*s, "");
    }
}

TEST(SeasonAwards, StoredInEachSeasonsOwnEntry) {
    SeasonRecord record;
    CoachRecord coach = newCoachRecord();
    // One added season makes room for season indexes 0 and 1, the two stored below; index 2 is
    // refused at the end of the test.
    coach.addSeason();
    SeasonAwards first;
    first.mediaMvpName = "Al";
    first.mediaMvpTeam = "Cats";
    first.mostGoalsTeam = "Cats";
    first.teamOfYear.names[21] = "Bench";
    first.teamOfYear.userCount = 3;
    storeSeasonAwards(first, 0, record);
    storeCoachAwards(first, 0, "Cats", coach);
    SeasonAwards second;
    second.mediaMvpName = "Bo";
    second.risingStarTeam = "Cats";
    second.coachOfYearTeam = "Cats";
    second.teamOfYear.userCount = 1;
    // The second season goes to index 1 and must leave the first season's entry as it was.
    storeSeasonAwards(second, 1, record);
    storeCoachAwards(second, 1, "Cats", coach);

    EXPECT_EQ(*record.mediaMvp, (std::vector<std::string>{"Al", "Bo"}));
    EXPECT_EQ((*record.teamOfYear)[0][21], "Bench");
    // The stored team has an entry beyond the 22 places of the side, and it stays empty.
    EXPECT_EQ((*record.teamOfYear)[0][22], "");
    // The first season had no rising star, yet it has an entry; otherwise the second season's
    // would slip into its place.
    EXPECT_EQ(record.risingStar->size(), 2u);
    // Items count from 1 here, but the season is already an index from 0.
    auto item = [&](int n, int season) {
        return coach.seasonItems[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(season)];
    };
    // An award won by the user's club is stored as -1 and one not won as 0. In the first season
    // Cats took the media MVP and the most goals, so items 45 and 46 are set; in the second the
    // coach and the rising star set 47 and 58. Item 48 is the number of his players in the team of
    // the year.
    EXPECT_EQ(item(46, 0), -1);
    EXPECT_EQ(item(45, 0), -1);
    EXPECT_EQ(item(47, 0), 0);
    EXPECT_EQ(item(48, 0), 3);
    EXPECT_EQ(item(46, 1), 0);
    EXPECT_EQ(item(47, 1), -1);
    EXPECT_EQ(item(58, 1), -1);
    EXPECT_EQ(item(48, 1), 1);
    EXPECT_THROW(storeCoachAwards(second, 2, "Cats", coach), GameError);
}

TEST(SeasonAwards, TheJobStoresOnceHoweverOftenItRuns) {
    test::RoundCareer c("Finals", 1);
    // The state must name the same season, week and user as the stored record, since these pick
    // the entry and the coach file that the job writes.
    const SeasonRecord before = c.season();
    c.state.seasonNumber = before.seasonNumber;
    c.state.weekIndex = before.weekIndex;
    c.state.userName = before.userName;
    c.state.teamNames = {""};
    for (const std::string& club : leagueClubs()) c.state.teamNames.push_back(club);
    c.state.teamNames.push_back("");
    // This makes one Cats player first for both media votes and goals, so both winners are known
    // whatever the random draws give.
    c.stats().exec("UPDATE AllPlayerStats SET \"Media Votes\" = 7, Goals = 40 WHERE Name = 'Cats Player5'");
    WeekObserver silent;
    Random first(1);
    CareerStore store;
    WeekContext ctx{c.state, c.gameRoot, c.settings, first, silent};
    ctx.store = &store;
    runSeasonAwards(ctx);
    const auto record = readFileBytes(seasonRecordPath(c.root));
    const auto coach = readFileBytes(coachRecordPath(c.root, c.state.userName));
    Random other(99);  // a rerun would draw differently
    WeekContext again{c.state, c.gameRoot, c.settings, other, silent};
    again.store = &store;
    runSeasonAwards(again);
    // The second run has another random source, so equal bytes mean it kept the stored awards and
    // did not judge the season again.
    EXPECT_EQ(readFileBytes(seasonRecordPath(c.root)), record);
    EXPECT_EQ(readFileBytes(coachRecordPath(c.root, c.state.userName)), coach);

    const SeasonRecord after = c.season();
    const auto i = static_cast<std::size_t>(c.state.seasonNumber - 1);
    ASSERT_TRUE(after.mediaMvp);
    // The list ends with this season's entry: season number n is stored at index n - 1, and the
    // list is n long.
    ASSERT_EQ(after.mediaMvp->size(), i + 1);
    EXPECT_EQ((*after.mediaMvp)[i], "Cats Player5");
    EXPECT_EQ((*after.mostGoals)[i], "Cats Player5 (40)");
    // Storing the awards writes the season record but must not move the career on to another week.
    EXPECT_EQ(after.weekIndex, before.weekIndex);
    const CoachRecord record2 = readCoachRecord(coachRecordPath(c.root, c.state.userName));
    // These are items 46 and 45, counted from 0: the user's club had both the media MVP and the
    // top goal scorer.
    EXPECT_EQ(record2.seasonItems[45][i], -1);
    EXPECT_EQ(record2.seasonItems[44][i], -1);
}

}  // namespace

namespace {

// An archive of one player with six games, closed, and where its summary
// goes.
struct OneArchive : AwardsLeague {
    // The same path as the archive that the base has already created, not a second file.
    std::filesystem::path file = dir.path() / "2020.mdb";
    std::filesystem::path summary = dir.path() / yearGamesFile(2020);
    OneArchive() {
        listed(archive, "AllPlayerStats", "Eleven");
        games(archive, "Eleven", 6);
        // Closed so that the bytes the tests hash and copy are those of the finished file.
        archive.close();
    }
};

// The summary beside an archive answers for it while the archive's bytes
// are those it was made from, wherever the two are copied; a changed
// archive is read again and its summary made again.
TEST(RisingStar, AnArchivesSummaryAnswersForItUntilItChanges) {
    OneArchive l;
    const std::filesystem::path& file = l.file;
    const std::filesystem::path& summary = l.summary;
    // No summary exists yet, so this call reads the archive and writes one, which the next lines
    // decode.
    EXPECT_EQ(summarisedArchivedGames(file, summary)->games("Eleven"), 6);
    ArchivedGamesSummary made = decodeArchivedGamesSummary(readFileBytes(summary), summary.string());
    EXPECT_EQ(made.archiveSize, std::filesystem::file_size(file));
    EXPECT_EQ(made.archiveHash, archiveHash(readFileBytes(file)));
    // Names are stored in lower case, which is what lets a lookup ignore case.
    EXPECT_EQ(made.games.byFoldedName(), (std::map<std::string, int>{{"eleven", 6}}));

    // Told apart from the archive by its counts: read from the summary, the
    // archive unopened, here and in a copy of both.
    writeFileAtomic(summary,
                    encodeArchivedGamesSummary({made.archiveSize, made.archiveHash, ArchivedGames({{"eleven", 3}})}));
    EXPECT_EQ(summarisedArchivedGames(file, summary)->games("ELEVEN"), 3);
    // The copies have other paths, but their size and hash are the same, and that is all that ties
    // a summary to its archive. The answer of 3 can only come from the copied summary.
    const test::TempDir other;
    std::filesystem::copy(file, other.path() / "2020.mdb");
    std::filesystem::copy(summary, other.path() / yearGamesFile(2020));
    EXPECT_EQ(summarisedArchivedGames(other.path() / "2020.mdb", other.path() / yearGamesFile(2020))->games("Eleven"),
              3);

    {
        // The block closes the database before the file is read again. The two new games change
        // the archive's bytes, so the summary that says 3 no longer matches.
        Database archive(file);
        games(archive, "Eleven", 2);
    }
    // The archive itself gives 6 + 2 = 8, and the summary is written again with that count.
    EXPECT_EQ(summarisedArchivedGames(file, summary)->games("Eleven"), 8);
    made = decodeArchivedGamesSummary(readFileBytes(summary), summary.string());
    EXPECT_EQ(made.archiveHash, archiveHash(readFileBytes(file)));
    EXPECT_EQ(made.games.games("Eleven"), 8);
    // There is no archive for 2019, so the result is null rather than an archive without games.
    EXPECT_EQ(summarisedArchivedGames(l.dir.path() / "2019.mdb", l.dir.path() / yearGamesFile(2019)), nullptr);
}

// The summary's hash tells apart two archives of one size that differ in
// any one byte, in the lanes' words and in the words and bytes after them.
TEST(RisingStar, AnArchivesHashTellsEveryByte) {
    // The sizes lie on and around 8 and 32, and 45 is 32 + 8 + 5, so a byte missed at the edge of
    // a block, a word or the tail would show.
    for (const std::size_t size : {1, 7, 8, 31, 32, 33, 45, 100}) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37);
        const std::uint64_t whole = archiveHash(bytes);
        for (std::size_t i = 0; i < size; ++i) {
            std::vector<std::uint8_t> other = bytes;
            // Flipping the lowest bit is the smallest change a byte can have.
            other[i] ^= 0x01;
            EXPECT_NE(archiveHash(other), whole) << "size " << size << ", byte " << i;
        }
        // Both inputs are all zeros and differ only in length, so the length itself has to affect
        // the hash.
        EXPECT_NE(archiveHash(std::vector<std::uint8_t>(size)), archiveHash(std::vector<std::uint8_t>(size + 1)));
    }
}

// An archive's games are found by any name it lists, first, last or
// between, in any case; a name it does not list has none.
TEST(RisingStar, AnArchivesGamesAreFoundByEveryNameItListsAndNoOther) {
    const std::map<std::string, int> listed{{"adam smith", 3}, {"bob jones", 1}, {"cy young", 7}, {"zed", 2}};
    const ArchivedGames archive(listed);
    EXPECT_EQ(archive.byFoldedName(), listed);
    for (const auto& [name, games] : listed) EXPECT_EQ(archive.games(name), games) << name;
    EXPECT_EQ(archive.games("Cy YOUNG"), 7);
    // The absent names fall at the spots where a search of a sorted list may go wrong: before the
    // first name, after the last, a listed name cut short, and one with a letter added.
    for (const std::string absent : {"", "a", "adam", "adam smithe", "bob", "zee", "zzz"})
        EXPECT_EQ(archive.games(absent), 0) << absent;
    EXPECT_EQ(ArchivedGames(std::map<std::string, int>{}).games("adam smith"), 0);
}

// An archive hashed a slice at a time, as a file is read, hashes as it
// did whole: the summaries already written keep matching their archives.
TEST(RisingStar, AnArchiveHashedInSlicesHashesAsItDidWhole) {
    // The size leaves 3 bytes over after whole blocks of 32, and the last slice is a short one for
    // each slice size below except 1.
    std::vector<std::uint8_t> bytes(1000003);
    // i * 37 alone repeats every 256 bytes; adding i >> 8 makes neighbouring stretches differ, so
    // bytes taken in the wrong order are more likely to show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + (i >> 8));
    constexpr std::uint64_t kWritten = 0x7df00254edf149d0ull;  // as summaries store it
    EXPECT_EQ(archiveHash(bytes), kWritten);
    // Slices below 32, at 32 and just past it force the hasher to carry an unfinished block from
    // one add to the next.
    for (const std::size_t slice : {1, 5, 31, 32, 33, 4096, 262144}) {
        ArchiveHasher h;
        for (std::size_t at = 0; at < bytes.size(); at += slice)
            h.add(std::span(bytes).subspan(at, std::min(slice, bytes.size() - at)));
        EXPECT_EQ(h.finish(), kWritten) << "slices of " << slice;
    }
    const test::TempDir dir;
    writeFileAtomic(dir.path() / "archive", bytes);
    const std::optional<FileContent> read = fileContent(dir.path() / "archive");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size, bytes.size());
    EXPECT_EQ(read->hash, kWritten);
    // A missing file gives an empty result and does not throw.
    EXPECT_FALSE(fileContent(dir.path() / "missing").has_value());
}

// A summary that is damaged, or made from another archive, is not read for
// its counts: the archive is, and a sound summary takes its place.
TEST(RisingStar, ADamagedOrStrangeSummaryIsMadeAgain) {
    OneArchive l;
    const std::filesystem::path& file = l.file;
    const std::filesystem::path& summary = l.summary;
    const std::uint64_t size = std::filesystem::file_size(file);
    const std::uint64_t hash = archiveHash(readFileBytes(file));
    // This summary is well formed but says 3 games where the archive has 6, so an answer of 6
    // below proves that the archive was read.
    const std::vector<std::uint8_t> sound = encodeArchivedGamesSummary({size, hash, ArchivedGames({{"eleven", 3}})});
    std::vector<std::uint8_t> trailing = sound;
    trailing.push_back(0);
    std::vector<std::uint8_t> wrongTag = sound;
    wrongTag[2] ^= 0x20;
    std::vector<std::uint8_t> negative = sound;
    // The last byte is the top byte of the last name's games, so setting it to 0xFF makes that
    // number negative.
    negative[negative.size() - 1] = 0xFF;
    std::vector<std::uint8_t> tooMany = sound;
    tooMany[2 + 22 + 2 + 16 + 1] = 0x10;  // the name count
    // The last two cases decode without error and are wrong only in the size or only in the hash,
    // so either mismatch has to be enough to reject a summary.
    const struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"cut short", {sound.begin(), sound.end() - 3}},
        {"a byte after the last name", trailing},
        {"another tag", wrongTag},
        {"negative games", negative},
        {"more names than bytes", tooMany},
        {"another archive's size", encodeArchivedGamesSummary({size + 1, hash, ArchivedGames({{"eleven", 3}})})},
        {"another archive's bytes", encodeArchivedGamesSummary({size, hash ^ 1, ArchivedGames({{"eleven", 3}})})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes its own bytes over the sound summary that the case before it left.
        writeFileAtomic(summary, c.bytes);
        EXPECT_EQ(summarisedArchivedGames(file, summary)->games("Eleven"), 6);
        // Decoding the file again shows that the bad summary was replaced on disk, not just passed
        // over.
        const ArchivedGamesSummary made = decodeArchivedGamesSummary(readFileBytes(summary), summary.string());
        EXPECT_EQ(made.archiveHash, hash);
        EXPECT_EQ(made.games.games("Eleven"), 6);
    }
}

// An archive's games are read once and kept while its file stays as it was;
// a commit to it, within the same second too, is read afresh.
TEST(RisingStar, AnArchivesGamesAreKeptUntilItChanges) {
    // The archive's database stays open in this test, since more games are committed through it
    // later.
    AwardsLeague l;
    const std::filesystem::path file = l.dir.path() / "2020.mdb";
    listed(l.archive, "AllPlayerStats", "Eleven");
    games(l.archive, "Eleven", 6);
    CareerStore store;
    const auto first = keptArchivedGames(store, file, l.dir.path() / yearGamesFile(2020));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->games("Eleven"), 6);
    // The same pointer comes back, so the games were kept in the store and not read a second time.
    EXPECT_EQ(keptArchivedGames(store, file, l.dir.path() / yearGamesFile(2020)), first);
    games(l.archive, "Eleven", 2);
    // A player's table is not enough: his name has to be listed in AllPlayerStats for the archive
    // to count his games.
    listed(l.archive, "AllPlayerStats", "Late");
    games(l.archive, "Late", 1);
    const auto second = keptArchivedGames(store, file, l.dir.path() / yearGamesFile(2020));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->games("Eleven"), 8);
    EXPECT_EQ(second->games("Late"), 1);
    // Whoever still holds the earlier result keeps it unchanged; the new reading is a separate
    // object.
    EXPECT_EQ(first->games("Late"), 0);
    EXPECT_EQ(keptArchivedGames(store, l.dir.path() / "2019.mdb", l.dir.path() / yearGamesFile(2019)), nullptr);
}

// A new process reads every archive at its first awards: none stays open
// after, where each would hold its tables and push the season's own
// connections out of those kept between opens.
TEST(RisingStar, AnArchiveReadForItsGamesIsNotLeftOpen) {
    AwardsLeague l;
    const std::filesystem::path file = l.dir.path() / "2020.mdb";
    listed(l.archive, "AllPlayerStats", "Eleven");
    games(l.archive, "Eleven", 6);
    // The fixture's own connection has to go first, or it would be counted among the open
    // descriptors below.
    l.archive.close();
    CareerStore store;
    // With this in force a connection may be kept after its use, and that is the condition under
    // which the archive must still be closed.
    const DatabaseReuse reuse(store);
    ASSERT_NE(keptArchivedGames(store, file, l.dir.path() / yearGamesFile(2020)), nullptr);
    EXPECT_EQ(test::descriptorsOpenOn(file), 0);
}

}  // namespace
