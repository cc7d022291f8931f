/*
 * Maintains one season's statistics, kept in a table named by the year and in one table per
 * player. Some jobs take the names from the season table and then work through the player tables;
 * others read a text file line by line or change the season table itself. The writing jobs open
 * one transaction and commit as their last step, so an exception on the way undoes the whole job.
 * Their JobReport says how much was read, stored or skipped. A player's name doubles as his table
 * name, so it is checked before it is used as one.
 */
#include "data/CheckedNumbers.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "devtools/ConverterJobs.h"
#include "devtools/DevtoolRatings.h"
#include "devtools/RealGameTables.h"
#include "devtools/StatsNames.h"

namespace quendara::devtools {

namespace {

namespace fs = std::filesystem;

// The year 2020 gives the table name "2020". A name made of digits is no plain SQL identifier, so
// queries must pass it through quoteIdentifier.
std::string seasonTable(int year) { return std::to_string(year); }

void needTable(Database& db, const std::string& table) {
    if (!db.hasTable(table)) throw StatsImportError(nameFromPath(db.file()) + " has no table [" + table + "].");
}

// The names a season lists, in its order.
std::vector<std::string> seasonNames(Database& db, int year, const char* order = "rowid") {
    const std::string table = seasonTable(year);
    needTable(db, table);
    // The names are collected first, so callers can empty and refill player tables while walking
    // the list, with no query on the season table still open.
    std::vector<std::string> names;
    // order goes into the SQL as it stands, so it must be a column name fixed in the code. Rows
    // without a name are dropped, and a name listed twice is returned twice.
    RecordSet rs = db.query("SELECT Name FROM " + quoteIdentifier(table) + " ORDER BY " + order);
    for (; !rs.eof(); rs.moveNext())
        if (!rs.isNull("Name")) names.push_back(rs.getText("Name"));
    return names;
}

// A player's table, when his name can name one and it exists.
bool playerTable(Database& db, const std::string& name) { return !checkPlayerTableName(name) && db.hasTable(name); }

// A count read from a table: a whole number, text holding one, or nothing (0).
std::int64_t wholeValue(const SqlValue& v, const std::string& where) {
    // Stored integers pass through unchanged. Reals and text go through checkedInt with a 32-bit
    // target, which can throw NumberFieldError; the caller has to add the row to that message.
    switch (v.type()) {
    case SqlValue::Type::Null: return 0;
    case SqlValue::Type::Integer: return v.toInt64();
    case SqlValue::Type::Real: return checkedInt<std::int32_t>(v.toDouble(), where);
    case SqlValue::Type::Text: return checkedInt<std::int32_t>(std::string_view(v.toText()), where);
    }
    return 0;
}

// Carries what an error message needs to point at a line. opp is filled in after the field count
// is checked, because a short line may not have that field.
struct LineContext {
    std::string file;
    int line = 0;
    std::string player;
    std::string opp;  // as the line writes it, quotes and all
};

[[noreturn]] void failLine(const LineContext& c, const std::string& what) {
    std::string where = c.file + ", line " + std::to_string(c.line);
    if (!c.player.empty()) where += " (" + c.player + ", " + c.opp + ")";
    throw StatsImportError(where + ": " + what);
}

// Turns a NumberFieldError, which knows nothing of the file, into a StatsImportError that names
// the line, the field and the text found there.
std::int16_t lineNumber(const LineContext& c, std::string_view text, const char* what) {
    try {
        return checkedInt<std::int16_t>(text, what);
    } catch (const NumberFieldError&) {
        failLine(c, std::string(what) + " \"" + std::string(text) + "\" is not a number.");
    }
}

}  // namespace

// A name that checkPlayerTableName refuses counts as missing too, since no table could be looked
// up under it. The result keeps the season table's order.
std::vector<std::string> playersWithoutTable(Database& db, int year) {
    std::vector<std::string> missing;
    for (const std::string& name : seasonNames(db, year))
        if (!playerTable(db, name)) missing.push_back(name);
    return missing;
}

// Moves the given year's rows to the front of each player's table and keeps the order within both
// groups. For 2020, rows of 2018, 2019, 2020, 2020 become 2020, 2020, 2018, 2019. Running it again
// changes nothing in the order. stored counts tables, not rows.
JobReport rearrangeStats(Database& db, int year) {
    JobReport report;
    auto t = db.transaction();
    for (const std::string& name : seasonNames(db, year)) {
        if (!playerTable(db, name)) continue;
        const std::string table = quoteIdentifier(name);
        RecordSet rs = db.query("SELECT * FROM " + table + " ORDER BY rowid");
        const int yearColumn = rs.columnIndex("Year");
        // Thrown before this table is emptied. Tables rewritten earlier in the loop are still
        // uncommitted, so they go back as well.
        if (yearColumn < 0) throw StatsImportError("The table [" + name + "] has no Year column.");
        std::vector<SqlParams> first;
        std::vector<SqlParams> rest;
        for (; !rs.eof(); rs.moveNext()) {
            SqlParams row;
            for (int i = 0; i < rs.columnCount(); ++i) row.push_back(rs.value(i));
            (rs.value(yearColumn).matches(SqlValue(year)) ? first : rest).push_back(std::move(row));
        }
        // Every column goes back, the round with the rest.
        std::string columns;
        std::string marks;
        for (int i = 0; i < rs.columnCount(); ++i) {
            columns += (i ? ", " : "") + quoteIdentifier(rs.columnName(i));
            marks += i ? ", ?" : "?";
        }
        // The rows now live in first and rest, so the table can be emptied. Inserting them in the
        // wanted order is what a later ORDER BY rowid reads back.
        db.exec("DELETE FROM " + table);
        SqlStatement insert = db.prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
        for (const auto* list : {&first, &rest})
            for (const SqlParams& row : *list) insert.run(row);
        ++report.stored;
    }
    t.commit();
    return report;
}

// Appends one match per line to the player tables. The file is read before the transaction starts,
// and the first bad line ends the whole import, so a file is stored completely or not at all.
JobReport convertMatchFile(Database& db, const fs::path& file, int year) {
    const std::string fileName = nameFromPath(file);
    const std::string text = readCapped(file, kMaxMatchFileBytes);
    JobReport report;
    auto t = db.transaction();
    RealGameWriter writer(db);
    for (const TextLine& line : splitLines(text)) {
        // Blank lines and the heading count as read, so linesRead can be higher than stored.
        ++report.linesRead;
        if (line.text.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::vector<std::string_view> f = splitFields(line.text);
        // The first field is taken before the count is checked, so that the heading is recognised
        // whatever its length.
        LineContext c{fileName, line.number, std::string(unquoted(f[0])), {}};
        if (c.player == "Player") continue;  // the heading
        // Fields 0, 2, 3 and 4 hold the player, team code, opponent and round, and the 14
        // statistics fill 5 to 18, which makes 19. Further fields are ignored.
        if (f.size() < 19) failLine(c, "the line has " + std::to_string(f.size()) + " fields, 19 expected.");
        c.opp = std::string(f[3]);
        const std::string code(unquoted(f[2]));
        // The table is named by the result of fixName, which also takes the team code, so it can
        // differ from the name written in the line. Messages keep the written one.
        const std::string name = fixName(c.player, code);
        if (auto problem = checkPlayerTableName(name)) failLine(c, *problem);
        RealGameRow r;
        r.team = convertNicknameToClub(convertCodeToNickname(code));
        r.year = year;
        r.opp = std::string(unquoted(f[3]));
        const std::string_view round = unquoted(f[4]);
        r.rnd = roundNumber(round, year);
        if (!r.rnd) failLine(c, "the round \"" + std::string(round) + "\" is not a number or final.");
        static const char* const names[kMatchStatCount] = {"Kicks", "Marks", "HBalls", "Disp", "Goals",
                                                           "Pts",   "HO",    "Tack",   "Rbnd", "Ins50",
                                                           "Clear", "Clng",  "FreeF",  "FreeA"};
        // names must stay in the file's column order, because the index v picks the field, the
        // label for messages and the place in r.stats.
        for (std::size_t v = 0; v < kMatchStatCount; ++v) r.stats[v] = lineNumber(c, f[5 + v], names[v]);
        // A player met for the first time gets his table and keeps this match.
        if (!writer.hasTable(name)) writer.create(name);
        writer.append(name, r);
        ++report.stored;
    }
    t.commit();
    return report;
}

// Deletes the year's rows from the player tables but leaves the season table alone, as that is
// where the names come from. stored sums the rows deleted.
JobReport deleteSeasonRows(Database& db, int year) {
    JobReport report;
    auto t = db.transaction();
    for (const std::string& name : seasonNames(db, year)) {
        if (!playerTable(db, name)) continue;
        report.stored += db.exec("DELETE FROM " + quoteIdentifier(name) + " WHERE Year = ?", {year});
    }
    t.commit();
    return report;
}

// Copies the totals of, for example, [2020_tot] into [2020]. The rows are added to those the
// target already has.
JobReport importSeasonTotals(Database& db, int year) {
    const std::string target = seasonTable(year);
    const std::string source = target + "_tot";
    needTable(db, target);
    needTable(db, source);
    // Source column of each target column, in the target's order.
    static const std::pair<const char*, const char*> numbers[] = {
        {"Games", "Games"},   {"kicks", "kicks"},      {"marks", "marks"},         {"hballs", "hand balls"},
        {"disp", "disp"},     {"goals", "goals"},      {"Pts", "Points"},          {"ho", "hit outs"},
        {"tack", "tackles"},  {"Rebnd", "rebounds"},   {"Ins50", "inside 50"},     {"clear", "clearances"},
        {"CLng", "clangers"}, {"Free F", "frees for"}, {"Free A", "frees against"}};
    // The two text columns come first and the 15 pairs follow, 17 marks in all. The values below
    // are added in the same order, so a new column belongs in numbers and needs no other change.
    std::string columns = "team, Name";
    std::string marks = "?, ?";
    for (const auto& [to, from] : numbers) {
        columns += ", " + quoteIdentifier(to);
        marks += ", ?";
    }
    JobReport report;
    auto t = db.transaction();
    SqlStatement insert =
        db.prepare("INSERT INTO " + quoteIdentifier(target) + " (" + columns + ") VALUES (" + marks + ")");
    RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(source) + " ORDER BY rowid");
    // row is the position in rowid order, not the rowid: rows with rowids 3 and 7 are reported as
    // 1 and 2.
    for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
        const std::string where = "[" + source + "] row " + std::to_string(row);
        SqlParams p;
        // An empty team or player is stored as empty text, and an empty number becomes 0 in
        // wholeValue.
        p.emplace_back(convertCodeToNickname(rs.isNull("teams") ? std::string() : rs.getText("teams")));
        p.emplace_back(rs.isNull("player") ? std::string() : rs.getText("player"));
        for (const auto& [to, from] : numbers) {
            try {
                p.emplace_back(wholeValue(rs.value(from), from));
            } catch (const NumberFieldError& e) {
                throw StatsImportError(where + ": " + e.what());
            }
        }
        insert.run(p);
        ++report.stored;
    }
    t.commit();
    return report;
}

// Fills Rbnd, Ins50, Clear and Clng of matches already stored; no row is added. A player without a
// table is noted in skipped and the job goes on, while a bad number or an unknown match ends it
// and undoes the earlier lines.
JobReport addRoundData(Database& db, const fs::path& file, int year) {
    const std::string fileName = nameFromPath(file);
    const std::string text = readCapped(file, kMaxMatchFileBytes);
    JobReport report;
    auto t = db.transaction();
    for (const TextLine& line : splitLines(text)) {
        ++report.linesRead;
        if (line.text.find_first_not_of(" \t") == std::string_view::npos) continue;
        const std::vector<std::string_view> f = splitFields(line.text);
        LineContext c{fileName, line.number, std::string(unquoted(f[0])), {}};
        if (c.player == "Player") continue;
        if (f.size() < 16) failLine(c, "the line has " + std::to_string(f.size()) + " fields, 16 expected.");
        c.opp = std::string(f[2]);
        if (!playerTable(db, c.player)) {
            report.skipped.push_back(fileName + ", line " + std::to_string(line.number) + ": " + c.player +
                                     " has no table.");
            continue;
        }
        const std::int16_t marks = lineNumber(c, f[5], "Marks");
        const std::int16_t disp = lineNumber(c, f[6], "Disp");
        const SqlParams values = {lineNumber(c, f[12], "Rbnd"), lineNumber(c, f[13], "Ins50"),
                                  lineNumber(c, f[14], "Clear"), lineNumber(c, f[15], "Clng")};
        prepareRealGameTable(db, c.player);  // a table made before the round column gains it
        const std::string table = quoteIdentifier(c.player);
        // The match is found by opponent, disposals, marks and year. Should two rows agree in all
        // four, the one with the lower rowid is taken. The opponent is compared without its
        // quotes, the form convertMatchFile stores.
        const SqlValue rowid =
            db.scalar("SELECT rowid FROM " + table +
                          " WHERE Opp = ? AND Disp = ? AND Marks = ? AND Year = ? ORDER BY rowid LIMIT 1",
                      {std::string(unquoted(f[2])), disp, marks, year});
        if (rowid.isNull())
            failLine(c, "no " + std::to_string(year) + " match with " + std::to_string(disp) + " disposals and " +
                            std::to_string(marks) + " marks.");
        db.exec("UPDATE " + table + " SET Rbnd = ?, Ins50 = ?, Clear = ?, Clng = ? WHERE rowid = ?",
                {values[0], values[1], values[2], values[3], rowid});
        ++report.stored;
    }
    t.commit();
    return report;
}

// Replaces team codes by nicknames in the season table. stored counts the rows rewritten, so a
// second run can report 0.
JobReport convertTeamCodes(Database& db, int year) {
    const std::string table = seasonTable(year);
    needTable(db, table);
    JobReport report;
    auto t = db.transaction();
    RecordSet rs = db.query("SELECT rowid AS id, team FROM " + quoteIdentifier(table) + " ORDER BY rowid");
    for (; !rs.eof(); rs.moveNext()) {
        const std::string team = rs.isNull("team") ? std::string() : rs.getText("team");
        const std::string nickname = convertCodeToNickname(team);
        // A team that is no code (a nickname from an earlier run) stays.
        if (nickname.empty()) continue;
        db.exec("UPDATE " + quoteIdentifier(table) + " SET team = ? WHERE rowid = ?", {nickname, rs.value("id")});
        ++report.stored;
    }
    t.commit();
    return report;
}

// Rewrites season names that the roster list does not have, using fixName with the player's team
// code. The list is just read; the transaction covers db alone.
JobReport checkWithList(Database& db, Database& rosterList, int year) {
    const std::string table = seasonTable(year);
    needTable(db, table);
    const std::string listTable = devtoolratings::namesTableOf(rosterList);
    needTable(rosterList, listTable);
    JobReport report;
    auto t = db.transaction();
    RecordSet rs = db.query("SELECT rowid AS id, Name, team FROM " + quoteIdentifier(table) + " ORDER BY Name");
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.isNull("Name")) continue;
        const std::string name = rs.getText("Name");
        if (devtoolratings::hasPlayerIn(rosterList, listTable, name)) continue;
        const std::string team = rs.isNull("team") ? std::string() : rs.getText("team");
        // fixName wants a code, so the team goes to a nickname first and from there to its code.
        // An unchanged result is not written or counted.
        const std::string candidate = fixName(name, convertNicknameToCode(clubNickname(team)));
        if (candidate == name) continue;
        db.exec("UPDATE " + quoteIdentifier(table) + " SET Name = ? WHERE rowid = ?", {candidate, rs.value("id")});
        ++report.stored;
    }
    t.commit();
    return report;
}

}  // namespace quendara::devtools
