/*
 * Keeps one table of editor boxes and answers questions about it: which box edits a column, which
 * items a pick list offers and which stored values a column may hold. The table is built on first
 * use and shared from then on, so the pointers the lookups return stay valid. Displayed items and
 * stored values are separate sets of rules and differ for some kinds. The sheet functions work on
 * box texts by name, with "-1" standing for a box that is not set, and derive the overall and the
 * check on the four shares from them.
 */
#include "editors/PlayerSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <deque>

#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

using P = EditorPage;
using K = BoxKind;

// Stored position texts are compared with these exactly, capitals included.
const std::vector<std::string_view> kPositions = {"Forward Fifty", "Forward", "Center", "Back", "Back Fifty", "Ruck"};
// The number of names here is also the highest PlayerType the column check accepts, 7 at present,
// so adding or removing a name moves that limit.
const std::vector<std::string_view> kTypes = {
    "Goal Sneak", "Defensive", "Full Forward", "Full back", "Normal", "Runs Hard", "Doesn't cover much ground"};

// The closing true is zeroUnset: a stored 0 passes the column check although the range starts at
// 1.
EditorBox rating(std::string_view name, std::string_view caption, std::string_view column) {
    return {name, caption, column, P::Ratings, K::Numbers, 1, 99, true};
}

std::vector<EditorBox> makeBoxes() {
    // The fields are filled by position, and those left out keep the struct's defaults. An empty
    // column marks a box that boxOfColumn skips, such as the three date parts, which share the one
    // DOB column.
    std::vector<EditorBox> b = {
        {"cmbPTeam", "Team", "team", P::Details, K::Team},
        {"cmbPHeight", "Height", "height", P::Details, K::Numbers, 130, 230},
        {"cmbPWeight", "Weight", "weight", P::Details, K::Numbers, 50, 200},
        {"cmbPDay", "DOB", "", P::Details, K::Day, 1, 31},
        {"cmbPMonth", "", "", P::Details, K::Month, 1, 12},
        {"cmbPYear", "", "", P::Details, K::Year},
        {"cmbLineup", "Lineup Type", "lineupType", P::Details, K::Texts, 0, 0, false, {"n", "r", "v"}},
        {"cmbPPreferred", "Preferred Pos", "preferred pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {"cmbPSecondary", "Secondary Pos", "secondary pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {"cmbPThird", "Third Pos", "third pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {"cmbPKey", "Key Position Player", "key pos", P::Details, K::Key},
        {"cmbContract", "Contract Years", "contract", P::Details, K::Numbers, 0, 10},
        {"cmbSalary", "Contract $ per year", "Salary", P::Details, K::Salary, kLeastSalary, kMostSalary},
        {"cmbNo", "NO", "pno", P::Details, K::Numbers, 0, 99, true},
        {"cmbDebut", "Debut", "Debut", P::Details, K::Debut},
        {"cmbState",
         "State",
         "State",
         P::Details,
         K::Texts,
         0,
         0,
         false,
         {"N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"}},
        {"txtTown", "Town", "Town", P::Details, K::Free},
        // Career games live in the history database, not in the list: the
        // box only feeds the auto-fill rules.
        {"cmbGames", "Games", "", P::Details, K::Numbers, 0, 450},
        rating("cmbPCrumbs", "Crumbs", "crumbs"),
        rating("cmbClearance", "Clearance", "clearance"),
        rating("cmbPLKick", "Long Kick", "Long Kick"),
        rating("cmbPSKick", "Short Kick", "Short Kick"),
        rating("cmbPKickMax", "Kick Max", "kickMax"),
        rating("cmbPGoalAccGrnd", "Goal Accuracy - In Play", "goal acc grnd"),
        rating("cmbPGoalAccSet", "Goal Accuracy - Set shot", "goal acc mark"),
        rating("cmbGoalSense", "Goal Sense", "goalSense"),
        rating("cmbPHBall", "Handball", "HBall"),
        rating("cmbPMarkCon", "Mark - Contested", "mark contest"),
        rating("cmbPMarkUncon", "Mark - Uncontested", "mark uncontest"),
        rating("cmbPTack", "Tackling", "tack"),
        rating("cmbPStrength", "Strength", "Strength"),
        rating("cmbPSpeed", "Speed", "Speed"),
        rating("cmbPAgility", "Agility", "Agility"),
        rating("cmbPHealth", "Health", "Health"),
        rating("cmbPHitOut", "Hit Out", "ho"),
        rating("cmbPFreeKick", "Free Kick Tendency", "freeKickTend"),
        rating("cmbPDisc", "Discipline", "discipline"),
        rating("cmbPInj", "Injury Tendency", "Inj Tend"),
        rating("cmbPRep", "Report Tendency", "Rep Tend"),
        rating("cmbPLeader", "Leadership", "leadership"),
        rating("cmbPDefGrnd", "Defence Ground Level", "Def Grnd"),
        rating("cmbPDefAir", "Defence in Air", "Def Air"),
        rating("cmbPDefOne", "Defence One on One", "Def One"),
        rating("cmbPShortPer", "Short Kick %", "short kick per"),
        rating("cmbPLongPer", "Long Kick %", "long kick per"),
        rating("cmbPHBallPer", "Handball %", "hball per"),
        rating("cmbPRunPer", "Run %", "run per"),
        {"cmbPType", "Player Type", "PlayerType", P::Ratings, K::PlayerType, 0, 0, false, kTypes},
        {"cmbPotential", "Potential", "Potential", P::Development, K::Numbers, 1, 99, true},
    };
    // The two arrays are read with the same index, so a zone and its caption must keep the same
    // place in both.
    const std::string_view zones[] = {"R", "BF", "B", "C", "F", "FF", "K", "NK"};
    const std::string_view zoneCaps[] = {"Ruck",    "Back Fifty",    "Back",         "Center",
                                         "Forward", "Forward Fifty", "Key Position", "Non Key Position"};
    // Static because the returned boxes hold views into these strings long after this function
    // ends. A vector would not do: a short string may keep its characters inside the object, so
    // moving it would leave the views dangling.
    static std::deque<std::string> names;  // owns the composed names; a deque never moves them
    for (int i = 0; i < 8; ++i) {
        names.push_back("cmbImpr_" + std::string(zones[i]));
        const std::string_view boxName = names.back();
        names.push_back("Improvement " + std::string(zoneCaps[i]));
        const std::string_view caption = names.back();
        names.push_back("impr_" + std::string(zones[i]));
        std::string& col = names.back();
        // Lowercased in place before the view is taken below. For i = 1 the three strings are
        // "cmbImpr_BF", "Improvement Back Fifty" and "impr_bf".
        std::transform(col.begin(), col.end(), col.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        b.push_back({boxName, caption, names.back(), P::Development, K::Numbers, 1, 10, true});
    }
    // A second pass, so that the improvement boxes come before the Plim boxes. For i = 6 it makes
    // "txt_K", "Plim Key Position" and the column "k"; low and high stay 0, as the Plim kind has
    // no range.
    for (int i = 0; i < 8; ++i) {
        names.push_back("txt_" + std::string(zones[i]));
        const std::string_view boxName = names.back();
        names.push_back("Plim " + std::string(zoneCaps[i]));
        const std::string_view caption = names.back();
        names.push_back(std::string(zones[i]));
        std::string& col = names.back();
        std::transform(col.begin(), col.end(), col.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        b.push_back({boxName, caption, names.back(), P::Development, K::Plim});
    }
    return b;
}

std::string whole(int v) { return std::to_string(v); }

}  // namespace

const std::vector<EditorBox>& editorBoxes() {
    static const std::vector<EditorBox> boxes = makeBoxes();
    return boxes;
}

// The match is exact, capitals included, and an unknown name gives nullptr.
const EditorBox* findBox(std::string_view name) {
    for (const EditorBox& b : editorBoxes()) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

// These are the texts a list displays, which are not in every case what the column stores: a
// player type is offered by name but checked as a number by columnValueProblem.
std::vector<std::string> boxItems(const EditorBox& box, int thisYear) {
    std::vector<std::string> items;
    // Both ends are included.
    auto range = [&](int low, int high) {
        for (int v = low; v <= high; ++v) items.push_back(whole(v));
    };
    switch (box.kind) {
    case K::Team:
    case K::Free:
    case K::Plim: return items;
    case K::Numbers:
    case K::Day:
    case K::Month:
        items.push_back("-1");
        range(box.low, box.high);
        break;
    case K::Year:
        items.push_back("-1");
        range(1900, thisYear);
        break;
    case K::Debut:
        items = {"-1", "0"};
        range(1900, thisYear);
        break;
    case K::Salary:
        items = {"-1", "0"};
        // From 30000 to 800000 by 5000 makes 155 amounts, the last landing exactly on the upper
        // limit; with "-1" and "0" the list has 157 items.
        for (int v = box.low; v <= box.high; v += kSalaryStep) items.push_back(whole(v));
        break;
    // Here "-1" is the unset item, while in the stored column -1 means yes. A text from this list
    // must be translated before it is stored.
    case K::Key: items = {"-1", "Yes", "No"}; break;
    case K::Texts:
    case K::PlayerType:
        items.push_back("-1");
        for (auto t : box.texts) items.emplace_back(t);
        break;
    }
    return items;
}

// Compares texts, not numbers, against a list built anew for each call. Team, Free and Plim boxes
// have no items, so the answer for them is false; a salary of 62500 is no item either, though the
// column may hold it.
bool isBoxItem(const EditorBox& box, std::string_view text, int thisYear) {
    const std::vector<std::string> items = boxItems(box, thisYear);
    return std::find(items.begin(), items.end(), text) != items.end();
}

// Ignores case, and looks among either the Plim boxes or the others, as plim asks, so the two
// tables' columns cannot be confused.
const EditorBox* boxOfColumn(std::string_view column, bool plim) {
    for (const EditorBox& b : editorBoxes()) {
        if (b.column.empty() || (b.kind == K::Plim) != plim) continue;
        // The lengths are compared first because std::equal takes the second range's length on
        // trust and would read past its end.
        if (b.column.size() == column.size() &&
            std::equal(b.column.begin(), b.column.end(), column.begin(), [](char x, char y) {
                // The casts matter: tolower is undefined for a negative char.
                return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
            })) {
            return &b;
        }
    }
    return nullptr;
}

// Judges the value as stored, not as displayed. The text is parsed once at the top, and each kind
// then applies its own rule to the number or, for Texts, to the text itself.
std::optional<std::string> columnValueProblem(const EditorBox& box, std::string_view text, int thisYear) {
    const std::string caption(box.caption);
    const std::string reads = " (it reads \"" + std::string(text) + "\").";
    const auto v = parseNumberField(std::string(text));
    // The finite test keeps infinity out, which would otherwise equal its own floor.
    const bool isWhole = v && std::isfinite(*v) && *v == std::floor(*v);
    auto wholeIn = [&](int low, int high) -> std::optional<std::string> {
        // Three ways to pass: -1, a number within the range, or 0 where the box reads it as unset.
        // So 0 is fine for Speed but refused for Height, whose range is 130 to 230.
        if (isWhole && (*v == -1 || (*v >= low && *v <= high) || (*v == 0 && box.zeroUnset))) return std::nullopt;
        return caption + " must be a whole number from " + whole(low) + " to " + whole(high) + ", or -1 for none" +
               reads;
    };
    switch (box.kind) {
    case K::Team:
    // Nothing is checked for these two; the grid applies the club name rule itself when it commits
    // a row.
    case K::Free: return std::nullopt;
    case K::Plim:
        if (v && std::isfinite(*v)) return std::nullopt;
        return caption + " must be a number" + reads;
    case K::Numbers:
    case K::Day:
    case K::Month: return wholeIn(box.low, box.high);
    case K::Year: return wholeIn(1900, thisYear);
    case K::Debut:
        // Debut does not set zeroUnset, so its 0 has to be let through before the range check.
        if (isWhole && *v == 0) return std::nullopt;
        return wholeIn(1900, thisYear);
    case K::Salary:
        // Any whole amount in the range: the balancer's are not all items.
        if (isWhole && (*v == -1 || *v == 0 || (*v >= box.low && *v <= box.high))) return std::nullopt;
        return caption + " must be a whole number of dollars from " + moneyText(box.low) + " to " +
               moneyText(box.high) + ", 0, or -1 for none" + reads;
    case K::Key:
        if (isWhole && (*v == -1 || *v == 0)) return std::nullopt;
        return caption + " must be -1 (yes) or 0 (no)" + reads;
    case K::PlayerType: return wholeIn(1, static_cast<int>(box.texts.size()));
    case K::Texts: {
        // An empty text counts as unset here, besides "-1".
        if (text.empty() || text == "-1") return std::nullopt;
        std::string list;
        for (auto t : box.texts) {
            if (t == text) return std::nullopt;
            // The list for the message grows while the search runs and is dropped if a match turns
            // up.
            list += (list.empty() ? "" : ", ") + std::string(t);
        }
        return caption + " must be one of " + list + reads;
    }
    }
    return std::nullopt;
}

// Seven rating boxes stay out of the sum: Kick Max, the injury and report tendencies and the four
// shares. A misspelt name here would raise no error; it would read as -1 and lower the sum.
const std::vector<std::string_view>& overallBoxes() {
    static const std::vector<std::string_view> boxes = {
        "cmbPCrumbs",   "cmbClearance",   "cmbPHBall",  "cmbPTack",     "cmbPHitOut",  "cmbPStrength",
        "cmbPSpeed",    "cmbPAgility",    "cmbPHealth", "cmbPLKick",    "cmbPSKick",   "cmbPGoalAccGrnd",
        "cmbGoalSense", "cmbPGoalAccSet", "cmbPDisc",   "cmbPFreeKick", "cmbPMarkCon", "cmbPMarkUncon",
        "cmbPDefGrnd",  "cmbPDefAir",     "cmbPDefOne", "cmbPLeader"};
    return boxes;
}

const std::string& PlayerSheet::get(std::string_view box) const {
    // Static so that the returned reference outlives the call.
    static const std::string unset = "-1";
    const auto it = values_.find(box);
    return it == values_.end() ? unset : it->second;
}

double PlayerSheet::number(std::string_view box) const {
    const auto v = parseNumberField(get(box));
    // Unset and unreadable texts both come back as -1; a caller that must recognise an unset box
    // asks unset().
    return v ? *v : -1.0;
}

PlayerSheet defaultSheet() {
    PlayerSheet sheet;
    for (const EditorBox& b : editorBoxes()) {
        sheet.set(b.name, "-1");
    }
    // These two follow the loop because it has just set the town to "-1". The overall label is not
    // in the box table, so it gets its entry here.
    sheet.set("txtTown", "");
    sheet.set("lblOverall", "0");
    return sheet;
}

int sheetOverall(const PlayerSheet& sheet) {
    double sum = 0;
    for (std::string_view box : overallBoxes()) {
        // An unset box takes 1 away instead of adding nothing: a default sheet sums to -22.
        sum += sheet.number(box);
    }
    // Clamped before the cast below, which would otherwise wrap a sum too large for 16 bits.
    const int rounded = std::clamp(cint(sum), -32768, 32767);
    return getOverall(static_cast<std::int16_t>(rounded));
}

std::optional<std::string> sharesProblem(const PlayerSheet& sheet) {
    std::string parts;
    int sum = 0;
    bool unset = false;
    for (std::string_view name : kShareBoxes) {
        const bool none = sheet.unset(name);
        // The sum alone cannot reveal an unset share, since it counts as -1: 40, 41, 20 and one
        // unset also make 100.
        unset = unset || none;
        sum += static_cast<int>(sheet.number(name));
        // The pointer is used unchecked, so each name in kShareBoxes must exist in the box table.
        parts += (parts.empty() ? "" : ", ") + std::string(findBox(name)->caption) + " " +
                 (none ? std::string("not set") : sheet.get(name));
    }
    if (!unset && sum == 100) return std::nullopt;
    // The total is added only when every share is set. Shares of 30, 30, 25 and 10 end the message
    // with "Run % 10: 95).".
    return "The four shares must each be set and add up to 100 (" + parts +
           (unset ? std::string() : ": " + std::to_string(sum)) + ").";
}

}  // namespace quendara
