/*
 * Converts factory scripts between stored rows and the text cells a user edits, and guards what
 * reaches the disk. cellsFromRow and rowFromCells are the two halves of that conversion; paging,
 * the save check and the comparison of scripts are built on them, so the same cell rules judge
 * typed and loaded rows. Refusals travel as FactoryError from the cell checks; checkScript turns
 * them into a message, which saveScript throws again before it touches the folder. The fill
 * functions change cells only, so their results reach a script once the page is stored.
 */
#include "editors/factory/ScriptCreator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "development/generation/Positions.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/FactoryBoxes.h"
#include "editors/factory/PlayerFactory.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

using C = ScriptColumn;

// Indexed by the enum's value, so the order must follow ScriptColumn entry by entry. Club and
// Player share the heading "Player", so a heading alone does not identify a column.
constexpr std::array<std::string_view, kScriptColumns> kHeadings = {
    "Source", "Player", "Player", "Var", "Team", "New Name", "T",   "No",  "DOB", "Hgt",  "Wgt",  "State", "Town",
    "Deb",    "Gms",    "Rat",    "R_K", "R_A",  "R_S",      "R_M", "R_D", "Pot", "1Pos", "2Pos", "3Pos",  "Key"};

// The position in this list is also the index into sectionSliders: Rat is slider 0 and R_D slider
// 5. Reordering it would swap ratings between the cells and the file.
constexpr std::array<C, 6> kRatingCells = {C::Rat, C::RK, C::RA, C::RS, C::RM, C::RD};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string cellName(int rowNumber, C column) {
    return "Row " + std::to_string(rowNumber) + ", column \"" + std::string(scriptColumnHeading(column)) + "\": ";
}

[[noreturn]] void refuse(int rowNumber, C column, const std::string& text, std::string_view what) {
    throw FactoryError(cellName(rowNumber, column) + "\"" + text + "\" is not " + std::string(what) + ".");
}

// What a number column of a used row takes: -1, and 0 where `zeroUnset`,
// leave the value as `unsetNote` says; anything else must lie in the range
// the factory's list or slider has, never cut or dropped unsaid by a run.
struct NumberRule {
    C column;
    std::string_view what;
    int low;
    std::optional<int> high;
    bool zeroUnset;
    std::string_view unsetNote;
};
// Needs an entry for each column that numberCell is called with, because ruleOf relies on finding
// one.
constexpr std::array<NumberRule, 13> kNumberRules = {{
    {C::Var, "a variation", 0, 99, false, "-1 gives 50"},
    {C::No, "a guernsey number", 1, 99, true, "0 or -1 leaves it to the factory"},
    {C::Hgt, "a height", kLeastHeight, kMostHeight, true, "0 or -1 leaves it to the model"},
    {C::Wgt, "a weight", kLeastWeight, kMostWeight, true, "0 or -1 leaves it to the model"},
    {C::Deb, "a debut year", 1900, std::nullopt, true, "0 or -1 leaves it to the model"},
    {C::Gms, "a number of games", 0, 450, false, "-1 leaves it to the factory"},
    {C::Rat, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::RK, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::RA, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::RS, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::RM, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::RD, "a rating modifier", 1, 100, false, "-1 gives 50"},
    {C::Pot, "a potential", 0, 100, false, "-1 leaves it to the factory"},
}};

const NumberRule& ruleOf(C column) {
    return *std::find_if(kNumberRules.begin(), kNumberRules.end(),
                         [column](const NumberRule& r) { return r.column == column; });
}

// A number cell; an empty one reads 0. An unused row is never run: its
// cells need only fit the file.
std::int16_t numberCell(const ScriptCells& cells, C column, int rowNumber, bool used) {
    const std::string& text = cells[column];
    const TypedWhole v = readWhole(text);
    if (v.kind == TypedWhole::Kind::NotWhole) refuse(rowNumber, column, text, "a whole number");
    // A blank counts as 0 and then meets the same tests. In a used row it passes as games or
    // potential and reads as unset for a height, but it is refused for a rating, whose range
    // starts at 1.
    const long long value = v.kind == TypedWhole::Kind::Blank ? 0 : v.value;
    const NumberRule& rule = ruleOf(column);
    const bool inFile = v.fits && value >= -32768 && value <= 32767;
    const bool unset = value == -1 || (value == 0 && rule.zeroUnset);
    const bool inRange = value >= rule.low && (!rule.high || value <= *rule.high);
    // In a used row a rating of -1 passes and a potential of 101 fails. In an unused row both
    // pass, since only the 16-bit limit of the file counts there.
    if (inFile && (!used || unset || inRange)) return static_cast<std::int16_t>(value);
    const std::string range = std::to_string(rule.low) +
                              (rule.high ? " to " + std::to_string(*rule.high) : std::string(" on")) + " (" +
                              std::string(rule.unsetNote) + ").";
    if (!used) {
        throw FactoryError(cellName(rowNumber, column) + std::string(trimmed(text)) +
                           " is not a whole number from -32768 to 32767.");
    }
    if (v.kind == TypedWhole::Kind::Blank) {
        throw FactoryError(cellName(rowNumber, column) + "empty, it takes " + std::string(rule.what) + " from " +
                           range);
    }
    throw FactoryError(cellName(rowNumber, column) + std::string(trimmed(text)) + " is not " + std::string(rule.what) +
                       " from " + range);
}

// A name the run saves as typed: the factory's own checks, told here.
void checkNameCell(const ScriptCells& cells, C column, int rowNumber, bool isClub) {
    const std::string& text = cells[column];
    if (trimmed(text).empty() || trimmed(text) == kUnset) return;
    if (auto bad = isClub ? checkPathComponent(text) : checkNameText(text)) {
        throw FactoryError(cellName(rowNumber, column) + *bad);
    }
}

// Takes no `used` flag: text that is no date stops the store even in an unused row.
double dateCell(const ScriptCells& cells, int rowNumber) {
    const std::string_view text = trimmed(cells[C::Dob]);
    if (text.empty() || text == "-1") return 0;
    // Day-first text is tried before ISO text, so the day-first reading wins where both readers
    // would take the same text.
    if (auto ole = oleFromDmyText(text)) return *ole;
    if (auto ole = oleFromIso(text)) return *ole;
    refuse(rowNumber, C::Dob, cells[C::Dob], "a date (day/month/year)");
}

std::string orUnset(const std::string& s) { return s.empty() ? std::string(kUnset) : s; }

bool isUnsetCell(const std::string& s) { return trimmed(s) == kUnset; }

std::string dateText(const FactoryInputs& form) {
    if (!form.day || !form.month || !form.year) return {};
    return shortDateText(oleFromYmd(*form.year, *form.month, *form.day));
}

// A number as a script cell holds it: "-1" while unset.
template <class T>
std::string cellNumber(const std::optional<T>& v) {
    return std::to_string(toStored(v));
}

}  // namespace

std::string_view scriptColumnHeading(ScriptColumn c) { return kHeadings[static_cast<std::size_t>(c)]; }

Script newScript() {
    Script s;
    for (ScriptRow& r : s) {
        // A slider of 0 lies outside the 1 to 100 a rating cell accepts, so a row left at
        // ScriptRow's defaults would be refused as soon as it got a source.
        r.sectionSliders.fill(50);
        r.variation = 0;
    }
    return s;
}

ScriptCells emptyCells() {
    ScriptCells c;
    // Zero is accepted in a used row for each of these, with two meanings. For number, height,
    // weight and debut it means unset; for variation, games and potential it is a real 0 and
    // differs from -1.
    for (C n : {C::Var, C::No, C::Hgt, C::Wgt, C::Deb, C::Gms, C::Pot}) c[n] = "0";
    for (C n : kRatingCells) c[n] = "50";
    return c;
}

ScriptCells cellsFromRow(const ScriptRow& row) {
    ScriptCells c;
    // The flag outranks the stored slot: a row with flag -1 shows the template source whatever its
    // slot says, and storing the row writes that source back.
    c[C::Source] = row.templateFlag == -1 ? std::string(kTemplateSource) : row.sourceSlot;
    c[C::Club] = row.sourceTeam;
    c[C::Player] = row.sourcePlayer;
    c[C::Var] = std::to_string(row.variation);
    c[C::Team] = row.newTeam;
    c[C::NewName] = row.newName;
    c[C::Lineup] = orUnset(row.lineupType);
    c[C::No] = std::to_string(row.guernsey);
    // An invalid OLE date is shown as blank, so storing the row again turns it into 0 and raises
    // no error.
    c[C::Dob] = row.dob == kEmptyDate || !isValidOle(row.dob) ? std::string() : shortDateText(row.dob);
    c[C::Hgt] = std::to_string(row.height);
    c[C::Wgt] = std::to_string(row.weight);
    c[C::State] = row.state;
    c[C::Town] = row.town;
    c[C::Deb] = std::to_string(row.debutYear);
    c[C::Gms] = std::to_string(row.games);
    for (std::size_t i = 0; i < kRatingCells.size(); ++i) c[kRatingCells[i]] = std::to_string(row.sectionSliders[i]);
    c[C::Pot] = std::to_string(row.potential);
    c[C::Pos1] = orUnset(row.preferredPos);
    c[C::Pos2] = orUnset(row.secondaryPos);
    c[C::Pos3] = orUnset(row.thirdPos);
    c[C::Key] = c[C::Source].empty() ? std::string() : (row.keyPos == -1 ? "Yes" : "No");
    return c;
}

// Builds a fresh row and throws at the first bad cell, so the caller gets a whole row or none.
// Checks run in statement order, which is not the screen order: with a bad height and a bad debut
// year, the debut year is the one reported.
ScriptRow rowFromCells(const ScriptCells& c, const ScriptRow& previous, int rowNumber) {
    ScriptRow r;
    const bool used = !c[C::Source].empty();
    r.debutYear = numberCell(c, C::Deb, rowNumber, used);
    r.dob = dateCell(c, rowNumber);
    r.games = numberCell(c, C::Gms, rowNumber, used);
    r.height = numberCell(c, C::Hgt, rowNumber, used);
    r.guernsey = numberCell(c, C::No, rowNumber, used);
    r.potential = numberCell(c, C::Pot, rowNumber, used);
    for (std::size_t i = 0; i < kRatingCells.size(); ++i)
        r.sectionSliders[i] = numberCell(c, kRatingCells[i], rowNumber, used);
    // The misc slider has no column; it keeps what the row had.
    r.sectionSliders[6] = previous.sectionSliders[6];
    r.variation = numberCell(c, C::Var, rowNumber, used);
    r.weight = numberCell(c, C::Wgt, rowNumber, used);
    if (used) {
        checkNameCell(c, C::Team, rowNumber, true);
        checkNameCell(c, C::NewName, rowNumber, false);
    }
    r.keyPos = c[C::Key] == "Yes" ? -1 : 0;
    r.newName = c[C::NewName];
    r.newTeam = c[C::Team];
    r.lineupType = c[C::Lineup];
    r.preferredPos = c[C::Pos1];
    r.secondaryPos = c[C::Pos2];
    r.thirdPos = c[C::Pos3];
    r.state = c[C::State];
    r.town = c[C::Town];
    r.sourceSlot = c[C::Source];
    r.sourceTeam = c[C::Club];
    r.sourcePlayer = c[C::Player];
    // Derived from the source cell and not carried over from the previous row, so flag and slot
    // agree after a store.
    r.templateFlag = r.sourceSlot == kTemplateSource ? -1 : 0;
    // A used row's blank name or town is left to the factory: saved as it
    // stands, every blank-named row would replace the same nameless player.
    if (r.used()) {
        // The team is not filled in here: it stays as typed for checkScript to judge.
        for (std::string* text : {&r.newName, &r.town}) {
            if (trimmed(*text).empty()) *text = std::string(kUnset);
        }
    }
    return r;
}

ScriptPage showPage(const Script& script, int page) {
    ScriptPage out;
    // Needs page 1 or 2, as the index is not range checked. Page 2 starts at 25 * (2 - 1) = 25 and
    // ends at 49.
    for (int i = 0; i < kPageRows; ++i)
        out[i] = cellsFromRow(script[static_cast<std::size_t>(kPageRows * (page - 1) + i)]);
    return out;
}

void storePage(Script& script, int page, const ScriptPage& cells) {
    // Rows are converted into a copy first. A refusal in the page's seventh row throws before the
    // final assignment, so the six rows before it are not stored either.
    Script next = script;
    for (int i = 0; i < kPageRows; ++i) {
        const int r = kPageRows * (page - 1) + i;
        // The old row is passed for its misc slider. Messages count rows from 1, so index 25 is
        // reported as row 26.
        next[static_cast<std::size_t>(r)] = rowFromCells(cells[i], script[static_cast<std::size_t>(r)], r + 1);
    }
    script = next;
}

std::optional<std::string> checkScript(const Script& script) {
    // Stops at the first fault and tests a row's cells before its team. The converted rows are
    // thrown away, so the check does not alter what will be saved.
    for (std::size_t i = 0; i < script.size(); ++i) {
        const ScriptRow& r = script[i];
        const int rowNumber = static_cast<int>(i) + 1;
        // Rows of a loaded file not shown since are checked as typed ones are.
        try {
            (void)rowFromCells(cellsFromRow(r), r, rowNumber);
        } catch (const FactoryError& e) {
            return std::string(e.what());
        }
        if (r.used() && (r.newTeam.empty() || r.newTeam == kUnset)) {
            return "Cannot save a script with players not assigned a team: row " + std::to_string(rowNumber) +
                   (i + 1 == script.size() ? " (the loaded file's last row, which is never shown)" : "") +
                   " has no team.";
        }
    }
    return std::nullopt;
}

namespace {

// A row as the creator would store it again; one it would refuse as it is.
ScriptRow shownAndStored(const ScriptRow& row, int rowNumber) {
    // Comparing must not throw, so a refused row is compared by its raw fields. In other rows an
    // empty line-up type and "-1" both come back as "-1" and count as equal.
    try {
        return rowFromCells(cellsFromRow(row), row, rowNumber);
    } catch (const FactoryError&) {
        return row;
    }
}

}  // namespace

bool sameScript(const Script& a, const Script& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int rowNumber = static_cast<int>(i) + 1;
        if (shownAndStored(a[i], rowNumber) != shownAndStored(b[i], rowNumber)) return false;
    }
    return true;
}

fs::path saveScript(const fs::path& templatesFolder, const std::string& name, const Script& script) {
    // Both checks come before the folder is created, so a refusal leaves the disk as it was.
    if (const auto bad = checkNewName(name)) throw FactoryError(*bad);
    if (const auto refused = checkScript(script)) throw FactoryError(*refused);
    fs::create_directories(templatesFolder);
    const fs::path file = templatesFolder / pathFromName(name + std::string(kScriptExtension));
    writeScript(file, script);
    return file;
}

std::optional<std::string> checkRowFill(int row, int count) {
    // `row` counts from 0 on the page, and the control row is not part of `count`. From row 20, 4
    // more rows reach index 24 and pass; 5 are refused, and the message offers 24 - 20 = 4.
    if (count + row > kPageRows - 1) {
        return "This would create to many rows on this page, please pick a number no higher than " +
               std::to_string(kPageRows - 1 - row);
    }
    return std::nullopt;
}

std::optional<std::string> checkRowDelete(int row, int count) {
    // Here the control row is itself one of the `count`. From row 20, 5 rows cover 20 to 24 and
    // pass; 6 are refused, and the message offers 25 - 20 = 5.
    if (count + row > kPageRows) {
        return "This would delete to many rows on this page, please pick a number no higher than " +
               std::to_string(kPageRows - row);
    }
    return std::nullopt;
}

std::optional<int> parseRowCount(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number, so "5 rows" fails although the 5 was read. from_chars also
    // accepts "inf" and "nan", hence the finite test, and the size limit keeps the value within an
    // int before cint rounds it.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || std::fabs(v) > 1e6) {
        return std::nullopt;
    }
    return cint(v);
}

std::vector<std::string> fillFromModel(PlayerFactory& factory, ScriptCells& cells, bool isTemplate, bool replace) {
    FactoryInputs form;
    // A model with no matches on record leaves the games as they are.
    const TypedWhole games = readWhole(cells[C::Gms]);
    // Only a whole number that fits an int goes into the form; other text, a blank included,
    // starts it at 0 games.
    const bool readable = games.kind == TypedWhole::Kind::Whole && games.fits && std::in_range<int>(games.value);
    form.games = fromStored<int>(readable ? static_cast<int>(games.value) : 0);
    std::vector<std::string> messages;
    if (isTemplate) {
        messages = factory.applyTemplate(form, cells[C::Club], TemplateParts{});
    } else {
        messages = factory.loadPlayer(form, cells[C::Source], cells[C::Player]);
    }
    // "Leave on change" keeps what the row holds: a cell never filled in
    // holds nothing to keep, and takes the model's value as "-1" does.
    auto put = [&](C column, const std::string& value) {
        // A "0" counts as filled in, so a row fresh from emptyCells keeps its zero numbers unless
        // `replace` is set.
        if (replace || isUnsetCell(cells[column]) || trimmed(cells[column]).empty()) cells[column] = value;
    };
    put(C::Pos1, getPos(toStored(form.preferred)));
    put(C::Pos2, getPos(toStored(form.secondary)));
    put(C::Pos3, getPos(toStored(form.third)));
    // Comparing the optional with true gives "No" for an unset key as well as for false.
    put(C::Key, form.key == true ? "Yes" : "No");
    put(C::Pot, cellNumber(form.potential));
    put(C::Gms, isTemplate ? std::string(kUnset) : cellNumber(form.games));
    put(C::Team, toStored(form.club));
    put(C::Hgt, cellNumber(form.height));
    put(C::Wgt, cellNumber(form.weight));
    put(C::Dob, dateText(form));
    put(C::Lineup, toStored(form.lineupType));
    put(C::Deb, cellNumber(form.debut));
    put(C::State, toStored(form.state));
    put(C::Town, toStored(form.town));
    put(C::No, cellNumber(form.number));
    put(C::NewName, isTemplate ? std::string(kUnset) : toStored(form.name));
    return messages;
}

void fillPlayersDown(ScriptPage& page, const std::vector<std::string>& players) {
    const std::string source = page[0][C::Source];
    const std::string club = page[0][C::Club];
    // Stops at the shorter of page and list: 3 players fill rows 0 to 2, and of 30 players the
    // last 5 are dropped. The detail cells keep their old text.
    for (std::size_t i = 0; i < page.size() && i < players.size(); ++i) {
        page[i][C::Source] = source;
        page[i][C::Club] = club;
        page[i][C::Player] = players[i];
        page[i][C::Var] = "0";
    }
}

void fillTeamDown(ScriptPage& page) {
    for (ScriptCells& row : page) {
        if (!row[C::Source].empty()) row[C::Team] = page[0][C::Team];
    }
}

}  // namespace quendara
