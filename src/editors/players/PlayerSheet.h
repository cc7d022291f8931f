#pragma once

// The player editor's boxes: which field shows which column, the items a
// pick list offers, and the texts the boxes hold ("-1" while unset). The
// form names its controls and maps them to these fields.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ListRules.h"
#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"

namespace quendara {

enum class EditorPage { Details, Ratings, Development };

// Every box of the editor in page order, then the overall it shows and the
// template chooser a refusal may point at.
enum class SheetField {
    // Player details
    Team,
    Height,
    Weight,
    BirthDay,
    BirthMonth,
    BirthYear,
    LineupType,
    PreferredPosition,
    SecondaryPosition,
    ThirdPosition,
    KeyPosition,
    ContractYears,
    Salary,
    Number,
    Debut,
    State,
    Town,
    Games,
    // Ratings
    Crumbs,
    Clearance,
    LongKick,
    ShortKick,
    KickMax,
    GoalAccuracyInPlay,
    GoalAccuracySetShot,
    GoalSense,
    Handball,
    MarkContested,
    MarkUncontested,
    Tackling,
    Strength,
    Speed,
    Agility,
    Health,
    HitOut,
    FreeKickTendency,
    Discipline,
    InjuryTendency,
    ReportTendency,
    Leadership,
    DefenceGround,
    DefenceAir,
    DefenceOneOnOne,
    ShortKickShare,
    LongKickShare,
    HandballShare,
    RunShare,
    PlayerType,
    // Development
    Potential,
    ImprovementRuck,
    ImprovementBackFifty,
    ImprovementBack,
    ImprovementCenter,
    ImprovementForward,
    ImprovementForwardFifty,
    ImprovementKey,
    ImprovementNonKey,
    PlimRuck,
    PlimBackFifty,
    PlimBack,
    PlimCenter,
    PlimForward,
    PlimForwardFifty,
    PlimKey,
    PlimNonKey,
    // Not boxes
    Overall,
    Template,
};

enum class BoxKind {
    Team,     // the list's clubs
    Numbers,  // "-1", low..high
    Texts,    // "-1" and fixed texts
    Key,      // "-1", "Yes", "No"
    Salary,   // "-1", 0, kLeastSalary..kMostSalary by kSalaryStep, and a loaded amount
    Debut,    // "-1", 0, 1900..this year
    Day,
    Month,
    Year,        // "-1", 1900..this year
    PlayerType,  // "-1" and the seven type names
    Free,        // typed text
    Plim,        // typed number
};

// Where a box's value is kept: a column of the player's Ratings row, or of
// his Plim row, or none.
struct BoxColumn {
    BoxColumn() = default;
    BoxColumn(SqlValue StoredRatings::*f) : ratings(f) {}
    BoxColumn(SqlValue StoredPlim::*f) : plim(f) {}

    bool empty() const { return ratings == nullptr && plim == nullptr; }
    // The column's name in its table; empty for none.
    std::string_view name() const;
    // The column's value in the player's rows; null for none.
    const SqlValue& in(const StoredRatings& row, const StoredPlim& plimRow) const;

    SqlValue StoredRatings::*ratings = nullptr;
    SqlValue StoredPlim::*plim = nullptr;
};

struct EditorBox {
    SheetField field;
    std::string_view caption;
    BoxColumn column;  // of Ratings, or of Plim for the Plim boxes
    EditorPage page;
    BoxKind kind;
    int low = 0;
    int high = 0;
    bool zeroUnset = false;  // a stored 0 shows "-1"
    std::vector<std::string_view> texts = {};
};

// Every box in page order.
const std::vector<EditorBox>& editorBoxes();
// The box of a field; null for Overall and Template.
const EditorBox* findBox(SheetField field);
// The items of a pick list (none for Team, Free and Plim boxes).
std::vector<std::string> boxItems(const EditorBox& box, int thisYear);
bool isBoxItem(const EditorBox& box, std::string_view text, int thisYear);

// The one table of column rules: the box that edits `column` of Ratings
// (of Plim when `plim`), whose kind and range every editor of the list
// keeps to; nullptr for a column no box edits.
const EditorBox* boxOfColumn(std::string_view column, bool plim);
// Nullopt when `text` is a value the box's column may hold (its items,
// "-1" for unset, or the stored 0 a rating reads as unset); else the
// message refusing it, naming the box.
std::optional<std::string> columnValueProblem(const EditorBox& box, std::string_view text, int thisYear);

// The 22 boxes whose sum makes the overall.
inline constexpr std::array<SheetField, 22> kOverallFields = {
    SheetField::Crumbs,          SheetField::Clearance,
    SheetField::Handball,        SheetField::Tackling,
    SheetField::HitOut,          SheetField::Strength,
    SheetField::Speed,           SheetField::Agility,
    SheetField::Health,          SheetField::LongKick,
    SheetField::ShortKick,       SheetField::GoalAccuracyInPlay,
    SheetField::GoalSense,       SheetField::GoalAccuracySetShot,
    SheetField::Discipline,      SheetField::FreeKickTendency,
    SheetField::MarkContested,   SheetField::MarkUncontested,
    SheetField::DefenceGround,   SheetField::DefenceAir,
    SheetField::DefenceOneOnOne, SheetField::Leadership};

// The texts of the boxes by field; an unset box holds "-1".
class PlayerSheet {
public:
    // A field the sheet does not hold throws a GameError naming its box.
    const std::string& get(SheetField field) const;
    void set(SheetField field, std::string text) { values_[field] = std::move(text); }
    bool unset(SheetField field) const { return get(field) == "-1"; }
    // A box's number; "-1" and text that is no number read -1.
    double number(SheetField field) const;
    const std::map<SheetField, std::string>& values() const { return values_; }
    bool operator==(const PlayerSheet&) const = default;

private:
    std::map<SheetField, std::string> values_;
};

// Every box "-1", the town empty, the overall "0".
PlayerSheet defaultSheet();

// The overall of the 22 boxes as the label shows it.
int sheetOverall(const PlayerSheet& sheet);

// The four shares of a player's play (short kick, long kick, handball,
// run), in percent: they add up to 100.
inline constexpr std::array<SheetField, 4> kShareFields = {SheetField::ShortKickShare, SheetField::LongKickShare,
                                                           SheetField::HandballShare, SheetField::RunShare};
// The list's share rule on the four boxes; a box reading "-1" is unset.
std::optional<std::string> sharesProblem(const PlayerSheet& sheet);

}  // namespace quendara
