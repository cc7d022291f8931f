/*
 * Reads and writes a roster list's database rows. Plim rows are loaded once into a map keyed by
 * lower-case name, so later finds do not query the database. Coach rows go through a statement
 * prepared when the writer is built; the other two kinds are handed to the shared inserter.
 */
#include "editors/roster/RosterTables.h"

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/records/RatingsTable.h"
#include "editors/roster/RosterRatings.h"

namespace quendara {

namespace {

// The empty date is stored as the zero date, as the lists' schema has it.
SqlValue dateValue(double ole) { return SqlValue(isoFromOle(ole)); }

// Columns a and b of table T give INSERT INTO T (a, b) VALUES (?, ?), with the names passed
// through quoteIdentifier.
std::string insertSql(std::string_view table, std::initializer_list<std::string_view> columns) {
    std::string sql = "INSERT INTO " + quoteIdentifier(table) + " (";
    std::string marks;
    bool first = true;
    for (std::string_view c : columns) {
        if (!first) {
            sql += ", ";
            marks += ", ";
        }
        first = false;
        sql += quoteIdentifier(c);
        marks += "?";
    }
    return sql + ") VALUES (" + marks + ")";
}

}  // namespace

PlimRows::PlimRows(Database& db) {
    for (PlimRow& p : rosterratings::plimRowsInTableOrder(db)) {
        // try_emplace keeps an entry already there, so later rows of the same name are dropped.
        rows_.try_emplace(lowerAscii(p.name), std::move(p));
    }
}

std::optional<PlimRow> PlimRows::find(const std::string& name) const {
    const auto it = rows_.find(lowerAscii(name));
    if (it == rows_.end()) {
        return std::nullopt;
    }
    return it->second;
}

RosterRowWriter::RosterRowWriter(Database& db)
    : rows_(db), coach_(db.prepare(insertSql("Coach", {"team", "Name", "DOB", "skill", "Potential"}))) {}

void RosterRowWriter::addRatings(const RatingsRow& r) { rows_.addRatings(r); }

void RosterRowWriter::addPlim(const PlimRow& p) { rows_.addPlim(p); }

void RosterRowWriter::addCoach(const CoachListEntry& c) {
    // Bound by position: the order must match the column list in the constructor.
    coach_.run({c.team, c.name, dateValue(c.dob), c.skill, c.potential});
}

}  // namespace quendara
