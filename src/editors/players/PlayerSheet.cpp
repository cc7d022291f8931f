/*
 * Keeps the table of the player editor's boxes and derives the editor's rules from it. The table
 * is built once and shared; findBox reaches a box by its field's number and boxOfColumn by its
 * column's name. A box's kind, limits and texts decide both the items boxItems offers and the
 * values columnValueProblem accepts, but the first deals in what the form shows and the second in
 * what the column stores, and these differ for some kinds. A PlayerSheet holds the form's texts by
 * field, and the overall and the share check are worked out from those texts.
 */
#include "editors/players/PlayerSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

using P = EditorPage;
using K = BoxKind;

// These texts are compared letter for letter in columnValueProblem, so changing a spelling here
// makes values stored under the old one fail the check.
const std::vector<std::string_view> kPositions = {"Forward Fifty", "Forward", "Center", "Back", "Back Fifty", "Ruck"};
// The number of entries is also the highest type number columnValueProblem accepts: seven texts
// allow 1 to 7.
const std::vector<std::string_view> kTypes = {
    "Goal Sneak", "Defensive", "Full Forward", "Full back", "Normal", "Runs Hard", "Doesn't cover much ground"};

using F = SheetField;
using R = StoredRatings;

// The final true sets zeroUnset, so a stored 0 passes the check although the range starts at 1,
// while 100 is refused.
EditorBox rating(F field, std::string_view caption, SqlValue R::*column) {
    return {field, caption, column, P::Ratings, K::Numbers, 1, 99, true};
}

EditorBox improvement(F field, std::string_view caption, SqlValue R::*column) {
    return {field, caption, column, P::Development, K::Numbers, 1, 10, true};
}

// The limits stay 0 because the Plim kind never reads them: it offers no items and is checked
// against the range of a float instead.
EditorBox plim(F field, std::string_view caption, SqlValue StoredPlim::*column) {
    return {field, caption, column, P::Development, K::Plim};
}

// In the order of SheetField: a box is found by its field's number.
std::vector<EditorBox> makeBoxes() {
    // findBox uses the field's number as an index, so a new box must stand at the same place here
    // as in SheetField: Crumbs is number 18 there and index 18 here. One entry out of place would
    // shift every later field to a wrong box. Boxes with {} for a column, such as the three birth
    // boxes, are not tied to a stored column and boxOfColumn passes over them.
    return {
        {F::Team, "Team", &R::team, P::Details, K::Team},
        {F::Height, "Height", &R::height, P::Details, K::Numbers, 130, 230},
        {F::Weight, "Weight", &R::weight, P::Details, K::Numbers, 50, 200},
        {F::BirthDay, "DOB", {}, P::Details, K::Day, 1, 31},
        {F::BirthMonth, "", {}, P::Details, K::Month, 1, 12},
        {F::BirthYear, "", {}, P::Details, K::Year},
        {F::LineupType, "Lineup Type", &R::lineupType, P::Details, K::Texts, 0, 0, false, {"n", "r", "v"}},
        {F::PreferredPosition, "Preferred Pos", &R::preferredPos, P::Details, K::Texts, 0, 0, false, kPositions},
        {F::SecondaryPosition, "Secondary Pos", &R::secondaryPos, P::Details, K::Texts, 0, 0, false, kPositions},
        {F::ThirdPosition, "Third Pos", &R::thirdPos, P::Details, K::Texts, 0, 0, false, kPositions},
        {F::KeyPosition, "Key Position Player", &R::keyPos, P::Details, K::Key},
        {F::ContractYears, "Contract Years", &R::contract, P::Details, K::Numbers, 0, 10},
        {F::Salary, "Contract $ per year", &R::salary, P::Details, K::Salary, kLeastSalary, kMostSalary},
        {F::Number, "NO", &R::pno, P::Details, K::Numbers, 0, 99, true},
        {F::Debut, "Debut", &R::debut, P::Details, K::Debut},
        {F::State,
         "State",
         &R::state,
         P::Details,
         K::Texts,
         0,
         0,
         false,
         {"N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"}},
        {F::Town, "Town", &R::town, P::Details, K::Free},
        // Career games live in the history database, not in the list: the
        // box only feeds the auto-fill rules.
        {F::Games, "Games", {}, P::Details, K::Numbers, 0, 450},
        rating(F::Crumbs, "Crumbs", &R::crumbs),
        rating(F::Clearance, "Clearance", &R::clearance),
        rating(F::LongKick, "Long Kick", &R::longKick),
        rating(F::ShortKick, "Short Kick", &R::shortKick),
        rating(F::KickMax, "Kick Max", &R::kickMax),
        rating(F::GoalAccuracyInPlay, "Goal Accuracy - In Play", &R::goalAccGrnd),
        rating(F::GoalAccuracySetShot, "Goal Accuracy - Set shot", &R::goalAccMark),
        rating(F::GoalSense, "Goal Sense", &R::goalSense),
        rating(F::Handball, "Handball", &R::hBall),
        rating(F::MarkContested, "Mark - Contested", &R::markContest),
        rating(F::MarkUncontested, "Mark - Uncontested", &R::markUncontest),
        rating(F::Tackling, "Tackling", &R::tack),
        rating(F::Strength, "Strength", &R::strength),
        rating(F::Speed, "Speed", &R::speed),
        rating(F::Agility, "Agility", &R::agility),
        rating(F::Health, "Health", &R::health),
        rating(F::HitOut, "Hit Out", &R::ho),
        rating(F::FreeKickTendency, "Free Kick Tendency", &R::freeKickTend),
        rating(F::Discipline, "Discipline", &R::discipline),
        rating(F::InjuryTendency, "Injury Tendency", &R::injTend),
        rating(F::ReportTendency, "Report Tendency", &R::repTend),
        rating(F::Leadership, "Leadership", &R::leadership),
        rating(F::DefenceGround, "Defence Ground Level", &R::defGrnd),
        rating(F::DefenceAir, "Defence in Air", &R::defAir),
        rating(F::DefenceOneOnOne, "Defence One on One", &R::defOne),
        rating(F::ShortKickShare, "Short Kick %", &R::shortKickPer),
        rating(F::LongKickShare, "Long Kick %", &R::longKickPer),
        rating(F::HandballShare, "Handball %", &R::hballPer),
        rating(F::RunShare, "Run %", &R::runPer),
        {F::PlayerType, "Player Type", &R::playerType, P::Ratings, K::PlayerType, 0, 0, false, kTypes},
        {F::Potential, "Potential", &R::potential, P::Development, K::Numbers, 1, 99, true},
        improvement(F::ImprovementRuck, "Improvement Ruck", &R::imprR),
        improvement(F::ImprovementBackFifty, "Improvement Back Fifty", &R::imprBF),
        improvement(F::ImprovementBack, "Improvement Back", &R::imprB),
        improvement(F::ImprovementCenter, "Improvement Center", &R::imprC),
        improvement(F::ImprovementForward, "Improvement Forward", &R::imprF),
        improvement(F::ImprovementForwardFifty, "Improvement Forward Fifty", &R::imprFF),
        improvement(F::ImprovementKey, "Improvement Key Position", &R::imprK),
        improvement(F::ImprovementNonKey, "Improvement Non Key Position", &R::imprNK),
        plim(F::PlimRuck, "Plim Ruck", &StoredPlim::r),
        plim(F::PlimBackFifty, "Plim Back Fifty", &StoredPlim::bf),
        plim(F::PlimBack, "Plim Back", &StoredPlim::b),
        plim(F::PlimCenter, "Plim Center", &StoredPlim::c),
        plim(F::PlimForward, "Plim Forward", &StoredPlim::f),
        plim(F::PlimForwardFifty, "Plim Forward Fifty", &StoredPlim::ff),
        plim(F::PlimKey, "Plim Key Position", &StoredPlim::k),
        plim(F::PlimNonKey, "Plim Non Key Position", &StoredPlim::nk),
    };
}

std::string whole(int v) { return std::to_string(v); }

}  // namespace

std::string_view BoxColumn::name() const {
    // The box knows its column only as a member pointer, so the name is found by looking for the
    // same pointer in the stored column lists. A pointer in neither list gives an empty name, just
    // like a box without a column.
    for (const StoredColumn& c : storedColumns()) {
        if (ratings != nullptr && c.field == ratings) return c.name;
    }
    for (const StoredPlimColumn& c : storedPlimColumns()) {
        if (plim != nullptr && c.field == plim) return c.name;
    }
    return {};
}

const SqlValue& BoxColumn::in(const StoredRatings& row, const StoredPlim& plimRow) const {
    // The function returns a reference, so the null value must outlive the call. In the other
    // cases the reference points into the caller's row and lasts no longer than that row.
    static const SqlValue kNone;
    if (ratings != nullptr) return row.*ratings;
    if (plim != nullptr) return plimRow.*plim;
    return kNone;
}

const std::vector<EditorBox>& editorBoxes() {
    // Built on the first call and not changed afterwards, so the pointers findBox and boxOfColumn
    // hand out stay good.
    static const std::vector<EditorBox> boxes = makeBoxes();
    return boxes;
}

const EditorBox* findBox(SheetField field) {
    const auto at = static_cast<std::size_t>(field);
    // Overall and Template are numbered after the last box, so they fall outside the table and
    // give null.
    return at < editorBoxes().size() ? &editorBoxes()[at] : nullptr;
}

std::vector<std::string> boxItems(const EditorBox& box, int thisYear) {
    std::vector<std::string> items;
    // Both ends are included, and a low above high adds nothing.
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
        // Counts up from low, so high itself is offered only when the distance between them is a
        // multiple of the step. The step must stay above zero or the loop would not end.
        for (int v = box.low; v <= box.high; v += kSalaryStep) items.push_back(whole(v));
        break;
    // Here "-1" means unset and the answers are words, whereas the stored column uses -1 for yes
    // and 0 for no. A text from this list therefore has to be translated before it is stored or
    // checked with columnValueProblem.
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
    // The match is on the text, not the number: "7" is an item of the day box but "07" is not.
    // Team, Free and Plim boxes have no items, so for them the answer is always false.
    return std::find(items.begin(), items.end(), text) != items.end();
}

const EditorBox* boxOfColumn(std::string_view column, bool plim) {
    for (const EditorBox& b : editorBoxes()) {
        // Skips boxes without a column and boxes of the other table, so a name is only looked for
        // in the table asked about.
        if (b.column.empty() || (b.column.plim != nullptr) != plim) continue;
        const std::string_view name = b.column.name();
        // Letter case is ignored, as SQL does with column names. The sizes are compared first
        // because std::equal reads as many characters from column as name has. The casts are
        // needed since tolower is undefined for negative char values.
        if (name.size() == column.size() && std::equal(name.begin(), name.end(), column.begin(), [](char x, char y) {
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
    // Infinity equals its own floor, so without the finite test it would count as a whole number.
    const bool isWhole = v && std::isfinite(*v) && *v == std::floor(*v);
    auto wholeIn = [&](int low, int high) -> std::optional<std::string> {
        // For a rating box of 1 to 99 this accepts -1, 0 and 1 to 99. For Height, which lacks
        // zeroUnset, 0 is refused along with 129 and 180.5.
        if (isWhole && (*v == -1 || (*v >= low && *v <= high) || (*v == 0 && box.zeroUnset))) return std::nullopt;
        return caption + " must be a whole number from " + whole(low) + " to " + whole(high) + ", or -1 for none" +
               reads;
    };
    switch (box.kind) {
    case K::Team:
    case K::Free: return std::nullopt;
    case K::Plim: {
        // Roster files keep plim points as singles: a larger number would
        // be stored there as infinity.
        constexpr double most = std::numeric_limits<float>::max();
        // A NaN fails this comparison too and is refused. Fractions and negative numbers are fine
        // here, and -1 has no special standing.
        if (v && std::fabs(*v) <= most) return std::nullopt;
        return caption + " must be a number from " + vbStr(-std::numeric_limits<float>::max()) + " to " +
               vbStr(std::numeric_limits<float>::max()) + reads;
    }
    case K::Numbers:
    case K::Day:
    case K::Month: return wholeIn(box.low, box.high);
    case K::Year: return wholeIn(1900, thisYear);
    case K::Debut:
        // 0 is a value of its own for a debut, outside the range of years, so it is let through
        // before the range check.
        if (isWhole && *v == 0) return std::nullopt;
        return wholeIn(1900, thisYear);
    case K::Salary:
        // Any whole amount in the range: the balancer's are not all items.
        if (isWhole && (*v == -1 || *v == 0 || (*v >= box.low && *v <= box.high))) return std::nullopt;
        return caption + " must be a whole number of dollars from " + moneyText(box.low) + " to " +
               moneyText(box.high) + ", 0, or -1 for none" + reads;
    case K::Key:
        // This is the stored form, so -1 means yes here and not unset.
        if (isWhole && (*v == -1 || *v == 0)) return std::nullopt;
        return caption + " must be -1 (yes) or 0 (no)" + reads;
    // The column holds the type's number while the pick list shows its name, hence a range and not
    // a search through the texts.
    case K::PlayerType: return wholeIn(1, static_cast<int>(box.texts.size()));
    case K::Texts: {
        // An empty text counts as unset, the same as "-1".
        if (text.empty() || text == "-1") return std::nullopt;
        std::string list;
        for (auto t : box.texts) {
            // Case matters: for State, "VIC" passes and "vic" is refused. The texts passed over
            // are gathered for the message.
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
    // Overall and Template have no box to take a caption from, so their names are supplied here.
    const std::string caption = box != nullptr                  ? std::string(box->caption)
                                : field == SheetField::Template ? std::string("Template")
                                                                : std::string("Overall");
    throw GameError("The player's sheet holds no " + caption + " box.");
}

double PlayerSheet::number(SheetField field) const {
    const auto v = parseNumberField(get(field));
    // Callers cannot tell an unset box from unreadable text by this number; unset tells them
    // apart.
    return v ? *v : -1.0;
}

PlayerSheet defaultSheet() {
    PlayerSheet sheet;
    for (const EditorBox& b : editorBoxes()) {
        // Fills every box first, so that the two exceptions below overwrite or add to it. Template
        // gets no entry, so get throws for it until it is set.
        sheet.set(b.field, "-1");
    }
    sheet.set(SheetField::Town, "");
    // Overall is not among the boxes, so the loop does not reach it and get would throw without
    // this line.
    sheet.set(SheetField::Overall, "0");
    return sheet;
}

int sheetOverall(const PlayerSheet& sheet) {
    double sum = 0;
    for (const SheetField field : kOverallFields) {
        // An unset box adds -1 rather than nothing, so a sheet with all 22 boxes unset sums to
        // -22. A field missing from the sheet throws.
        sum += sheet.number(field);
    }
    // The clamp keeps the cast to 16 bits from changing the value. Twenty-two ratings of 99 make
    // only 2178, so it matters just for outsized typed numbers.
    const int rounded = std::clamp(cint(sum), -32768, 32767);
    return getOverall(static_cast<std::int16_t>(rounded));
}

std::optional<std::string> sharesProblem(const PlayerSheet& sheet) {
    std::array<ShareValue, 4> shares;
    for (std::size_t i = 0; i < kShareFields.size(); ++i) {
        const SheetField field = kShareFields[i];
        // The pointer needs no null test because the four share fields are all boxes.
        shares[i].caption = findBox(field)->caption;
        // An unset box leaves value untouched, so its -1 does not enter the sum as a number.
        if (!sheet.unset(field)) shares[i].value = sheet.number(field);
    }
    // The argument's type selects the list's own rule for four shares, so this is not a call back
    // into this function.
    return quendara::sharesProblem(shares);
}

}  // namespace quendara
