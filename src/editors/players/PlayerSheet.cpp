#include "editors/players/PlayerSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

using P = EditorPage;
using K = BoxKind;

const std::vector<std::string_view> kPositions = {"Forward Fifty", "Forward", "Center", "Back", "Back Fifty", "Ruck"};
const std::vector<std::string_view> kTypes = {
    "Goal Sneak", "Defensive", "Full Forward", "Full back", "Normal", "Runs Hard", "Doesn't cover much ground"};

using F = SheetField;

EditorBox rating(F field, std::string_view caption, std::string_view column) {
    return {field, caption, column, P::Ratings, K::Numbers, 1, 99, true};
}

EditorBox improvement(F field, std::string_view caption, std::string_view column) {
    return {field, caption, column, P::Development, K::Numbers, 1, 10, true};
}

EditorBox plim(F field, std::string_view caption, std::string_view column) {
    return {field, caption, column, P::Development, K::Plim};
}

// In the order of SheetField: a box is found by its field's number.
std::vector<EditorBox> makeBoxes() {
    return {
        {F::Team, "Team", "team", P::Details, K::Team},
        {F::Height, "Height", "height", P::Details, K::Numbers, 130, 230},
        {F::Weight, "Weight", "weight", P::Details, K::Numbers, 50, 200},
        {F::BirthDay, "DOB", "", P::Details, K::Day, 1, 31},
        {F::BirthMonth, "", "", P::Details, K::Month, 1, 12},
        {F::BirthYear, "", "", P::Details, K::Year},
        {F::LineupType, "Lineup Type", "lineupType", P::Details, K::Texts, 0, 0, false, {"n", "r", "v"}},
        {F::PreferredPosition, "Preferred Pos", "preferred pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {F::SecondaryPosition, "Secondary Pos", "secondary pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {F::ThirdPosition, "Third Pos", "third pos", P::Details, K::Texts, 0, 0, false, kPositions},
        {F::KeyPosition, "Key Position Player", "key pos", P::Details, K::Key},
        {F::ContractYears, "Contract Years", "contract", P::Details, K::Numbers, 0, 10},
        {F::Salary, "Contract $ per year", "Salary", P::Details, K::Salary, kLeastSalary, kMostSalary},
        {F::Number, "NO", "pno", P::Details, K::Numbers, 0, 99, true},
        {F::Debut, "Debut", "Debut", P::Details, K::Debut},
        {F::State,
         "State",
         "State",
         P::Details,
         K::Texts,
         0,
         0,
         false,
         {"N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"}},
        {F::Town, "Town", "Town", P::Details, K::Free},
        // Career games live in the history database, not in the list: the
        // box only feeds the auto-fill rules.
        {F::Games, "Games", "", P::Details, K::Numbers, 0, 450},
        rating(F::Crumbs, "Crumbs", "crumbs"),
        rating(F::Clearance, "Clearance", "clearance"),
        rating(F::LongKick, "Long Kick", "Long Kick"),
        rating(F::ShortKick, "Short Kick", "Short Kick"),
        rating(F::KickMax, "Kick Max", "kickMax"),
        rating(F::GoalAccuracyInPlay, "Goal Accuracy - In Play", "goal acc grnd"),
        rating(F::GoalAccuracySetShot, "Goal Accuracy - Set shot", "goal acc mark"),
        rating(F::GoalSense, "Goal Sense", "goalSense"),
        rating(F::Handball, "Handball", "HBall"),
        rating(F::MarkContested, "Mark - Contested", "mark contest"),
        rating(F::MarkUncontested, "Mark - Uncontested", "mark uncontest"),
        rating(F::Tackling, "Tackling", "tack"),
        rating(F::Strength, "Strength", "Strength"),
        rating(F::Speed, "Speed", "Speed"),
        rating(F::Agility, "Agility", "Agility"),
        rating(F::Health, "Health", "Health"),
        rating(F::HitOut, "Hit Out", "ho"),
        rating(F::FreeKickTendency, "Free Kick Tendency", "freeKickTend"),
        rating(F::Discipline, "Discipline", "discipline"),
        rating(F::InjuryTendency, "Injury Tendency", "Inj Tend"),
        rating(F::ReportTendency, "Report Tendency", "Rep Tend"),
        rating(F::Leadership, "Leadership", "leadership"),
        rating(F::DefenceGround, "Defence Ground Level", "Def Grnd"),
        rating(F::DefenceAir, "Defence in Air", "Def Air"),
        rating(F::DefenceOneOnOne, "Defence One on One", "Def One"),
        rating(F::ShortKickShare, "Short Kick %", "short kick per"),
        rating(F::LongKickShare, "Long Kick %", "long kick per"),
        rating(F::HandballShare, "Handball %", "hball per"),
        rating(F::RunShare, "Run %", "run per"),
        {F::PlayerType, "Player Type", "PlayerType", P::Ratings, K::PlayerType, 0, 0, false, kTypes},
        {F::Potential, "Potential", "Potential", P::Development, K::Numbers, 1, 99, true},
        improvement(F::ImprovementRuck, "Improvement Ruck", "impr_r"),
        improvement(F::ImprovementBackFifty, "Improvement Back Fifty", "impr_bf"),
        improvement(F::ImprovementBack, "Improvement Back", "impr_b"),
        improvement(F::ImprovementCenter, "Improvement Center", "impr_c"),
        improvement(F::ImprovementForward, "Improvement Forward", "impr_f"),
        improvement(F::ImprovementForwardFifty, "Improvement Forward Fifty", "impr_ff"),
        improvement(F::ImprovementKey, "Improvement Key Position", "impr_k"),
        improvement(F::ImprovementNonKey, "Improvement Non Key Position", "impr_nk"),
        plim(F::PlimRuck, "Plim Ruck", "r"),
        plim(F::PlimBackFifty, "Plim Back Fifty", "bf"),
        plim(F::PlimBack, "Plim Back", "b"),
        plim(F::PlimCenter, "Plim Center", "c"),
        plim(F::PlimForward, "Plim Forward", "f"),
        plim(F::PlimForwardFifty, "Plim Forward Fifty", "ff"),
        plim(F::PlimKey, "Plim Key Position", "k"),
        plim(F::PlimNonKey, "Plim Non Key Position", "nk"),
    };
}

std::string whole(int v) { return std::to_string(v); }

}  // namespace

const std::vector<EditorBox>& editorBoxes() {
    static const std::vector<EditorBox> boxes = makeBoxes();
    return boxes;
}

const EditorBox* findBox(SheetField field) {
    const auto at = static_cast<std::size_t>(field);
    return at < editorBoxes().size() ? &editorBoxes()[at] : nullptr;
}

std::vector<std::string> boxItems(const EditorBox& box, int thisYear) {
    std::vector<std::string> items;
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
        for (int v = box.low; v <= box.high; v += kSalaryStep) items.push_back(whole(v));
        break;
    case K::Key: items = {"-1", "Yes", "No"}; break;
    case K::Texts:
    case K::PlayerType:
        items.push_back("-1");
        for (auto t : box.texts) items.emplace_back(t);
        break;
    }
    return items;
}

bool isBoxItem(const EditorBox& box, std::string_view text, int thisYear) {
    const std::vector<std::string> items = boxItems(box, thisYear);
    return std::find(items.begin(), items.end(), text) != items.end();
}

const EditorBox* boxOfColumn(std::string_view column, bool plim) {
    for (const EditorBox& b : editorBoxes()) {
        if (b.column.empty() || (b.kind == K::Plim) != plim) continue;
        if (b.column.size() == column.size() &&
            std::equal(b.column.begin(), b.column.end(), column.begin(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
            })) {
            return &b;
        }
    }
    return nullptr;
}

std::optional<std::string> columnValueProblem(const EditorBox& box, std::string_view text, int thisYear) {
    const std::string caption(box.caption);
    const std::string reads = " (it reads \"" + std::string(text) + "\").";
    const auto v = parseNumberField(std::string(text));
    const bool isWhole = v && std::isfinite(*v) && *v == std::floor(*v);
    auto wholeIn = [&](int low, int high) -> std::optional<std::string> {
        if (isWhole && (*v == -1 || (*v >= low && *v <= high) || (*v == 0 && box.zeroUnset))) return std::nullopt;
        return caption + " must be a whole number from " + whole(low) + " to " + whole(high) + ", or -1 for none" +
               reads;
    };
    switch (box.kind) {
    case K::Team:
    case K::Free: return std::nullopt;
    case K::Plim:
        if (v && std::isfinite(*v)) return std::nullopt;
        return caption + " must be a number" + reads;
    case K::Numbers:
    case K::Day:
    case K::Month: return wholeIn(box.low, box.high);
    case K::Year: return wholeIn(1900, thisYear);
    case K::Debut:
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
        if (text.empty() || text == "-1") return std::nullopt;
        std::string list;
        for (auto t : box.texts) {
            if (t == text) return std::nullopt;
            list += (list.empty() ? "" : ", ") + std::string(t);
        }
        return caption + " must be one of " + list + reads;
    }
    }
    return std::nullopt;
}

const std::string& PlayerSheet::get(SheetField field) const {
    const auto it = values_.find(field);
    if (it != values_.end()) return it->second;
    // Read as "-1" it would pass for an unset box and be written so.
    const EditorBox* box = findBox(field);
    const std::string caption = box != nullptr                  ? std::string(box->caption)
                                : field == SheetField::Template ? std::string("Template")
                                                                : std::string("Overall");
    throw GameError("The player's sheet holds no " + caption + " box.");
}

double PlayerSheet::number(SheetField field) const {
    const auto v = parseNumberField(get(field));
    return v ? *v : -1.0;
}

PlayerSheet defaultSheet() {
    PlayerSheet sheet;
    for (const EditorBox& b : editorBoxes()) {
        sheet.set(b.field, "-1");
    }
    sheet.set(SheetField::Town, "");
    sheet.set(SheetField::Overall, "0");
    return sheet;
}

int sheetOverall(const PlayerSheet& sheet) {
    double sum = 0;
    for (const SheetField field : kOverallFields) {
        sum += sheet.number(field);
    }
    const int rounded = std::clamp(cint(sum), -32768, 32767);
    return getOverall(static_cast<std::int16_t>(rounded));
}

std::optional<std::string> sharesProblem(const PlayerSheet& sheet) {
    std::array<ShareValue, 4> shares;
    for (std::size_t i = 0; i < kShareFields.size(); ++i) {
        const SheetField field = kShareFields[i];
        shares[i].caption = findBox(field)->caption;
        if (!sheet.unset(field)) shares[i].value = sheet.number(field);
    }
    return quendara::sharesProblem(shares);
}

}  // namespace quendara
