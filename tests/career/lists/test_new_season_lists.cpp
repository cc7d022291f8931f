// The new season's roll-over: the league tables, the rebuilt player
// database, numbers, histories, line-up files and club records, and the
// same result after a stop at any part.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "career/RoundFixtures.h"
#include "career/lists/NewSeasonLists.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

TEST(NewSeasonLists, LeagueTablesEmptyButInjuriesInEffectStay) {
    test::TempDir dir;
    Database db(dir.path() / "seasonData.mdb", OpenMode::Create);
    schema::createSeasonDataDb(db);
    db.exec("INSERT INTO LadderNormal (TeamName, Points) VALUES ('Cats', 40), ('Swans', 8)");
    db.exec("INSERT INTO TeamResults (Type, Rnd) VALUES ('season', 3)");
    // An injury stays while its effect is above 0; both 0 and a negative value count as healed.
    db.exec("INSERT INTO Injury (PlayerName, InjuryEffect) VALUES ('Healed', 0), ('Gone', -5), ('Still Out', 40)");
    for (int run = 0; run < 2; ++run) {  // a rerun gives the same tables
        // The empty names at both ends get no ladder row, so five entries give three rows. The
        // state's list of clubs has the same shape.
        clearLeagueTables(db, {"", "Cats", "Swans", "Bears", ""});
        EXPECT_EQ(db.scalar("SELECT count(*) FROM LadderNormal").toInt(), 3);
        EXPECT_EQ(db.scalar("SELECT Sum(Points) FROM LadderNormal").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM TeamResults").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT group_concat(PlayerName) FROM Injury").toText(), "Still Out");
    }
}

TEST(NewSeasonLists, NumbersOddsNamesAndHistories) {
    // The lowest free number is given: 3 fills the gap, and once it is taken the next is 5, past
    // the used 4.
    std::set<int> used = {1, 2, 4};
    const int first = nextGuernsey(used);
    used.insert(first);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(nextGuernsey(used), 5);
    EXPECT_EQ(nextGuernsey({}), 1);

    // The odds go by steps of overall. The fraction does not round up: 38.9 still gives 500, and
    // 430 starts at 39. From 99 up they stay at 10.
    const std::pair<double, int> odds[] = {{0, 500},  {38, 500}, {38.9, 500}, {39, 430}, {43, 430},
                                           {44, 350}, {73, 100}, {98, 17},    {99, 10},  {120, 10}};
    for (const auto& [overall, expected] : odds) EXPECT_EQ(seasonStartOdds(overall), expected) << overall;

    EXPECT_EQ(splitFullName("Anna Maria Smith"), std::make_pair(std::string("Anna"), std::string("Maria Smith")));
    EXPECT_EQ(splitFullName("Cher"), std::make_pair(std::string("Cher"), std::string()));

    // Just the last club in the history is compared, without regard to case. A player back at an
    // earlier club therefore gets it again, as in Cats, Blues, Cats. A missing closing bar is
    // added first.
    const std::tuple<std::string, std::string, std::string> histories[] = {
        {"Blues|", "Cats", "Blues|Cats|"},      {"Blues|Cats|", "Cats", "Blues|Cats|"},
        {"Blues|Cats|", "cats", "Blues|Cats|"}, {"", "Cats", "Cats|"},
        {"Blues", "Cats", "Blues|Cats|"},       {"Cats|Blues|", "Cats", "Cats|Blues|Cats|"}};
    for (const auto& [history, club, expected] : histories) EXPECT_EQ(withClubAppended(history, club), expected);

    CoachRecord record = newCoachRecord();
    record.seasonItems[2][0] = 9;
    sizeCoachRecord(record, 3);
    // The second call must leave the record at three seasons, with the 9 in place, as a repeated
    // roll-over would size it again.
    sizeCoachRecord(record, 3);
    EXPECT_EQ(record.seasons(), 3);
    EXPECT_EQ(record.seasonItems[2], (std::vector<std::int16_t>{9, 0, 0}));
    EXPECT_EQ(record.seasonItems[57].size(), 3u);
}

std::string fileText(const fs::path& file) {
    // Binary mode keeps the \r\n line ends, which the checks compare. A file that is missing reads
    // as empty text.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A finished season at "Christmas Break Week 1" of the next year, with
// leavers, new players, a mover and injuries.
struct ChristmasCareer : test::RoundCareer {
    WeekObserver silent;
    Random random{7};
    // Members are built in the order declared, so the random source and observer must stand above
    // the context that takes them.
    WeekContext ctx{state, gameRoot, settings, random, silent};

    ChristmasCareer() : RoundCareer("Off", 8, "Christmas Break Week 1") {
        const SeasonRecord s = season();
        state.teamNames = {""};
        for (const std::string& club : leagueClubs()) state.teamNames.push_back(club);
        state.teamNames.push_back("");
        state.weekIndex = s.weekIndex;
        state.userName = s.userName;
        // The year has already moved on while the season record still holds the finished one, so a
        // leaver's retirement year is seasonYear - 1.
        state.seasonYear = s.year + 1;
        state.seasonNumber = 2;

        Database db = stats();
        // All contracts are made to run on first, so that the four leavers are just those set up
        // below: one retired, one without a contract, one marked "cr" and one in the Extras.
        db.exec("UPDATE Ratings SET contract = 2");
        db.exec("UPDATE Ratings SET lineupType = 'ret' WHERE Name = 'Cats Player2'");
        db.exec("UPDATE Ratings SET contract = 0 WHERE Name = 'Cats Player3'");
        db.exec("UPDATE Ratings SET lineupType = 'cr' WHERE Name = 'Cats Player4'");
        db.exec("INSERT INTO Ratings (team, Name, contract) VALUES ('Extras', 'Free Agent', 2)");
        // Moves the Cats' numbers above 10, after which 1, 2 and 4 are given out. That leaves 3
        // and 5 as the lowest free ones.
        db.exec("UPDATE Ratings SET pno = 10 + rowid WHERE team = 'Cats'");
        db.exec("UPDATE Ratings SET pno = 1 WHERE Name = 'Cats Player5'");
        db.exec("UPDATE Ratings SET pno = 2 WHERE Name = 'Cats Player6'");
        db.exec("UPDATE Ratings SET pno = 4 WHERE Name = 'Cats Player7'");
        // A number of 0 means none given yet. The overalls 38, 39 and 99 fall on different steps
        // of the starting odds.
        db.exec(
            "INSERT INTO Ratings (team, Name, contract, pno, overall) VALUES "
            "('Cats', 'Anna Maria Smith', 2, 0, 38), ('Cats', 'New Kid', 2, 0, 39), ('Swans', 'Star Kid', 3, 0, 99)");
        db.exec("UPDATE AllPlayerStats SET Games = 20");
        Database h = history();
        // His history ends at another club although he now plays for the Cats, which makes him the
        // mover.
        h.exec("UPDATE AllPlayerStats SET team = 'Blues|' WHERE Name = 'Cats Player8'");
        Database d = data();
        d.exec("INSERT INTO Injury (PlayerName, InjuryEffect) VALUES ('Cats Player9', 0), ('Cats Player10', 60)");
        d.exec("INSERT INTO TeamResults (Type, Rnd) VALUES ('season', 3)");
        // A twin of the default line-up in another letter case, and a round 23 nomination.
        std::ofstream(lists() / "Cats" / "CatsDefault.txt") << "old\r\n";
        const fs::path cats = clubRecordPath(lists(), "Cats");
        ClubRecord r = readClubRecord(cats);
        r.bfVotes[0][22] = "Cats Player1";
        r.prospectNames[200] = "Someone";
        r.prospectScores[200] = 5;
        writeClubRecord(cats, r);
    }

    int count(Database db, const std::string& sql) { return db.scalar(sql).toInt(); }
    std::string text(Database db, const std::string& sql) { return db.scalar(sql).toText(); }

    // Everything the roll-over writes, as text.
    std::string snapshot() {
        std::string s;
        auto rows = [&](Database db, const std::string& sql) {
            for (RecordSet r = db.query(sql); !r.eof(); r.moveNext()) {
                // A null is written as ~ so that it differs from an empty text, which leaves just
                // its comma.
                for (int c = 0; c < r.columnCount(); ++c) s += r.value(c).isNull() ? "~" : r.value(c).toText() + ",";
                s += "\n";
            }
        };
        rows(stats(), "SELECT team, Name, pno FROM Ratings ORDER BY rowid");
        rows(stats(), "SELECT Name FROM Ratings_Start ORDER BY rowid");
        rows(stats(),
             "SELECT team, Name, FirstName, Surname, Games, \"Vorlane Odds\" FROM AllPlayerStats ORDER BY rowid");
        // Tables named after players are not listed, but their number is compared, so a lost or
        // extra one shows.
        rows(stats(), "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        rows(history(), "SELECT team, Name, FirstName, Surname, retire FROM AllPlayerStats ORDER BY rowid");
        rows(data(), "SELECT TeamName FROM LadderNormal ORDER BY rowid");
        rows(data(), "SELECT PlayerName FROM Injury ORDER BY rowid");
        for (const std::string& club : leagueClubs()) {
            // by name: a folder's order is the file system's
            std::vector<fs::path> files(fs::directory_iterator(lists() / club), fs::directory_iterator{});
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) {
                // File names go in without their folder, since the two careers compared lie in
                // different places.
                if (f.extension() == ".txt" || f.filename() == kTeamDataFile || f.extension() == ".qzp")
                    s += f.filename().string() + ":" + fileText(f) + "\n";
            }
        }
        s += std::to_string(readCoachRecord(coachRecordPath(root, state.userName)).seasons());
        return s;
    }
};

TEST(NewSeasonLists, RollsTheFinishedSeasonIntoTheNew) {
    ChristmasCareer c;
    const int before = c.count(c.stats(), "SELECT count(*) FROM Ratings");
    processNewLists(c.ctx);

    // Leavers are gone from every table of the new database.
    EXPECT_EQ(c.count(c.stats(), "SELECT count(*) FROM Ratings"), before - 4);
    for (const char* table : {"Ratings", "Ratings_Start", "AllPlayerStats"}) {
        EXPECT_EQ(
            c.count(c.stats(), std::string("SELECT count(*) FROM ") + table +
                                   " WHERE Name IN ('Cats Player2', 'Cats Player3', 'Cats Player4', 'Free Agent')"),
            0)
            << table;
        // The three tables must agree in size too: a player missing from one of them would pass
        // the check on the leavers' names.
        EXPECT_EQ(c.count(c.stats(), std::string("SELECT count(*) FROM ") + table), before - 4) << table;
    }
    EXPECT_EQ(c.count(c.stats(), "SELECT Sum(Games) FROM AllPlayerStats"), 0);
    EXPECT_FALSE(fs::exists(c.root / "current" / "data" / "seasonStatsNew.mdb"));

    // New players take the free numbers of their club, in order.
    EXPECT_EQ(c.count(c.stats(), "SELECT pno FROM Ratings WHERE Name = 'Anna Maria Smith'"), 3);
    // Anna Maria Smith took 3 just before, and 4 is in use, so New Kid gets 5. Numbers are free by
    // club, which is why Star Kid of the Swans can have 1.
    EXPECT_EQ(c.count(c.stats(), "SELECT pno FROM Ratings WHERE Name = 'New Kid'"), 5);
    EXPECT_EQ(c.count(c.stats(), "SELECT pno FROM Ratings WHERE Name = 'Star Kid'"), 1);
    EXPECT_EQ(c.text(c.stats(), "SELECT Surname FROM AllPlayerStats WHERE Name = 'Anna Maria Smith'"), "Maria Smith");
    EXPECT_EQ(c.count(c.stats(), "SELECT \"Vorlane Odds\" FROM AllPlayerStats WHERE Name = 'Anna Maria Smith'"), 500);
    EXPECT_EQ(c.count(c.stats(), "SELECT \"Vorlane Odds\" FROM AllPlayerStats WHERE Name = 'New Kid'"), 430);
    EXPECT_EQ(c.count(c.stats(), "SELECT \"Vorlane Odds\" FROM AllPlayerStats WHERE Name = 'Star Kid'"), 10);
    EXPECT_TRUE(c.stats().hasTable("Anna Maria Smith"));

    // Histories: the mover once, the stayer untouched, leavers retired, new rows.
    EXPECT_EQ(c.text(c.history(), "SELECT team FROM AllPlayerStats WHERE Name = 'Cats Player8'"), "Blues|Cats|");
    EXPECT_EQ(c.text(c.history(), "SELECT team FROM AllPlayerStats WHERE Name = 'Cats Player1'"), "Cats|");
    EXPECT_EQ(c.count(c.history(), "SELECT retire FROM AllPlayerStats WHERE Name = 'Cats Player2'"),
              c.state.seasonYear - 1);
    EXPECT_EQ(c.count(c.history(), "SELECT retire FROM AllPlayerStats WHERE Name = 'Cats Player1'"), 0);
    EXPECT_EQ(c.text(c.history(), "SELECT team || FirstName FROM AllPlayerStats WHERE Name = 'New Kid'"), "Cats|New");

    // League tables: one empty ladder row a club, injuries in effect kept.
    EXPECT_EQ(c.count(c.data(), "SELECT count(*) FROM LadderNormal"), 18);
    EXPECT_EQ(c.count(c.data(), "SELECT count(*) FROM TeamResults"), 0);
    // Cats Player9 had an effect of 0 and is dropped. The filter keeps injuries of other clubs'
    // players out of the result.
    EXPECT_EQ(c.text(c.data(), "SELECT group_concat(PlayerName) FROM Injury WHERE PlayerName LIKE 'Cats%'"),
              "Cats Player10");

    // One default line-up file; the club list names every player who stays.
    const fs::path cats = c.lists() / "Cats";
    EXPECT_FALSE(fs::exists(cats / "CatsDefault.txt"));
    const std::string list = fileText(cats / clubTextFile("Cats"));
    EXPECT_NE(list.find("New Kid\r\n"), std::string::npos);
    // The line end is part of the search, as the bare name would also match Cats Player20.
    EXPECT_EQ(list.find("Cats Player2\r\n"), std::string::npos);
    EXPECT_EQ(fileText(cats / clubDefaultFile("Cats")), "Cats Default Team\r\n" + list);
    EXPECT_EQ(fileText(cats / clubChangesFile("Cats")), "Cats Changes to Team for current round\r\nIN\r\nOUT\r\n");
    const TeamListFile roster = readTeamList(nullptr, c.lists(), "Cats");
    for (const PlayerRecord& p : roster.players) EXPECT_NE(p.name, "Cats Player2");

    // Club record: rating from those who stay, board and nominations empty.
    const ClubRecord record = readClubRecord(clubRecordPath(c.lists(), "Cats"));
    std::vector<double> overalls;
    // Works out the rating by itself from the rebuilt table: each overall is divided by 10, the
    // best 22 count in full and the next eight by half. Thirty players of overall 50 would give 22
    // x 5 + 8 x 2.5 = 130.
    for (RecordSet r = c.stats().query("SELECT overall FROM Ratings WHERE team = 'Cats'"); !r.eof(); r.moveNext())
        overalls.push_back(r.getDouble("overall") / 10);
    std::sort(overalls.rbegin(), overalls.rend());
    double expected = 0;
    for (std::size_t i = 0; i < overalls.size() && i < 30; ++i) expected += i < 22 ? overalls[i] : overalls[i] / 2;
    EXPECT_DOUBLE_EQ(record.clubRating, expected);
    EXPECT_EQ(record.bfVotes[0][22], "");
    EXPECT_EQ(record.prospectNames[200], "");
    EXPECT_EQ(record.prospectScores[200], 0);

    EXPECT_EQ(readCoachRecord(coachRecordPath(c.root, c.state.userName)).seasons(), 2);
}

TEST(NewSeasonLists, AStopAtAnyPartFinishesWithTheSameResult) {
    std::string whole;
    {
        // An unbroken run in a career of its own gives the text that the stopped runs must match.
        ChristmasCareer c;
        processNewLists(c.ctx);
        whole = c.snapshot();
    }
    // Stopped after each part in turn, each time run again.
    ChristmasCareer c;
    int stopAt = 1;
    // One run more than there are parts: the first stops after part 1, the next after part 2 and
    // so on, and the last goes through to the end.
    for (int run = 0; run <= kNewListsParts; ++run) {
        try {
            processNewLists(c.ctx, [&stopAt](int part) {
                if (part == stopAt) {
                    // Moved on before the throw, as nothing after it runs; otherwise each run
                    // would stop at the same part.
                    ++stopAt;
                    throw std::runtime_error("stopped");
                }
            });
        } catch (const std::runtime_error&) {}
    }
    // Shows that each part was reached and stopped at once; a part that was not reported would
    // leave the number short.
    EXPECT_EQ(stopAt, kNewListsParts + 1);
    EXPECT_EQ(c.snapshot(), whole);

    // A stop after a part's work but before its mark runs the work again:
    // every part but the rebuild of the player database then runs twice.
    c.stats().exec("DELETE FROM WeekSteps WHERE Step <> 'NewLists2'");
    processNewLists(c.ctx);
    // The work met tables already rolled over, so equal text means that no club was added to a
    // history twice, no number changed and no season was added to the coach's record.
    EXPECT_EQ(c.snapshot(), whole);
}

}  // namespace
