/*
 * Holds the fixed table of clubs and answers two kinds of question from it: which clubs played in
 * a given season, and what to show for a nickname. Both name conversions go through careerClub, so
 * they accept exactly the same nicknames.
 */
#include "stats/ClubRegistry.h"

#include <strings.h>

#include "data/Lookups.h"

namespace quendara::stats {

// The clubs' codes live in one table, clubCode's.
const std::vector<Club>& clubRegistry() {
    static const std::vector<Club> clubs = {
        {"Blues", "Carlton", 0, 0},        {"Bombers", "Essendon", 0, 0},    {"Bulldogs", "Western Bulldogs", 0, 0},
        {"Cats", "Geelong", 0, 0},         {"Crows", "Adelaide", 0, 0},      {"Demons", "Melbourne", 0, 0},
        {"Dockers", "Fremantle", 1995, 0}, {"Giants", "GWS", 2012, 0},       {"Eagles", "West Coast", 0, 0},
        {"Fitzroy", "Fitzroy", 0, 1996},   {"Hawks", "Hawthorn", 0, 0},      {"Kangaroos", "Kangaroos", 0, 0},
        {"Lions", "Brisbane", 0, 0},       {"Magpies", "Collingwood", 0, 0}, {"Power", "Port Adelaide", 1997, 0},
        {"Saints", "St Kilda", 0, 0},      {"Suns", "Gold Coast", 2011, 0},  {"Swans", "Sydney", 0, 0},
        {"Tigers", "Richmond", 0, 0},
    };
    return clubs;
}

std::vector<std::string> clubsOfSeason(int season) {
    std::vector<std::string> out;
    for (const Club& c : clubRegistry()) {
        // Zero leaves that end open and both bounds are inclusive: 1996 still lists Fitzroy but
        // not Power, while 1997 lists Power without Fitzroy.
        if ((c.firstSeason == 0 || season >= c.firstSeason) && (c.lastSeason == 0 || season <= c.lastSeason))
            out.emplace_back(c.nickname);
    }
    return out;
}

namespace {

// Career rows only ever name clubs of the career, so Fitzroy, which left
// before any career, converts like an unknown text.
const Club* careerClub(std::string_view nickname) {
    for (const Club& c : clubRegistry()) {
        // Sizes are compared first because a string_view need not end in a null, and strncasecmp
        // alone would accept a nickname that merely starts with the given text. Case is ignored.
        if (c.lastSeason == 0 && c.nickname.size() == nickname.size() &&
            strncasecmp(c.nickname.data(), nickname.data(), nickname.size()) == 0)
            return &c;
    }
    return nullptr;
}

}  // namespace

std::string convertName(std::string_view nickname) {
    const Club* c = careerClub(nickname);
    return c ? std::string(c->fullName) : std::string();
}

std::string convertNameOpp(std::string_view nickname) {
    return careerClub(nickname) ? clubCode(nickname) : std::string();
}

}  // namespace quendara::stats
