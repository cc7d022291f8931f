/*
 * Builds the SQL and the bound values with which full time sets a player's debut year and his Plim
 * figures. The SQL builders and the value builders share one numbering, name first and the eight
 * figures after it, so a change of order must be made in all of them.
 */
#include "match/results/ResultRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::resultratings {

using namespace ratings;

// The table name is joined in unquoted, so callers pass it already qualified and quoted. The inner
// SELECT holds the update to one row where several share a name.
std::string updatePlimSql(std::string_view table) {
    const std::string t(table);
    return "UPDATE " + t + " SET r = ?2, bf = ?3, b = ?4, c = ?5, f = ?6, ff = ?7, k = ?8, nk = ?9" +
           " WHERE rowid = (SELECT rowid FROM " + t + " WHERE Name = ?1 LIMIT 1)";
}

SqlParams plimParams(const PlayerRecord& p) {
    return {p.name, p.plimR, p.plimBF, p.plimB, p.plimC, p.plimF, p.plimFF, p.plimK, p.plimNK};
}

// The Debut = 0 condition makes a repeat harmless: once a year is stored, a later call matches no
// row.
std::string setDebutSql(std::string_view table) {
    return "UPDATE " + std::string(table) + " SET Debut = ?2 WHERE Name = ?1 AND Debut = 0";
}

SqlParams namedPlimParams(const std::string& name, const PlayerRecord& p) {
    // Relies on plimParams() putting the name at the front, where it binds to ?1.
    SqlParams values = plimParams(p);
    values.front() = name;
    return values;
}

void insertPlimNamed(Database& db, const SqlParams& values) {
    db.exec("INSERT INTO Plim (Name, r, bf, b, c, f, ff, k, nk) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)", values);
}

}  // namespace quendara::resultratings
