/*
 * Reads and writes the Ratings and Plim rows of one slot's database for a grid of typed cells.
 * Each operation opens the database anew, read-only for the club list and for loading, so no
 * connection outlives a call. The row ids a load hands out are what a commit takes to find its row
 * again. A commit turns the typed texts into values by the column rules shared with the player
 * editor, writes them in one transaction and returns the row as stored.
 */
#include "editors/PlayerGridEditor.h"

#include <cmath>
#include <limits>

#include "data/Database.h"
#include "data/OleDate.h"
#include "tables/FieldText.h"
#include "editors/NameEditor.h"
#include "editors/PlayerSheet.h"
#include "editors/RosterEditing.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

enum class Kind { Text, Whole, Real, Date };

bool same(std::string_view a, std::string_view b) { return SqlValue(a).matches(SqlValue(b)); }

// Sorts a column by how its text must be converted before storing. A column in neither list that
// is not DOB falls through to Real, so Speed and Salary take that path; a new text column must be
// added to kText or its text will be parsed as a number.
Kind columnKind(GridTable table, const std::string& column) {
    if (table == GridTable::Plim) {
        return same(column, "Name") ? Kind::Text : Kind::Real;
    }
    static constexpr std::string_view kText[] = {"team",       "Name",          "State",         "Town",
                                                 "lineupType", "preferred pos", "secondary pos", "third pos"};
    static constexpr std::string_view kWhole[] = {
        "height", "weight",  "Debut",  "pno",    "key pos", "PlayerType", "contract", "PendingContract", "overall",
        "impr_r", "impr_bf", "impr_b", "impr_c", "impr_f",  "impr_ff",    "impr_nk",  "impr_k"};
    for (auto c : kText) {
        if (same(c, column)) return Kind::Text;
    }
    for (auto c : kWhole) {
        if (same(c, column)) return Kind::Whole;
    }
    if (same(column, "DOB")) return Kind::Date;
    return Kind::Real;
}

const char* tableName(GridTable t) { return t == GridTable::Ratings ? "Ratings" : "Plim"; }

}  // namespace

// Two checks in turn: the box's range where a box edits the column, then the conversion to the
// column's kind. A height of 240 is refused by the first, since its box allows 130 to 230. Name,
// DOB, overall and PendingContract have no box and rest on the second check alone.
SqlValue gridValue(GridTable table, const std::string& column, const std::string& text) {
    // The player editor's rule for the column, where a box edits it.
    if (const EditorBox* box = boxOfColumn(column, table == GridTable::Plim)) {
        if (auto problem = columnValueProblem(*box, text, civilFromOle(todayOle()).y)) {
            throw RosterEditError(*problem);
        }
    }
    switch (columnKind(table, column)) {
    case Kind::Text: return SqlValue(text);
    case Kind::Date: {
        const auto ole = oleFromIso(text);
        const int thisYear = civilFromOle(todayOle()).y;
        // The empty result is tested first because the other two tests dereference it.
        if (!ole || civilFromOle(*ole).y < 1900 || civilFromOle(*ole).y > thisYear) {
            throw RosterEditError(column + " must be a date from 1900 to " + std::to_string(thisYear) +
                                  " written YYYY-MM-DD (it reads \"" + text + "\").");
        }
        // Writes the parsed date back out instead of the typed text, so the column keeps one date
        // form.
        return SqlValue(isoFromOle(*ole));
    }
    case Kind::Whole:
        // The full int range is enough here: narrower limits, where a box sets them, were applied
        // above.
        return SqlValue(checkedWhole(text, column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    case Kind::Real: return SqlValue(checkedNumber(text, column));
    }
    return SqlValue(text);
}

PlayerGridEditor::PlayerGridEditor(fs::path slotFolder) : db_(slotDatabase(slotFolder)) {}

std::vector<std::string> PlayerGridEditor::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    std::vector<std::string> out;
    // Grouping gives each club once, and the lowest rowid puts the clubs in the order they first
    // appear in the table.
    RecordSet rs = db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)");
    for (; !rs.eof(); rs.moveNext()) {
        out.push_back(rs.value(0).isNull() ? std::string() : rs.value(0).toText());
    }
    return out;
}

// Plim rows are matched to a club through the player's name in Ratings, so a Plim row with no
// namesake there is left out. They come sorted by name whatever byName says.
GridRows PlayerGridEditor::load(GridTable table, const std::string& club, bool byName) const {
    Database db(db_, OpenMode::ReadOnly);
    RecordSet rs = table == GridTable::Ratings
                       ? db.query(std::string("SELECT rowid AS grid_rowid, * FROM Ratings WHERE team = ?") +
                                      (byName ? " ORDER BY Name, rowid" : " ORDER BY rowid"),
                                  {club})
                       : db.query(
                             "SELECT Plim.rowid AS grid_rowid, Plim.* FROM Plim, Ratings "
                             "WHERE Plim.Name = Ratings.Name AND Ratings.team = ? ORDER BY Ratings.Name, Plim.rowid",
                             {club});
    GridRows out;
    // Column 0 is the added grid_rowid, kept apart in rowids; the loops start at 1 so that columns
    // and cells line up.
    for (int c = 1; c < rs.columnCount(); ++c) {
        out.columns.push_back(rs.columnName(c));
    }
    for (; !rs.eof(); rs.moveNext()) {
        out.rowids.push_back(rs.value(0).toInt64());
        std::vector<SqlValue> row;
        for (int c = 1; c < rs.columnCount(); ++c) {
            row.push_back(rs.value(c));
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

std::vector<SqlValue> PlayerGridEditor::commitRow(GridTable table, std::int64_t rowid,
                                                  const std::vector<std::pair<std::string, std::string>>& edits) {
    Database db(db_);
    // Every value is checked before the first write.
    std::vector<std::pair<std::string, SqlValue>> values;
    for (const auto& [column, text] : edits) {
        values.emplace_back(column, gridValue(table, column, text));
        // The Team box accepts any text in gridValue, so the club name rule has to be applied
        // here.
        if (table == GridTable::Ratings && same(column, "team")) {
            if (auto bad = clubNameProblem(text)) {
                throw RosterEditError("Invalid Team Name: " + *bad);
            }
        }
    }
    Transaction t = db.transaction();
    const std::string quoted = quoteIdentifier(tableName(table));
    for (const auto& [column, value] : values) {
        if (same(column, "Name")) {
            const SqlValue old = db.scalar("SELECT Name FROM " + quoted + " WHERE rowid = ?", {rowid});
            if (old.isNull()) {
                throw RosterEditError("The row edited is no longer in the list.");
            }
            // The player's other row follows, as in the name editor.
            renamePlayerRows(db, old.toText(), value.toText());
            continue;
        }
        // Column names cannot be bound as parameters and some contain spaces, such as "key pos",
        // hence the quoting.
        db.exec("UPDATE " + quoted + " SET " + quoteIdentifier(column) + " = ? WHERE rowid = ?", {value, rowid});
    }
    // An UPDATE that matches no row raises no error, so this read is what notices a vanished row,
    // before the commit. Its columns come in the order load gives them.
    RecordSet rs = db.query("SELECT * FROM " + quoted + " WHERE rowid = ?", {rowid});
    if (rs.eof()) {
        throw RosterEditError("The row edited is no longer in the list.");
    }
    std::vector<SqlValue> stored;
    for (int c = 0; c < rs.columnCount(); ++c) {
        stored.push_back(rs.value(c));
    }
    t.commit();
    return stored;
}

}  // namespace quendara
