/*
 * Serves the Training screen's groups from the season statistics database, which each fetching
 * call opens read-only for itself. A stored group text goes through groupPlayerNames to become
 * names, and groupRows turns the names into grid rows.
 */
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

// Entry 0 is true without a look at the lists; an index past the end is false.
bool isWholeClub(const TrainingGroupList& groups, std::size_t index) {
    if (index == 0) return true;
    return index < groups.queries.size() && groupPlayerNames(groups.queries[index]).empty();
}

std::vector<std::string> clubPlayerNames(const std::filesystem::path& seasonStatsDb, const std::string& club) {
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    return developmentratings::trainedNamesOfClub(db, club);
}

// No `only` at all means the whole club, while an empty list of names gives no rows.
std::vector<GroupRow> groupRows(const std::filesystem::path& seasonStatsDb, const std::string& club,
                                const std::optional<std::vector<std::string>>& only) {
    Database db(seasonStatsDb, OpenMode::ReadOnly);
    std::vector<GroupRow> rows;
    auto add = [&rows](const std::vector<developmentratings::GroupMember>& members) {
        for (const developmentratings::GroupMember& m : members) {
            const PlimRow& p = m.plim;
            // Filled by position, so the order must follow GroupRow's fields: r comes first here,
            // not bf.
            rows.push_back({p.name, p.r, p.bf, p.b, p.c, p.f, p.ff, p.k, p.nk, m.pos1, m.pos2, m.pos3, m.keyPos, m.dob,
                            m.overall});
        }
    };
    if (!only) {
        add(developmentratings::trainedGroupRows(db, club));
        return rows;
    }
    // One bound name at a time keeps the text fixed whatever the names hold.
    for (const std::string& name : *only) add(developmentratings::groupRowOf(db, club, name));
    // The rows were fetched in the order of `only`; the grid wants them by name.
    std::sort(rows.begin(), rows.end(), [](const GroupRow& a, const GroupRow& b) { return a.name < b.name; });
    return rows;
}

// A text that parsePosition does not know comes back unchanged.
std::string zoneCode(const std::string& zone) {
    const auto position = parsePosition(zone);
    return position ? std::string(positionCode(*position)) : zone;
}

}  // namespace quendara
