/*
 * Builds new careers in a temporary folder and checks the folders, databases, records and club
 * files that come out, as well as the requests that must be refused. CareerBuild prepares a root
 * with a roster called "league"; its build() hands the shared request, settings and random source
 * to buildCareer, along with stub season makers that note their requests in calls. A test changes
 * those members first, builds, then reopens the results from disk. CareerRefusals reuses the same
 * set-up for requests spoiled in one respect. The plain tests near the end cover roster folders,
 * starting odds and re-sign orders without a build.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "career/CareerFixtures.h"
#include "career/fixture/FixtureFile.h"
#include "career/fixture/SeasonCalendar.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerBuilder.h"
#include "career/start/CareerDatabases.h"
#include "career/start/CareerSeason.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/Staging.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "market/ResignPriority.h"
#include "support/FullDisk.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new instance for each test, so the folder, the request and the noted calls
// start fresh and a change made in one test does not reach the next.
class CareerBuild : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so root() already names a live folder.
    // The start year set here is the 2020 that later checks expect as season year, as the coach's
    // debut and in the name schedule2020.dat.
    CareerBuild() {
        settings.startYear = 2020;
        settings.usePotential = true;
        test::writeFixtureList(root(), "league");
        career.teamListName = "league";
    }
    const fs::path& root() const { return tmp.path(); }
    // The failure tests call fs::is_empty on this path, which throws when the path does not exist,
    // so a failed build has to leave the season folder itself in place with nothing in it.
    fs::path season() const { return root() / kSeasonFolder; }

    // The members are read at the moment of the call, so a test must finish changing career and
    // settings before it builds.
    BuiltCareer build() { return buildCareer(root(), career, settings, random, silent, test::stubSeasonMakers(calls)); }

    // The SQL has to yield a single number, as the COUNT(*) queries in these tests do.
    int count(Database& db, const std::string& sql) { return db.scalar(sql).toInt(); }

    test::TempDir tmp;
    Settings settings;
    NewCareer career;
    // A fixed seed, so that a failing test draws the same numbers when it is run again.
    Random random{7};
    SilentCareerBuild silent;
    test::FixtureCalls calls;
};

// The Cats checks below find three players in a club, which makes this 18 * 3 = 54.
constexpr int kPlayers = 18 * test::kFixturePlayersPerClub;

TEST_F(CareerBuild, MakesTheTreeDatabasesAndRecords) {
    // The coach deliberately shares his name with a player of the Cats. Its apostrophe would end
    // an SQL string literal early, so the name tries out the player's own table, the coach's .dat
    // file and the season record together.
    career.controlledTeam = "Cats";
    career.userName = "Sam O'Brien";
    career.canBeSacked = true;
    const BuiltCareer built = build();
    // The test sets no careerName, so the folder takes the request's default, Career01.
    const fs::path careerRoot = season() / "Career01";
    EXPECT_EQ(built.careerRoot, careerRoot);
    EXPECT_EQ(built.careerFolder, careerRoot / "current");
    EXPECT_EQ(built.rosterPath, careerRoot / "current" / "lists");
    EXPECT_EQ(built.seasonYear, 2020);
    EXPECT_TRUE(fs::is_directory(careerRoot / "current" / "lists" / "rookies"));
    EXPECT_TRUE(fs::is_directory(careerRoot / "current" / "schedule"));

    Database stats(careerRoot / "current" / "data" / "seasonStats.mdb");
    Database data(careerRoot / "current" / "data" / "seasonData.mdb");
    Database history(careerRoot / "history" / "playerHistory.mdb");
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM Ratings"), kPlayers);
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM Plim"), kPlayers);
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM AllPlayerStats"), kPlayers);
    EXPECT_EQ(count(history, "SELECT COUNT(*) FROM AllPlayerStats"), kPlayers);
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM AllCoachStats"), 18);
    EXPECT_EQ(count(history, "SELECT COUNT(*) FROM AllCoachStats"), 18);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM LadderNormal"), 18);
    // Each player gets a table of his own beside the fixed ones of the schema, hence the sum. A
    // player whose table was missing, or a stray extra table, would change the total.
    EXPECT_EQ(stats.tables().size(), schema::seasonStatsTables().size() + kPlayers);
    EXPECT_TRUE(stats.hasTable("Sam O'Brien"));
    // Ratings_Start is a copy of Ratings, row for row.
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM (SELECT * FROM Ratings EXCEPT SELECT * FROM Ratings_Start)"), 0);
    // EXCEPT only finds rows of Ratings that the copy lacks. The equal row count is needed as
    // well, to rule out extra rows in Ratings_Start.
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM Ratings_Start"), kPlayers);

    RecordSet obrien = stats.query("SELECT * FROM Ratings WHERE Name = ?", {"Sam O'Brien"});
    ASSERT_EQ(obrien.count(), 1u);
    EXPECT_EQ(obrien.getText("team"), "Cats");
    EXPECT_EQ(obrien.getInt("PlayerType"), 3);
    EXPECT_DOUBLE_EQ(obrien.getDouble("Potential"), 70);
    EXPECT_EQ(obrien.getInt("impr_c"), 8);
    EXPECT_EQ(obrien.getInt("PendingContract"), 0);
    EXPECT_DOUBLE_EQ(stats.scalar("SELECT c FROM Plim WHERE Name = ?", {"Sam O'Brien"}).toDouble(), 12.5);
    // The club is stored with a bar after it, so a comparison with plain "Cats" would not match.
    // The coach's row below has the same form.
    EXPECT_EQ(history.scalar("SELECT team FROM AllPlayerStats WHERE Name = ?", {"Sam O'Brien"}).toText(), "Cats|");
    EXPECT_EQ(history.scalar("SELECT Debut FROM AllCoachStats WHERE Name = 'Cats'").toInt(), 2020);
    EXPECT_EQ(history.scalar("SELECT team FROM AllCoachStats WHERE Name = 'Cats'").toText(), "Cats|");
    // Overalls 4, 5 and 6 start at their bands' odds.
    RecordSet odds = stats.query("SELECT \"Vorlane Odds\" AS o FROM AllPlayerStats WHERE team = 'Cats' ORDER BY rowid");
    // The rows come in rowid order, which has to match the overalls 4, 5 and 6: 4 gives 430, 5
    // gives 250 and 6 gives 165.
    std::vector<double> got;
    for (; !odds.eof(); odds.moveNext()) got.push_back(odds.getDouble("o"));
    EXPECT_EQ(got, (std::vector<double>{430, 250, 165}));

    const SeasonRecord s = readSeasonRecord(careerRoot / "SeasonData.dat");
    EXPECT_EQ(s.seasonLength, 23);
    EXPECT_EQ(s.quarterLength, 20);
    EXPECT_EQ(s.teamCount, 18);
    // The career opens on entry 20 of the calendar, the one whose event is checked further down as
    // "Start of Preseason".
    EXPECT_EQ(s.weekIndex, 20);
    EXPECT_EQ(s.year, 2020);
    EXPECT_EQ(s.seasonNumber, 1);
    EXPECT_EQ(s.controlledTeam, "Cats");
    EXPECT_EQ(s.userName, "Sam O'Brien");
    // Flags are stored as -1 for true and 0 for false: canBeSacked was set to true above and reads
    // back as -1, while switchTeams reads back as 0.
    EXPECT_EQ(s.canBeSacked, -1);
    EXPECT_EQ(s.switchTeams, 0);
    EXPECT_EQ(s.alwaysOnOption, -1);
    EXPECT_EQ(s.blockbusterSchedule, -1);
    EXPECT_EQ(s.teamListName, "league");
    EXPECT_EQ(s.settingsName, "original");
    EXPECT_EQ(s.calendar.weekDates[0], 0);
    EXPECT_EQ(s.calendar.weekEvents[20], "Start of Preseason");
    ASSERT_TRUE(s.teamNames);
    // The clubs sit at entries 1 to 18 with an empty entry at the end and one place before them,
    // so the size is 18 + 2 = 20. The size is asserted because the lines below index up to 19.
    ASSERT_EQ(s.teamNames->size(), 20u);
    EXPECT_EQ((*s.teamNames)[1], "Blues");
    EXPECT_EQ((*s.teamNames)[18], "Tigers");
    EXPECT_EQ((*s.teamNames)[19], "");
    EXPECT_FALSE(s.mediaMvp);

    EXPECT_EQ(fs::file_size(careerRoot / "Sam O'Brien.dat"), 714u);

    const ClubRecord cats = readClubRecord(careerRoot / "current" / "lists" / "Cats" / "teamdata.dat");
    // The club's rating is the plain sum of its three players' overalls, 15 here, not their
    // average.
    EXPECT_DOUBLE_EQ(cats.clubRating, 4 + 5 + 6);
    EXPECT_EQ(cats.homeState, "VIC");
    // The order is worked out afresh from the finished career and must equal the stored one. If
    // the build stored the order before its last change to the ratings or lists, the two could
    // differ.
    EXPECT_EQ(cats.resignPriority, resignPriority(built.careerFolder, built.rosterPath, "Cats"));
    ASSERT_TRUE(cats.resignPriority);
    EXPECT_EQ(cats.resignPriority->size(), 4u);  // "" and the three under contract

    // An assertion rather than an expectation, because front() on an empty vector is undefined.
    // The single entry also shows that the fixture was asked for once.
    ASSERT_EQ(calls.requests.size(), 1u);
    const FixtureRequest& r = calls.requests.front();
    // Written while the career is still under its building name.
    EXPECT_EQ(r.file.filename(), "scheduleData.dat");
    EXPECT_EQ(r.file.parent_path().filename(), "schedule");
    // The request named this file inside the working folder. Finding it under the final name shows
    // that the contents came along when the career took its name.
    EXPECT_EQ(fs::file_size(careerRoot / "current" / "schedule" / "scheduleData.dat"), 7u);
    // Eighteen clubs paired off make 18 / 2 = 9 matches in a round.
    EXPECT_EQ(r.matchesPerRound, 9);
    EXPECT_EQ(r.rounds, 23);
    EXPECT_TRUE(r.blockbusters);
    EXPECT_EQ(r.clubs, leagueClubs());
    EXPECT_EQ(r.year, 2020);
}

TEST_F(CareerBuild, WithoutPotentialTheImprovementColumnsAreZero) {
    // The counterpart with potential switched on is in the first test, where Sam O'Brien has a
    // Potential of 70 and an impr_c of 8.
    settings.usePotential = false;
    build();
    Database stats(season() / "Career01" / "current" / "data" / "seasonStats.mdb");
    // One query covers the nine columns: a single non-zero value in one of them, in any row, would
    // lift the count above 0.
    EXPECT_EQ(count(stats,
                    "SELECT COUNT(*) FROM Ratings WHERE Potential <> 0 OR impr_r <> 0 OR impr_bf <> 0 OR impr_b <> 0 "
                    "OR impr_c <> 0 OR impr_f <> 0 OR impr_ff <> 0 OR impr_nk <> 0 OR impr_k <> 0"),
              0);
}

TEST_F(CareerBuild, ListSpellingsAndTheFreeAgentPool) {
    // The constructor has already written a "league" roster. Left in place, its "Bombers" folder
    // would stand beside the new "bombers" on a disk that tells letter case apart, and the club
    // would appear twice.
    fs::remove_all(root() / kListsFolder / "league");
    std::vector<std::string> folders = leagueClubs();
    folders[1] = "bombers";
    folders.push_back("Extras");
    test::writeFixtureList(root(), "league", folders);
    build();
    const fs::path lists = season() / "Career01" / "current" / "lists";
    // The folder and the files in it take the league's spelling of the club, although the source
    // folder was written as "bombers".
    EXPECT_TRUE(fs::exists(lists / "Bombers" / "Bombers_List.qzp"));
    EXPECT_TRUE(fs::exists(lists / "Bombers" / "Bomberscurrent22.txt"));
    // This holds only on a disk that tells letter case apart; elsewhere the path would find the
    // "Bombers" folder.
    EXPECT_FALSE(fs::exists(lists / "bombers"));
    EXPECT_TRUE(fs::exists(lists / "Extras" / "Extras_List.qzp"));
    // The pool has a list but is no club, so it gets no club record. The counts below agree: its
    // players join Ratings, 54 + 3 = 57 rows, while the coach and ladder tables stay at 18.
    EXPECT_FALSE(fs::exists(lists / "Extras" / "teamdata.dat"));

    Database stats(season() / "Career01" / "current" / "data" / "seasonStats.mdb");
    Database data(season() / "Career01" / "current" / "data" / "seasonData.mdb");
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM Ratings"), kPlayers + test::kFixturePlayersPerClub);
    EXPECT_EQ(count(stats, "SELECT COUNT(*) FROM AllCoachStats"), 18);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM LadderNormal"), 18);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM LadderNormal WHERE TeamName = 'Bombers'"), 1);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM LadderNormal WHERE TeamName = 'Extras'"), 0);
}

TEST_F(CareerBuild, RealLifeScheduleIsCopiedWhole) {
    career.realLifeSchedule = true;
    // The file name carries the start year from the settings, so changing startYear would mean
    // changing this name too.
    const fs::path source = root() / "data" / "schedules" / "schedule2020.dat";
    fs::create_directories(source.parent_path());
    // The dimensions are those of the season being built, 23 rounds of 9 matches.
    writeFixtureFile(source, emptyFixture(23, 9));
    build();
    EXPECT_EQ(readFileBytes(season() / "Career01" / "current" / "schedule" / "scheduleData.dat"),
              readFileBytes(source));
    // With a real-life schedule the fixture maker must not be asked at all, or its output could
    // replace the copied file.
    EXPECT_TRUE(calls.requests.empty());
}

TEST_F(CareerBuild, TheGamesOwnCalendarAndFixtureMakeTheFirstYear) {
    // This calls buildCareer directly, because build() would put the stub makers in place of the
    // game's own.
    const BuiltCareer built = buildCareer(root(), career, settings, random, silent, standardSeasonMakers());
    // The calendar depends on nothing but the year here, so it can be compared whole with one made
    // separately.
    EXPECT_EQ(readSeasonRecord(seasonRecordPath(built.careerRoot)).calendar, buildCalendar(2020));
    const FixtureFile fixture = readFixtureFile(built.careerFolder / "schedule" / "scheduleData.dat");
    ASSERT_TRUE(fixture.seasonRounds);
    EXPECT_EQ(fixture.seasonRounds->size(), 25u);  // entry 0, 23 rounds and the empty 24th
}

TEST_F(CareerBuild, ADamagedRealLifeScheduleIsRefusedAndNothingIsLeft) {
    career.realLifeSchedule = true;
    const fs::path source = root() / "data" / "schedules" / "schedule2020.dat";
    fs::create_directories(source.parent_path());
    // The explicit length of 9 keeps the zero byte and what follows it, 4 + 1 + 4 bytes. Without
    // it the string would stop after "real".
    std::ofstream(source, std::ios::binary) << std::string("real\0life", 9);
    // The file is there under the expected name, so it is the contents that have to stop the
    // build, not the check for a missing schedule.
    EXPECT_THROW(build(), CareerBuildError);
    EXPECT_TRUE(fs::is_empty(season()));
}

TEST_F(CareerBuild, AFailurePartWayLeavesNothingAndTheNameBuildsAgain) {
    CareerSeasonMakers failing = test::stubSeasonMakers(calls);
    // The maker throws a plain runtime_error. The build has to turn it into a CareerBuildError and
    // keep its words, since the handler below catches only that type and looks for "disk full".
    failing.fixture = [](const FixtureRequest&, Random&) { throw std::runtime_error("disk full"); };
    try {
        buildCareer(root(), career, settings, random, silent, failing);
        // FAIL also leaves the test function, so the checks after the handler run only when the
        // expected error came.
        FAIL() << "no error";
    } catch (const CareerBuildError& e) {
        EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(season()));

    // A build killed part way leaves only its working folder; the next build
    // of that name clears it.
    const fs::path killed = stagingPath(season() / "Career01");
    // Sets up by hand what a killed build leaves: a working folder with part of the tree and a
    // partial season record.
    fs::create_directories(killed / "current");
    std::ofstream(killed / "SeasonData.dat") << "half";
    build();
    EXPECT_TRUE(fs::exists(season() / "Career01" / "SeasonData.dat"));
    EXPECT_FALSE(fs::exists(killed));
}

// A build cut short by a full disk, wherever it is, names the career and
// says nothing was made, never the working folder; nothing is left.
TEST_F(CareerBuild, AFullDiskNamesTheCareerNotItsWorkingFolder) {
    career.careerName = "Mine";
    // The limits grow so that the failure can strike at different writes; the message has to keep
    // the same form for each of them.
    for (const rlim_t room : {rlim_t{0}, rlim_t{1024}, rlim_t{16384}}) {
        SCOPED_TRACE(room);
        try {
            // The limit lives only inside the try block. Unwinding destroys it before the
            // handler's body runs, so the checks there are made with the disk free again.
            const test::FullDisk full(room);
            build();
            // Unlike FAIL, this notes the failure and goes on, so the remaining limits are still
            // tried.
            ADD_FAILURE() << "built";
        } catch (const CareerBuildError& e) {
            const std::string said = e.what();
            EXPECT_EQ(e.title(), "Career Not Created");
            // rfind with position 0 matches only at the very start, so the message must begin with
            // these words.
            EXPECT_EQ(said.rfind("The career \"Mine\" could not be created (", 0), 0u) << said;
            EXPECT_NE(said.find("). Nothing was made."), std::string::npos) << said;
            // The name "Mine" holds neither a tilde nor ".tmp", so finding one of them means the
            // working folder's path got into the text.
            EXPECT_EQ(said.find('~'), std::string::npos) << said;
            EXPECT_EQ(said.find(".tmp"), std::string::npos) << said;
        }
        // The next limit builds "Mine" again, which would be refused as an existing career if this
        // one had left its folder.
        EXPECT_TRUE(fs::is_empty(season()));
    }
}

// One change that spoils an otherwise valid request, with the title and a part of the text it must
// bring. change is a plain function pointer, so the lambdas given for it cannot capture anything.
struct RefusalCase {
    const char* label;
    void (*change)(NewCareer&, const fs::path& root);
    const char* title;
    const char* textPart;
};

class CareerRefusals : public CareerBuild, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CareerRefusals, NothingIsWritten) {
    const RefusalCase& c = GetParam();
    // Gives the taken-name cases a career to collide with, and the check at the end a folder that
    // must be the only one left.
    fs::create_directories(season() / "Career01");
    // The default name is Career01, which now exists, so without another name each case would
    // already fail for that reason.
    career.careerName = "Fresh";
    c.change(career, root());
    const std::vector<CareerRefusal> refusals = checkNewCareer(root(), career, 2020);
    ASSERT_FALSE(refusals.empty()) << c.label;
    // A request may bring several refusals; the one compared is the last.
    EXPECT_EQ(refusals.back().title, c.title) << c.label;
    EXPECT_NE(refusals.back().text.find(c.textPart), std::string::npos) << c.label << ": " << refusals.back().text;
    // The build has to apply the same checks itself, so a caller that skips checkNewCareer still
    // cannot start a bad career.
    EXPECT_THROW(build(), CareerBuildError) << c.label;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(season())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"Career01"}) << c.label;
}

// The coach's file is his name with ".dat", placed in the career's root, so a coach called
// SeasonData would overwrite the season record there; the draft file names are refused on the same
// grounds. The tests are named by index because GoogleTest allows only letters, digits and
// underscores in such names, and the labels contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CareerRefusals,
    ::testing::Values(
        RefusalCase{"existing career", [](NewCareer& c, const fs::path&) { c.careerName = "Career01"; },
                    "Career Slot Exists", "already contains data"},
        RefusalCase{"existing career in other case", [](NewCareer& c, const fs::path&) { c.careerName = "career01"; },
                    "Career Slot Exists", "already contains data"},
        RefusalCase{"empty career name", [](NewCareer& c, const fs::path&) { c.careerName = ""; }, "New Career",
                    "Career name"},
        RefusalCase{"separator", [](NewCareer& c, const fs::path&) { c.careerName = "a/b"; }, "New Career", "/"},
        RefusalCase{"dot dot", [](NewCareer& c, const fs::path&) { c.careerName = ".."; }, "New Career", ".."},
        RefusalCase{"backup", [](NewCareer& c, const fs::path&) { c.careerName = "backup"; }, "New Career", "backup"},
        RefusalCase{"backup in other case", [](NewCareer& c, const fs::path&) { c.careerName = "Backup"; },
                    "New Career", "kept for the game's own folder"},
        RefusalCase{"hidden", [](NewCareer& c, const fs::path&) { c.careerName = ".x"; }, "New Career", "\".\""},
        RefusalCase{"empty coach name", [](NewCareer& c, const fs::path&) { c.userName = ""; }, "New Career",
                    "Your name"},
        RefusalCase{"coach name with separator", [](NewCareer& c, const fs::path&) { c.userName = "a\\b"; },
                    "New Career", "Your name"},
        RefusalCase{"coach name of the season record", [](NewCareer& c, const fs::path&) { c.userName = "SeasonData"; },
                    "New Career", "SeasonData.dat"},
        RefusalCase{"coach name of a draft file in other case",
                    [](NewCareer& c, const fs::path&) { c.userName = "2021RookieDraft"; }, "New Career",
                    "2021RookieDraft.dat"},
        RefusalCase{"short season", [](NewCareer& c, const fs::path&) { c.seasonLength = 12; }, "New Career", "23"},
        RefusalCase{"odd quarter", [](NewCareer& c, const fs::path&) { c.quarterLength = 7; }, "New Career", "quarter"},
        RefusalCase{"unknown club", [](NewCareer& c, const fs::path&) { c.controlledTeam = "Sharks"; }, "New Career",
                    "club"},
        RefusalCase{"templates list", [](NewCareer& c, const fs::path&) { c.teamListName = "templates"; },
                    "Invalid Roster", "18 current league clubs"},
        RefusalCase{"missing real-life schedule", [](NewCareer& c, const fs::path&) { c.realLifeSchedule = true; },
                    "Real-life Schedule", "schedule2020.dat"},
        // The game ships no real-life schedule: the refusal says how to make one.
        RefusalCase{"real-life schedule to make", [](NewCareer& c, const fs::path&) { c.realLifeSchedule = true; },
                    "Real-life Schedule", "\"Auto Generate\" with the Schedule Name \"schedule2020\""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// On a disk that does not tell letter case apart, a name that differs
// from a career's only in the case of its accented letters is its folder.
TEST_F(CareerBuild, ANameDifferingOnlyInCaseFromACareerIsTaken) {
    // Names are single-byte text in which \xEB and \xCB are the small and capital forms of one
    // letter. A hex escape swallows every hex digit that follows it, so a letter from a to f
    // straight after one would need the string split.
    fs::create_directories(season() / pathFromName("Zo\xEB \xC5ngstr\xF6m"));
    for (const char* name : {"ZO\xCB \xC5NGSTR\xD6M", "zo\xEB \xE5ngstr\xF6m"}) {
        career.careerName = name;
        const std::vector<CareerRefusal> refusals = checkNewCareer(root(), career, 2020);
        ASSERT_FALSE(refusals.empty()) << name;
        EXPECT_EQ(refusals.back().title, kCareerExistsTitle) << name;
    }
    // Only the last accented letter has become a plain "o". Case is ignored in the comparison but
    // accents are not, so this name is free.
    career.careerName = "Zo\xEB \xC5ngstrom";
    EXPECT_TRUE(checkNewCareer(root(), career, 2020).empty()) << "another name";
}

// What checkRoster should say about a set of folders. noTeams is kept apart from ok because an
// empty roster is reported differently from a wrong one.
struct RosterCase {
    const char* label;
    std::vector<std::string> folders;
    bool ok;
    bool noTeams;
};

TEST(RosterCheckTable, OnlyTheLeagueClubsAndThePool) {
    std::vector<std::string> lower;
    for (const std::string& c : leagueClubs()) {
        lower.push_back(c);
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        for (char& ch : lower.back()) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    // With "Sharks" added, this list has 18 folders again, so a check that merely counted them
    // would accept it.
    std::vector<std::string> seventeen(leagueClubs().begin(), leagueClubs().end() - 1);
    // The list is taken by value, so adding a folder leaves leagueClubs() and seventeen as they
    // were for the later cases.
    const auto plus = [](std::vector<std::string> v, std::string extra) {
        v.push_back(std::move(extra));
        return v;
    };
    for (const RosterCase& c : std::vector<RosterCase>{
             {"18 clubs", leagueClubs(), true, false},
             {"lower case", lower, true, false},
             {"17 and another", plus(seventeen, "Sharks"), false, false},
             {"17 alone", seventeen, false, false},
             {"with Extras", plus(leagueClubs(), "Extras"), true, false},
             {"with extras in lower case", plus(leagueClubs(), "extras"), true, false},
             {"with Coach", plus(leagueClubs(), "Coach"), false, false},
             {"a club twice", plus(leagueClubs(), "blues"), false, false},
             {"none", {}, false, true},
         }) {
        // A new folder for each case keeps one case's clubs from counting in the next.
        test::TempDir tmp;
        fs::create_directories(tmp.path() / "list");
        // A plain file beside the club folders, as a real roster has. It must not count as a club:
        // the "none" case has this file and still expects noTeams.
        std::ofstream(tmp.path() / "list" / "seasonStats.mdb") << "";
        for (const std::string& f : c.folders) fs::create_directories(tmp.path() / "list" / f);
        const RosterCheck check = checkRoster(tmp.path() / "list");
        EXPECT_EQ(check.ok, c.ok) << c.label;
        EXPECT_EQ(check.noTeams, c.noTeams) << c.label;
        if (c.ok) {
            // The club is given in the league's spelling even where the folder is "blues". The
            // size below counts the pool too, 19 with Extras.
            EXPECT_EQ(check.folders.front().club, "Blues") << c.label;
            EXPECT_EQ(check.folders.size(), c.folders.size()) << c.label;
        }
    }
}

// Single precision matters at the edges: 3.9f widened to double is about 3.9000001, just past a
// double 3.9, so comparing in double would push it out of its own band.
TEST(StartingOdds, BandsAreInclusiveInSinglePrecision) {
    struct Case {
        float overall;
        std::optional<int> odds;
    };
    // The bands do not touch: 3.9 still gives 500 and 4.0 gives 430, but 3.95 between them gives
    // no odds. The same goes for values below 0 and for 15.5, above the last band.
    for (const Case& c : std::vector<Case>{{0.0f, 500},
                                           {3.9f, 500},
                                           {3.95f, std::nullopt},
                                           {4.0f, 430},
                                           {4.49f, 430},
                                           {4.495f, std::nullopt},
                                           {6.9f, 130},
                                           {9.9f, 17},
                                           {9.95f, std::nullopt},
                                           {10.0f, 10},
                                           {15.0f, 10},
                                           {15.5f, std::nullopt},
                                           {-1.0f, std::nullopt}}) {
        EXPECT_EQ(startingVorlaneOdds(c.overall), c.odds) << c.overall;
    }
}

TEST(ResignOrder, StoringKeepsTheOtherMembers) {
    test::TempDir tmp;
    const fs::path career = tmp.path() / "current";
    const fs::path lists = career / "lists";
    fs::create_directories(lists / "Cats");
    fs::create_directories(career / "data");
    writeTeamList(nullptr, lists, "Cats", newTeamList());
    {
        // The scope closes this handle before the code under test works on the same career.
        Database db(career / "data" / "seasonStats.mdb", OpenMode::Create);
        schema::createSeasonStatsDb(db);
        // A contract of 1 with nothing pending puts the player on the re-sign order. The name is
        // bound as a parameter because of its apostrophe.
        db.exec("INSERT INTO Ratings (team, Name, contract, PendingContract) VALUES ('Cats', ?, 1, 0)",
                {"Sam O'Brien"});
    }
    // Storing changes one member of an existing club record. With no record there is nothing to
    // keep the others from, so it must throw instead of making one up.
    EXPECT_THROW(storeResignPriority(career, lists, "Cats", 0.7), RecordFileError);
    ClubRecord before = newClubRecord("Cats", 100);
    // A captain differs from a new record's contents, so storing that began from a blank record
    // would show up in the comparison.
    before.captain = "Ann";
    writeClubRecord(clubRecordPath(lists, "Cats"), before);
    storeResignPriority(career, lists, "Cats", 0.7);
    ClubRecord expected = before;
    // Entry 0 is an empty string and the names start at 1.
    expected.resignPriority = std::vector<std::string>{"", "Sam O'Brien"};
    EXPECT_EQ(readClubRecord(clubRecordPath(lists, "Cats")), expected);
}

}  // namespace
