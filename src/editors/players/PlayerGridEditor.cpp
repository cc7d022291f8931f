/*
 * Lets a club's Ratings or Plim rows be shown and edited as a raw grid, one row per commit. Typed
 * text goes through gridValue, which applies the player editor's rule for the column and then
 * converts by column kind. commitRow checks all the values, then the shares as a set, and only
 * then writes them in a single transaction and hands back the row as stored. The object keeps just
 * the database path; each method opens its own connection, read-only except in commitRow.
 */
#include "editors/players/PlayerGridEditor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "editors/players/NameEditor.h"
#include "editors/players/PlayerRatings.h"
#include "editors/players/PlayerSheet.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterRatings.h"
#include "tables/FieldText.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

enum class Kind { Text, Whole, Real, Date };

// Column names are compared through SqlValue::matches, not ==, so the name tests here follow one
// rule.
bool same(std::string_view a, std::string_view b) { return SqlValue(a).matches(SqlValue(b)); }

// A column in none of the lists counts as Real, so a new text column must be added to kText or its
// text will be parsed as a number. In the Plim table everything but the name is Real.
Kind columnKind(GridTable table, const std::string& column) {
    if (table == GridTable::Plim) {
        return same(column, ratings::col::kName) ? Kind::Text : Kind::Real;
    }
    namespace col = ratings::col;
    static constexpr std::string_view kText[] = {
        col::kTeam,         col::kName,         "State",       "Town", col::kLineupType,
        col::kPreferredPos, col::kSecondaryPos, col::kThirdPos};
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

std::string_view tableName(GridTable t) { return t == GridTable::Ratings ? ratings::kTable : ratings::kPlimTable; }

bool isShareColumn(const std::string& column) {
    for (const SheetField field : kShareFields) {
        if (same(findBox(field)->column.name(), column)) return true;
    }
    return false;
}

// The editor's share rule on the row as the edits would leave it, named by
// the grid's columns; a row whose shares are left alone is not judged.
void checkShares(Database& db, std::int64_t rowid, const std::vector<std::pair<std::string, SqlValue>>& edits) {
    if (std::none_of(edits.begin(), edits.end(), [](const auto& e) { return isShareColumn(e.first); })) return;
    // A row that is gone is not reported here; commitRow finds that out itself before it commits.
    const std::optional<StoredRatings> row = playerratings::ratingsAt(db, rowid);
    if (!row) return;
    std::array<ShareValue, 4> shares;
    for (std::size_t i = 0; i < kShareFields.size(); ++i) {
        const BoxColumn& share = findBox(kShareFields[i])->column;
        const std::string_view column = share.name();
        SqlValue v = (*row).*share.ratings;
        // Edits are laid over the stored values, so the row is judged as a whole. With 25 stored
        // four times, edits of 30 and 20 are judged as 30, 20, 25, 25, which still makes 100. If a
        // column is edited twice the last one counts, as it does in the writes.
        for (const auto& [edited, value] : edits) {
            if (same(edited, column)) v = value;
        }
        shares[i].caption = column;
        // Null and -1 both mean unset and leave the share without a value.
        if (!v.isNull() && v.toDouble() != -1) shares[i].value = v.toDouble();
    }
    if (auto bad = sharesProblem(shares)) throw RosterEditError(*bad);
}

}  // namespace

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
        // Only the year is compared, so a later day of the current year still passes.
        if (!ole || civilFromOle(*ole).y < 1900 || civilFromOle(*ole).y > thisYear) {
            throw RosterEditError(column + " must be a date from 1900 to " + std::to_string(thisYear) +
                                  " written YYYY-MM-DD (it reads \"" + text + "\").");
        }
        // Stores the date written afresh from its parsed value, not the text as typed.
        return SqlValue(isoFromOle(*ole));
    }
    case Kind::Whole:
        // The limits here are only those of int; tighter ranges come from the box rule above.
        return SqlValue(checkedWhole(text, column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    case Kind::Real: return SqlValue(checkedNumber(text, column));
    }
    return SqlValue(text);
}

PlayerGridEditor::PlayerGridEditor(fs::path slotFolder) : db_(slotDatabase(slotFolder)) {}

std::vector<std::string> PlayerGridEditor::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    return playerratings::clubsInTableOrder(db);
}

// The byName choice affects the Ratings table only; Plim rows are fetched without it. The row ids
// travel with the rows because commitRow finds its row by them.
GridRows PlayerGridEditor::load(GridTable table, const std::string& club, bool byName) const {
    Database db(db_, OpenMode::ReadOnly);
    // The grid shows the table's own columns, whatever they are.
    playerratings::TableRows rows =
        table == GridTable::Ratings ? playerratings::clubRows(db, club, byName) : playerratings::clubPlimRows(db, club);
    return {std::move(rows.columns), std::move(rows.rowids), std::move(rows.rows)};
}

std::vector<SqlValue> PlayerGridEditor::commitRow(GridTable table, std::int64_t rowid,
                                                  const std::vector<std::pair<std::string, std::string>>& edits) {
    Database db(db_);
    // Every value is checked before the first write.
    std::vector<std::pair<std::string, SqlValue>> values;
    for (const auto& [column, text] : edits) {
        values.emplace_back(column, gridValue(table, column, text));
        if (table == GridTable::Ratings && same(column, ratings::col::kTeam)) {
            if (auto bad = clubNameProblem(text)) {
                throw RosterEditError("Invalid Team Name: " + *bad);
            }
        }
    }
    // Runs on the converted values and before the transaction, so a bad total is refused with
    // nothing written.
    if (table == GridTable::Ratings) checkShares(db, rowid, values);
    Transaction t = db.transaction();
    for (const auto& [column, value] : values) {
        if (same(column, ratings::col::kName)) {
            // The old name is read from the row itself, as it is the key by which the player's
            // rows in both tables are found and renamed.
            const std::optional<std::string> old = playerratings::nameAt(db, tableName(table), rowid);
            if (!old) {
                throw RosterEditError("The row edited is no longer in the list.");
            }
            // The player's other row follows, as in the name editor.
            renamePlayerRows(db, *old, value.toText());
            continue;
        }
        rosterratings::updateRowAt(db, tableName(table), rowid, {{column, value}});
    }
    // Read back inside the transaction, so the grid shows what the table really holds. It also
    // catches a vanished row when no name edit has noticed it, and the throw comes before the
    // commit.
    std::optional<std::vector<SqlValue>> stored = playerratings::rowValuesAt(db, tableName(table), rowid);
    if (!stored) {
        throw RosterEditError("The row edited is no longer in the list.");
    }
    t.commit();
    return std::move(*stored);
}

}  // namespace quendara
