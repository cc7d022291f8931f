/*
 * Turns one season's player rows into a Grid in one of three shapes. loadPlayersTable picks the
 * builder: totals and averages write one SQL statement for a season's statistics and hand the
 * result to fill, while ratings reads stored ratings and shapes each cell by its column's form.
 * Headings are set before the table check, so an absent table still yields a headed, empty grid,
 * which loadPlayersTable then explains with a note. Fixed headings and selected columns pair up by
 * position, so both must change together.
 */
#include "stats/PlayersTable.h"

#include <cmath>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "match/analysis/AnalysisRatings.h"
#include "stats/StatsQuery.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

namespace {

constexpr int kRatingsWidth = 570;

int widthOf(const std::string& heading) {
    if (heading == "Team") return 1000;
    if (heading == "Name") return 1900;
    return 570;
}

Grid withHeadings(const std::vector<std::string>& headings) {
    Grid t;
    for (const auto& h : headings) t.addColumn(h, widthOf(h));
    return t;
}

// The fantasy score of a season row: free kicks count only where the
// season recorded them.
std::string fantasy(bool withFrees, const char* freeF, const char* freeA) {
    // The outer parentheses let perGame divide the sum as one value. freeF and freeA enter the SQL
    // as written, so a name with a space must arrive in double quotes. 10 kicks, 5 handballs, 4
    // marks, 3 tackles, 2 goals, 1 Pts and no ho give 30 + 10 + 12 + 12 + 12 + 1 = 77; 2 frees for
    // and 1 against make it 77 + 2 - 3 = 76.
    std::string f = "(kicks * 3 + hballs * 2 + marks * 3 + tack * 4 + goals * 6 + Pts + ho";
    if (withFrees) f += std::string(" + ") + freeF + " - " + freeA + " * 3";
    return f + ")";
}

// Follows the SELECT list in totals, 22 headings for 22 expressions. fill stops at the shorter of
// the two, so a mismatch shifts columns instead of failing.
const std::vector<std::string>& careerTotalsHeadings() {
    static const std::vector<std::string> h = {
        "Team", "Name",  "Games", "Min",   "Kicks", "Marks", "HBalls", "Disp", "Goals", kBehindsHeading, "HO",
        "Tack", "Rebnd", "Ins50", "Clear", "Clng",  "FreeF", "FreeA",  "Won",  "Lost",  "MVotes",        "Fant"};
    return h;
}

// The same 22 positions as the totals, but wins and losses become percentages here.
const std::vector<std::string>& careerAverageHeadings() {
    static const std::vector<std::string> h = {
        "Team", "Name",  "Games", "Min",   "Kicks", "Marks", "HBalls", "Disp", "Goals", kBehindsHeading, "HO",
        "Tack", "Rebnd", "Ins50", "Clear", "Clng",  "FreeF", "FreeA",  "W%",   "L%",    "MVotes",        "Fant"};
    return h;
}

// The columns of a real season's table, as the historical database has them.
const std::vector<std::string>& realSeasonColumns() {
    static const std::vector<std::string> h = {"team",  "Name",  "Games", "kicks",  "marks", "hballs",
                                               "disp",  "goals", "Pts",   "ho",     "tack",  "Rebnd",
                                               "Ins50", "clear", "CLng",  "Free F", "Free A"};
    return h;
}

// Whole-number averages of older real seasons: the eight kept before 1998.
const std::vector<std::pair<const char*, const char*>>& oldAverageColumns() {
    static const std::vector<std::pair<const char*, const char*>> c = {
        {"kicks", "Kicks"}, {"marks", "Marks"},       {"hballs", "HBalls"}, {"disp", "Disp"},
        {"goals", "Goals"}, {"Pts", kBehindsHeading}, {"ho", "HO"},         {"tack", "Tack"}};
    return c;
}

// The first of each pair goes into the SQL unchanged, hence the double quotes around names with a
// space; the second is the heading.
const std::vector<std::pair<const char*, const char*>>& newAverageColumns() {
    static const std::vector<std::pair<const char*, const char*>> c = {
        {"kicks", "Kick"},        {"marks", "Mark"}, {"hballs", "HBall"},     {"disp", "Disps"},      {"goals", "Goal"},
        {"Pts", kBehindsHeading}, {"ho", "HOs"},     {"tack", "Tacks"},       {"Rebnd", "Rbnd"},      {"Ins50", "In50"},
        {"clear", "Clr"},         {"CLng", "Clg"},   {"\"Free F\"", "FreeF"}, {"\"Free A\"", "FreeA"}};
    return c;
}

// The cast makes this a real division: 46 over 4 games gives 11.5, where two integers would give
// 11. It encloses the whole expression, so a product or sum is worked out before it is divided.
std::string perGame(const std::string& expr) { return "CAST(" + expr + " AS REAL) / Games"; }

// The note says why when the season cannot list anyone yet.
std::string noteFor(const BrowserData& data, PlayersView view, int season) {
    std::string note = "No players listed for " +
                       (season == kCurrentSeason ? std::string("the current season") : std::to_string(season));
    if (view == PlayersView::Ratings) return note;
    // Only a season before the career and a roster list's current season earn a second line; an
    // empty career season keeps the first alone.
    const SeasonKind kind = data.source(season).kind;
    if (kind == SeasonKind::PreCareer) {
        note += "\n" + std::string(kEmptyHistoryNote);
    } else if (kind == SeasonKind::Current && !data.inCareer()) {
        note += "\n" + std::string(kRosterListNote);
    }
    return note;
}

// Fills the rows of `table` from the query; averages from column 3 on are
// shown with one decimal.
void fill(Grid& table, RecordSet rs, bool averages) {
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<GridCell> row;
        for (int c = 0; c < table.columnCount() && c < rs.columnCount(); ++c) {
            const SqlValue& v = rs.value(c);
            // Columns 0 to 2 are team, name and games, which are not averages. Null and text
            // values also skip the formatting and go through cellOf, as in the totals.
            if (averages && c >= 3 && !v.isNull() && v.type() != SqlValue::Type::Text) {
                const double d = v.toDouble();
                row.push_back(GridCell::ofNumber(d, vbFormat(d, "###0.0")));
            } else {
                row.push_back(cellOf(v));
            }
        }
        table.rows.push_back(std::move(row));
    }
}

PlayersResult totals(const BrowserData& data, const SeasonSource& src, const std::string& club) {
    const bool all = club == kAllPlayers;
    PlayersResult r;
    Database& db = data.database(src.file);
    if (src.kind == SeasonKind::PreCareer) {
        std::vector<std::string> h = realSeasonColumns();
        h.push_back("Fant");
        r.table = withHeadings(h);
        if (!db.hasTable(src.playerTable)) return r;
        const std::string t = quoteIdentifier(src.playerTable);
        std::string sql =
            "SELECT " + t + ".*, " + fantasy(src.year >= 1998, "\"Free F\"", "\"Free A\"") + " AS Fant FROM " + t;
        SqlParams p;
        if (all) {
            sql += " ORDER BY team, rowid";
        } else {
            sql += " WHERE team = ? ORDER BY rowid";
            p.push_back(club);
        }
        // The provisional headings are dropped below: the star expands to whatever columns the
        // table has, with Fant after them as the last.
        RecordSet rs = db.query(sql, p);
        // A table made by hand may carry other columns: show what it holds.
        r.table = {};
        for (int c = 0; c < rs.columnCount(); ++c)
            r.table.addColumn(fieldHeading(rs.columnName(c)), widthOf(fieldHeading(rs.columnName(c))));
        fill(r.table, std::move(rs), false);
        return r;
    }
    (void)data;
    r.table = withHeadings(careerTotalsHeadings());
    if (!db.hasTable(src.playerTable)) return r;
    std::string sql =
        "SELECT team, Name, Games, gametime, kicks, marks, hballs, disp, goals, Pts, ho, tack, Rebnd, Ins50, "
        "clear, CLng, FreeF, FreeA, win, loss, \"Media Votes\", " +
        fantasy(true, "FreeF", "FreeA") + " FROM AllPlayerStats";
    SqlParams p;
    if (!all) {
        sql += " WHERE team = ?";
        p.push_back(club);
    }
    sql += " ORDER BY rowid";
    fill(r.table, db.query(sql, p), false);
    return r;
}

// The division by Games happens inside the SQL, so fill only formats. Statement and headings are
// built first and the table is checked last, which lets both kinds of season share the final
// steps.
PlayersResult averages(const BrowserData& data, const SeasonSource& src, const std::string& club) {
    const bool all = club == kAllPlayers;
    PlayersResult r;
    Database& db = data.database(src.file);
    std::string sql;
    SqlParams p;
    if (src.kind == SeasonKind::PreCareer) {
        // From 1998 on, fourteen columns are averaged and frees count in Fant; before that, eight
        // are and frees are left out.
        const bool recent = src.year >= 1998;
        std::vector<std::string> h = {"Team", "Name", "Games"};
        sql = "SELECT team, Name, Games";
        for (const auto& [col, heading] : recent ? newAverageColumns() : oldAverageColumns()) {
            sql += ", " + perGame(col);
            h.push_back(heading);
        }
        sql +=
            ", " + perGame(fantasy(recent, "\"Free F\"", "\"Free A\"")) + " FROM " + quoteIdentifier(src.playerTable);
        h.push_back("Fant");
        r.table = withHeadings(h);
        if (all) {
            sql += " ORDER BY team, rowid";
        } else {
            sql += " WHERE team = ? ORDER BY rowid";
            p.push_back(club);
        }
    } else {
        r.table = withHeadings(careerAverageHeadings());
        sql = "SELECT team, Name, Games";
        // W% and L% are shares of the games, shown as percentages.
        for (const char* col :
             {"gametime", "kicks", "marks", "hballs", "disp", "goals", "Pts", "ho", "tack", "Rebnd", "Ins50", "clear",
              "CLng", "FreeF", "FreeA", "100 * win", "100 * loss", "\"Media Votes\""})
            sql += ", " + perGame(col);
        // The Games condition keeps players without a match out of the list and zero out of the
        // divisor. It also means WHERE is already there, so the club condition below joins with
        // AND.
        sql += ", " + perGame(fantasy(true, "FreeF", "FreeA")) + " FROM AllPlayerStats WHERE Games > 0";
        if (all) {
            sql += " ORDER BY team, rowid";
        } else {
            sql += " AND team = ? ORDER BY rowid";
            p.push_back(club);
        }
    }
    if (!db.hasTable(src.playerTable)) return r;
    fill(r.table, db.query(sql, p), true);
    return r;
}

// How a column's cells read: each column carries its own, so a column
// added anywhere in the list shifts no other's.
enum class CellForm { Plain, Date, Position, YesNo, Money };

// Describes one column of the ratings grid; the type of the same name in RatingsHistory.h is a
// different one and holds a season's values.
struct RatingsColumn {
    std::string_view field;
    const char* heading;
    int width;
    CellForm form = CellForm::Plain;
};

// The position in this list ties the view together: ratings takes the grid's headings from it,
// requests its fields in the same order and picks each cell's form by index. A new entry needs no
// change elsewhere, provided its field is a column of the ratings table.
const std::vector<RatingsColumn>& ratingsColumns() {
    static const std::vector<RatingsColumn> c = {
        {"team", "Team", 1000},
        {"Name", "Name", 1900},
        {"height", "Hgt", kRatingsWidth},
        {"weight", "Wgt", kRatingsWidth},
        {"DOB", "DOB", 1000, CellForm::Date},
        {"Debut", "Debut", kRatingsWidth},
        {"State", "State", kRatingsWidth},
        {"Town", "Town", 1600},
        {ratings::col::kLineupType, "T", kRatingsWidth},
        {"preferred pos", "1Pos", kRatingsWidth, CellForm::Position},
        {"secondary pos", "2Pos", kRatingsWidth, CellForm::Position},
        {"third pos", "3Pos", kRatingsWidth, CellForm::Position},
        {"key pos", "KP", kRatingsWidth, CellForm::YesNo},
        {"crumbs", "Crmbs", kRatingsWidth},
        {"clearance", "Clear", kRatingsWidth},
        {"Long Kick", "LKick", kRatingsWidth},
        {"Short Kick", "SKick", kRatingsWidth},
        {"kickMax", "K Max", kRatingsWidth},
        {"mark contest", "CMrk", kRatingsWidth},
        {"mark uncontest", "UCMrk", kRatingsWidth},
        {"HBall", "HBall", kRatingsWidth},
        {"tack", "Tack", kRatingsWidth},
        {"Strength", "Strn", kRatingsWidth},
        {"Speed", "Spd", kRatingsWidth},
        {"Agility", "Ag", kRatingsWidth},
        {"Health", "Hlth", kRatingsWidth},
        {"ho", "HO", kRatingsWidth},
        {"goal acc grnd", "GGrnd", kRatingsWidth},
        {"goal acc mark", "GMark", kRatingsWidth},
        {"goalSense", "GSense", kRatingsWidth},
        {"freeKickTend", "FK", kRatingsWidth},
        {"discipline", "Disc", kRatingsWidth},
        {"Inj Tend", "Inj", kRatingsWidth},
        {"Rep Tend", "Rep", kRatingsWidth},
        {"Def Grnd", "DGrnd", kRatingsWidth},
        {"Def Air", "DAir", kRatingsWidth},
        {"Def One", "DOne", kRatingsWidth},
        {"short kick per", "Skck%", kRatingsWidth},
        {"long kick per", "Lkck%", kRatingsWidth},
        {"hball per", "HB%", kRatingsWidth},
        {"run per", "Run%", kRatingsWidth},
        {"leadership", "Lead", kRatingsWidth},
        {"PlayerType", "PType", kRatingsWidth},
        {"contract", "Yr", kRatingsWidth},
        {"Salary", "$", 1000, CellForm::Money},
        {"PendingContract", "PYr", kRatingsWidth},
        {"pendingSalary", "P$", 1000, CellForm::Money},
        {"overall", "Ovrll", kRatingsWidth},
    };
    return c;
}

// Null gives an empty cell whatever the form. A Date or Money value of a type its form does not
// handle falls through to the general cases at the end.
GridCell ratingsCell(const RatingsColumn& column, const SqlValue& v) {
    if (v.isNull()) return GridCell::ofText({});
    if (column.form == CellForm::Position)
        return GridCell::ofText(positionCode(v.type() == SqlValue::Type::Text ? v.toText() : cellOf(v).text));
    if (column.form == CellForm::YesNo) {
        // Text counts as No only when it is "0" or empty; a number counts as Yes whenever it is
        // not zero, so -1 is Yes too.
        const bool yes =
            v.type() == SqlValue::Type::Text ? !(v.toText() == "0" || v.toText().empty()) : v.toDouble() != 0;
        return GridCell::ofText(yes ? "Yes" : "No");
    }
    // Text that oleFromIso cannot read falls through to cellOf at the end, so the cell is not
    // blanked.
    if (column.form == CellForm::Date && v.type() == SqlValue::Type::Text) {
        if (const auto ole = oleFromIso(v.toText())) return GridCell::ofNumber(*ole, shortDateText(*ole));
    }
    // vbFix cuts towards zero, so 125000.75 becomes 125000 in both the number and the text.
    if (column.form == CellForm::Money && v.type() != SqlValue::Type::Text) {
        const double whole = vbFix(v.toDouble());
        return GridCell::ofNumber(whole, moneyText(whole));
    }
    // Other reals are cut too, not rounded: 78.9 becomes 78.
    if (v.type() == SqlValue::Type::Real) {
        const double whole = vbFix(v.toDouble());
        return GridCell::ofNumber(whole, vbStr(whole));
    }
    return cellOf(v);
}

PlayersResult ratings(const BrowserData& data, int season, const std::string& club) {
    PlayersResult r;
    // With a startYear of 2005, the year 2004 is refused and 2005 passes. The current season and
    // seasonYear are let through whatever startYear is.
    if (season != kCurrentSeason && season != data.seasonYear && season <= data.startYear - 1) {
        r.refusal =
            "Can only view ratings from the year " + std::to_string(data.startYear) + " or if viewing 'Current'";
        return r;
    }
    const SeasonSource src = data.ratingsSource(season);
    for (const auto& c : ratingsColumns()) r.table.addColumn(c.heading, c.width);
    Database& db = data.database(src.file);
    if (src.ratingsTable.empty() || !db.hasTable(src.ratingsTable)) return r;
    std::vector<std::string> columns;
    // Requested in list order, because the loop below picks each cell's form by the column's
    // position in the result.
    for (const auto& c : ratingsColumns()) columns.emplace_back(c.field);
    const std::optional<std::string> only = club != kAllPlayers ? std::optional<std::string>(club) : std::nullopt;
    const analysisratings::MostFirst order{std::string(ratings::col::kOverall), true};
    for (RecordSet rs = analysisratings::columnsOfClubOrdered(db, columns, only, order); !rs.eof(); rs.moveNext()) {
        std::vector<GridCell> row;
        for (int c = 0; c < rs.columnCount(); ++c)
            row.push_back(ratingsCell(ratingsColumns()[static_cast<std::size_t>(c)], rs.value(c)));
        r.table.rows.push_back(std::move(row));
    }
    return r;
}

}  // namespace

// Text that does not parse as a position is returned unchanged. The quendara:: prefix reaches the
// function of the same name that takes a parsed position.
std::string positionCode(const std::string& position) {
    const auto p = parsePosition(position);
    return p ? std::string(quendara::positionCode(*p)) : position;
}

PlayersResult loadPlayersTable(const BrowserData& data, PlayersView view, int season, const std::string& club) {
    PlayersResult r;
    switch (view) {
    case PlayersView::Totals: r = totals(data, data.source(season), club); break;
    case PlayersView::Averages: r = averages(data, data.source(season), club); break;
    case PlayersView::Ratings: r = ratings(data, season, club); break;
    }
    // A refused view gets no note, as its message is already in refusal. Testing the rows after
    // the switch covers both an absent table and one without a row for the club.
    if (!r.refusal && r.table.rows.empty()) r.table.note = noteFor(data, view, season);
    return r;
}

}  // namespace quendara::stats
