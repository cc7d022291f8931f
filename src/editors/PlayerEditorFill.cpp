/*
 * Fills the boxes of a player sheet with drawn values, one button at a time or in one run.
 * autoFill finds the button, checks that the boxes it depends on are set, draws through the
 * autofill rules and writes the result back to the sheet. fillStats runs the buttons in a fixed
 * order, because later draws read what earlier ones wrote. A missing precondition comes back as a
 * refusal with a text and the box to look at.
 */
#include "editors/PlayerEditorFill.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "tables/FieldText.h"
#include "development/generation/AutoFillRules.h"

namespace quendara {

namespace {

// Ties a rating's button to the box it fills, the kind passed to autoRating and the slider that
// weighs on it. The slider is a pointer to member, so one branch in autoFill serves all the
// ratings.
struct RatingButton {
    std::string_view button;
    std::string_view box;
    std::string_view kind;
    int FillSliders::*group;
};

// The size is fixed at 25: raise it with a new row, and do not leave it too high, since spare rows
// would be blank buttons.
const std::array<RatingButton, 25> kRatingButtons = {{
    {"bAuto_LKick", "cmbPLKick", "Long Kick", &FillSliders::kicking},
    {"bAuto_SKick", "cmbPSKick", "Short Kick", &FillSliders::kicking},
    {"bAuto_KickMax", "cmbPKickMax", "KickMax", &FillSliders::kicking},
    {"bAuto_GoalAccGrnd", "cmbPGoalAccGrnd", "Goal Acc Grnd", &FillSliders::kicking},
    {"bAuto_GoalAccSet", "cmbPGoalAccSet", "Goal Acc Mark", &FillSliders::kicking},
    {"bAuto_GoalSense", "cmbGoalSense", "Goal Sense", &FillSliders::kicking},
    {"bAuto_Strength", "cmbPStrength", "Strength", &FillSliders::athleticism},
    {"bAuto_Speed", "cmbPSpeed", "Speed", &FillSliders::athleticism},
    {"bAuto_Agility", "cmbPAgility", "Agility", &FillSliders::athleticism},
    {"bAuto_Health", "cmbPHealth", "Health", &FillSliders::athleticism},
    {"bAuto_Crumbs", "cmbPCrumbs", "Crumbs", &FillSliders::skill},
    {"bAuto_Clearance", "cmbClearance", "Clearance", &FillSliders::skill},
    {"bAuto_HBall", "cmbPHBall", "HBall", &FillSliders::skill},
    {"bAuto_Leader", "cmbPLeader", "Leadership", &FillSliders::skill},
    {"bAuto_MarkCon", "cmbPMarkCon", "Mark Contest", &FillSliders::mark},
    {"bAuto_MarkUncon", "cmbPMarkUncon", "Mark Uncontest", &FillSliders::mark},
    {"bAuto_Tack", "cmbPTack", "Tack", &FillSliders::defence},
    {"bAuto_DefGrnd", "cmbPDefGrnd", "Def Grnd", &FillSliders::defence},
    {"bAuto_DefAir", "cmbPDefAir", "Def Air", &FillSliders::defence},
    {"bAuto_DefOne", "cmbPDefOne", "Def One", &FillSliders::defence},
    {"bAuto_FreeKick", "cmbPFreeKick", "FreeKickTend", &FillSliders::misc},
    {"bAuto_Disc", "cmbPDisc", "Discipline", &FillSliders::misc},
    {"bAuto_HitOut", "cmbPHitOut", "HO", &FillSliders::misc},
    {"bAuto_Inj", "cmbPInj", "Inj Tend", &FillSliders::misc},
    {"bAuto_Rep", "cmbPRep", "Rep Tend", &FillSliders::misc},
}};

// Both box lists follow the order in which putZones lays out its values: the six fields, then nk,
// then k.
constexpr std::array<std::string_view, 8> kImprBoxes = {"cmbImpr_R", "cmbImpr_BF", "cmbImpr_B",  "cmbImpr_C",
                                                        "cmbImpr_F", "cmbImpr_FF", "cmbImpr_NK", "cmbImpr_K"};
constexpr std::array<std::string_view, 8> kPlimBoxes = {"txt_R", "txt_BF", "txt_B",  "txt_C",
                                                        "txt_F", "txt_FF", "txt_NK", "txt_K"};
// Entry i is drawn for entry i of kShareBoxes, so the two lists must keep the same order and
// length.
constexpr std::array<std::string_view, 4> kPerKinds = {"Short Kick Per", "Long Kick Per", "HBall Per", "Run Per"};

// A template's four shares made to add up to 100, as the editor keeps
// them: each at least 1, in proportion, the rest going to the shares
// closest to their next point.
std::array<int, 4> sharesOfHundred(std::array<int, 4> v) {
    // Raising each share to 1 also keeps the total at 4 or more, so the division below never meets
    // a zero.
    for (int& x : v) x = std::max(x, 1);
    const int total = v[0] + v[1] + v[2] + v[3];
    if (total == 100) return v;
    std::array<double, 4> exact{};
    std::array<int, 4> out{};
    int sum = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        exact[i] = v[i] * 100.0 / total;
        // Rounds down, so points are usually left over: 10, 20, 30, 20 total 80 and become 12.5,
        // 25, 37.5, 25, which round to 12, 25, 37, 25 with one point to give.
        out[i] = std::max(1, static_cast<int>(std::floor(exact[i])));
        sum += out[i];
    }
    while (sum < 100) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < out.size(); ++i) {
            // Compares how much each share lost by rounding. A tie stays with the earlier share,
            // so the example ends as 13, 25, 37, 25.
            if (exact[i] - out[i] > exact[best] - out[best]) best = i;
        }
        ++out[best];
        ++sum;
    }
    // The minimum of 1 can push the sum over 100: 1, 1, 1, 200 gives 1, 1, 1, 98, which is 101.
    // The largest share pays, here ending at 97, so the small ones stay at 1.
    while (sum > 100) {
        const auto most = std::max_element(out.begin(), out.end());
        --*most;
        --sum;
    }
    return out;
}

const RatingButton* ratingButton(std::string_view name) {
    for (const RatingButton& b : kRatingButtons) {
        if (b.button == name) return &b;
    }
    return nullptr;
}

// A drawn number goes into its pick list: held to the list's range, since a
// box can only show its own items.
void putNumber(PlayerSheet& sheet, std::string_view box, int value, int thisYear) {
    const EditorBox* b = findBox(box);
    // A value of -1 is written as it is, without being held to a range, and so is a value for a
    // box that findBox does not know.
    if (b != nullptr && value != -1) {
        switch (b->kind) {
        case BoxKind::Numbers:
        case BoxKind::Day:
        case BoxKind::Month: value = std::clamp(value, b->low, b->high); break;
        case BoxKind::Year: value = std::clamp(value, 1900, thisYear); break;
        case BoxKind::Debut:
            // A debut of 0 is kept; clamping it would turn it into the year 1900.
            if (value != 0) value = std::clamp(value, 1900, thisYear);
            break;
        default: break;
        }
    }
    sheet.set(box, std::to_string(value));
}

bool keyFlag(const PlayerSheet& sheet) { return sheet.get("cmbPKey") == "Yes"; }

int whole(const PlayerSheet& sheet, std::string_view box) { return cint(sheet.number(box)); }

std::optional<FillRefusal> needTemplate(const FillContext& c) {
    if (c.model == nullptr) return FillRefusal{"Select a Template First", "cmbTemplates"};
    return std::nullopt;
}

std::optional<FillRefusal> needKey(const PlayerSheet& s) {
    if (s.unset("cmbPKey")) return FillRefusal{"Choose if key pos first", "cmbPKey"};
    return std::nullopt;
}

std::optional<FillRefusal> needYear(const PlayerSheet& s) {
    if (s.unset("cmbPYear")) return FillRefusal{"Choose a DOB year first", "cmbPYear"};
    return std::nullopt;
}

void putZones(PlayerSheet& sheet, const std::array<std::string_view, 8>& boxes, const autofill::ZoneValues& z,
              bool asNumbers, int thisYear) {
    const std::array<int, 8> values = {z.field[0], z.field[1], z.field[2], z.field[3],
                                       z.field[4], z.field[5], z.nk,       z.k};
    // With asNumbers the values are held to each box's range by putNumber; without it they are
    // written just as drawn.
    for (std::size_t i = 0; i < 8; ++i) {
        if (asNumbers) {
            putNumber(sheet, boxes[i], values[i], thisYear);
        } else {
            sheet.set(boxes[i], std::to_string(values[i]));
        }
    }
}

}  // namespace

// Built on the first call and shared from then on. A button that fills several boxes is listed
// with one of them, such as cmbPDay for the date of birth. A new name outside the rating table
// also needs its own branch in autoFill, which otherwise does nothing and reports no refusal.
const std::vector<FillButton>& fillButtons() {
    static const std::vector<FillButton> buttons = [] {
        std::vector<FillButton> b = {
            {"bAuto_pos", "cmbPPreferred"}, {"bAuto_DOB", "cmbPDay"},       {"bAuto_Pot", "cmbPotential"},
            {"bAuto_games", "cmbGames"},    {"bAuto_Impr", "cmbImpr_R"},    {"bAuto_Plim", "txt_R"},
            {"bAuto_height", "cmbPHeight"}, {"bAuto_weight", "cmbPWeight"}, {"bAuto_Type", "cmbPType"},
            {"bAuto_debut", "cmbDebut"},    {"bAuto_yrs", "cmbContract"},   {"bAuto_sal", "cmbSalary"},
            {"bAuto_no", "cmbNo"},          {"bAuto_lineup", "cmbLineup"},  {"bAuto_loc", "cmbState"},
            {"bAuto_Per", "cmbPShortPer"},
        };
        for (const RatingButton& r : kRatingButtons) b.push_back({r.button, r.box});
        return b;
    }();
    return buttons;
}

// Returns nothing on success. Each refusal comes before the first draw and the first write of its
// branch, so a refused button leaves the sheet and the random sequence as they were.
std::optional<FillRefusal> autoFill(std::string_view button, PlayerSheet& s, FillContext& c) {
    Random& rnd = c.random;
    const int year = c.thisYear;
    if (const RatingButton* r = ratingButton(button)) {
        if (auto refused = needTemplate(c)) return refused;
        putNumber(s, r->box, autofill::autoRating(rnd, *c.model, r->kind, c.sliders.overall, c.sliders.*(r->group), 0),
                  year);
        return std::nullopt;
    }
    if (button == "bAuto_pos") {
        // The present positions and key flag are passed in, and the answer replaces all four boxes
        // together.
        const auto a = autofill::autoPositions(rnd, s.get("cmbPPreferred"), s.get("cmbPSecondary"), s.get("cmbPThird"),
                                               s.get("cmbPKey"));
        s.set("cmbPPreferred", a.preferred);
        s.set("cmbPSecondary", a.secondary);
        s.set("cmbPThird", a.third);
        s.set("cmbPKey", a.key);
    } else if (button == "bAuto_DOB") {
        const auto d =
            autofill::autoDOB(rnd, c.targetYear, whole(s, "cmbPDay"), whole(s, "cmbPMonth"), whole(s, "cmbPYear"));
        putNumber(s, "cmbPDay", d.day, year);
        putNumber(s, "cmbPMonth", d.month, year);
        putNumber(s, "cmbPYear", d.year, year);
    } else if (button == "bAuto_Pot" || button == "bAuto_games") {
        if (auto refused = needYear(s)) return refused;
        // Age is counted from the target year, not from this year, and by year alone: 2003 with a
        // target of 2025 gives 22, whatever the birthday.
        const int age = c.targetYear - whole(s, "cmbPYear");
        if (button == "bAuto_Pot") {
            putNumber(s, "cmbPotential", autofill::autoPotential(rnd, age), year);
        } else {
            putNumber(s, "cmbGames", autofill::autoGames(rnd, age, 350), year);
        }
    } else if (button == "bAuto_Impr") {
        if (auto refused = needKey(s)) return refused;
        const auto z = autofill::autoImpr(rnd, keyFlag(s), s.get("cmbPPreferred"), s.get("cmbPSecondary"),
                                          s.get("cmbPThird"), s.number("cmbPotential"), whole(s, "cmbGames"));
        putZones(s, kImprBoxes, z, true, year);
    } else if (button == "bAuto_Plim") {
        if (auto refused = needKey(s)) return refused;
        const auto z = autofill::autoPlim(rnd, keyFlag(s), s.get("cmbPPreferred"), s.get("cmbPSecondary"),
                                          s.get("cmbPThird"), whole(s, "cmbGames"));
        putZones(s, kPlimBoxes, z, false, year);
    } else if (button == "bAuto_height") {
        if (auto refused = needKey(s)) return refused;
        putNumber(s, "cmbPHeight", autofill::autoHeight(rnd, keyFlag(s)), year);
    } else if (button == "bAuto_weight") {
        // Weight is drawn from the height, so it cannot be filled before it.
        if (s.unset("cmbPHeight")) return FillRefusal{"Choose a height first", "cmbPHeight"};
        putNumber(s, "cmbPWeight", autofill::autoWeight(rnd, whole(s, "cmbPHeight")), year);
    } else if (button == "bAuto_Type") {
        if (s.get("cmbPPreferred").empty()) return FillRefusal{"Select a Preferred Position first", "cmbPPreferred"};
        s.set("cmbPType", autofill::autoPlayerType(rnd, s.get("cmbPPreferred")));
    } else if (button == "bAuto_debut") {
        putNumber(s, "cmbDebut", autofill::autoDebut(rnd, whole(s, "cmbGames"), c.targetYear), year);
    } else if (button == "bAuto_yrs") {
        putNumber(s, "cmbContract", autofill::autoContractYears(rnd, s.get("cmbLineup")), year);
    } else if (button == "bAuto_sal") {
        // Depends on lblOverall, which this branch does not work out; the caller has to bring it
        // up to date first.
        s.set("cmbSalary", numberText(autofill::autoSalary(s.get("cmbLineup"), whole(s, "lblOverall"))));
    } else if (button == "bAuto_no") {
        putNumber(s, "cmbNo", autofill::autoNumber(rnd), year);
    } else if (button == "bAuto_lineup") {
        s.set("cmbLineup", autofill::autoLineupType());
    } else if (button == "bAuto_loc") {
        if (c.locations == nullptr) {
            return FillRefusal{"The state and town tables could not be read, so no home town can be drawn.",
                               "cmbState"};
        }
        const std::string loc = autofill::autoLocation(rnd, *c.locations);
        // The location comes as state and town around a bar: "VIC|Geelong" gives VIC and Geelong.
        // Without a bar the whole text is the state and the town is left empty.
        const auto bar = loc.find('|');
        const std::string state = loc.substr(0, bar);
        // A state of the table that the list does not offer counts as other.
        s.set("cmbState", isBoxItem(*findBox("cmbState"), state, year) ? state : "OTH");
        s.set("txtTown", bar == std::string::npos ? std::string() : loc.substr(bar + 1));
    } else if (button == "bAuto_Per") {
        if (auto refused = needTemplate(c)) return refused;
        // The four shares are drawn separately and only then brought to a total of 100, so none
        // may reach the sheet before all are known.
        std::array<int, 4> shares{};
        for (std::size_t i = 0; i < kShareBoxes.size(); ++i) {
            shares[i] = autofill::autoRating(rnd, *c.model, kPerKinds[i], c.sliders.overall, c.sliders.skill, 0);
        }
        shares = sharesOfHundred(shares);
        for (std::size_t i = 0; i < kShareBoxes.size(); ++i) putNumber(s, kShareBoxes[i], shares[i], year);
    }
    return std::nullopt;
}

// With fillAll false, boxes that are already set are mostly kept, but the positions, the date of
// birth and both zone groups are run either way.
std::optional<FillRefusal> fillStats(bool fillAll, PlayerSheet& s, FillContext& c) {
    if (auto refused = needTemplate(c)) return refused;
    std::optional<FillRefusal> refused;
    auto run = [&](std::string_view button) {
        // After the first refusal the remaining buttons are skipped and that refusal is returned.
        // Values written before it stay on the sheet.
        if (!refused) refused = autoFill(button, s, c);
    };
    auto runIfUnset = [&](std::string_view button, std::string_view box) {
        if (fillAll || s.unset(box)) run(button);
    };
    // These two go first: the positions write the key flag that the zone and height steps ask for,
    // and the date of birth writes the year that potential and games need.
    run("bAuto_pos");
    run("bAuto_DOB");
    runIfUnset("bAuto_Pot", "cmbPotential");
    runIfUnset("bAuto_games", "cmbGames");
    // Reads the potential and the games, so both must be in place by now.
    run("bAuto_Impr");
    run("bAuto_Plim");
    static constexpr std::string_view kStep7[] = {
        "bAuto_LKick",     "bAuto_SKick",   "bAuto_GoalAccGrnd", "bAuto_GoalAccSet", "bAuto_KickMax",  "bAuto_HitOut",
        "bAuto_HBall",     "bAuto_Crumbs",  "bAuto_Clearance",   "bAuto_GoalSense",  "bAuto_FreeKick", "bAuto_MarkCon",
        "bAuto_MarkUncon", "bAuto_DefGrnd", "bAuto_DefAir",      "bAuto_DefOne",     "bAuto_Disc",     "bAuto_Tack",
        "bAuto_Strength",  "bAuto_Speed",   "bAuto_Agility",     "bAuto_Health"};
    for (std::string_view b : kStep7) {
        // The pointer is used without a test, so each name in kStep7 must also be in
        // kRatingButtons.
        runIfUnset(b, ratingButton(b)->box);
    }
    // One unset share redraws all four, because a single new one would break the total of 100.
    if (fillAll || std::any_of(kShareBoxes.begin(), kShareBoxes.end(), [&](auto box) { return s.unset(box); })) {
        run("bAuto_Per");
    }
    runIfUnset("bAuto_Leader", "cmbPLeader");
    runIfUnset("bAuto_Inj", "cmbPInj");
    runIfUnset("bAuto_Rep", "cmbPRep");
    runIfUnset("bAuto_Type", "cmbPType");
    // Height goes before weight, which is refused while no height is set.
    runIfUnset("bAuto_height", "cmbPHeight");
    runIfUnset("bAuto_weight", "cmbPWeight");
    runIfUnset("bAuto_debut", "cmbDebut");
    runIfUnset("bAuto_yrs", "cmbContract");
    // The overall is worked out again from the ratings just filled, since the salary step that
    // follows reads it from this label.
    s.set("lblOverall", std::to_string(sheetOverall(s)));
    runIfUnset("bAuto_sal", "cmbSalary");
    runIfUnset("bAuto_no", "cmbNo");
    runIfUnset("bAuto_lineup", "cmbLineup");
    // State and town are drawn as a pair, so if either is missing both are replaced; a town of
    // "-1" counts as missing.
    if (fillAll || s.unset("cmbState") || s.get("txtTown").empty() || s.get("txtTown") == "-1") {
        run("bAuto_loc");
    }
    return refused;
}

}  // namespace quendara
