#pragma once

// Whether a roster list can start a career: its club folders must be the
// league's 18 clubs, each once, with at most the free-agent pool beside them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/Lookups.h"  // properCase

namespace quendara {

// The league's clubs in the order the game lists them.
const std::vector<std::string>& leagueClubs();

// The free-agent pool's folder.
inline constexpr std::string_view kExtrasClub = "Extras";

struct RosterCheck {
    bool ok = false;
    bool noTeams = false;  // the list holds no folder at all
    // When ok: each club folder of the list as found on disk, and the
    // spelling the career gives it ("bombers" -> "Bombers"), clubs first in
    // league order, then the pool when there is one.
    struct Folder {
        std::filesystem::path source;
        std::string club;
    };
    std::vector<Folder> folders;
};

RosterCheck checkRoster(const std::filesystem::path& listFolder);

// The rule checkRoster keeps, on names alone (a list's folders, or the
// clubs its database will make folders of): the league's clubs, each once
// in any letter case, and at most the pool beside them.
bool leagueClubsOnly(const std::vector<std::string>& clubs);

}  // namespace quendara
