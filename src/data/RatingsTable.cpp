#include "data/RatingsTable.h"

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

// (end of section)

// ---------------------------------------------------------------------------
// Developer tools.

// (end of section)

// ---------------------------------------------------------------------------
// The career: its start, week, lists, season and records; the market: contracts, trades and drafts; start-up.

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

std::string notRetiredIn(std::string_view table) { return std::string(table) + "." + std::string(kNotRetired); }

}  // namespace

std::vector<std::string> namesInTableOrder(Database& db) {
    return firstColumn(db.query("SELECT Name FROM Ratings ORDER BY rowid"));
}

RecordSet plimRowsNamed(Database& db, const std::string& name) {
    return db.query("SELECT * FROM Plim WHERE Name = ? ORDER BY rowid", {name});
}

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

std::string allTrainingGroupText(const std::string& club) {
    return std::string(kGroupTextHead) + "(((Plim.Name)=[ratings].[name]) AND ((Ratings.Team)='" + club +
           "') and lineuptype<>'ret')" + std::string(kGroupTextTail);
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

std::vector<std::string> namesOfClubInTableOrder(Database& db, const std::string& club) {
    std::vector<std::string> names;
    for (RecordSet rs = db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY rowid", {club}); !rs.eof();
         rs.moveNext()) {
        if (!rs.value(0).isNull()) names.push_back(rs.value(0).toText());
    }
    return names;
}

// (end of section)

// ---------------------------------------------------------------------------
// What the contract, reserves and round screens show.

// (end of section)

// ---------------------------------------------------------------------------

}  // namespace quendara::ratings
