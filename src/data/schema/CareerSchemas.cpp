/*
 * Holds the SQL text of the career's databases and runs it to create their tables, indexes and
 * view. Column lists used more than once are kept apart from their CREATE statements, so one text
 * can make several tables and also be parsed into column names for other code. Each create
 * function takes an open database and runs statements that pass over what already exists, so it
 * can be run again on the same one. The table lists at the end are written by hand and must be
 * changed together with the SQL.
 */
#include "data/schema/CareerSchemas.h"

#include <strings.h>
#include <algorithm>
#include <stdexcept>

#include "data/db/Database.h"

namespace quendara::schema {

namespace {

// One player's ratings. Shared by Ratings and Ratings_Start (which must keep
// the same columns in the same order, as "INSERT INTO Ratings_Start SELECT *
// FROM Ratings" copies by position), by the roster lists and the templates.
// Ratings hold fractions because the weekly development adds parts of a point.
// A new row is a middling free agent on the normal list with no contract.
constexpr std::string_view kRatingsColumns = R"sql(
    team                TEXT COLLATE NOCASE DEFAULT 'Extras',
    Name                TEXT COLLATE NOCASE DEFAULT '',
    height              INTEGER DEFAULT 185,
    weight              INTEGER DEFAULT 85,
    DOB                 TEXT DEFAULT '1899-12-30',
    Debut               INTEGER DEFAULT 0,
    State               TEXT COLLATE NOCASE DEFAULT '',
    Town                TEXT COLLATE NOCASE DEFAULT '',
    pno                 INTEGER DEFAULT 0,
    lineupType          TEXT COLLATE NOCASE DEFAULT 'n',
    "preferred pos"     TEXT COLLATE NOCASE DEFAULT '',
    "secondary pos"     TEXT COLLATE NOCASE DEFAULT '',
    "third pos"         TEXT COLLATE NOCASE DEFAULT '',
    "key pos"           INTEGER DEFAULT 0,
    crumbs              REAL DEFAULT 50,
    clearance           REAL DEFAULT 50,
    "Long Kick"         REAL DEFAULT 50,
    "Short Kick"        REAL DEFAULT 50,
    kickMax             REAL DEFAULT 50,
    "mark contest"      REAL DEFAULT 50,
    "mark uncontest"    REAL DEFAULT 50,
    HBall               REAL DEFAULT 50,
    tack                REAL DEFAULT 50,
    Strength            REAL DEFAULT 50,
    Speed               REAL DEFAULT 50,
    Agility             REAL DEFAULT 50,
    Health              REAL DEFAULT 50,
    ho                  REAL DEFAULT 50,
    "goal acc grnd"     REAL DEFAULT 50,
    "goal acc mark"     REAL DEFAULT 50,
    goalSense           REAL DEFAULT 50,
    freeKickTend        REAL DEFAULT 50,
    discipline          REAL DEFAULT 50,
    "Inj Tend"          REAL DEFAULT 50,
    "Rep Tend"          REAL DEFAULT 50,
    "Def Grnd"          REAL DEFAULT 50,
    "Def Air"           REAL DEFAULT 50,
    "Def One"           REAL DEFAULT 50,
    "short kick per"    REAL DEFAULT 25,
    "long kick per"     REAL DEFAULT 25,
    "hball per"         REAL DEFAULT 25,
    "run per"           REAL DEFAULT 25,
    healthLimit         REAL DEFAULT 0,
    leadership          REAL DEFAULT 50,
    PlayerType          INTEGER DEFAULT 1,
    contract            INTEGER DEFAULT 0,
    Salary              REAL DEFAULT 0,
    PendingContract     INTEGER DEFAULT 0,
    pendingSalary       REAL DEFAULT 0,
    overall             INTEGER DEFAULT 50,
    Potential           REAL DEFAULT 50,
    impr_r              INTEGER DEFAULT 0,
    impr_bf             INTEGER DEFAULT 0,
    impr_b              INTEGER DEFAULT 0,
    impr_c              INTEGER DEFAULT 0,
    impr_f              INTEGER DEFAULT 0,
    impr_ff             INTEGER DEFAULT 0,
    impr_nk             INTEGER DEFAULT 0,
    impr_k              INTEGER DEFAULT 0
)sql";

// Development points by zone. 100 is what a player without a row is given
// when a roster list is imported.
constexpr std::string_view kPlimTable = R"sql(
CREATE TABLE IF NOT EXISTS Plim (
    Name    TEXT COLLATE NOCASE DEFAULT '',
    r       REAL DEFAULT 100,
    bf      REAL DEFAULT 100,
    b       REAL DEFAULT 100,
    c       REAL DEFAULT 100,
    f       REAL DEFAULT 100,
    ff      REAL DEFAULT 100,
    k       REAL DEFAULT 100,
    nk      REAL DEFAULT 100
);
CREATE INDEX IF NOT EXISTS Plim_Name ON Plim (Name);
)sql";

// Kept apart from the column list because an index name belongs to the whole database, not to its
// table. Reused for Ratings_Start, these names would already be taken and IF NOT EXISTS would pass
// over them in silence, leaving that table without an index.
constexpr std::string_view kRatingsIndexes = R"sql(
CREATE INDEX IF NOT EXISTS Ratings_Name ON Ratings (Name);
CREATE INDEX IF NOT EXISTS Ratings_team ON Ratings (team);
)sql";

// Season totals of every listed player. Every count starts at 0 so that the
// match storage can add to it; "Vorlane Odds" are betting odds (a real number
// capped at 1000 by the odds update), 500 being the longest a player starts at.
constexpr std::string_view kSeasonStatsTables = R"sql(
CREATE TABLE IF NOT EXISTS AllPlayerStats (
    team                TEXT COLLATE NOCASE DEFAULT '',
    Name                TEXT COLLATE NOCASE DEFAULT '',
    FirstName           TEXT COLLATE NOCASE DEFAULT '',
    Surname             TEXT COLLATE NOCASE DEFAULT '',
    Games               INTEGER DEFAULT 0,
    gametime            INTEGER DEFAULT 0,
    kicks               INTEGER DEFAULT 0,
    marks               INTEGER DEFAULT 0,
    hballs              INTEGER DEFAULT 0,
    disp                INTEGER DEFAULT 0,
    goals               INTEGER DEFAULT 0,
    Pts                 INTEGER DEFAULT 0,
    ho                  INTEGER DEFAULT 0,
    tack                INTEGER DEFAULT 0,
    Rebnd               INTEGER DEFAULT 0,
    Ins50               INTEGER DEFAULT 0,
    clear               INTEGER DEFAULT 0,
    CLng                INTEGER DEFAULT 0,
    FreeF               INTEGER DEFAULT 0,
    FreeA               INTEGER DEFAULT 0,
    win                 INTEGER DEFAULT 0,
    loss                INTEGER DEFAULT 0,
    "Media Votes"       INTEGER DEFAULT 0,
    "Vorlane Votes Pro" INTEGER DEFAULT 0,
    "Vorlane Odds"      REAL DEFAULT 500
);
CREATE INDEX IF NOT EXISTS AllPlayerStats_Name ON AllPlayerStats (Name);
CREATE INDEX IF NOT EXISTS AllPlayerStats_team ON AllPlayerStats (team);

-- One row per club; team and Name both hold the club's nickname.
CREATE TABLE IF NOT EXISTS AllCoachStats (
    team            TEXT COLLATE NOCASE DEFAULT '',
    Name            TEXT COLLATE NOCASE DEFAULT '',
    WinsNormal      INTEGER DEFAULT 0,
    LossesNormal    INTEGER DEFAULT 0,
    WinsFinals      INTEGER DEFAULT 0,
    LossesFinals    INTEGER DEFAULT 0,
    Flags           INTEGER DEFAULT 0
);

-- The medal leaderboard: every player with his count so far, most first.
CREATE VIEW IF NOT EXISTS Leading_Vorlane AS
    SELECT team, Name, "Vorlane Votes Pro" AS Votes
    FROM AllPlayerStats
    ORDER BY "Vorlane Votes Pro" DESC, Name;
)sql";

// Career totals. team is the club history, each club followed by "|";
// Debut the year of the first senior match in the career (0 none yet),
// retire the last season he was listed (0 while he is).
constexpr std::string_view kPlayerHistoryTables = R"sql(
CREATE TABLE IF NOT EXISTS AllPlayerStats (
    team            TEXT COLLATE NOCASE DEFAULT '',
    Name            TEXT COLLATE NOCASE DEFAULT '',
    FirstName       TEXT COLLATE NOCASE DEFAULT '',
    Surname         TEXT COLLATE NOCASE DEFAULT '',
    Debut           INTEGER DEFAULT 0,
    retire          INTEGER DEFAULT 0,
    Games           INTEGER DEFAULT 0,
    gametime        INTEGER DEFAULT 0,
    kicks           INTEGER DEFAULT 0,
    marks           INTEGER DEFAULT 0,
    hballs          INTEGER DEFAULT 0,
    disp            INTEGER DEFAULT 0,
    goals           INTEGER DEFAULT 0,
    Pts             INTEGER DEFAULT 0,
    ho              INTEGER DEFAULT 0,
    tack            INTEGER DEFAULT 0,
    Rebnd           INTEGER DEFAULT 0,
    Ins50           INTEGER DEFAULT 0,
    clear           INTEGER DEFAULT 0,
    CLng            INTEGER DEFAULT 0,
    FreeF           INTEGER DEFAULT 0,
    FreeA           INTEGER DEFAULT 0,
    win             INTEGER DEFAULT 0,
    loss            INTEGER DEFAULT 0,
    "Media Votes"   INTEGER DEFAULT 0,
    "Vorlane Votes" INTEGER DEFAULT 0
);
CREATE INDEX IF NOT EXISTS AllPlayerStats_Name ON AllPlayerStats (Name);

-- One row per club: team is the nickname followed by "|", Name the nickname,
-- Debut the career's first season.
CREATE TABLE IF NOT EXISTS AllCoachStats (
    team    TEXT COLLATE NOCASE DEFAULT '',
    Name    TEXT COLLATE NOCASE DEFAULT '',
    Debut   INTEGER DEFAULT 0
);
)sql";

// The league tables of a season. Type is the phase of the match ("Pre",
// "Season", "Finals"; "GF" for the grand final's votes), Rnd the round within
// the phase.
constexpr std::string_view kSeasonDataTables = R"sql(
CREATE TABLE IF NOT EXISTS ladderPreseason (
    TeamName    TEXT COLLATE NOCASE DEFAULT '',
    Played      INTEGER DEFAULT 0,
    Wins        INTEGER DEFAULT 0,
    Losses      INTEGER DEFAULT 0,
    Draws       INTEGER DEFAULT 0,
    "For"       INTEGER DEFAULT 0,
    Against     INTEGER DEFAULT 0,
    Percentage  REAL DEFAULT 0,
    Points      INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS TeamResults (
    Type            TEXT COLLATE NOCASE DEFAULT '',
    Rnd             INTEGER DEFAULT 0,
    HomeTeam        TEXT COLLATE NOCASE DEFAULT '',
    AwayTeam        TEXT COLLATE NOCASE DEFAULT '',
    HTeamGoal1      INTEGER DEFAULT 0,
    HTeamPt1        INTEGER DEFAULT 0,
    HTeamTotal1     INTEGER DEFAULT 0,
    ATeamGoal1      INTEGER DEFAULT 0,
    ATeamPt1        INTEGER DEFAULT 0,
    ATeamTotal1     INTEGER DEFAULT 0,
    HTeamGoal2      INTEGER DEFAULT 0,
    HTeamPt2        INTEGER DEFAULT 0,
    HTeamTotal2     INTEGER DEFAULT 0,
    ATeamGoal2      INTEGER DEFAULT 0,
    ATeamPt2        INTEGER DEFAULT 0,
    ATeamTotal2     INTEGER DEFAULT 0,
    HTeamGoal3      INTEGER DEFAULT 0,
    HTeamPt3        INTEGER DEFAULT 0,
    HTeamTotal3     INTEGER DEFAULT 0,
    ATeamGoal3      INTEGER DEFAULT 0,
    ATeamPt3        INTEGER DEFAULT 0,
    ATeamTotal3     INTEGER DEFAULT 0,
    HTeamGoal4      INTEGER DEFAULT 0,
    HTeamPt4        INTEGER DEFAULT 0,
    HTeamTotal4     INTEGER DEFAULT 0,
    ATeamGoal4      INTEGER DEFAULT 0,
    ATeamPt4        INTEGER DEFAULT 0,
    ATeamTotal4     INTEGER DEFAULT 0,
    HTeamGoalFinal  INTEGER DEFAULT 0,
    HTeamPtFinal    INTEGER DEFAULT 0,
    HTeamTotalFinal INTEGER DEFAULT 0,
    ATeamGoalFinal  INTEGER DEFAULT 0,
    ATeamPtFinal    INTEGER DEFAULT 0,
    ATeamTotalFinal INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Crowds (
    Type        TEXT COLLATE NOCASE DEFAULT '',
    Rnd         INTEGER DEFAULT 0,
    HomeTeam    TEXT COLLATE NOCASE DEFAULT '',
    AwayTeam    TEXT COLLATE NOCASE DEFAULT '',
    Crowd       INTEGER DEFAULT 0
);

-- The round's leaders: names joined by "|" (at most 140 characters) and the
-- value. A new row starts with every name empty and every value 0, which the
-- merge of each match relies on.
CREATE TABLE IF NOT EXISTS best (
    Type            TEXT COLLATE NOCASE DEFAULT '',
    Rnd             INTEGER DEFAULT 0,
    mostGoals       TEXT COLLATE NOCASE DEFAULT '',
    mostGoalsVal    INTEGER DEFAULT 0,
    mostDisp        TEXT COLLATE NOCASE DEFAULT '',
    mostDispVal     INTEGER DEFAULT 0,
    mostMarks       TEXT COLLATE NOCASE DEFAULT '',
    mostMarksVal    INTEGER DEFAULT 0,
    mostHO          TEXT COLLATE NOCASE DEFAULT '',
    mostHOVal       INTEGER DEFAULT 0,
    mostClear       TEXT COLLATE NOCASE DEFAULT '',
    mostClearVal    INTEGER DEFAULT 0,
    mostIns50       TEXT COLLATE NOCASE DEFAULT '',
    mostIns50Val    INTEGER DEFAULT 0,
    mostReb         TEXT COLLATE NOCASE DEFAULT '',
    mostRebVal      INTEGER DEFAULT 0,
    mostClng        TEXT COLLATE NOCASE DEFAULT '',
    mostClngVal     INTEGER DEFAULT 0,
    mostTack        TEXT COLLATE NOCASE DEFAULT '',
    mostTackVal     INTEGER DEFAULT 0,
    mostFant        TEXT COLLATE NOCASE DEFAULT '',
    mostFantVal     INTEGER DEFAULT 0
);

-- One row per stored injury. InjuryRecoverDate holds the zero date while the
-- injury runs; InjuryEffect is the percent still in effect (100 when new,
-- 0 once healed or replaced).
CREATE TABLE IF NOT EXISTS Injury (
    Type                TEXT COLLATE NOCASE DEFAULT '',
    Rnd                 INTEGER DEFAULT 0,
    PlayerName          TEXT COLLATE NOCASE DEFAULT '',
    TeamName            TEXT COLLATE NOCASE DEFAULT '',
    InjuryType          TEXT COLLATE NOCASE DEFAULT '',
    InjuryLength        INTEGER DEFAULT 0,
    InjuryDate          TEXT DEFAULT '1899-12-30',
    InjuryRecoverDate   TEXT DEFAULT '1899-12-30',
    InjuryEffect        REAL DEFAULT 100
);
CREATE INDEX IF NOT EXISTS Injury_PlayerName ON Injury (PlayerName);

-- One row per charge laid; "NA" until the tribunal rules "Guilty" or "Cleared".
CREATE TABLE IF NOT EXISTS Report (
    Type            TEXT COLLATE NOCASE DEFAULT '',
    Rnd             INTEGER DEFAULT 0,
    PlayerName      TEXT COLLATE NOCASE DEFAULT '',
    TeamName        TEXT COLLATE NOCASE DEFAULT '',
    OppName         TEXT COLLATE NOCASE DEFAULT '',
    OppTeam         TEXT COLLATE NOCASE DEFAULT '',
    ReportType      TEXT COLLATE NOCASE DEFAULT '',
    ReportResult    TEXT COLLATE NOCASE DEFAULT 'NA',
    ReportWeeks     INTEGER DEFAULT 0,
    reportIndex     INTEGER DEFAULT 0
);

-- The media votes of each "Season" or "Finals" match.
CREATE TABLE IF NOT EXISTS Votes (
    Type        TEXT COLLATE NOCASE DEFAULT '',
    Rnd         INTEGER DEFAULT 0,
    HomeTeam    TEXT COLLATE NOCASE DEFAULT '',
    AwayTeam    TEXT COLLATE NOCASE DEFAULT '',
    VotesName3  TEXT COLLATE NOCASE DEFAULT '',
    VotesTeam3  TEXT COLLATE NOCASE DEFAULT '',
    VotesName2  TEXT COLLATE NOCASE DEFAULT '',
    VotesTeam2  TEXT COLLATE NOCASE DEFAULT '',
    VotesName1  TEXT COLLATE NOCASE DEFAULT '',
    VotesTeam1  TEXT COLLATE NOCASE DEFAULT ''
);

-- Computer clubs' re-signings; rows are added by position
-- (phase, round, player, club, summary).
CREATE TABLE IF NOT EXISTS Resign_log (
    Type        TEXT COLLATE NOCASE DEFAULT '',
    Rnd         INTEGER DEFAULT 0,
    PlayerName  TEXT COLLATE NOCASE DEFAULT '',
    Team        TEXT COLLATE NOCASE DEFAULT '',
    Summary     TEXT DEFAULT ''
);

CREATE TABLE IF NOT EXISTS Retire_log (
    playerName  TEXT COLLATE NOCASE DEFAULT '',
    team        TEXT COLLATE NOCASE DEFAULT ''
);
)sql";

// The ladder, one row per club, keyed by the nickname with its first letter
// capital. The round columns are appended in code (r1..r24).
constexpr std::string_view kLadderNormalHead = R"sql(
CREATE TABLE IF NOT EXISTS LadderNormal (
    TeamName    TEXT COLLATE NOCASE DEFAULT '',
    Played      INTEGER DEFAULT 0,
    Wins        INTEGER DEFAULT 0,
    Losses      INTEGER DEFAULT 0,
    Draws       INTEGER DEFAULT 0,
    "For"       INTEGER DEFAULT 0,
    Against     INTEGER DEFAULT 0,
    Percentage  REAL DEFAULT 0,
    Points      INTEGER DEFAULT 0,
    LastRound   INTEGER DEFAULT 0,
    Top8W       INTEGER DEFAULT 0,
    Top8L       INTEGER DEFAULT 0,
    Under12W    INTEGER DEFAULT 0,
    Under12L    INTEGER DEFAULT 0,
    Over60W     INTEGER DEFAULT 0,
    Over60L     INTEGER DEFAULT 0,
    HomeW       INTEGER DEFAULT 0,
    HomeL       INTEGER DEFAULT 0,
    AwayW       INTEGER DEFAULT 0,
    AwayL       INTEGER DEFAULT 0)sql";

// A roster list's coaches, and the developer's mood test log (rows added by
// position in this column order).
constexpr std::string_view kRosterListTables = R"sql(
CREATE TABLE IF NOT EXISTS Coach (
    team        TEXT COLLATE NOCASE DEFAULT '',
    Name        TEXT COLLATE NOCASE DEFAULT '',
    DOB         TEXT DEFAULT '1899-12-30',
    skill       REAL DEFAULT 0,
    Potential   REAL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS mood (
    testname        TEXT COLLATE NOCASE DEFAULT '',
    teamPos         INTEGER DEFAULT 0,
    per             INTEGER DEFAULT 0,
    Round           INTEGER DEFAULT 0,
    gameType        TEXT COLLATE NOCASE DEFAULT '',
    contractyears   INTEGER DEFAULT 0,
    Salary          REAL DEFAULT 0,
    pendingyears    INTEGER DEFAULT 0,
    overall         REAL DEFAULT 0,
    startmood       TEXT DEFAULT '',
    finishmood      TEXT DEFAULT ''
);
)sql";

// The fixture as supplied for import; an empty slot has null teams.
constexpr std::string_view kScheduleImportTables = R"sql(
CREATE TABLE IF NOT EXISTS s2020 (
    Rnd     INTEGER DEFAULT 0,
    teams   TEXT COLLATE NOCASE DEFAULT NULL,
    venue   TEXT COLLATE NOCASE DEFAULT NULL,
    sdate   TEXT DEFAULT ''
);
)sql";

// Neither table has a unique key, so a name may be stored several times. Comparisons on both
// columns ignore the case of ASCII letters.
constexpr std::string_view kNamesTables = R"sql(
CREATE TABLE IF NOT EXISTS SurnamesMaster (
    Surname     TEXT COLLATE NOCASE DEFAULT ''
);
CREATE TABLE IF NOT EXISTS FirstnamesMaster (
    FirstName   TEXT COLLATE NOCASE DEFAULT ''
);
)sql";

// One row per match the player was named in: the match's kind ("Season",
// "Pre", "Finals"), his club, the season, the round and the opponent, then
// his figures.
constexpr std::string_view kPlayerGameColumns = R"sql(
    Type        TEXT COLLATE NOCASE DEFAULT '',
    Team        TEXT COLLATE NOCASE DEFAULT '',
    Year        INTEGER DEFAULT 0,
    Rnd         INTEGER DEFAULT 0,
    Opp         TEXT COLLATE NOCASE DEFAULT '',
    GameTime    INTEGER DEFAULT 0,
    Kicks       INTEGER DEFAULT 0,
    Marks       INTEGER DEFAULT 0,
    HBalls      INTEGER DEFAULT 0,
    Disp        INTEGER DEFAULT 0,
    Goals       INTEGER DEFAULT 0,
    Pts         INTEGER DEFAULT 0,
    HO          INTEGER DEFAULT 0,
    Tack        INTEGER DEFAULT 0,
    Rbnd        INTEGER DEFAULT 0,
    Ins50       INTEGER DEFAULT 0,
    Clear       INTEGER DEFAULT 0,
    Clng        INTEGER DEFAULT 0,
    FreeF       INTEGER DEFAULT 0,
    FreeA       INTEGER DEFAULT 0
)sql";

// Opens no transaction of its own: the three callers each hold one around it, so these tables are
// committed together with whatever else the caller adds.
void createRatingsAndPlim(Database& db) {
    std::string sql = createTable("Ratings", kRatingsColumns);
    // The indexes must follow the table they name, since the script runs from top to bottom.
    sql += kRatingsIndexes;
    sql += kPlimTable;
    db.execScript(sql);
}

// The head stops after its last column with neither comma nor bracket, so every round brings its
// own leading comma and the bracket is closed after the loop. The first pass adds a line for r1,
// the next for r2. Round columns start null where the counts start at 0, so a round with nothing
// stored can be told from a stored 0.
std::string ladderNormalSql() {
    std::string sql(kLadderNormalHead);
    for (int round = 1; round <= kLadderRounds; ++round)
        sql += ",\n    " + ladderRoundColumn(round) + " INTEGER DEFAULT NULL";
    sql += "\n);\n";
    return sql;
}

// Takes the list by value and sorts that copy. Ignoring case matters for names that start with a
// small letter: "best" comes before "Crowds" here, where a plain comparison would put it after
// "Votes".
std::vector<std::string> sortedNoCase(std::vector<std::string> names) {
    // The comparison must be strictly less: with <= two equal names would each come before the
    // other, which std::sort does not allow.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

}  // namespace

// The name goes in as given, so one with spaces or odd characters must arrive already quoted, as
// ensurePlayerGameTable sees to. A table that exists is left alone even when its columns differ
// from `columns`; a column added to a list later does not reach older databases this way.
std::string createTable(std::string_view name, std::string_view columns) {
    std::string sql = "CREATE TABLE IF NOT EXISTS ";
    sql += name;
    sql += " (";
    sql += columns;
    // The semicolon and line break let callers append further statements directly.
    sql += ");\n";
    return sql;
}

// Reads the names out of the SQL text itself, so they cannot drift from the tables made with it.
// This relies on the layout of the lists: one column to a line, its name first, indented with
// spaces and followed by one. A table constraint or an SQL comment on a line of its own would be
// taken for a column.
std::vector<std::string> columnNames(std::string_view columns) {
    std::vector<std::string> names;
    std::size_t pos = 0;
    while (pos < columns.size()) {
        std::size_t end = columns.find('\n', pos);
        // A last line without a line break runs to the end of the text; the step below then sets
        // `pos` past the size and the loop ends.
        if (end == std::string_view::npos) end = columns.size();
        std::string_view line = columns.substr(pos, end - pos);
        // Moved on before the blank line test, as its `continue` would otherwise meet the same
        // line forever.
        pos = end + 1;
        const std::size_t start = line.find_first_not_of(' ');
        // The raw strings open with a line break, so the first line of each list is empty and is
        // dropped here.
        if (start == std::string_view::npos) continue;
        line.remove_prefix(start);
        if (line.front() == '"') {
            // A quoted name may hold spaces, so it ends at the closing quote. For "preferred pos"
            // that quote stands at 14, and the 13 characters from 1 on are the name, without its
            // quotes.
            names.emplace_back(line.substr(1, line.find('"', 1) - 1));
        } else {
            // A bare name ends at the first space: `team                TEXT` gives the four
            // characters "team", however wide the gap that lines up the types.
            names.emplace_back(line.substr(0, line.find(' ')));
        }
    }
    return names;
}

// Gives the name used both to create a round's column and to address it, so the two always agree.
// Round 7 gives "r7"; round 0, a negative round or one above kLadderRounds throws instead of
// naming a column the table does not have.
std::string ladderRoundColumn(int round) {
    if (round < 1 || round > kLadderRounds)
        throw std::out_of_range("ladder round " + std::to_string(round) + " has no column");
    return "r" + std::to_string(round);
}

// Ratings_Start is made from the very text that makes Ratings, which keeps their columns in the
// same order for the copy by position. The commit comes last, so a script that throws never
// reaches it.
void createSeasonStatsDb(Database& db) {
    auto t = db.transaction();
    createRatingsAndPlim(db);
    std::string sql = createTable("Ratings_Start", kRatingsColumns);
    // Only the name gets an index here; Ratings has one on team as well.
    sql += "CREATE INDEX IF NOT EXISTS Ratings_Start_Name ON Ratings_Start (Name);\n";
    sql += kSeasonStatsTables;
    db.execScript(sql);
    t.commit();
}

void createSeasonDataDb(Database& db) {
    auto t = db.transaction();
    // The ladder's text is put together at run time because of its round columns; the other tables
    // follow it in the same script.
    db.execScript(ladderNormalSql() + std::string(kSeasonDataTables));
    t.commit();
}

// Needs a database of its own. AllPlayerStats and AllCoachStats are also names in the season
// statistics, with other columns: there the player table has "Vorlane Votes Pro" and no Debut or
// retire. In a shared database whichever came second would be passed over without an error, and
// later statements would miss their columns.
void createPlayerHistoryDb(Database& db) {
    auto t = db.transaction();
    db.execScript(kPlayerHistoryTables);
    t.commit();
}

// The ratings here have the same columns, defaults and indexes as a season's, since both come from
// createRatingsAndPlim.
void createRosterListDb(Database& db) {
    auto t = db.transaction();
    createRatingsAndPlim(db);
    db.execScript(kRosterListTables);
    t.commit();
}

void createSeasonTrackingDb(Database& db) {
    auto t = db.transaction();
    // The column list ends without a comma, so the addition begins with one. Coming last, year
    // leaves the other columns at the positions they have in the other Ratings tables. It is not
    // part of kRatingsColumns, so ratingsColumns() does not name it.
    db.execScript(createTable("Ratings", std::string(kRatingsColumns) + "    , year INTEGER DEFAULT 0\n"));
    // A tester's database made before the tracking has no year yet.
    bool hasYear = false;
    // In a new database the table has just been made with year, so the loop finds it and nothing
    // is altered. In an older one the CREATE passed over the table and the column is added, its
    // existing rows reading 0. The check is needed because SQLite refuses to add a column twice;
    // it ignores case as SQLite does in column names.
    for (RecordSet r = db.query("SELECT name FROM pragma_table_info('Ratings')"); !r.eof(); r.moveNext())
        hasYear = hasYear || strcasecmp(r.getText("name").c_str(), "year") == 0;
    // A tester's database made before the tracking has no year yet.
    if (!hasYear) db.exec("ALTER TABLE Ratings ADD COLUMN year INTEGER DEFAULT 0");
    t.commit();
}

void createTemplatesDb(Database& db) {
    auto t = db.transaction();
    createRatingsAndPlim(db);
    t.commit();
}

// One statement, so there is nothing to group in a transaction.
void createScheduleImportDb(Database& db) { db.execScript(kScheduleImportTables); }

void createNamesDb(Database& db) {
    auto t = db.transaction();
    db.execScript(kNamesTables);
    t.commit();
}

// Makes the table that holds one player's matches, named after him, unless it is there already. It
// opens no transaction, so a caller adding many players can put one around them all. `schema` is
// the name of an attached database; left empty, the table name goes in unqualified.
void ensurePlayerGameTable(Database& db, std::string_view fullName, std::string_view schema) {
    // The two parts are quoted one by one with the dot between them. Quoted as a whole,
    // "schema.name" would be a single table name with a dot in it.
    const std::string table =
        schema.empty() ? quoteIdentifier(fullName) : quoteIdentifier(schema) + "." + quoteIdentifier(fullName);
    db.execScript(createTable(table, kPlayerGameColumns));
}

const std::vector<std::string>& playerGameColumns() {
    // Parsed at the first call only; later calls return the same vector, so the reference can be
    // kept. It holds 20 names, from Type to FreeA, in the table's order.
    static const std::vector<std::string> names = columnNames(kPlayerGameColumns);
    return names;
}

// The 59 names from team to impr_k. storedColumns() lists the same ones in the same order and then
// adds Games, which the table made here does not have.
const std::vector<std::string>& ratingsColumns() {
    static const std::vector<std::string> names = columnNames(kRatingsColumns);
    return names;
}

const std::vector<std::string>& plimZoneColumns() {
    // Written out by hand, so it must follow kPlimTable; the Name column is left out. Here k comes
    // before nk, while in Ratings impr_nk comes before impr_k: pairing the two sets by position
    // would swap the last two zones, so match them by name.
    static const std::vector<std::string> names = {"r", "bf", "b", "c", "f", "ff", "k", "nk"};
    return names;
}

std::vector<std::string> seasonStatsTables() {
    // Gives AllCoachStats, AllPlayerStats, Plim, Ratings, Ratings_Start; a name that begins
    // another comes first. The view made by the same script is listed apart, below.
    return sortedNoCase({"Ratings", "Ratings_Start", "Plim", "AllPlayerStats", "AllCoachStats"});
}

std::vector<std::string> seasonStatsViews() { return {"Leading_Vorlane"}; }

std::vector<std::string> seasonDataTables() {
    // The ten tables of createSeasonDataDb, LadderNormal among them although its text is built
    // separately. Sorted, they run from best and Crowds to TeamResults and Votes.
    return sortedNoCase({"LadderNormal", "ladderPreseason", "TeamResults", "Crowds", "best", "Injury", "Report",
                         "Votes", "Resign_log", "Retire_log"});
}

std::vector<std::string> playerHistoryTables() { return sortedNoCase({"AllPlayerStats", "AllCoachStats"}); }

// Sorted without regard to case this is Coach, mood, Plim, Ratings; a plain comparison would put
// mood last.
std::vector<std::string> rosterListTables() { return sortedNoCase({"Ratings", "Plim", "Coach", "mood"}); }

std::vector<std::string> templatesTables() { return sortedNoCase({"Ratings", "Plim"}); }

std::vector<std::string> scheduleImportTables() { return {"s2020"}; }

std::vector<std::string> namesTables() { return sortedNoCase({"SurnamesMaster", "FirstnamesMaster"}); }

}  // namespace quendara::schema
