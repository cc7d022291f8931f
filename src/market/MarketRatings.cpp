/*
 * Reads and updates player rows in the Ratings table for contracts, payrolls, trades and drafts.
 * The readers walk a record set to its end and return plain structs, so callers hold no cursor;
 * the writers are single UPDATEs matched on Name. Nothing here opens a transaction or keeps state,
 * so grouping several calls into one unit is up to the caller. A new deal is first stored by
 * setPendingContract beside the running contract, and later takePendingContract, setContract or
 * endContract settles the row.
 */
#include "market/MarketRatings.h"

#include "data/OleDate.h"
#include "data/records/RatingsTable.h"

namespace quendara::marketratings {

using namespace ratings;

namespace {


// Tail shared by contractNames, contractNamesAndGames and contractList, which put their own column
// list in front. It binds one value, the club, and already ends in ORDER BY, so no further
// condition can be added after it.
const std::string kContractPlayers = "FROM Ratings WHERE Team = ? AND " + std::string(kNotRetired) + " ORDER BY Name";

}  // namespace

// Builds the sentence as text with its values written in, because it is stored rather than run
// with bound values. The shared column list ends in "LineupType as ", and the "T" added here
// completes that alias. The list needs at least one name, as an empty one would leave empty
// brackets in the condition.
std::string contractGroupQuery(const std::string& club, const std::vector<std::string>& players) {
    std::string sql = std::string(kContractGroupColumns) + "T From Ratings WHERE ((Ratings.Team)='" +
                      doubledApostrophes(club) + "' AND (";
    // For players A and B this gives Ratings.Name='A' OR Ratings.Name='B'. The brackets around the
    // list keep the OR from escaping the club and retirement conditions.
    for (std::size_t i = 0; i < players.size(); ++i)
        sql += (i ? " OR " : "") + std::string("Ratings.Name='") + doubledApostrophes(players[i]) + "'";
    return sql + ") AND lineuptype<>'ret') ORDER BY Ratings.Name";
}

// Contract, salary and any pending contract stay as they were; only the club, number and list
// change. signDraftee is the one that also rewrites the terms.
void moveToClub(Database& db, const std::string& name, const std::string& club) {
    db.exec("UPDATE Ratings SET team = ?, pno = 0, lineupType = 'n' WHERE Name = ?", {club, name});
}

// Sets the whole deal in one statement. The pending contract is cleared too, or an agreement made
// before the draft would still be on the row at the next roll over.
void signDraftee(Database& db, const std::string& name, const std::string& club, int contract, double salary,
                 std::string_view kind) {
    db.exec(
        "UPDATE Ratings SET team = ?, pno = 0, contract = ?, Salary = ?, PendingContract = 0, pendingSalary = 0, "
        "lineupType = ? WHERE Name = ?",
        {club, contract, salary, std::string(kind), name});
}

// An empty result means the player has no Ratings row, which the draft save takes as a newcomer
// from the crop. The start club comes from a subselect, so a player without a Ratings_Start row is
// still found.
std::optional<DraftRow> draftRow(Database& db, const std::string& name) {
    RecordSet row = db.query(
        "SELECT team, lineupType, (SELECT st.team FROM Ratings_Start st WHERE st.Name = "
        "Ratings.Name LIMIT 1) AS startTeam FROM Ratings WHERE Name = ? LIMIT 1",
        {name});
    if (row.eof()) return std::nullopt;
    DraftRow r;
    r.team = row.getText("team");
    // A stored empty text and a null stay distinct here: null leaves the optional unset, and an
    // unset value compares unequal to every list code.
    if (!row.isNull(col::kLineupType)) r.lineupType = row.getText(col::kLineupType);
    if (!row.isNull("startTeam")) r.startTeam = row.getText("startTeam");
    return r;
}

// Takes everyone at 'Extras' plus rows on list 'cr' at whatever club. Equal overalls fall back to
// rowid, so the order is the same on each run. The subselect for the start club, unlike a join,
// neither drops players without a start row nor repeats those with several.
std::vector<DraftFreeAgent> draftFreeAgents(Database& db) {
    std::vector<DraftFreeAgent> out;
    for (RecordSet rs =
             db.query("SELECT r.Name, r.team, r.lineupType, r.overall, r.DOB, r.\"preferred pos\" AS p1, r.\"secondary "
                      "pos\" AS p2, "
                      "r.\"third pos\" AS p3, r.\"key pos\" AS kp, r.height, r.weight, r.State, r.Town, "
                      "(SELECT s.team FROM Ratings_Start s WHERE s.Name = r.Name LIMIT 1) AS startTeam "
                      "FROM Ratings r WHERE r.team = 'Extras' OR r.lineupType = 'cr' ORDER BY r.overall DESC, r.rowid");
         !rs.eof(); rs.moveNext()) {
        DraftFreeAgent a;
        a.name = rs.getText("Name");
        a.team = rs.getText("team");
        a.lineupType = rs.getText(col::kLineupType);
        // Without a start club the present one stands in, so startTeam is filled whenever the row
        // has a team.
        a.startTeam = rs.isNull("startTeam") ? a.team : rs.getText("startTeam");
        a.overall = rs.getDouble("overall");
        // A birth date that cannot be converted becomes 0 instead of stopping the whole list.
        a.dob = oleFromIso(rs.getText("DOB")).value_or(0);
        a.pos1 = rs.getText("p1");
        a.pos2 = rs.getText("p2");
        a.pos3 = rs.getText("p3");
        // Tested against 0 rather than 1, since the stored true value is -1.
        a.keyPos = rs.getInt("kp") != 0;
        a.height = rs.getInt("height");
        a.weight = rs.getInt("weight");
        a.state = rs.getText("State");
        a.town = rs.getText("Town");
        out.push_back(std::move(a));
    }
    return out;
}

// Each comparison yields 1 or 0, so SUM counts the rows where it holds; a null list code adds to
// none of the counts. The contract test applies to all three, so a player with contract 0 is not
// counted.
DraftListCounts draftListCounts(Database& db, const std::string& club) {
    RecordSet rs = db.query("SELECT SUM(lineupType <> 'cr' AND " + std::string(kNotRetired) +
                                ") AS listed, SUM(lineupType = 'v') AS vets, "
                                "SUM(lineupType = 'r') AS rooks FROM Ratings WHERE team = ? AND contract > 0",
                            {club});
    DraftListCounts c;
    // A SUM over no rows is null, not 0, so a club without contracted players needs the null tests
    // to come out as 0.
    if (!rs.eof()) {
        c.listed = rs.isNull("listed") ? 0 : rs.getInt("listed");
        c.veterans = rs.isNull("vets") ? 0 : rs.getInt("vets");
        c.rookies = rs.isNull("rooks") ? 0 : rs.getInt("rooks");
    }
    return c;
}

// A row whose lineupType is null does not count either, because a comparison with null is not true
// in SQL.
bool signedAnywhere(Database& db, const std::string& name) {
    return db.scalar("SELECT COUNT(*) AS n FROM Ratings WHERE Name = ? AND lineupType <> 'rd'", {name}).toInt() > 0;
}

// Columns are read by position, so the SELECT order and the field order of ContractYears must
// change together.
std::optional<ContractYears> contractOf(Database& db, const std::string& name) {
    RecordSet row = db.query("SELECT Contract, PendingContract, PendingSalary FROM Ratings WHERE Name = ?", {name});
    if (row.eof()) return std::nullopt;
    return ContractYears{row.value(0).toInt(), row.value(1).isNull() ? 0 : row.value(1).toInt(),
                         row.value(2).isNull() ? 0 : row.value(2).toDouble()};
}

// Leaves the running contract and salary alone. Salary comes before years in the arguments, the
// reverse of takePendingContract, and both are numbers, so a swapped call would still compile.
void setPendingContract(Database& db, const std::string& name, double salary, int years) {
    db.exec("UPDATE Ratings SET PendingSalary = ?, PendingContract = ? WHERE Name = ?", {salary, years, name});
}

// The two groups cannot overlap: one needs a contract of exactly 1, the other more than 1. Players
// with contract 0 are in neither, and both ask for a stored 0 as the pending contract.
std::vector<std::string> resignGroup(Database& db, const std::string& club, bool lastYear) {
    const std::string_view condition =
        lastYear ? "contract = 1 AND PendingContract = 0" : "contract > 1 AND PendingContract = 0";
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE team = ? AND " + std::string(condition) + " ORDER BY rowid", {club}));
}

// Tests club and retirement but not the contract, so players with contract 0 are listed too;
// signedNames is the narrower list.
std::vector<std::string> contractNames(Database& db, const std::string& club) {
    return firstColumn(db.query("SELECT Name " + std::string(kContractPlayers), {club}));
}

// The games come from a scalar subselect, which gives null when there is no stats row and a single
// value when there are several. Each player therefore appears once per Ratings row.
std::vector<NameAndGames> contractNamesAndGames(Database& db, const std::string& club) {
    std::vector<NameAndGames> out;
    for (RecordSet rs = db.query("SELECT Name, (SELECT Games FROM AllPlayerStats WHERE Name = Ratings.Name) " +
                                     std::string(kContractPlayers),
                                 {club});
         !rs.eof(); rs.moveNext()) {
        NameAndGames& p = out.emplace_back();
        p.name = rs.value(0).toText();
        if (!rs.value(1).isNull()) p.games = rs.value(1).toInt();
    }
    return out;
}

// Uses the same condition and order as tradeGrid, so the names here line up with the rows of that
// grid.
std::vector<std::string> signedNames(Database& db, const std::string& club) {
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE team = ? AND " + signedAndActive() + " ORDER BY Name", {club}));
}

// A senior on 100000 and a veteran on 80000 give a payroll of 140000; other lists add 0. Dividing
// by 2.0 keeps the half when the salary is stored as a whole number. A club with no row under
// contract has no group and so no entry, which callers must allow for.
std::vector<ClubPayroll> payrolls(Database& db) {
    std::vector<ClubPayroll> out;
    for (RecordSet rs = db.query("SELECT team, SUM(CASE WHEN lineupType = 'n' THEN Salary WHEN lineupType = 'v' THEN "
                                 "Salary / 2.0 ELSE 0 END) "
                                 "AS Pay FROM Ratings WHERE contract > 0 GROUP BY team");
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getText("team"), rs.isNull("Pay") ? 0.0 : rs.getDouble("Pay")});
    return out;
}

// No WHERE clause: retired players and crop rookies are included, and callers filter if they need
// to.
std::vector<PlayerTerms> salariesAndOveralls(Database& db) {
    std::vector<PlayerTerms> out;
    for (RecordSet rs = db.query(
             "SELECT team, Name, Salary, overall, (contract > 1 OR PendingContract > 0) AS signedNext FROM Ratings");
         !rs.eof(); rs.moveNext()) {
        // The 0 fills the contract field, which this query does not read. signedNext is true for
        // contract 2, or for contract 1 with a pending 3; with contract 1 and a null pending
        // contract the expression is null and counts as not signed.
        out.push_back({rs.getText("team"), rs.getText("Name"), 0, rs.getDouble("Salary"), rs.getDouble("overall"),
                       !rs.isNull("signedNext") && rs.getInt("signedNext") != 0});
    }
    return out;
}

// The club is left blank, as the caller already has it, and signedNext keeps its default of false
// because only five values are given.
std::vector<PlayerTerms> tradeGrid(Database& db, const std::string& club) {
    std::vector<PlayerTerms> out;
    for (RecordSet rs = db.query("SELECT Name, Contract, Salary, Overall FROM Ratings WHERE team = ? AND " +
                                     signedAndActive() + " ORDER BY Name",
                                 {club});
         !rs.eof(); rs.moveNext())
        out.push_back({std::string(), rs.getText("Name"), rs.getInt("Contract"), rs.getDouble("Salary"),
                       rs.getDouble("Overall")});
    return out;
}

// A pending contract that is null, 0 or negative counts as none to follow, so each of these
// players runs out after this season.
std::vector<std::string> lapsingNames(Database& db, const std::string& club) {
    return firstColumn(
        db.query("SELECT Name FROM Ratings WHERE Team = ? AND " + std::string(kNotRetired) +
                     " AND Contract = 1 AND (PendingContract IS NULL OR PendingContract <= 0) ORDER BY rowid",
                 {club}));
}

// The inner join leaves out a player with no Ratings_Start row. Both tables have Name and Team, so
// values are read by position: 1 is the club at the start, 2 the club now. All rows are copied
// before returning, so the caller can update Ratings while going through them.
std::vector<RollOverRow> rollOverRows(Database& db) {
    const auto intOr0 = [](const SqlValue& v) { return v.isNull() ? 0 : v.toInt(); };
    std::vector<RollOverRow> out;
    for (RecordSet rs =
             db.query("SELECT Ratings.Name, Ratings_Start.Team, Ratings.Team, Ratings.LineupType, Ratings.Contract, "
                      "Ratings.PendingContract, Ratings.PendingSalary FROM Ratings, Ratings_Start "
                      "WHERE Ratings.Name = Ratings_Start.Name AND " +
                      notRetiredIn(kTable) + " ORDER BY Ratings.rowid");
         !rs.eof(); rs.moveNext()) {
        out.push_back({rs.value(0).toText(), textOr(rs, 1), textOr(rs, 2), textOr(rs, 3), intOr0(rs.value(4)),
                       intOr0(rs.value(5)), rs.value(6).isNull() ? 0 : rs.value(6).toDouble()});
    }
    return out;
}

// Changes only the years and the list; salary and pending contract stay, unlike in the two
// functions that follow.
void setContract(Database& db, const std::string& name, int contract, std::string_view kind) {
    db.exec("UPDATE Ratings SET Contract = ?, LineupType = ? WHERE Name = ?", {contract, std::string(kind), name});
}

// The caller passes the agreed terms in, as this does not read the pending columns. Clearing them
// in the same statement keeps one agreement from being taken up twice.
void takePendingContract(Database& db, const std::string& name, int contract, double salary, std::string_view kind) {
    db.exec(
        "UPDATE Ratings SET Contract = ?, Salary = ?, PendingContract = 0, PendingSalary = 0, "
        "LineupType = ? WHERE Name = ?",
        {contract, salary, std::string(kind), name});
}

// Clears the running and the pending deal and moves the player to the given club, so a player who
// stays put needs his own club passed in.
void endContract(Database& db, const std::string& name, std::string_view kind, const std::string& club) {
    db.exec(
        "UPDATE Ratings SET Contract = 0, Salary = 0, PendingContract = 0, PendingSalary = 0, "
        "LineupType = ?, Team = ? WHERE Name = ?",
        {std::string(kind), club, name});
}

// Rows with contract 0 are kept, since a pending contract may still matter for next season's pay.
// The rows carry no names and come in no fixed order, so they serve for totals only.
std::vector<PayrollRow> payrollRows(Database& db, const std::string& club) {
    std::vector<PayrollRow> out;
    for (RecordSet rs =
             db.query("SELECT Contract, Salary, PendingContract, PendingSalary FROM Ratings WHERE Team = ? AND " +
                          std::string(kNotRetired),
                      {club});
         !rs.eof(); rs.moveNext()) {
        out.push_back(
            {rs.value(0).isNull() ? 0 : rs.value(0).toInt(), rs.value(1).isNull() ? 0 : rs.value(1).toDouble(),
             rs.value(2).isNull() ? 0 : rs.value(2).toInt(), rs.value(3).isNull() ? 0 : rs.value(3).toDouble()});
    }
    return out;
}

// The numbers passed to the readers below are positions in this column list; a column put in the
// middle shifts all that follow.
std::vector<ContractEntry> contractList(Database& db, const std::string& club) {
    std::vector<ContractEntry> out;
    RecordSet rs = db.query(
        "SELECT Name, Contract, Salary, PendingContract, PendingSalary, [Preferred Pos], [Secondary Pos], "
        "[Third Pos], [Key Pos], DOB, Overall, LineupType " +
            std::string(kContractPlayers),
        {club});
    // Both readers hold the record set by reference and so read whichever row it stands on at the
    // time of the call.
    auto number = [&rs](int column) { return rs.value(column).isNull() ? 0.0 : rs.value(column).toDouble(); };
    auto text = [&rs](int column) { return rs.value(column).isNull() ? std::string() : rs.value(column).toText(); };
    for (; !rs.eof(); rs.moveNext()) {
        ContractEntry e;
        e.name = text(0);
        e.contract = static_cast<int>(number(1));
        e.salary = number(2);
        e.pendingContract = static_cast<int>(number(3));
        e.pendingSalary = number(4);
        // Columns 5, 6 and 7 hold the preferred, secondary and third position.
        for (int k = 0; k < 3; ++k) e.positions[k] = text(5 + k);
        e.keyPos = text(8);
        e.dob = text(9);
        e.overall = number(10);
        e.lineupType = text(11);
        out.push_back(std::move(e));
    }
    return out;
}

// The LEFT JOIN keeps players without a stats row, their totals null. Values are passed on
// unconverted, so a null reaches the caller as null and not as 0.
std::vector<PlayerWithTotals> clubPlayersWithTotals(Database& db, const std::string& club) {
    std::vector<PlayerWithTotals> out;
    for (RecordSet rs = db.query(
             "SELECT Ratings.Name, Ratings.DOB, Ratings.Height, Ratings.Weight, Ratings.[Preferred Pos], "
             "AllPlayerStats.Games, AllPlayerStats.Disp, AllPlayerStats.Marks, AllPlayerStats.Goals, "
             "AllPlayerStats.Tack, AllPlayerStats.HO, Ratings.Contract, Ratings.Salary, Ratings.PendingContract, "
             "Ratings.PendingSalary FROM Ratings LEFT JOIN AllPlayerStats ON Ratings.Name = AllPlayerStats.Name "
             "WHERE Ratings.Team = ? AND " +
                 notRetiredIn(kTable) + " ORDER BY Ratings.Name",
             {club});
         !rs.eof(); rs.moveNext()) {
        // Filled by position: the fifteen columns must stay in the order of the fields of
        // PlayerWithTotals, as many share one type and a swap would not show at compile time.
        out.push_back({rs.value(0).toText(), rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5),
                       rs.value(6), rs.value(7), rs.value(8), rs.value(9), rs.value(10), rs.value(11), rs.value(12),
                       rs.value(13), rs.value(14)});
    }
    return out;
}

}  // namespace quendara::marketratings
