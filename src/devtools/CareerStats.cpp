/*
 * Creates the historical statistics tables and answers lookups by player name. The column texts
 * below are the single source for both the CREATE TABLE statements and the column-name lists
 * handed to callers, so an edit to one changes both. Table names are years or player names and
 * cannot be bound as parameters; they go into the SQL through quoteIdentifier, while hasTable
 * takes the same name unquoted. The lookups test hasTable before they query, which turns a missing
 * table into an empty answer instead of an SQL error.
 */
#include "devtools/CareerStats.h"

#include "data/CheckedNumbers.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"

namespace quendara::careerstats {

using schema::columnNames;
using schema::createTable;

namespace {

// Season totals of one real season; whole numbers. The six columns from
// Rebnd on were only recorded from 1998, earlier seasons leave them 0.
constexpr std::string_view kSeasonColumns = R"sql(
    team        TEXT COLLATE NOCASE DEFAULT '',
    Name        TEXT COLLATE NOCASE DEFAULT '',
    Games       INTEGER DEFAULT 0,
    kicks       INTEGER DEFAULT 0,
    marks       INTEGER DEFAULT 0,
    hballs      INTEGER DEFAULT 0,
    disp        INTEGER DEFAULT 0,
    goals       INTEGER DEFAULT 0,
    Pts         INTEGER DEFAULT 0,
    ho          INTEGER DEFAULT 0,
    tack        INTEGER DEFAULT 0,
    Rebnd       INTEGER DEFAULT 0,
    Ins50       INTEGER DEFAULT 0,
    clear       INTEGER DEFAULT 0,
    CLng        INTEGER DEFAULT 0,
    "Free F"    INTEGER DEFAULT 0,
    "Free A"    INTEGER DEFAULT 0
)sql";

// The totals as they arrive from outside: a two-letter club code and the
// supplier's own column names.
constexpr std::string_view kSeasonImportColumns = R"sql(
    teams           TEXT COLLATE NOCASE DEFAULT '',
    player          TEXT COLLATE NOCASE DEFAULT '',
    Games           INTEGER DEFAULT 0,
    kicks           INTEGER DEFAULT 0,
    marks           INTEGER DEFAULT 0,
    "hand balls"    INTEGER DEFAULT 0,
    disp            INTEGER DEFAULT 0,
    goals           INTEGER DEFAULT 0,
    Points          INTEGER DEFAULT 0,
    "hit outs"      INTEGER DEFAULT 0,
    tackles         INTEGER DEFAULT 0,
    rebounds        INTEGER DEFAULT 0,
    "inside 50"     INTEGER DEFAULT 0,
    clearances      INTEGER DEFAULT 0,
    clangers        INTEGER DEFAULT 0,
    "frees for"     INTEGER DEFAULT 0,
    "frees against" INTEGER DEFAULT 0
)sql";

// One real match; Rnd numbers finals on from the last home-and-away round.
constexpr std::string_view kRealGameColumns = R"sql(
    Team    TEXT COLLATE NOCASE DEFAULT '',
    Year    INTEGER DEFAULT 0,
    Opp     TEXT COLLATE NOCASE DEFAULT '',
    Kicks   INTEGER DEFAULT 0,
    Marks   INTEGER DEFAULT 0,
    HBalls  INTEGER DEFAULT 0,
    Disp    INTEGER DEFAULT 0,
    Goals   INTEGER DEFAULT 0,
    Pts     INTEGER DEFAULT 0,
    HO      INTEGER DEFAULT 0,
    Tack    INTEGER DEFAULT 0,
    Rbnd    INTEGER DEFAULT 0,
    Ins50   INTEGER DEFAULT 0,
    Clear   INTEGER DEFAULT 0,
    Clng    INTEGER DEFAULT 0,
    FreeF   INTEGER DEFAULT 0,
    FreeA   INTEGER DEFAULT 0,
    Rnd     INTEGER DEFAULT 0
)sql";

// A name made of digits is not a valid bare SQL identifier, so 1994 has to be quoted wherever it
// stands as a table.
std::string seasonTable(int year) { return quoteIdentifier(std::to_string(year)); }

// A field read leniently: a table made by hand may lack a column or hold
// nulls, which count as 0 here.
int intField(const RecordSet& rs, std::string_view column) {
    const int index = rs.columnIndex(column);
    if (index < 0) return 0;
    const SqlValue& v = rs.value(index);
    switch (v.type()) {
    case SqlValue::Type::Integer: return checkedInt<int>(v.toInt64(), column);
    case SqlValue::Type::Real: return checkedInt<int>(v.toDouble(), column);
    // Whatever is not stored as a number ends here, text as well as null.
    default: return 0;
    }
}

// A missing column and a null both give an empty string, so the caller cannot tell them from a
// field that is really empty.
std::string textField(const RecordSet& rs, std::string_view column) {
    const int index = rs.columnIndex(column);
    if (index < 0 || rs.value(index).isNull()) return {};
    return rs.value(index).toText();
}

}  // namespace

// Builds one script of three statements per year, 26 years from 1994 to 2019, and runs it as a
// whole.
void createCareerStatsDb(Database& db) {
    std::string sql;
    for (int year = kFirstSeason; year <= kLastSeason; ++year) {
        sql += createTable(seasonTable(year), kSeasonColumns);
        // Serves the WHERE Name = ? lookups below. The year is part of the index name, as in
        // 1994_Name, because index names must be unique across the database.
        sql += "CREATE INDEX IF NOT EXISTS " + quoteIdentifier(std::to_string(year) + "_Name") + " ON " +
               seasonTable(year) + " (Name);\n";
        sql += createTable(quoteIdentifier(std::to_string(year) + "_tot"), kSeasonImportColumns);
    }
    // The commit comes only after the whole script has run, so a failure halfway does not leave
    // some seasons created and others not.
    auto t = db.transaction();
    db.execScript(sql);
    t.commit();
}

void ensureRealGameTable(Database& db, std::string_view fullName) {
    const std::string table = quoteIdentifier(fullName);
    if (!db.hasTable(fullName)) {
        db.execScript(createTable(table, kRealGameColumns));
        return;
    }
    // LIMIT 0 fetches no rows but still reports the table's columns.
    RecordSet probe = db.query("SELECT * FROM " + table + " LIMIT 0");
    // ADD COLUMN puts Rnd after the existing columns, and rows already there read 0 for it.
    if (!probe.hasColumn("Rnd")) db.exec("ALTER TABLE " + table + " ADD COLUMN Rnd INTEGER DEFAULT 0");
}

const std::vector<std::string>& seasonColumns() {
    // Parsed on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = columnNames(kSeasonColumns);
    return names;
}

const std::vector<std::string>& seasonImportColumns() {
    static const std::vector<std::string> names = columnNames(kSeasonImportColumns);
    return names;
}

const std::vector<std::string>& realGameColumns() {
    static const std::vector<std::string> names = columnNames(kRealGameColumns);
    return names;
}

std::optional<SeasonRow> seasonRow(Database& db, int year, std::string_view name) {
    if (!db.hasTable(std::to_string(year))) return std::nullopt;
    // The column's NOCASE collation makes the match ignore case, not the query. If a name is
    // listed twice, the lowest rowid wins, which keeps the answer stable. SELECT * lets a table
    // without some column still be read; naming the columns here would make the query fail.
    RecordSet rs =
        db.query("SELECT * FROM " + seasonTable(year) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {std::string(name)});
    if (rs.eof()) return std::nullopt;
    SeasonRow row;
    row.team = textField(rs, "team");
    // Takes the spelling stored in the table, which may differ in case from the name asked for.
    row.name = textField(rs, "Name");
    row.games = intField(rs, "Games");
    row.kicks = intField(rs, "kicks");
    row.marks = intField(rs, "marks");
    row.hballs = intField(rs, "hballs");
    row.disp = intField(rs, "disp");
    row.goals = intField(rs, "goals");
    row.pts = intField(rs, "Pts");
    row.ho = intField(rs, "ho");
    row.tack = intField(rs, "tack");
    row.rebnd = intField(rs, "Rebnd");
    row.ins50 = intField(rs, "Ins50");
    row.clear = intField(rs, "clear");
    row.clng = intField(rs, "CLng");
    row.freeF = intField(rs, "Free F");
    row.freeA = intField(rs, "Free A");
    return row;
}

int gamesCount(Database& db, std::string_view name) {
    if (name.empty() || !db.hasTable(name)) return 0;
    // Counts the rows of all years together.
    return db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(name)).toInt();
}

std::optional<int> firstSeasonListing(Database& db, std::string_view name, int fromYear, int toYear) {
    const int step = fromYear <= toYear ? 1 : -1;
    // The loop has no condition of its own: the end test follows the lookup, so toYear is searched
    // too. From 2005 to 2003 the step is -1 and the years tried are 2005, 2004, 2003; with equal
    // bounds one year is tried.
    for (int year = fromYear;; year += step) {
        // A year without a table is passed over, so the range may reach beyond the seasons created
        // above. The scalar is null when no row matches.
        if (db.hasTable(std::to_string(year)) &&
            !db.scalar("SELECT 1 FROM " + seasonTable(year) + " WHERE Name = ? LIMIT 1", {std::string(name)}).isNull())
            return year;
        if (year == toYear) break;
    }
    return std::nullopt;
}

}  // namespace quendara::careerstats
