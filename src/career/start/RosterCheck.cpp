#include "career/start/RosterCheck.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "data/FileNames.h"

namespace quendara {

const std::vector<std::string>& leagueClubs() {
    static const std::vector<std::string> clubs = {"Blues",   "Bombers", "Bulldogs", "Cats",  "Crows",     "Demons",
                                                   "Dockers", "Eagles",  "Giants",   "Hawks", "Kangaroos", "Lions",
                                                   "Magpies", "Power",   "Saints",   "Suns",  "Swans",     "Tigers"};
    return clubs;
}

RosterCheck checkRoster(const std::filesystem::path& listFolder) {
    RosterCheck check;
    std::map<std::string, std::filesystem::path> found;  // by proper-case name
    bool foreignOrTwice = false;
    int folders = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(listFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc)) continue;
        ++folders;
        const std::string name = properCase(nameFromPath(it->path()));
        const bool known =
            name == kExtrasClub || std::find(leagueClubs().begin(), leagueClubs().end(), name) != leagueClubs().end();
        // "Bombers" and "bombers" side by side would be one club twice.
        if (!known || !found.emplace(name, it->path()).second) foreignOrTwice = true;
    }
    check.noTeams = folders == 0;
    if (ec || check.noTeams || foreignOrTwice) return check;
    for (const std::string& club : leagueClubs()) {
        const auto f = found.find(club);
        if (f == found.end()) return check;
        check.folders.push_back({f->second, club});
    }
    if (const auto f = found.find(std::string(kExtrasClub)); f != found.end()) {
        check.folders.push_back({f->second, std::string(kExtrasClub)});
    }
    check.ok = true;
    return check;
}

}  // namespace quendara
