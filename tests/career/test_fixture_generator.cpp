/*
 * Runs the fixture generator on seeded and scripted draws and checks the rules its result must
 * keep, rather than one exact fixture. generateSchedule builds a FixtureFile from a calendar and a
 * Random, and expectShape then walks its season, pre-season and finals rounds, asking venuesOf
 * which grounds a club may have. Seeded sources give variety, while scripted ones force a chosen
 * path through swapRnd or the fallback placing. Rounds and slots count from 1, so element 0 of the
 * arrays holds no round or match.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ScheduleFixtures.h"
#include "career/fixture/FixtureGenerator.h"
#include "career/fixture/MatchDates.h"
#include "career/fixture/ScheduleError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::drawOf;
using quendara::test::eighteenClubs;

namespace {

// The venues pickHomeGround can give a club.
std::set<std::string> venuesOf(const std::string& club) {
    // The table is built once and a copy of one entry is returned. A name outside the eighteen
    // makes at() throw, so a misspelt club in a fixture stops the test instead of matching an
    // empty set.
    static const std::map<std::string, std::set<std::string>> table = {
        {"Blues", {"MCG", "MARVEL STADIUM"}},
        {"Bombers", {"MCG", "MARVEL STADIUM"}},
        {"Bulldogs", {"MARVEL STADIUM", "MCG", "MARS STADIUM"}},
        {"Cats", {"MARVEL STADIUM", "GMHBA STADIUM"}},
        {"Crows", {"ADELAIDE OVAL"}},
        {"Power", {"ADELAIDE OVAL"}},
        {"Demons", {"MARVEL STADIUM", "MCG"}},
        {"Dockers", {"OPTUS STADIUM"}},
        {"Eagles", {"OPTUS STADIUM"}},
        {"Giants", {"GIANTS STADIUM"}},
        {"Hawks", {"MCG", "UTAS STADIUM", "MARVEL STADIUM"}},
        {"Kangaroos", {"MARVEL STADIUM", "BLUNDSTONE ARENA", "MCG"}},
        {"Lions", {"GABBA"}},
        {"Magpies", {"MARVEL STADIUM", "MCG"}},
        {"Saints", {"MCG", "MARVEL STADIUM"}},
        {"Swans", {"SCG"}},
        {"Suns", {"METRICON STADIUM"}},
        {"Tigers", {"MARVEL STADIUM", "MCG"}}};
    return table.at(club);
}

// The ASSERT macros return from this function only, which is why it is void and why a caller that
// loops has to ask HasFatalFailure itself. The rounds argument is the number asked of the
// generator, which makes one more.
void expectShape(const FixtureFile& f, const SeasonCalendar& cal, int rounds) {
    ASSERT_TRUE(f.seasonRounds);
    // Asking for 22 rounds gives 24 elements: the unused element 0 and rounds 1 to 23.
    ASSERT_EQ(f.seasonRounds->size(), static_cast<std::size_t>(rounds) + 2) << "rounds + 1 season rounds";
    EXPECT_FALSE((*f.seasonRounds)[0].homeTeams) << "element 0 never sized";
    std::map<std::string, int> played, home;
    for (int r = 1; r <= rounds + 1; ++r) {
        SCOPED_TRACE(r);
        const FixtureRound& round = (*f.seasonRounds)[r];
        ASSERT_EQ(round.slotCount(), 9);
        // Season rounds carry no group flags beyond element 0, unlike the pre-season rounds
        // further down.
        ASSERT_EQ(round.groupFlags->size(), 1u);
        std::set<std::string> inRound;
        int matches = 0;
        // Dates are day counts held as doubles, so the Monday of round 3 is the start plus 14.
        // Differences between them are whole numbers and compare exactly.
        const double monday = seasonStartDate(cal) + 7.0 * (r - 1);
        for (int s = 1; s <= 9; ++s) {
            const std::string& h = (*round.homeTeams)[s];
            const std::string& a = (*round.awayTeams)[s];
            EXPECT_EQ(h.empty(), a.empty());
            EXPECT_FALSE((*round.venues)[s].empty()) << "every slot gets a venue";
            const double day = (*round.matchDates)[s] - monday;
            EXPECT_EQ(day, s == 1 ? 4 : s <= 6 ? 5 : 6) << "slot " << s;
            // Empty slots still have a venue and a date, so those checks stand above this line.
            // Below it an empty name would be counted as a club, and a second empty slot would
            // fail as a repeat.
            if (h.empty()) continue;
            ++matches;
            EXPECT_TRUE(inRound.insert(h).second) << h << " twice";
            EXPECT_TRUE(inRound.insert(a).second) << a << " twice";
            EXPECT_TRUE(venuesOf(h).count((*round.venues)[s])) << h << " at " << (*round.venues)[s];
            ++played[h], ++played[a], ++home[h];
        }
        // Six matches use twelve clubs, so six rest in each of these rounds, and three such rounds
        // give all eighteen their one bye.
        if (r >= 12 && r <= 14) {
            EXPECT_EQ(matches, 6);
            for (int s = 7; s <= 9; ++s) EXPECT_TRUE((*round.homeTeams)[s].empty()) << "bye rounds fill 1..6";
        } else if (r <= 23) {
            EXPECT_EQ(matches, 9);
        } else {
            EXPECT_EQ(matches, 0) << "rounds after 23 are empty";
        }
    }
    int elevenHome = 0;
    for (const auto& c : eighteenClubs()) {
        // Rounds 1 to 23 less the bye make 22 matches for each club. Round 24, present when 23 are
        // asked for, adds none.
        EXPECT_EQ(played[c], 22) << c;
        // The balancing passes fix a club at 12 and 10; a rare draw leaves one at 13 and 9.
        EXPECT_GE(home[c], 9) << c;
        EXPECT_LE(home[c], 13) << c;
        // Twenty rounds of nine and three of six make 198 home matches, an average of 11 for 18
        // clubs. Each home match above 11 at one club is therefore missing at another.
        elevenHome += home[c] == 11;
        int byes = 0;
        for (int r = 12; r <= 14; ++r) {
            bool in = false;
            // A club counts as playing whether it is at home or away; only a round with it in none
            // of the nine slots is a bye.
            for (int s = 1; s <= 9; ++s) in |= (*(*f.seasonRounds)[r].homeTeams)[s] == c || (*(*f.seasonRounds)[r].awayTeams)[s] == c;
            byes += !in;
        }
        EXPECT_EQ(byes, 1) << c << " has one bye";
    }
    EXPECT_GE(elevenHome, 12) << "nearly every club has 11 home matches";

    // Pre-season round 1: the draw two by two, groups of five and four matches.
    const FixtureRound& cup = (*f.preseasonRounds)[1];
    ASSERT_EQ(cup.slotCount(), 9);
    // Nine matches have eighteen places, so a set of eighteen names shows that no club was drawn
    // twice.
    std::set<std::string> cupClubs;
    for (int k = 1; k <= 9; ++k) {
        cupClubs.insert((*cup.homeTeams)[k]);
        cupClubs.insert((*cup.awayTeams)[k]);
        EXPECT_EQ((*cup.groupFlags)[k], k <= 5 ? -1 : 0) << k;
        EXPECT_TRUE(venuesOf((*cup.homeTeams)[k]).count((*cup.venues)[k]));
        EXPECT_EQ((*cup.matchDates)[k] - preseasonStartDate(cal), k == 1 ? 4 : k <= 6 ? 5 : 6);
    }
    EXPECT_EQ(cupClubs.size(), 18u);
    // Indexed by round, with element 0 as padding: nine matches, then four, two and one.
    const int cupSlots[] = {0, 9, 4, 2, 1};
    for (int r = 2; r <= 4; ++r) {
        const FixtureRound& later = (*f.preseasonRounds)[r];
        EXPECT_EQ(later.slotCount(), cupSlots[r]);
        EXPECT_EQ(later.groupFlags->size(), static_cast<std::size_t>(cupSlots[r]) + 1);
        EXPECT_TRUE((*later.homeTeams)[1].empty());
    }
    ASSERT_EQ(f.finalsRounds->size(), 6u);
    EXPECT_FALSE((*f.finalsRounds)[1].homeTeams) << "the week off has no matches";
    // Elements 0 and 1 only keep the index equal to the round; the loop starts at round 2.
    const int finalsSlots[] = {0, 0, 4, 2, 2, 1};
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ((*f.finalsRounds)[r].slotCount(), finalsSlots[r]);
        EXPECT_EQ((*f.finalsRounds)[r].groupFlags->size(), 1u);
    }
}

TEST(FixtureGenerator, ManySeedsGiveTheFixturesShape) {
    const SeasonCalendar cal = buildCalendar(2020);
    // Any six seeds in a row run through every pairing of the switch with 22 or 23 rounds. Seed 3
    // has it off with 23, seed 6 has it on with 23.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Random rng(seed);
        const bool blockbusters = seed % 2 == 0;
        const int rounds = seed % 3 == 0 ? 23 : 22;
        expectShape(generateSchedule(blockbusters, 9, eighteenClubs(), rounds, cal, rng), cal, rounds);
        // A fatal failure has only left expectShape, so without this return the remaining seeds
        // would still run.
        if (HasFatalFailure()) return;
    }
}

TEST(FixtureGenerator, SameSeedSameFixtureAndTheFileHoldsIt) {
    const SeasonCalendar cal = buildCalendar(2021);
    // Two sources with the same seed are needed because each generated fixture uses up draws.
    // Comparing the file with the fixture in memory then tests both repeatability and the trip
    // through the file.
    Random a(7), b(7);
    const FixtureFile made = generateSchedule(true, 9, eighteenClubs(), 23, cal, a);
    test::TempDir dir;
    generateSchedule(true, dir.path() / "scheduleData.dat", 9, eighteenClubs(), 23, cal, b);
    EXPECT_EQ(readFixtureFile(dir.path() / "scheduleData.dat"), made);
    // Round 24 lies beyond the calendar's weeks but is dated and given venues.
    const FixtureRound& last = (*made.seasonRounds)[24];
    // Round 24 starts 23 weeks after round 1, and slot 1 is its Friday: 161 + 4 = 165 days after
    // the season's start.
    EXPECT_EQ((*last.matchDates)[1], seasonStartDate(cal) + 7 * 23 + 4);
}

TEST(FixtureGenerator, BlockbustersMostlyLandEarly) {
    const SeasonCalendar cal = buildCalendar(2020);
    const std::pair<const char*, const char*> marquee[] = {
        {"Bombers", "Blues"}, {"Bombers", "Tigers"}, {"Bombers", "Magpies"}, {"Blues", "Tigers"}, {"Blues", "Magpies"},
        {"Crows", "Power"},   {"Dockers", "Eagles"}, {"Swans", "Giants"},    {"Suns", "Lions"}};
    // Counts, for the switch off and on, the seeds out of 40 with all nine pairings in rounds 1 to
    // 8. The limits of 36 and 4 leave room for chance, since the switch makes early pairings
    // likely, not certain.
    int allEarly[2] = {0, 0};
    for (int mode = 0; mode < 2; ++mode) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Random rng(seed);
            const FixtureFile f = generateSchedule(mode == 1, 9, eighteenClubs(), 22, cal, rng);
            int early = 0;
            for (const auto& [x, y] : marquee) {
                bool found = false;
                for (int r = 1; r <= 8 && !found; ++r) {
                    const FixtureRound& round = (*f.seasonRounds)[r];
                    for (int s = 1; s <= 9; ++s) {
                        const auto& h = (*round.homeTeams)[s];
                        const auto& a = (*round.awayTeams)[s];
                        // The pairing counts whichever club is at home.
                        found |= (h == x && a == y) || (h == y && a == x);
                    }
                }
                early += found;
            }
            allEarly[mode] += early == 9;
        }
    }
    EXPECT_GE(allEarly[1], 36) << "with the switch on nearly every fixture opens with all nine";
    EXPECT_LE(allEarly[0], 4) << "without it that is rare";
}

TEST(FixtureGenerator, SwapRndSkipsRoundsWithMarqueePairingsUpToItsBound) {
    // Cell names tell their own round and slot, so after an exchange H10_1 found in round 5 shows
    // where it came from.
    auto tables = [] {
        FixtureTables t(9, 23);
        for (int r = 1; r <= 23; ++r) {
            for (int s = 1; s <= 9; ++s) {
                t.home[s][r] = "H" + std::to_string(r) + "_" + std::to_string(s);
                t.away[s][r] = "A" + std::to_string(r);
            }
        }
        t.home[4][3] = "Crows";  // round 3 holds a marquee pairing
        t.away[4][3] = "Power";
        return t;
    };
    {
        FixtureTables t = tables();
        Random rng = Random::scripted({drawOf(3, 8), drawOf(5, 8)});
        swapRnd(t, 10, rng);
        EXPECT_TRUE(rng.scriptEmpty());
        EXPECT_EQ(t.home[1][5], "H10_1") << "round 3 refused, round 5 taken";
        EXPECT_EQ(t.home[1][10], "H5_1");
        EXPECT_EQ(t.home[4][3], "Crows");
    }
    {
        FixtureTables t = tables();
        Random rng = Random::scripted({});
        // Every one of these draws names the refused round 3, so only the bound on tries can end
        // the search.
        for (int i = 0; i < 99; ++i) rng.script({drawOf(3, 8)});
        rng.script({drawOf(5, 8)});  // a 100th draw would be taken
        swapRnd(t, 10, rng);
        EXPECT_FALSE(rng.scriptEmpty()) << "99 draws, not 100";
        EXPECT_EQ(t.home[4][10], "Crows") << "after 99 refusals the last drawn round is exchanged anyway";
        EXPECT_EQ(t.home[1][3], "H10_1");
    }
}

TEST(FixtureGenerator, RefusesLeaguesItIsNotBuiltFor) {
    const SeasonCalendar cal = buildCalendar(2020);
    auto clubs = eighteenClubs();
    auto seventeen = clubs;
    seventeen.pop_back();
    auto nineteen = clubs;
    nineteen.push_back("Wolves");
    auto twice = clubs;
    // The list still has eighteen names, so the count check passes and only the check for repeats
    // can refuse it.
    twice[17] = "Blues";
    const struct {
        std::vector<std::string> clubs;
        int matches;
        int rounds;
        const char* says;
    } cases[] = {{seventeen, 9, 22, "18 clubs"},
                 {nineteen, 9, 22, "18 clubs"},
                 {clubs, 8, 22, "9 matches"},
                 {clubs, 9, 21, "at least 22 rounds"},
                 {twice, 9, 22, "Blues twice"}};
    test::TempDir dir;
    for (const auto& c : cases) {
        Random rng(1);
        try {
            // The overload that takes a path is used so that the test can also see that a refused
            // league leaves no file behind.
            generateSchedule(false, dir.path() / "x.dat", c.matches, c.clubs, c.rounds, cal, rng);
            ADD_FAILURE() << c.says;
        } catch (const ScheduleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.dat")) << "nothing written";
    }
}

TEST(FixtureGenerator, ADrawSourceThatNeverFindsAFreePlaceStillEnds) {
    // Every draw names position 1: the bounded loops fall back to free places.
    Random rng = Random::scripted({});
    // The script has a finite length, so it is made long enough for the bounded loops to run to
    // their limits many times over.
    for (int i = 0; i < 300000; ++i) rng.script({0.0});
    const FixtureFile f = generateSchedule(false, 9, eighteenClubs(), 22, buildCalendar(2020), rng);
    // The fallback must keep the same rules as a normal draw, including 22 matches, one bye and 9
    // to 13 home matches for each club.
    expectShape(f, buildCalendar(2020), 22);
}

}  // namespace
