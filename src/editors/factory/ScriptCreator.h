#pragma once

// The script creator's rules: a script shown as text cells, two pages of 25
// rows, the checks before a save, filling a row from its model and the row
// fill and delete limits. The form only moves text in and out.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/factory/ScriptFile.h"

namespace quendara {

class PlayerFactory;

// The creator's 26 columns, in the order of a row on screen.
enum class ScriptColumn {
    Source,
    Club,
    Player,
    Var,
    Team,
    NewName,
    Lineup,
    No,
    Dob,
    Hgt,
    Wgt,
    State,
    Town,
    Deb,
    Gms,
    Rat,
    RK,
    RA,
    RS,
    RM,
    RD,
    Pot,
    Pos1,
    Pos2,
    Pos3,
    Key,
};
inline constexpr int kScriptColumns = 26;
inline constexpr int kPageRows = 25;
inline constexpr int kScriptPages = 2;

// The column heading ("Var", "DOB", "R_K", ...).
std::string_view scriptColumnHeading(ScriptColumn c);

struct ScriptCells {
    std::array<std::string, kScriptColumns> text;
    std::string& operator[](ScriptColumn c) { return text[static_cast<std::size_t>(c)]; }
    const std::string& operator[](ScriptColumn c) const { return text[static_cast<std::size_t>(c)]; }
    bool operator==(const ScriptCells&) const = default;
};
using ScriptPage = std::array<ScriptCells, kPageRows>;

// A new script: every row unused, sliders 50, variation 0.
Script newScript();

// An emptied control row: no choices, numbers "0", ratings "50".
ScriptCells emptyCells();

// A row as the creator shows it, and back. Text that is no whole number in
// a number column, or no date in "DOB", throws FactoryError naming the row
// (1 to 51) and the column.
ScriptCells cellsFromRow(const ScriptRow& row);
ScriptRow rowFromCells(const ScriptCells& cells, const ScriptRow& previous, int rowNumber);

// Page 1 holds rows 0 to 24, page 2 rows 25 to 49; row 50 is never shown.
ScriptPage showPage(const Script& script, int page);
// Stores the page into the script; on an error the script is unchanged.
void storePage(Script& script, int page, const ScriptPage& cells);

// The message that refuses the save, naming the first row at fault, or
// nullopt when the script may be written. Every row is checked as if typed,
// the rows of a loaded file not shown since included.
std::optional<std::string> checkScript(const Script& script);

// True when the two scripts would be saved alike once shown and stored:
// a row's unset texts count the same however the file held them.
bool sameScript(const Script& a, const Script& b);

// lists/templates/<name>.qzs, all 51 rows, written whole. Throws
// FactoryError for a name that cannot be a file name or a refused script.
std::filesystem::path saveScript(const std::filesystem::path& templatesFolder, const std::string& name,
                                 const Script& script);

// Row options from control row `row`: the message that refuses `count`
// rows, or nullopt.
std::optional<std::string> checkRowFill(int row, int count);
std::optional<std::string> checkRowDelete(int row, int count);
// The typed count rounded to a whole number; nullopt for text that is no
// number (an empty answer is for the caller to ignore).
std::optional<int> parseRowCount(std::string_view text);

// Fills a row's detail cells from its model: every cell when `replace`,
// else only those holding "-1". `isTemplate` picks the template named by
// the club cell, else the player of the player cell. Returns what loading
// reported.
std::vector<std::string> fillFromModel(PlayerFactory& factory, ScriptCells& cells, bool isTemplate, bool replace);

// "Player" fill: row i takes row 0's source and club and the i-th of
// `players` (row 0's list); rows past the list stay as they are.
void fillPlayersDown(ScriptPage& page, const std::vector<std::string>& players);
// "Team" fill: every row with a source takes row 0's team.
void fillTeamDown(ScriptPage& page);

}  // namespace quendara
