/*
 * Ranks a club's players for re-signing by contract value, favouring those in their last year. The
 * names come from the season database, opened read-only, while the ratings behind each score come
 * from the club's roster file.
 */
#include "market/ResignPriority.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "market/ContractValue.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

fs::path seasonStatsPath(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonStatsDb);
}

}  // namespace

std::vector<std::string> resignPriority(const fs::path& careerFolder, const fs::path& rosterFolder,
                                        const std::string& club, double rookieListFactor, CareerStore* store) {
    Database db(store, seasonStatsPath(careerFolder), OpenMode::ReadOnly);
    // The roster file is read only when there is somebody to look up.
    std::shared_ptr<const TeamListFile> list;

    std::vector<std::pair<std::string, int>> scored;
    auto addGroup = [&](bool lastYear, int bonus) {
        for (const std::string& name : marketratings::resignGroup(db, club, lastYear)) {
            if (!list) list = readSharedTeamList(store, rosterFolder, club);
            // A player in the database but not in the roster file is scored as a blank record, so
            // he keeps a place in the order.
            const PlayerRecord* found = findListPlayer(*list, name);
            const PlayerRecord blank;
            const PlayerRecord& p = found ? *found : blank;
            scored.emplace_back(name,
                                calcContractValue(p.overall, p.potential, 0, p.lineupType, rookieListFactor) + bonus);
        }
    };
    // A last-year player valued at 40 scores 140 and passes a longer-signed one valued at 120.
    // Adding this group first also puts it ahead on equal scores, as the sort is stable.
    addGroup(true, 100);
    addGroup(false, 0);

    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> order{std::string()};
    for (auto& [name, score] : scored) order.push_back(std::move(name));
    return order;
}

}  // namespace quendara
