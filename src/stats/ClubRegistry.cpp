#include "stats/ClubRegistry.h"

#include <strings.h>

#include "data/Lookups.h"

namespace quendara::stats {

const std::vector<Club>& clubRegistry() {
    static const std::vector<Club> clubs = {
        {"Blues", "Carlton", "CA", 0, 0},
        {"Bombers", "Essendon", "ES", 0, 0},
        {"Bulldogs", "Western Bulldogs", "WB", 0, 0},
        {"Cats", "Geelong", "GE", 0, 0},
        {"Crows", "Adelaide", "AD", 0, 0},
        {"Demons", "Melbourne", "ME", 0, 0},
        {"Dockers", "Fremantle", "FR", 1995, 0},
        {"Giants", "GWS", "GW", 2012, 0},
        {"Eagles", "West Coast", "WC", 0, 0},
        {"Fitzroy", "Fitzroy", "", 0, 1996},
        {"Hawks", "Hawthorn", "HW", 0, 0},
        {"Kangaroos", "Kangaroos", "KA", 0, 0},
        {"Lions", "Brisbane", "BR", 0, 0},
        {"Magpies", "Collingwood", "CW", 0, 0},
        {"Power", "Port Adelaide", "PA", 1997, 0},
        {"Saints", "St Kilda", "SK", 0, 0},
        {"Suns", "Gold Coast", "GC", 2011, 0},
        {"Swans", "Sydney", "SY", 0, 0},
        {"Tigers", "Richmond", "RI", 0, 0},
    };
    return clubs;
}

std::vector<std::string> clubsOfSeason(int season) {
    std::vector<std::string> out;
    for (const Club& c : clubRegistry()) {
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
