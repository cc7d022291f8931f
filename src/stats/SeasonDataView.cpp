/*
 * Turns one viewer choice (season, club, category, match type) into a grid and, for results and
 * crowds, summary figures. loadSeasonData opens the season's league database read-only and hands
 * it to the loader that fits the category. A loader builds a Filter, appends its WHERE text to a
 * fixed query and runs it with the bound values; tableOf turns the records into cells, and
 * setWidths then sizes the columns. Averages divide by the number of grid rows, so a summary and
 * its table must select the same matches.
 */
#include "stats/SeasonDataView.h"

#include <algorithm>

#include "data/FinalsWeeks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "stats/SeasonList.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace {

// A WHERE clause with its bound values; empty when nothing is chosen.
struct Filter {
    // Begins with a space when set, so it can follow a table name directly.
    std::string where;
    // One value for each ? in where, in the same order.
    SqlParams params;

    // The first condition opens the clause and later ones join with AND, so a condition holding an
    // OR needs its own parentheses. Type Season and club Cats give " WHERE Type = ? AND (HomeTeam
    // = ? OR AwayTeam = ?)" with the values Season, Cats, Cats.
    void add(const std::string& condition, SqlParams values) {
        where += where.empty() ? " WHERE " : " AND ";
        where += condition;
        for (auto& v : values) params.push_back(std::move(v));
    }
};

bool chosen(const std::string& choice) { return choice != kAllChoice; }

// Type filter, then the club on either side of the match.
Filter matchFilter(const SeasonDataChoice& c, const char* homeColumn, const char* awayColumn) {
    Filter f;
    if (chosen(c.type)) f.add("Type = ?", {c.type});
    // Column names go into the SQL text as they are, so callers must pass fixed names; only the
    // choices are bound. The club is bound twice, once for each mark.
    if (chosen(c.club)) f.add(std::string("(") + homeColumn + " = ? OR " + awayColumn + " = ?)", {c.club, c.club});
    return f;
}

// For tables that name one club per row, or for one side of a match. With useType false a chosen
// type is ignored.
Filter clubFilter(const SeasonDataChoice& c, const char* clubColumn, bool useType) {
    Filter f;
    if (useType && chosen(c.type)) f.add("Type = ?", {c.type});
    if (chosen(c.club)) f.add(std::string(clubColumn) + " = ?", {c.club});
    return f;
}

// Compares the names as the query returns them, before fieldHeading spaces them. HealedDate is the
// alias injuries() gives the recovery date, so the two must change together.
bool isDateColumn(const std::string& heading) { return heading == "InjuryDate" || heading == "HealedDate"; }

// A null date gives an empty cell, text that does not parse is shown as stored, and kEmptyDate
// reads as not available. Other dates keep their number beside the short text.
GridCell dateCell(const SqlValue& v) {
    if (v.isNull()) return GridCell::ofText({});
    const std::optional<double> ole = oleFromIso(v.toText());
    if (!ole) return GridCell::ofText(v.toText());
    if (*ole == kEmptyDate) return GridCell::ofText(kNotAvailable);
    return GridCell::ofNumber(*ole, shortDateText(*ole));
}

// A finals row's round reads as its week, as every screen counts finals.
void showFinalsByWeek(std::vector<GridCell>& row, int typeColumn, int roundColumn) {
    // An index of -1 means the query returned no such column.
    if (typeColumn < 0 || roundColumn < 0) return;
    GridCell& round = row[static_cast<std::size_t>(roundColumn)];
    if (!round.number) return;
    const int shown = shownRound(row[static_cast<std::size_t>(typeColumn)].text, static_cast<int>(*round.number));
    round = GridCell::ofNumber(shown, std::to_string(shown));
}

// Reading moves the record set's cursor to its end, so it is taken by value and used up here. Type
// and Rnd are found by their raw names, while the grid gets the display headings.
Grid tableOf(RecordSet rs) {
    Grid t;
    int typeColumn = -1, roundColumn = -1;
    for (int c = 0; c < rs.columnCount(); ++c) {
        t.addColumn(fieldHeading(rs.columnName(c)), 0);
        if (rs.columnName(c) == "Type") typeColumn = c;
        if (rs.columnName(c) == "Rnd") roundColumn = c;
    }
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<GridCell> row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row.push_back(isDateColumn(rs.columnName(c)) ? dateCell(rs.value(c)) : cellOf(rs.value(c)));
        // Needs the type and round cells together, so it waits until the whole row is built.
        showFinalsByWeek(row, typeColumn, roundColumn);
        t.rows.push_back(std::move(row));
    }
    if (t.rows.empty()) t.note = kNoRecords;
    return t;
}

// Assigns by position: columns past the list get rest, and surplus widths are dropped. Call it
// once the headings exist, since they set the number of widths. With {900, 400} and a rest of 430,
// a third column gets 430.
void setWidths(Grid& t, std::vector<int> widths, int rest = 0) {
    t.widths.assign(t.headings.size(), rest);
    for (std::size_t i = 0; i < widths.size() && i < t.widths.size(); ++i) t.widths[i] = widths[i];
}

// An aggregate over no rows still returns one row holding nulls; nullopt keeps that apart from a
// real 0.
std::optional<std::int64_t> valueOf(const RecordSet& rs, int column) {
    if (rs.eof() || rs.value(column).isNull()) return std::nullopt;
    return wholeOf(rs.value(column));
}

// sum, max and min of a home column and an away column, in that order.
struct SideFigures {
    std::optional<std::int64_t> sumHome, maxHome, minHome, sumAway, maxAway, minAway;
};

// The select list must keep the order of SideFigures, which is filled by position.
SideFigures sideFigures(Database& db, const std::string& home, const std::string& away, const Filter& f) {
    RecordSet rs = db.query("SELECT sum(" + home + "), max(" + home + "), min(" + home + "), sum(" + away + "), max(" +
                                away + "), min(" + away + ") FROM TeamResults" + f.where,
                            f.params);
    return {valueOf(rs, 0), valueOf(rs, 1), valueOf(rs, 2), valueOf(rs, 3), valueOf(rs, 4), valueOf(rs, 5)};
}

std::int64_t plus(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    return a.value_or(0) + b.value_or(0);
}

std::int64_t highest(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (a && b) return std::max(*a, *b);
    return a ? *a : b.value_or(0);
}

// A side without matches is left out rather than counted as 0: a lowest home score of 45 and no
// away matches give 45. Only when both are missing is the result 0.
std::int64_t lowest(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (a && b) return std::min(*a, *b);
    return a ? *a : b.value_or(0);
}

void gameResults(Database& db, const SeasonDataChoice& c, SeasonDataResult& out) {
    // The suffix picks the score columns: quarter 2 reads HTeamTotal2, and 0 reads
    // HTeamTotalFinal. When every column is shown, the summary uses the final score.
    const std::string s =
        c.scores.allColumns || c.scores.quarter == 0 ? std::string("Final") : std::to_string(c.scores.quarter);
    const std::string home = "HTeamTotal" + s;
    const std::string away = "ATeamTotal" + s;

    ScoreSummary sum;
    if (chosen(c.club)) {
        // "For" is the club's own score: the home side of its home matches
        // and the away side of its away matches.
        sum.byClub = true;
        Filter atHome = clubFilter(c, "HomeTeam", true);
        Filter awayFrom = clubFilter(c, "AwayTeam", true);
        // Both queries fetch both sides' columns, so the opponents' figures come from the same
        // matches as the club's own.
        const SideFigures h = sideFigures(db, home, away, atHome);
        const SideFigures a = sideFigures(db, home, away, awayFrom);
        // The columns swap roles for away matches. Home scores of 100 and 80 and one away score of
        // 70 give 180 + 70 = 250 for.
        sum.totalFor = plus(h.sumHome, a.sumAway);
        sum.totalAgainst = plus(h.sumAway, a.sumHome);
        sum.highFor = highest(h.maxHome, a.maxAway);
        sum.highAgainst = highest(h.maxAway, a.maxHome);
        sum.lowFor = lowest(h.minHome, a.minAway);
        sum.lowAgainst = lowest(h.minAway, a.minHome);
    } else {
        const SideFigures all = sideFigures(db, home, away, matchFilter(c, "HomeTeam", "AwayTeam"));
        sum.totalFor = all.sumHome.value_or(0);
        sum.highFor = all.maxHome.value_or(0);
        sum.lowFor = all.minHome.value_or(0);
        sum.totalAgainst = all.sumAway.value_or(0);
        sum.highAgainst = all.maxAway.value_or(0);
        sum.lowAgainst = all.minAway.value_or(0);
    }

    const Filter rows = matchFilter(c, "HomeTeam", "AwayTeam");
    std::string sql;
    if (c.scores.allColumns) {
        sql = "SELECT * FROM TeamResults";
    } else {
        sql = "SELECT Type, Rnd, HomeTeam, HTeamGoal" + s + ", HTeamPt" + s + ", HTeamTotal" + s +
              ", AwayTeam, ATeamGoal" + s + ", ATeamPt" + s + ", ATeamTotal" + s + " FROM TeamResults";
    }
    out.table = tableOf(db.query(sql + rows.where + " ORDER BY rowid", rows.params));
    // The club's home and away matches together are the rows listed, so one count serves both
    // kinds of summary: 250 over 3 matches averages about 83.3. With no rows the averages stay 0
    // and nothing is divided.
    const auto n = static_cast<double>(out.table.rows.size());
    if (n > 0) {
        sum.avgFor = static_cast<double>(sum.totalFor) / n;
        sum.avgAgainst = static_cast<double>(sum.totalAgainst) / n;
    }
    out.scores = sum;

    Grid& t = out.table;
    if (c.scores.allColumns) {
        setWidths(t, {900, 400, 1400, 1400}, 430);
        static const char* kGroups[] = {"Q1", "Q2", "Q3", "Q4", "F"};
        for (int g = 0; g < 5; ++g) {
            const std::string tail = kGroups[g];
            for (int side = 0; side < 2; ++side) {
                // Four leading columns, then six per group, three for each side: the away side of
                // Q2 starts at 4 + 1 * 6 + 1 * 3 = 13. This counts on the stored column order, as
                // the query is SELECT *; a table with fewer columns keeps its own headings past
                // the end.
                const std::size_t at = static_cast<std::size_t>(4 + g * 6 + side * 3);
                if (at + 2 < t.headings.size()) {
                    t.headings[at] = "G" + tail;
                    t.headings[at + 1] = "P" + tail;
                    t.headings[at + 2] = "T" + tail;
                }
            }
        }
    } else {
        setWidths(t, {900, 400, 1400, 430, 430, 430, 1400}, 430);
        const std::string tail = c.scores.quarter == 0 ? std::string("F") : "Q" + std::to_string(c.scores.quarter);
        // In the ten-column query the home goals, points and total start at 3 and the away ones at
        // 7, with AwayTeam between them at 6.
        for (std::size_t at : {std::size_t{3}, std::size_t{7}}) {
            t.headings[at] = "G" + tail;
            t.headings[at + 1] = "P" + tail;
            t.headings[at + 2] = "T" + tail;
        }
    }
}

// The aggregates and the table share one filter. A null Crowd adds nothing to the total, but its
// row still counts in the average.
void crowds(Database& db, const SeasonDataChoice& c, SeasonDataResult& out) {
    const Filter f = matchFilter(c, "HomeTeam", "AwayTeam");
    RecordSet agg = db.query("SELECT sum(Crowd), max(Crowd), min(Crowd) FROM Crowds" + f.where, f.params);
    CrowdSummary sum;
    sum.total = valueOf(agg, 0).value_or(0);
    sum.high = valueOf(agg, 1).value_or(0);
    sum.low = valueOf(agg, 2).value_or(0);
    out.table = tableOf(db.query("SELECT * FROM Crowds" + f.where + " ORDER BY rowid", f.params));
    if (!out.table.rows.empty())
        sum.average = static_cast<double>(sum.total) / static_cast<double>(out.table.rows.size());
    out.crowds = sum;
    // Crowds read as counts, with separators.
    for (auto& row : out.table.rows) {
        for (std::size_t k = 0; k < row.size() && k < out.table.headings.size(); ++k) {
            // Only the text changes; the cell keeps its number. The test works because
            // fieldHeading leaves "Crowd" as it is.
            if (out.table.headings[k] == "Crowd" && row[k].number) row[k].text = countText(*row[k].number);
        }
    }
    setWidths(out.table, {900, 400, 1400, 1400, 1000});
}

// Serves both injury lists. DaysOut is the rounded gap between the dates, so 1 April to 15 April
// gives 14; a missing date, or a recovery no later than the injury, fails the comparison and gives
// 0.
void injuries(Database& db, const SeasonDataChoice& c, bool currentOnly, SeasonDataResult& out) {
    Filter f = clubFilter(c, "TeamName", true);
    // This condition has no ? and so brings no value, which keeps marks and values in step.
    if (currentOnly) f.add("InjuryEffect > 0", {});
    out.table = tableOf(db.query(
        "SELECT Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength AS Length, InjuryDate, "
        "InjuryRecoverDate AS HealedDate, InjuryEffect AS \"%\", "
        "CASE WHEN julianday(InjuryRecoverDate) > julianday(InjuryDate) "
        "THEN CAST(round(julianday(InjuryRecoverDate) - julianday(InjuryDate)) AS INTEGER) ELSE 0 END AS DaysOut "
        "FROM Injury" +
            f.where + " ORDER BY InjuryDate, rowid",
        f.params));
    out.injuryNote = true;
    setWidths(out.table, {900, 400, 2000, 1400, 3000, 700, 1100, 1100, 550, 700});
}

void reports(Database& db, const SeasonDataChoice& c, SeasonDataResult& out) {
    const Filter f = clubFilter(c, "TeamName", true);
    out.table =
        tableOf(db.query("SELECT Type, Rnd, PlayerName, TeamName, OppName, OppTeam, ReportType, "
                         "ReportResult, ReportWeeks AS Weeks FROM Report" +
                             f.where + " ORDER BY rowid",
                         f.params));
    setWidths(out.table, {700, 400, 2000, 1400, 2000, 1400, 3500, 1200, 700});
}

// A vote row belongs to a match, so the club may be on either side. Columns past the ten listed
// widths get 0.
void votes(Database& db, const SeasonDataChoice& c, SeasonDataResult& out) {
    const Filter f = matchFilter(c, "HomeTeam", "AwayTeam");
    out.table = tableOf(db.query("SELECT * FROM Votes" + f.where + " ORDER BY rowid", f.params));
    setWidths(out.table, {900, 400, 1400, 1400, 2600, 1400, 2600, 1400, 2600, 1400});
}

void resignings(Database& db, const SeasonDataChoice& c, SeasonDataResult& out) {
    // The list is kept by phase, so the match type does not narrow it.
    const Filter f = clubFilter(c, "Team", false);
    out.table = tableOf(db.query(
        "SELECT Type, Rnd, PlayerName, Team, Summary FROM Resign_log" + f.where + " ORDER BY rowid", f.params));
    setWidths(out.table, {900, 400, 2000, 1400, 2600});
}

}  // namespace

// loadSeasonData compares these names letter for letter, so a new or renamed entry needs its
// branch there.
const std::vector<std::string>& seasonDataCategories() {
    static const std::vector<std::string> list = {"Crowds",       "Current Injuries", "Injuries",       "Reports",
                                                  "Game Results", "Media Votes",      "Re-sign Summary"};
    return list;
}

// Apart from the first, these are bound into the queries as they stand and must equal the club
// names the tables store.
const std::vector<std::string>& seasonDataClubs() {
    static const std::vector<std::string> list = {
        kAllChoice, "Blues",     "Bombers", "Bulldogs", "Cats",  "Crows",  "Demons", "Dockers", "Eagles", "Giants",
        "Hawks",    "Kangaroos", "Lions",   "Magpies",  "Power", "Saints", "Suns",   "Swans",   "Tigers"};
    return list;
}

const std::vector<std::string>& seasonDataTypes() {
    static const std::vector<std::string> list = {kAllChoice, "Pre", "Season", "Finals"};
    return list;
}

// Throws BrowserDataError when the category matches no branch, which includes the empty default.
// Each call opens its own database, closed again on return.
SeasonDataResult loadSeasonData(const BrowserData& data, const SeasonDataChoice& choice) {
    SeasonDataResult out;
    // Tested before the database is opened, so the refusal does not depend on the season's file
    // being there.
    if (choice.category == "Media Votes" && choice.type == "Pre") {
        out.refusal = "No votes in the pre-season";
        return out;
    }
    Database db(leagueDbOf(data, choice.season), OpenMode::ReadOnly);
    const std::string& cat = choice.category;
    if (cat == "Game Results")
        gameResults(db, choice, out);
    else if (cat == "Crowds")
        crowds(db, choice, out);
    else if (cat == "Injuries" || cat == "Current Injuries")
        injuries(db, choice, cat == "Current Injuries", out);
    else if (cat == "Reports")
        reports(db, choice, out);
    else if (cat == "Media Votes")
        votes(db, choice, out);
    else if (cat == "Re-sign Summary")
        resignings(db, choice, out);
    else
        throw BrowserDataError("Unknown season data: " + cat);
    return out;
}

}  // namespace quendara::stats
