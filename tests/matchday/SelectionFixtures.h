#pragma once

// Small rosters for selection tests: each player named for what he is,
// fit, in form 0, with a rating on the 0 to 10 scale.

#include <string>

#include "data/records/TeamList.h"

namespace quendara::test {

inline PlayerRecord candidate(const std::string& name, const std::string& pos, bool key, float overall,
                              const std::string& second = "", const std::string& third = "") {
    PlayerRecord p;
    const auto space = name.find(' ');
    p.firstName = name.substr(0, space);
    p.surname = space == std::string::npos ? "" : name.substr(space + 1);
    p.name = name;
    p.team = "Blues";
    p.preferredPos = StoredPosition::fromText(pos);
    p.secondaryPos = StoredPosition::fromText(second);
    p.thirdPos = StoredPosition::fromText(third);
    p.keyPos = key;
    p.overall = overall;
    p.available = -1;
    p.lineupType = "n";
    p.playerType = 1;
    p.injuries = {InjuryEntry{}};
    p.reports = {ReportEntry{}};
    return p;
}

inline InjuryEntry injury(const std::string& kind, float effect) {
    InjuryEntry i;
    i.injuryType = kind;
    i.injuryEffect = effect;
    i.injuryLength = 3;
    return i;
}

inline ReportEntry report(const std::string& offence, int weeks) {
    ReportEntry r;
    r.reportType = offence;
    r.reportWeeks = static_cast<std::int16_t>(weeks);
    return r;
}

// A sound club: 2 key and 2 other forward-fifty players, 4 forwards, 7
// centres, 4 backs, 2 key and 2 other back-fifty players and 2 rucks (25).
inline TeamListFile soundRoster() {
    TeamListFile list = newTeamList();
    int n = 0;
    auto add = [&](const std::string& pos, bool key, int count) {
        for (int i = 0; i < count; ++i) {
            ++n;
            list.players.push_back(candidate("Blues P" + std::to_string(n), pos, key, 5.0f + 0.1f * (n % 7)));
        }
    };
    add("Forward Fifty", true, 2);
    add("Forward Fifty", false, 2);
    add("Forward", true, 2);
    add("Forward", false, 2);
    add("Center", false, 7);
    add("Back", true, 2);
    add("Back", false, 2);
    add("Back Fifty", true, 2);
    add("Back Fifty", false, 2);
    add("Ruck", true, 2);
    return list;
}

}  // namespace quendara::test
