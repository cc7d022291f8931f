/*
 * Draws values for a player's boxes from the shared autofill rules and writes them into the sheet
 * as text. autoFill serves one button: it checks that the inputs its rule needs are there, calls
 * the rule with the context's random source and stores the answer, or returns a refusal and leaves
 * the sheet alone. fillStats runs the buttons through autoFill in a fixed order, because later
 * rules read boxes that earlier ones fill. The sheet is the only state passed between steps, so
 * changing the order changes what a rule sees.
 */
#include "editors/players/PlayerEditorFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "development/generation/AutoFillRules.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

// A rating's button, keyed by the box it fills.
struct RatingButton {
    SheetField box;
    // Passed to autofill::autoRating to pick the rating out of the template, so the spelling has
    // to be one that rule knows.
    std::string_view kind;
    // A pointer to member, so the table names a slider without holding its value; autoFill applies
    // it to the context's sliders as c.sliders.*(r->group).
    int FillSliders::*group;
};

// A rating listed here gets its button from fillButtons and its rule from autoFill with no further
// code. To be part of a fill it must also be run by fillStats.
const std::array<RatingButton, 25> kRatingButtons = {{
    {SheetField::LongKick, "Long Kick", &FillSliders::kicking},
    {SheetField::ShortKick, "Short Kick", &FillSliders::kicking},
    {SheetField::KickMax, "KickMax", &FillSliders::kicking},
    {SheetField::GoalAccuracyInPlay, "Goal Acc Grnd", &FillSliders::kicking},
    {SheetField::GoalAccuracySetShot, "Goal Acc Mark", &FillSliders::kicking},
    {SheetField::GoalSense, "Goal Sense", &FillSliders::kicking},
    {SheetField::Strength, "Strength", &FillSliders::athleticism},
    {SheetField::Speed, "Speed", &FillSliders::athleticism},
    {SheetField::Agility, "Agility", &FillSliders::athleticism},
    {SheetField::Health, "Health", &FillSliders::athleticism},
    {SheetField::Crumbs, "Crumbs", &FillSliders::skill},
    {SheetField::Clearance, "Clearance", &FillSliders::skill},
    {SheetField::Handball, "HBall", &FillSliders::skill},
    {SheetField::Leadership, "Leadership", &FillSliders::skill},
    {SheetField::MarkContested, "Mark Contest", &FillSliders::mark},
    {SheetField::MarkUncontested, "Mark Uncontest", &FillSliders::mark},
    {SheetField::Tackling, "Tack", &FillSliders::defence},
    {SheetField::DefenceGround, "Def Grnd", &FillSliders::defence},
    {SheetField::DefenceAir, "Def Air", &FillSliders::defence},
    {SheetField::DefenceOneOnOne, "Def One", &FillSliders::defence},
    {SheetField::FreeKickTendency, "FreeKickTend", &FillSliders::misc},
    {SheetField::Discipline, "Discipline", &FillSliders::misc},
    {SheetField::HitOut, "HO", &FillSliders::misc},
    {SheetField::InjuryTendency, "Inj Tend", &FillSliders::misc},
    {SheetField::ReportTendency, "Rep Tend", &FillSliders::misc},
}};

// The order must match the values array in putZones: the six field zones, then non-key, then key.
// Swapping two entries would put a zone's number into another zone's box without any error.
constexpr std::array<SheetField, 8> kImprBoxes = {SheetField::ImprovementRuck,    SheetField::ImprovementBackFifty,
                                                  SheetField::ImprovementBack,    SheetField::ImprovementCenter,
                                                  SheetField::ImprovementForward, SheetField::ImprovementForwardFifty,
                                                  SheetField::ImprovementNonKey,  SheetField::ImprovementKey};
// Same order as kImprBoxes, for the same reason.
constexpr std::array<SheetField, 8> kPlimBoxes = {
    SheetField::PlimRuck,    SheetField::PlimBackFifty,    SheetField::PlimBack,   SheetField::PlimCenter,
    SheetField::PlimForward, SheetField::PlimForwardFifty, SheetField::PlimNonKey, SheetField::PlimKey};
// Runs parallel to kShareFields: the draw for kPerKinds[i] ends up in the box kShareFields[i].
constexpr std::array<std::string_view, 4> kPerKinds = {"Short Kick Per", "Long Kick Per", "HBall Per", "Run Per"};

// A template's four shares made to add up to 100, as the editor keeps
// them: each at least 1, in proportion, the rest going to the shares
// closest to their next point.
std::array<int, 4> sharesOfHundred(std::array<int, 4> v) {
    // Raising zeros and negatives first also keeps the total at 4 or more, so the division below
    // never meets zero.
    for (int& x : v) x = std::max(x, 1);
    const int total = v[0] + v[1] + v[2] + v[3];
    if (total == 100) return v;
    std::array<double, 4> exact{};
    std::array<int, 4> out{};
    int sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Multiplying by 100.0 makes this a floating-point division; the fraction it keeps decides
        // who gets the leftover points.
        exact[i] = v[i] * 100.0 / total;
        out[i] = std::max(1, static_cast<int>(std::floor(exact[i])));
        sum += out[i];
    }
    // Rounding down can leave points over. From 60, 60, 60, 30 the exact shares are 28.57 three
    // times and 14.29, rounded down to 28, 28, 28, 14, which is 98. The first two shares get a
    // point each, giving 29, 29, 28, 14; on a tie the earlier share wins because the comparison is
    // strict.
    while (sum < 100) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < out.size(); ++i) {
            if (exact[i] - out[i] > exact[best] - out[best]) best = i;
        }
        ++out[best];
        ++sum;
    }
    // Lifting tiny shares to 1 can overshoot instead. From 200, 1, 1, 1 the result is first 98, 1,
    // 1, 1, which is 101, and the largest drops to 97. With four shares above 100 in total the
    // largest is at least 26, so taking a point from it cannot break the minimum of 1.
    while (sum > 100) {
        const auto most = std::max_element(out.begin(), out.end());
        --*most;
        --sum;
    }
    return out;
}

// Null means the box has no rating button, which autoFill takes as the sign to try its other
// buttons. The pointer leads into the constant table and stays valid.
const RatingButton* ratingButton(SheetField field) {
    for (const RatingButton& b : kRatingButtons) {
        if (b.box == field) return &b;
    }
    return nullptr;
}

// A drawn number goes into its pick list: held to the list's range, since a
// box can only show its own items.
void putNumber(PlayerSheet& sheet, SheetField box, int value, int thisYear) {
    const EditorBox* b = findBox(box);
    // -1 is the unset mark and passes through unclamped; holding it to the range would turn an
    // unset box into the lowest item.
    if (b != nullptr && value != -1) {
        switch (b->kind) {
        case BoxKind::Numbers:
        case BoxKind::Day:
        case BoxKind::Month: value = std::clamp(value, b->low, b->high); break;
        // With thisYear 2020, a drawn 2025 becomes 2020 and 1850 becomes 1900. std::clamp needs
        // its bounds in order, so thisYear must not be below 1900.
        case BoxKind::Year: value = std::clamp(value, 1900, thisYear); break;
        case BoxKind::Debut:
            // A debut of 0 is kept as a value of its own and not lifted to 1900.
            if (value != 0) value = std::clamp(value, 1900, thisYear);
            break;
        default: break;
        }
    }
    sheet.set(box, std::to_string(value));
}

// Anything but exactly "Yes" counts as no, an unset box included, which is why callers go through
// needKey first.
bool keyFlag(const PlayerSheet& sheet) { return sheet.get(SheetField::KeyPosition) == "Yes"; }

// The rules take whole numbers, so the box's number is converted here. An unset box is not caught;
// callers for which that matters check before.
int whole(const PlayerSheet& sheet, SheetField box) { return cint(sheet.number(box)); }

// The rating and share rules dereference c.model, so this has to come before them.
std::optional<FillRefusal> needTemplate(const FillContext& c) {
    if (c.model == nullptr) return FillRefusal{"Select a Template First", SheetField::Template};
    return std::nullopt;
}

// Without this check an unset key position would be read by keyFlag as a plain no.
std::optional<FillRefusal> needKey(const PlayerSheet& s) {
    if (s.unset(SheetField::KeyPosition)) return FillRefusal{"Choose if key pos first", SheetField::KeyPosition};
    return std::nullopt;
}

// The age is the target year less the birth year, so an unset year would otherwise be subtracted
// as if it were real.
std::optional<FillRefusal> needYear(const PlayerSheet& s) {
    if (s.unset(SheetField::BirthYear)) return FillRefusal{"Choose a DOB year first", SheetField::BirthYear};
    return std::nullopt;
}

// Spreads one set of zone values over eight boxes. With asNumbers each value is held to its box's
// list by putNumber; without it the value is written just as the rule gave it, as the Plim boxes
// need no pick-list range here.
void putZones(PlayerSheet& sheet, const std::array<SheetField, 8>& boxes, const autofill::ZoneValues& z, bool asNumbers,
              int thisYear) {
    const std::array<int, 8> values = {z.field[0], z.field[1], z.field[2], z.field[3],
                                       z.field[4], z.field[5], z.nk,       z.k};
    for (std::size_t i = 0; i < 8; ++i) {
        if (asNumbers) {
            putNumber(sheet, boxes[i], values[i], thisYear);
        } else {
            sheet.set(boxes[i], std::to_string(values[i]));
        }
    }
}

}  // namespace

const std::vector<SheetField>& fillButtons() {
    // Built once on the first call and kept for the whole run, so callers may hold on to the
    // reference.
    static const std::vector<SheetField> buttons = [] {
        using F = SheetField;
        std::vector<SheetField> b = {
            F::PreferredPosition, F::BirthDay, F::Potential, F::Games,      F::ImprovementRuck,
            F::PlimRuck,          F::Height,   F::Weight,    F::PlayerType, F::Debut,
            F::ContractYears,     F::Salary,   F::Number,    F::LineupType, F::State,
            F::ShortKickShare,
        };
        // Appends the 25 rating buttons to the 16 above, in table order.
        for (const RatingButton& r : kRatingButtons) b.push_back(r.box);
        return b;
    }();
    return buttons;
}

// Returns nothing when the button ran, and also for a box that has no button, in which case the
// sheet is untouched. Each refusal is returned before the first write of its branch, so a refused
// button leaves no half-filled boxes.
std::optional<FillRefusal> autoFill(SheetField button, PlayerSheet& s, FillContext& c) {
    Random& rnd = c.random;
    const int year = c.thisYear;
    if (const RatingButton* r = ratingButton(button)) {
        if (auto refused = needTemplate(c)) return refused;
        // The strength of a rating comes from two sliders, the overall one and that of the
        // rating's group.
        putNumber(s, r->box, autofill::autoRating(rnd, *c.model, r->kind, c.sliders.overall, c.sliders.*(r->group), 0),
                  year);
        return std::nullopt;
    }
    if (button == SheetField::PreferredPosition) {
        // The rule is given the current four boxes and answers with all four, so key position is
        // settled together with the positions.
        const auto a =
            autofill::autoPositions(rnd, s.get(SheetField::PreferredPosition), s.get(SheetField::SecondaryPosition),
                                    s.get(SheetField::ThirdPosition), s.get(SheetField::KeyPosition));
        s.set(SheetField::PreferredPosition, a.preferred);
        s.set(SheetField::SecondaryPosition, a.secondary);
        s.set(SheetField::ThirdPosition, a.third);
        s.set(SheetField::KeyPosition, a.key);
    } else if (button == SheetField::BirthDay) {
        // The target year steers the draw, while thisYear only bounds what the year list can show;
        // the two may differ.
        const auto d = autofill::autoDOB(rnd, c.targetYear, whole(s, SheetField::BirthDay),
                                         whole(s, SheetField::BirthMonth), whole(s, SheetField::BirthYear));
        putNumber(s, SheetField::BirthDay, d.day, year);
        putNumber(s, SheetField::BirthMonth, d.month, year);
        putNumber(s, SheetField::BirthYear, d.year, year);
    } else if (button == SheetField::Potential || button == SheetField::Games) {
        if (auto refused = needYear(s)) return refused;
        // A target year of 2020 and a birth year of 1998 give an age of 22.
        const int age = c.targetYear - whole(s, SheetField::BirthYear);
        if (button == SheetField::Potential) {
            putNumber(s, SheetField::Potential, autofill::autoPotential(rnd, age), year);
        } else {
            putNumber(s, SheetField::Games, autofill::autoGames(rnd, age, 350), year);
        }
    } else if (button == SheetField::ImprovementRuck) {
        if (auto refused = needKey(s)) return refused;
        // Potential and games are read as they stand, so a fill has to settle both before this
        // button.
        const auto z = autofill::autoImpr(rnd, keyFlag(s), s.get(SheetField::PreferredPosition),
                                          s.get(SheetField::SecondaryPosition), s.get(SheetField::ThirdPosition),
                                          s.number(SheetField::Potential), whole(s, SheetField::Games));
        putZones(s, kImprBoxes, z, true, year);
    } else if (button == SheetField::PlimRuck) {
        if (auto refused = needKey(s)) return refused;
        const auto z = autofill::autoPlim(rnd, keyFlag(s), s.get(SheetField::PreferredPosition),
                                          s.get(SheetField::SecondaryPosition), s.get(SheetField::ThirdPosition),
                                          whole(s, SheetField::Games));
        putZones(s, kPlimBoxes, z, false, year);
    } else if (button == SheetField::Height) {
        if (auto refused = needKey(s)) return refused;
        putNumber(s, SheetField::Height, autofill::autoHeight(rnd, keyFlag(s)), year);
    } else if (button == SheetField::Weight) {
        // Weight is drawn from the height, so there is nothing to draw from while that box is
        // unset.
        if (s.unset(SheetField::Height)) return FillRefusal{"Choose a height first", SheetField::Height};
        putNumber(s, SheetField::Weight, autofill::autoWeight(rnd, whole(s, SheetField::Height)), year);
    } else if (button == SheetField::PlayerType) {
        if (s.get(SheetField::PreferredPosition).empty())
            return FillRefusal{"Select a Preferred Position first", SheetField::PreferredPosition};
        s.set(SheetField::PlayerType, autofill::autoPlayerType(rnd, s.get(SheetField::PreferredPosition)));
    } else if (button == SheetField::Debut) {
        putNumber(s, SheetField::Debut, autofill::autoDebut(rnd, whole(s, SheetField::Games), c.targetYear), year);
    } else if (button == SheetField::ContractYears) {
        putNumber(s, SheetField::ContractYears, autofill::autoContractYears(rnd, s.get(SheetField::LineupType)), year);
    } else if (button == SheetField::Salary) {
        // Uses the Overall box as it stands and draws nothing at random; fillStats refreshes that
        // box just before this button.
        s.set(SheetField::Salary,
              numberText(autofill::autoSalary(s.get(SheetField::LineupType), whole(s, SheetField::Overall))));
    } else if (button == SheetField::Number) {
        putNumber(s, SheetField::Number, autofill::autoNumber(rnd), year);
    } else if (button == SheetField::LineupType) {
        s.set(SheetField::LineupType, autofill::autoLineupType());
    } else if (button == SheetField::State) {
        if (c.locations == nullptr) {
            std::string message = "The state and town tables could not be read, so no home town can be drawn.";
            if (!c.locationsError.empty()) message += "\n\n" + c.locationsError;
            return FillRefusal{message, SheetField::State};
        }
        const std::string loc = autofill::autoLocation(rnd, *c.locations);
        // The draw reads as state, bar, town. Without a bar, find gives npos, substr then takes
        // the whole text as the state, and the town is left empty.
        const auto bar = loc.find('|');
        const std::string state = loc.substr(0, bar);
        // A state of the table that the list does not offer counts as other.
        s.set(SheetField::State, isBoxItem(*findBox(SheetField::State), state, year) ? state : "OTH");
        s.set(SheetField::Town, bar == std::string::npos ? std::string() : loc.substr(bar + 1));
    } else if (button == SheetField::ShortKickShare) {
        if (auto refused = needTemplate(c)) return refused;
        // All four shares are drawn before any is written, because balancing them to 100 needs the
        // full set. They come out between 1 and 97, and a pick list narrower than that would make
        // putNumber's clamping upset the total.
        std::array<int, 4> shares{};
        for (std::size_t i = 0; i < kShareFields.size(); ++i) {
            shares[i] = autofill::autoRating(rnd, *c.model, kPerKinds[i], c.sliders.overall, c.sliders.skill, 0);
        }
        shares = sharesOfHundred(shares);
        for (std::size_t i = 0; i < kShareFields.size(); ++i) putNumber(s, kShareFields[i], shares[i], year);
    }
    return std::nullopt;
}

// The template is checked up front, since otherwise positions and birth date would already be
// changed when the first rating refused.
std::optional<FillRefusal> fillStats(bool fillAll, PlayerSheet& s, FillContext& c) {
    if (auto refused = needTemplate(c)) return refused;
    std::optional<FillRefusal> refused;
    // The first refusal is kept and turns the later runs into no-ops; boxes filled before it keep
    // their new values.
    auto run = [&](SheetField button) {
        if (!refused) refused = autoFill(button, s, c);
    };
    // Each of these buttons fills the box it is keyed by.
    auto runIfUnset = [&](SheetField button) {
        if (fillAll || s.unset(button)) run(button);
    };
    // Positions and key position come first because improvement, Plim, height and player type read
    // them. The birth date follows, as potential and games need its year. Both buttons run in
    // either mode and pass the current boxes to their rules.
    run(SheetField::PreferredPosition);
    run(SheetField::BirthDay);
    runIfUnset(SheetField::Potential);
    runIfUnset(SheetField::Games);
    // Also run in either mode, after potential and games, which feed these zones.
    run(SheetField::ImprovementRuck);
    run(SheetField::PlimRuck);
    static constexpr SheetField kStep7[] = {SheetField::LongKick,
                                            SheetField::ShortKick,
                                            SheetField::GoalAccuracyInPlay,
                                            SheetField::GoalAccuracySetShot,
                                            SheetField::KickMax,
                                            SheetField::HitOut,
                                            SheetField::Handball,
                                            SheetField::Crumbs,
                                            SheetField::Clearance,
                                            SheetField::GoalSense,
                                            SheetField::FreeKickTendency,
                                            SheetField::MarkContested,
                                            SheetField::MarkUncontested,
                                            SheetField::DefenceGround,
                                            SheetField::DefenceAir,
                                            SheetField::DefenceOneOnOne,
                                            SheetField::Discipline,
                                            SheetField::Tackling,
                                            SheetField::Strength,
                                            SheetField::Speed,
                                            SheetField::Agility,
                                            SheetField::Health};
    // Each rating is decided on its own box, so Fill Empty keeps the ratings already set.
    for (const SheetField b : kStep7) runIfUnset(b);
    // One unset share redraws all four, since a single new share could not keep the total at 100.
    if (fillAll || std::any_of(kShareFields.begin(), kShareFields.end(), [&](auto box) { return s.unset(box); })) {
        run(SheetField::ShortKickShare);
    }
    runIfUnset(SheetField::Leadership);
    runIfUnset(SheetField::InjuryTendency);
    runIfUnset(SheetField::ReportTendency);
    runIfUnset(SheetField::PlayerType);
    // Height has to be settled before weight, whose rule refuses without it.
    runIfUnset(SheetField::Height);
    runIfUnset(SheetField::Weight);
    runIfUnset(SheetField::Debut);
    runIfUnset(SheetField::ContractYears);
    // Worked out afresh in both modes once the ratings are in, and before the salary, which is
    // derived from it.
    s.set(SheetField::Overall, std::to_string(sheetOverall(s)));
    runIfUnset(SheetField::Salary);
    runIfUnset(SheetField::Number);
    runIfUnset(SheetField::LineupType);
    // State and town come from a single draw, so a missing town replaces the state as well and the
    // pair stays matched.
    if (fillAll || s.unset(SheetField::State) || s.get(SheetField::Town).empty() || s.get(SheetField::Town) == "-1") {
        run(SheetField::State);
    }
    return refused;
}

}  // namespace quendara
