/*
 * Tests what leads up to a practice match: ranking clubs, listing rosters and clubs on disk,
 * checking the user's choices, and drawing conditions. The choices pass first through
 * checkPractice, which returns refusals or loads the chosen settings into its argument. Those
 * settings go on to setUpPractice, whose result applyPractice copies into the match state, while
 * checkPracticeTeams looks at the two line-ups. Folder tests share a fixture with two full clubs
 * and two that are too small; the conditions tests use no files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/FileNames.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"
#include "match/engine/EngineTables.h"
#include "match/engine/MatchState.h"
#include "matchday/PracticeSetup.h"
#include "support/Draws.h"
#include "support/PracticeFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using test::drawFor;
using test::pct;
using test::pick;

}  // namespace

// Shows folder and name together, since the two can differ, as in "eagles as Eagles".
void PrintTo(const PracticeClub& c, std::ostream* out) { *out << c.folder << " as " << c.name; }
void PrintTo(const PracticeRefusal& r, std::ostream* out) { *out << r.title << ": " << r.text; }

namespace {

// The order of the arguments is the order of the columns in ClubAverages and ClubRanks: overall,
// crumbs, marking, defence, disposal.
ClubAverages avg(double overall, double crumbs, double marking, double defence, double disposal) {
    return {overall, crumbs, marking, defence, disposal};
}

TEST(PracticeRankings, HighestFirstButLowestDefenceFirstAndTiesByListOrder) {
    // Clubs 0 and 1 tie on everything; club 2 is best at all but defence,
    // where its high value is the worst.
    const std::vector<ClubAverages> averages = {avg(5, 3, 3, 2, 4), avg(5, 3, 3, 2, 4), avg(7, 4, 4, 3, 5)};
    const std::vector<ClubRanks> ranks = rankClubs(averages);
    // Each row is a club, each number its rank in one column. Overall is 5, 5, 7: club 2 is first,
    // and of the tied clubs the later one is ahead, which gives 3, 2, 1. Defence is 2, 2, 3 with
    // the lowest first, and there the earlier club is ahead, which gives 1, 2, 3.
    const std::vector<ClubRanks> expected = {{3, 3, 3, 1, 3}, {2, 2, 2, 2, 2}, {1, 1, 1, 3, 1}};
    EXPECT_EQ(ranks, expected);
    EXPECT_TRUE(rankClubs({}).empty());
}

TEST(PracticeRankings, AveragesRoundTheOverallTotalAsTheyGoAndStopAtFifty) {
    TeamListFile roster = newTeamList();
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i) {
        PlayerRecord p;
        p.name = "P" + std::to_string(i);
        // 2.5 rounds to 2 then 4.5 to 4 (half to even), and so on; players
        // past the fiftieth would pull every average up.
        p.overall = i < 50 ? 2.5f : 9.0f;
        p.crumbs = i < 50 ? 1.0f : 50.0f;
        p.markContest = 2.0f;
        p.defOne = 3.0f;
        p.longKickFactor = 0.25f;
        p.shortKickFactor = 0.5f;
        roster.players.push_back(p);
        names.push_back(p.name);
    }
    const ClubAverages a = clubAverages(names, roster);
    // cint after each addition: 2, 4, 6 (6.5 -> 6), 8, 10 (10.5 -> 10), ...:
    // 2.5 added to an even total always rounds down, so 2 per player.
    EXPECT_DOUBLE_EQ(a[0], 2.0);
    // Only the first fifty names count, both in the sum and in the divisor: 50 times 1.0 over 50.
    // The ten later players with 50.0 would have raised this far above 1.
    EXPECT_DOUBLE_EQ(a[1], 1.0);
    EXPECT_DOUBLE_EQ(a[2], 2.0);
    EXPECT_DOUBLE_EQ(a[3], 3.0);
    // Disposal adds the long and short kick factors, 0.25 + 0.5, and is not rounded along the way
    // as the overall total is.
    EXPECT_DOUBLE_EQ(a[4], 0.75);
    // A name the roster lacks still counts, with nothing added.
    const ClubAverages withStranger = clubAverages({"P0", "Nobody"}, roster);
    // P0 brings 3.0 for defence and the unknown name 0, divided by two names.
    EXPECT_DOUBLE_EQ(withStranger[3], 1.5);
}

// Lays out a small game folder: settings in data, and one roster list, mylist, under lists.
class PracticeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root() / "data");
        installFactorySettings(root());
        // The list test expects templates to be left out of the roster lists, so it has to be
        // there to be skipped.
        fs::create_directories(root() / "lists" / "templates");
        test::writePracticeClub(list(), "Blues", "Blues");
        // Folder and name differ in case here, so a test can tell which of the two it was given.
        test::writePracticeClub(list(), "eagles", "Eagles");
        // 21 players is one short of a side, the closest a club can come and still be refused.
        test::writePracticeClub(list(), "Short", "Short", 21);
        test::writePracticeClub(list(), "Tiny", "Tiny", 5);
    }
    const fs::path& root() const { return dir.path(); }
    fs::path list() const { return root() / "lists" / "mylist"; }
    // Uses one string for both the folder and the name. A test that needs them to differ sets the
    // club itself. Settings and coach fields keep their defaults.
    PracticeChoices choose(const std::string& home, const std::string& away) const {
        PracticeChoices c;
        c.gameFolder = root();
        c.rosterList = "mylist";
        c.home = {home, home};
        c.away = {away, away};
        return c;
    }

    test::TempDir dir;
};

TEST_F(PracticeFolder, ListsAndClubsAsFoundOnDiskShownByTheClubTable) {
    fs::create_directories(root() / "lists" / "Another");
    // A mix of folders that must be skipped (coach, Extras, BLUES, .building and the broken name)
    // and folders that must be listed under a tidied name (GIANTS, my club).
    for (const char* extra : {"coach", "Extras", "GIANTS", "my club", "BLUES", ".building", "bad\nname"}) {
        fs::create_directories(list() / extra);
    }
    EXPECT_EQ(practiceRosterLists(root() / "lists"), (std::vector<std::string>{"Another", "mylist"}));
    // The order ignores letter case: eagles comes before GIANTS, where a plain byte comparison
    // would put the capitals first.
    const std::vector<PracticeClub> expected = {{"Blues", "Blues"},     {"eagles", "Eagles"}, {"GIANTS", "Giants"},
                                                {"my club", "My Club"}, {"Short", "Short"},   {"Tiny", "Tiny"}};
    // "BLUES" would play as Blues a second time; a name with a line break
    // cannot be a path component; hidden folders are the game's own.
    EXPECT_EQ(practiceClubs(list()), expected);
    // A missing folder gives an empty list and does not throw.
    EXPECT_TRUE(practiceClubs(root() / "lists" / "missing").empty());
}

TEST_F(PracticeFolder, BeginChecksEverythingFirstAndRefusesInOrder) {
    struct Case {
        const char* what;
        PracticeChoices choices;
        std::vector<PracticeRefusal> refusals;
    };
    PracticeChoices same = choose("Blues", "Blues");
    PracticeChoices sameFolder = choose("Blues", "Blues");
    // The same folder in another letter case, under another name. Clubs are told apart by folder
    // without regard to case, so a different name does not get round the check.
    sameFolder.away = {"blues", "Blue Birds"};
    PracticeChoices badClub = choose("Blues", "../Blues");
    PracticeChoices badList = choose("Blues", "eagles");
    badList.rosterList = "../lists";
    PracticeChoices noSettings = choose("Blues", "eagles");
    noSettings.settingsName = "missing";
    PracticeChoices noList = choose("Blues", "Nowhere");
    // Order matters in two rows. Two empty choices are also equal, yet the message about missing
    // teams is expected, so that check comes before the one for different teams. When both clubs
    // are short, both are reported, home first.
    const Case cases[] = {
        {"same club", same, {{"Team Select", "Please choose different teams"}}},
        {"one folder twice", sameFolder, {{"Team Select", "Please choose different teams"}}},
        {"no clubs", choose("", ""), {{"Error", std::string(kNoTeamsMessage)}}},
        {"short home",
         choose("Short", "Blues"),
         {{"Invalid Team", "Short do not have 22 players on its roster so cannot be chosen"}}},
        {"both short",
         choose("Short", "Tiny"),
         {{"Invalid Team", "Short do not have 22 players on its roster so cannot be chosen"},
          {"Invalid Team", "Tiny do not have 22 players on its roster so cannot be chosen"}}},
        {"missing settings", noSettings, {{"Settings Editor", std::string(noSettingsFileMessage)}}},
    };
    for (const Case& c : cases) {
        Settings settings;
        // A marker value: if a refused check had already loaded a settings file, it would be
        // overwritten.
        settings.reportTendency = 123;
        EXPECT_EQ(checkPractice(c.choices, settings), c.refusals) << c.what;
        EXPECT_EQ(settings.reportTendency, 123) << c.what << ": nothing is loaded before the checks pass";
    }
    // Names that cannot be one path component are refused before any path
    // is made of them; a club without its list is named.
    for (const PracticeChoices& c : {badClub, badList, noList}) {
        Settings settings;
        const auto refusals = checkPractice(c, settings);
        ASSERT_EQ(refusals.size(), 1u);
        // A list name that cannot be used is refused under the title Practice, a bad or missing
        // club under Invalid Team.
        EXPECT_EQ(refusals[0].title, c.rosterList == "mylist" ? "Invalid Team" : "Practice");
    }
    Settings settings;
    EXPECT_NE(checkPractice(noList, settings)[0].text.find("Nowhere"), std::string::npos);
}

TEST_F(PracticeFolder, ASettingsFileOtherThanTheOriginalIsLoadedForTheMatch) {
    // Starts from the factory settings and changes one value, so a 77 seen later can only come
    // from the file saved as quick.
    SettingsRecord record = readSettings(root(), "original");
    record.reportTendency = 77;
    saveSettings(root(), "quick", record);
    PracticeChoices c = choose("Blues", "eagles");
    c.settingsName = "quick";
    Settings settings;
    // An empty list of refusals means the match may go ahead, and only then has settings been
    // filled from the file.
    ASSERT_TRUE(checkPractice(c, settings).empty());
    EXPECT_EQ(settings.reportTendency, 77);

    Random random(3);
    const PracticeMatch m = setUpPractice(c, settings, random);
    EXPECT_EQ(m.rosterFolder, list());
    EXPECT_EQ(m.settings.reportTendency, 77);
    MatchState s;
    applyPractice(m, s);
    // The team names in the match state come from the chosen clubs as they stand: choose gave
    // eagles as the name too, so it is not capitalised here.
    EXPECT_EQ(s.homeTeam(), "Blues");
    EXPECT_EQ(s.awayTeam(), "eagles");
    EXPECT_EQ(s.stage, MatchStage::Practice);
    EXPECT_EQ(s.coaching, Coaching::Both);
}

TEST_F(PracticeFolder, TeamsThatCannotTakeTheFieldAreNamedBeforeTheMatch) {
    Random random(3);
    PracticeChoices c = choose("Blues", "eagles");
    c.away = {"eagles", "Eagles"};
    const PracticeMatch m = setUpPractice(c, Settings{}, random);
    LineupNames home = readDefaultLineup(list(), "Blues").names;
    LineupNames away = readDefaultLineup(list(), "eagles").names;
    // nullopt means that both sides can play; otherwise the result is the message to show.
    EXPECT_EQ(checkPracticeTeams(m, home, away), std::nullopt);
    LineupNames open = home;
    // A placeholder text in one slot is enough to refuse the whole side.
    open[5] = "no player";
    EXPECT_EQ(checkPracticeTeams(m, open, away), "Invalid players currently selected on team");
    LineupNames twice = away;
    // A player named in two slots is refused as well, here on the away side.
    twice[1] = twice[0];
    EXPECT_TRUE(checkPracticeTeams(m, home, twice).has_value());
    EXPECT_EQ(practicePick(list(), "Eagles", random).size(), static_cast<std::size_t>(kLineupSlots));
}

TEST(PracticeConditions, ChosenAndRandomWeather) {
    struct Case {
        const char* sky;
        const char* temperature;
        const char* wind;
        std::vector<double> draws;
        const char* weather;
        int rain;
        int temp;
        int strength;
        const char* windText;
    };
    // Draws come in the order sky, rain, temperature, wind, and a chosen value leaves out only its
    // own draw: Raining still draws its amount from 5 to 15, and Very Hot still draws from 25 to
    // 35. Random wind is a single draw from -25 to 25 with the sign included, labelled by size: 20
    // is Windy, 14 and 5 Breezy, 4 Light. A chosen Light with size 5 stays Light, though a random
    // 5 is Breezy.
    const Case cases[] = {
        {"Random",
         "Random",
         "Random",
         {pct(1), drawFor(20, 25, 15), drawFor(2, 35, 2), drawFor(-20, 25, -25)},
         "Pouring",
         20,
         2,
         -20,
         "Windy"},
        {"Random",
         "Random",
         "Random",
         {pct(65), drawFor(35, 35, 2), drawFor(5, 25, -25)},
         "Patchy",
         0,
         35,
         5,
         "Breezy"},
        {"Overcast", "Very Hot", "Random", {drawFor(25, 35, 25), drawFor(4, 25, -25)}, "Overcast", 0, 25, 4, "Light"},
        {"Raining",
         "Freezing",
         "Random",
         {drawFor(5, 15, 5), drawFor(7, 7, 2), drawFor(-14, 25, -25)},
         "Raining",
         5,
         7,
         -14,
         "Breezy"},
        {"Clear", "Cold", "Random", {drawFor(8, 13, 8), drawFor(0, 25, -25)}, "Clear", 0, 8, 0, "None"},
        // A chosen wind draws its direction, then its size, and keeps its word.
        {"Clear",
         "Warm",
         "Windy",
         {drawFor(19, 24, 19), pick(2, 2), drawFor(15, 25, 15)},
         "Clear",
         0,
         19,
         -15,
         "Windy"},
        {"Clear", "Medium", "Light", {drawFor(18, 18, 14), pick(1, 2), drawFor(5, 5, 0)}, "Clear", 0, 18, 5, "Light"},
        {"Clear", "Medium", "None", {drawFor(14, 18, 14)}, "Clear", 0, 14, 0, "None"},
    };
    for (const Case& k : cases) {
        PracticeChoices c;
        c.sky = k.sky;
        c.temperature = k.temperature;
        c.wind = k.wind;
        Random random = Random::scripted({});
        // Draws are added one by one because their number differs from row to row.
        for (double u : k.draws) random.script({u});
        const MatchConditions m = practiceConditions(c, random);
        const std::string what = std::string(k.sky) + "/" + k.temperature + "/" + k.wind;
        EXPECT_EQ(m.weatherText, k.weather) << what;
        EXPECT_EQ(m.rainAmount, k.rain) << what;
        EXPECT_EQ(m.temperature, k.temp) << what;
        EXPECT_EQ(m.windStrength, k.strength) << what;
        EXPECT_EQ(m.windText, k.windText) << what;
        // Fails if a draw was left over, for instance if a chosen wind of None, which should take
        // only the temperature draw, were given more.
        EXPECT_TRUE(random.scriptEmpty()) << what;
    }
}

TEST(PracticeConditions, GroundsAndHomeGroundAdvantage) {
    struct Case {
        const char* ground;
        const char* away;
        bool homeGround;
        int length;
        float advantage;
    };
    // The advantage depends on ground, visitor and flag. At one ground Blues give 0.12 and the
    // interstate Eagles 0.15. Without the home ground flag it is 0, although the SCG has 0.2 in
    // the row above, and the length stays 155.
    const Case cases[] = {
        {"TIO Traeger Park", "Blues", true, 168, 0.12f},   // one spelling, so the ground tables know it
        {"TIO Traeger Park", "Eagles", true, 168, 0.15f},  // interstate visitors
        {"SCG", "Blues", true, 155, 0.2f},
        {"SCG", "Swans", false, 155, 0.0f},
        {"Nowhere Park", "Blues", true, 170, 0.1f},
    };
    for (const Case& k : cases) {
        PracticeChoices c;
        c.ground = k.ground;
        c.away = {k.away, k.away};
        c.homeGround = k.homeGround;
        // A seeded generator is enough here, as the values checked do not depend on the weather
        // drawn.
        Random random(1);
        const MatchConditions m = practiceConditions(c, random);
        EXPECT_EQ(m.venueCaption, k.ground);
        EXPECT_EQ(m.groundLength, k.length) << k.ground;
        EXPECT_FLOAT_EQ(m.homeGroundAdvantage, k.advantage) << k.ground << " " << k.away;
    }
    // Every ground on offer is one the tables know, the fixture's capitals too.
    ASSERT_EQ(groundNames().size(), 16u);
    // An unknown ground raises no error but quietly gets 170 and 0.1, like Nowhere Park above. A
    // misspelt name on offer would go unnoticed without this check.
    for (const std::string& g : groundNames()) EXPECT_TRUE(isKnownGround(g)) << g;
    // The lookup ignores letter case but not spelling, as the next check shows with one letter
    // changed.
    EXPECT_EQ(getGroundLength("TIO TRAEGER PARK"), 168);
    EXPECT_FALSE(isKnownGround("TIO Traegar Park"));
}

TEST(PracticeSetUp, ASpectatorCoachesNeitherSide) {
    PracticeChoices c;
    c.coach = false;
    // The side is set while coach is false, to show that the flag wins over it. Once the flag is
    // true, the same side takes effect.
    c.coachSide = Coaching::Team2;
    Random random(2);
    EXPECT_EQ(setUpPractice(c, Settings{}, random).coaching, Coaching::Nobody);
    c.coach = true;
    EXPECT_EQ(setUpPractice(c, Settings{}, random).coaching, Coaching::Team2);
}

}  // namespace
}  // namespace quendara
