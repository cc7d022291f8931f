#pragma once

// The grids beside the round screen's list: the odds of every match of the
// week, and the media votes and crowds of the matches played.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Grid.h"
#include "data/SeasonPhase.h"

namespace quendara {

class Database;
class RecordSet;

inline constexpr std::string_view kNoDataForRound = "No data for this round";

// A grid's note says what could not be worked out (a missing line-up
// file), for a line under the grid; empty when all went well.

// Whether the grid is noDataTable().
bool noData(const Grid& table);

// One empty header cell and the row "No data for this round".
Grid noDataTable();

// Column width of a field by its name, and a field's cell: a "Team" field
// shows the first three letters in capitals.
int fieldWidth(std::string_view name);
std::string fieldCell(std::string_view name, const std::string& value);

// One column per field, one row per record; no records: noDataTable().
Grid fillTable(RecordSet& records);

// The Type the week's votes are stored under: the grand final's are "GF".
std::string votesType(SeasonPhase phase, int round);

Grid votesTable(Database& seasonData, SeasonPhase phase, int round);
Grid crowdsTable(Database& seasonData, SeasonPhase phase, int round);

struct PlayedTables {
    Grid votes;
    Grid crowds;
};

// Both, read from the career's seasonData.mdb.
PlayedTables playedTables(const std::filesystem::path& careerRoot, SeasonPhase phase, int round);

// The odds of each (home, away) match from the clubs' "current22" line-ups,
// both prices written "###0.00" with a point. A match whose files cannot be
// read shows "-" and is named in the note. No match: noDataTable().
Grid oddsTable(const std::filesystem::path& rosterFolder,
               const std::vector<std::pair<std::string, std::string>>& matches);

}  // namespace quendara
