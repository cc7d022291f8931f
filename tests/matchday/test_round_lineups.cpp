// The computer's line-ups for a round of the default league: picked,
// written, loaded by the engine's set-up and played.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "editors/factory/DefaultLeague.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchState.h"
#include "matchday/RoundLineups.h"
#include "support/MatchFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that two reads of a file can be compared byte for byte, line endings
// included. A file that does not open gives an empty string, not an error.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Built once: the league runs ~800 players through the factory.
class RoundLineups : public ::testing::Test {
protected:
    // The installed league is shared by the tests of the suite, so a test that writes into it must
    // work on copyOfLeague() instead, or later tests would start from changed files.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        installDefaultLeague(GameFolder(dir_->path()), QUENDARA_ASSETS_DIR);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static fs::path league() { return dir_->path() / "lists" / std::string(kDefaultRosterList); }
    // A copy of the league for a test that changes it.
    fs::path copyOfLeague() {
        // scratch belongs to the fixture object, and googletest builds a new one for each test, so
        // the copy is private to its test. It has to be recursive because the clubs' files lie in
        // folders below the league's.
        const fs::path to = scratch.path() / "league";
        fs::copy(league(), to, fs::copy_options::recursive);
        return to;
    }
    // A season round in which the whole league plays and the first club is the user's. Tests
    // narrow weekTeams, or set simRestOfWeek and progress, on the returned value.
    static RoundLineupRequest round(const fs::path& folder) {
        RoundLineupRequest r;
        r.rosterFolder = folder;
        r.teamNames = defaultLeagueClubs();
        r.weekTeams = defaultLeagueClubs();
        r.controlledTeam = defaultLeagueClubs().front();
        r.seasonPhase = SeasonPhase::Season;
        r.currentRound = 2;
        return r;
    }

    static inline test::TempDir* dir_ = nullptr;
    test::TempDir scratch;
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
};

// The state must know the two clubs before the loads: loadTeamFromFile is told the side, the
// folder and the names, but not the club. The names come from the files on disk, so what ai_lineup
// wrote is what gets played.
void loadMatch(MatchState& s, const Settings& config, const fs::path& folder, const std::string& home,
               const std::string& away) {
    s.club(Side::Team1) = home;
    s.club(Side::Team2) = away;
    s.stage = MatchStage::Season;
    s.seasonPhase = SeasonPhase::Season;
    s.matchQuarterLength = 20;
    s.groundLength = 160;
    s.groundWidth = 165;
    loadTeamFromFile(s, Side::Team1, folder, readCurrentLineup(folder, home).names, config);
    loadTeamFromFile(s, Side::Team2, folder, readCurrentLineup(folder, away).names, config);
}

TEST_F(RoundLineups, EveryComputerClubGetsALegalSideThatPlays) {
    const fs::path folder = copyOfLeague();
    const std::string user = defaultLeagueClubs().front();
    // Taken before the run and compared afterwards, to show that the user's own line-up file is
    // left byte for byte as it was.
    const std::string userFile = slurp(folder / user / clubCurrent22File(user));
    RoundLineupRequest request = round(folder);
    std::vector<int> progress;
    request.progress = [&](int p) { progress.push_back(p); };
    Random random(7);
    const std::vector<ClubLineup> done = ai_lineup(request, random);

    // One short of the league: the user's club is not picked for him here.
    ASSERT_EQ(done.size(), defaultLeagueClubs().size() - 1);
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(slurp(folder / user / clubCurrent22File(user)), userFile);

    for (const ClubLineup& c : done) {
        EXPECT_NE(c.club, user);
        EXPECT_TRUE(c.selection.emptySlots().empty()) << c.club;
        EXPECT_NE(c.selection.lineSlots[0].pile, Pile::FFn) << c.club;
        const TeamListFile roster = readTeamList(nullptr, folder, c.club);
        std::set<std::string> seen;
        for (const std::string& name : c.selection.names()) {
            EXPECT_TRUE(seen.insert(name).second) << c.club << " " << name;
            const PlayerRecord p = getPlayerFromList(roster, name);
            ASSERT_EQ(p.name, name) << c.club;
            EXPECT_NE(p.available, 0) << name;
            EXPECT_NE(p.onInjuredList, -1) << name;
            EXPECT_NE(p.lineupType, "r") << name;
        }
        // The file must hold the same names in the same slot order, under the title a picked
        // line-up gets, with no extra names after the 22.
        EXPECT_EQ(readCurrentLineup(folder, c.club), (LineupFile{c.club + " Current 22", c.selection.names(), {}}));
        EXPECT_EQ(readChanges(folder, c.club), c.changes);
        EXPECT_FALSE(fs::exists(folder / c.club / clubTemp22File(c.club)));
    }

    // The written line-ups load through the match set-up and play.
    for (std::size_t k = 0; k + 1 < done.size(); k += 2) {
        MatchState s;
        // Neighbours in the result meet, 0 with 1, then 2 with 3; with an odd number of clubs the
        // last one sits out.
        loadMatch(s, config, folder, done[k].club, done[k + 1].club);
        Random play(k);
        NullObserver observer;
        MatchEngine engine(s, play, observer, config, outline);
        engine.setupGame();
        EXPECT_EQ(engine.playMatch(), QuarterOutcome::FullTime) << done[k].club;
    }
}

TEST_F(RoundLineups, OnlyTheRoundsClubsAndTheUserWhenTheWeekIsSimulated) {
    const fs::path folder = copyOfLeague();
    const auto& clubs = defaultLeagueClubs();
    RoundLineupRequest request = round(folder);
    request.weekTeams = {clubs[0], clubs[1], clubs[2], clubs[3]};
    request.simRestOfWeek = true;
    Random random(8);
    const std::vector<ClubLineup> done = ai_lineup(request, random);
    // clubs[0] is the user's and is picked too, unlike in the test above, because the rest of the
    // week is simulated.
    ASSERT_EQ(done.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(done[k].club, clubs[k]);
    // clubs[5] is outside the week: it still has the title the installed league came with, where a
    // picked club's file would say Current 22.
    EXPECT_EQ(readCurrentLineup(folder, clubs[5]).title, clubs[5] + " Current Team");
}

TEST_F(RoundLineups, AClubShortOfFitPlayersGetsEmptySlotsAndSetUpSaysSo) {
    const fs::path folder = copyOfLeague();
    const std::string club = defaultLeagueClubs()[1];
    TeamListFile roster = readTeamList(nullptr, folder, club);
    int fit = 0;
    for (std::size_t k = 1; k < roster.players.size(); ++k) {
        PlayerRecord& p = roster.players[k];
        if (p.lineupType == "r") continue;
        // The first 20 players off the rookie list stay as they are and the 21st onward become
        // unavailable, which leaves two of the 22 slots without anyone.
        if (++fit > 20) p.available = 0;
    }
    writeTeamList(nullptr, folder, club, roster);

    RoundLineupRequest request = round(folder);
    request.weekTeams = {club};
    Random random(9);
    const std::vector<ClubLineup> done = ai_lineup(request, random);
    ASSERT_EQ(done.size(), 1u);
    // Slots count from 0 here but from 1 in the set-up's message, so 20 and 21 appear below as 21
    // and 22.
    EXPECT_EQ(done[0].selection.emptySlots(), (std::vector<int>{20, 21}));
    EXPECT_EQ(readCurrentLineup(folder, club).names[21], "");

    MatchState s;
    s.club(Side::Team1) = club;
    try {
        // Caught by hand, not with EXPECT_THROW, because the wording of the message is checked as
        // well.
        loadTeamFromFile(s, Side::Team1, folder, readCurrentLineup(folder, club).names, config);
        FAIL() << "a short line-up loaded";
    } catch (const MatchSetupError& e) {
        EXPECT_EQ(std::string(e.what()), "The " + club +
                                             " line-up has no player in slots 21, 22 of 22: the club has fewer "
                                             "than 22 players who can play.");
    }
}

TEST_F(RoundLineups, ABadClubNameWritesNothing) {
    RoundLineupRequest request = round(scratch.path());
    request.teamNames = {"../escape"};
    request.weekTeams = {"../escape"};
    Random random(1);
    EXPECT_THROW(ai_lineup(request, random), LineupFileError);
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace quendara
