/*
 * Builds SQL fragments for the roster tables and runs a few reads on them. The string builders put
 * column names into the text and leave values to `?` marks, so the parameters must be pushed in
 * the order the marks appear. The reads walk a RecordSet or take a single scalar, and share the
 * not-retired test so that their idea of an active player agrees.
 */
#include "data/records/RatingsTable.h"

#include <algorithm>
#include <cctype>

#include "data/db/DatabaseError.h"
#include "data/records/RosterRow.h"

namespace quendara::ratings {

std::string notRetiredIn(std::string_view table) { return std::string(table) + "." + std::string(kNotRetired); }

// A null lineupType makes the comparison null in SQL, so such a row is left out just as a retired
// one is.
std::string signedAndActive() { return "contract > 0 AND " + std::string(kNotRetired); }

// Names and marks grow in the same pass, so their counts match: columns a and b give two quoted
// names and "?, ?". The table name goes in unquoted.
std::string insertSql(std::string_view table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& c : columns) {
        names += (names.empty() ? "" : ", ") + quoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")";
}

// Appends to `params` without clearing it. Values for a WHERE clause that follows the SET list
// must therefore be pushed after this call.
std::string assignments(const ColumnValues& values, SqlParams& params) {
    std::string out;
    for (const auto& [column, value] : values) {
        out += (out.empty() ? "" : ", ") + quoteIdentifier(column) + " = ?";
        params.push_back(value);
    }
    return out;
}

std::vector<std::string> firstColumn(RecordSet rs, bool skipNull) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(0).isNull()) {
            if (!skipNull) out.emplace_back();
            continue;
        }
        out.push_back(rs.value(0).toText());
    }
    return out;
}

std::string selectList(Database& db, std::string_view table, const std::vector<std::string>& columns) {
    std::vector<std::string> held;
    for (RecordSet rs = db.query("SELECT name FROM pragma_table_info(?)", {table}); !rs.eof(); rs.moveNext())
        held.push_back(rs.getText("name"));
    std::string list;
    for (const std::string& c : columns) {
        // The four-iterator std::equal is false for names of different lengths, so neither is read
        // past its end. The cast is needed because tolower is undefined for negative char values.
        const bool known = std::any_of(held.begin(), held.end(), [&c](const std::string& h) {
            return std::equal(h.begin(), h.end(), c.begin(), c.end(),
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                          std::tolower(static_cast<unsigned char>(b)); });
        });
        // A table that is not there is left to SQLite to name.
        if (!known && !held.empty()) throw DatabaseError(db.file().string(), "the table " + std::string(table) + " has no column " + c);
        list += (list.empty() ? "" : ", ") + quoteIdentifier(c);
    }
    return list;
}

std::string textOr(const RecordSet& rs, int column) {
    return rs.value(column).isNull() ? std::string() : rs.value(column).toText();
}

std::string doubledApostrophes(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        out += ch;
        if (ch == '\'') out += '\'';
    }
    return out;
}

void insertPlim(Database& db, const PlayerRecord& p) { RosterRowInserter(db).addPlim(plimRowFromPlayer(p)); }

int countSigned(Database& db, const std::string& club, bool thisSeason, std::optional<std::string_view> kind) {
    std::string sql = "SELECT COUNT(*) FROM Ratings WHERE team = ?";
    // The brackets matter: AND binds tighter than OR, so without them a pending contract at
    // another club would count too.
    sql += thisSeason ? " AND contract > 0" : " AND (contract > 1 OR PendingContract > 0)";
    SqlParams params{club};
    // A given kind needs no retired test, as equality with one list already shuts out 'ret' and
    // 'cr'.
    if (kind) {
        sql += " AND lineupType = ?";
        params.emplace_back(std::string(*kind));
    } else {
        sql +=
            thisSeason ? " AND lineupType <> 'cr' AND " + std::string(kNotRetired) : " AND " + std::string(kNotRetired);
    }
    return db.scalar(sql, params).toInt();
}

std::optional<ContractRow> contractRowOf(Database& db, const std::string& name) {
    const RecordSet rs = db.query(
        "SELECT pno, lineupType, contract, Salary, PendingContract, pendingSalary FROM Ratings "
        "WHERE Name = ? ORDER BY rowid LIMIT 1",
        {name});
    if (rs.eof()) return std::nullopt;
    // Values are taken by position, so the SELECT list and ContractRow's members must keep the
    // same order.
    return ContractRow{rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5)};
}

std::vector<std::string> veteranEligible(Database& db, const std::string& club, int seasonYear) {
    const std::string firstJanuary = std::to_string(seasonYear) + "-01-01";
    std::vector<std::string> out;
    // For season 2020 a debut in 2011 passes (9) and one in 2012 fails (8). The zero test is
    // needed because 2020 - 0 would pass as well. A null DOB makes the age null and drops the row.
    for (RecordSet rs = db.query("SELECT Name FROM Ratings "
                                 "WHERE (? - Debut >= 9 AND Debut <> 0) "
                                 "AND (julianday(?) - julianday(date(DOB))) / 365.0 >= 30 "
                                 "AND team = ? AND " +
                                     std::string(kNotRetired) + " ORDER BY rowid",
                                 {seasonYear, firstJanuary, club});
         !rs.eof(); rs.moveNext())
        out.push_back(textOr(rs, 0));
    return out;
}

}  // namespace quendara::ratings
