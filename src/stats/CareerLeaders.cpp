/*
 * Builds the table of career leaders for one statistic. The chosen category picks an SQL
 * expression over AllPlayerStats, and the rows it returns are sorted, cut to the requested amount
 * and turned into grid cells. Medal votes take a detour: the query returns a placeholder, and the
 * votes summed from the season archives are matched to the rows by player name. The Games category
 * also differs, since its ranking figure is already a fixed column: it gets no total or average
 * column.
 */
#include "stats/CareerLeaders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

#include "data/Lookups.h"
#include "data/db/Database.h"
#include "stats/SeasonList.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace {

// Weighted sum evaluated by the database for each player: 10 kicks, 5 handballs and 4 marks give
// 30 + 10 + 12 = 52. A NULL in one column makes the whole sum NULL, which careerLeaders turns into
// 0.
constexpr const char* kFantasyTotal =
    "(kicks * 3 + hballs * 2 + marks * 3 + tack * 4 + goals * 6 + Pts + FreeF - FreeA * 3 + ho)";

// One player between query and grid. The figures stay numeric so that sorting and averaging work
// on values, not on formatted text; a retire of 0 is shown as a dash.
struct LeaderRow {
    std::string team, name;
    long long debut = 0, retire = 0, games = 0;
    double total = 0;
};

std::string twoPlaces(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Whole values print without decimals, so 12.0 gives "12" and 12.5 gives "12.5"; %g keeps six
// significant digits of the others.
std::string plainNumber(double v) {
    if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Medal votes are stored in each season's archive, never in the career
// totals: sum them over the finished seasons.
std::map<std::string, double> archivedMedalVotes(const CareerFiles& files) {
    std::map<std::string, double> votes;
    // The current seasonYear is excluded, because only earlier seasons count as finished.
    for (int y = files.startYear; y < files.seasonYear; ++y) {
        const auto file = files.archive(y);
        // A season without an archive, or whose archive lacks the view, adds nothing instead of
        // stopping the whole list.
        if (!std::filesystem::exists(file)) continue;
        Database db(file, OpenMode::ReadOnly);
        const auto views = db.views();
        if (std::find(views.begin(), views.end(), "Leading_Vorlane") == views.end()) continue;
        RecordSet rs = db.query("SELECT Name, Votes FROM Leading_Vorlane");
        for (; !rs.eof(); rs.moveNext())
            votes[rs.value("Name").toText()] += static_cast<double>(wholeOf(rs.value("Votes")));
    }
    return votes;
}

}  // namespace

// The column text does double duty: it goes into the SQL as an identifier and is compared in
// careerLeaders to detect the games, fantasy and medal cases. Changing one of those three
// spellings here means changing the comparison too.
const std::vector<LeaderCategory>& leaderCategories() {
    static const std::vector<LeaderCategory> c = {{"Games", "Games"},
                                                  {"GameTime", "GameTime"},
                                                  {"Kicks", "Kicks"},
                                                  {"Handballs", "HBalls"},
                                                  {"Marks", "Marks"},
                                                  {"Disposals", "Disp"},
                                                  {"Goals", "Goals"},
                                                  {"Media Votes", "Media Votes"},
                                                  {"Vorlane Votes", "Vorlane Votes"},
                                                  {"Frees For", "FreeF"},
                                                  {"Frees Against", "FreeA"},
                                                  {"Tackles", "Tack"},
                                                  {"Hit Outs", "HO"},
                                                  {"Inside Fifties", "Ins50"},
                                                  {"Rebound Fifties", "Rebnd"},
                                                  {"Clearances", "Clear"},
                                                  {"Clangers", "Clng"},
                                                  {"Wins", "win"},
                                                  {"Losses", "loss"},
                                                  {"Fantasy", "fantasy"}};
    return c;
}

std::string shortClubHistory(const std::string& history) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = history.find('|', start);
        if (bar == std::string::npos) {
            pieces.push_back(history.substr(start));
            break;
        }
        pieces.push_back(history.substr(start, bar - start));
        start = bar + 1;
    }
    std::string out;
    // The last piece is left out because each club ends with a bar: "Hawks|Cats|" splits into
    // "Hawks", "Cats" and an empty piece. A text without a bar therefore gives an empty result.
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!out.empty()) out += ", ";
        out += clubCode(pieces[i]);
    }
    return out;
}

Grid careerLeaders(const CareerFiles& files, const LeadersQuery& query) {
    const auto& cats = leaderCategories();
    const auto cat =
        std::find_if(cats.begin(), cats.end(), [&](const LeaderCategory& c) { return query.category == c.entry; });
    // An unknown category falls back to the first entry, Games.
    const LeaderCategory category = cat != cats.end() ? *cat : cats.front();
    const std::string column = category.column;
    const bool games = column == "Games";
    const bool fantasy = column == "fantasy";
    const bool medal = column == "Vorlane Votes";
    const int start = query.startSeason == 0 ? files.startYear : query.startSeason;

    Database db(files.playerHistoryDb(), OpenMode::ReadOnly);
    // Medal votes have no column to select, so a literal 0 keeps the query's shape until the votes
    // are filled in below. Other columns are quoted, since names such as "Media Votes" contain a
    // space.
    const std::string total = fantasy ? kFantasyTotal : medal ? "0" : quoteIdentifier(column);
    // The start season filters on debut, not on when the figures were earned: with 2010, a player
    // who debuted in 2009 is absent altogether. Players without a game are kept only in the Games
    // list.
    RecordSet rs = db.query("SELECT team, Name, Debut, retire, Games, " + total +
                                " AS Total FROM AllPlayerStats WHERE Debut >= ?" + (games ? "" : " AND Games > 0"),
                            {start});
    const std::map<std::string, double> votes = medal ? archivedMedalVotes(files) : std::map<std::string, double>{};
    std::vector<LeaderRow> rows;
    for (; !rs.eof(); rs.moveNext()) {
        LeaderRow r;
        r.team = rs.value("team").toText();
        r.name = rs.value("Name").toText();
        r.debut = wholeOf(rs.value("Debut"));
        r.retire = wholeOf(rs.value("retire"));
        r.games = wholeOf(rs.value("Games"));
        if (medal) {
            const auto it = votes.find(r.name);
            r.total = it != votes.end() ? it->second : 0;
        } else {
            r.total = rs.value("Total").isNull() ? 0 : rs.value("Total").toDouble();
        }
        rows.push_back(std::move(r));
    }
    // Best total first, then by name; rows equal in both keep the query's order.
    std::stable_sort(rows.begin(), rows.end(), [](const LeaderRow& a, const LeaderRow& b) {
        if (a.total != b.total) return a.total > b.total;
        return a.name < b.name;
    });
    // Must follow the sort. Ties are judged on the total alone, so the name order above does not
    // separate players who are level at the cut.
    keepTopWithTies<LeaderRow>(rows, query.amount,
                               [](const LeaderRow& a, const LeaderRow& b) { return a.total == b.total; });

    Grid t;
    t.addColumn("Clubs", 1800);
    t.addColumn("Name", 2000);
    t.addColumn("Debut", 600);
    t.addColumn("Retired", 600);
    t.addColumn("Games", 800);
    if (!games) {
        t.addColumn(fantasy ? "Fantasy" : column, 800);
        t.addColumn("Avg", 800);
    }
    for (const auto& r : rows) {
        // Cells must follow the order of the columns added above, with the same games condition
        // deciding the last two.
        std::vector<GridCell> cells{GridCell::ofText(shortClubHistory(r.team)), GridCell::ofText(r.name),
                                    GridCell::ofNumber(static_cast<double>(r.debut), std::to_string(r.debut)),
                                    r.retire == 0
                                        ? GridCell::ofNumber(0, "-")
                                        : GridCell::ofNumber(static_cast<double>(r.retire), std::to_string(r.retire)),
                                    GridCell::ofNumber(static_cast<double>(r.games), std::to_string(r.games))};
        if (!games) {
            // Medal rows can have no games, despite the query's filter, only if that filter
            // changes; the guard keeps the division defined. 30 votes in 120 games show as 0.25.
            const double avg = r.games > 0 ? r.total / static_cast<double>(r.games) : 0;
            cells.push_back(GridCell::ofNumber(r.total, plainNumber(r.total)));
            cells.push_back(GridCell::ofNumber(avg, twoPlaces(avg)));
        }
        t.rows.push_back(std::move(cells));
    }
    return t;
}

}  // namespace quendara::stats
