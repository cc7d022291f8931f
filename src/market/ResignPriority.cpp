#include "market/ResignPriority.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/Database.h"
#include "data/FileNames.h"
#include "data/TeamList.h"
#include "market/ContractValue.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

fs::path seasonStatsPath(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonStatsDb);
}

// Database fields of rows written elsewhere may be null.
std::string textOrEmpty(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

}  // namespace

std::vector<std::string> resignPriority(const fs::path& careerFolder, const fs::path& rosterFolder,
                                        const std::string& club, double rookieListFactor) {
    Database db(seasonStatsPath(careerFolder), OpenMode::ReadOnly);
    // The roster file is read only when there is somebody to look up.
    std::shared_ptr<const TeamListFile> list;

    std::vector<std::pair<std::string, int>> scored;
    auto addGroup = [&](std::string_view condition, int bonus) {
        RecordSet rs = db.query(
            "SELECT Name FROM Ratings WHERE team = ? AND " + std::string(condition) + " ORDER BY rowid", {club});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string name = textOrEmpty(rs.value("Name"));
            if (!list) list = readSharedTeamList(rosterFolder, club);
            const PlayerRecord* found = findListPlayer(*list, name);
            const PlayerRecord blank;
            const PlayerRecord& p = found ? *found : blank;
            scored.emplace_back(name,
                                calcContractValue(p.overall, p.potential, 0, p.lineupType, rookieListFactor) + bonus);
        }
    };
    addGroup("contract = 1 AND PendingContract = 0", 100);
    addGroup("contract > 1 AND PendingContract = 0", 0);

    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> order{std::string()};
    for (auto& [name, score] : scored) order.push_back(std::move(name));
    return order;
}

}  // namespace quendara
