/*
 * Copies a club's stored roster into a match and checks what the match records hold afterwards.
 * The fixture supplies factory presets and a roster in memory; a test edits stored records or
 * line-up names, calls loadTeam and reads the team state back. The place in the line-up, not in
 * the roster, decides the entry. A line-up or record that can't be used ends in MatchSetupError, a
 * roster file that isn't there in RecordFileError.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "data/files/RecordIO.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

using test::clubLineup;
using test::clubRoster;
using test::factoryConfig;

// A rating on an edge belongs to the band below it: 3.0 still gives 0.92 while 3.01 gives 0.91,
// and 7.0 gives 0.84 while 7.01 gives 0.82. The cases sit in pairs around such edges, so a <
// swapped for a <= shows up.
TEST(HealthLimit, BandsByOverall) {
    struct Case {
        float overall;
        double limit;
    };
    const Case cases[] = {{0.0f, 0.92},  {3.0f, 0.92}, {3.01f, 0.91}, {5.0f, 0.88}, {7.0f, 0.84},
                          {7.01f, 0.82}, {8.0f, 0.80}, {9.5f, 0.72},  {9.6f, 0.70}, {10.0f, 0.70}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(getHealthLimit(c.overall), c.limit) << "overall " << c.overall;
    }
}

class LoadingTest : public ::testing::Test {
protected:
    Settings config = factoryConfig();
    MatchState state;
    TeamListFile roster = clubRoster("Blues", 0);

    void SetUp() override { state.club(Side::Team1) = "Blues"; }
    // Record n is the player named with number n, and the standard line-up puts him at entry n -
    // 1. What a test writes to stored(1) is therefore read back from player(0).
    PlayerRecord& stored(int n) { return roster.players[static_cast<std::size_t>(n)]; }
};

TEST_F(LoadingTest, EntriesFollowTheLineupAndEntry22StaysBlank) {
    LineupNames names = clubLineup("Blues");
    // With two names exchanged, a loader that copied in roster order would put the wrong men at
    // entries 0 and 5.
    std::swap(names[0], names[5]);
    loadTeam(state, Side::Team1, roster, names, config);
    const TeamState& t = state.team(Side::Team1);
    for (int k = 0; k < kLineupSlots; ++k) {
        EXPECT_EQ(t.player(k).name, names[static_cast<std::size_t>(k)]);
        EXPECT_EQ(t.slotEntry(k), k);
        EXPECT_EQ(state.lineup(Side::Team1)[static_cast<std::size_t>(k)], names[static_cast<std::size_t>(k)]);
    }
    EXPECT_TRUE(t.player(22).name.empty());
}

TEST_F(LoadingTest, HealthIsCappedAt3Point9) {
    stored(1).health = 4.2f;
    stored(2).health = 3.5f;
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    EXPECT_FLOAT_EQ(state.team(Side::Team1).player(0).health, 3.9f);
    EXPECT_FLOAT_EQ(state.team(Side::Team1).player(1).health, 3.5f);
}

// Ratings come over from the roster, but match counters such as kicks and minutes restart at 0 and
// fitness at 1, whatever was stored. The stored values are chosen to differ from the fresh ones,
// so a plain copy of the record would fail.
TEST_F(LoadingTest, MatchCopyKeepsRatingsAndStartsFresh) {
    PlayerRecord& p = stored(1);
    p.kicks = 9;
    p.gameTime = 70;
    p.height = 190;
    p.fitness = 0.4f;
    p.overall = 7.0f;
    p.markContest = 0.77f;
    p.clearance = 0.66f;
    p.defAir = 0.55f;
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    const PlayerRecord& m = state.team(Side::Team1).player(0);
    EXPECT_EQ(m.kicks, 0);
    EXPECT_EQ(m.gameTime, 0);
    EXPECT_EQ(m.height, 0);
    EXPECT_EQ(m.fitness, 1);
    EXPECT_EQ(m.aggression, 50);
    EXPECT_EQ(m.available, -1);
    EXPECT_EQ(m.spareSingle, 1);
    // Derived from the overall of 7.0 set above, the last rating that still gives 0.84.
    EXPECT_DOUBLE_EQ(m.healthLimit, 0.84);
    EXPECT_FLOAT_EQ(m.markContestCopy, 0.77f);
    // This field is a double filled from a float, so it must equal the widened 0.77f; the literal
    // 0.77 differs from that by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(m.aggMarkContest, static_cast<double>(0.77f));
    EXPECT_FLOAT_EQ(m.clearanceCopy, 0.66f);
    EXPECT_FLOAT_EQ(m.aggDefAir, 0.55f);
    EXPECT_EQ(m.name, "Blues Player1");
    EXPECT_EQ(m.injuries.size(), 1u);
}

TEST_F(LoadingTest, AreasAndKeyPositionFollowTheSlot) {
    // the same key-position player in a back, a centre and the ruck slot
    for (int n : {13, 8, 18}) {
        stored(n).keyPos = true;
        stored(n).playerType = 5;
    }
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    const TeamState& t = state.team(Side::Team1);
    const PlayerRecord& back = t.player(12);
    EXPECT_EQ(back.area, (AreaSet{0, 0, 0, 0, 0}));
    EXPECT_TRUE(back.matchKeyPos);
    const PlayerRecord& centre = t.player(7);
    EXPECT_EQ(centre.area, (AreaSet{50, 70, 80, 70, 65}));
    // The centre slot clears the flag although the roster has it set; the back and ruck slots
    // leave the same kind of player flagged.
    EXPECT_FALSE(centre.matchKeyPos);
    EXPECT_TRUE(t.player(17).matchKeyPos);
    EXPECT_EQ(t.player(17).area, t.player(17).defaultAreaR);
    // The sets for other groups are filled in too: this back carries the same centre set that the
    // centre, also of type 5, has in use.
    EXPECT_EQ(back.defaultAreaC, (AreaSet{50, 70, 80, 70, 65}));
    // a bench player gets no set at load
    EXPECT_EQ(t.player(19).area, (AreaSet{0, 0, 0, 0, 0}));
    EXPECT_FALSE(t.player(19).matchKeyPos);
    // a forward keeps his stored flag
    stored(3).keyPos = true;
    // Loading again into the same state replaces the earlier entries, so the edit to record 3
    // shows at entry 2.
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    EXPECT_TRUE(state.team(Side::Team1).player(2).matchKeyPos);
    EXPECT_EQ(state.team(Side::Team1).player(2).area, state.team(Side::Team1).player(2).defaultAreaF);
}

// A practice match starts him at 1.0 and ignores the stored 0.8; a season match takes the 0.8. The
// stage must be set before loadTeam, since the choice is made during the load.
TEST_F(LoadingTest, ConfidenceIsCopiedOnlyInCareerMatches) {
    stored(1).confidence = 0.8f;
    state.stage = MatchStage::Practice;
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    EXPECT_EQ(state.team(Side::Team1).player(0).confidence, 1.0f);
    state.stage = MatchStage::Season;
    loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config);
    EXPECT_EQ(state.team(Side::Team1).player(0).confidence, 0.8f);
}

TEST_F(LoadingTest, ANameNotOnTheListStopsTheSetUp) {
    LineupNames names = clubLineup("Blues");
    names[9] = "Nobody Here";
    // The message itself is examined, which EXPECT_THROW can't do: it must give both the missing
    // name and the club.
    try {
        loadTeam(state, Side::Team1, roster, names, config);
        FAIL() << "no error";
    } catch (const MatchSetupError& e) {
        EXPECT_NE(std::string(e.what()).find("Nobody Here"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Blues"), std::string::npos);
    }
    // A blank place is refused like an unknown name; it doesn't load as an empty entry.
    names[9] = "";
    EXPECT_THROW(loadTeam(state, Side::Team1, roster, names, config), MatchSetupError);
    // names are compared exactly
    names[9] = "blues Player10";
    EXPECT_THROW(loadTeam(state, Side::Team1, roster, names, config), MatchSetupError);
}

TEST_F(LoadingTest, ANameTwiceInTheLineupStopsTheSetUp) {
    LineupNames names = clubLineup("Blues");
    // Both names are on the roster, so looking each one up succeeds and only a check for repeats
    // can stop this line-up. The pair spans a field slot and a bench slot.
    names[20] = names[3];
    EXPECT_THROW(loadTeam(state, Side::Team1, roster, names, config), MatchSetupError);
}

TEST_F(LoadingTest, APlayerTypeOutsideThePresetsStopsTheSetUp) {
    stored(4).playerType = 12;
    EXPECT_THROW(loadTeam(state, Side::Team1, roster, clubLineup("Blues"), config), MatchSetupError);
}

TEST(LoadingFromFile, ReadsTheClubsRosterFile) {
    test::TempDir dir;
    test::writeClubRoster(dir.path(), "Blues", 0);
    Settings config = factoryConfig();
    MatchState state;
    state.club(Side::Team1) = "Blues";
    loadTeamFromFile(state, Side::Team1, dir.path(), clubLineup("Blues"), config);
    EXPECT_EQ(state.team(Side::Team1).player(21).name, "Blues Player22");
    // Only the Blues' file was written to the directory, so the failure comes from reading the
    // file, before any line-up name could matter.
    state.club(Side::Team2) = "Cats";
    EXPECT_THROW(loadTeamFromFile(state, Side::Team2, dir.path(), clubLineup("Cats"), config), RecordFileError);
}

}  // namespace
}  // namespace quendara
