#pragma once

// The Training screen's players and groups. A group is kept in the club
// record as a name and a stored query text; the text is never run: the
// player names are read out of it and the rows are fetched with bound
// values. The group "ALL" is every player of the club not retired.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quendara {

inline constexpr const char* kAllGroup = "ALL";

// The club record's two parallel lists, from entry 0 ("ALL").
struct TrainingGroupList {
    std::vector<std::string> names;
    std::vector<std::string> queries;
};

// The text stored for a group of these players, in the form earlier groups
// were kept (names quoted with doubled apostrophes).
std::string groupQuery(const std::string& club, const std::vector<std::string>& players);

// The players a stored group names; nothing for a text that names none
// (the "ALL" group's).
std::vector<std::string> groupPlayerNames(const std::string& query);

// Whether the group at `index` is every player: entry 0, or a stored text
// that names nobody.
bool isWholeClub(const TrainingGroupList& groups, std::size_t index);

// A row of the group grid.
struct GroupRow {
    std::string name;
    float r = 0, bf = 0, b = 0, c = 0, f = 0, ff = 0, k = 0, nk = 0;
    std::string pos1, pos2, pos3;
    bool keyPos = false;
    double dob = 0;
    int overall = 0;
};

// The club's players in Ratings that it trains, by name (the screen's
// whole list).
std::vector<std::string> clubPlayerNames(const std::filesystem::path& seasonStatsDb, const std::string& club);

// The rows of a group, by name: every player the club trains with a Plim
// row, or only the named ones.
std::vector<GroupRow> groupRows(const std::filesystem::path& seasonStatsDb, const std::string& club,
                                const std::optional<std::vector<std::string>>& only);

// The grid's shape of a zone name: "Forward Fifty" is "FF" and so on;
// other text as it stands.
std::string zoneCode(const std::string& zone);

}  // namespace quendara
