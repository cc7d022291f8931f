/*
 * Looks up each club's record file in turn and takes the first entry of its champion top five,
 * giving one row per club passed in, whatever happens to its file.
 */
#include "stats/ClubChampionsList.h"

#include "data/GameError.h"
#include "data/records/ClubRecordFile.h"

namespace quendara::stats {

std::vector<std::pair<std::string, std::string>> clubChampionsList(const std::filesystem::path& rosterPath,
                                                                   const std::vector<std::string>& clubs) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& club : clubs) {
        std::string champion;
        // The list only reads: a club it cannot read is shown without one.
        try {
            const std::filesystem::path file = clubRecordPath(rosterPath, club);
            std::error_code ec;
            // The error_code form makes a failed file check count as missing instead of throwing.
            // Only a GameError is absorbed below; other exceptions reach the caller.
            if (std::filesystem::exists(file, ec)) champion = readClubRecord(file).championTop5[0];
        } catch (const GameError&) {
            champion.clear();
        }
        rows.emplace_back(club, champion);
    }
    return rows;
}

}  // namespace quendara::stats
