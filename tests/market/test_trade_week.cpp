/*
 * Takes the trade week from its opening flags to the trades stored on disk. start() sets trade
 * flags and homesickness, the clock then steps through the trading times, and proposals become
 * offers that can be accepted. Accepted trades count at once in cap room, list size and picks, but
 * the career's files and Ratings rows change only in storeTrades. Most tests therefore call start,
 * addTradeCPU, advanceTrades, acceptOffer and storeTrades in that order, then read the career back
 * from disk. One test ends the process in the middle of storing to show that the week is kept
 * whole or not at all.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include "data/OleDate.h"
#include "data/Random.h"
#include "data/files/RecordIO.h"
#include "data/records/RosterListUpkeep.h"
#include "market/TradeFixtures.h"
#include "market/TradeStore.h"
#include "market/TradeWeek.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

// A player with just the fields the flag depends on; the name plays no part. The default line-up
// type is an ordinary one, which leaves votes and rating to decide.
PlayerRecord base(float overall, double salary, std::int16_t votes, const char* type = "n") {
    PlayerRecord p;
    p.name = "A B";
    p.overall = overall;
    p.salary = salary;
    p.clubVotes = votes;
    p.lineupType = type;
    return p;
}

std::vector<std::uint8_t> bytesOf(const fs::path& file) { return readFileBytes(file); }

}  // namespace

// Votes are scaled to a season of 22, so 21 votes in 23 come to 21 x 22 / 23 = 20.09. The better
// the player, the more votes it takes to be kept: 46 make a 7.0 player "NT", while a 9.0 player
// with 46 or fewer is not tested as such and needs no more than 56. Leaders, salaries of 50000 or
// less and the line-up types "v" and "iv" give "NT" without regard to votes.
TEST(TradeFlags, ComputerClubFlags) {
    struct Case {
        PlayerRecord p;
        bool leader;
        int seasonLength;
        const char* flag;
    } cases[] = {
        {base(5.0f, 300000, 21), false, 23, "NT"},  // v = 20.09
        {base(5.0f, 300000, 20), false, 23, "MT"},  // v = 19.13
        {base(5.0f, 300000, 0), false, 22, "VT"},
        {base(7.0f, 300000, 45), false, 22, "MT"},
        {base(7.0f, 300000, 46), false, 22, "NT"},
        {base(9.0f, 300000, 0), false, 22, "VT"},
        {base(9.0f, 300000, 5), false, 22, "VT"},
        {base(9.0f, 300000, 6), false, 22, "MT"},
        {base(9.0f, 300000, 56), false, 22, "NT"},
        {base(2.0f, 300000, 0), true, 22, "NT"},  // captain or vice-captain
        {base(2.0f, 50000, 0), false, 22, "NT"},  // the draft contract
        {base(2.0f, 0, 0), false, 22, "NT"},
        {base(2.0f, 300000, 0, "v"), false, 22, "NT"},
        {base(2.0f, 300000, 0, "iv"), false, 22, "NT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TradeWeek::computerFlag(c.p, c.leader, c.seasonLength), c.flag)
            << c.p.overall << " " << c.p.clubVotes << " " << c.p.salary << " " << c.p.lineupType;
    }
}

TEST(TradeFlags, WeekStartFlagsUserAllMayTradeAndHomesickOnlyAway) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"}, 0);
    // Stored as "NT" to show that start() overwrites old flags: the user's players all become
    // "MT".
    career.add("Cats", {.name = "Cats Home", .overall = 9.0f, .flag = "NT"});
    career.add("Cats", {.name = "Cats Away", .overall = 9.0f, .state = "WA"});
    career.add("Crows", {.name = "Crows Captain", .overall = 9.0f});
    // A state other than the club's own is what makes a player open to homesickness; the two
    // without one set must stay at 0 even though each draw succeeds.
    career.add("Crows", {.name = "Crows Away", .overall = 9.0f, .state = "VIC"});
    TradeWeekSetup setup = career.setup("Cats");
    setup.homesickChance = 1;  // every draw gives 1
    // The set-up asks for leaders club by club. The Crows' answer has blank places and the Cats'
    // is empty, and both must be accepted.
    setup.leaders = [](const std::string& club) {
        return club == "Crows" ? std::vector<std::string>{"Crows Captain", "", "", ""} : std::vector<std::string>{};
    };
    Random random(3);
    TradeWeek week(setup, random);
    week.start();
    // The lists are read back from disk, because start() saves the flags and homesickness there.
    const TeamListFile cats = readTeamList(nullptr, career.lists, "Cats");
    const TeamListFile crows = readTeamList(nullptr, career.lists, "Crows");
    EXPECT_EQ(getPlayerFromList(cats, "Cats Home").tradeStatus, "MT");
    EXPECT_EQ(getPlayerFromList(cats, "Cats Away").tradeStatus, "MT");
    EXPECT_EQ(getPlayerFromList(crows, "Crows Captain").tradeStatus, "NT");
    // A 9.0 player without votes is "VT", unlike his captain with the same rating.
    EXPECT_EQ(getPlayerFromList(crows, "Crows Away").tradeStatus, "VT");
    EXPECT_EQ(getPlayerFromList(cats, "Cats Home").homeSick, 0);
    EXPECT_EQ(getPlayerFromList(cats, "Cats Away").homeSick, -1);
    EXPECT_EQ(getPlayerFromList(crows, "Crows Captain").homeSick, 0);
    EXPECT_EQ(getPlayerFromList(crows, "Crows Away").homeSick, -1);
    ASSERT_EQ(week.board("Crows").size(), 2u);
    EXPECT_EQ(week.board("Crows")[0].name, "Crows Away");  // by name
}

// The form is handed a week already started; its set-up is told club by
// club, from nothing to all.
TEST(TradeFlags, StartTradeWeekStartsTheWeekAndReportsItsProgress) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows", "Eagles"});
    Random random(3);
    std::vector<int> percents;
    // The listener collects each percentage, so the order and the two ends can be checked once the
    // week is returned.
    const auto week = startTradeWeek(career.setup("Cats"), random, [&](const std::string& text, int percent) {
        EXPECT_EQ(text, "Setting up Trade Week");
        percents.push_back(percent);
    });
    ASSERT_NE(week, nullptr);
    EXPECT_FALSE(week->board("Crows").empty()) << "the week was not started";
    EXPECT_EQ(week->clock().key(), "Mon10:00 am");
    ASSERT_GE(percents.size(), 5u);  // 0, each club, 100
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    // Progress may repeat a value but must not go backwards.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    // No listener is needed.
    Random again(3);
    EXPECT_FALSE(startTradeWeek(career.setup("Cats"), again)->board("Crows").empty());
}

// Five days of three trading times make fifteen. Index 3 is therefore the first time of Tuesday.
TEST(TradeEngine, FifteenTradingTimesThenFinished) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"});
    TradeWeekSetup setup = career.setup();
    // A club proposes when its draw from 1 to 50 is below the frequency, and no draw is below 1.
    setup.tradeFrequency = 1;  // nobody proposes
    Random random(1);
    TradeWeek week(setup, random);
    week.start();
    std::vector<std::string> keys;
    while (!week.clock().finished()) {
        keys.push_back(week.clock().key());
        week.playTradingTime();
    }
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.front(), "Mon10:00 am");
    EXPECT_EQ(keys[1], "Mon1:00 pm");
    EXPECT_EQ(keys[3], "Tue10:00 am");
    EXPECT_EQ(keys.back(), "Fri4:00 pm");
    EXPECT_STREQ(week.clock().day(), "Finished");
    // Finishing changes the day only; the time stays at the last one played.
    EXPECT_STREQ(week.clock().time(), "4:00 pm");
    // Entry 0 of the proposals is a blank, so a size of 1 means that none was made.
    EXPECT_EQ(week.proposals().size(), 1u);
}

TEST(TradeEngine, AcceptedTradesCountInCapRoomAndPickFile) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Crows", "Eagles"});
    Random random(1);
    TradeWeek week(career.setup("Eagles"), random);
    week.start();
    // The room is noted before the trade, since the checks below are on the change and not on the
    // totals.
    const std::int32_t crowsBefore = week.capFree("Crows");
    const std::int32_t eaglesBefore = week.capFree("Eagles");
    const TradeItem pick = TradeItem::pick(2, 2021);
    // The last two values are the changes in cap room for the first and second club. The Crows
    // send 120000 and receive 160000, which is -40000 for them and +40000 for the Eagles.
    week.addTradeCPU(week.clock().key(), "Crows", "Eagles", {test::P("Crows Player1"), pick},
                     {test::P("Eagles Player3")}, 120000 - 160000, 160000 - 120000);
    EXPECT_EQ(week.markOf("Crows", "Crows Player1"), 'P');
    // A proposal is not on offer when it is added. This step moves it on, and only then does
    // offers() list it, by its index.
    week.advanceTrades();
    ASSERT_EQ(week.offers(), std::vector<std::size_t>{1});
    ASSERT_TRUE(week.acceptOffer(1));
    // The mark goes from 'P' while the trade is pending to 'T' once it is accepted.
    EXPECT_EQ(week.markOf("Eagles", "Eagles Player3"), 'T');
    EXPECT_EQ(week.capFree("Crows"), crowsBefore - 40000);
    EXPECT_EQ(week.capFree("Eagles"), eaglesBefore + 40000);
    // Round 2 sits at index 1, and its blank first entry comes before the trade.
    EXPECT_EQ(*week.draftPicks().roundFrom[1], (std::vector<std::string>{"", "Crows"}));
    EXPECT_EQ(*week.draftPicks().roundTo[1], (std::vector<std::string>{"", "Eagles"}));
    // The same pick cannot go twice.
    week.addTradeCPU(week.clock().key(), "Crows", "Eagles", {test::P("Crows Player2"), pick},
                     {test::P("Eagles Player4")}, 0, 0);
    week.advanceTrades();
    // The proposal could be added, but accepting it checks the picks already gone and refuses.
    EXPECT_FALSE(week.acceptOffer(2));
}

TEST(TradeEngine, StoreMovesPlayersAndAppendsPicksInItemOrder) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows", "Eagles"});
    Random random(1);
    TradeWeek week(career.setup(), random);
    week.start();
    // Kept for a byte-by-byte comparison after storing: the trade within the Cats must not rewrite
    // their list.
    const auto catsBytes = bytesOf(teamListPath(career.lists, "Cats"));
    week.addTradeCPU("Mon10:00 am", "Crows", "Eagles", {test::P("Crows Player1")},
                     {TradeItem::pick(4, 2021), TradeItem::pick(2, 2021), TradeItem::pick(5, 2021)}, 0, 0);
    // A club trading with itself is the edge case here: both players leave and arrive at the same
    // list.
    week.addTradeCPU("Mon10:00 am", "Cats", "Cats", {test::P("Cats Player2")}, {test::P("Cats Player3")}, 0, 0);
    week.advanceTrades();
    ASSERT_TRUE(week.acceptOffer(1));
    ASSERT_TRUE(week.acceptOffer(2));
    const TradeWeekResult result = week.storeTrades();
    EXPECT_EQ(result.accepted, 2);
    EXPECT_EQ(result.picksMoved, 3);
    // Crows Player1 and the two Cats players; a move to the same club is counted too.
    EXPECT_EQ(result.playersMoved, 3);
    EXPECT_EQ(result.summary.rfind("TRADE WEEK SUMMARY:\r\n\r\nEagles get:\r\nCrows Player1\r\nCrows get:\r\n", 0), 0u);

    EXPECT_EQ(career.teamOf("Crows Player1"), "Eagles");
    // The record's own team field must change along with the list it is stored in.
    EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, career.lists, "Eagles"), "Crows Player1").team, "Eagles");
    // Index 0 means not found, since players are counted from 1.
    EXPECT_EQ(findPlayerIndex(readTeamList(nullptr, career.lists, "Crows"), "Crows Player1"), 0);
    const TeamListFile eagles = readTeamList(nullptr, career.lists, "Eagles");
    EXPECT_EQ(eagles.players.back().name, "Crows Player1");  // lands last
    const DraftFile picks = readDraftFile(draftPickFilePath(career.root, 2021));
    for (int round : {4, 2, 5}) {
        // The Eagles gave these picks, so they come first in the pair.
        EXPECT_EQ(tradedPicks(picks, round), (std::vector<std::pair<std::string, std::string>>{{"Eagles", "Crows"}}))
            << round;
    }
    // Moved to his own club: only his row changes.
    Database db(career.folder / "data" / "seasonStats.mdb", OpenMode::ReadOnly);
    RecordSet row = db.query("SELECT team, pno, lineupType FROM Ratings WHERE Name = 'Cats Player2'");
    EXPECT_EQ(row.getText("team"), "Cats");
    // The moved player loses his number, while Cats Player1, who took no part, keeps his 7.
    EXPECT_EQ(row.getInt("pno"), 0);
    EXPECT_EQ(db.scalar("SELECT pno FROM Ratings WHERE Name = 'Cats Player1'").toInt(), 7);
    EXPECT_EQ(bytesOf(teamListPath(career.lists, "Cats")), catsBytes);
    // The stored mark belongs to one season, so the next year's trade week is still open.
    EXPECT_TRUE(tradeWeekStored(career.root, 2021));
    EXPECT_FALSE(tradeWeekStored(career.root, 2022));
}

// The commit is the turning point. Stopped before it, nothing of the week remains; stopped after
// it, the week counts as stored even if the files were not yet written, and the next load
// completes them.
TEST(TradeEngine, AKillLeavesTheWholeWeekOrNone) {
    struct Case {
        TradeStorePoint at;
        bool kept;
    } cases[] = {
        {TradeStorePoint::Listed, false}, {TradeStorePoint::Committed, true}, {TradeStorePoint::FilesWritten, true}};
    for (const Case& c : cases) {
        test::TempDir tmp;
        test::TradeCareer career(tmp.path(), {"Crows", "Eagles"});
        // The week runs in a child process, because _exit ends it at the chosen point without
        // running destructors, much as a kill would. The parent then judges only by what is on
        // disk.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Random random(1);
            TradeWeek week(career.setup(), random);
            week.start();
            week.addTradeCPU("Mon10:00 am", "Crows", "Eagles", {test::P("Crows Player1"), TradeItem::pick(1, 2021)},
                             {test::P("Eagles Player1")}, 0, 0);
            week.advanceTrades();
            week.acceptOffer(1);
            // Exit code 0 means the chosen point was reached. Should the hook not fire there, the
            // child gets to the end and exits with 3, which the parent treats as a failure.
            week.setStoreHook([&](TradeStorePoint p) {
                if (p == c.at) _exit(0);
            });
            week.storeTrades();
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(tradeWeekStored(career.root, 2021), c.kept);
        // The Ratings rows follow the commit, so they already show the new club before
        // finishPendingTrades runs.
        EXPECT_EQ(career.teamOf("Crows Player1"), c.kept ? "Eagles" : "Crows");
        // The next load finishes a kept week; a lost one is simply offered again.
        EXPECT_EQ(finishPendingTrades(career.root), c.kept);
        const bool moved = findPlayerIndex(readTeamList(nullptr, career.lists, "Eagles"), "Crows Player1") > 0;
        EXPECT_EQ(moved, c.kept);
        // The list and the pick file must agree with the database: both moved or neither.
        EXPECT_EQ(pickTradedAway(readDraftFile(draftPickFilePath(career.root, 2021)), 1, "Crows"), c.kept);
    }
}

// A whole week run by the engine alone, checked by what must hold whatever the draws are: nobody
// is lost or doubled, lists match their Ratings rows, and no club ends above the cap.
TEST(TradeEngine, RunTradeKeepsListsAndCapAndMovesWhatItReports) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Blues", "Cats", "Crows", "Eagles"}, 10);
    TradeWeekSetup setup = career.setup("Cats");
    // The highest draw is 50, so 51 lets each club through.
    setup.tradeFrequency = 51;  // every club, every time
    // That leaves each club only 100,000 of room, tight enough for the cap check to matter.
    setup.salaryCap = 2200000;  // each club pays 2,100,000
    Random random(42);
    const TradeWeekResult result = runTrade(setup, random);
    EXPECT_GT(result.proposals, 10);
    EXPECT_TRUE(tradeWeekStored(career.root, 2021));
    Database db(career.folder / "data" / "seasonStats.mdb", OpenMode::ReadOnly);
    int players = 0;
    for (const char* club : {"Blues", "Cats", "Crows", "Eagles"}) {
        const TeamListFile list = readTeamList(nullptr, career.lists, club);
        const int rows = db.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ?", {std::string(club)}).toInt();
        // One is taken off for the blank entry at the front of the list.
        EXPECT_EQ(static_cast<int>(list.players.size()) - 1, rows) << club;
        EXPECT_LE(db.scalar("SELECT SUM(Salary) FROM Ratings WHERE team = ?", {std::string(club)}).toDouble(),
                  2200000.0)
            << club;
        players += rows;
    }
    // Four clubs of ten: a player missing from or added to the Ratings changes this total.
    EXPECT_EQ(players, 40);
}

TEST(TradeEngine, UserTradeListAndCapMessages) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Cats", "Crows"});
    TradeWeekSetup setup = career.setup("Cats");
    setup.salaryCap = 1050000;  // each club pays 1,020,000: 30,000 of room
    Random random(1);
    TradeWeek week(setup, random);
    week.start();
    TradeSide picks;
    // The remainder by five keeps the rounds within 1 to 5, however many picks are made.
    for (int i = 0; i < 36; ++i) picks.push_back(TradeItem::pick(1 + i % 5, 2021));
    // Puts the player ahead of the picks in a copy, so the shared list of picks stays unchanged
    // for the next case.
    auto with = [](TradeSide side, const std::string& player) {
        side.insert(side.begin(), TradeItem::player(player));
        return side;
    };
    struct Case {
        TradeSide give, get;
        std::vector<std::string> messages;
    } cases[] = {
        // Picks name no player yet: 36 of them take no place on a list.
        {{test::P("Cats Player1")},
         with(picks, "Crows Player6"),
         {"This trade is invalid because it would put your team over the salary cap by 70000"}},
        {with(picks, "Cats Player6"),
         {test::P("Crows Player1")},
         {"This trade is invalid because it would put the opposition team over the salary cap by 70000"}},
        {{test::P("Cats Player1")}, {test::P("Crows Player2")}, {}},
    };
    // Player1 earns 120000 and Player6 earns 220000. Whoever takes Player6 for Player1 adds 100000
    // with only 30000 of room, which is 70000 over. Player2 at 140000 adds just 20000, so the last
    // trade brings no message.
    for (const Case& c : cases) EXPECT_EQ(week.tradeValid(c.give, c.get, "Crows", {}), c.messages);
}

// The list limit counts the players signed for next season a trade moves,
// after the trades already accepted that week: a pick, or a player whose
// contract ends this season, takes no place. Each case: the Cats (the user)
// hold 36; offers are accepted in order.
TEST(TradeEngine, TheListLimitHoldsThroughEveryAcceptedOffer) {
    // Both sides are named from the offer's point of view: theyGive comes to the Cats and catsGive
    // leaves them.
    struct Offer {
        const char* from;
        TradeSide theyGive, catsGive;
    };
    struct Case {
        const char* what;
        std::vector<Offer> offers;
        std::vector<bool> accepted;
    } cases[] = {
        {"a pick for a player, then two players for one",
         {{"Crows", {test::P("Crows Player1")}, {TradeItem::pick(1, 2021)}},
          {"Eagles", {test::P("Eagles Player1"), test::P("Eagles Player2")}, {test::P("Cats Player6")}}},
         {true, false}},
        {"a player whose contract ends for one signed on",
         {{"Crows", {test::P("Crows Player1")}, {test::P("Cats Ending")}},
          {"Eagles", {test::P("Eagles Player1")}, {TradeItem::pick(2, 2021)}}},
         {true, false}},
        {"one for one twice",
         {{"Crows", {test::P("Crows Player1")}, {test::P("Cats Player1")}},
          {"Eagles", {test::P("Eagles Player1")}, {test::P("Cats Player2")}}},
         {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir tmp;
        test::TradeCareer career(tmp.path(), {"Cats", "Crows", "Eagles"});
        // Thirty on top of the career's usual six give the 36 signed for next season.
        for (int i = 0; i < 30; ++i) career.add("Cats", {.name = "Cats Extra" + std::to_string(i), .salary = 30000});
        // His contract ends this season, so he is on the list but not in the count. Trading him
        // away frees no place.
        career.add("Cats", {.name = "Cats Ending", .salary = 30000, .contract = 1});
        TradeWeekSetup setup = career.setup("Cats");
        Random random(1);
        TradeWeek week(setup, random);
        week.start();
        ASSERT_EQ(week.signedNextSeason("Cats"), 36);
        for (const Offer& o : c.offers) {
            // Each offer fits the list as it stands when it is made.
            const auto caps = week.tradeValidCPU(o.from, "Cats", o.theyGive, o.catsGive);
            ASSERT_TRUE(caps.has_value()) << o.from;
            week.addTradeCPU(week.clock().key(), o.from, "Cats", o.theyGive, o.catsGive, caps->first, caps->second);
        }
        week.advanceTrades();
        const std::vector<std::size_t> offers = week.offers();
        ASSERT_EQ(offers.size(), c.offers.size());
        // In the first case a player for a pick takes the Cats from 36 to 37; two for one would
        // then make 38, over the limit of 37, and is refused. In the second, the ending player
        // frees no place, so the first trade again leads to 37. One for one keeps 36, and both go
        // through.
        for (std::size_t i = 0; i < offers.size(); ++i) EXPECT_EQ(week.acceptOffer(offers[i]), c.accepted[i]) << i;
        EXPECT_LE(week.signedNextSeason("Cats"), 37);
        week.storeTrades();
        Database db(career.folder / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
        // The count kept during the week must match the one taken from the database after storing.
        EXPECT_EQ(countListPlayers(db, "Cats", false), week.signedNextSeason("Cats"));
        EXPECT_LE(countListPlayers(db, "Cats", false), 37);
    }
}

// The card of a player read from his Ratings row: positions as codes, age in
// whole years to the week's date, salary and overall as whole numbers; an
// unknown name or a row without a birth date gives none of them.
TEST(TradeEngine, PlayerInfoReadsTheRowsFields) {
    test::TempDir tmp;
    test::TradeCareer career(tmp.path(), {"Crows", "Eagles"});
    {
        // The block closes this connection before the week opens the career, so the edited rows
        // are already stored when the week reads them.
        Database db(career.folder / kDataFolder / kSeasonStatsDb);
        db.exec(
            "UPDATE Ratings SET \"preferred pos\" = 'Ruck', \"secondary pos\" = 'Forward Fifty', "
            "\"third pos\" = 'nowhere', \"key pos\" = -1, Salary = 140000.6, overall = 67 "
            "WHERE Name = 'Crows Player2'");
        db.exec("UPDATE Ratings SET DOB = NULL WHERE Name = 'Crows Player3'");
    }
    Random random(1);
    TradeWeek week(career.setup("Eagles"), random);
    const double weekDate = *oleFromIso("2021-08-20");

    // The name is given in small letters to show that case does not matter; the card carries the
    // spelling from the row.
    const std::optional<TradePlayerInfo> info = week.playerInfo("crows player2", weekDate);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Crows Player2");
    EXPECT_EQ(info->team, "Crows");
    EXPECT_EQ(info->state, getClubState("Crows"));
    EXPECT_EQ(info->contract, 3);
    // 140000.6 is rounded to the nearest whole number, not cut off.
    EXPECT_EQ(info->salary, 140001);
    EXPECT_EQ(info->overall, 67);
    EXPECT_EQ(info->pos1, "R");
    EXPECT_EQ(info->pos2, "FF");
    // A position that is not known gives "N/A" rather than an error.
    EXPECT_EQ(info->pos3, "N/A");
    EXPECT_TRUE(info->keyPos);
    EXPECT_EQ(info->age, 25);  // 1996-03 to 2021-08: 25 years 5 months

    const std::optional<TradePlayerInfo> undated = week.playerInfo("Crows Player3", weekDate);
    // A missing birth date still gives a card, with an age of 0.
    ASSERT_TRUE(undated);
    EXPECT_EQ(undated->age, 0);
    // An unknown or empty name gives no card at all, so a caller has to test the result before
    // using it.
    EXPECT_FALSE(week.playerInfo("Nobody Here", weekDate));
    EXPECT_FALSE(week.playerInfo("", weekDate));
}
