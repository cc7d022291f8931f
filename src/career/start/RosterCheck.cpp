/*
 * Decides whether a roster list's folders make up the league, and pairs each folder with the
 * club's proper spelling. checkRoster scans the disk and leaves the rule on names to
 * leagueClubsOnly, which works on plain names too; both go by the fixed list in leagueClubs.
 */
#include "career/start/RosterCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "data/FileNames.h"

namespace quendara {

const std::vector<std::string>& leagueClubs() {
    static const std::vector<std::string> clubs = {"Blues",   "Bombers", "Bulldogs", "Cats",  "Crows",     "Demons",
                                                   "Dockers", "Eagles",  "Giants",   "Hawks", "Kangaroos", "Lions",
                                                   "Magpies", "Power",   "Saints",   "Suns",  "Swans",     "Tigers"};
    return clubs;
}

namespace {

bool isLeagueClub(const std::string& properName) {
    return std::find(leagueClubs().begin(), leagueClubs().end(), properName) != leagueClubs().end();
}

}  // namespace

bool leagueClubsOnly(const std::vector<std::string>& clubs) {
    std::set<std::string> seen;  // by proper-case name
    for (const std::string& club : clubs) {
        const std::string name = properCase(club);
        // "Bombers" and "bombers" side by side would be one club twice.
        if ((name != kExtrasClub && !isLeagueClub(name)) || !seen.insert(name).second) return false;
    }
    // Strangers and repeats are already ruled out, so this finds only missing clubs: 17 clubs and
    // the pool make 18 names, yet fail here.
    return std::all_of(leagueClubs().begin(), leagueClubs().end(),
                       [&](const std::string& club) { return seen.count(club) > 0; });
}

RosterCheck checkRoster(const std::filesystem::path& listFolder) {
    RosterCheck check;
    std::map<std::string, std::filesystem::path> found;  // by proper-case name
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(listFolder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc)) continue;
        names.push_back(nameFromPath(it->path()));
        // For two folders of one club emplace keeps the first, but names holds both, so
        // leagueClubsOnly still sees the repeat and refuses.
        found.emplace(properCase(names.back()), it->path());
    }
    // A list folder that cannot be opened leaves names empty as well, so it too counts as having
    // no teams.
    check.noTeams = names.empty();
    if (ec || check.noTeams || !leagueClubsOnly(names)) return check;
    // Every club is known to be in the map by now, so at() does not throw.
    for (const std::string& club : leagueClubs()) check.folders.push_back({found.at(club), club});
    if (const auto f = found.find(std::string(kExtrasClub)); f != found.end()) {
        check.folders.push_back({f->second, std::string(kExtrasClub)});
    }
    check.ok = true;
    return check;
}

}  // namespace quendara
