// The portal's developer buttons pressed on the real portal over a career of
// the default league: each does its job, leaves the career sound, and those
// that end the program end it with every file whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "app/SeasonCycleFixture.h"
#include "career/portal/ui/PortalForm.h"
#include "career/season/MoodReset.h"
#include "career/tasks/DeveloperTasks.h"
#include "career/tasks/DraftTasks.h"
#include "career/tasks/ui/ListTaskForms.h"
#include "career/week/WeekSetup.h"
#include "data/Random.h"
#include "data/records/ImprovementCodes.h"
#include "development/generation/RookieCrop.h"
#include "market/ContractRollOver.h"
#include "market/DraftFile.h"
#include "market/TradeStore.h"
#include "market/TradeWeek.h"
#include "support/CareerInvariants.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;
using namespace quendara::test;

namespace {

std::map<fs::path, std::string> filesUnder(const fs::path& root) {
    std::map<fs::path, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

class PortalDeveloper : public ::testing::Test {
protected:
    PortalDeveloper() { installFactorySettings(c.tmp.path()); }
    ~PortalDeveloper() override { form.reset(); }

    WeekTaskTable taskTable() {
        WeekTaskTable p = gameTasksWithOvalRounds();
        WeekCall play = p.tasks[Task::PlayWeeksGames].computer;
        p.tasks[Task::PlayWeeksGames].user = [play](WeekContext& ctx) {
            play(ctx);
            return true;
        };
        p.tasks[Task::TradeWeek].user = [this](WeekContext&) {
            shown.push_back("trade");
            return true;
        };
        // The program's own "Retiring Players" window: what it lists is
        // kept, then it is closed.
        WeekCall retire = withListForms(WeekTaskTable{}).developer[DeveloperButton::ShowRetirements];
        p.developer[DeveloperButton::ShowRetirements] = [this, retire](WeekContext& ctx) {
            shown.push_back("retire");
            retired.clear();
            QTimer::singleShot(0, [this] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* form = qobject_cast<QDialog*>(w);
                    if (form == nullptr || w->objectName() != "frmRetire" || !w->isVisible()) continue;
                    auto* grid = w->findChild<QTableWidget*>("flexRetire");
                    for (int r = 0; r < grid->rowCount(); ++r)
                        retired.push_back(grid->item(r, 0)->text().toStdString() + " " +
                                          grid->item(r, 1)->text().toStdString());
                    // Closed as the player closes it; an empty one would ask first.
                    if (retired.empty()) {
                        form->done(QDialog::Rejected);
                    } else {
                        w->findChild<QPushButton*>("cmdClose")->click();
                    }
                }
            });
            retire(ctx);
        };
        return p;
    }

    void open() {
        form.reset();
        state = CareerState{};
        state.careerName = "Career01";
        using Box = test::ScriptedPrompts::Shown;
        prompts.onShow = [this](QWidget*, const Box& box) {
            auto& said = box.kind == test::ScriptedPrompts::Kind::Question ? asked : messages;
            said.push_back(box.title + ": " + box.text);
        };
        prompts.decide = [this](const Box&) { return answer ? Prompts::Answer::Yes : Prompts::Answer::No; };
        PortalLinks links;
        links.endProgram = [this](QWidget*) { ++ended; };
        ::setenv("QUENDARA_DEVELOPER", "1", 1);
        form.reset(PortalForm::open(state, c.tmp.path(), settings, random, taskTable(), std::move(links), prompts));
        ::unsetenv("QUENDARA_DEVELOPER");
        ASSERT_NE(form, nullptr) << joined(messages);
        messages.clear();
    }

    void press(const char* button) {
        auto* b = form->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        b->click();
    }

    // One more week played as crazy sim plays it.
    void playOneWeek() {
        CareerWeek& w = form->week();
        const int week = state.weekIndex;
        w.setCrazySim(true);
        w.simulateEntirePhase();
        for (int i = 0; i < 100 && state.weekIndex == week; ++i)
            if (!w.turn()) w.simulateEntirePhase();
        w.setCrazySim(false);
        w.stop();
        EXPECT_NE(state.weekIndex, week) << "the week did not move on";
    }

    void expectSound(const std::string& when) {
        const std::vector<std::string> faults = checkCareerInvariants(c.root);
        EXPECT_TRUE(faults.empty()) << when << ":\n" << joined(faults);
    }

    // The career opens again, as after the program ended.
    void expectLoads() {
        CareerState again;
        again.careerName = "Career01";
        WeekObserver quiet;
        CareerWeek week(again, c.tmp.path(), settings, random, quiet, gameTasks());
        EXPECT_NO_THROW(week.open());
    }

    fs::path lists() const { return c.root / kCurrentFolder / kListsFolder; }
    Database stats() const { return Database(c.root / kCurrentFolder / kDataFolder / kSeasonStatsDb); }

    int weekOfPhase(SeasonPhase phase, int round) const {
        const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
        for (int w = 1; w <= kCalendarWeeks; ++w)
            if (r.calendar.weekPhases[static_cast<std::size_t>(w)] == phase &&
                r.calendar.weekRounds[static_cast<std::size_t>(w)] == round)
                return w;
        return 0;
    }

    // "Sim to 1st week after grand final" from where the career stands: the
    // next year's first week, its crop, moods and empty pick file, a sound
    // career, and a week that plays on from there.
    void simToNextYear(const std::string& from) {
        const int year = state.seasonYear;
        shown.clear();
        press("Command12");
        ASSERT_TRUE(messages.empty()) << from << ": " << joined(messages);
        const SeasonRecord r = readSeasonRecord(seasonRecordPath(c.root));
        EXPECT_EQ(r.year, year + 1) << from;
        EXPECT_EQ(r.weekIndex, 1) << from;
        EXPECT_EQ(r.calendar.weekEvents[1], kStartOfBreak) << from;
        EXPECT_EQ(r.taskStep, 0) << from;
        EXPECT_EQ(r.matchesPlayed, 0) << from;
        EXPECT_EQ(r.reservedInteger, 0) << from;
        EXPECT_EQ(state.weekIndex, 1) << from;
        EXPECT_EQ(state.seasonYear, year + 1) << from;
        EXPECT_FALSE(state.crazySim) << from;
        EXPECT_FALSE(state.simRestOfWeek) << from;
        EXPECT_EQ(shown, std::vector<std::string>{"retire"}) << from;
        // The window lists the year's retirements, as the log holds them.
        std::vector<std::string> log;
        {
            Database archive(c.root / kHistoryFolder / yearDataDb(year), OpenMode::ReadOnly);
            for (RecordSet rs = archive.query("SELECT team, playerName FROM Retire_log ORDER BY rowid"); !rs.eof();
                 rs.moveNext())
                log.push_back(rs.getText("team") + " " + rs.getText("playerName"));
        }
        EXPECT_FALSE(log.empty()) << from;
        EXPECT_EQ(retired, log) << from;
        // The archive of the year played out.
        EXPECT_TRUE(fs::exists(c.root / kHistoryFolder / yearDb(year))) << from;
        // Every listed player in his contract's last year with nothing
        // pending is desperate to sign, in his roster file.
        int last = 0;
        for (const std::string& club : leagueClubs()) {
            const TeamListFile list = readTeamList(nullptr, lists(), club);
            for (std::size_t i = 1; i < list.players.size(); ++i) {
                const PlayerRecord& p = list.players[i];
                if (p.contract != 1 || p.pendingContract != 0) continue;
                ++last;
                EXPECT_EQ(p.mood, 0) << from << ": " << p.name;
            }
        }
        EXPECT_GT(last, 0) << from;
        // The new year's crop, and its pick file empty.
        EXPECT_EQ(loadRookieList(nullptr, lists()).players.size(), static_cast<std::size_t>(kRookieCropSize + 1))
            << from;
        const DraftFile picks = readDraftFile(draftPickFilePath(c.root, year + 1));
        for (int round = 1; round <= kDraftRounds; ++round) EXPECT_TRUE(tradedPicks(picks, round).empty()) << from;
        expectSound(from + ", at the first week of the Break");
        playOneWeek();
        expectSound(from + ", a week on");
    }

    CycleCareer c{true};
    CareerState state;
    Settings settings;
    Random random{11};
    std::vector<std::string> messages;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
    std::vector<std::string> retired;  // the rows the retirements window listed
    bool answer = true;
    int ended = 0;
    test::ScriptedPrompts prompts;
    std::unique_ptr<PortalForm> form;
};

TEST_F(PortalDeveloper, EveryButtonIsThereInItsOrderWithItsCaption) {
    open();
    const char* captions[] = {"Player Contracts",
                              "Player Mood",
                              "Player Reserves",
                              "Generate Rookies",
                              "Player Scouting",
                              "Draft",
                              "Retire",
                              "Trade Week",
                              "Rookie Draft",
                              "Pre-season Draft",
                              "Advance Contracts",
                              "Sim to 1st week after grand final",
                              "Delete junk",
                              "Vorlane",
                              "Resign Priority",
                              "Command16",
                              "Command17",
                              "Show Impr",
                              "Check locks",
                              "Set Date",
                              "Get a Players Data",
                              "Move Player Test",
                              "Check for Empty Players"};
    const QList<QPushButton*> all = form->findChild<QWidget*>("frmTempOnly")->findChildren<QPushButton*>();
    ASSERT_EQ(all.size(), 23);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(all[i]->objectName(), QString("Command%1").arg(i + 1));
        EXPECT_EQ(all[i]->text().toStdString(), captions[i]);
        // The market's forms and the reserves come with the program's
        // screens; every other button does its job with none.
        const std::set<int> withScreens = {1, 3, 6, 9, 10};
        if (!withScreens.contains(i + 1)) EXPECT_TRUE(all[i]->isEnabled()) << captions[i];
    }
    if (const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES"); !out.isEmpty()) {
        form->resize(1280, 760);
        form->grab().save(out + "/frmPreparation_developer.png");
    }
}

// Command12 from a home-and-away week, then again from the Break it
// reached: a whole year through the week cycle.
TEST_F(PortalDeveloper, SimToTheWeekAfterTheGrandFinalFromTheSeasonAndFromTheBreak) {
    c.makeRookieCrop();
    setStoredWeek(c.root, weekOfPhase(SeasonPhase::Season, 22));
    open();
    simToNextYear("a home-and-away week");
    ASSERT_EQ(state.seasonPhase, SeasonPhase::Break);
    simToNextYear("a week of the Break");
}

// Command12 from the finals' first week, reached through the week cycle:
// its jobs drew up the finals from the ladder. (A week stored straight into
// the finals skips them and leaves the finals undrawn.)
TEST_F(PortalDeveloper, SimToTheWeekAfterTheGrandFinalFromAFinalsWeek) {
    c.makeRookieCrop();
    setStoredWeek(c.root, weekOfPhase(SeasonPhase::Season, 22));
    open();
    for (int i = 0; i < 3 && state.seasonPhase == SeasonPhase::Season; ++i) playOneWeek();
    ASSERT_EQ(state.seasonPhase, SeasonPhase::Finals);
    ASSERT_EQ(state.currentRound, 1);
    ASSERT_EQ(state.taskStep, 0);
    simToNextYear("a finals week");
}

// processAllPlayers on its own: only the last contract year with nothing
// pending turns desperate, and the roster files hold it.
TEST_F(PortalDeveloper, TheMoodResetTakesOnlyTheLastYearWithNothingPending) {
    open();
    TeamListFile blues = readTeamList(nullptr, lists(), "Blues");
    ASSERT_GE(blues.players.size(), 4u);
    struct Case {
        int contract, pending, mood, after;
    };
    const Case cases[] = {{1, 0, 3, 0}, {1, 1, 3, 3}, {2, 0, 4, 4}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PlayerRecord& p = blues.players[i + 1];
        p.contract = static_cast<std::int16_t>(cases[i].contract);
        p.pendingContract = static_cast<std::int16_t>(cases[i].pending);
        p.mood = static_cast<std::int16_t>(cases[i].mood);
    }
    writeTeamList(nullptr, lists(), "Blues", blues);
    EXPECT_GT(processAllPlayers(state), 0);
    const TeamListFile after = readTeamList(nullptr, lists(), "Blues");
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(after.players[i + 1].mood, cases[i].after) << i;
}

// "Generate Rookies" adds the crop's rows; a draft still takes its rookies,
// who leave the crop for their clubs' lists. Command17 makes a crop alone.
TEST_F(PortalDeveloper, TheDevelopersCropIsStoredAndTheDraftsTakeFromIt) {
    open();
    const int ratings = stats().scalar("SELECT count(*) FROM Ratings").toInt();
    const int plim = stats().scalar("SELECT count(*) FROM Plim").toInt();
    press("Command17");
    EXPECT_EQ(loadRookieList(nullptr, lists()).players.size(), static_cast<std::size_t>(kRookieCropSize + 1));
    EXPECT_EQ(stats().scalar("SELECT count(*) FROM Ratings").toInt(), ratings);

    press("Command4");
    EXPECT_EQ(messages, std::vector<std::string>{"Generate Rookies: Done"});
    const TeamListFile crop = loadRookieList(nullptr, lists());
    ASSERT_EQ(crop.players.size(), static_cast<std::size_t>(kRookieCropSize + 1));
    EXPECT_EQ(stats().scalar("SELECT count(*) FROM Ratings").toInt(), ratings + kRookieCropSize);
    EXPECT_EQ(stats().scalar("SELECT count(*) FROM Plim").toInt(), plim + kRookieCropSize);
    EXPECT_EQ(stats()
                  .scalar("SELECT count(*) FROM Ratings WHERE lineupType = 'rd' AND team = ?",
                          {std::to_string(state.seasonYear)})
                  .toInt(),
              kRookieCropSize);
    for (std::size_t i = 1; i < crop.players.size(); ++i)
        EXPECT_EQ(stats().scalar("SELECT count(*) FROM Ratings WHERE Name = ?", {crop.players[i].name}).toInt(), 1);

    // Room on the lists: a third of the league out of contract.
    stats().exec("UPDATE Ratings SET contract = 0 WHERE lineupType <> 'rd' AND rowid % 3 = 0");
    WeekObserver quiet;
    WeekContext ctx{state, c.tmp.path(), settings, random, quiet};
    const DraftSetup setup = draftSetup(ctx, DraftKind::National, true);
    const DraftSummary drafted = runNational(setup, random);
    ASSERT_GT(drafted.drafted, 0);
    const DraftFile record = readDraftFile(draftHistoryPath(c.root, state.seasonYear, DraftKind::National));
    ASSERT_TRUE(record.pickedNames && record.pickedTeams);
    int rookies = 0;
    for (std::size_t k = 1; k < record.pickedNames->size(); ++k) {
        const std::string& name = (*record.pickedNames)[k];
        const std::string& club = (*record.pickedTeams)[k];
        if (name.empty() || findPlayerIndex(crop, name) == 0) continue;
        ++rookies;
        EXPECT_GT(findPlayerIndex(readTeamList(nullptr, lists(), club), name), 0) << name << " to " << club;
        RecordSet row = stats().query("SELECT team, lineupType FROM Ratings WHERE Name = ?", {name});
        ASSERT_FALSE(row.eof()) << name;
        EXPECT_EQ(row.getText("team"), club) << name;
        EXPECT_NE(row.getText("lineupType"), "rd") << name;
    }
    EXPECT_GT(rookies, 0);
    EXPECT_EQ(stats().scalar("SELECT count(*) FROM Ratings").toInt(), ratings + kRookieCropSize);
    EXPECT_EQ(
        stats().scalar("SELECT count(*) FROM (SELECT Name FROM Ratings GROUP BY Name HAVING count(*) > 1)").toInt(), 0);
}

// The tendencies go into Ratings as their whole-number codes, which the
// week's development reads, and the potential as it is; contracts move on
// only in the off-season, once a year, and never before the re-signings of
// "Last Week to Sign"; each press says what it did.
TEST_F(PortalDeveloper, ShowImprAndAdvanceContracts) {
    open();
    stats().exec("UPDATE Ratings SET impr_r = 99, impr_k = 99, Potential = -1");
    press("Command18");
    EXPECT_EQ(messages, std::vector<std::string>{"Show Impr: Done"});
    expectSound("after Show Impr");
    const TeamListFile cats = readTeamList(nullptr, lists(), "Cats");
    bool fraction = false;
    for (std::size_t i = 1; i < cats.players.size(); ++i) {
        const PlayerRecord& p = cats.players[i];
        fraction = fraction || p.imprR != std::floor(p.imprR);
        RecordSet row = stats().query(
            "SELECT impr_r, impr_k, typeof(impr_r) AS t, Potential FROM Ratings WHERE Name = ?", {p.name});
        ASSERT_FALSE(row.eof()) << p.name;
        EXPECT_EQ(row.getText("t"), "integer") << p.name;
        EXPECT_EQ(row.getDouble("impr_r"), encodeImpr(p.imprR)) << p.name;
        EXPECT_EQ(row.getDouble("impr_k"), encodeImpr(p.imprK)) << p.name;
        EXPECT_DOUBLE_EQ(row.getDouble("Potential"), p.potential) << p.name;
    }
    ASSERT_TRUE(fraction) << "the tendencies have fractions to lose";

    messages.clear();
    ASSERT_EQ(state.seasonPhase, SeasonPhase::Pre);
    press("Command11");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("nothing was changed"), std::string::npos) << messages[0];
    EXPECT_FALSE(contractsRolledOver(state.careerFolder, state.seasonYear));

    // Before the re-signings of "Last Week to Sign" (the trade week, or that
    // week before its contracts task) the press is refused: rolled over
    // then, that week's re-signings would be skipped.
    const std::string early =
        "Advance Contracts: Contracts are advanced after the re-signings of the week \"Last Week to Sign Players "
        "Coming Out of Contract\"; nothing was changed.";
    for (int round : {1, 2}) {
        setStoredWeek(c.root, weekOfPhase(SeasonPhase::Off, round));
        open();
        const auto before = filesUnder(c.root);
        press("Command11");
        EXPECT_EQ(messages, std::vector<std::string>{early}) << "Off round " << round;
        EXPECT_FALSE(contractsRolledOver(state.careerFolder, state.seasonYear)) << "Off round " << round;
        EXPECT_TRUE(filesUnder(c.root) == before) << "Off round " << round;
    }

    // Past that week with the year not rolled over, the roll-over runs whole;
    // pressed again it says it has run.
    setStoredWeek(c.root, weekOfPhase(SeasonPhase::Off, 3));
    open();
    press("Command11");
    EXPECT_EQ(messages, std::vector<std::string>{"Advance Contracts: Contracts Advanced"});
    EXPECT_TRUE(contractsRolledOver(state.careerFolder, state.seasonYear));
    const auto once = filesUnder(c.root / kCurrentFolder / kDataFolder);
    messages.clear();
    press("Command11");
    EXPECT_EQ(messages,
              std::vector<std::string>{
                  "Advance Contracts: This off-season's contracts were advanced already; nothing was changed."});
    EXPECT_TRUE(filesUnder(c.root / kCurrentFolder / kDataFolder) == once);
}

// "Trade Week" asks before it empties the year's pick file; No keeps the
// traded picks, Yes clears them and opens the trade form.
TEST_F(PortalDeveloper, TradeWeekAsksBeforeItClearsThePicks) {
    open();
    const fs::path file = draftPickFilePath(c.root, state.seasonYear);
    DraftFile picks = resetDraftFile(static_cast<int>(state.teamNames.size()) - 1);
    appendTradedPick(picks, 1, "Cats", "Blues");
    writeDraftFile(file, picks);

    answer = false;
    press("Command8");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("draft pick file"), std::string::npos) << asked[0];
    EXPECT_EQ(tradedPicks(readDraftFile(file), 1).size(), 1u);
    EXPECT_TRUE(shown.empty());

    answer = true;
    press("Command8");
    EXPECT_TRUE(tradedPicks(readDraftFile(file), 1).empty());
    EXPECT_EQ(shown, std::vector<std::string>{"trade"});
}

// Once the year's trade week is stored, "Trade Week" says so before it
// asks: the stored week keeps its picks and no trade form opens.
TEST_F(PortalDeveloper, TradeWeekOnceTheYearsWeekIsStoredEmptiesNothing) {
    open();
    const fs::path file = draftPickFilePath(c.root, state.seasonYear);
    DraftFile picks = resetDraftFile(static_cast<int>(state.teamNames.size()) - 1);
    appendTradedPick(picks, 1, "Cats", "Blues");
    writeDraftFile(file, picks);
    {
        TradeWeekSetup setup;
        setMarketCareer(setup, state);
        setup.seasonYear = state.seasonYear;
        Random weekRandom(1);
        TradeWeek week(setup, weekRandom);
        week.start();
        week.storeTrades();
    }
    ASSERT_TRUE(tradeWeekStored(c.root, state.seasonYear));
    const auto before = filesUnder(c.root);
    answer = true;
    press("Command8");
    EXPECT_TRUE(asked.empty()) << joined(asked);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("is over and its trades are stored"), std::string::npos) << messages[0];
    EXPECT_EQ(tradedPicks(readDraftFile(file), 1).size(), 1u);
    EXPECT_TRUE(filesUnder(c.root) == before);
    EXPECT_TRUE(shown.empty());
}

// The buttons that end the program at once, and "Delete junk": nothing of
// the career changes.
TEST_F(PortalDeveloper, ButtonsThatDoNothingLeaveEveryFileAsItWas) {
    open();
    const auto before = filesUnder(c.root);
    for (const char* button : {"Command13", "Command16", "Command19", "Command20", "Command23", "Command21"}) {
        const int endedBefore = ended;
        press(button);
        EXPECT_EQ(ended, endedBefore + (std::string(button) == "Command13" ? 0 : 1)) << button;
        EXPECT_TRUE(filesUnder(c.root) == before) << button;
    }
    EXPECT_TRUE(messages.empty()) << joined(messages);
    expectLoads();
}

// A button that does nothing but end the game says so and asks first.
TEST_F(PortalDeveloper, ButtonsThatOnlyEndTheGameAskFirst) {
    open();
    answer = false;
    for (const char* button : {"Command16", "Command19", "Command20", "Command23"}) {
        asked.clear();
        press(button);
        EXPECT_EQ(ended, 0) << button;
        ASSERT_EQ(asked.size(), 1u) << button;
        EXPECT_NE(asked[0].find("it only ends the game"), std::string::npos) << asked[0];
    }
    EXPECT_EQ(asked.back().rfind("Check for Empty Players: ", 0), 0u) << asked.back();
    answer = true;
    press("Command20");
    EXPECT_EQ(ended, 1);
}

// "Vorlane" counts the computer clubs' champions and ends; "Move Player
// Test" names the players on no list, keeps the guernsey numbers and ends.
TEST_F(PortalDeveloper, TheButtonsThatWorkThenEndLeaveASoundCareer) {
    open();
    const auto cats = filesUnder(lists() / "Cats");
    press("Command14");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(filesUnder(lists() / "Cats") == cats);
    const ClubRecord blues = readClubRecord(clubRecordPath(lists(), "Blues"));
    EXPECT_FALSE(blues.championTop5[0].empty());
    expectSound("after the club champions");
    expectLoads();

    // A free agent is on no club's list.
    stats().exec("INSERT INTO Ratings (team, Name, pno, contract, lineupType) VALUES ('Extras', ?, 0, 0, 'n')",
                 {std::string("Aaron Aardvark")});
    const auto numbers = [this] {
        std::map<std::string, int> n;
        for (RecordSet rs = stats().query("SELECT Name, CAST(IFNULL(pno, 0) AS INTEGER) AS pno FROM Ratings");
             !rs.eof(); rs.moveNext())
            n[rs.getText("Name")] = rs.getInt("pno");
        return n;
    };
    const auto before = numbers();
    press("Command22");
    EXPECT_EQ(ended, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Aaron Aardvark (Extras)"), std::string::npos) << messages[0];
    EXPECT_EQ(numbers(), before);
    expectLoads();
}

}  // namespace
