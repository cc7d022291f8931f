/*
 * Runs the SQL that development needs on the Ratings, Plim and Ratings_Start tables and turns the
 * result rows into plain structs. Some readers take values by position, so a select list and the
 * code that reads it have to change together. Names and clubs that go into a query are bound as
 * parameters. The training group texts take another path: they are built and searched here purely
 * as strings. Nothing here begins a transaction, so a caller that wants several writes to stand or
 * fall together has to open one.
 */
#include "development/DevelopmentRatings.h"

#include "data/OleDate.h"
#include "data/records/RatingsTable.h"

namespace quendara::developmentratings {

using namespace ratings;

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

// Writer and reader of the group texts share this marker. Change its spelling and the names in
// texts already stored are no longer found. The club stands behind "Ratings.Team='" instead, so it
// is not taken for a player.
constexpr std::string_view kGroupNameCondition = "Ratings.Name='";

}  // namespace

std::optional<RatingsRow> rowNamed(Database& db, const std::string& name) {
    RecordSet rs = db.query("SELECT * FROM Ratings WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readRatingsRow(rs);
}

std::optional<PlimRow> plimRowNamed(Database& db, const std::string& name) {
    RecordSet rs = db.query("SELECT * FROM Plim WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readPlimRow(rs);
}

std::optional<StoredRatings> storedRowNamed(Database& db, const std::string& name) {
    // In SQLite * does not bring the implicit rowid along, so it is selected separately under an
    // alias.
    const RecordSet rs = db.query(
        "SELECT rowid AS " + std::string(kRowid) + ", * FROM Ratings WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readStoredRatings(rs);
}

std::optional<StoredPlim> storedPlimRowNamed(Database& db, const std::string& name) {
    const RecordSet rs = db.query(
        "SELECT rowid AS " + std::string(kRowid) + ", * FROM Plim WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return readStoredPlim(rs);
}

std::vector<std::string> playerNames(Database& db) {
    return firstColumn(db.query("SELECT Name FROM Ratings ORDER BY rowid"), true);
}

std::vector<std::string> trainedNamesOfClub(Database& db, const std::string& club) {
    return firstColumn(db.query(
        "SELECT Name FROM Ratings WHERE Team = ?1 AND " + std::string(kTrainedRatings) + " ORDER BY Name", {club}));
}

std::vector<TrainingPlace> clubsTrainingPlayers(Database& db) {
    std::vector<TrainingPlace> out;
    // The trained condition is a selected column here, not a WHERE, so players who are not trained
    // come back too, with `trained` false.
    for (RecordSet rs = db.query("SELECT Name, Team, " + std::string(kTrainedRatings) + " FROM Ratings"); !rs.eof();
         rs.moveNext())
        out.push_back({textOr(rs, 0), textOr(rs, 1), rs.value(2).toInt() != 0});
    return out;
}

namespace {

// Reads kGroupSelect by position: 0 name, 1 r, 2 bf, 3 b, 4 c, 5 f, 6 ff, 7 k, 8 nk, 9 to 11 the
// positions, 12 key pos, 13 DOB, 14 Overall. Both callers only append conditions and an order, so
// these numbers hold for both.
std::vector<GroupMember> groupMembers(RecordSet rs) {
    std::vector<GroupMember> out;
    for (; !rs.eof(); rs.moveNext()) {
        const auto real = [&rs](int c) {
            return rs.value(c).isNull() ? 0.0f : static_cast<float>(rs.value(c).toDouble());
        };
        GroupMember g;
        // The points go in as b, bf, c, f, ff, r, k, nk, whereas the select has r first and bf
        // before b. All are floats, so a swapped index would still compile and credit the wrong
        // zone.
        g.plim = {textOr(rs, 0), real(3), real(2), real(4), real(5), real(6), real(1), real(7), real(8)};
        g.pos1 = textOr(rs, 9);
        g.pos2 = textOr(rs, 10);
        g.pos3 = textOr(rs, 11);
        g.keyPos = !rs.value(12).isNull() && rs.value(12).toInt() != 0;
        g.dob = rs.value(13).isNull() ? 0 : oleFromIso(rs.value(13).toText()).value_or(0);
        g.overall = rs.value(14).isNull() ? 0 : rs.value(14).toInt();
        out.push_back(std::move(g));
    }
    return out;
}

}  // namespace

std::vector<GroupMember> trainedGroupRows(Database& db, const std::string& club) {
    return groupMembers(
        db.query(std::string(kGroupSelect) + " AND " + std::string(kTrainedRatings) + " ORDER BY Plim.Name", {club}));
}

// Asks only for the club and the name, not whether the player is trained. The result is empty when
// he is not at the club or has no Plim row, and can hold several rows when a name repeats, since
// the tables are joined by name.
std::vector<GroupMember> groupRowOf(Database& db, const std::string& club, const std::string& name) {
    return groupMembers(db.query(std::string(kGroupSelect) + " AND Ratings.Name = ?2", {club, name}));
}

std::string trainingGroupText(const std::string& club, const std::vector<std::string>& players) {
    std::string conditions;
    for (const std::string& p : players)
        conditions += std::string(kGroupNameCondition) + doubledApostrophes(p) + "' OR ";
    // Each player adds a condition ending in "' OR ", and this cuts the last "OR ". Players A'b
    // and Cd leave Ratings.Name='A''b' OR Ratings.Name='Cd' with one space behind it.
    if (conditions.size() >= 3) conditions.resize(conditions.size() - 3);
    return std::string(kGroupTextHead) + "(Plim.Name=[ratings].[name] AND (Ratings.Team='" + doubledApostrophes(club) +
           "') AND (" + conditions + "))" + std::string(kGroupTextTail);
}

// Undoes the quoting of trainingGroupText: from Ratings.Name='A''b' it reads A'b. The search for
// the next player goes on from the closing apostrophe, so text inside a name is not searched
// again. A name with no closing apostrophe runs to the end of the text, and an empty one is
// dropped.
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
    // The arrays start as zeros, and a player with no name keeps his slot. Index j therefore means
    // the same player in `players` and in the result.
    std::vector<std::array<float, 8>> before(players.size());
    // The main. prefix ties all three statements to the main database, even if a temporary or
    // attached one has a Plim table too.
    SqlStatement find =
        db.prepare("SELECT rowid AS id, bf, b, c, f, ff, r, k, nk FROM main.Plim WHERE Name = ?1 LIMIT 1");
    SqlStatement add = db.prepare("INSERT INTO main.Plim (Name) VALUES (?1)");
    SqlStatement update = db.prepare(
        "UPDATE main.Plim SET bf = ?1, b = ?2, c = ?3, f = ?4, ff = ?5, r = ?6, k = ?7, nk = ?8 WHERE rowid = ?9");
    // Has to follow the order of PlimPoints and of ?1 to ?8 in the update, because one index z
    // serves both the stored column and the new points.
    static constexpr std::array<std::string_view, 8> kCols = {plim::kBF, plim::kB, plim::kC, plim::kF,
                                                              plim::kFF, plim::kR, plim::kK, plim::kNK};
    for (std::size_t j = 0; j < players.size(); ++j) {
        const PlimPoints& p = players[j];
        if (p.name.empty()) continue;
        RecordSet row = find.query({p.name});
        if (row.eof()) {
            // A player without a row gets one; its defaults are his old values.
            add.run({p.name});
            // Asked again because the update below needs the new row's rowid, and `before` needs
            // the defaults the table gave it.
            row = find.query({p.name});
        }
        const std::array<double, 8>& now = p.points;
        bool same = true;
        for (std::size_t z = 0; z < 8; ++z) {
            before[j][z] = row.isNull(kCols[z]) ? 0.0f : static_cast<float>(row.getDouble(kCols[z]));
            // A null counts as 0 in `before` but as a difference here, so a null column whose new
            // value is 0 is still written as 0. The comparison uses the stored double, not the
            // float kept in `before`.
            same = same && !row.isNull(kCols[z]) && row.getDouble(kCols[z]) == now[z];
        }
        // An unchanged row would still be rewritten, its page journaled.
        if (same) continue;
        update.run({now[0], now[1], now[2], now[3], now[4], now[5], now[6], now[7], row.getInt64("id")});
    }
    return before;
}

std::vector<PlimPoints> plimOfClub(Database& db, const std::string& club) {
    // The same order as kCols in storePlimPoints, so points read here can be handed back there
    // unchanged. plimView also counts on the six zones coming before k and nk.
    static constexpr std::array<std::string_view, 8> kZones = {plim::kBF, plim::kB, plim::kC, plim::kF,
                                                               plim::kFF, plim::kR, plim::kK, plim::kNK};
    std::vector<PlimPoints> out;
    for (RecordSet rs = db.query("SELECT Plim.* FROM Plim INNER JOIN Ratings ON Plim.Name = Ratings.Name "
                                 "WHERE Ratings.Team = ? AND " +
                                     notRetiredIn(kTable) + " ORDER BY Plim.Name",
                                 {club});
         !rs.eof(); rs.moveNext()) {
        PlimPoints p{rs.getText(plim::kName), {}};
        for (std::size_t z = 0; z < kZones.size(); ++z) p.points[z] = rs.getDouble(kZones[z]);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<PlayerSinceStart> againstSeasonStart(Database& db, const std::vector<std::string>& columns,
                                                 const std::string& club) {
    std::string list = "Ratings.Name";
    for (const std::string& c : columns) {
        // selectList gets one column at a time so that the table prefix qualifies it. In a list of
        // several, the later names would stand bare and be ambiguous, as both tables hold them.
        const std::string now = "Ratings." + ratings::selectList(db, kTable, {c});
        const std::string start = "Ratings_Start." + ratings::selectList(db, kStartTable, {c});
        list += ", " + start + ", " + now + ", " + now + " - " + start;
    }
    std::vector<PlayerSinceStart> out;
    for (RecordSet rs = db.query("SELECT " + list +
                                     " FROM Ratings INNER JOIN Ratings_Start ON Ratings.Name = Ratings_Start.Name "
                                     "WHERE Ratings.Team = ? AND " +
                                     notRetiredIn(kTable) + " ORDER BY Ratings.Name",
                                 {club});
         !rs.eof(); rs.moveNext()) {
        PlayerSinceStart p{rs.value(0).toText(), {}};
        // Column 0 is the name, then each rating takes three: start, now, change. Two ratings make
        // 7 columns, read from c = 1 and c = 4, and the loop ends at 7.
        for (int c = 1; c + 2 < rs.columnCount(); c += 3)
            p.ratings.push_back({rs.value(c), rs.value(c + 1), rs.value(c + 2)});
        out.push_back(std::move(p));
    }
    return out;
}

namespace {

// Index i here is index i of the row's `impr`. The r code comes first, unlike PlimPoints, where r
// follows ff, so the two cannot share an index.
constexpr std::array<std::string_view, 8> kImprColumns = {"impr_r", "impr_bf", "impr_b", "impr_c",
                                                          "impr_f", "impr_ff", "impr_k", "impr_nk"};

// The select list of what development reads, rowid first.
std::string developedColumns() {
    // rowid and Team must stay first and second, because developedRow reads them by position; it
    // reads the rest by column name.
    std::string list = "rowid, Team, Name";
    for (const RatingWeights& w : ratingWeightTables) list += ", " + quoteIdentifier(std::string(w.rating));
    list += ", Leadership, Potential";
    for (std::string_view c : kImprColumns) list += ", " + std::string(c);
    return list;
}

// The current row of a developedColumns() select.
DevelopedRow developedRow(const RecordSet& rs) {
    DevelopedRow d;
    d.rowid = rs.value(0).toInt64();
    d.team = textOr(rs, 1);
    d.row.name = rs.getText(col::kName);
    // The rowid, club and name are read before the try so that a row with a bad rating can still
    // be traced to its player. The first failing value ends the reading and leaves the later
    // fields at their defaults, so `row` is only usable while `unreadable` is empty.
    try {
        for (std::size_t i = 0; i < ratingWeightTables.size(); ++i)
            d.row.ratings[i] = rs.getDouble(ratingWeightTables[i].rating);
        d.row.leadership = rs.getDouble("Leadership");
        d.row.potential = rs.getDouble("Potential");
        for (std::size_t i = 0; i < kImprColumns.size(); ++i)
            d.row.impr[i] = static_cast<std::int16_t>(rs.getInt(kImprColumns[i]));
    } catch (const GameError& e) {
        d.unreadable = e.what();
    }
    return d;
}

}  // namespace

std::optional<DevelopedRow> developedRowAt(Database& db, std::int64_t rowid) {
    RecordSet rs = db.query("SELECT " + developedColumns() + " FROM Ratings WHERE rowid = ?", {rowid});
    if (rs.eof()) return std::nullopt;
    DevelopedRow d = developedRow(rs);
    // With a single row asked for there is no other player to go on with, so the reason is thrown;
    // developedRowsOfClub hands it back in the row instead.
    if (!d.unreadable.empty()) throw DatabaseError({}, d.unreadable);
    return d;
}

// Collects the whole club before returning, so a caller can rewrite the rows without changing a
// table that is still being walked here.
std::vector<DevelopedRow> developedRowsOfClub(Database& db, const std::string& club) {
    std::vector<DevelopedRow> out;
    for (RecordSet rs =
             db.query("SELECT " + developedColumns() + " FROM Ratings WHERE Team = ? ORDER BY rowid", {club});
         !rs.eof(); rs.moveNext())
        out.push_back(developedRow(rs));
    return out;
}

// For Speed and Long Kick this sets both quoted columns to ? with a comma between them. The caller
// binds the values in the order of `columns` and the rowid last. At least one column is needed,
// since SQLite rejects a SET with nothing in it.
std::string updateRowSql(const std::vector<std::string>& columns) {
    std::string sql = "UPDATE Ratings SET ";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql += quoteIdentifier(columns[i]) + " = ?" + (i + 1 < columns.size() ? ", " : "");
    return sql + " WHERE rowid = ?";
}

}  // namespace quendara::developmentratings
