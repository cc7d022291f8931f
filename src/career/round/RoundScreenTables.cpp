/*
 * Builds the grids beside the round screen's list. fillTable turns a record set into a grid,
 * votesTable and crowdsTable feed it with one phase and round, and playedTables runs both over a
 * single read-only connection. oddsTable uses no database and prices each match from the line-up
 * files. With nothing to show, the result is the one-cell noDataTable, which noData recognises by
 * its shape and text.
 */
#include "career/round/RoundScreenTables.h"

#include <array>
#include <cctype>

#include "data/GameError.h"
#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/files/CareerPaths.h"
#include "matchday/MatchOdds.h"

namespace quendara {

namespace {

std::string phaseText(SeasonPhase phase) { return std::string(seasonPhaseName(phase)); }

}  // namespace

// The sizes are tested before the text, so the cell is read only when it exists.
bool noData(const Grid& table) {
    return table.headings.size() == 1 && table.rows.size() == 1 && !table.rows[0].empty() &&
           table.rows[0][0] == std::string(kNoDataForRound);
}

Grid noDataTable() {
    Grid t;
    t.headings = {""};
    t.widths = {4600};
    t.rows = {{std::string(kNoDataForRound)}};
    return t;
}

// Names must match exactly, as the queries alias them ("3 Votes", not "VotesName3"). A name
// outside the table gets 600, as "Crowd" does, or 400 for "Est".
int fieldWidth(std::string_view name) {
    struct Width {
        std::string_view name;
        int width;
    };
    static constexpr std::array<Width, 12> kWidths = {{{"PlayerName", 1450},
                                                       {"Home", 1450},
                                                       {"Away", 1450},
                                                       {"3 Votes", 1450},
                                                       {"2 Votes", 1450},
                                                       {"1 Vote", 1450},
                                                       {"Team", 900},
                                                       {"Team3", 900},
                                                       {"Team2", 900},
                                                       {"Team1", 900},
                                                       {"InjuryType", 1800},
                                                       {"ReportType", 2200}}};
    for (const Width& w : kWidths) {
        if (w.name == name) return w.width;
    }
    return name == "Est" ? 400 : 600;
}

// Only a field called exactly "Team" is shortened; "Team3" and the like keep the full text.
std::string fieldCell(std::string_view name, const std::string& value) {
    return name == "Team" ? clubCode(value) : value;
}

Grid fillTable(RecordSet& records) {
    if (records.count() == 0) return noDataTable();
    Grid t;
    for (int c = 0; c < records.columnCount(); ++c) {
        t.headings.push_back(records.columnName(c));
        // The width follows the field's own name, so a heading may be changed afterwards without
        // losing it.
        t.widths.push_back(fieldWidth(records.columnName(c)));
    }
    // Starts from the first record wherever the caller left the cursor.
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        GridRow row;
        for (int c = 0; c < records.columnCount(); ++c) {
            const auto& v = records.value(c);
            // A null crowd skips this branch and becomes an empty cell below, not a 0.
            if (records.columnName(c) == "Crowd" && !v.isNull()) {
                row.push_back(countText(v.toDouble()));  // read as a count, with separators
                continue;
            }
            row.push_back(fieldCell(records.columnName(c), v.isNull() ? std::string() : v.toText()));
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

std::string votesType(SeasonPhase phase, int round) {
    // The grand final's votes are stored apart, for the premiership's best
    // on ground; the week of the grand final shows those.
    if (phase == SeasonPhase::Finals && round == 5) return "GF";
    return phaseText(phase);
}

// votesType picks the stored type, so round 5 of the finals asks for "GF" and round 4 for the
// phase's own name.
Grid votesTable(Database& seasonData, SeasonPhase phase, int round) {
    RecordSet rs = seasonData.query(
        "SELECT HomeTeam AS Home, AwayTeam AS Away, VotesName3 AS [3 Votes], VotesTeam3 AS Team3, "
        "VotesName2 AS [2 Votes], VotesTeam2 AS Team2, VotesName1 AS [1 Vote], VotesTeam1 AS Team1 "
        "FROM Votes WHERE Type = ?1 AND Rnd = ?2 ORDER BY rowid",
        {votesType(phase, round), round});
    Grid t = fillTable(rs);
    // Each player's club beside his votes, headed as a club.
    for (std::string& h : t.headings) {
        // Renamed only after filling: fieldWidth knows "Team3" and gives 900, whereas "Club" would
        // have got 600. The no-data grid has one empty heading, so nothing changes there.
        if (h == "Team3" || h == "Team2" || h == "Team1") h = "Club";
    }
    return t;
}

// Unlike the votes, crowds are stored under the phase's name in the week of the grand final too,
// so votesType is not used.
Grid crowdsTable(Database& seasonData, SeasonPhase phase, int round) {
    RecordSet rs = seasonData.query(
        "SELECT HomeTeam AS Home, AwayTeam AS Away, Crowd FROM Crowds WHERE Type = ?1 AND Rnd = ?2 ORDER BY rowid",
        {phaseText(phase), round});
    return fillTable(rs);
}

PlayedTables playedTables(const std::filesystem::path& careerRoot, SeasonPhase phase, int round) {
    Database db(CareerPaths(careerRoot).seasonDataDb(), OpenMode::ReadOnly);
    return {votesTable(db, phase, round), crowdsTable(db, phase, round)};
}

Grid oddsTable(const std::filesystem::path& rosterFolder,
               const std::vector<std::pair<std::string, std::string>>& matches) {
    Grid t;
    for (const auto& [home, away] : matches) {
        // A pairing without a home club gets no row and no note.
        if (home.empty()) continue;
        // The dashes stand until both prices are known. calcOdds throws before either cell is
        // written, so a failed match shows two dashes, never one price.
        GridRow row{home, "-", away, "-"};
        try {
            const MatchOdds odds = calcOdds(nullptr, rosterFolder, home, away, "current22");
            row[1] = oddsText(odds.home);
            row[3] = oddsText(odds.away);
        } catch (const GameError& e) {
            // Each failed match adds its own line to the note, and the remaining matches are still
            // priced.
            if (!t.note.empty()) t.note += "\n";
            t.note += "No odds for " + versus(home, away) + ": " + e.what();
        }
        t.rows.push_back(std::move(row));
    }
    // No note is lost here, because every match that adds one also adds a row.
    if (t.rows.empty()) return noDataTable();
    t.headings = {"Home", "Odds", "Away", "Odds"};
    t.widths = {1520, 650, 1520, 650};
    return t;
}

}  // namespace quendara
