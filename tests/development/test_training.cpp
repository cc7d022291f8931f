// The weekly training session: points by intensity and category, the
// injury and re-injury checks, and the computer's own choice.
#include <gtest/gtest.h>

#include <array>

#include "data/OleDate.h"
#include "data/Random.h"
#include "development/Training.h"
#include "support/Draws.h"

using namespace quendara;

namespace {

constexpr double kToday = 44000;

// r, bf, b, c, f, ff, k, nk
std::array<float, 8> plim(const PlayerRecord& p) {
    return {p.plimR, p.plimBF, p.plimB, p.plimC, p.plimF, p.plimFF, p.plimK, p.plimNK};
}

InjuryTable oneKind(int avgDays = 21) {
    InjuryTable t;
    t.kinds.push_back(InjuryKind{100, false, "Hamstring", 1, static_cast<std::int16_t>(avgDays)});
    return t;
}

PlayerRecord trainee(const std::string& name = "Sam O'Brien") {
    PlayerRecord p;
    p.name = name;
    p.team = "Cats";
    p.injTend = 50;
    p.potential = 70;
    p.injuries = {InjuryEntry{}};
    return p;
}

InjuryEntry oldInjury(float effect, double date, double recovered, int index = 1) {
    InjuryEntry e;
    e.injuryType = "Hamstring";
    e.injuryEffect = effect;
    e.injuryDate = date;
    e.injuryRecoverDate = recovered;
    e.injuryIndex = static_cast<std::int16_t>(index);
    e.injuryLength = 21;
    e.injuryLengthStart = 21;
    return e;
}

TEST(Training, PointsByIntensityAndCategories) {
    struct Case {
        int intensity, c1, c2;
        std::array<float, 8> gain;  // r, bf, b, c, f, ff, k, nk
    };
    const Case cases[] = {
        {0, 2, -1, {0, 0, 0, 8, 0, 0, 0, 8}},    // one category: the full 80 x factor
        {1, 9, -1, {24, 0, 0, 0, 0, 0, 24, 0}},  // ruck feeds r and the key column
        {2, 0, 1, {0, 20, 20, 0, 0, 0, 0, 40}},  // two non-key: 2P to nk
        {2, -1, 5, {0, 20, 0, 0, 0, 0, 20, 0}},  // first -1: only half on the second
        {1, -1, -1, {0, 0, 0, 0, 0, 0, 0, 0}},   // none chosen: nothing
        {7, 3, -1, {0, 0, 0, 0, 40, 0, 0, 40}},  // an unknown intensity is High
        {0, 8, 9, {4, 0, 0, 0, 0, 4, 8, 0}},     // two key categories
    };
    for (const Case& c : cases) {
        PlayerRecord p = trainee();
        p.plimC = 12.5f;
        const auto before = plim(p);
        addTrainingPoints(p, c.intensity, c.c1, c.c2);
        const auto after = plim(p);
        for (std::size_t z = 0; z < 8; ++z) {
            EXPECT_FLOAT_EQ(after[z] - before[z], c.gain[z])
                << "intensity " << c.intensity << " categories " << c.c1 << "," << c.c2 << " zone " << z;
        }
    }
}

TEST(Training, ChanceBoundsFollowTheIntensity) {
    EXPECT_EQ(injuryChanceBound(0, 160, 6), 960);
    EXPECT_EQ(injuryChanceBound(1, 160, 6), 160);
    EXPECT_EQ(injuryChanceBound(2, 160, 6), 27);
    EXPECT_EQ(injuryChanceBound(5, 160, 6), 27);
}

TEST(Training, ANewInjuryCostsPotentialDownToTheFloor) {
    // No history: gate 1. Draw 1 of 960 passes, 50 <= injTend, 55 > 54.
    PlayerRecord p = trainee();
    p.potential = 6;
    Random r = Random::scripted({test::pick(1, 960), test::pct(50), test::pct(55), test::kLowest, test::pct(1),
                                 test::drawFor(0, 1, -1), test::drawFor(2, 2, 0)});
    SessionOutcome out;
    trainingInjuryChecks(p, 960, oneKind(), kToday, r, out);
    EXPECT_TRUE(r.scriptEmpty());
    ASSERT_EQ(p.injuries.size(), 2u);
    const InjuryEntry& e = p.injuries[1];
    EXPECT_EQ(e.injuryLength, 21);
    EXPECT_EQ(e.injuryLengthStart, 21);
    EXPECT_EQ(e.injuryDate, kToday);
    EXPECT_EQ(e.injuryRecoverDate, kEmptyDate);
    EXPECT_FLOAT_EQ(e.injuryEffect, 100.0f);
    EXPECT_EQ(e.injuryIndex, 1);
    EXPECT_EQ(p.injured, -1);
    EXPECT_EQ(p.available, 0);
    EXPECT_EQ(p.potential, 5);  // 6 - 2 would be 4
    ASSERT_EQ(out.newRows.size(), 1u);
    EXPECT_EQ(out.newRows[0].playerName, "Sam O'Brien");
    ASSERT_EQ(out.news.size(), 1u);
    EXPECT_EQ(out.news[0].text(), "Sam O'Brien has injured himself training!\r\nInjury: Hamstring\r\nEst Days Out: 21");
}

TEST(Training, ACurrentInjuryOpensTheGateToFour) {
    // A current injury still healing cannot recur (no recovery date), but
    // its gate of 4 lets a new-injury draw of 4 through and stops a 5.
    for (const auto& [draw, hurt] : {std::pair{4, true}, std::pair{5, false}}) {
        PlayerRecord p = trainee();
        p.injuries.push_back(oldInjury(50, kToday - 7, kEmptyDate));
        Random r = Random::scripted({test::pick(4, 960), test::pct(10), test::pick(10, 10), test::pick(draw, 960)});
        if (hurt) {
            r.script({test::pct(50), test::pct(99), test::kLowest, test::pct(1), test::drawFor(0, 1, -1),
                      test::drawFor(0, 2, 0)});
        }
        SessionOutcome out;
        trainingInjuryChecks(p, 960, oneKind(), kToday, r, out);
        EXPECT_TRUE(r.scriptEmpty()) << "draw " << draw;
        EXPECT_EQ(out.news.size(), hurt ? 1u : 0u) << "draw " << draw;
        EXPECT_FALSE(hurt && out.news[0].reInjury);
    }
}

TEST(Training, AnOldInjuryRecursOnlyWithADrawOfFourALongSpanAndAKind) {
    struct Case {
        int draw10;
        double span;
        int index;
        bool recurs;
    };
    const Case cases[] = {{4, 28, 1, true}, {3, 28, 1, false}, {4, 21, 1, false}, {4, 28, 0, false}, {10, 22, 1, true}};
    for (const Case& c : cases) {
        PlayerRecord p = trainee();
        const double date = kToday - 60;
        p.injuries.push_back(oldInjury(0, date, date + c.span, c.index));
        // Healed entry: gate 2. A draw of 2 passes it, 10 <= injTend 50.
        Random r = Random::scripted({test::pick(2, 160), test::pct(10), test::pick(c.draw10, 10)});
        if (c.recurs) {
            // Severity +1 of an average of 20: 17..20 days, here 20.
            r.script({test::drawFor(1, 1, -1), test::kLowest, test::drawFor(2, 2, 0)});
        } else {
            r.script({test::pick(3, 160)});  // the new-injury check, at gate 2, fails
        }
        SessionOutcome out;
        trainingInjuryChecks(p, 160, oneKind(20), kToday, r, out);
        EXPECT_TRUE(r.scriptEmpty()) << c.draw10 << " " << c.span << " " << c.index;
        ASSERT_EQ(out.news.size(), c.recurs ? 1u : 0u) << c.draw10 << " " << c.span << " " << c.index;
        if (!c.recurs) continue;
        EXPECT_TRUE(out.news[0].reInjury);
        ASSERT_EQ(p.injuries.size(), 3u);
        EXPECT_FLOAT_EQ(p.injuries[1].injuryEffect, -20.0f);
        EXPECT_EQ(p.injuries[1].injuryRecoverDate, kToday);
        EXPECT_EQ(p.injuries[2].injuryType, "Hamstring");
        EXPECT_EQ(p.injuries[2].injuryIndex, c.index);
        EXPECT_EQ(p.injuries[2].injuryLength, 20);
        ASSERT_EQ(out.endedRows.size(), 1u);
        EXPECT_EQ(out.endedRows[0].injuryDate, date);
        EXPECT_EQ(p.injured, -1);
    }
}

TEST(Training, EntriesReplacedOrShakenOffAreNeverExamined) {
    PlayerRecord p = trainee();
    p.injuries.push_back(oldInjury(-20, kToday - 90, kToday - 50));
    p.injuries.push_back(oldInjury(-30, kToday - 90, kToday - 50));
    // Only the new-injury check draws, at gate 1: 2 of 960 fails.
    Random r = Random::scripted({test::pick(2, 960)});
    SessionOutcome out;
    trainingInjuryChecks(p, 960, oneKind(), kToday, r, out);
    EXPECT_TRUE(r.scriptEmpty());
    EXPECT_TRUE(out.news.empty());
}

TEST(Training, ThePlayerWithoutAChoiceTrainsAtTheDefaultAndTheInjuredAreMarked) {
    TeamListFile list;
    list.players = {PlayerRecord{}, trainee("Ab Cd"), trainee("Ef Gh"), PlayerRecord{}};
    TrainingFile choices;
    choices.resize(1);
    choices.names[0] = "Ab Cd";
    choices.intensity[0] = kHighIntensity;
    choices.category1[0] = 9;
    choices.category2[0] = kNoCategory;
    // Ab Cd (High: bound 27) is hurt; Ef Gh (default Low: 960) is not.
    Random r = Random::scripted({test::pick(1, 27), test::pct(1), test::pct(100), test::kLowest, test::pct(1),
                                 test::drawFor(0, 1, -1), test::drawFor(0, 2, 0), test::pick(960, 960)});
    const SessionOutcome out = trainList(list, choices, oneKind(), SessionRules{}, kToday, r);
    EXPECT_TRUE(r.scriptEmpty());
    EXPECT_FLOAT_EQ(list.players[1].plimR, 40.0f);
    EXPECT_FLOAT_EQ(list.players[1].plimK, 40.0f);
    // Not the previous player's ruck at High: Low, Back Fifty and Back.
    EXPECT_FLOAT_EQ(list.players[2].plimR, 0.0f);
    EXPECT_FLOAT_EQ(list.players[2].plimBF, 4.0f);
    EXPECT_FLOAT_EQ(list.players[2].plimB, 4.0f);
    EXPECT_FLOAT_EQ(list.players[2].plimNK, 8.0f);
    ASSERT_EQ(out.news.size(), 1u);
    EXPECT_EQ(choices.injured[0], -1);  // a new injury is marked, as a re-injury is
}

PlayerRecord autoPlayer(double dob, bool playedReserves) {
    PlayerRecord p = trainee();
    p.dob = dob;
    p.preferredPos = Position::Ruck;
    p.secondaryPos = Position::Back;
    p.thirdPos = Position::Forward;
    p.keyPos = true;
    p.lastReserveGames[0] = playedReserves ? "W" : "DNP";
    return p;
}

TEST(Training, TheComputersIntensityByPhaseAgeAndReserves) {
    const double today = oleFromYmd(2021, 6, 1);
    const double aged22 = oleFromYmd(1999, 3, 10);
    const double aged18 = oleFromYmd(2003, 1, 10);
    struct Case {
        SeasonPhase phase;
        double dob;
        bool reserves;
        int total;  // b + c + d
        int r;
        std::int16_t intensity;
    };
    const Case cases[] = {
        // Season, 22, played: L 1, M 7, T 11.
        {SeasonPhase::Season, aged22, true, 11, 0, kLowIntensity},
        {SeasonPhase::Season, aged22, true, 11, 1, kMedIntensity},
        {SeasonPhase::Season, aged22, true, 11, 6, kMedIntensity},
        {SeasonPhase::Season, aged22, true, 11, 7, kHighIntensity},
        // Finals: L 4, M 10, T 14.
        {SeasonPhase::Finals, aged22, true, 14, 3, kLowIntensity},
        {SeasonPhase::Finals, aged22, true, 14, 9, kMedIntensity},
        {SeasonPhase::Finals, aged22, true, 14, 10, kHighIntensity},
        // Off: L 1, M 8, T 16; Pre: T 15.
        {SeasonPhase::Off, aged22, true, 16, 7, kMedIntensity},
        {SeasonPhase::Off, aged22, true, 16, 8, kHighIntensity},
        {SeasonPhase::Pre, aged22, true, 15, 15, kHighIntensity},
        // Did not play: no +2 to High (Season T 9); under 20: c + 2, d + 3.
        {SeasonPhase::Season, aged22, false, 9, 7, kHighIntensity},
        {SeasonPhase::Season, aged18, true, 14, 6, kMedIntensity},
        {SeasonPhase::Season, aged18, true, 14, 7, kHighIntensity},
    };
    for (const Case& c : cases) {
        Random r =
            Random::scripted({test::drawFor(c.r, c.total, 0), test::drawFor(20, 100, 0), test::drawFor(20, 100, 0)});
        const AutoChoice a = autoTrain_calc(autoPlayer(c.dob, c.reserves), c.phase, today, r);
        EXPECT_TRUE(r.scriptEmpty()) << c.total << " " << c.r;
        EXPECT_EQ(a.intensity, c.intensity) << seasonPhaseName(c.phase) << " r " << c.r;
    }
}

TEST(Training, TheComputerDrawsCategoriesFromThePositionsAndRestsTheInjured) {
    const double today = oleFromYmd(2021, 6, 1);
    PlayerRecord p = autoPlayer(oleFromYmd(1999, 3, 10), true);
    p.injuries[0].injuryEffect = 5;  // any entry with an effect, entry 0 too
    struct Case {
        int d1, d2;
        std::int16_t c1, c2;
    };
    // 0..50 preferred (Ruck 9), 51..80 secondary (key Back 6), 81..100 third (key Forward 7).
    const Case cases[] = {{50, 0, 9, -1}, {51, 81, 6, 7}, {80, 100, 6, 7}, {100, 50, 7, 9}};
    for (const Case& c : cases) {
        Random r = Random::scripted({test::drawFor(c.d1, 100, 0), test::drawFor(c.d2, 100, 0)});
        const AutoChoice a = autoTrain_calc(p, SeasonPhase::Season, today, r);
        EXPECT_TRUE(r.scriptEmpty());
        EXPECT_EQ(a.intensity, kLowIntensity);
        EXPECT_EQ(a.category1, c.c1) << c.d1;
        EXPECT_EQ(a.category2, c.c2) << c.d2;
    }
}

}  // namespace
