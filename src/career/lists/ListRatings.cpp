/*
 * Holds the SQL that the list code runs on the Ratings and Plim tables. Readers turn rows into
 * small structs, and their ORDER BY is part of the result, since callers such as the veteran
 * nominations take players in the order given. Values are bound as parameters, while only column
 * lists, database names and fixed clauses are joined into the text. No function here opens a
 * transaction, so a caller that needs several writes to stand together must hold one itself.
 */
#include "career/lists/ListRatings.h"

#include "data/records/RatingsTable.h"
#include "data/schema/CareerSchemas.h"
#include "match/results/ResultRatings.h"

namespace quendara::listratings {

using namespace ratings;

namespace {

// Who goes into a new season's table.
constexpr std::string_view kStays = "NOT (lineupType = 'ret' OR contract = 0 OR team = 'Extras' OR lineupType = 'cr')";

}  // namespace

// Matches on the name alone, so every row with that name changes, whatever its club. An unknown
// name changes nothing and raises no error here.
void setLineupType(Database& db, const std::string& name, std::string_view kind) {
    db.exec("UPDATE Ratings SET lineupType = ? WHERE Name = ?", {std::string(kind), name});
}

// The parameters are numbered because the name comes first in the values but last in the
// statement. An update that touches no row means he has none, and the same values then serve the
// insert.
void storePlimEveryRow(Database& db, const std::string& name, const PlayerRecord& p) {
    const SqlParams values = resultratings::namedPlimParams(name, p);
    if (db.exec("UPDATE Plim SET r = ?2, bf = ?3, b = ?4, c = ?5, f = ?6, ff = ?7, k = ?8, nk = ?9 WHERE Name = ?1",
                values) == 0)
        resultratings::insertPlimNamed(db, values);
}

// Both sides use one column list from the schema, so values land in the right columns whatever
// order the old table has. Inserting by team and old rowid keeps each club's players together and
// in their former order. A row with NULL in lineupType, contract or team stays behind too, because
// the test is then not true.
void copyStayingPlayers(Database& db, std::string_view from) {
    std::string columns;
    for (const std::string& c : schema::ratingsColumns()) columns += (columns.empty() ? "" : ", ") + quoteIdentifier(c);
    db.exec("INSERT INTO Ratings (" + columns + ") SELECT " + columns + " FROM " + quoteIdentifier(from) +
            ".Ratings WHERE " + std::string(kStays) + " ORDER BY team, rowid");
}

// Takes every Plim row, without the test that copyStayingPlayers applies to players.
void copyPlim(Database& db, std::string_view from) {
    db.exec("INSERT INTO Plim (Name, b, bf, c, f, ff, r, k, nk) SELECT Name, b, bf, c, f, ff, r, k, nk FROM " +
            quoteIdentifier(from) + ".Plim");
}

std::vector<ClubPlayerOverall> clubsNamesAndOveralls(Database& db) {
    std::vector<ClubPlayerOverall> out;
    for (RecordSet r =
             db.query("SELECT team, Name, CAST(IFNULL(overall, 0) AS REAL) AS ov FROM Ratings ORDER BY team, rowid");
         !r.eof(); r.moveNext())
        out.push_back({r.getText("team"), r.getText("Name"), r.getDouble("ov")});
    return out;
}

// The rowid returned is the handle for setNumber, which changes exactly that row even when names
// repeat.
std::vector<NumberedRow> idsClubsAndNumbers(Database& db) {
    std::vector<NumberedRow> out;
    for (RecordSet r = db.query(
             "SELECT rowid AS id, team, CAST(IFNULL(pno, 0) AS INTEGER) AS n FROM Ratings ORDER BY team, rowid");
         !r.eof(); r.moveNext())
        out.push_back({r.getInt64("id"), r.getText("team"), r.getInt("n")});
    return out;
}

void setNumber(Database& db, std::int64_t rowid, int pno) {
    db.exec("UPDATE Ratings SET pno = ? WHERE rowid = ?", {pno, rowid});
}

// Retired players are not filtered out here, unlike in overallAtClub.
std::vector<double> overallsOfClub(Database& db, const std::string& club) {
    std::vector<double> out;
    for (RecordSet r = db.query("SELECT CAST(IFNULL(overall, 0) AS REAL) AS ov FROM Ratings WHERE team = ?", {club});
         !r.eof(); r.moveNext())
        out.push_back(r.getDouble("ov"));
    return out;
}

std::optional<double> overallAtClub(Database& db, const std::string& club, const std::string& name) {
    RecordSet rs = db.query("SELECT overall FROM Ratings WHERE team = ? AND Name = ? AND " + std::string(kNotRetired),
                            {club, name});
    if (rs.eof()) return std::nullopt;
    return rs.getDouble("overall");
}

namespace {

// The order text goes straight into the SQL, so it must be a fixed clause and not input. Column 1
// is the DOB, so the SELECT order must stay in step with the index.
std::vector<LeaderCandidate> leaderCandidates(Database& db, const std::string& club, std::string_view order) {
    std::vector<LeaderCandidate> out;
    for (RecordSet rs = db.query("SELECT Name, DOB, leadership, overall FROM Ratings WHERE team = ? AND " +
                                     signedAndActive() + " ORDER BY " + std::string(order),
                                 {club});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("Name"), textOr(rs, 1), rs.getDouble("leadership"), rs.getDouble("overall")});
    return out;
}

}  // namespace

std::vector<LeaderCandidate> leadershipCandidates(Database& db, const std::string& club) {
    return leaderCandidates(db, club, "rowid");
}

// Among equals the lower rowid comes first: two players with leadership 80 in rows 2 and 5 come
// out as row 2, then row 5.
std::vector<LeaderCandidate> captainCandidates(Database& db, const std::string& club) {
    return leaderCandidates(db, club, "leadership DESC, rowid");
}

std::vector<std::string> activeNamesDescending(Database& db, const std::string& club) {
    return firstColumn(db.query(
        "SELECT Name FROM Ratings WHERE team = ? AND " + std::string(kNotRetired) + " ORDER BY Name DESC", {club}));
}

// An empty result covers both an unknown name and a retired player.
std::optional<ActivePlayer> activePlayerNamed(Database& db, const std::string& name) {
    RecordSet row = db.query("SELECT Name, team FROM Ratings WHERE Name = ? AND " + std::string(kNotRetired), {name});
    if (row.eof()) return std::nullopt;
    return ActivePlayer{row.getText("Name"), row.getText("team")};
}

// Retired players are found as well, since only the name is tested.
std::optional<std::string> dobOf(Database& db, const std::string& name) {
    RecordSet row = db.query("SELECT DOB FROM Ratings WHERE Name = ?", {name});
    if (row.eof()) return std::nullopt;
    return row.getText("DOB");
}

// Retirement is not tested. The count lets the nominations work out how many veteran places are
// left.
int countOnList(Database& db, const std::string& club, std::string_view kind) {
    return db.scalar("SELECT COUNT(*) FROM Ratings WHERE team = ? AND lineupType = ?", {club, std::string(kind)})
        .toInt();
}

// A contract of 1 with nothing pending is left out, while a contract of 1 with a PendingContract
// of 2 is kept. A missing salary reads as 0, which agrees with its place at the end of the
// descending order.
std::vector<ListedPlayer> veteranCandidates(Database& db, const std::string& club) {
    std::vector<ListedPlayer> out;
    for (RecordSet rs = db.query(
             "SELECT Name, Salary, lineupType FROM Ratings WHERE team = ? AND (contract > 1 OR PendingContract > 0) "
             "AND " +
                 std::string(kNotRetired) + " ORDER BY Salary DESC, Name",
             {club});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("Name"), rs.isNull("Salary") ? 0.0 : rs.getDouble("Salary"), textOr(rs, 2)});
    return out;
}

// The comparison with 'cr' also drops rows whose lineupType is NULL. The name order carries over
// into the lists that fillLists builds.
std::vector<ListedPlayer> listedPlayers(Database& db, const std::string& club) {
    std::vector<ListedPlayer> out;
    for (RecordSet rs = db.query("SELECT Name, lineupType FROM Ratings WHERE team = ? AND lineupType <> 'cr' AND " +
                                     std::string(kNotRetired) + " ORDER BY Name",
                                 {club});
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("Name"), 0, textOr(rs, 1)});
    return out;
}

// A missing row and a NULL lineupType both give an empty string, so the caller cannot tell them
// apart.
std::string lineupTypeAt(Database& db, const std::string& club, const std::string& name) {
    const SqlValue v = db.scalar("SELECT lineupType FROM Ratings WHERE team = ? AND Name = ?", {club, name});
    return v.isNull() ? std::string() : v.toText();
}

}  // namespace quendara::listratings
