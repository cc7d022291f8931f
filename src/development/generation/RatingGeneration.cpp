/*
 * Completes a player form and applies the sliders to its ratings. autoFillForm runs the steps in a
 * fixed order, because later ones read earlier results: potential and games need the age, ratings
 * need the positions, and salary needs the scaled ratings. Drawn or typed ratings are copied to
 * baseValues, and setRatings scales from there into ratings, so moving a slider again does not
 * build on the last result. The four ball-use shares stand apart: they are varied in pairs from
 * their current values and kept at a sum of 100. Failures that leave no usable player throw
 * FactoryError.
 */
#include "development/generation/RatingGeneration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/ListRules.h"
#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Positions.h"

namespace quendara {

namespace {

constexpr int kKickMaxCap = 62;
constexpr int kMostGames = 450;
// Enough tries that only a nearly exhausted name list can run out.
constexpr int kNameTries = 1000;
// Four of the five share profiles never need a second draw.
constexpr int kShareTries = 1000;

// Shares has no slider and comes last in the enum, so its value 6 would index past the six stored
// sliders. It gets the neutral 50 instead.
int sectionSlider(const FactoryInputs& form, Section section) {
    if (section == Section::Shares) {
        return 50;
    }
    return form.sections[static_cast<std::size_t>(section)];
}

// Reads baseValues and writes ratings, so redrawing twice does not scale twice. A box whose base
// is kNotSet is written back as kNotSet, so baseValues must be set before a rating is redrawn.
void redrawSection(Random& random, FactoryInputs& form, Section section) {
    const auto& columns = ratingColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].section == section) {
            form.ratings[i] =
                changeRatings(random, form.baseValues[i], form.skill, form.variation, sectionSlider(form, section));
        }
    }
}

// An empty position compares unequal to every name, so an unset one never counts as a match.
bool hasPosition(const FactoryInputs& form, std::string_view position) {
    return form.preferred == position || form.secondary == position || form.third == position;
}

// The birth date is drawn before the age is needed.
int ageOf(const FactoryInputs& form) { return form.targetYear - *form.year; }

}  // namespace

// Bands of a d100 decide how far the value strays: 80 rolls in 100 add to the middle and 20
// subtract. With middle 80 and spread 20, a roll of 50 adds 0..8, a roll of 85 takes off 8..10,
// and the extremes are 60 and 100. The result never leaves middle plus or minus spread when both
// are whole numbers.
int factoryGetVal3(Random& random, double middle, double spread) {
    const int d = random.random(100, 1);
    double amount = 0;
    if (d <= 3) {
        amount = random.random(spread, 0.6 * spread);
    } else if (d <= 10) {
        amount = random.random(0.7 * spread, 0.5 * spread);
    } else if (d <= 20) {
        amount = random.random(0.5 * spread, 0.4 * spread);
    } else if (d <= 80) {
        amount = random.random(0.4 * spread, 0);
    } else if (d <= 90) {
        amount = -random.random(0.5 * spread, 0.4 * spread);
    } else if (d <= 97) {
        amount = -random.random(0.7 * spread, 0.5 * spread);
    } else {
        amount = -random.random(spread, 0.6 * spread);
    }
    return cint(middle + amount);
}

// Applies the overall slider, then the section slider, then a random variation, rounding after
// each. Rating 70 with skill 60 becomes 77 and with section 40 becomes 69; a variation draw of 5
// then gives 73 (divided by 0.95) or 66 (multiplied). The variation must stay below 100, because x
// is a divisor.
int changeRatings(Random& random, int rating, int skill, int variation, int section) {
    if (rating == kNotSet) {
        return kNotSet;
    }
    double r = rating;
    if (skill != 50) {
        r = cint(r * (skill + 50) / 100.0);
    }
    if (section != 50) {
        r = cint(r * (section + 50) / 100.0);
    }
    const int e = random.random(variation, 0);
    const double x = (100.0 - e) / 100.0;
    const int coin = random.random(2, 1);
    int result = coin == 1 ? cint(r / x) : cint(r * x);
    // Results outside 1..100 are redrawn near the limit they crossed, not cut to it, so strong
    // players do not all end at exactly 100. A base of 0 comes out as 1..5.
    if (result > 100) {
        result = random.random(100, 95);
    } else if (result < 1) {
        result = random.random(5, 1);
    }
    return result;
}

void checkTypedShares(const FactoryInputs& form) {
    const std::array<ShareValue, 4> shares = {{
        {"Short Kick %", std::optional<double>(form.rating(RatingBox::ShortKickPer))},
        {"Long Kick %", std::optional<double>(form.rating(RatingBox::LongKickPer))},
        {"Handball %", std::optional<double>(form.rating(RatingBox::HBallPer))},
        {"Run %", std::optional<double>(form.rating(RatingBox::RunPer))},
    }};
    // Unset shares are drawn whole by the auto fill.
    if (std::any_of(shares.begin(), shares.end(), [](const ShareValue& s) { return *s.value == kNotSet; })) return;
    // Only a complete set is judged; the message of sharesProblem becomes the text of the
    // exception.
    if (auto bad = sharesProblem(shares)) throw FactoryError(*bad);
}

// Moves shares between short and long kick and between handball and run, then repairs the sum
// through run. From 16, 54, 20 and 10, with a draw of 10 and the first coin side for both pairs,
// they become 18, 49, 22 and 9; that makes 98, so run rises to 11. It starts from the current
// shares, not from baseValues, so repeated calls drift.
void changeRatingsPer(Random& random, FactoryInputs& form) {
    int& shortPer = form.rating(RatingBox::ShortKickPer);
    int& longPer = form.rating(RatingBox::LongKickPer);
    int& hballPer = form.rating(RatingBox::HBallPer);
    int& runPer = form.rating(RatingBox::RunPer);
    const std::array<int*, 4> all = {&shortPer, &longPer, &hballPer, &runPer};
    if (std::any_of(all.begin(), all.end(), [](const int* share) { return *share == kNotSet; })) return;
    checkTypedShares(form);
    const int variation = std::min(form.variation, 15);
    // One partner is divided by b and the other multiplied by it, so one grows while the other
    // shrinks. Rounding and unequal sizes mean the pair's total may change, which the sum repair
    // below settles.
    auto movePair = [&](int& first, int& second) {
        const int a = random.random(variation, 1);
        const double b = (100.0 - a) / 100.0;
        if (random.random(2, 1) == 1) {
            first = cint(first / b);
            second = cint(second * b);
        } else {
            second = cint(second / b);
            first = cint(first * b);
        }
    };
    movePair(shortPer, longPer);
    movePair(hballPer, runPer);
    const int s = runPer + hballPer + shortPer + longPer;
    if (s > 100) {
        runPer -= s - 100;
    } else if (s < 100) {
        runPer += 100 - s;
    }
    // Run absorbed the whole correction and may have fallen below 1. Long kick pays for lifting it
    // back, keeping the sum: at run -3, long kick loses 4 and run gains 4.
    if (runPer < 1) {
        longPer = longPer + runPer - 1;
        runPer = 1;
    }
    // A share pushed below 0 takes what it lacks from the largest; the four
    // still make 100.
    for (int* share : all) {
        // The loop ends because the four sum to 100: the largest is then at least 25 and cannot be
        // the negative share itself.
        while (*share < 0) {
            int* largest = *std::max_element(all.begin(), all.end(), [](int* a, int* b) { return *a < *b; });
            const int moved = std::min(-*share, *largest);
            *largest -= moved;
            *share += moved;
        }
    }
}

// Redraws every section from baseValues, while the shares go through changeRatingsPer. The share
// check comes first, so an invalid typed set throws before a rating has changed.
void setRatings(Random& random, FactoryInputs& form) {
    checkTypedShares(form);
    redrawSection(random, form, Section::Kicking);
    int& kickMax = form.rating(RatingBox::KickMax);
    // The general redraw can reach 100, so the lower ceiling for this rating is applied
    // separately, straight after its section.
    kickMax = std::min(kickMax, kKickMaxCap);
    redrawSection(random, form, Section::Skill);
    redrawSection(random, form, Section::Mark);
    redrawSection(random, form, Section::Defence);
    redrawSection(random, form, Section::Athleticism);
    changeRatingsPer(random, form);
    redrawSection(random, form, Section::Misc);
}

// Redraws a single section. Shares have no base-value redraw and are only moved in pairs; the Misc
// section moves them too, before its own ratings.
void shuffleSection(Random& random, FactoryInputs& form, Section section) {
    if (section == Section::Shares) {
        changeRatingsPer(random, form);
        return;
    }
    if (section == Section::Misc) {
        changeRatingsPer(random, form);
    }
    redrawSection(random, form, section);
}

namespace {

// A key position left unset is a coin flip, as an answer that is neither
// yes nor no is.
bool keyOrDraw(const std::optional<bool>& key, Random& random) { return key ? *key : parseYesNo({}, random) != 0; }

}  // namespace

// Replaces the whole improvement set, typed values included; autoFillForm saves those beforehand
// and puts them back with keepGiven. Unset inputs are passed as -1 or "-1".
void calcPots(Random& random, FactoryInputs& form) {
    const bool key = keyOrDraw(form.key, random);
    form.impr =
        autofill::improvementValues(random, &factoryGetVal3, key, toStored(form.preferred), toStored(form.secondary),
                                    toStored(form.third), toStored(form.potential), toStored(form.games));
}

// Replaces every Plim point, so a caller that wants to keep typed ones must save them first. The
// rule returns whole numbers with -1 for unset, which fromStored turns into empty boxes.
void calcInitialPlim(Random& random, FactoryInputs& form) {
    const bool key = keyOrDraw(form.key, random);
    const autofill::ZoneValues z =
        autofill::startingPlim(random, key, toStored(form.preferred), toStored(form.secondary), toStored(form.third),
                               toStored(form.games), false);
    for (std::size_t i = 0; i < 6; ++i) {
        form.plim.field[i] = fromStored<double>(z.field[i]);
    }
    form.plim.nk = fromStored<double>(z.nk);
    form.plim.k = fromStored<double>(z.k);
}

// Sums 21 of the 29 boxes; maximum kick, the four shares, leadership and the injury and report
// tendencies stay out. Each unset rating would count as -1, so the result is meaningful only once
// ratings are filled.
int formOverall(const FactoryInputs& form) {
    static constexpr RatingBox kSum[] = {
        RatingBox::Crumbs,      RatingBox::Clearance,     RatingBox::HBall,      RatingBox::Tack,
        RatingBox::Ho,          RatingBox::Strength,      RatingBox::Speed,      RatingBox::Agility,
        RatingBox::Health,      RatingBox::LongKick,      RatingBox::ShortKick,  RatingBox::GoalAccGrnd,
        RatingBox::GoalSense,   RatingBox::GoalAccMark,   RatingBox::Discipline, RatingBox::FreeKickTend,
        RatingBox::MarkContest, RatingBox::MarkUncontest, RatingBox::DefGrnd,    RatingBox::DefAir,
        RatingBox::DefOne,
    };
    int sum = 0;
    for (RatingBox b : kSum) {
        sum += form.rating(b);
    }
    // Clamped before the cast because getOverall is handed a 16-bit value; a form with all ratings
    // unset sums to -21 and is passed as 0.
    return getOverall(static_cast<std::int16_t>(std::clamp(sum, 0, 32767)));
}

namespace {

void fillName(Random& random, FactoryInputs& form, const AutoFillContext& context) {
    if (!form.name) {
        if (context.names == nullptr) {
            throw FactoryError("No name lists are loaded to name the new player.");
        }
        std::string name;
        for (int tries = 0;; ++tries) {
            if (tries == kNameTries) {
                throw FactoryError("No free player name could be drawn from the name lists.");
            }
            name = drawFullName(*context.names, random);
            // Without a nameTaken callback every drawn name is accepted; with one, taken names are
            // redrawn until kNameTries draws have been refused.
            if (!context.nameTaken || !context.nameTaken(name)) {
                break;
            }
        }
        form.name = name;
    }
}

// The key position first, from the body and position as they stand; then the
// positions, with the key position already chosen.
void fillPositions(Random& random, FactoryInputs& form) {
    // An empty optional compares lower than any number, so an unset height or weight does not make
    // a key player. With body and position all unset the answer is therefore false, never empty.
    if (!form.key) form.key = form.height >= 193 || form.preferred == kRuck || form.weight >= 94;
    if (!form.preferred) {
        autofill::PositionAnswer a{toStored(form.preferred), toStored(form.secondary), toStored(form.third),
                                   *form.key ? "Yes" : "No"};
        autofill::drawPositions(random, a);
        // All three positions are taken from the answer, and a "-1" among them turns back into
        // empty, so the steps below can replace it with the preferred position.
        form.preferred = fromStored(a.preferred);
        form.secondary = fromStored(a.secondary);
        form.third = fromStored(a.third);
    }
    if (!form.secondary) {
        form.secondary = form.preferred;
    }
    if (!form.third) {
        form.third = form.preferred;
    }
}

void fillPotential(Random& random, FactoryInputs& form, int age) {
    // Middles fall with age, from 80 up to age 18 to 10 from age 32. Each spread is no larger than
    // its middle, so a draw stays within 0..100 and cannot be mistaken for the unset marker -1.
    if (!form.potential) {
        if (age <= 18) {
            form.potential = factoryGetVal3(random, 80, 20);
        } else if (age <= 22) {
            form.potential = factoryGetVal3(random, 60, 20);
        } else if (age <= 25) {
            form.potential = factoryGetVal3(random, 50, 20);
        } else if (age <= 28) {
            form.potential = factoryGetVal3(random, 40, 20);
        } else if (age <= 31) {
            form.potential = factoryGetVal3(random, 20, 20);
        } else {
            form.potential = factoryGetVal3(random, 10, 10);
        }
    }
}

// Ratings still unset, around one drawn level.
void fillRatings(Random& random, FactoryInputs& form) {
    if (std::count(form.ratings.begin(), form.ratings.end(), kNotSet) > 0) {
        // One roll sets the level for all missing ratings, so they fit together. A roll of 50
        // gives level 70, with v 75 and w 65; 95 of the 250 rolls land on the lowest level, 20.
        const int t = random.random(250, 1);
        const int u = t <= 2     ? 90
                      : t <= 13  ? 80
                      : t <= 40  ? 75
                      : t <= 67  ? 70
                      : t <= 95  ? 65
                      : t <= 125 ? 60
                      : t <= 155 ? 40
                                 : 20;
        const int v = u + 5;
        const int w = u - 5;
        const bool keyPlayer = form.key == true;
        const bool backFifty = hasPosition(form, kBackFifty);
        // Takes a function, not a value, so that a rating already typed uses no draw from the
        // generator.
        auto fill = [&](RatingBox b, auto value) {
            int& box = form.rating(b);
            if (box == kNotSet) {
                box = value();
            }
        };
        // Key players get the higher value for kicking distance and strength; the next group, led
        // by accuracy and speed, is the reverse.
        for (RatingBox b : {RatingBox::LongKick, RatingBox::ShortKick, RatingBox::Strength}) {
            fill(b, [&] { return keyPlayer ? v : w; });
        }
        for (RatingBox b : {RatingBox::GoalAccGrnd, RatingBox::GoalAccMark, RatingBox::HBall, RatingBox::Crumbs,
                            RatingBox::Clearance, RatingBox::Speed, RatingBox::Agility}) {
            fill(b, [&] { return keyPlayer ? w : v; });
        }
        fill(RatingBox::KickMax, [&] { return keyPlayer ? 58 : 52; });
        fill(RatingBox::MarkContest, [&] { return keyPlayer ? u + 8 : u - 8; });
        fill(RatingBox::MarkUncontest, [&] { return keyPlayer ? u - 3 : v; });
        fill(RatingBox::DefGrnd,
             [&] { return keyPlayer ? (backFifty ? u + 4 : u - 10) : (backFifty ? u + 10 : u - 5); });
        fill(RatingBox::DefAir,
             [&] { return keyPlayer ? (backFifty ? u + 10 : u - 5) : (backFifty ? u + 4 : u - 10); });
        for (RatingBox b : {RatingBox::DefOne, RatingBox::Tack}) {
            fill(b, [&] { return backFifty ? v : w; });
        }
        fill(RatingBox::Ho, [&] { return hasPosition(form, kRuck) ? random.random(95, 70) : random.random(50, 10); });
        fill(RatingBox::GoalSense,
             [&] { return hasPosition(form, kForwardFifty) ? random.random(95, 70) : random.random(70, 25); });
        fill(RatingBox::Health, [&] { return hasPosition(form, kCenter) ? u + 10 : u - 10; });
        for (RatingBox b : {RatingBox::FreeKickTend, RatingBox::Discipline, RatingBox::Leadership, RatingBox::InjTend,
                            RatingBox::RepTend}) {
            fill(b, [&] { return factoryGetVal3(random, 50, 50); });
        }
    }
}

// A whole profile whenever one of the shares is unset, so that a saved
// player never keeps a share of -1 and the four add up to 100.
void fillShares(Random& random, FactoryInputs& form) {
    const std::array<RatingBox, 4> shares = {RatingBox::LongKickPer, RatingBox::ShortKickPer, RatingBox::HBallPer,
                                             RatingBox::RunPer};
    // One missing share discards the typed ones too, because the profiles only make sense as a
    // whole.
    if (std::any_of(shares.begin(), shares.end(), [&](RatingBox b) { return form.rating(b) == kNotSet; })) {
        int tries = 0;
        do {
            if (++tries > kShareTries) {
                throw FactoryError("No set of ball-use shares adding up to 100 could be drawn.");
            }
            int longPer = 0;
            int shortPer = 0;
            int hballPer = 0;
            switch (random.random(5, 1)) {
            case 1:
                longPer = random.random(62, 58), shortPer = random.random(12, 8), hballPer = random.random(29, 25);
                break;
            case 2:
                longPer = random.random(56, 52), shortPer = random.random(18, 14), hballPer = random.random(29, 25);
                break;
            case 3:
                longPer = random.random(48, 44), shortPer = random.random(19, 15), hballPer = random.random(34, 30);
                break;
            case 4:
                longPer = random.random(44, 40), shortPer = random.random(16, 12), hballPer = random.random(44, 40);
                break;
            default:
                longPer = random.random(34, 30), shortPer = random.random(14, 10), hballPer = random.random(52, 48);
                break;
            }
            form.rating(RatingBox::LongKickPer) = longPer;
            form.rating(RatingBox::ShortKickPer) = shortPer;
            form.rating(RatingBox::HBallPer) = hballPer;
            // Run is what the other three leave of 100. Draws of 60, 10 and 27 leave 3; draws of
            // 62, 12 and 29 leave -3, so the loop starts again with a newly chosen profile.
            form.rating(RatingBox::RunPer) = 100 - longPer - shortPer - hballPer;
        } while (form.rating(RatingBox::RunPer) <= 0);
    }
}

void fillDebut(Random& random, FactoryInputs& form) {
    if (!form.debut) {
        // A player without games has no debut year, stored as 0.
        if (*form.games <= 0) {
            form.debut = 0;
        } else {
            const int perSeason = factoryGetVal3(random, 18, 4);
            // Games divided by 14..22 a season give the years since the debut: 100 games at 18 a
            // season is 5 full years, so 2015 for target year 2020. Born in 2000, that player
            // would have been under 17, so a year from 2018 to 2021 is drawn instead, and 2021,
            // still ahead, becomes 0.
            int debut = form.targetYear - static_cast<int>(std::floor(static_cast<double>(*form.games) / perSeason));
            const int year = *form.year;
            if (debut < year + 17) {
                debut = random.random(year + 21, year + 18);
                if (debut > form.targetYear) {
                    debut = 0;
                }
            }
            form.debut = debut;
        }
    }
}

void fillListDetails(Random& random, FactoryInputs& form) {
    if (!form.contract) {
        // Reads the list type before its default is set below; an unset type therefore draws 1..3
        // years like any type other than "r".
        form.contract = form.lineupType == "r" ? 1 : random.random(3, 1);
    }
    if (!form.salary) {
        // Needs every rating filled and scaled, so it must run after setRatings.
        form.salary = autofill::salaryForOverall(formOverall(form));
    }
    // Number 0 counts as not given, the same as an empty box.
    if (!form.number || *form.number == 0) {
        form.number = random.random(50, 1);
    }
    if (!form.lineupType) {
        form.lineupType = "n";
    }
}

// Puts the values saved before a draw back over the drawn set, leaving drawn ones only where
// nothing was given.
void keepGiven(autofill::ZoneValues& drawn, const autofill::ZoneValues& given) {
    for (std::size_t i = 0; i < drawn.field.size(); ++i) {
        if (given.field[i] != kNotSet) drawn.field[i] = given.field[i];
    }
    if (given.nk != kNotSet) drawn.nk = given.nk;
    if (given.k != kNotSet) drawn.k = given.k;
}

void keepGiven(PlimBoxes& drawn, const PlimBoxes& given) {
    for (std::size_t i = 0; i < drawn.field.size(); ++i) {
        if (given.field[i]) drawn.field[i] = given.field[i];
    }
    if (given.nk) drawn.nk = given.nk;
    if (given.k) drawn.k = given.k;
}

void fillHomeTown(Random& random, FactoryInputs& form, const AutoFillContext& context) {
    // State and town are drawn as a pair, since a town belongs to one state; if either is missing,
    // the other is replaced as well.
    if (!form.state || !form.town) {
        if (context.locations == nullptr) {
            throw FactoryError("No state and town tables are loaded to give the new player a home town.");
        }
        const std::string place = getLocation(*context.locations, random);
        const auto bar = place.find('|');
        form.state = place.substr(0, bar);
        form.town = bar == std::string::npos ? std::string() : place.substr(bar + 1);
    }
}

}  // namespace

// Fills what is unset and then scales the ratings. A second call on the same form finds little to
// fill but takes the scaled ratings as the new base, so the sliders are applied again on top.
void autoFillForm(Random& random, FactoryInputs& form, const AutoFillContext& context) {
    // Checked before the first draw, so a bad set of typed shares throws while form and generator
    // are untouched.
    checkTypedShares(form);
    // 1. Name.
    fillName(random, form, context);
    // 2, 3. Key position and positions.
    fillPositions(random, form);
    // 4. Birth date.
    const autofill::BirthDate dob =
        autofill::autoDOB(random, form.targetYear, toStored(form.day), toStored(form.month), toStored(form.year));
    form.day = dob.day;
    form.month = dob.month;
    form.year = dob.year;
    // 5. Potential by age.
    const int age = ageOf(form);
    fillPotential(random, form, age);
    // 6. Games.
    if (!form.games) {
        // Years past 18 times 6..26 games a season: age 23 at 16 gives 80. Ages up to 18 give zero
        // or less and are clamped to 0, and long careers stop at kMostGames.
        form.games = std::clamp(cint((age - 18) * static_cast<double>(factoryGetVal3(random, 16, 10))), 0, kMostGames);
    }
    // 7, 8. Development values: drawn as a set, given only where unset, so
    // that a value typed or chosen is kept.
    const autofill::ZoneValues im = form.impr;
    // The saved copy is needed because calcPots overwrites the set even when just one value is
    // missing.
    if (im.nk == kNotSet || im.k == kNotSet || std::count(im.field.begin(), im.field.end(), kNotSet) > 0) {
        calcPots(random, form);
        keepGiven(form.impr, im);
    }
    if (form.plim.anyUnset()) {
        const PlimBoxes given = form.plim;
        calcInitialPlim(random, form);
        keepGiven(form.plim, given);
    }
    // 9. Ratings.
    fillRatings(random, form);
    // 10. Ball-use shares.
    fillShares(random, form);
    // 11. The sliders scale every rating, the typed ones included.
    form.baseValues = form.ratings;
    setRatings(random, form);
    // 12-14. Type and body.
    if (!form.playerType) {
        form.playerType = autofill::autoPlayerType(random, toStored(form.preferred));
    }
    if (!form.height) {
        // The key position is settled by now, so the drawn height follows from it; weight follows
        // from height and must come after.
        form.height = autofill::autoHeight(random, form.key == true);
    }
    if (!form.weight) {
        form.weight = autofill::autoWeight(random, *form.height);
    }
    // 15. Debut.
    fillDebut(random, form);
    // 16-19. List details.
    fillListDetails(random, form);
    // 20. Home town.
    fillHomeTown(random, form, context);
    // 21. Club.
    if (!form.club && !context.slotClubs.empty()) {
        // With no clubs on offer the club stays empty. The pick counts from 1, hence the step down
        // for the index.
        const int pick = random.random(static_cast<double>(context.slotClubs.size()), 1);
        form.club = context.slotClubs[static_cast<std::size_t>(pick - 1)];
    }
}

}  // namespace quendara
