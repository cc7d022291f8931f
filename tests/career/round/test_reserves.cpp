/*
 * Pins down the reserves round, from the draw that gives one player his form step to the stored
 * result of a whole week. The first tests call the small rules directly with scripted draws, so
 * each expected number follows from its table row. The later ones build a career on disk, set
 * known verdicts in the club lists, run the round and read lists and database back. That order
 * matters: the verdicts must be set before the round, because the checks look for how they move
 * along. Several tests run the same week twice, since a finished step must not be played again.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "career/FullTimeFixtures.h"
#include "career/round/ReservesRound.h"
#include "data/CareerStore.h"
#include "data/schema/CareerSchemas.h"
#include "support/Draws.h"

using namespace quendara;
using test::drawFor;
using test::pct;
namespace fs = std::filesystem;

// The rows sit on both sides of the thresholds, which move with the overall. At 9 a draw of 70
// already gives 2 and 69 gives 1, while at 8.99 it takes 75 to get 2. A negative overall gives 0
// for the lowest and the highest draw alike.
TEST(ReservesGame, FormStepByOverallAndDraw) {
    struct Case {
        float overall;
        int draw;
        double step;
    };
    const Case cases[] = {
        {9, 70, 2},     {9, 69, 1},       {9, 45, 0.5},    {9, 10, 0},     {9, 9, -0.5}, {9, 1, -1}, {8.99f, 75, 2},
        {8.99f, 74, 1}, {8, 20, 0},       {7, 80, 2},      {7, 5, -0.5},   {6, 4, -1.5}, {6, 90, 2}, {5.5f, 19, -1},
        {4, 9, -1.5},   {4, 10, -1},      {3, 4, -2},      {3.99f, 95, 2}, {2, 75, 0.5}, {2, 9, -2}, {0, 14, -2},
        {0, 15, -1.5},  {1.99f, 80, 0.5}, {-0.5f, 100, 0}, {-0.5f, 1, 0},
    };
    for (const Case& c : cases) {
        // One scripted draw per case, because the form step uses a single percentage. The steps
        // are multiples of one half, which a double holds exactly, so plain equality works.
        Random r = Random::scripted({pct(c.draw)});
        EXPECT_EQ(getReservesForm(c.overall, r), c.step) << c.overall << " " << c.draw;
    }
}

// A step between two verdicts takes the lower one, as 0.75 reads "Good" like 0.5 and not "Very
// solid". A step of -2.5, below the worst played result, reads "DNP".
TEST(ReservesGame, VerdictsAndFormBounds) {
    const std::pair<double, const char*> verdicts[] = {
        {2, "Excellent"}, {1, "Very solid"}, {0.5, "Good"},
        {0.75, "Good"},   {0, "Ok"},         {-0.5, "Average"},
        {-1, "Poor"},     {-1.5, "Bad"},     {-2, "Showed nothing at all"},
        {-2.5, "DNP"}};
    for (const auto& [step, text] : verdicts) EXPECT_EQ(reservesVerdict(step), text) << step;
    struct Form {
        float form;
        double step;
        float result;
    };
    // Capped at 4 as always; the floor is the senior match's -8.
    const Form forms[] = {{3.5f, 2, 4}, {-3, -2, -5}, {-7, -2, -8}, {-8, -1.5, -8}, {6, -0.5, 4}, {0, 0.5, 0.5}};
    // The sum is clamped at both ends: 3.5 + 2 = 5.5 becomes 4, and -7 - 2 = -9 becomes -8. The
    // cap also holds after a bad game, so a form of 6 with a step of -0.5 comes back as 4 and not
    // 5.5.
    for (const Form& f : forms) EXPECT_EQ(reservesForm(f.form, f.step), f.result) << f.form << " " << f.step;
}

namespace {

// Fills in just the name, the three positions and the key flag. The rest keeps its default, so a
// test that needs an overall sets it itself or passes it alongside.
PlayerRecord positioned(const std::string& name, const std::string& first, const std::string& second = "",
                        const std::string& third = "", bool key = false) {
    PlayerRecord p;
    p.name = name;
    p.preferredPos = StoredPosition::fromText(first);
    p.secondaryPos = StoredPosition::fromText(second);
    p.thirdPos = StoredPosition::fromText(third);
    p.keyPos = key;
    return p;
}

struct Placement {
    const char* what;
    std::vector<std::pair<PlayerRecord, float>> players;  // in the caller's order, with overalls
    std::map<int, std::string> expected;                  // slots holding a name; every other "non listed"
    // Names that must not turn up in any slot, for squads larger than the ground.
    std::vector<std::string> offTheForm;
};

}  // namespace

// Players are placed from the lowest overall upwards, whatever order the caller lists them in.
// Each takes a slot of his preferred position first, then of his next one, and the leftovers fill
// what is still free.
TEST(ReservesGame, PlacementLowestOverallFirst) {
    std::vector<Placement> cases;
    // The highest overall is listed first on purpose. A Low (3) takes slot 2, B Mid (4) takes slot
    // 1, and C High (6) finds both gone and falls back on his secondary position, slot 4.
    cases.push_back({"two non-key forward fifties fill 2 then 1, a third moves on",
                     {{positioned("C High", "Forward Fifty", "Forward"), 6},
                      {positioned("A Low", "Forward Fifty"), 3},
                      {positioned("B Mid", "Forward Fifty"), 4}},
                     {{2, "A Low"}, {1, "B Mid"}, {4, "C High"}},
                     {}});
    // The key flag alone makes the difference here: without it a lone forward fifty would go to
    // slot 2, as A Low does above.
    cases.push_back({"a key forward fifty takes the goal square",
                     {{positioned("Key Ff", "Forward Fifty", "", "", true), 5}},
                     {{0, "Key Ff"}},
                     {}});
    // The key flag does not steer these two positions. The lower overall of each pair gets the
    // first slot: 8 before 9 for the centres, 17 before 11 for the rucks.
    cases.push_back({"centres and rucks alike, key or not",
                     {{positioned("Centre Key", "Center", "", "", true), 5},
                      {positioned("Centre Not", "Center"), 6},
                      {positioned("Ruck Key", "Ruck", "", "", true), 4},
                      {positioned("Ruck Not", "Ruck", "Back"), 7}},
                     {{8, "Centre Key"}, {9, "Centre Not"}, {17, "Ruck Key"}, {11, "Ruck Not"}},
                     {}});
    // A position that matches no slot leaves the player for the end. Slot 0 is held by Key Ff, so
    // the first free one is 1.
    cases.push_back(
        {"no free position: the first free slot from 0",
         {{positioned("No Where", "Sideline"), 5}, {positioned("Key Ff", "Forward Fifty", "", "", true), 4}},
         {{0, "Key Ff"}, {1, "No Where"}},
         {}});
    // Twenty-four centres compete for 22 slots, with overalls equal to their numbers, so 23 and 24
    // are the ones left over.
    Placement many{"over 22: the highest of the unplaced stay off", {}, {}, {"Centre 23", "Centre 24"}};
    // The slots in the order they fill: the five centre slots 8, 9, 7, 6, 10 first, then the
    // remaining ones counting up from 0. Centre 1 lands in slot 8 and Centre 6 in slot 0.
    const std::array<int, 22> order = {8, 9, 7, 6, 10, 0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    // Added from 24 down to 1, so that a placement which merely kept the input order would fail.
    for (int i = 24; i >= 1; --i) {
        many.players.push_back({positioned("Centre " + std::to_string(i), "Center"), static_cast<float>(i)});
    }
    for (int i = 1; i <= 22; ++i) many.expected[order[static_cast<std::size_t>(i - 1)]] = "Centre " + std::to_string(i);
    cases.push_back(many);
    cases.push_back({"none", {}, {}, {}});

    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        TeamListFile roster = newTeamList();
        ReservesSquad squad;
        // Both lists are needed: the squad carries names and overalls, while the positions are
        // looked up in the roster by name.
        for (const auto& [p, overall] : c.players) {
            roster.players.push_back(p);
            squad.push_back({p.name, "", overall});
        }
        const auto slots = choosePositions(squad, roster);
        for (int s = 0; s < kReservesSlots; ++s) {
            const auto it = c.expected.find(s);
            // A slot without an expected name has to hold the "non listed" text, so a player
            // placed in the wrong slot fails twice, once where he is and once where he is missing.
            EXPECT_EQ(slots[static_cast<std::size_t>(s)], it == c.expected.end() ? kNotListed : it->second) << s;
        }
        for (const std::string& name : c.offTheForm) {
            EXPECT_EQ(std::find(slots.begin(), slots.end(), name), slots.end()) << name;
        }
    }
}

// For slots 0 to 17 a blank player is enough, because the slot alone decides zone and key. From 18
// to 21 the player's preferred position decides: a ruck counts as key even without the flag, a
// centre as non-key even with it, and an unknown position falls back to "bf" and "nk".
TEST(ReservesGame, SlotPoints) {
    struct Case {
        int slot;
        PlayerRecord player;
        std::string zone, key;
    };
    const Case cases[] = {
        {0, {}, "ff", "k"},
        {2, {}, "ff", "nk"},
        {3, {}, "f", "k"},
        {5, {}, "f", "nk"},
        {6, {}, "c", "nk"},
        {10, {}, "c", "nk"},
        {12, {}, "b", "k"},
        {13, {}, "b", "nk"},
        {15, {}, "bf", "k"},
        {16, {}, "bf", "nk"},
        {17, {}, "r", "k"},
        {18, positioned("R", "Ruck"), "r", "k"},
        {19, positioned("N", "Nowhere"), "bf", "nk"},
        {20, positioned("F", "Forward", "", "", true), "f", "k"},
        {21, positioned("C", "Center", "", "", true), "c", "nk"},
    };
    for (const Case& c : cases) {
        const SlotPoints p = slotPoints(c.slot, c.player);
        EXPECT_EQ(p.zone, c.zone) << c.slot;
        EXPECT_EQ(p.key, c.key) << c.slot;
    }
}

// Each game hands out two awards of 20 points, each with its own position draw. Draws of 0 and 81
// give 20 to Back and 20 to Ruck, and so 20 non-key and 20 key. Draws of 51 and 80 both land on
// Forward and add up to 40.
TEST(ReservesRound, AwardPositionsByDraw) {
    struct Case {
        int first, second;
        float b, f, r, nk, k;
    };
    // Preferred "Back", secondary "Forward", third "Ruck": 0..50, 51..80, 81..100.
    const Case cases[] = {
        {50, 50, 40, 0, 0, 40, 0}, {51, 80, 0, 40, 0, 40, 0}, {81, 100, 0, 0, 40, 0, 40}, {0, 81, 20, 0, 20, 20, 20}};
    for (const Case& c : cases) {
        PlayerRecord p = positioned("Three Ways", "Back", "Forward", "Ruck");
        p.overall = 5;
        // The order of the script is the order of use: first the form draw, where 50 at an overall
        // of 5 gives "Good", then the two position draws over 0 to 100.
        Random r = Random::scripted({pct(50), drawFor(c.first, 100, 0), drawFor(c.second, 100, 0)});
        settleReserves(p, r);
        EXPECT_EQ(p.lastReserveGames[0], "Good");
        EXPECT_EQ(p.plimB, c.b);
        EXPECT_EQ(p.plimF, c.f);
        EXPECT_EQ(p.plimR, c.r);
        EXPECT_EQ(p.plimNK, c.nk);
        EXPECT_EQ(p.plimK, c.k);
        // An empty script shows that exactly these three draws were taken. One draw more or fewer
        // would shift the random results of every later player.
        EXPECT_TRUE(r.scriptEmpty());
    }
}

namespace {

// The week shared by the tests below. Cats is the user's club, Crows is left out of the week's
// teams, and Swans alone is still in the finals. Team lists start at index 1, with an empty entry
// at 0.
ReservesWeek roundOf(const test::FullTimeCareer& c, SeasonPhase phase) {
    ReservesWeek w;
    w.careerRoot = c.root;
    w.phase = phase;
    w.seasonYear = 2020;
    w.weekIndex = 30;
    w.currentRound = 3;
    w.weekTeams = {"", "Blues", "Swans", "Cats", "Hawks"};
    w.finalsTeams = {"", "Swans"};
    w.controlledTeam = "Cats";
    w.clubCount = 18;
    return w;
}

// Records a senior game in the player's own table, making that table first if needed. The table
// name is the player's name, spaces included, so it has to be quoted as an identifier, while type
// and round are bound as values. The year matches the one in roundOf; a different year would be
// another season's game.
void playedIn(const test::FullTimeCareer& c, const std::string& name, const std::string& type, int round) {
    Database stats = c.stats();
    schema::ensurePlayerGameTable(stats, name, "main");
    stats.exec("INSERT INTO " + quoteIdentifier(name) + " (Type, Team, Year, Rnd) VALUES (?, 'Blues', 2020, ?)",
               {type, round});
}

// Makes the listed players fit (-1) and gives them three different verdicts, so a shift by one
// place shows. The loop starts at 1 because Player1 sits at index 1.
void setVerdicts(test::FullTimeCareer& c, const std::string& club) {
    TeamListFile list = readTeamList(nullptr, c.lists(), club);
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        list.players[i].available = -1;
        list.players[i].lastReserveGames = {"Ok", "Bad", "Poor"};
    }
    writeTeamList(nullptr, c.lists(), club, list);
}

// Reads the list file again on each call, so a check sees what was stored and not a copy held by
// the test.
PlayerRecord player(const test::FullTimeCareer& c, const std::string& club, const std::string& name) {
    return getPlayerFromList(readTeamList(nullptr, c.lists(), club), name);
}

}  // namespace

TEST(ReservesRound, ComputerClubsOnceAWeek) {
    test::FullTimeCareer c;
    for (const char* club : {"Blues", "Cats", "Swans", "Hawks", "Crows"}) setVerdicts(c, club);
    TeamListFile blues = readTeamList(nullptr, c.lists(), "Blues");
    blues.players[1].available = 0;  // Blues Player1 is unfit
    writeTeamList(nullptr, c.lists(), "Blues", blues);
    // A senior game in this very phase and round keeps him out of the reserves.
    playedIn(c, "Blues Player2", "Season", 3);
    playedIn(c, "Blues Player5", "Pre", 3);  // another phase's round 3
    // Removes his totals row, so the round has to add one instead of updating it.
    c.stats().exec("DELETE FROM Plim WHERE Name = ?", {"Sam O'Brien"});
    const auto cats = readTeamList(nullptr, c.lists(), "Cats");

    Random random(4);
    // Blues, Swans and Hawks play with 24 players each, which makes 72. The unfit Player1 and the
    // senior Player2 drop out, leaving 70.
    EXPECT_EQ(playReserves(roundOf(c, SeasonPhase::Season), random), 3 * 24 - 2);

    // The unfit player still gets an entry: "DNP" goes in front, the older two move back and
    // "Poor" falls off the end.
    EXPECT_EQ(player(c, "Blues", "Blues Player1").lastReserveGames, (std::array<std::string, 3>{"DNP", "Ok", "Bad"}));
    // A senior player's newest verdict stays, so the two newest match.
    EXPECT_EQ(player(c, "Blues", "Blues Player2").lastReserveGames, (std::array<std::string, 3>{"Ok", "Ok", "Bad"}));
    const PlayerRecord five = player(c, "Blues", "Blues Player5");
    // The newest verdict depends on the seed, so the test looks at the second place, where the old
    // "Ok" must have moved.
    EXPECT_EQ(five.lastReserveGames[1], "Ok");
    // Which position earns the points is random, but the two awards of 20 always end up as key or
    // non-key, so their sum is fixed.
    EXPECT_EQ(five.plimNK + five.plimK, 40);
    // No Plim row: one is added with his totals.
    const PlayerRecord obrien = player(c, "Blues", "Sam O'Brien");
    RecordSet plim = c.stats().query("SELECT * FROM Plim WHERE Name = ?", {"Sam O'Brien"});
    ASSERT_EQ(plim.count(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(plim.getDouble("k") + plim.getDouble("nk")), obrien.plimK + obrien.plimNK);
    // The user's club waits for his screen; a club with no game this round has none.
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Cats"), cats);
    EXPECT_EQ(player(c, "Crows", "Crows Player1").lastReserveGames[0], "Ok");

    // Again in the same week (a kill before the step was counted): nothing.
    const auto again = readTeamList(nullptr, c.lists(), "Blues");
    // -1 says the step was already done this week, as opposed to 0 or more players handled.
    EXPECT_EQ(playReserves(roundOf(c, SeasonPhase::Season), random), -1);
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues"), again);

    // The user's squad: fit and without a senior game.
    const ReservesSquad squad = userReservesSquad(roundOf(c, SeasonPhase::Season));
    EXPECT_EQ(squad.size(), 24u);
    EXPECT_EQ(squad.front().verdict, "Ok");
}

// While connections are kept between uses (a simulated season), each
// player's question is kept too: asked again it answers from the rows as
// they stand, a game stored since and a table made since included, and
// agrees with the question asked without keeping anything.
TEST(ReservesRound, SeniorGamesAskedAgainWhileKeptSeeWhatWasStoredSince) {
    const std::vector<std::string> names = {"Blues Player2", "Blues Player3", "Blues Player4", "Nobody Listed"};
    struct Step {
        const char* name;
        const char* type;
        int round;
        std::vector<bool> season, pre;
    };
    // The games add up from step to step, and each row holds the answers for the four names after
    // its game. The round 2 game of Blues Player4 changes nothing, because the question is about
    // round 3.
    const Step steps[] = {
        {nullptr, nullptr, 0, {false, false, false, false}, {false, false, false, false}},
        {"Blues Player2", "Season", 3, {true, false, false, false}, {false, false, false, false}},
        {"Blues Player3", "Pre", 3, {true, false, false, false}, {false, true, false, false}},
        {"Blues Player4", "Season", 2, {true, false, false, false}, {false, true, false, false}},
        {"Nobody Listed", "Season", 3, {true, false, false, true}, {false, true, false, false}},
    };
    // Both ways of asking run against the same expected answers, which is what proves that they
    // agree.
    for (const bool kept : {false, true}) {
        test::FullTimeCareer c;
        CareerStore store;
        // Declared after the store it refers to, so it is destroyed first and does not outlive it.
        std::optional<DatabaseReuse> season;
        if (kept) season.emplace(store);
        const auto ask = [&](SeasonPhase phase) {
            Database stats = c.stats();
            ReservesWeek week = roundOf(c, phase);
            week.store = kept ? &store : nullptr;
            return playedSeniors(stats, names, week);
        };
        for (const Step& step : steps) {
            if (step.name != nullptr) playedIn(c, step.name, step.type, step.round);
            const std::string at = std::string(kept ? "kept, " : "") + (step.name != nullptr ? step.name : "no game");
            EXPECT_EQ(ask(SeasonPhase::Season), step.season) << at;
            EXPECT_EQ(ask(SeasonPhase::Pre), step.pre) << at;
        }
    }
}

// A round whose files failed after its commit (the step not counted) writes
// them when it is run again in the same week, before any later step could
// list files of its own over them.
TEST(ReservesRound, RunAgainAfterItsFilesFailedItWritesThem) {
    test::FullTimeCareer c;
    for (const char* club : {"Blues", "Cats", "Swans", "Hawks", "Crows"}) setVerdicts(c, club);
    const auto before = readTeamList(nullptr, c.lists(), "Blues");
    Random random(4);
    ReservesOptions failing;
    // The hook throws only when told that the commit has happened. The database then holds the
    // round while the list files are still the old ones.
    failing.hook = [](bool committed) {
        if (committed) throw GameError("the disk is full");
    };
    EXPECT_THROW(playReserves(roundOf(c, SeasonPhase::Season), random, failing), GameError);
    EXPECT_EQ(readTeamList(nullptr, c.lists(), "Blues"), before);
    // The second run returns -1 because the round itself is not played again, yet it writes the
    // files left over from the first. That is why the list differs from before on the next line.
    EXPECT_EQ(playReserves(roundOf(c, SeasonPhase::Season), random), -1);
    EXPECT_NE(readTeamList(nullptr, c.lists(), "Blues"), before);
    EXPECT_FALSE(finishWeekFiles(c.root)) << "nothing left listed";
}

TEST(ReservesRound, FinalsOnlyTheClubsStillIn) {
    test::FullTimeCareer c;
    for (const char* club : {"Blues", "Swans"}) setVerdicts(c, club);
    ReservesWeek week = roundOf(c, SeasonPhase::Finals);
    week.simRestOfWeek = true;
    Random random(6);
    // One club of 24 players. Swans' verdicts move back a place, while Blues, out of the finals,
    // keeps "Bad" in second place.
    EXPECT_EQ(playReserves(week, random), 24);
    EXPECT_EQ(player(c, "Blues", "Blues Player1").lastReserveGames[1], "Bad");
    EXPECT_EQ(player(c, "Swans", "Swans Player1").lastReserveGames[1], "Ok");
    EXPECT_TRUE(userReservesSquad(week).empty());
}

TEST(ReservesRound, UserGameStoresThePlacedPlayers) {
    test::FullTimeCareer c;
    setVerdicts(c, "Cats");
    std::array<std::string, kReservesSlots> slots;
    slots.fill(kNotListed);
    slots[0] = "Cats Player1";
    slots[19] = "Cats Player2";
    // A name that is not on the club's list is passed over, so three filled slots give two
    // results.
    slots[5] = "Nobody Here";
    const PlayerRecord before = player(c, "Cats", "Cats Player1");
    // One draw per placed player is enough, since his slot settles where the points go. The 100
    // belongs to slot 0 and the 1 to slot 19.
    Random random = Random::scripted({pct(100), pct(1)});
    const WeekStepKey key{2020, 30, "ReservesGame"};
    const auto results = playReservesGame(c.root, "Cats", slots, random, key);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].verdict, "Excellent");
    const PlayerRecord after = player(c, "Cats", "Cats Player1");
    // Slot 0 is the "ff" zone and key, so the full 40 points go to both totals.
    EXPECT_EQ(after.plimFF, before.plimFF + 40);
    EXPECT_EQ(after.plimK, before.plimK + 40);
    EXPECT_EQ(after.lastReserveGames, (std::array<std::string, 3>{"Excellent", "Ok", "Bad"}));
    EXPECT_EQ(after.seasonForm, reservesForm(before.seasonForm, 2));
    EXPECT_FLOAT_EQ(static_cast<float>(c.stats().scalar("SELECT ff FROM Plim WHERE Name = 'Cats Player1'").toDouble()),
                    after.plimFF);
    // Player3 was not placed, so his newest verdict stays as it was.
    EXPECT_EQ(player(c, "Cats", "Cats Player3").lastReserveGames[0], "Ok");
    Database stats = c.stats();
    EXPECT_TRUE(weekStepDone(stats, key));
}
