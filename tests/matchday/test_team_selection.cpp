/*
 * Pins the numbers behind team selection first, then the choices made from them. The score tests
 * feed selectionScore, injuryPoints and formPoints fixed inputs, some through scoreInputsOf, and
 * compare exact points. The selectTeam tests start from a sound roster or build a short one,
 * change some players, and look at which player and which pile ended in a slot, whether the slot
 * had to fall back on another pile, and why the others were left out. Random is seeded or scripted
 * there, so a result can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "SelectionFixtures.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "matchday/TeamSelection.h"

namespace quendara {
namespace {

using test::candidate;
using test::injury;
using test::report;

// Overall 6 gives a base of 60, and lineupType "r" puts him on the rookie list, so scores can be
// compared with just the phase and the dates changing.
ScoreInputs rookie(SeasonPhase phase, double dob, double matchDate) {
    ScoreInputs in;
    in.seasonPhase = phase;
    in.dob = dob;
    in.matchDate = matchDate;
    in.overall = 6.0f;
    in.lineupType = "r";
    return in;
}

TEST(SelectionScore, WorkedScores) {
    const double dob = oleFromYmd(2001, 1, 15);
    const double twoMonths = oleFromYmd(2020, 3, 10);    // 19 years 2 months
    const double sevenMonths = oleFromYmd(2020, 8, 10);  // 19 years 7 months: rounds to 20
    // 60 plus 20 for being 19 makes 80. In the season the age adds nothing and a rookie loses 500,
    // so 60 - 500 = -440. Rounded to 20 he gets 10 points instead of 20, hence 70.
    EXPECT_EQ(selectionScore(rookie(SeasonPhase::Pre, dob, twoMonths)), 80);
    EXPECT_EQ(selectionScore(rookie(SeasonPhase::Season, dob, twoMonths)), -440);
    EXPECT_EQ(selectionScore(rookie(SeasonPhase::Pre, dob, sevenMonths)), 70);

    struct Case {
        const char* what;
        int age;
        int bonus;
    };
    for (const Case& c : {Case{"23", 23, 10}, Case{"27", 27, 5}, Case{"28", 28, 0}}) {
        ScoreInputs in;
        in.seasonPhase = SeasonPhase::Pre;
        // Birthday and match fall on the same day of the year, so the age is whole and no rounding
        // enters.
        in.dob = oleFromYmd(2020 - c.age, 6, 1);
        in.matchDate = oleFromYmd(2020, 6, 1);
        in.overall = 5;
        EXPECT_EQ(selectionScore(in), 50 + c.bonus) << c.what;
    }
}

TEST(SelectionScore, PenaltiesAndInjuryPoints) {
    PlayerRecord p = candidate("A B", "Center", false, 6.0f);
    const double healthy = selectionScore(scoreInputsOf(p, SeasonPhase::Season, 0));
    EXPECT_EQ(healthy, 60);
    p.injuries.push_back(injury("hamstring", 25));
    EXPECT_EQ(selectionScore(scoreInputsOf(p, SeasonPhase::Season, 0)), healthy - 30);

    struct Case {
        float effect;
        int points;
    };
    // The lower edge of a step belongs to it: 30 costs the same 40 as 35, and 20 the same 30 as
    // 25.
    for (const Case& c :
         {Case{35, -40}, Case{30, -40}, Case{25, -30}, Case{20, -30}, Case{10, -20}, Case{5, -15}, Case{0, 0}}) {
        PlayerRecord q = candidate("A B", "Center", false, 6.0f);
        q.injuries.push_back(injury("knee", c.effect));
        EXPECT_EQ(injuryPoints(q), c.points) << c.effect;
    }
    // The last injury still affecting him counts.
    PlayerRecord q = candidate("A B", "Center", false, 6.0f);
    q.injuries = {InjuryEntry{}, injury("knee", 35), injury("ankle", 5), injury("old", 0)};
    // Read from the back: the entry at 0 no longer affects him, so the ankle at 5 decides with
    // -15. The knee would have given -40, and a sum of both -55.
    EXPECT_EQ(injuryPoints(q), -15);

    PlayerRecord out = candidate("A B", "Center", false, 6.0f);
    out.available = 0;
    out.seasonForm = -8;
    EXPECT_EQ(selectionScore(scoreInputsOf(out, SeasonPhase::Season, 0)), 60 - 500 - 40);
    // Outside a career fitness and form count nothing; the injured list does.
    EXPECT_EQ(selectionScore(scoreInputsOf(out, SeasonPhase::None, 0)), 60);
    out.onInjuredList = -1;
    EXPECT_EQ(selectionScore(scoreInputsOf(out, SeasonPhase::None, 0)), -440);
}

TEST(SelectionScore, FormStepsNeverFallAsFormRises) {
    struct Case {
        float form;
        int points;
    };
    // The steps are not mirrored around 0: -0.5 costs nothing while 0.5 already earns 2, and the
    // worst step is -40 against a best of 25.
    for (const Case& c :
         {Case{-9, -40}, Case{-8, -40}, Case{-7.5f, -25}, Case{-1, -2}, Case{-0.5f, 0}, Case{0, 0}, Case{0.5f, 2},
          Case{1, 2}, Case{3.5f, 15}, Case{6, 20}, Case{6.5f, 20}, Case{7.5f, 20}, Case{8, 25}, Case{10, 25}}) {
        EXPECT_EQ(formPoints(c.form), c.points) << c.form;
    }
    int last = formPoints(-12);
    for (float f = -12; f <= 12; f += 0.5f) {
        EXPECT_GE(formPoints(f), last) << f;
        last = formPoints(f);
    }
}

SelectionContext season() { return {SeasonPhase::Season, oleFromYmd(2020, 4, 1)}; }

void expectLegal(const TeamSelection& s) {
    std::set<std::string> seen;
    for (const SlotPick& p : s.lineSlots) {
        // Empty slots are skipped, since several may share the empty name; a real name may appear
        // just once in the 22.
        if (!p.name.empty()) EXPECT_TRUE(seen.insert(p.name).second) << p.name << " twice";
    }
}

TEST(SelectTeam, ASoundClubFillsEverySlotFromItsOwnPile) {
    Random random(3);
    const TeamSelection s = selectTeam(test::soundRoster(), season(), random);
    expectLegal(s);
    EXPECT_TRUE(s.emptySlots().empty());
    EXPECT_EQ(s.lineSlots[0].pile, Pile::FFk);
    EXPECT_EQ(s.lineSlots[3].pile, Pile::Fk);
    EXPECT_EQ(s.lineSlots[17].pile, Pile::R);
    EXPECT_EQ(s.lineSlots[15].pile, Pile::BFk);
    EXPECT_EQ(s.lineSlots[16].pile, Pile::BFn);
    EXPECT_FALSE(s.lineSlots[0].fallback);
    EXPECT_EQ(s.bench()[0], s.lineSlots[18].name);
    EXPECT_EQ(s.leftOut.size(), 3u);
    for (const LeftOut& l : s.leftOut) EXPECT_EQ(l.reason, "Not selected") << l.name;
}

TEST(SelectTeam, EqualScoresKeepRosterOrderAndPairedTiesGoToTheKeyPile) {
    TeamListFile r = test::soundRoster();
    // Two key forward-fifty players and a small one, all scoring 60; every
    // centre (players 9 to 15) scoring 50.
    for (int k : {1, 2, 3}) r.players[static_cast<std::size_t>(k)].overall = 6.0f;
    for (int k = 9; k <= 15; ++k) r.players[static_cast<std::size_t>(k)].overall = 5.0f;
    Random random(1);
    const TeamSelection s = selectTeam(r, season(), random);
    EXPECT_EQ(s.lineSlots[0].name, "Blues P1");
    EXPECT_EQ(s.lineSlots[1].name, "Blues P2");  // 60 against P3's 60: the key player
    EXPECT_EQ(s.lineSlots[1].pile, Pile::FFk);
    // Centres in roster order: ruck-rover, centre, rover, wing.
    EXPECT_EQ(s.lineSlots[8].name, "Blues P9");
    // Shows the order in which the middle is filled: slots 8, 7, 9, then 6. With equal scores the
    // earlier player in the roster goes to the slot filled first.
    EXPECT_EQ(s.lineSlots[7].name, "Blues P10");
    EXPECT_EQ(s.lineSlots[9].name, "Blues P11");
    EXPECT_EQ(s.lineSlots[6].name, "Blues P12");
}

TEST(SelectTeam, TheFullForwardNeverComesFromTheSmallForwardFifty) {
    // No key forward-fifty player; stars in the small forward fifty (P3, P4).
    for (const bool withKeyForwards : {true, false}) {
        TeamListFile r = test::soundRoster();
        // Raised to 9 so that a choice by score alone would put one of these two in slot 0. They
        // are set by index, which has to happen before the erase below shifts the entries.
        r.players[3].overall = r.players[4].overall = 9.0f;
        // Without P1, P2 and perhaps the key forwards P5, P6.
        std::set<std::string> drop{"Blues P1", "Blues P2"};
        if (!withKeyForwards) drop.insert({"Blues P5", "Blues P6"});
        std::erase_if(r.players, [&](const PlayerRecord& p) { return drop.count(p.name) != 0; });
        Random random(1);
        const TeamSelection s = selectTeam(r, season(), random);
        ASSERT_TRUE(s.lineSlots[0].pile.has_value());
        EXPECT_TRUE(s.lineSlots[0].fallback);
        // With P5 and P6 gone too, slot 0 goes one pile further, still not to FFn, while slot 1
        // may take from it.
        EXPECT_EQ(*s.lineSlots[0].pile, withKeyForwards ? Pile::Fk : Pile::Fn) << withKeyForwards;
        EXPECT_EQ(s.lineSlots[1].pile, Pile::FFn);
    }
}

TEST(SelectTeam, EvenDrawsChooseTheBackPile) {
    TeamListFile r = test::soundRoster();
    for (const auto& [u, pile] : {std::pair{0.9, Pile::Bk}, std::pair{0.1, Pile::Bn}}) {
        // One roster, two scripts: 0.9 leads to Bk and 0.1 to Bn. An empty script at the end shows
        // that both draws were asked for.
        Random random = Random::scripted({u, u});
        const TeamSelection s = selectTeam(r, season(), random);
        EXPECT_EQ(s.lineSlots[11].pile, pile);
        EXPECT_TRUE(random.scriptEmpty());
    }
}

TEST(SelectTeam, UnusablePlayersStayOutWithTheirReasons) {
    TeamListFile r = test::soundRoster();
    PlayerRecord hurt = candidate("Hurt Star", "Forward Fifty", true, 9.9f);
    hurt.available = 0;
    hurt.injuries.push_back(injury("knee", 40));
    PlayerRecord banned = candidate("Banned Star", "Ruck", true, 9.9f);
    banned.available = 0;
    banned.injuries.push_back(injury("ankle", 35));
    // He is both injured and reported; the reason expected below is the suspension, so that one
    // comes first.
    banned.reports.push_back(report("striking", 2));
    PlayerRecord listed = candidate("Listed Star", "Center", false, 9.9f);
    listed.onInjuredList = -1;
    PlayerRecord young = candidate("Young Star", "Center", false, 9.9f);
    young.lineupType = "r";
    // Inserted behind entry 0, which stays first, and ahead of the club's own players, so neither
    // score nor roster order can explain why they are passed over.
    for (const PlayerRecord& p : {hurt, banned, listed, young}) r.players.insert(r.players.begin() + 1, p);

    Random random(2);
    const TeamSelection s = selectTeam(r, season(), random);
    expectLegal(s);
    EXPECT_TRUE(s.emptySlots().empty());
    std::map<std::string, std::string> reasons;
    for (const LeftOut& l : s.leftOut) reasons[l.name] = l.reason;
    EXPECT_EQ(reasons["Hurt Star"], "Injured: knee");
    EXPECT_EQ(reasons["Banned Star"], "Suspended: striking");
    EXPECT_EQ(reasons["Listed Star"], "On the injured list");
    EXPECT_EQ(reasons["Young Star"], "On the rookie list");

    // In the pre-season the rookie plays.
    Random again(2);
    // The same roster in another context: it is the phase that bars rookies, not the list alone.
    const LineupNames pre = selectTeam(r, {SeasonPhase::Pre, oleFromYmd(2020, 2, 1)}, again).names();
    EXPECT_NE(std::find(pre.begin(), pre.end(), "Young Star"), pre.end());
}

TEST(SelectTeam, FewerThanTwentyTwoUsableLeavesTheLastSlotsEmpty) {
    TeamListFile r = newTeamList();
    // 19 usable players, none a ruck, and three who cannot play.
    for (int i = 0; i < 4; ++i) r.players.push_back(candidate("Fwd " + std::to_string(i), "Forward", i % 2 == 0, 6));
    for (int i = 0; i < 11; ++i) r.players.push_back(candidate("Mid " + std::to_string(i), "Center", false, 5));
    for (int i = 0; i < 4; ++i) r.players.push_back(candidate("Back " + std::to_string(i), "Back", i % 2 == 0, 6));
    for (int i = 0; i < 3; ++i) {
        PlayerRecord p = candidate("Out " + std::to_string(i), "Ruck", true, 8);
        p.available = 0;
        r.players.push_back(p);
    }
    Random random(4);
    const TeamSelection s = selectTeam(r, season(), random);
    expectLegal(s);
    // 4 forwards, 11 centres and 4 backs make 19, so 22 - 19 = 3 slots stay open, and these are
    // the last of the bench.
    EXPECT_EQ(s.emptySlots(), (std::vector<int>{19, 20, 21}));
    ASSERT_FALSE(s.lineSlots[17].name.empty());
    EXPECT_TRUE(s.lineSlots[17].fallback);  // the ruck came from another pile
    for (const std::string& n : s.names()) EXPECT_EQ(n.rfind("Out ", 0), std::string::npos) << n;
}

TEST(SelectTeam, PlayersAfterTheFiftiethAreConsidered) {
    TeamListFile r = test::soundRoster();
    // The fillers push the two late players beyond entry 50; at overall 1 they are too weak to
    // take the slots checked below.
    for (int i = 0; i < 30; ++i) r.players.push_back(candidate("Mid " + std::to_string(i), "Center", false, 1));
    r.players.push_back(candidate("Late Ruck", "Ruck", true, 9.9f));
    r.players.push_back(candidate("Late Forward", "Forward Fifty", true, 9.9f));
    ASSERT_GT(r.players.size(), 51u);
    Random random(5);
    const TeamSelection s = selectTeam(r, season(), random);
    EXPECT_EQ(s.lineSlots[17].name, "Late Ruck");
    EXPECT_EQ(s.lineSlots[0].name, "Late Forward");
    // 25 sound players, 30 fillers and 2 late ones make 57.
    EXPECT_EQ(s.leftOut.size(), 57u - 22u);
}

TEST(SelectTeam, AnEmptyRosterLeavesEverySlotEmpty) {
    Random random(6);
    EXPECT_EQ(selectTeam(TeamListFile{}, season(), random).emptySlots().size(), 22u);
}

}  // namespace
}  // namespace quendara
