#pragma once

// What a club's players ask for a new contract: one yearly salary per end
// year, or -1 for a length the player refuses. Nothing of it is stored.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"
#include "data/records/PlayerRecord.h"

namespace quendara {

struct TeamListFile;

class CareerStore;
class Database;

inline constexpr std::int32_t kRefused = -1;

struct ContractDemand {
    std::string playerName;
    // Entry u: asking salary for a contract that ends with season baseYear + u;
    // kRefused, or 0 when not computed. Only 1..5 are ever offered.
    std::array<std::int32_t, 7> askingSalary{};
};

// The season contract years count from: the one just ended until this
// year's roll-over (Break and Off), the running one after.
int contractBaseYear(SeasonPhase phase, int seasonYear, bool rolledOver = false);

// Why no salary is asked for a contract ending in `year` ("" when one is):
// the player is signed through `signedThrough`, or will not sign so long.
std::string askingSalaryNote(std::int32_t ask, int year, int signedThrough);

// Keeps the first three digits: 54,321 -> 54,300; 123,456 -> 123,000.
std::int32_t roundNum(std::int32_t amount);

// Shares of games (0..1) that move the base salary; nullopt: no adjustment.
struct GamesShares {
    std::optional<double> lastSeason;
    std::optional<double> thisSeason;
};

// The asking table's last two rules on entries first..5: lengths asking far
// below the best one are refused, and a promising player (potential above
// 35) refuses every cheap length after two in a row.
void refuseFarBelowBest(std::array<std::int32_t, 7>& ask, int first);
void refuseCheapYears(std::array<std::int32_t, 7>& ask, int first, double potential);

// The asking table of one player.
std::array<std::int32_t, 7> askingSalaries(const PlayerRecord& player, int baseYear, const GamesShares& shares);

// Games played last season by name: the career's archive of that season, or
// in a career's first season the year's table of the historical database.
class LastSeasonGames {
public:
    LastSeasonGames() = default;
    // A missing file or table leaves the map empty (nobody gets an adjustment).
    // With the career's store the games are kept there while the file is
    // unchanged: every contract turn of a season asks.
    static LastSeasonGames load(const std::filesystem::path& careerRoot, const std::filesystem::path& gameFolder,
                                int seasonYear, int startYear, CareerStore* store = nullptr);
    std::optional<int> games(const std::string& name) const;
    void set(const std::string& name, int games);

private:
    using Games = std::map<std::string, int>;
    // Shared by every load of the same archive while its file is unchanged.
    std::shared_ptr<const Games> games_;
};

struct DemandWeek {
    SeasonPhase phase = SeasonPhase::None;
    int seasonYear = 0;
    int startYear = 0;
    int seasonLength = 22;
    int currentRound = 0;
    bool rolledOver = false;  // this year's contract roll-over is done
};

// The club's non-retired players by name.
std::vector<std::string> contractPlayerNames(Database& seasonStats, const std::string& club);

// The asking table of every listed player of the club, in name order, from
// the career's seasonStats.mdb (already open) and the club's roster file.
std::vector<ContractDemand> getContractInfo(Database& seasonStats, const std::filesystem::path& rosterFolder,
                                            const std::string& club, const DemandWeek& week,
                                            const LastSeasonGames& lastSeason);
// The same from the club's roster already read.
std::vector<ContractDemand> getContractInfo(Database& seasonStats, const TeamListFile& list, const std::string& club,
                                            const DemandWeek& week, const LastSeasonGames& lastSeason);

}  // namespace quendara
