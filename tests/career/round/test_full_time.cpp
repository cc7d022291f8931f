/*
 * Stores finished matches in throwaway careers and checks what reaches the three databases and the
 * roster, club, coach and season files. storeFullTime handles one match, while a FullTimeSession
 * collects several and writes them at commit. Both go through named points at which a test hook
 * can throw or end the process. Before the commit a failure must leave nothing of the match; after
 * it the databases hold the match, and finishPendingFullTime or the next store writes the files
 * still owed. Snapshots compare whole careers, and equal random seeds make two careers comparable.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "career/FullTimeFixtures.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/round/FullTime.h"
#include "data/CareerStore.h"
#include "data/db/PendingFiles.h"
#include "data/schema/CareerSchemas.h"
#include "match/engine/MatchEngine.h"
#include "match/results/LadderUpdate.h"
#include "match/results/ResultDatabases.h"
#include "matchday/MatchOdds.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// Returns the first value of the query as an integer. The cast is needed because scalar is not
// const, while callers hold const references or pass temporaries; it should be given nothing but
// SELECT statements.
int count(const Database& db, const std::string& sql, const SqlParams& params = {}) {
    return const_cast<Database&>(db).scalar(sql, params).toInt();
}

// Every row of every table, as text: equal dumps are equal databases.
std::string dump(Database db) {
    // There is no ORDER BY on the rows, so two dumps match when the rows also come back in the
    // same order. This makes the comparison stricter than equal contents.
    std::string out;
    for (const std::string& t : db.tables()) {
        // The table name is written even when the table has no rows, so an empty table that was
        // added or dropped still changes the dump.
        out += "[" + t + "]";
        RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(t));
        for (; !rs.eof(); rs.moveNext()) {
            for (int c = 0; c < rs.columnCount(); ++c) {
                const SqlValue& v = rs.value(c);
                // NULL gets a mark of its own, so that it differs from an empty text.
                out += v.isNull() ? std::string("~") : v.toText();
                out += ",";
            }
            out += "\n";
        }
    }
    return out;
}

// A club's ladder row, the columns named in `like`.
std::map<std::string, int> ladderColumns(const Database& db, const std::string& club,
                                         const std::map<std::string, int>& like) {
    // Reads just the columns that are keys in `like`, so the result can be compared directly with
    // the expected map.
    std::map<std::string, int> row;
    for (const auto& [column, value] : like) {
        row[column] = count(db, "SELECT " + quoteIdentifier(column) + " FROM LadderNormal WHERE TeamName = ?1", {club});
    }
    return row;
}

// The state of a career at one moment: three database dumps and the bytes of selected files. The
// files are keyed by full path, so snapshots of two careers in different folders are not equal as
// a whole. Such tests compare the dumps with expectSameDatabases and look files up by relative
// path.
struct Snapshot {
    std::string stats, data, history;
    std::map<std::string, std::vector<std::uint8_t>> files;
    bool operator==(const Snapshot&) const = default;
};

// The files covered are the rosters and club records of the Blues and Cats, the coach record and
// the season record. Changes to another club's files do not show here; the databases are covered
// whole.
Snapshot snapshot(const test::FullTimeCareer& c) {
    Snapshot s{dump(c.stats()), dump(c.data()), dump(c.history()), {}};
    for (const fs::path& f :
         {teamListPath(c.lists(), "Blues"), teamListPath(c.lists(), "Cats"), clubRecordPath(c.lists(), "Blues"),
          clubRecordPath(c.lists(), "Cats"), coachRecordPath(c.root, "Sam O'Brien"), seasonRecordPath(c.root)}) {
        s.files[f.string()] = readFileBytes(f);
    }
    return s;
}

// Blues 12.10 (82) beat Cats 10.8 (68); the user coaches the Cats.
MatchState blues82Cats68(const test::FullTimeCareer& c, test::Kind kind = MatchStage::Season) {
    // The scores are running totals at the end of each quarter, as goals and behinds, with a goal
    // worth 6. The Blues' last entry gives 12 * 6 + 10 = 82 and the Cats' 10 * 6 + 8 = 68.
    MatchState s = c.match(kind);
    test::setScore(s, Side::Team1, {Score{3, 2}, {6, 5}, {9, 7}, {12, 10}});
    test::setScore(s, Side::Team2, {Score{2, 2}, {5, 4}, {8, 6}, {10, 8}});
    for (Side side : {Side::Team1, Side::Team2}) {
        // Slots 0 to 20 play and slot 21 stays at zero game time. The statistics repeat with
        // periods of 7, 5 and 4, so neighbouring players differ.
        for (int e = 0; e < kLineupSlots; ++e) {
            PlayerRecord& p = s.team(side).player(e);
            p.gameTime = e < 21 ? 80 : 0;  // the last bench player never came on
            p.minutesC = e < 21 ? 20 : 0;
            p.kicks = static_cast<float>(5 + e % 7);
            p.hballs = static_cast<float>(3 + e % 5);
            p.marks = static_cast<float>(e % 4);
        }
    }
    // Slot 2 of the Blues is Sam O'Brien, who is looked up by name in later checks. His 4 goals
    // make him the leading goal scorer, and his 30 minutes should appear as plimC 30. The
    // apostrophe also tests quoting, since players have tables under their own names.
    PlayerRecord& sam = s.team(Side::Team1).player(2);
    sam.kicks = 25;
    sam.goals = 4;
    sam.minutesC = 30;
    return s;
}

// Passes odds of 180 and 210 in explicitly, so results do not depend on the clubs' rosters. The
// hook is called as storing passes each point; throwing from it is how the tests imitate a failure
// at that step.
FullTimeOptions evenOdds(std::function<void(FullTimePoint)> hook = {}) {
    FullTimeOptions o;
    o.odds = MatchOdds{180, 210};
    o.hook = std::move(hook);
    return o;
}

// Each match stored with a commit of its own: what a batch or a kept
// connection must leave as well.
void storeOneByOne(const test::FullTimeCareer& c, const std::vector<MatchState>& matches, std::uint64_t seed) {
    // One generator serves all the matches, as in a batch. Seeding it anew for each match would
    // change the draws from the second match on, and the results could no longer be compared with
    // the batch.
    Random random(seed);
    for (const MatchState& m : matches) storeFullTime(c.root, m, 100, random, evenOdds());
}

void expectSameDatabases(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.stats, b.stats);
    EXPECT_EQ(a.data, b.data);
    EXPECT_EQ(a.history, b.history);
}

// Follows one season match through its destinations: game rows, totals in both player databases,
// ladder, results, votes and the record files. The match is round 3 with the Blues at home, which
// fixes the indexes used below.
TEST(FullTime, SeasonMatchStoresEveryTableAndRecord) {
    test::FullTimeCareer c;
    const MatchState match = blues82Cats68(c);
    Random random(11);
    const FullTimeResult r = storeFullTime(c.root, match, 31234, random, evenOdds());
    ASSERT_TRUE(r.stored);
    EXPECT_EQ(r.matchesPlayed, 1);

    Database stats = c.stats();
    Database data = c.data();
    Database history = c.history();
    // Game rows, the apostrophe and the awkward name included.
    EXPECT_EQ(count(stats, "SELECT Kicks FROM \"Sam O'Brien\" WHERE Type = 'Season' AND Rnd = 3 AND Year = 2020"), 25);
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM \"Drop Table\""), 1);
    // A player who never came on still gets a game row, with zero game time.
    EXPECT_EQ(count(stats, "SELECT GameTime FROM \"Blues Player22\""), 0);
    EXPECT_TRUE(stats.hasTable("Plim"));
    // Totals: the bench player who never came on counts a game and a win.
    for (const Database* db : {&stats, &history}) {
        EXPECT_EQ(count(*db, "SELECT Games FROM AllPlayerStats WHERE Name = 'Blues Player22'"), 1);
        EXPECT_EQ(count(*db, "SELECT win FROM AllPlayerStats WHERE Name = 'Blues Player22'"), 1);
        EXPECT_EQ(count(*db, "SELECT loss FROM AllPlayerStats WHERE Name = 'Cats Player1'"), 1);
        EXPECT_EQ(count(*db, "SELECT goals FROM AllPlayerStats WHERE Name = ?1", {"Sam O'Brien"}), 4);
        // Two line-ups of 22 give 44 games. A higher sum would mean that a player was counted
        // twice.
        EXPECT_EQ(count(*db, "SELECT SUM(Games) FROM AllPlayerStats"), 44);
    }
    EXPECT_EQ(count(history, "SELECT Debut FROM AllPlayerStats WHERE Name = ?1", {"Sam O'Brien"}), 2020);
    EXPECT_EQ(count(stats, "SELECT Debut FROM Ratings WHERE Name = ?1", {"Sam O'Brien"}), 2020);
    EXPECT_EQ(count(stats, "SELECT WinsNormal FROM AllCoachStats WHERE team = 'Blues'"), 1);
    EXPECT_EQ(count(stats, "SELECT LossesNormal FROM AllCoachStats WHERE Name = 'Cats'"), 1);
    // Plim row and roster agree.
    const PlayerRecord samRoster = getPlayerFromList(readTeamList(nullptr, c.lists(), "Blues"), "Sam O'Brien");
    EXPECT_EQ(samRoster.plimC, 30.0f);
    // The value is kept both in the database and in the roster file, and the two are written at
    // different moments. Comparing them catches one being updated without the other.
    EXPECT_DOUBLE_EQ(stats.scalar("SELECT c FROM Plim WHERE Name = ?1", {"Sam O'Brien"}).toDouble(), samRoster.plimC);
    EXPECT_NE(samRoster.seasonForm, 0.0f);
    // Ladder, results, crowd, best, votes.
    EXPECT_EQ(count(data, "SELECT Points FROM LadderNormal WHERE TeamName = 'Blues'"), 4);
    EXPECT_EQ(count(data, "SELECT r3 FROM LadderNormal WHERE TeamName = 'Cats'"), 0);
    // This column holds the last quarter alone, not the running score: 12.10 less 9.7 is 3.3, or 3
    // * 6 + 3 = 21. The final total has a column of its own.
    EXPECT_EQ(count(data, "SELECT HTeamTotal4 FROM TeamResults"), 3 * 6 + 3);
    EXPECT_EQ(count(data, "SELECT ATeamTotalFinal FROM TeamResults"), 68);
    EXPECT_EQ(count(data, "SELECT Crowd FROM Crowds WHERE Type = 'Season' AND Rnd = 3"), 31234);
    EXPECT_EQ(data.scalar("SELECT mostGoals FROM best").toText(), "Sam O'Brien");
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM Votes WHERE Type = 'Season' AND Rnd = 3"), 1);
    EXPECT_EQ(data.scalar("SELECT VotesName3 FROM Votes").toText(), r.votes.media[0].name);
    // The media votes of one match add up to 6, and they must be added to the season totals and
    // the history alike.
    EXPECT_EQ(count(stats, "SELECT SUM(\"Media Votes\") FROM AllPlayerStats"), 6);
    EXPECT_EQ(count(history, "SELECT SUM(\"Media Votes\") FROM AllPlayerStats"), 6);
    // Records: medal votes, nominations, coach score, counter.
    const SeasonRecord season = c.season();
    EXPECT_EQ(season.matchesPlayed, 1);
    // Round 3, slot 0 is index 2 * 9 = 18.
    EXPECT_EQ(season.vote3Names[static_cast<std::size_t>(voteIndex(3, 0))], r.votes.medal[0]);
    // The first index is the nomination's rank and the second is the round minus one, so round 3
    // is column 2. The Blues check reads rank 0 and the Cats check rank 7, the two ends of the
    // eight.
    EXPECT_EQ(readClubRecord(clubRecordPath(c.lists(), "Blues")).bfVotes[0][2], r.votes.nominations[0][0]);
    EXPECT_EQ(readClubRecord(clubRecordPath(c.lists(), "Cats")).bfVotes[7][2], r.votes.nominations[1][7]);
    const CoachRecord coach = readCoachRecord(coachRecordPath(c.root, "Sam O'Brien"));
    EXPECT_EQ(coach.seasonItems[0][0], 10);  // the Cats' goals
    EXPECT_EQ(coach.seasonItems[2][0], 0);   // no win
    EXPECT_FALSE(r.clubVotesPending);        // a background match
    // Nothing is left to write.
    EXPECT_FALSE(finishPendingFullTime(c.root));
}

// The Cats are given the Blues' score, 82 each. Games are still counted, but wins and losses stay
// at zero for players and coaches.
TEST(FullTime, DrawCountsNeitherWinNorLoss) {
    test::FullTimeCareer c;
    MatchState match = blues82Cats68(c);
    test::setScore(match, Side::Team2, {Score{3, 2}, {6, 5}, {9, 7}, {12, 10}});
    Random random(2);
    storeFullTime(c.root, match, 20000, random, evenOdds());
    Database stats = c.stats();
    EXPECT_EQ(count(stats, "SELECT SUM(win) + SUM(loss) FROM AllPlayerStats"), 0);
    EXPECT_EQ(count(stats, "SELECT SUM(Games) FROM AllPlayerStats"), 44);
    EXPECT_EQ(count(stats, "SELECT SUM(WinsNormal + LossesNormal) FROM AllCoachStats"), 0);
    Database data = c.data();
    // The map serves both as the list of columns to read and as the expected values. Two points go
    // to each club, and the round column r3 records the same 2.
    const std::map<std::string, int> drawn = {{"Draws", 1},    {"Points", 2}, {"r3", 2},    {"HomeW", 0},
                                              {"HomeL", 0},    {"AwayW", 0},  {"AwayL", 0}, {"Under12W", 0},
                                              {"Under12L", 0}, {"Top8W", 0},  {"Top8L", 0}};
    for (const char* club : {"Blues", "Cats"}) EXPECT_EQ(ladderColumns(data, club, drawn), drawn) << club;
}

// Equal line-ups give both clubs 1.80: the user's club is neither the
// underdog nor the favourite, home or away, won or lost.
TEST(FullTime, EvenOddsCountNoUpsetWinOrLoss) {
    struct Case {
        const char* home;
        const char* away;
        bool catsWin;
    };
    // The four cases combine the Cats at home or away with a win or a loss, as an error in
    // choosing the user's side could show in just one of them.
    for (const Case& k : {Case{"Blues", "Cats", false}, Case{"Blues", "Cats", true}, Case{"Cats", "Blues", false},
                          Case{"Cats", "Blues", true}}) {
        test::FullTimeCareer c;
        for (const char* club : {"Blues", "Cats"}) {
            // Gives all named players of both clubs the same overall and saves the lists, since
            // calcOdds works from the stored rosters. Entries without a name are skipped.
            TeamListFile list = readTeamList(nullptr, c.lists(), club);
            for (PlayerRecord& p : list.players)
                if (!p.name.empty()) p.overall = 6.1f;
            writeTeamList(nullptr, c.lists(), club, list);
        }
        ASSERT_EQ(calcOdds(nullptr, c.lists(), k.home, k.away, "current22"), (MatchOdds{180, 180}));
        MatchState match = c.match(MatchStage::Season, k.home, k.away);
        // True when the winner is the home club. For Blues v Cats with catsWin false, both sides
        // of the comparison are false, so the home side wins and gets the 82.
        const bool homeWins = k.catsWin == (std::string(k.home) == "Cats");
        test::setScore(match, homeWins ? Side::Team1 : Side::Team2, {Score{3, 2}, {6, 5}, {9, 7}, {12, 10}});
        test::setScore(match, homeWins ? Side::Team2 : Side::Team1, {Score{2, 2}, {5, 4}, {8, 6}, {10, 8}});
        Random random(4);
        // These options carry no odds, unlike evenOdds(), whose 180 and 210 would make one club
        // the favourite.
        storeFullTime(c.root, match, 20000, random, FullTimeOptions{});
        const CoachRecord coach = readCoachRecord(coachRecordPath(c.root, "Sam O'Brien"));
        const std::string seen = std::string(k.home) + " v " + k.away;
        EXPECT_EQ(coach.seasonItems[2][0], k.catsWin ? 1 : 0) << seen;
        EXPECT_EQ(coach.seasonItems[3][0], 0) << seen << ": a win when the underdog";
        EXPECT_EQ(coach.seasonItems[4][0], 0) << seen << ": a loss when the favourite";
    }
}

// Pre-season matches leave out the totals, ladder, crowd, votes and coach record. They still write
// game rows, the result and the players' Plim values, and the played counter still goes up.
TEST(FullTime, PreSeasonMatchStoresRowsPlimInjuriesAndResultOnly) {
    test::FullTimeCareer c("Pre", 2);
    MatchState match = blues82Cats68(c, test::Kind(MatchStage::PreSeason, Coaching::Team1));
    // The 33 minutes should come out as 16: pre-season time counts half and the odd half is not
    // kept. In the season test 30 minutes count as the full 30.
    match.team(Side::Team2).player(0).minutesB = 33;
    Random random(5);
    const FullTimeResult r = storeFullTime(c.root, match, 9000, random, evenOdds());
    EXPECT_TRUE(r.stored);
    Database stats = c.stats();
    Database data = c.data();
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM \"Cats Player1\" WHERE Type = 'Pre' AND Rnd = 2"), 1);
    EXPECT_EQ(count(stats, "SELECT SUM(Games) FROM AllPlayerStats"), 0);
    EXPECT_EQ(count(c.history(), "SELECT SUM(Games) + SUM(Debut) FROM AllPlayerStats"), 0);
    EXPECT_EQ(count(stats, "SELECT SUM(WinsNormal + LossesNormal + WinsFinals + LossesFinals) FROM AllCoachStats"), 0);
    EXPECT_EQ(stats.scalar("SELECT b FROM Plim WHERE Name = 'Cats Player1'").toDouble(),
              getPlayerFromList(readTeamList(nullptr, c.lists(), "Cats"), "Cats Player1").plimB);
    EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, c.lists(), "Cats"), "Cats Player1").plimB, 16.0f);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM TeamResults WHERE Type = 'Pre' AND Rnd = 2"), 1);
    for (const char* t : {"best", "Crowds", "Votes"}) {
        EXPECT_EQ(count(data, "SELECT COUNT(*) FROM " + std::string(t)), 0) << t;
    }
    EXPECT_EQ(count(data, "SELECT SUM(Played) FROM LadderNormal"), 0);
    // The expected coach record comes from a second, untouched career, so the check does not have
    // to spell out its starting values.
    EXPECT_EQ(readCoachRecord(coachRecordPath(c.root, "Sam O'Brien")), [&] {
        test::FullTimeCareer fresh;
        return readCoachRecord(coachRecordPath(fresh.root, "Sam O'Brien"));
    }());
    EXPECT_EQ(c.season().matchesPlayed, 1);
}

// The votes row is stored under 'GF' while the crowd row is stored under 'Finals', so a query for
// this match needs the right type for its table. Neither the ladder nor the season's medal votes
// and nominations are touched.
TEST(FullTime, GrandFinalVotesWithoutLadderOrNominations) {
    test::FullTimeCareer c("Finals", 5);
    const MatchState match = blues82Cats68(c, MatchStage::Finals);
    Random random(9);
    storeFullTime(c.root, match, 90000, random, evenOdds());
    Database data = c.data();
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM Votes WHERE Type = 'GF' AND Rnd = 5"), 1);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM Crowds WHERE Type = 'Finals'"), 1);
    EXPECT_EQ(count(data, "SELECT SUM(Played) FROM LadderNormal"), 0);
    EXPECT_EQ(count(c.stats(), "SELECT SUM(\"Media Votes\") FROM AllPlayerStats"), 0);
    EXPECT_EQ(count(c.stats(), "SELECT WinsFinals FROM AllCoachStats WHERE team = 'Blues'"), 1);
    // Column 4 is round 5. It must stay empty because a final adds no club nominations.
    EXPECT_EQ(readClubRecord(clubRecordPath(c.lists(), "Blues")).bfVotes[0][4], "");
    // The user's club lost a background final: a loss, no finals win.
    const CoachRecord coach = readCoachRecord(coachRecordPath(c.root, "Sam O'Brien"));
    // Goals are still added to the coach record in a final, so the zero below means that no finals
    // win was counted and not that the record was skipped.
    EXPECT_EQ(coach.seasonItems[0][0], 10);
    EXPECT_EQ(coach.seasonItems[50][0], 0);
    EXPECT_FALSE(c.season().vote3Names[static_cast<std::size_t>(voteIndex(5, 0))].has_value());
}

// Drops one player's table before the match. Storing has to create it again with its 20 columns
// and then add the row, not fail on the missing table.
TEST(FullTime, MissingGameTableIsCreated) {
    test::FullTimeCareer c;
    c.stats().exec("DROP TABLE \"Drop Table\"");
    Random random(1);
    storeFullTime(c.root, blues82Cats68(c), 100, random, evenOdds());
    Database stats = c.stats();
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM \"Drop Table\""), 1);
    EXPECT_EQ(stats.query("SELECT * FROM \"Drop Table\"").columnCount(), 20);
}

TEST(FullTime, InjuriesAndReportsReachRosterAndTables) {
    test::FullTimeCareer c;
    MatchState match = blues82Cats68(c);
    const double date = match.matchDate;
    PlayerRecord& hurt = match.team(Side::Team1).player(0);
    // Blood rule (returned), then a serious injury: only the serious one stays.
    hurt.injuries.push_back({"Blood", date, date, -30, 3, 0, 0});
    hurt.injuries.push_back({"left Hamstring", date, 0, 100, 5, 21, 21});
    hurt.injuries.push_back({"Corked thigh", date, 0, 100, 6, -1, -1});  // minor: not stored
    PlayerRecord& charged = match.team(Side::Team2).player(1);
    charged.reports.push_back({"", "Striking", date, 0, 2});
    // The first report names no opponent and the second one does. Both must be stored with the
    // Blues as the opposing team, so the club comes from the match and not from the report's text.
    charged.reports.push_back({"Blues Player1", "Tripping Blues Player1", date, 0, 4});
    Random random(4);
    storeFullTime(c.root, match, 100, random, evenOdds());

    const PlayerRecord r = getPlayerFromList(readTeamList(nullptr, c.lists(), "Blues"), "Blues Player1");
    ASSERT_EQ(r.injuries.size(), 2u);  // the blank element and the hamstring
    EXPECT_EQ(r.injuries[1].injuryType, "left Hamstring");
    // The starting potential is taken as 60, so this injury may cost at most 2.
    EXPECT_GE(r.potential, 60 - 2);
    Database data = c.data();
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM Injury"), 1);
    EXPECT_EQ(count(data, "SELECT InjuryLength FROM Injury WHERE PlayerName = 'Blues Player1' AND Rnd = 3"), 21);
    const PlayerRecord rc = getPlayerFromList(readTeamList(nullptr, c.lists(), "Cats"), "Cats Player2");
    ASSERT_EQ(rc.reports.size(), 3u);
    // An undecided report is marked differently in the two places: -1 weeks in the roster, but 0
    // weeks with the result 'NA' in the table. Code that looks for open reports must use the mark
    // of the source it reads.
    EXPECT_EQ(rc.reports[2].reportWeeks, -1);
    EXPECT_EQ(count(data,
                    "SELECT COUNT(*) FROM Report WHERE ReportResult = 'NA' AND ReportWeeks = 0 AND "
                    "OppTeam = 'Blues' AND TeamName = 'Cats'"),
              2);
}

// Index 1 of the roster and slot 0 of the line-up are the same player, since the roster begins
// with a blank element. From a potential of 6 even a 300-long injury may take him down to 5 and no
// lower.
TEST(FullTime, PotentialLossStopsAtTheFloor) {
    test::FullTimeCareer c;
    TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
    blues.players[1].potential = 6;
    writeTeamList(nullptr, c.lists(), "Blues", blues);
    MatchState match = blues82Cats68(c);
    match.team(Side::Team1).player(0).injuries.push_back({"Knee", match.matchDate, 0, 100, 5, 300, 300});
    Random random(4);
    storeFullTime(c.root, match, 100, random, evenOdds());
    EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, c.lists(), "Blues"), "Blues Player1").potential, 5);
}

TEST(Ladder, MarginsTopEightAndPercentage) {
    test::FullTimeCareer c;
    // Clears the counters the cases look at and sets LastRound to the row number, which places the
    // clubs 1st, 2nd and so on. It runs before each group of checks because seasonLadder adds to
    // the stored values.
    auto fresh = [&] {
        c.data().exec(
            "UPDATE LadderNormal SET Played = 0, Wins = 0, Losses = 0, \"For\" = 0, Against = 0, "
            "Percentage = 0, Points = 0, Under12W = 0, Under12L = 0, Over60W = 0, Over60L = 0, Top8W = 0, "
            "Top8L = 0, HomeW = 0, AwayL = 0, LastRound = rowid");
    };
    struct Case {
        int home, away, round;
        const char* column;
        int homeValue, awayValue;
    };
    // LastRound numbers the rows in their own order: the Blues are 1st..
    for (const Case& k :
         {Case{62, 50, 3, "Under12", 1, 1}, Case{63, 50, 3, "Under12", 0, 0}, Case{109, 50, 3, "Over60", 0, 0},
          Case{110, 50, 3, "Over60", 1, 1}, Case{110, 50, 1, "Top8", 0, 0}, Case{110, 50, 2, "Top8", 1, 1}}) {
        // Both margins include their limit: 62-50 is 12 and counts as under 12, 63-50 does not;
        // 110-50 is 60 and counts as over 60, 109-50 does not. A top-eight result does not count
        // in round 1, when there is no earlier ladder to go by, but does from round 2.
        fresh();
        ResultDatabases dbs(c.root / "current/data/seasonData.mdb", c.root / "current/data/seasonStats.mdb",
                            c.root / "history/playerHistory.mdb");
        seasonLadder(dbs, {"Blues", "Cats", k.round, k.home, k.away});
        Database data = c.data();
        EXPECT_EQ(count(data, "SELECT " + std::string(k.column) + "W FROM LadderNormal WHERE TeamName = 'Blues'"),
                  k.homeValue)
            << k.home << "-" << k.away << " " << k.column;
        EXPECT_EQ(count(data, "SELECT " + std::string(k.column) + "L FROM LadderNormal WHERE TeamName = 'Cats'"),
                  k.awayValue)
            << k.home << "-" << k.away << " " << k.column;
    }
    // Against a club placed below eighth no top-eight record changes.
    fresh();
    c.data().exec("UPDATE LadderNormal SET LastRound = 100 WHERE TeamName = 'Cats'");
    {
        ResultDatabases dbs(c.root / "current/data/seasonData.mdb", c.root / "current/data/seasonStats.mdb",
                            c.root / "history/playerHistory.mdb");
        seasonLadder(dbs, {"Blues", "Cats", 5, 70, 50});
        // The opponent's place decides, not the club's own. The Blues beat a club placed 100th and
        // gain nothing, while the Cats lost to the club in 1st and do get a top-eight loss.
        EXPECT_EQ(count(dbs.db(), "SELECT Top8W FROM LadderNormal WHERE TeamName = 'Blues'"), 0);
        EXPECT_EQ(count(dbs.db(), "SELECT Top8L FROM LadderNormal WHERE TeamName = 'Cats'"), 1);
    }
    fresh();
    ResultDatabases dbs(c.root / "current/data/seasonData.mdb", c.root / "current/data/seasonStats.mdb",
                        c.root / "history/playerHistory.mdb");
    seasonLadder(dbs, {"Blues", "Cats", 3, 100, 50});
    // Points for divided by points against, times 100: 100 / 50 gives 200. The 0-0 match that
    // follows adds nothing to either total, so the figure stays at 200.
    EXPECT_DOUBLE_EQ(dbs.db().scalar("SELECT Percentage FROM LadderNormal WHERE TeamName = 'Blues'").toDouble(), 200);
    seasonLadder(dbs, {"Blues", "Cats", 4, 0, 0});
    EXPECT_DOUBLE_EQ(dbs.db().scalar("SELECT Percentage FROM LadderNormal WHERE TeamName = 'Blues'").toDouble(), 200);
    // With nothing scored against the Magpies the division is impossible, and the percentage stays
    // at 0.
    seasonLadder(dbs, {"Magpies", "Swans", 3, 50, 0});
    EXPECT_DOUBLE_EQ(dbs.db().scalar("SELECT Percentage FROM LadderNormal WHERE TeamName = 'Magpies'").toDouble(), 0);
    EXPECT_THROW(seasonLadder(dbs, {"Nobody", "Cats", 3, 1, 0}), GameError);

    // A two-word club is found under the name the career stores, both as the
    // opponent placed in the top eight and as the club whose record grows.
    fresh();
    // LastRound 0 counts as inside the top eight. The Sea Eagles then beat the clubs in 1st and
    // 2nd place, which gives them two top-eight wins and each opponent one loss.
    dbs.exec("INSERT INTO LadderNormal (TeamName, LastRound) VALUES ('Sea Eagles', 0)");
    seasonLadder(dbs, {"Blues", "Sea Eagles", 3, 40, 90});
    seasonLadder(dbs, {"Sea Eagles", "Cats", 4, 90, 40});
    EXPECT_EQ(count(dbs.db(), "SELECT Top8L FROM LadderNormal WHERE TeamName = 'Blues'"), 1);
    EXPECT_EQ(count(dbs.db(), "SELECT Top8W FROM LadderNormal WHERE TeamName = 'Sea Eagles'"), 2);
    EXPECT_EQ(count(dbs.db(), "SELECT Top8L FROM LadderNormal WHERE TeamName = 'Cats'"), 1);
}

// The points passed before the transaction commits, where a failure must undo the whole match. A
// new point in front of the commit belongs in this list, or the rollback is not tested there.
constexpr FullTimePoint kBeforeCommit[] = {
    FullTimePoint::Start,    FullTimePoint::PlayerStats, FullTimePoint::Ladder,     FullTimePoint::BestAndCrowd,
    FullTimePoint::Injuries, FullTimePoint::Reports,     FullTimePoint::TeamResult, FullTimePoint::Votes,
    FullTimePoint::Records,  FullTimePoint::FilesListed,
};

TEST(FullTime, FailureAtAnyStepKeepsNothingOfTheMatch) {
    for (FullTimePoint at : kBeforeCommit) {
        test::FullTimeCareer c;
        const Snapshot before = snapshot(c);
        MatchState match = blues82Cats68(c);
        // Adds an injury, so that the injury step has a row to write and a later failure has one
        // more thing to undo.
        match.team(Side::Team1).player(0).injuries.push_back({"Knee", match.matchDate, 0, 100, 5, 30, 30});
        Random random(8);
        try {
            storeFullTime(c.root, match, 100, random, evenOdds([at](FullTimePoint p) {
                              // The hook throws a plain runtime_error. Storing must turn it into a
                              // FullTimeError that keeps the cause and adds the name of the step,
                              // which the checks below look for in the text.
                              if (p == at) throw std::runtime_error("disk on fire");
                          }));
            ADD_FAILURE() << "no error at " << fullTimePointName(at);
        } catch (const FullTimeError& e) {
            EXPECT_FALSE(e.kept());
            EXPECT_NE(std::string(e.what()).find("disk on fire"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(fullTimePointName(at)), std::string::npos) << e.what();
        }
        EXPECT_TRUE(snapshot(c) == before) << "after a failure at " << fullTimePointName(at);
        EXPECT_EQ(c.season().matchesPlayed, 0);
    }
}

// After the commit the databases already hold the match, so the error reports it as kept and the
// caller must not store it again. What is missing is files, and the pending list in the database
// still has them.
TEST(FullTime, FailureAfterTheCommitIsFinishedByTheNextLoad) {
    for (FullTimePoint at : {FullTimePoint::Committed, FullTimePoint::RosterFiles, FullTimePoint::ClubRecords}) {
        test::FullTimeCareer c;
        Random random(8);
        try {
            storeFullTime(c.root, blues82Cats68(c), 100, random, evenOdds([at](FullTimePoint p) {
                              if (p == at) throw std::runtime_error("disk full");
                          }));
            ADD_FAILURE();
        } catch (const FullTimeError& e) {
            EXPECT_TRUE(e.kept()) << e.what();
        }
        // The counter lives in the season record file, which has not been written at any of these
        // three points.
        EXPECT_EQ(c.season().matchesPlayed, 0);
        // The next match finishes the last one's files before its own.
        Random again(9);
        // The order matters: the new match reads the season record, adds one and writes it back.
        // If the first match's files were not finished before that, the count would end at 1 and
        // not 2.
        storeFullTime(c.root, c.match(MatchStage::Season, "Magpies", "Swans"), 100, again, evenOdds());
        EXPECT_EQ(c.season().matchesPlayed, 2) << fullTimePointName(at);
        EXPECT_EQ(count(c.data(), "SELECT COUNT(*) FROM TeamResults"), 2);
        EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, c.lists(), "Blues"), "Sam O'Brien").plimC, 30.0f);
    }
}

TEST(FullTime, StepFailureNamesTheStep) {
    test::FullTimeCareer c;
    // Removing one row makes a real step fail without a hook. The message has to name both the
    // step and the player, and the earlier writes of the same match must be rolled back.
    c.stats().exec("DELETE FROM Plim WHERE Name = 'Cats Player5'");
    const Snapshot before = snapshot(c);
    Random random(8);
    try {
        storeFullTime(c.root, blues82Cats68(c), 100, random, evenOdds());
        ADD_FAILURE();
    } catch (const FullTimeError& e) {
        EXPECT_NE(std::string(e.what()).find("player statistics"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Cats Player5"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(snapshot(c) == before);
}

// The match counts exactly once, whatever point the process died at: the
// next load either finds nothing of it and plays it again, or writes the
// files it left.
TEST(FullTime, KilledAtAnyPointTheCareerLoadsAndCountsTheMatchOnce) {
    // Walks through the points by number, so the enumeration has to run from 0 without gaps and
    // Done has to stay last. A gap would show as exit code 3.
    for (int p = 0; p <= static_cast<int>(FullTimePoint::Done); ++p) {
        const auto at = static_cast<FullTimePoint>(p);
        test::FullTimeCareer c;
        const MatchState match = blues82Cats68(c);
        // The child stores the match and dies; the parent opens its databases after the child has
        // ended. An SQLite connection must not be carried across a fork, so none should be opened
        // above this line.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(21);
            try {
                storeFullTime(c.root, match, 100, random, evenOdds([at](FullTimePoint q) {
                                  // _exit runs no destructors, so no rollback or clean-up takes
                                  // place, as when a process is killed. Exit code 0 means the
                                  // wanted point was reached, 2 that storing failed, and 3 that it
                                  // ran past without meeting the point.
                                  if (q == at) _exit(0);
                              }));
            } catch (...) {
                _exit(2);
            }
            _exit(3);  // the point was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Ladder is skipped for no kind here, so every point is reached.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fullTimePointName(at);

        // Loading the career.
        finishPendingFullTime(c.root);
        // A count of 0 after finishing means that the child died before the commit, so the match
        // is played again. Otherwise its files have just been completed, and storing it again
        // would count it twice.
        if (c.season().matchesPlayed == 0) {
            Random again(22);
            storeFullTime(c.root, match, 100, again, evenOdds());
        }
        Database stats = c.stats();
        Database data = c.data();
        EXPECT_EQ(c.season().matchesPlayed, 1) << fullTimePointName(at);
        EXPECT_EQ(count(data, "SELECT COUNT(*) FROM TeamResults"), 1) << fullTimePointName(at);
        EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM \"Sam O'Brien\""), 1) << fullTimePointName(at);
        // One match gives 44 games; 88 would mean it was stored both before and after the restart.
        EXPECT_EQ(count(stats, "SELECT SUM(Games) FROM AllPlayerStats"), 44) << fullTimePointName(at);
        EXPECT_EQ(count(data, "SELECT Played FROM LadderNormal WHERE TeamName = 'Cats'"), 1);
        EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, c.lists(), "Blues"), "Sam O'Brien").plimC,
                  static_cast<float>(stats.scalar("SELECT c FROM Plim WHERE Name = ?1", {"Sam O'Brien"}).toDouble()))
            << fullTimePointName(at);
        for (Database* db : {&stats, &data}) EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok");
        // A second call finds nothing, so finishing also cleared its list.
        EXPECT_FALSE(finishPendingFullTime(c.root));
    }
}

// A career stopped after the commit by an older build, which listed the
// files' bytes unpacked, is finished by this one with those bytes, and its
// files come out as a match stored whole leaves them.
TEST(FullTime, AListStagedUnpackedByAnOlderBuildIsFinished) {
    // The reference career. Both careers use seed 21, so votes and other draws agree and the files
    // can be compared byte for byte.
    test::FullTimeCareer whole;
    Random once(21);
    storeFullTime(whole.root, blues82Cats68(whole), 100, once, evenOdds());

    test::FullTimeCareer c;
    Random random(21);
    try {
        storeFullTime(c.root, blues82Cats68(c), 100, random, evenOdds([](FullTimePoint p) {
                          if (p == FullTimePoint::Committed) throw std::runtime_error("stopped");
                      }));
        ADD_FAILURE();
    } catch (const FullTimeError& e) {
        EXPECT_TRUE(e.kept()) << e.what();
    }
    {
        Database data = c.data();
        // rows is matched with the query below by position, which works because both follow the
        // order of Seq.
        const std::vector<PendingRow> rows = readPendingFiles(data, {"FullTimeFiles"}, c.root);
        ASSERT_FALSE(rows.empty());
        std::size_t i = 0;
        for (RecordSet seq = data.query("SELECT rowid AS id FROM FullTimeFiles ORDER BY Seq"); !seq.eof();
             seq.moveNext(), ++i) {
            // An older build listed the bytes themselves and staged no file.
            ASSERT_FALSE(rows[i].staged.empty());
            // Moves the contents of the staged file into the row and then deletes the file, so
            // finishing can take the bytes from nowhere but the table.
            const std::vector<std::uint8_t> bytes = readFileBytes(rows[i].staged);
            fs::remove(rows[i].staged);
            // The bytes are bound as a string, so the cast is needed to store them as a blob.
            // Building the string from a range keeps zero bytes inside it.
            data.exec("UPDATE FullTimeFiles SET Bytes = CAST(?1 AS BLOB) WHERE rowid = ?2",
                      {std::string(bytes.begin(), bytes.end()), seq.getInt64("id")});
        }
        // Checks that the blobs arrived at full size; contents cut at a first zero byte would come
        // to far less.
        EXPECT_GT(count(data, "SELECT SUM(length(Bytes)) FROM FullTimeFiles"), 10000);
    }
    EXPECT_TRUE(finishPendingFullTime(c.root));
    EXPECT_EQ(c.season().matchesPlayed, 1);
    for (const char* club : {"Blues", "Cats"})
        EXPECT_EQ(readFileBytes(teamListPath(c.lists(), club)), readFileBytes(teamListPath(whole.lists(), club)))
            << club;
    EXPECT_EQ(readFileBytes(seasonRecordPath(c.root)), readFileBytes(seasonRecordPath(whole.root)));
}

// A round's matches stored as one batch leave exactly what storing them
// one by one leaves, even with a club in two of them (the second match
// reads the first one's rosters and records from the batch, not the disk).
TEST(FullTimeBatch, StoresWhatSeparateCommitsStore) {
    test::FullTimeCareer one;
    test::FullTimeCareer batched;
    // The third match is the first one with club and team data swapped, so the Cats are at home.
    // Both clubs then appear twice, and their second match must build on rosters and ladder rows
    // that are still in the batch.
    const auto matches = [](const test::FullTimeCareer& c) {
        MatchState second = blues82Cats68(c);
        std::swap(second.club(Side::Team1), second.club(Side::Team2));
        std::swap(second.team(Side::Team1), second.team(Side::Team2));
        return std::vector<MatchState>{blues82Cats68(c), c.match(MatchStage::Season, "Magpies", "Swans"), second};
    };
    storeOneByOne(one, matches(one), 5);
    {
        Random random(5);
        FullTimeSession session(batched.root);
        // Taken with the session open but before any match is added. The same snapshot after three
        // adds must be equal, although add already reports the matches as stored.
        const Snapshot before = snapshot(batched);
        for (const MatchState& m : matches(batched)) EXPECT_TRUE(session.add(m, 100, random, evenOdds()).stored);
        EXPECT_EQ(session.batched(), 3);
        EXPECT_TRUE(snapshot(batched) == before) << "nothing reaches the disk before the commit";
        session.commit();
        EXPECT_EQ(session.batched(), 0);
    }
    EXPECT_EQ(batched.season().matchesPlayed, 3);
    const Snapshot a = snapshot(one);
    const Snapshot b = snapshot(batched);
    expectSameDatabases(a, b);
    // The same files of the other career.
    ASSERT_EQ(a.files.size(), b.files.size());
    // The paths differ in their career folder, so each is made relative to one root and looked up
    // under the other. at() throws if the batched career lacks the file.
    for (const auto& [file, bytes] : a.files) {
        const std::string rel = fs::path(file).lexically_relative(one.root).string();
        EXPECT_TRUE(b.files.at((batched.root / rel).string()) == bytes) << rel;
    }
}

// A running simulation keeps the results connection from one round to the
// next: it must store what a fresh one stores, and never into a season file
// that was replaced (renamed over) between rounds.
TEST(FullTimeBatch, AKeptConnectionStoresWhatAFreshOneStoresAndNotIntoAReplacedFile) {
    test::FullTimeCareer fresh;
    test::FullTimeCareer kept;
    const auto matches = [](const test::FullTimeCareer& c) {
        return std::vector<MatchState>{blues82Cats68(c), c.match(MatchStage::Season, "Magpies", "Swans"),
                                       c.match(MatchStage::Season, "Crows", "Eagles")};
    };
    storeOneByOne(fresh, matches(fresh), 9);
    {
        // The store must outlive the reuse object that refers to it. Declared in this order, reuse
        // is destroyed first.
        CareerStore store;
        const DatabaseReuse reuse(store);
        Random random(9);
        const fs::path stats = kept.root / kCurrentFolder / kDataFolder / kSeasonStatsDb;
        int round = 0;
        for (const MatchState& m : matches(kept)) {
            storeFullTime(kept.root, m, 100, random, evenOdds(), &store);
            if (++round == 1) {
                // Copies the statistics database and renames the copy over the original after the
                // first match. The path and contents stay the same, but a connection opened
                // earlier still points at the old, now unlinked file. Writes through it would
                // vanish, and the comparison at the end would miss two matches.
                kept.stats().backupTo(stats.string() + ".new");
                fs::rename(stats.string() + ".new", stats);
            }
        }
    }
    EXPECT_EQ(kept.season().matchesPlayed, 3);
    expectSameDatabases(snapshot(fresh), snapshot(kept));
}

TEST(FullTimeBatch, AFailedMatchLeavesTheBatchAndAFailedCommitLeavesNothing) {
    test::FullTimeCareer c;
    Random random(6);
    {
        FullTimeSession session(c.root);
        session.add(blues82Cats68(c), 100, random, evenOdds());
        // This match fails at the votes step, when its earlier rows are already in the open
        // transaction. Just those rows must be undone: the match before it stays, and the session
        // accepts another one afterwards.
        EXPECT_THROW(
            session.add(c.match(MatchStage::Season, "Crows", "Eagles"), 100, random, evenOdds([](FullTimePoint p) {
                            if (p == FullTimePoint::Votes) throw std::runtime_error("disk on fire");
                        })),
            FullTimeError);
        session.add(c.match(MatchStage::Season, "Magpies", "Swans"), 100, random, evenOdds());
        EXPECT_EQ(session.batched(), 2);
        session.commit();
    }
    EXPECT_EQ(c.season().matchesPlayed, 2);
    EXPECT_EQ(count(c.data(), "SELECT COUNT(*) FROM TeamResults"), 2);
    EXPECT_EQ(count(c.data(), "SELECT COUNT(*) FROM TeamResults WHERE HomeTeam = 'Crows'"), 0);
    // Two stored matches of 44 games each; the failed one would have made it 132.
    EXPECT_EQ(count(c.stats(), "SELECT SUM(Games) FROM AllPlayerStats"), 88);
    EXPECT_EQ(count(c.stats(), "SELECT COUNT(*) FROM \"Crows Player1\""), 0);

    test::FullTimeCareer d;
    const Snapshot untouched = snapshot(d);
    FullTimeSession session(d.root);
    session.add(blues82Cats68(d), 100, random, evenOdds());
    session.add(d.match(MatchStage::Season, "Magpies", "Swans"), 100, random, evenOdds());
    try {
        // FilesListed is the last point before the commit, so nearly all the work of both matches
        // is done and has to be rolled back.
        session.commit([](FullTimePoint p) {
            if (p == FullTimePoint::FilesListed) throw std::runtime_error("disk full");
        });
        ADD_FAILURE();
    } catch (const FullTimeError& e) {
        EXPECT_FALSE(e.kept());
        EXPECT_NE(std::string(e.what()).find("2 matches"), std::string::npos) << e.what();
    }
    // A failed commit also empties the batch. A caller that wants to try again has to add the
    // matches once more.
    EXPECT_EQ(session.batched(), 0);
    EXPECT_TRUE(snapshot(d) == untouched);
    // The session goes on with a new batch.
    session.store(d.match(MatchStage::Season, "Magpies", "Swans"), 100, random, evenOdds());
    EXPECT_EQ(d.season().matchesPlayed, 1);
}

TEST(FullTime, PlayedByTheEngineInTheBackground) {
    test::FullTimeCareer c;
    MatchState match = c.match();
    Random random(31);
    NullObserver observer;
    const OvalOutline outline = test::ovalOutline();
    MatchEngine engine(match, random, observer, c.config, outline);
    // setupGame prepares the match and has to run before playMatch. Here the statistics come from
    // play and not from fixed numbers.
    engine.setupGame();
    ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
    const FullTimeResult r = storeFullTime(c.root, match, 25000, random, evenOdds());
    EXPECT_TRUE(r.stored);
    Database stats = c.stats();
    // The expected totals are read from the match itself, so the check holds whatever the engine
    // produced: no player's kicks may be lost or added twice on the way to the table.
    int kicks = 0;
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int e = 0; e < kLineupSlots; ++e) kicks += static_cast<int>(match.team(side).player(e).kicks);
    }
    EXPECT_EQ(count(stats, "SELECT SUM(kicks) FROM AllPlayerStats"), kicks);
    EXPECT_EQ(count(c.data(), "SELECT HTeamTotalFinal FROM TeamResults"), match.team(Side::Team1).score.total());
}

// A practice match is turned away before anything is written. The result says not stored, and that
// is no error.
TEST(FullTime, PracticeMatchStoresNothing) {
    test::FullTimeCareer c;
    const Snapshot before = snapshot(c);
    Random random(1);
    EXPECT_FALSE(storeFullTime(c.root, c.match(test::Kind(MatchStage::Practice, Coaching::Team1)), 0, random).stored);
    EXPECT_TRUE(snapshot(c) == before);
}

}  // namespace
