#include "data/records/RatingsTable.h"

#include <strings.h>

#include "data/records/RosterRow.h"
#include "data/schema/CareerSchemas.h"

namespace quendara::ratings {

namespace {

std::vector<std::string> firstColumn(RecordSet rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).isNull() ? std::string() : rs.value(0).toText());
    return out;
}

}  // namespace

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
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> namesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

RecordSet clubsAndNames(Database& db) { return db.query("SELECT team, Name FROM Ratings ORDER BY team, rowid"); }

bool hasPlayer(Database& db, const std::string& name) {
    return !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull();
}

RecordSet rowsNamed(Database& db, const std::string& name) {
    return db.query("SELECT * FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

void removeClub(Database& db, const std::string& club) {
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
}

void setLineupType(Database& db, const std::string& name, std::string_view kind) {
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
        params.push_back(value);
    }
    return out;
}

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

}  // namespace listsql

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

RecordSet openRowsByClub(Database& db) { return db.openTable(kTable, "ORDER BY team"); }

RecordSet rowsWithRowid(Database& db, std::string_view table) {
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM " + listsql::table(table) + " ORDER BY rowid");
}

RecordSet columnsWithRowid(Database& db, const std::vector<std::string>& columns) {
    std::string select = "rowid AS " + std::string(kRowid);
    for (const std::string& c : columns) select += ", " + quoteIdentifier(c);
    return db.query("SELECT " + select + " FROM Ratings ORDER BY rowid");
}

RecordSet rowAt(Database& db, std::string_view table, std::int64_t rowid) {
    return db.query("SELECT * FROM " + listsql::table(table) + " WHERE rowid = ?", {rowid});
}

RecordSet clubRowsWithRowid(Database& db, const std::string& club, bool byName) {
    return db.query("SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?" +
                        (byName ? " ORDER BY Name, rowid" : " ORDER BY rowid"),
                    {club});
}

RecordSet clubPlimRowsWithRowid(Database& db, const std::string& club) {
    return db.query("SELECT Plim.rowid AS " + std::string(kRowid) +
                        ", Plim.* FROM Plim, Ratings "
                        "WHERE Plim.Name = Ratings.Name AND Ratings.team = ? ORDER BY Ratings.Name, Plim.rowid",
                    {club});
}

RecordSet clubBestFirst(Database& db, const std::string& club, const ClubFilter& filter) {
    std::string sql = "SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE team = ?";
    SqlParams params{club};
    if (!filter.preferredPos.empty()) {
        sql += " AND \"preferred pos\" = ?";
        params.push_back(filter.preferredPos);
    }
    if (filter.key == ClubFilter::Key::Key) sql += " AND \"key pos\" <> 0";
    if (filter.key == ClubFilter::Key::NotKey) sql += " AND (\"key pos\" = 0 OR \"key pos\" IS NULL)";
    return db.query(sql + " ORDER BY overall DESC, rowid", params);
}

RecordSet clubBySalary(Database& db, const std::string& club) {
    return db.query("SELECT * FROM Ratings WHERE team = ? ORDER BY Salary DESC, rowid", {club});
}

std::vector<std::int64_t> rowidsOnList(Database& db, const std::string& club, std::string_view kind, bool bestFirst) {
    std::vector<std::int64_t> out;
    RecordSet rs =
        db.query(std::string("SELECT rowid FROM Ratings WHERE team = ? AND lineupType = ? ORDER BY overall") +
                     (bestFirst ? " DESC" : "") + ", rowid",
                 {club, std::string(kind)});
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value(0).toInt64());
    return out;
}

std::vector<std::string> clubsAsStored(Database& db) {
    return listsql::textColumn(db.query("SELECT DISTINCT team FROM Ratings"), false);
}

std::vector<std::string> clubsByName(Database& db) {
    return listsql::textColumn(db.query("SELECT DISTINCT team FROM Ratings WHERE team IS NOT NULL ORDER BY team"),
                               true);
}

std::vector<std::string> playerNames(Database& db) {
    return listsql::textColumn(db.query("SELECT Name FROM Ratings ORDER BY rowid"), true);
}

RecordSet townsAndStates(Database& db) { return db.query("SELECT DISTINCT town, state FROM Ratings ORDER BY state"); }

RecordSet unratedRowsOfClub(Database& db, const std::string& club) {
    return db.query("SELECT * FROM Ratings WHERE team = ? AND crumbs = 0 ORDER BY Name", {club});
}

RecordSet rowsOfNamedClubs(Database& db) {
    return db.query("SELECT * FROM Ratings WHERE team IS NOT NULL ORDER BY team, Name");
}

void insertRow(Database& db, std::string_view table, const std::vector<std::string>& columns, const SqlParams& values) {
    db.exec(insertSql(listsql::table(table), columns), values);
}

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

void updateEveryRow(Database& db, const ColumnValues& values) {
    SqlParams params;
    const std::string sets = listsql::assignments(values, params);
    db.exec("UPDATE Ratings SET " + sets, params);
}

SqlStatement prepareUpdateAtKeepingNulls(Database& db, const std::vector<std::string>& columns) {
    std::string sets;
    for (const std::string& c : columns) {
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(c) + " = COALESCE(?, " + quoteIdentifier(c) + ")";
    }
    return db.prepare("UPDATE Ratings SET " + sets + " WHERE rowid = ?");
}

void renamePlayer(Database& db, const std::string& oldName, const std::string& newName) {
    updateRowsNamed(db, kTable, oldName, {{std::string(col::kName), newName}});
    updateRowsNamed(db, kPlimTable, oldName, {{std::string(col::kName), newName}});
}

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
    return db.query("SELECT * FROM Ratings LIMIT 0").hasColumn(column);
}

void addGamesColumn(Database& db) { db.exec("ALTER TABLE Ratings ADD COLUMN Games INTEGER"); }

SqlValue firstRowidNamed(Database& db, const std::string& name) {
    return db.scalar("SELECT rowid FROM Ratings WHERE Name = ? ORDER BY rowid", {name});
}

SqlValue clubOfPlayer(Database& db, const std::string& name) {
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
    return !db.scalar("SELECT 1 FROM " + quoteIdentifier(table) + " WHERE Name = ? LIMIT 1", {name}).isNull();
}

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

namespace {

// A contract group's columns, as a club record has always kept them.
constexpr std::string_view kContractGroupColumns =
    "SELECT Ratings.Name, Ratings.Contract as Yr, Ratings.Salary as SalYr, Ratings.PendingContract as PYr, "
    "Ratings.PendingSalary as PSalYr, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, "
    "Ratings.[Third Pos] as Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov, LineupType as ";

std::string quoted(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        out += ch;
        if (ch == '\'') out += '\'';
    }
    return out;
}

// Who goes into a new season's table.
constexpr std::string_view kStays = "NOT (lineupType = 'ret' OR contract = 0 OR team = 'Extras' OR lineupType = 'cr')";

// Under contract and not retired.
std::string signedAndActive() { return "contract > 0 AND " + std::string(kNotRetired); }

// The rule for one table of a join.
std::string notRetiredIn(std::string_view table) { return std::string(table) + "." + std::string(kNotRetired); }

std::string textOr(const RecordSet& rs, int column) {
    return rs.value(column).isNull() ? std::string() : rs.value(column).toText();
}

}  // namespace

std::string allTrainingGroupQuery(const std::string& club) {
    return "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] as "
           "Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE "
           "(((Plim.Name)=[ratings].[name]) AND ((Ratings.Team)='" +
           club + "') and lineuptype<>'ret') ORDER BY Plim.Name";
}

std::string allContractGroupQuery(const std::string& club) {
    return std::string(kContractGroupColumns) + "T From Ratings WHERE ((Ratings.Team)='" + club +
           "' and lineuptype<>'ret') ORDER BY Ratings.Name";
}

std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players) {
    std::string sql =
        std::string(kContractGroupColumns) + "T From Ratings WHERE ((Ratings.Team)='" + quoted(club) + "' AND (";
    for (std::size_t i = 0; i < players.size(); ++i)
        sql += (i ? " OR " : "") + std::string("Ratings.Name='") + quoted(players[i]) + "'";
    return sql + ") AND lineuptype<>'ret') ORDER BY Ratings.Name";
}

void insertPlim(Database& db, const PlayerRecord& p) { RosterRowInserter(db).addPlim(plimRowFromPlayer(p)); }

namespace {

SqlParams namedPlimParams(const std::string& name, const PlayerRecord& p) {
    SqlParams values = plimParams(p);
    values.front() = name;
    return values;
}

void insertPlimNamed(Database& db, const SqlParams& values) {
    db.exec("INSERT INTO Plim (Name, r, bf, b, c, f, ff, k, nk) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)", values);
}

}  // namespace

void storePlim(Database& db, const std::string& name, const PlayerRecord& p) {
    const SqlParams values = namedPlimParams(name, p);
    if (db.exec(updatePlimSql(kPlimTable), values) == 0) insertPlimNamed(db, values);
}

void storePlimEveryRow(Database& db, const std::string& name, const PlayerRecord& p) {
    const SqlParams values = namedPlimParams(name, p);
    if (db.exec("UPDATE Plim SET r = ?2, bf = ?3, b = ?4, c = ?5, f = ?6, ff = ?7, k = ?8, nk = ?9 WHERE Name = ?1",
                values) == 0)
        insertPlimNamed(db, values);
}

std::string updatePlimSql(std::string_view table) {
    const std::string t(table);
    return "UPDATE " + t + " SET r = ?2, bf = ?3, b = ?4, c = ?5, f = ?6, ff = ?7, k = ?8, nk = ?9" +
           " WHERE rowid = (SELECT rowid FROM " + t + " WHERE Name = ?1 LIMIT 1)";
}

SqlParams plimParams(const PlayerRecord& p) {
    return {p.name, p.plimR, p.plimBF, p.plimB, p.plimC, p.plimF, p.plimFF, p.plimK, p.plimNK};
}

std::string setDebutSql(std::string_view table) {
    return "UPDATE " + std::string(table) + " SET Debut = ?2 WHERE Name = ?1 AND Debut = 0";
}

void copyToStart(Database& db) { db.exec("INSERT INTO Ratings_Start SELECT * FROM Ratings"); }

void copyStayingPlayers(Database& db, std::string_view from) {
    std::string columns;
    for (const std::string& c : schema::ratingsColumns()) columns += (columns.empty() ? "" : ", ") + quoteIdentifier(c);
    db.exec("INSERT INTO Ratings (" + columns + ") SELECT " + columns + " FROM " + quoteIdentifier(from) +
            ".Ratings WHERE " + std::string(kStays) + " ORDER BY team, rowid");
}

void copyPlim(Database& db, std::string_view from) {
    db.exec("INSERT INTO Plim (Name, b, bf, c, f, ff, r, k, nk) SELECT Name, b, bf, c, f, ff, r, k, nk FROM " +
            quoteIdentifier(from) + ".Plim");
}

RecordSet clubsAndNamesByName(Database& db) {
    return db.query("SELECT IFNULL(team, '') AS team, IFNULL(Name, '') AS Name FROM Ratings ORDER BY team, Name");
}

RecordSet idsClubsAndNames(Database& db) {
    return db.query(
        "SELECT rowid AS id, IFNULL(team, '') AS team, IFNULL(Name, '') AS Name FROM Ratings ORDER BY rowid");
}

RecordSet namedClubsAndNames(Database& db) {
    return db.query("SELECT IFNULL(team, '') AS team, Name FROM Ratings WHERE Name IS NOT NULL ORDER BY rowid");
}

RecordSet clubsNamesAndOveralls(Database& db) {
    return db.query("SELECT team, Name, CAST(IFNULL(overall, 0) AS REAL) AS ov FROM Ratings ORDER BY team, rowid");
}

RecordSet idsClubsAndNumbers(Database& db) {
    return db.query("SELECT rowid AS id, team, CAST(IFNULL(pno, 0) AS INTEGER) AS n FROM Ratings ORDER BY team, rowid");
}

void setNumber(Database& db, std::int64_t rowid, int pno) {
    db.exec("UPDATE Ratings SET pno = ? WHERE rowid = ?", {pno, rowid});
}

void setImprovement(Database& db, std::int64_t rowid, const std::array<std::int16_t, 8>& codes, double potential) {
    SqlParams values(codes.begin(), codes.end());
    values.push_back(potential);
    values.push_back(rowid);
    db.exec(
        "UPDATE Ratings SET impr_b = ?, impr_bf = ?, impr_c = ?, impr_f = ?, impr_ff = ?, impr_k = ?, impr_nk = ?, "
        "impr_r = ?, Potential = ? WHERE rowid = ?",
        values);
}

std::vector<std::string> clubsBesideFreeAgents(Database& db) {
    return firstColumn(db.query("SELECT DISTINCT team FROM Ratings WHERE team <> 'Extras' ORDER BY team"));
}

int countBesideFreeAgents(Database& db) {
    return db.scalar("SELECT COUNT(*) FROM Ratings WHERE team <> 'Extras'").toInt();
}

RecordSet namesAndOveralls(Database& db, const std::string& club) {
    return db.query("SELECT Name, overall FROM Ratings WHERE team = ? ORDER BY rowid", {club});
}

std::vector<std::string> namesInTableOrder(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY rowid", {club}));
}

std::vector<double> overallsOfClub(Database& db, const std::string& club) {
    std::vector<double> out;
    for (RecordSet r = db.query("SELECT CAST(IFNULL(overall, 0) AS REAL) AS ov FROM Ratings WHERE team = ?", {club});
         !r.eof(); r.moveNext())
        out.push_back(r.getDouble("ov"));
    return out;
}

std::vector<std::string> listedUnderContract(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? AND Contract > 0 AND " +
                                    std::string(kNotRetired) + " AND lineupType <> 'cr'",
                                {club}));
}

std::optional<double> overallAtClub(Database& db, const std::string& club, const std::string& name) {
    RecordSet rs = db.query("SELECT overall FROM Ratings WHERE team = ? AND Name = ? AND " + std::string(kNotRetired),
                            {club, name});
    if (rs.eof()) return std::nullopt;
    return rs.getDouble("overall");
}

RecordSet leadershipCandidates(Database& db, const std::string& club) {
    return db.query(
        "SELECT Name, leadership, overall FROM Ratings WHERE team = ? AND " + signedAndActive() + " ORDER BY rowid",
        {club});
}

RecordSet captainCandidates(Database& db, const std::string& club) {
    return db.query("SELECT Name, DOB, leadership, overall FROM Ratings WHERE team = ? AND " + signedAndActive() +
                        " ORDER BY leadership DESC, rowid",
                    {club});
}

std::vector<std::string> activeNamesDescending(Database& db, const std::string& club) {
    return firstColumn(db.query(
        "SELECT Name FROM Ratings WHERE team = ? AND " + std::string(kNotRetired) + " ORDER BY Name DESC", {club}));
}

RecordSet activePlayerNamed(Database& db, const std::string& name) {
    return db.query("SELECT Name, team FROM Ratings WHERE Name = ? AND " + std::string(kNotRetired), {name});
}

std::optional<std::string> dobOf(Database& db, const std::string& name) {
    RecordSet row = db.query("SELECT DOB FROM Ratings WHERE Name = ?", {name});
    if (row.eof()) return std::nullopt;
    return row.getText("DOB");
}

int countOnList(Database& db, const std::string& club, std::string_view kind) {
    return db.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ? AND lineupType = ?", {club, std::string(kind)})
        .toInt();
}

RecordSet veteranCandidates(Database& db, const std::string& club) {
    return db.query(
        "SELECT Name, Salary, lineupType FROM Ratings WHERE team = ? AND (contract > 1 OR PendingContract > 0) "
        "AND " +
            std::string(kNotRetired) + " ORDER BY Salary DESC, Name",
        {club});
}

RecordSet listedPlayers(Database& db, const std::string& club) {
    return db.query("SELECT Name, lineupType FROM Ratings WHERE team = ? AND lineupType <> 'cr' AND " +
                        std::string(kNotRetired) + " ORDER BY Name",
                    {club});
}

std::string lineupTypeAt(Database& db, const std::string& club, const std::string& name) {
    const SqlValue v = db.scalar("SELECT lineupType FROM Ratings WHERE team = ? AND Name = ?", {club, name});
    return v.isNull() ? std::string() : v.toText();
}

void veteransToSenior(Database& db) { db.exec("UPDATE Ratings SET lineupType = 'n' WHERE lineupType = 'v'"); }

RecordSet startAverages(Database& db, int year, const std::vector<std::string>& columns) {
    std::string averages;
    for (const std::string& c : columns) averages += ", avg(CAST(" + quoteIdentifier(c) + " AS REAL))";
    // The age is counted in calendar years, as of 1 January.
    return db.query(
        "SELECT (SELECT count(*) FROM Ratings_Start WHERE \"key pos\" <> 0), "
        "avg(? - CAST(substr(DOB, 1, 4) AS INTEGER))" +
            averages + " FROM Ratings_Start",
        {year});
}

RecordSet votesWithPositions(Database& db) {
    return db.query(
        "SELECT a.team, a.Name, a.\"Media Votes\", r.\"preferred pos\", r.\"key pos\" FROM AllPlayerStats a, Ratings r "
        "WHERE a.Name = r.Name ORDER BY a.\"Media Votes\" DESC, a.rowid");
}

RecordSet youngByVotes(Database& db, const std::string& bornAfter) {
    return db.query(
        "SELECT r.team, r.Name FROM Ratings r, AllPlayerStats a WHERE r.DOB > ? AND a.Name = r.Name "
        "ORDER BY a.\"Media Votes\" DESC, a.rowid",
        {bornAfter});
}

void moveToClub(Database& db, const std::string& name, const std::string& club) {
    db.exec("UPDATE Ratings SET team = ?, pno = 0, lineupType = 'n' WHERE Name = ?", {club, name});
}

void signDraftee(Database& db, const std::string& name, const std::string& club, int contract, double salary,
                 std::string_view kind) {
    db.exec(
        "UPDATE Ratings SET team = ?, pno = 0, contract = ?, Salary = ?, PendingContract = 0, pendingSalary = 0, "
        "lineupType = ? WHERE Name = ?",
        {club, contract, salary, std::string(kind), name});
}

RecordSet draftRow(Database& db, const std::string& name) {
    return db.query(
        "SELECT team, lineupType, (SELECT st.team FROM Ratings_Start st WHERE st.Name = "
        "Ratings.Name LIMIT 1) AS startTeam FROM Ratings WHERE Name = ? LIMIT 1",
        {name});
}

RecordSet draftFreeAgents(Database& db) {
    return db.query(
        "SELECT r.Name, r.team, r.lineupType, r.overall, r.DOB, r.\"preferred pos\" AS p1, r.\"secondary pos\" AS p2, "
        "r.\"third pos\" AS p3, r.\"key pos\" AS kp, r.height, r.weight, r.State, r.Town, "
        "(SELECT s.team FROM Ratings_Start s WHERE s.Name = r.Name LIMIT 1) AS startTeam "
        "FROM Ratings r WHERE r.team = 'Extras' OR r.lineupType = 'cr' ORDER BY r.overall DESC, r.rowid");
}

RecordSet draftListCounts(Database& db, const std::string& club) {
    return db.query("SELECT SUM(lineupType <> 'cr' AND " + std::string(kNotRetired) +
                        ") AS listed, SUM(lineupType = 'v') AS vets, "
                        "SUM(lineupType = 'r') AS rooks FROM Ratings WHERE team = ? AND contract > 0",
                    {club});
}

bool signedAnywhere(Database& db, const std::string& name) {
    return db.scalar("SELECT COUNT(*) AS n FROM Ratings WHERE Name = ? AND lineupType <> 'rd'", {name}).toInt() > 0;
}

RecordSet contractOf(Database& db, const std::string& name) {
    return db.query("SELECT Contract, PendingContract, PendingSalary FROM Ratings WHERE Name = ?", {name});
}

void setPendingContract(Database& db, const std::string& name, double salary, int years) {
    db.exec("UPDATE Ratings SET PendingSalary = ?, PendingContract = ? WHERE Name = ?", {salary, years, name});
}

std::vector<std::string> resignGroup(Database& db, const std::string& club, bool lastYear) {
    const std::string_view condition =
        lastYear ? "contract = 1 AND PendingContract = 0" : "contract > 1 AND PendingContract = 0";
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE team = ? AND " + std::string(condition) + " ORDER BY rowid", {club}));
}

namespace {
const std::string kContractPlayers = "FROM Ratings WHERE Team = ? AND " + std::string(kNotRetired) + " ORDER BY Name";
}  // namespace

std::vector<std::string> contractNames(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name " + std::string(kContractPlayers), {club}));
}

RecordSet contractNamesAndGames(Database& db, const std::string& club) {
    return db.query(
        "SELECT Name, (SELECT Games FROM AllPlayerStats WHERE Name = Ratings.Name) " + std::string(kContractPlayers),
        {club});
}

std::vector<std::string> signedNames(Database& db, const std::string& club) {
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE team = ? AND " + signedAndActive() + " ORDER BY Name", {club}));
}

RecordSet payrolls(Database& db) {
    return db.query(
        "SELECT team, SUM(CASE WHEN lineupType = 'n' THEN Salary WHEN lineupType = 'v' THEN Salary / 2.0 ELSE 0 END) "
        "AS Pay FROM Ratings WHERE contract > 0 GROUP BY team");
}

RecordSet salariesAndOveralls(Database& db) { return db.query("SELECT team, Name, Salary, overall FROM Ratings"); }

RecordSet tradeGrid(Database& db, const std::string& club) {
    return db.query("SELECT Name, Contract, Salary, Overall FROM Ratings WHERE team = ? AND " + signedAndActive() +
                        " ORDER BY Name",
                    {club});
}

std::vector<std::string> lapsingNames(Database& db, const std::string& club) {
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE Team = ? AND " + std::string(kNotRetired) +
                     " AND Contract = 1 AND (PendingContract IS NULL OR PendingContract <= 0) ORDER BY rowid",
                 {club}));
}

RecordSet rollOverRows(Database& db) {
    return db.query(
        "SELECT Ratings.Name, Ratings_Start.Team, Ratings.Team, Ratings.LineupType, Ratings.Contract, "
        "Ratings.PendingContract, Ratings.PendingSalary FROM Ratings, Ratings_Start "
        "WHERE Ratings.Name = Ratings_Start.Name AND " +
        notRetiredIn(kTable) + " ORDER BY Ratings.rowid");
}

void setContract(Database& db, const std::string& name, int contract, std::string_view kind) {
    db.exec("UPDATE Ratings SET Contract = ?, LineupType = ? WHERE Name = ?", {contract, std::string(kind), name});
}

void takePendingContract(Database& db, const std::string& name, int contract, double salary, std::string_view kind) {
    db.exec(
        "UPDATE Ratings SET Contract = ?, Salary = ?, PendingContract = 0, PendingSalary = 0, "
        "LineupType = ? WHERE Name = ?",
        {contract, salary, std::string(kind), name});
}

void endContract(Database& db, const std::string& name, std::string_view kind, const std::string& club) {
    db.exec(
        "UPDATE Ratings SET Contract = 0, Salary = 0, PendingContract = 0, PendingSalary = 0, "
        "LineupType = ?, Team = ? WHERE Name = ?",
        {std::string(kind), club, name});
}

RecordSet payrollRows(Database& db, const std::string& club) {
    return db.query("SELECT Contract, Salary, PendingContract, PendingSalary FROM Ratings WHERE Team = ? AND " +
                        std::string(kNotRetired),
                    {club});
}

RecordSet contractList(Database& db, const std::string& club) {
    return db.query(
        "SELECT Name, Contract, Salary, PendingContract, PendingSalary, [Preferred Pos], [Secondary Pos], "
        "[Third Pos], [Key Pos], DOB, Overall, LineupType " +
            std::string(kContractPlayers),
        {club});
}

RecordSet bornOn(Database& db, int month, int day) {
    return db.query(
        "SELECT Team, Name, DOB FROM Ratings "
        "WHERE CAST(strftime('%m', DOB) AS INTEGER) = ? "
        "AND CAST(strftime('%d', DOB) AS INTEGER) = ? ORDER BY rowid",
        {SqlValue(static_cast<std::int64_t>(month)), SqlValue(static_cast<std::int64_t>(day))});
}

int countSigned(Database& db, const std::string& club, bool thisSeason, std::optional<std::string_view> kind) {
    std::string sql = "SELECT COUNT(*) FROM Ratings WHERE team = ?";
    sql += thisSeason ? " AND contract > 0" : " AND (contract > 1 OR PendingContract > 0)";
    SqlParams params{club};
    if (kind) {
        sql += " AND lineupType = ?";
        params.emplace_back(std::string(*kind));
    } else {
        sql +=
            thisSeason ? " AND lineupType <> 'cr' AND " + std::string(kNotRetired) : " AND " + std::string(kNotRetired);
    }
    return db.scalar(sql, params).toInt();
}

RecordSet contractRowOf(Database& db, const std::string& name) {
    return db.query(
        "SELECT pno, lineupType, contract, Salary, PendingContract, pendingSalary FROM Ratings "
        "WHERE Name = ? ORDER BY rowid LIMIT 1",
        {name});
}

std::vector<std::string> veteranEligible(Database& db, const std::string& club, int seasonYear) {
    const std::string firstJanuary = std::to_string(seasonYear) + "-01-01";
    std::vector<std::string> out;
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

// (end of section)

// ---------------------------------------------------------------------------
// Development, training and rookie generation; matches and the statistics browser.

namespace {

// The select of a training group's rows, club bound as ?1.
constexpr std::string_view kGroupSelect =
    "SELECT Plim.Name AS Name, Plim.r AS r, Plim.bf AS bf, Plim.b AS b, Plim.c AS c, Plim.f AS f, Plim.ff AS ff,"
    " Plim.k AS k, Plim.nk AS nk, Ratings.\"preferred pos\" AS Pos1, Ratings.\"secondary pos\" AS Pos2,"
    " Ratings.\"third pos\" AS Pos3, Ratings.\"key pos\" AS KP, Ratings.DOB AS DOB, Ratings.Overall AS Ov"
    " FROM Plim, Ratings WHERE Plim.Name = Ratings.Name AND Ratings.Team = ?1";

// The stored group texts, as club records have always kept them.
constexpr std::string_view kGroupTextHead =
    "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] as "
    "Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE ";
constexpr std::string_view kGroupTextTail = " ORDER BY Plim.Name";
constexpr std::string_view kGroupNameCondition = "Ratings.Name='";

std::string doubledApostrophes(const std::string& s) {
    std::string out;
    for (char ch : s) {
        out += ch;
        if (ch == '\'') out += '\'';
    }
    return out;
}

}  // namespace

std::vector<std::string> trainedNamesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query(
        "SELECT Name FROM Ratings WHERE Team = ?1 AND " + std::string(kTrainedRatings) + " ORDER BY Name", {club}));
}

RecordSet clubsTrainingPlayers(Database& db) {
    return db.query("SELECT Name, Team, " + std::string(kTrainedRatings) + " AS " + std::string(kTrainedColumn) +
                    " FROM Ratings");
}

RecordSet trainedGroupRows(Database& db, const std::string& club) {
    return db.query(std::string(kGroupSelect) + " AND " + std::string(kTrainedRatings) + " ORDER BY Plim.Name", {club});
}

RecordSet groupRowOf(Database& db, const std::string& club, const std::string& name) {
    return db.query(std::string(kGroupSelect) + " AND Ratings.Name = ?2", {club, name});
}

std::string trainingGroupText(const std::string& club, const std::vector<std::string>& players) {
    std::string conditions;
    for (const std::string& p : players)
        conditions += std::string(kGroupNameCondition) + doubledApostrophes(p) + "' OR ";
    if (conditions.size() >= 3) conditions.resize(conditions.size() - 3);
    return std::string(kGroupTextHead) + "(Plim.Name=[ratings].[name] AND (Ratings.Team='" + doubledApostrophes(club) +
           "') AND (" + conditions + "))" + std::string(kGroupTextTail);
}

std::vector<std::string> namesInTrainingGroupText(const std::string& text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while ((at = text.find(kGroupNameCondition, at)) != std::string::npos) {
        at += kGroupNameCondition.size();
        std::string name;
        // A doubled apostrophe is one in the name; a single one ends it.
        while (at < text.size()) {
            if (text[at] == '\'') {
                if (at + 1 < text.size() && text[at + 1] == '\'') {
                    name += '\'';
                    at += 2;
                    continue;
                }
                break;
            }
            name += text[at++];
        }
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::array<float, 8>> storePlimPoints(Database& db, const std::vector<PlimPoints>& players) {
    std::vector<std::array<float, 8>> before(players.size());
    SqlStatement find =
        db.prepare("SELECT rowid AS id, bf, b, c, f, ff, r, k, nk FROM main.Plim WHERE Name = ?1 LIMIT 1");
    SqlStatement add = db.prepare("INSERT INTO main.Plim (Name) VALUES (?1)");
    SqlStatement update = db.prepare(
        "UPDATE main.Plim SET bf = ?1, b = ?2, c = ?3, f = ?4, ff = ?5, r = ?6, k = ?7, nk = ?8 WHERE rowid = ?9");
    static constexpr std::array<std::string_view, 8> kCols = {plim::kBF, plim::kB, plim::kC, plim::kF,
                                                              plim::kFF, plim::kR, plim::kK, plim::kNK};
    for (std::size_t j = 0; j < players.size(); ++j) {
        const PlimPoints& p = players[j];
        if (p.name.empty()) continue;
        RecordSet row = find.query({p.name});
        if (row.eof()) {
            // A player without a row gets one; its defaults are his old values.
            add.run({p.name});
            row = find.query({p.name});
        }
        const std::array<double, 8>& now = p.points;
        bool same = true;
        for (std::size_t z = 0; z < 8; ++z) {
            before[j][z] = row.isNull(kCols[z]) ? 0.0f : static_cast<float>(row.getDouble(kCols[z]));
            same = same && !row.isNull(kCols[z]) && row.getDouble(kCols[z]) == now[z];
        }
        // An unchanged row would still be rewritten, its page journaled.
        if (same) continue;
        update.run({now[0], now[1], now[2], now[3], now[4], now[5], now[6], now[7], row.getInt64("id")});
    }
    return before;
}

RecordSet plimOfClub(Database& db, const std::string& club) {
    return db.query(
        "SELECT Plim.Name AS Name, Plim.BF AS BF, Plim.B AS B, Plim.C AS C, Plim.F AS F, Plim.FF AS FF, "
        "Plim.R AS R, Plim.K AS K, Plim.NK AS NK FROM Plim INNER JOIN Ratings ON Plim.Name = Ratings.Name "
        "WHERE Ratings.Team = ? AND " +
            notRetiredIn(kTable) + " ORDER BY Plim.Name",
        {club});
}

RecordSet againstSeasonStart(Database& db, const std::string& columns, const std::string& club) {
    return db.query("SELECT " + columns +
                        " FROM Ratings INNER JOIN Ratings_Start ON Ratings.Name = Ratings_Start.Name "
                        "WHERE Ratings.Team = ? AND " +
                        notRetiredIn(kTable) + " ORDER BY Ratings.Name",
                    {club});
}

RecordSet columnsOfEveryRow(Database& db, const std::string& columns) {
    return db.query("SELECT " + columns + " FROM Ratings");
}

RecordSet columnsOfRow(Database& db, const std::string& columns, std::int64_t rowid) {
    return db.query("SELECT " + columns + " FROM Ratings WHERE rowid = ?", {rowid});
}

RecordSet columnsOfClubInTableOrder(Database& db, const std::string& columns, const std::string& club) {
    return db.query("SELECT " + columns + " FROM Ratings WHERE Team = ? ORDER BY rowid", {club});
}

RecordSet columnsOfPlayer(Database& db, const std::string& columns, const std::string& name) {
    return db.query("SELECT " + columns + " FROM Ratings WHERE Name = ?", {name});
}

RecordSet columnsOfClubOrdered(Database& db, const std::string& columns, const std::optional<std::string>& club,
                               const std::string& orderBy) {
    std::string sql = "SELECT " + columns + " FROM Ratings";
    SqlParams params;
    if (club) {
        sql += " WHERE team = ?";
        params.emplace_back(*club);
    }
    return db.query(sql + " ORDER BY " + orderBy, params);
}

std::string updateRowSql(const std::vector<std::string>& columns) {
    std::string sql = "UPDATE Ratings SET ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += quoteIdentifier(columns[i]) + " = ?" + (i + 1 < columns.size() ? ", " : "");
    return sql + " WHERE rowid = ?";
}

RecordSet firstRowNamed(Database& db, std::string_view table, const std::string& name) {
    return db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
}

RecordSet columnsOfTable(Database& db, std::string_view table, const std::string& columns, const SqlParams& params) {
    return db.query("SELECT " + columns + " FROM " + quoteIdentifier(table), params);
}

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

RecordSet clubPlayersWithTotals(Database& db, const std::string& club) {
    return db.query(
        "SELECT Ratings.Name, Ratings.DOB, Ratings.Height, Ratings.Weight, Ratings.[Preferred Pos], "
        "AllPlayerStats.Games, AllPlayerStats.Disp, AllPlayerStats.Marks, AllPlayerStats.Goals, AllPlayerStats.Tack, "
        "AllPlayerStats.HO, Ratings.Contract, Ratings.Salary, Ratings.PendingContract, Ratings.PendingSalary "
        "FROM Ratings LEFT JOIN AllPlayerStats ON Ratings.Name = AllPlayerStats.Name "
        "WHERE Ratings.Team = ? AND " +
            notRetiredIn(kTable) + " ORDER BY Ratings.Name",
        {club});
}

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
