/*
 * Turns ladder rows into stored positions and into a table of text for display. A position is not
 * read from a column: it is a row's place in the shared kLadderOrderBy order, which storeLadder
 * saves as LastRound and ladderPanel counts out as Pos. Both have to sort alike, or the two
 * numbers could not be compared.
 */
#include "career/SeasonLadder.h"

#include <map>

#include "data/Database.h"

namespace quendara {

std::vector<std::string> ladderClubs(Database& seasonData) {
    std::vector<std::string> order;
    RecordSet rows = seasonData.query("SELECT TeamName FROM LadderNormal ORDER BY " + std::string(kLadderOrderBy));
    for (; !rows.eof(); rows.moveNext()) order.push_back(rows.getText("TeamName"));
    return order;
}

void storeLadder(Database& seasonData) {
    const std::vector<std::string> clubs = ladderClubs(seasonData);
    Transaction t = seasonData.transaction();
    // Positions count from 1, so the third club gets 3. The order was read in full beforehand, so
    // these updates cannot disturb it.
    for (std::size_t i = 0; i < clubs.size(); ++i)
        seasonData.exec("UPDATE LadderNormal SET LastRound = ? WHERE TeamName = ?", {static_cast<int>(i + 1), clubs[i]});
    t.commit();
}

namespace {

std::string heading(const std::string& field) {
    static const std::map<std::string, std::string> names = {
        {"TeamName", "Team"}, {"For", "F"},      {"Against", "A"},   {"Percentage", "%"}, {"LastRound", "LR"},
        {"Top8W", "8W"},      {"Top8L", "8L"},   {"Under12W", "12W"}, {"Under12L", "12L"}, {"Over60W", "60W"},
        {"Over60L", "60L"},   {"HomeW", "HW"},   {"HomeL", "HL"},     {"AwayW", "AW"},     {"AwayL", "AL"}};
    const auto it = names.find(field);
    return it != names.end() ? it->second : field.substr(0, 1);
}

}  // namespace

PanelTable ladderPanel(Database& seasonData, bool advanced, bool firstRound) {
    // For is quoted because it is an SQL keyword. In the first round a dash is selected under the
    // same column name, which keeps the LR heading in place.
    const std::string fields =
        advanced ? "TeamName, Top8W, Top8L, Under12W, Under12L, Over60W, Over60L, HomeW, HomeL, AwayW, AwayL"
                 : std::string("TeamName, Played, Wins, Losses, Draws, \"For\", Against, Percentage, Points, ") +
                       (firstRound ? "'-' AS LastRound" : "LastRound");
    RecordSet rows =
        seasonData.query("SELECT " + fields + " FROM LadderNormal ORDER BY " + std::string(kLadderOrderBy));
    PanelTable table;
    // Tested before a header is added, so an empty ladder gives one blank header over one message
    // cell, without Pos.
    if (rows.eof()) {
        table.headers = {""};
        table.rows = {{"No data for this round"}};
        return table;
    }
    table.headers.push_back("Pos");
    for (int c = 0; c < rows.columnCount(); ++c) table.headers.push_back(heading(rows.columnName(c)));
    for (int pos = 1; !rows.eof(); rows.moveNext(), ++pos) {
        std::vector<std::string> row{std::to_string(pos)};
        // Nulls become empty cells, so the row stays as wide as the headers.
        for (int c = 0; c < rows.columnCount(); ++c) row.push_back(rows.value(c).isNull() ? std::string() : rows.value(c).toText());
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace quendara
