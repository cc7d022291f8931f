/*
 * Builds SQL text for the player rows in Ratings and the matching Plim rows, and runs or prepares
 * it on the database handed in. Names and other data travel as bound ? values, while table and
 * column names chosen at run time are joined into the text, usually through quoteIdentifier. Reads
 * hand back either an open RecordSet or a vector filled by walking one to its end. The two tables
 * are linked by Name alone, so renames and removals have to touch both. Nothing is kept between
 * calls except one fixed column list, whose order the roster insert depends on.
 */
#include "data/RatingsTable.h"

namespace quendara::ratings {

namespace {

// Walks the set to its end and keeps column 0 of each row. A null becomes an empty string, so the
// result has exactly one entry per row.
std::vector<std::string> firstColumn(RecordSet rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).isNull() ? std::string() : rs.value(0).toText());
    return out;
}

}  // namespace

// The table name goes into the text as given, so a caller with a name that needs quoting must
// quote it first, as insertRow does. Columns Name and b on table Plim give two quoted names and
// VALUES (?, ?). At least one column is needed, because an empty list leaves empty brackets, which
// SQLite rejects.
std::string insertSql(std::string_view table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& c : columns) {
        names += (names.empty() ? "" : ", ") + quoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")";
}

// ---------------------------------------------------------------------------
// Sentences many parts of the game say.

std::vector<std::string> clubsInTableOrder(Database& db) {
    // Grouping gives one row per club, and MIN(rowid) is where its first player stands. With
    // rowids 1 and 4 for club B and 2 for club A, B comes first. Rows with a null team form one
    // group, returned as an empty string.
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> namesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

RecordSet clubsAndNames(Database& db) { return db.query("SELECT team, Name FROM Ratings ORDER BY team, rowid"); }

bool hasPlayer(Database& db, const std::string& name) {
    // Selecting the constant 1 rather than a column means a null result can only stand for no row,
    // never for a row holding a null.
    return !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull();
}

RecordSet rowsNamed(Database& db, const std::string& name) {
    return db.query("SELECT * FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

void removeClub(Database& db, const std::string& club) {
    // Plim has to go first: the subquery finds the names through the club's Ratings rows, and once
    // those are deleted it would match nothing and leave the Plim rows behind.
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
}

void setLineupType(Database& db, const std::string& name, std::string_view kind) {
    // Matches by name alone, so rows sharing the name all move to the list.
    db.exec("UPDATE Ratings SET lineupType = ? WHERE Name = ?", {std::string(kind), name});
}

// ---------------------------------------------------------------------------
// Roster lists, the editors and the factory.

namespace listsql {

std::string table(std::string_view t) { return quoteIdentifier(t); }

// "a = ?, b = ?" and the values bound to them.
std::string assignments(const ColumnValues& values, SqlParams& params) {
    std::string out;
    for (const auto& [column, value] : values) {
        out += (out.empty() ? "" : ", ") + quoteIdentifier(column) + " = ?";
        // Values are pushed in the same order as the markers are written. Callers add the value
        // for their WHERE clause afterwards, since its marker stands last in the statement.
        params.push_back(value);
    }
    return out;
}

// With skipNull the result can be shorter than the set; without it a null becomes an empty string
// and positions still match the rows.
std::vector<std::string> textColumn(RecordSet rs, bool skipNull) {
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

// The order here is the binding order of prepareListRowInsert: team is the first value, crumbs the
// 11th and overall the 59th and last. Adding, removing or moving an entry shifts every later
// marker, so the code that binds the values must change with it. The list is built on the first
// call and the reference stays valid afterwards.
const std::vector<std::string>& listRowColumns() {
    static const std::vector<std::string> columns = {std::string(col::kTeam),
                                                     std::string(col::kName),
                                                     "height",
                                                     "weight",
                                                     std::string(col::kDob),
                                                     std::string(col::kLineupType),
                                                     std::string(col::kPreferredPos),
                                                     std::string(col::kSecondaryPos),
                                                     std::string(col::kThirdPos),
                                                     std::string(col::kKeyPos),
                                                     "crumbs",
                                                     "Long Kick",
                                                     "Short Kick",
                                                     "mark contest",
                                                     "mark uncontest",
                                                     "HBall",
                                                     "tack",
                                                     "Strength",
                                                     "Speed",
                                                     "Agility",
                                                     "Health",
                                                     "ho",
                                                     "goal acc grnd",
                                                     "goal acc mark",
                                                     "freeKickTend",
                                                     "discipline",
                                                     "clearance",
                                                     "Def Grnd",
                                                     "Def Air",
                                                     "Def One",
                                                     "kickMax",
                                                     "goalSense",
                                                     "Inj Tend",
                                                     "Rep Tend",
                                                     "short kick per",
                                                     "long kick per",
                                                     "hball per",
                                                     "run per",
                                                     "healthLimit",
                                                     std::string(col::kLeadership),
                                                     std::string(col::kPotential),
                                                     "PlayerType",
                                                     std::string(col::kContract),
                                                     std::string(col::kSalary),
                                                     std::string(col::kPendingContract),
                                                     std::string(col::kPendingSalary),
                                                     std::string(col::kDebut),
                                                     "State",
                                                     "Town",
                                                     std::string(col::kPno),
                                                     "impr_r",
                                                     "impr_bf",
                                                     "impr_b",
                                                     "impr_c",
                                                     "impr_f",
                                                     "impr_ff",
                                                     "impr_k",
                                                     "impr_nk",
                                                     std::string(col::kOverall)};
    return columns;
}

}  // namespace listsql

// Plim is asked only when Ratings has no such row. A Plim row without a player still makes the
// name taken, as a new player using it would be joined to those limits.
bool nameTaken(Database& db, const std::string& name) { return hasPlayer(db, name) || hasPlimRow(db, name); }

bool hasPlimRow(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Plim WHERE Name = ?", {name}).isNull();
}

RecordSet plimRowsNamed(Database& db, const std::string& name) {
    return db.query("SELECT * FROM Plim WHERE Name = ? ORDER BY rowid", {name});
}

RecordSet openRowsNamed(Database& db, std::string_view table, const std::string& name) {
    return db.openTable(table, "WHERE Name = ? ORDER BY rowid", {name});
}

RecordSet clubsAndNamesInTableOrder(Database& db) { return db.query("SELECT team, Name FROM Ratings ORDER BY rowid"); }

// Sorted by team only, so the order of players inside a club is not fixed.
RecordSet openRowsByClub(Database& db) { return db.openTable(kTable, "ORDER BY team"); }

RecordSet rowsWithRowid(Database& db, std::string_view table) {
    // The rowid must be asked for by name because * does not list it. It comes first, so the
    // table's own columns start at index 1 instead of 0.
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM " + listsql::table(table) + " ORDER BY rowid");
}

RecordSet columnsWithRowid(Database& db, const std::vector<std::string>& columns) {
    std::string select = "rowid AS " + std::string(kRowid);
    for (const std::string& c : columns) select += ", " + quoteIdentifier(c);
    return db.query("SELECT " + select + " FROM Ratings ORDER BY rowid");
}

RecordSet rowAt(Database& db, std::string_view table, std::int64_t rowid) {
    // A table name cannot be bound as a ? value in SQL, so it is quoted into the text while the
    // rowid is bound.
    return db.query("SELECT * FROM " + listsql::table(table) + " WHERE rowid = ?", {rowid});
}

RecordSet clubRowsWithRowid(Database& db, const std::string& club, bool byName) {
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?" +
                        (byName ? " ORDER BY Name, rowid" : " ORDER BY rowid"),
                    {club});
}

RecordSet clubPlimRowsWithRowid(Database& db, const std::string& club) {
    // Both tables have a rowid and a Name, hence the prefixes. The join returns a row per matching
    // pair: a player without a Plim row is absent, and a name held by two rows of the club brings
    // its Plim rows twice.
    return db.query("SELECT Plim.rowid AS " + std::string(kRowid) +
                        ", Plim.* FROM Plim, Ratings "
                        "WHERE Plim.Name = Ratings.Name AND Ratings.team = ? ORDER BY Ratings.Name, Plim.rowid",
                    {club});
}

RecordSet clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter) {
    std::string sql = "SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?";
    // The club is the first marker; each optional condition that adds a marker must push its value
    // at the same point to keep the two in step.
    SqlParams params{club};
    if (!filter.preferredPos.empty()) {
        sql += " AND \"preferred pos\" = ?";
        params.push_back(filter.preferredPos);
    }
    if (filter.key == ClubFilter::Key::Key) sql += " AND \"key pos\" <> 0";
    // A null compared with 0 is neither equal nor unequal in SQL, so the null test is spelt out.
    // Together the two conditions cover each row once: 3 is Key, while 0 and null are NotKey.
    if (filter.key == ClubFilter::Key::NotKey) sql += " AND (\"key pos\" = 0 OR \"key pos\" IS NULL)";
    return db.query(sql + " ORDER BY overall DESC, rowid", params);
}

// SQLite sorts null below any number, so players with no salary come last in this descending
// order.
RecordSet clubBySalary(Database& db, const std::string& club) {
    return db.query("SELECT * FROM Ratings WHERE team = ? ORDER BY Salary DESC, rowid", {club});
}

std::vector<std::int64_t> rowidsOnList(Database& db, const std::string& club, std::string_view kind, bool bestFirst) {
    std::vector<std::int64_t> out;
    // DESC applies to overall only, and rowid rises in both directions. Overalls 70, 80, 80 at
    // rowids 1, 2, 3 give 1, 2, 3 lowest first and 2, 3, 1 highest first.
    RecordSet rs =
        db.query(std::string("SELECT rowid FROM Ratings WHERE team = ? AND lineupType = ? ORDER BY overall") +
                     (bestFirst ? " DESC" : "") + ", rowid",
                 {club, std::string(kind)});
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).toInt64());
    return out;
}

std::vector<std::string> clubsAsStored(Database& db) {
    // There is no ORDER BY, so callers cannot count on any particular order.
    return listsql::textColumn(db.query("SELECT DISTINCT team FROM Ratings"), false);
}

std::vector<std::string> clubsByName(Database& db) {
    // The WHERE clause removes null clubs, but a club stored as an empty string is still returned.
    return listsql::textColumn(db.query("SELECT DISTINCT team FROM Ratings WHERE team IS NOT NULL ORDER BY team"),
                               true);
}

std::vector<std::string> playerNames(Database& db) {
    return listsql::textColumn(db.query("SELECT Name FROM Ratings ORDER BY rowid"), true);
}

RecordSet townsAndStates(Database& db) { return db.query("SELECT DISTINCT town, state FROM Ratings ORDER BY state"); }

RecordSet unratedRowsOfClub(Database& db, const std::string& club) {
    // Only a stored 0 matches; a null crumbs value fails the comparison and its row is left out.
    return db.query("SELECT * FROM Ratings WHERE team = ? AND crumbs = 0 ORDER BY Name", {club});
}

RecordSet rowsOfNamedClubs(Database& db) {
    return db.query("SELECT * FROM Ratings WHERE team IS NOT NULL ORDER BY team, Name");
}

// Values must follow the order of the columns, one for each.
void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values) {
    db.exec(insertSql(listsql::table(table), columns), values);
}

SqlStatement prepareListRowInsert(Database& db) { return db.prepare(insertSql(kTable, listsql::listRowColumns())); }

SqlStatement preparePlimRowInsert(Database& db) {
    // This order differs from the impr_ columns of the roster insert, which start with r, bf, b,
    // so the two sets of values cannot be bound by one shared sequence.
    return db.prepare(insertSql(kPlimTable, {std::string(col::kName), "b", "bf", "c", "f", "ff", "r", "k", "nk"}));
}

// Needs at least one column, since an empty SET list is not valid SQL. Setting Speed to 60 for a
// name binds 60 first and the name second.
int updateRowsNamed(Database& db, std::string_view table, const std::string& name, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = listsql::assignments(values, params);
    params.push_back(name);
    return db.exec("UPDATE " + listsql::table(table) + " SET " + sets + " WHERE Name = ?", params);
}

void updateRowAt(Database& db, std::string_view table, std::int64_t rowid, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = listsql::assignments(values, params);
    params.push_back(rowid);
    db.exec("UPDATE " + listsql::table(table) + " SET " + sets + " WHERE rowid = ?", params);
}

// Without a WHERE clause the same values go into the whole table.
void updateEveryRow(Database& db, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = listsql::assignments(values, params);
    db.exec("UPDATE Ratings SET " + sets, params);
}

SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns) {
    std::string sets;
    for (const std::string& c : columns) {
        // COALESCE takes the bound value unless it is null, and then writes the column's current
        // value back. Binding null, then 7, for the single column Speed leaves row 7 as it was. It
        // follows that this statement cannot set a column to null.
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c) + " = COALESCE(?, " + quoteIdentifier(c) + ")";
    }
    return db.prepare("UPDATE Ratings SET " + sets + " WHERE rowid = ?");
}

// Both tables must change together, or the player loses the link to his limits. The new name is
// not checked here; nameTaken answers whether it is free.
void renamePlayer(Database& db, const std::string& oldName, const std::string& newName) {
    updateRowsNamed(db, kTable, oldName, {{std::string(col::kName), newName}});
    updateRowsNamed(db, kPlimTable, oldName, {{std::string(col::kName), newName}});
}

// If the new name already belongs to a club, the players of both end up under it and can no longer
// be told apart by team.
void renameClub(Database& db, const std::string& oldName, const std::string& newName) {
    db.exec("UPDATE Ratings SET team = ? WHERE team = ?", {newName, oldName});
}

void removePlayer(Database& db, const std::string& name) {
    db.exec("DELETE FROM Plim WHERE Name = ?", {name});
    db.exec("DELETE FROM Ratings WHERE Name = ?", {name});
}

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

bool hasColumn(Database& db, std::string_view column) {
    // LIMIT 0 reads no rows but still yields the column names, so this works on an empty table
    // too.
    return db.query("SELECT * FROM Ratings LIMIT 0").hasColumn(column);
}

// SQLite refuses to add a column that already exists, so ask hasColumn first. Existing rows hold
// null in the new column.
void addGamesColumn(Database& db) { db.exec("ALTER TABLE Ratings ADD COLUMN Games INTEGER"); }

SqlValue firstRowidNamed(Database& db, const std::string& name) {
    return db.scalar("SELECT rowid FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

SqlValue clubOfPlayer(Database& db, const std::string& name) {
    // Null also comes back when the player exists but his team is null, so it does not prove that
    // the name is unknown; hasPlayer does that.
    return db.scalar("SELECT team FROM Ratings WHERE Name = ?", {name});
}

void removeAllRows(Database& db) {
    db.exec("DELETE FROM Plim");
    db.exec("DELETE FROM Ratings");
}

std::string namesTableOf(Database& db) {
    return db.hasTable("Ratings2019") ? std::string("Ratings2019") : std::string(kTable);
}

bool hasPlayerIn(Database& db, std::string_view table, const std::string& name) {
    // Takes the table as an argument so that the name from namesTableOf can be passed straight in.
    return !db.scalar("SELECT 1 FROM " + quoteIdentifier(table) + " WHERE Name = ? LIMIT 1", {name}).isNull();
}

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
