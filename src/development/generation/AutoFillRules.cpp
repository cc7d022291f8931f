/*
 * Draws the details of a player from weighted rolls: positions, birth date, potential, games, zone
 * values, body, type, salary and ratings. The functions keep no state of their own, so one result
 * reaches the next as an argument: age goes into potential and games, and the positions and the
 * key answer go into the zone values. The Random passed in is the one thing that changes between
 * calls, so adding, dropping or reordering a roll shifts the results that follow from the same
 * sequence. Several inputs have a marker, kUnset or -1, which makes a function draw the value or
 * return early.
 */
#include "development/generation/AutoFillRules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "development/generation/FactoryRows.h"
#include "development/generation/NameDraws.h"
#include "development/generation/PlayerDraws.h"
#include "development/generation/Positions.h"
#include "development/generation/Templates.h"

namespace quendara::autofill {

namespace {

// Random::random is called with the upper bound first here and throughout, so this gives 1 to 100.
int d100(Random& random) { return random.random(100, 1); }

// A table entry that is no position itself; pickRuckOrCenter must turn it into one before it
// leaves drawSecondary.
constexpr std::string_view kRuckOrCenter = "*RC";

// Every key other than "Yes" gives the center, so the key has to be settled before the secondary
// is drawn.
std::string_view pickRuckOrCenter(std::string_view choice, std::string_view key) {
    if (choice == kRuckOrCenter) {
        return key == "Yes" ? kRuck : kCenter;
    }
    return choice;
}

struct SecondaryRow {
    std::string_view preferred;
    std::array<std::string_view, 9> choices;
};

// Last roll of each of the nine choices in a SecondaryRow, shared by all rows. The shares are
// therefore 15, 15, 20, 10, 10, 10, 5, 10 and 5 percent, and the last entry must stay 100 so that
// every roll finds a choice.
constexpr std::array<int, 9> kSecondaryBands = {15, 30, 50, 60, 70, 80, 85, 95, 100};

// A position listed twice in a row adds up both shares. For kCenter, rolls 1 to 30 keep the
// center, 31 to 50 give kForward, 51 to 70 kBack, 71 to 85 kBackFifty and the rest kForwardFifty.
constexpr std::array<SecondaryRow, 6> kSecondary = {{
    {kRuck, {kRuck, kRuck, kBack, kForward, kForward, kForwardFifty, kForwardFifty, kBackFifty, kBackFifty}},
    {kForwardFifty,
     {kForwardFifty, kForward, kForward, kForward, kRuckOrCenter, kRuckOrCenter, kBack, kBack, kBackFifty}},
    {kForward,
     {kForward, kForward, kForwardFifty, kForwardFifty, kRuckOrCenter, kRuckOrCenter, kBack, kBack, kBackFifty}},
    {kCenter, {kCenter, kCenter, kForward, kBack, kBack, kBackFifty, kBackFifty, kForwardFifty, kForwardFifty}},
    {kBack, {kBack, kBack, kBackFifty, kBackFifty, kRuckOrCenter, kRuckOrCenter, kForward, kForward, kForwardFifty}},
    {kBackFifty, {kBackFifty, kBack, kBack, kBack, kRuckOrCenter, kRuckOrCenter, kForward, kForward, kForwardFifty}},
}};

// "X or Y": X, or Y when the secondary already is X. A key-dependent band
// gives keyYes for a key position "Yes", else keyNo.
struct ThirdBand {
    // Inclusive upper end of the band; the lower end is one above the band before it, so the bands
    // of a row must ascend.
    int lastRoll;
    std::string_view x;
    std::string_view y;
    std::string_view keyX;  // non-empty: x/y are for key "Yes", keyX/keyY otherwise
    std::string_view keyY;
};

struct ThirdRow {
    std::string_view preferred;
    std::array<ThirdBand, 5> bands;
};

// Rows with four real bands end in an empty fifth one that only fills the array. The fourth
// already reaches 100, so no roll gets to the filler. Outside the first band of each row x and y
// differ, which keeps the third position apart from a secondary that differs from the preferred
// one.
constexpr std::array<ThirdRow, 6> kThird = {{
    {kRuck,
     {{{70, kRuck, kRuck, {}, {}},
       {80, kBack, kForward, {}, {}},
       {90, kForward, kBack, {}, {}},
       {95, kForwardFifty, kBackFifty, {}, {}},
       {100, kBackFifty, kForwardFifty, {}, {}}}}},
    {kForwardFifty,
     {{{60, kForwardFifty, kForwardFifty, {}, {}},
       {70, kBack, kForward, {}, {}},
       {90, kForward, kBack, {}, {}},
       {100, kRuck, kForward, kCenter, kForward},
       {100, {}, {}, {}, {}}}}},
    {kForward,
     {{{50, kForward, kForward, {}, {}},
       {60, kBack, kForward, {}, {}},
       {85, kForwardFifty, kBack, {}, {}},
       {100, kRuck, kForwardFifty, kCenter, kForward},
       {100, {}, {}, {}, {}}}}},
    {kCenter,
     {{{40, kCenter, kCenter, {}, {}},
       {60, kBack, kForward, {}, {}},
       {80, kForward, kBack, {}, {}},
       {90, kForwardFifty, kBackFifty, {}, {}},
       {100, kBackFifty, kForwardFifty, {}, {}}}}},
    {kBack,
     {{{50, kBack, kBack, {}, {}},
       {60, kForward, kBack, {}, {}},
       {85, kBackFifty, kForward, {}, {}},
       {100, kRuck, kBackFifty, kCenter, kBack},
       {100, {}, {}, {}, {}}}}},
    {kBackFifty,
     {{{60, kBackFifty, kBackFifty, {}, {}},
       {70, kForward, kBack, {}, {}},
       {90, kBack, kForward, {}, {}},
       {100, kRuck, kBack, kCenter, kBack},
       {100, {}, {}, {}, {}}}}},
}};

// One roll picks the column and the preferred position picks the row. The roll is taken before the
// row is looked up, so a position without a row still uses one and returns kUnset.
std::string drawSecondary(Random& random, std::string_view preferred, std::string_view key) {
    const int d = d100(random);
    for (const SecondaryRow& row : kSecondary) {
        if (row.preferred != preferred) {
            continue;
        }
        for (std::size_t i = 0; i < kSecondaryBands.size(); ++i) {
            if (d <= kSecondaryBands[i]) {
                return std::string(pickRuckOrCenter(row.choices[i], key));
            }
        }
    }
    return std::string(kUnset);
}

// Needs the finished secondary. For kRuck with secondary kBack, a roll of 75 falls in the band up
// to 80, whose x is kBack too, so y, kForward, is returned.
std::string drawThird(Random& random, std::string_view preferred, std::string_view secondary, std::string_view key) {
    // A player whose secondary repeats the preferred position gets it a third time, and no roll is
    // used.
    if (secondary == preferred) {
        return std::string(preferred);
    }
    const int e = d100(random);
    for (const ThirdRow& row : kThird) {
        if (row.preferred != preferred) {
            continue;
        }
        for (const ThirdBand& band : row.bands) {
            if (e > band.lastRoll) {
                continue;
            }
            std::string_view x = band.x;
            std::string_view y = band.y;
            // An empty keyX marks a band that is the same for both keys.
            if (!band.keyX.empty() && key != "Yes") {
                x = band.keyX;
                y = band.keyY;
            }
            return std::string(secondary == x ? y : x);
        }
    }
    return std::string(kUnset);
}

}  // namespace

// Fills all four answers and overwrites any secondary and third already in a. A key of "Yes" or
// "No" is kept: the roll is moved out of the band that would contradict it before the bands are
// read.
void drawPositions(Random& random, PositionAnswer& a) {
    int r = d100(random);
    // Rolls 1 to 8 mean kRuck, which forces the key to "Yes". With "No" given they move to 69, the
    // top of the center band, so their 8 percent go to kCenter.
    if (a.key == "No" && r < 9) {
        r = 69;
    } else if (a.key == "Yes" && r >= 39 && r <= 69) {
        // The center band would force "No", so a "Yes" player rolls again among the other five
        // positions. The numbers assigned are the upper ends of their bands: 8 kRuck, 16
        // kForwardFifty, 38 kForward, 91 kBack and 100 kBackFifty.
        const int s = d100(random);
        r = s <= 14 ? 8 : s <= 28 ? 16 : s <= 56 ? 38 : s <= 80 ? 91 : 100;
    }
    // Settles an open key with 39 percent "Yes". With alwaysDraw the roll is used up even when the
    // key is already known, and its value is then ignored.
    auto keyByChance = [&](bool alwaysDraw) {
        if (a.key != kUnset && !alwaysDraw) {
            return;
        }
        const int k = d100(random);
        if (a.key == kUnset) {
            a.key = k <= 39 ? "Yes" : "No";
        }
    };
    if (r <= 8) {
        a.preferred = kRuck;
        a.key = "Yes";
    } else if (r <= 16) {
        a.preferred = kForwardFifty;
        keyByChance(false);
    } else if (r <= 38) {
        a.preferred = kForward;
        keyByChance(false);
    } else if (r <= 69) {
        a.preferred = kCenter;
        a.key = "No";
    } else if (r <= 91) {
        a.preferred = kBack;
        // The one band that rolls for the key in any case, so a kBack player with a known key uses
        // one more roll than a kForward player does.
        keyByChance(true);
    } else {
        a.preferred = kBackFifty;
        keyByChance(false);
    }
    // The order matters: the secondary reads the key, and the third reads both.
    a.secondary = drawSecondary(random, a.preferred, a.key);
    a.third = drawThird(random, a.preferred, a.secondary, a.key);
}

// Keeps the answers given and fills the open ones. An open preferred position has everything drawn
// anew, even a secondary or third that was given; the steps after that then find nothing open.
PositionAnswer autoPositions(Random& random, std::string_view preferred, std::string_view secondary,
                             std::string_view third, std::string_view key) {
    PositionAnswer a{std::string(preferred), std::string(secondary), std::string(third), std::string(key)};
    if (a.preferred == kUnset) {
        drawPositions(random, a);
    }
    if (a.secondary == kUnset) {
        a.secondary = a.preferred;
    }
    if (a.third == kUnset) {
        a.third = a.preferred;
    }
    if (a.key == kUnset) {
        // The center is tested before the ruck, so a kRuck player with kCenter as secondary gets
        // "No". With neither among the three positions, the chance of "Yes" is 3 in 10.
        auto any = [&](std::string_view p) { return a.preferred == p || a.secondary == p || a.third == p; };
        if (any(kCenter)) {
            a.key = "No";
        } else if (any(kRuck)) {
            a.key = "Yes";
        } else {
            a.key = random.random(10, 1) <= 3 ? "Yes" : "No";
        }
    }
    return a;
}

// Each part equal to -1 is drawn and the others stay as given. The year is a plain difference of
// years, without regard to whether the birthday has passed.
BirthDate autoDOB(Random& random, int targetYear, int day, int month, int year) {
    BirthDate b{day, month, year};
    if (b.year == -1) {
        // Last roll and age. A roll of 50 is above 46 and not above 54, so the age is 25, and a
        // target year of 2020 gives 1995.
        static constexpr std::array<std::pair<int, int>, 15> kAges = {{{6, 18},
                                                                       {12, 19},
                                                                       {18, 20},
                                                                       {24, 21},
                                                                       {31, 22},
                                                                       {38, 23},
                                                                       {46, 24},
                                                                       {54, 25},
                                                                       {64, 26},
                                                                       {73, 27},
                                                                       {80, 28},
                                                                       {86, 29},
                                                                       {90, 30},
                                                                       {94, 31},
                                                                       {96, 32}}};
        const int d = d100(random);
        int age = 0;
        for (const auto& [last, a] : kAges) {
            if (d <= last) {
                age = a;
                break;
            }
        }
        // Rolls 97 to 100 match no band and leave age at 0; they spread evenly over 33 to 38.
        if (age == 0) {
            age = random.random(38, 33);
        }
        b.year = targetYear - age;
    }
    // The month comes before the day because the number of days depends on it.
    if (b.month == -1) {
        b.month = random.random(12, 1);
    }
    if (b.day == -1) {
        // February, in leap years too, keeps 28, so a drawn day is valid in any year.
        int days = 28;
        switch (b.month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12: days = 31; break;
        case 4:
        case 6:
        case 9:
        case 11: days = 30; break;
        default: break;
        }
        b.day = random.random(days, 1);
    }
    return b;
}

// Younger players draw around a higher middle: 80 up to age 18, 50 at 24, 10 from 32 on. The clamp
// also keeps the result clear of -1, which improvementValues reads as no potential.
int autoPotential(Random& random, int age) {
    double middle = 10;
    double spread = 10;
    if (age <= 18) {
        middle = 80, spread = 20;
    } else if (age <= 22) {
        middle = 60, spread = 20;
    } else if (age <= 25) {
        middle = 50, spread = 20;
    } else if (age <= 28) {
        middle = 40, spread = 20;
    } else if (age <= 31) {
        middle = 20, spread = 20;
    }
    return std::clamp(getVal3(random, middle, spread), 1, 99);
}

// One draw stands for the games of a season and is multiplied by the seasons since 18: at age 24 a
// draw of 16 gives 6 * 16 = 96. At 18 the product is 0, though the draw is still made.
int autoGames(Random& random, int age, int mostGames) {
    const int games = (age - 18) * getVal3(random, 16, 10);
    // A negative mostGames is raised to 0 because std::clamp needs its lower bound not to exceed
    // the upper one.
    return std::clamp(games, 0, std::max(mostGames, 0));
}

// Turns a raw value on a scale of 100 into 1 to 10; 73 becomes 7. Anything negative ends at 1, but
// a value below -100 still uses a roll, as one above 100 does.
int smoothOut(Random& random, double value) {
    int v = 0;
    if (value > 100) {
        v = random.random(100, 95);
    } else if (value < -100) {
        v = random.random(-95, -100);
    } else {
        v = cint(value);
    }
    return std::max(cint(v / 10.0), 1);
}

// Both kicking values are drawn first, then the field zones in order, and smoothing starts only
// when all raw values exist. The draw function is a parameter, so the same factors serve other
// distributions.
ZoneValues improvementValues(Random& random, BandedDraw draw, bool key, std::string_view preferred,
                             std::string_view secondary, std::string_view third, double potential, int games) {
    ZoneValues z;
    if (potential == -1) {
        return z;
    }
    std::array<double, 8> raw{};  // r, bf, b, c, f, ff, nk, k
    // The foot matching the key answer gets the full potential, the other 70 percent: at potential
    // 80 the middles are 80 and 56.
    const double own = draw(random, potential, 15);
    const double other = draw(random, 0.7 * potential, 15);
    raw[7] = key ? own : other;
    raw[6] = key ? other : own;
    for (int zone = 0; zone < kFieldZones; ++zone) {
        const bool isR = zone == static_cast<int>(Zone::R);
        const bool isC = zone == static_cast<int>(Zone::C);
        double factor = 0;
        double spread = 0;
        // The first match wins, so a zone named by several positions counts for the strongest of
        // them only. With potential 60 and preferred kCenter, zone C is drawn around 66, and a
        // zone nobody names, other than R, around 30.
        if (zoneOfPosition(preferred) == zone) {
            factor = (isR || isC) ? 1.1 : 1.2, spread = 15;
        } else if (zoneOfPosition(secondary) == zone) {
            factor = (isR || isC) ? 0.9 : 0.95, spread = 20;
        } else if (zoneOfPosition(third) == zone) {
            factor = 0.8, spread = 20;
        } else if (isR) {
            factor = key ? 0.6 : 0.4, spread = key ? 30 : 10;
        } else {
            factor = 0.5, spread = 30;
        }
        raw[static_cast<std::size_t>(zone)] = draw(random, factor * potential, spread);
    }
    // Experience lowers the room to improve: 150 games take off 15 raw points, about 1.5 of the
    // final scale, and the loss stops at 20 from 200 games on.
    const double deduction = std::min(games, 200) / 10.0;
    for (std::size_t i = 0; i < 6; ++i) {
        z.field[i] = smoothOut(random, raw[i] - deduction);
    }
    z.nk = smoothOut(random, raw[6] - deduction);
    z.k = smoothOut(random, raw[7] - deduction);
    return z;
}

ZoneValues autoImpr(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                    std::string_view third, double potential, int games) {
    return improvementValues(random, &getVal3, key, preferred, secondary, third, potential, games);
}

// Each zone gets a base plus its percentage of rate times games; k and nk then split the sum of
// the zones. With games of -1 the default values come back and no roll is used.
ZoneValues startingPlim(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                        std::string_view third, int games, bool unknownCountsAsDefault) {
    ZoneValues z;
    if (games == -1) {
        return z;
    }
    const int rate = random.random(65, 45);
    const int share = random.random(90, 50);
    std::array<double, 6> pct{};
    std::array<double, 6> base{};
    // Takes its bounds low first, the reverse of Random::random. Positions sharing a zone add up
    // there. An unknown position is either replaced by the fallback or skipped without a roll.
    auto add = [&](std::string_view position, std::string_view fallback, int pLow, int pHigh, int bLow, int bHigh) {
        int zone = zoneOfPosition(position);
        if (zone < 0 && unknownCountsAsDefault) {
            zone = zoneOfPosition(fallback);
        }
        if (zone < 0) {
            return;
        }
        pct[static_cast<std::size_t>(zone)] += random.random(pHigh, pLow);
        base[static_cast<std::size_t>(zone)] += random.random(bHigh, bLow);
    };
    // The upper percentages add up to 100, so the rest shared out below is never negative.
    add(preferred, kCenter, 35, 45, 500, 700);
    add(secondary, kBack, 25, 35, 200, 300);
    add(third, kForward, 15, 20, 100, 200);

    double used = 0;
    std::vector<std::size_t> empty;
    for (std::size_t i = 0; i < 6; ++i) {
        used += pct[i];
        // A named zone holds at least 15 percent, so 0 reliably means that no position named it.
        if (pct[i] == 0) {
            empty.push_back(i);
        }
    }
    // Three positions name at most three zones, so at least three are empty.
    const double g = empty.empty() ? 0.0 : (100.0 - used) / static_cast<double>(empty.size());
    for (std::size_t i : empty) {
        // A player who is not key and has no ruck position gets next to nothing in R instead of an
        // even share.
        if (i == static_cast<std::size_t>(Zone::R) && !key) {
            pct[i] = random.random(4, 0);
            base[i] += random.random(10, 1);
        } else {
            // Each empty zone strays up to 9 from the even share and stops at 0, so the
            // percentages need not add up to 100. The split below therefore uses the sum of the
            // points.
            pct[i] = std::max(cint(g + random.random(9, -9)), 0);
            base[i] += random.random(100, 10);
        }
    }
    const double h = static_cast<double>(rate) * games;
    double total = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        // With rate 55 and 100 games h is 5500, so a base of 600 and 40 percent give 600 + 2200 =
        // 2800.
        const int points = static_cast<int>(std::floor(base[i] + pct[i] / 100.0 * h));
        z.field[i] = std::max(points, 0);
        total += points;
    }
    // share is at least 50, so the larger part goes to k for a key player and to nk otherwise. A
    // total of 8000 with share 70 splits into 5600 and 2400.
    const int own = cint(total * share / 100.0);
    const int other = cint(total * (100 - share) / 100.0);
    z.k = std::max(key ? own : other, 0);
    z.nk = std::max(key ? other : own, 0);
    return z;
}

ZoneValues autoPlim(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                    std::string_view third, int games) {
    return startingPlim(random, key, preferred, secondary, third, games, true);
}

// For key players low rolls are the tallest, for the others the shortest. A roll of 47 gives 191
// to 194 with key and 181 to 185 without.
int autoHeight(Random& random, bool key) {
    const int d = d100(random);
    if (key) {
        if (d == 1) return random.random(215, 205);
        if (d <= 3) return random.random(205, 198);
        if (d <= 25) return random.random(197, 195);
        if (d <= 60) return random.random(194, 191);
        if (d <= 90) return random.random(190, 188);
        return random.random(188, 185);
    }
    if (d <= 3) return random.random(170, 162);
    if (d <= 10) return random.random(175, 171);
    if (d <= 33) return random.random(180, 176);
    if (d <= 63) return random.random(185, 181);
    if (d <= 90) return random.random(190, 186);
    return random.random(195, 191);
}

// Takes the first band whose upper height is not exceeded, so the tests must stay in ascending
// order; 187 gives 75 to 98.
int autoWeight(Random& random, int height) {
    if (height <= 170) return random.random(77, 63);
    if (height <= 175) return random.random(83, 65);
    if (height <= 180) return random.random(88, 69);
    if (height <= 185) return random.random(90, 72);
    if (height <= 190) return random.random(98, 75);
    if (height <= 195) return random.random(103, 79);
    if (height <= 200) return random.random(105, 82);
    if (height <= 205) return random.random(105, 90);
    if (height <= 210) return random.random(107, 93);
    return random.random(110, 93);
}

std::string autoPlayerType(Random& random, std::string_view preferred) {
    // Each row: the last roll of each type, in the order of the columns
    // "Full Forward", "Goal Sneak", "Normal", "Runs Hard", "Doesn't cover much
    // ground", "Defensive", "Full back" (bands as ranges).
    struct Range {
        int low;
        int high;
    };
    static constexpr std::array<std::string_view, 7> kColumns = {
        "Full Forward", "Goal Sneak", "Normal", "Runs Hard", "Doesn't cover much ground", "Defensive", "Full back"};
    std::array<Range, 7> ranges{};
    if (preferred == kForwardFifty || preferred == kForward) {
        ranges = {{{1, 25}, {26, 55}, {56, 70}, {71, 80}, {81, 90}, {91, 98}, {99, 100}}};
    } else if (preferred == kBackFifty || preferred == kBack) {
        // The forward row mirrored: the two full positions trade ranges, and so do "Goal Sneak"
        // and "Defensive". The ranges therefore do not ascend, which is why both ends are stored.
        // A roll of 40 gives "Goal Sneak" to a forward and "Defensive" to a back.
        ranges = {{{99, 100}, {91, 98}, {56, 70}, {71, 80}, {81, 90}, {26, 55}, {1, 25}}};
    } else if (preferred == kCenter) {
        ranges = {{{1, 5}, {6, 25}, {26, 55}, {56, 75}, {76, 80}, {81, 98}, {99, 100}}};
    } else if (preferred == kRuck) {
        ranges = {{{1, 15}, {16, 25}, {26, 45}, {46, 50}, {51, 70}, {71, 90}, {91, 100}}};
    } else {
        return "Normal";
    }
    const int d = d100(random);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (d >= ranges[i].low && d <= ranges[i].high) {
            return std::string(kColumns[i]);
        }
    }
    return "Normal";
}

// Counts back the full seasons the games fill: 54 games at 18 a season give targetYear - 3, and
// less than one season gives targetYear itself. A player without games gets 0 and uses no roll.
int autoDebut(Random& random, int games, int targetYear) {
    if (games <= 0) {
        return 0;
    }
    const int perSeason = getVal3(random, 18, 4);
    const int debut = targetYear - static_cast<int>(std::floor(static_cast<double>(games) / perSeason));
    return debut > targetYear ? 0 : debut;
}

// List type "r" has a fixed single year and uses no roll; the others get 1 to 3.
int autoContractYears(Random& random, std::string_view listType) { return listType == "r" ? 1 : random.random(3, 1); }

// An overall of 72 falls in the band up to 75 and earns 165000. Anything up to 30 gets the lowest
// salary, and above 100 no band matches, which gives 0.
double salaryForOverall(int overall) {
    static constexpr std::array<std::pair<int, int>, 15> kBands = {{{30, 50000},
                                                                    {35, 55000},
                                                                    {40, 60000},
                                                                    {45, 65000},
                                                                    {50, 70000},
                                                                    {55, 80000},
                                                                    {60, 100000},
                                                                    {65, 115000},
                                                                    {70, 145000},
                                                                    {75, 165000},
                                                                    {80, 185000},
                                                                    {85, 220000},
                                                                    {90, 335000},
                                                                    {95, 420000},
                                                                    {100, 470000}}};
    for (const auto& [last, salary] : kBands) {
        if (overall <= last) {
            return salary;
        }
    }
    return 0;
}

double autoSalary(std::string_view listType, int overall) { return listType == "r" ? 0.0 : salaryForOverall(overall); }

int autoNumber(Random& random) { return random.random(50, 1); }

std::string autoLineupType() { return "n"; }

std::string autoLocation(Random& random, const LocationTables& tables) { return getLocation(tables, random); }

// Applies both sliders, then a random deviation up or down. A template value of -1 skips all this
// and gives an even roll from 1 to 100.
int scaleTemplateRating(Random& random, int value, int overallSlider, int variation, int groupSlider) {
    if (value == -1) {
        return random.random(100, 1);
    }
    double v = value;
    // 50 is neutral, 0 halves and 100 gives one and a half times the value. Each slider rounds
    // before the next: 60 with an overall slider of 70 becomes 72.
    if (overallSlider != 50) {
        v = cint(v * (overallSlider + 50) / 100.0);
    }
    if (groupSlider != 50) {
        v = cint(v * (groupSlider + 50) / 100.0);
    }
    // f is a percentage, and variation has to stay below 100 or x could reach 0 and be divided by.
    // With v = 72 and f = 10 the coin decides between 72 / 0.9 = 80 and 72 * 0.9, about 65.
    const int f = random.random(variation, 0);
    const int coin = random.random(2, 1);
    const double x = (100.0 - f) / 100.0;
    int result = coin == 1 ? cint(v / x) : cint(v * x);
    // Results outside 1 to 99 are drawn again near the end they passed, so strong players do not
    // all pile up on 99.
    if (result > 99) {
        result = random.random(99, 95);
    } else if (result < 1) {
        result = random.random(5, 1);
    }
    return result;
}

// The kind decides the path: a scaled template value, a tendency around 50, or a template value
// taken over as it is. An unknown kind gives 50. The strings must match exactly.
int autoRating(Random& random, const TemplateRecord& model, std::string_view kind, int overallSlider, int groupSlider,
               int variation) {
    using R = StoredRatings;
    static constexpr std::array<std::pair<std::string_view, SqlValue R::*>, 20> kScaled = {{
        {"Crumbs", &R::crumbs},
        {"Clearance", &R::clearance},
        {"Long Kick", &R::longKick},
        {"Short Kick", &R::shortKick},
        {"KickMax", &R::kickMax},
        {"Mark Contest", &R::markContest},
        {"Mark Uncontest", &R::markUncontest},
        {"HBall", &R::hBall},
        {"Tack", &R::tack},
        {"Strength", &R::strength},
        {"Speed", &R::speed},
        {"Agility", &R::agility},
        {"Health", &R::health},
        {"HO", &R::ho},
        {"Goal Acc Grnd", &R::goalAccGrnd},
        {"Goal Acc Mark", &R::goalAccMark},
        {"Goal Sense", &R::goalSense},
        {"Def Grnd", &R::defGrnd},
        {"Def Air", &R::defAir},
        {"Def One", &R::defOne},
    }};
    // These skip the sliders and the deviation and use no roll.
    static constexpr std::array<std::pair<std::string_view, SqlValue R::*>, 5> kPlain = {{
        {"Short Kick Per", &R::shortKickPer},
        {"Long Kick Per", &R::longKickPer},
        {"HBall Per", &R::hballPer},
        {"Run Per", &R::runPer},
        {"PlayerType", &R::playerType},
    }};
    for (const auto& [k, field] : kScaled) {
        if (k == kind) {
            return scaleTemplateRating(random, cint(rowNumber(model.ratings.*field)), overallSlider, variation,
                                       groupSlider);
        }
    }
    if (kind == "FreeKickTend" || kind == "Discipline" || kind == "Inj Tend" || kind == "Rep Tend" ||
        kind == "Leadership") {
        // The template has no say here, and the caller's variation is replaced by 45, so with
        // neutral sliders the result runs up to 50 / 0.55, about 91.
        return scaleTemplateRating(random, 50, overallSlider, 45, groupSlider);
    }
    for (const auto& [k, field] : kPlain) {
        if (k == kind) {
            return cint(rowNumber(model.ratings.*field));
        }
    }
    return 50;
}

// Any one of the three is enough, and the limits themselves do not count: 192 and 93 without kRuck
// give false.
bool isKeyPos(int height, int weight, std::string_view preferred) {
    return height > 192 || preferred == kRuck || weight > 93;
}

// Codes are the place in kPlayerTypeNames counted from 1, so reordering that list changes the code
// of each name that moves. An unknown name gives -1.
int playerTypeCode(std::string_view name) {
    for (std::size_t i = 0; i < kPlayerTypeNames.size(); ++i) {
        if (kPlayerTypeNames[i] == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

}  // namespace quendara::autofill
