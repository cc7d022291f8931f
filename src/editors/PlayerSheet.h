#pragma once

// The player editor's boxes: which control shows which column, the items a
// pick list offers, and the texts the boxes hold ("-1" while unset).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

enum class EditorPage { Details, Ratings, Development };

// The yearly contract amounts every editor of a list offers and accepts:
// the player editor's items, the grid's and the factory's range.
inline constexpr int kLeastSalary = 30000;
inline constexpr int kMostSalary = 800000;
inline constexpr int kSalaryStep = 5000;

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

struct EditorBox {
    std::string_view name;  // the control's name
    std::string_view caption;
    std::string_view column;  // of Ratings, or of Plim for the Plim boxes; empty: not stored
    EditorPage page;
    BoxKind kind;
    int low = 0;
    int high = 0;
    bool zeroUnset = false;  // a stored 0 shows "-1"
    std::vector<std::string_view> texts = {};
};

// Every box in page order.
const std::vector<EditorBox>& editorBoxes();
const EditorBox* findBox(std::string_view name);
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
const std::vector<std::string_view>& overallBoxes();

// The texts of the boxes by name; a box never set reads "-1".
class PlayerSheet {
public:
    const std::string& get(std::string_view box) const;
    void set(std::string_view box, std::string text) { values_[std::string(box)] = std::move(text); }
    bool unset(std::string_view box) const { return get(box) == "-1"; }
    // A box's number; "-1" and text that is no number read -1.
    double number(std::string_view box) const;
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }
    bool operator==(const PlayerSheet&) const = default;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Every box "-1", the town empty, the overall "0".
PlayerSheet defaultSheet();

// The overall of the 22 boxes as the label shows it.
int sheetOverall(const PlayerSheet& sheet);

// The four shares of a player's play (short kick, long kick, handball,
// run), in percent: they add up to 100.
inline constexpr std::array<std::string_view, 4> kShareBoxes = {"cmbPShortPer", "cmbPLongPer", "cmbPHBallPer",
                                                                "cmbPRunPer"};
// Nullopt when each share is set and the four add up to 100; else the
// refusal naming each share with its value.
std::optional<std::string> sharesProblem(const PlayerSheet& sheet);

}  // namespace quendara
