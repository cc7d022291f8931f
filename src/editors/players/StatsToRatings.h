#pragma once

// Stats to ratings: a roster list's players get new ratings from a season
// of match statistics held in any statistics database. The user maps the
// source's columns to the statistics the rules read (the tool proposes a
// mapping from alias lists), checks which players the statistics miss and
// converts. Table and column names come from the chosen file: each is
// checked against the file before it is quoted into a statement.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "editors/players/StatsRatingRules.h"

namespace quendara {

class Database;
class Random;

class StatsToRatingsError : public GameError {
public:
    using GameError::GameError;
};

// The statistics of the mapping, in the form's order.
enum class MappedStat {
    Disposals,
    Marks,
    Clearances,
    Handballs,
    Tackles,
    HitOuts,
    Goals,
    ScoreInvolvements,
    ShotsAtGoal,
    Points,
    FreesFor,
    FreesAgainst,
    Games,
    Player,
    ContestMarks,
    ContestPoss,
    UncontestPoss,
    PlayOn,
    DispPer,
    KickPer,
    TackPer,
    ClearPer,
    HOPer,
    Ins50,
    Reb50,
    MetresGain,
    Kicks,
    Bounces,
};
inline constexpr std::size_t kMappedStats = 28;

struct MappedStatDef {
    const char* list;     // the form's list: "cmbDisposals"
    const char* caption;  // "Disposals"
    const char* aliases;  // comma-separated column names it is proposed for
};
const std::array<MappedStatDef, kMappedStats>& mappedStatDefs();

// True when the column equals one of the aliases, letter case aside
// (blanks count).
bool isMatch(const std::string& column, const std::string& aliases);

// The column chosen for each statistic; empty when none.
using StatMapping = std::array<std::string, kMappedStats>;

// The proposal for a source's columns (in its order): where several match,
// the last.
StatMapping proposeMapping(const std::vector<std::string>& columns);

// The file's own spelling of a table (and with `withViews` a view), found
// without regard to case, and of one of its columns; a name the file lacks
// throws StatsToRatingsError. Names from the form pass here before they are
// quoted into a statement.
std::string checkedTable(const Database& db, const std::string& table, bool withViews);
std::string checkedColumn(Database& db, const std::string& table, const std::string& column);

// Tables of a statistics database whose names do not begin with "MSys";
// with `withViews` its views too (the source list offers them).
std::vector<std::string> statsTables(const std::filesystem::path& statsDb, bool withViews);
// The columns of one table or view, in order. Throws StatsToRatingsError
// when the file has no such table.
std::vector<std::string> statsColumns(const std::filesystem::path& statsDb, const std::string& table);

// The names of `checkTable` (column `nameColumn`, "Name" when empty) that
// `sourceTable` of the list's database does not hold, in table order.
std::vector<std::string> missingPlayers(const std::filesystem::path& statsDb, const std::string& checkTable,
                                        const std::string& nameColumn, const std::filesystem::path& listDb,
                                        const std::string& sourceTable);

// A limit box as a number: its leading numeric part, 0 when there is none.
double limitFromText(const std::string& text);

struct ConversionRequest {
    std::string table;  // the statistics source
    StatMapping mapping;
    ConversionLimits limits;
};

struct ConversionResult {
    int converted = 0;  // players given new ratings
    int skipped = 0;    // players with statistics left as they were (limits, no disposals)
    int unmatched = 0;  // players without a statistics row
};

// Converts every player of the list's Ratings table who has a row in the
// source, in one transaction. The name, disposals and games must be mapped;
// another statistic not mapped reads 0. A mapped column the source lacks
// stops the conversion before anything changes.
ConversionResult changeRatings(const std::filesystem::path& listDb, const std::filesystem::path& statsDb,
                               const ConversionRequest& request, Random& random);

enum class ResetGroup { Both, Mapped, NotMapped };
// Sets the rating columns of the statistics database's own Ratings table
// to "not set" (-1; the pending contract and salary to 0), in one
// transaction.
void resetRatings(const std::filesystem::path& statsDb, ResetGroup group);

}  // namespace quendara
