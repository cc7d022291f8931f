#include "development/TrainingGroups.h"

#include <algorithm>

#include "data/OleDate.h"
#include "data/Position.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"

namespace quendara {

std::string groupQuery(const std::string& club, const std::vector<std::string>& players) {
    return developmentratings::trainingGroupText(club, players);
}

std::vector<std::string> groupPlayerNames(const std::string& query) {
    return developmentratings::namesInTrainingGroupText(query);
}

bool isWholeClub(const TrainingGroupList& groups, std::size_t index) {
    if (index == 0) return true;
    return index < groups.queries.size() && groupPlayerNames(groups.queries[index]).empty();
}

std::vector<std::string> clubPlayerNames(const std::filesystem::path& seasonStatsDb, const std::string& club) {
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    return developmentratings::trainedNamesOfClub(db, club);
}

std::vector<GroupRow> groupRows(const std::filesystem::path& seasonStatsDb, const std::string& club,
                                const std::optional<std::vector<std::string>>& only) {
    namespace plim = ratings::plim;
    namespace group = developmentratings::group;
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    std::vector<GroupRow> rows;
    auto read = [&rows](RecordSet& rs) {
        for (; !rs.eof(); rs.moveNext()) {
            GroupRow g;
            g.name = rs.getText(plim::kName);
            const auto real = [&rs](std::string_view c) {
                return rs.isNull(c) ? 0.0f : static_cast<float>(rs.getDouble(c));
            };
            const auto text = [&rs](std::string_view c) { return rs.isNull(c) ? std::string() : rs.getText(c); };
            g.r = real(plim::kR), g.bf = real(plim::kBF), g.b = real(plim::kB), g.c = real(plim::kC);
            g.f = real(plim::kF), g.ff = real(plim::kFF), g.k = real(plim::kK), g.nk = real(plim::kNK);
            g.pos1 = text(group::kPos1);
            g.pos2 = text(group::kPos2);
            g.pos3 = text(group::kPos3);
            g.keyPos = !rs.isNull(group::kKeyPos) && rs.getInt(group::kKeyPos) != 0;
            g.dob = rs.isNull(group::kDob) ? 0 : oleFromIso(rs.getText(group::kDob)).value_or(0);
            g.overall = rs.isNull(group::kOverall) ? 0 : rs.getInt(group::kOverall);
            rows.push_back(std::move(g));
        }
    };
    if (!only) {
        RecordSet rs = developmentratings::trainedGroupRows(db, club);
        read(rs);
        return rows;
    }
    // One bound name at a time keeps the text fixed whatever the names hold.
    for (const std::string& name : *only) {
        RecordSet rs = developmentratings::groupRowOf(db, club, name);
        read(rs);
    }
    std::sort(rows.begin(), rows.end(), [](const GroupRow& a, const GroupRow& b) { return a.name < b.name; });
    return rows;
}

std::string zoneCode(const std::string& zone) {
    const auto position = parsePosition(zone);
    return position ? std::string(positionCode(*position)) : zone;
}

}  // namespace quendara
