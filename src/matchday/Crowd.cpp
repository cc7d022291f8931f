/*
 * Draws a match's crowd from fixed tables. A pairing listed as a derby is settled by one draw from
 * its own range; otherwise each club adds a draw of its own. Clubs are matched by exact,
 * case-sensitive nickname.
 */
#include "matchday/Crowd.h"

#include <array>
#include <string_view>

#include "data/Random.h"

namespace quendara {

namespace {

// The order of `a` and `b` does not matter, since `derbyRange` tries both ways round.
struct Derby {
    std::string_view a;
    std::string_view b;
    CrowdRange range;
};

// One row is enough for a pairing; the first that fits is taken.
constexpr std::array<Derby, 5> kDerbies = {{
    {"Blues", "Magpies", {60000, 95000}},
    {"Blues", "Bombers", {60000, 90000}},
    {"Magpies", "Bombers", {60000, 95000}},
    {"Power", "Crows", {35000, 45000}},
    {"Dockers", "Eagles", {35000, 40000}},
}};

struct ClubRow {
    std::string_view club;
    ClubCrowd crowd;
};

// Giants and Suns draw like the other young clubs outside the big markets.
constexpr std::array<ClubRow, 18> kClubs = {{
    {"Blues", {{8000, 25000}, {4000, 17000}}},
    {"Bombers", {{12000, 40000}, {8000, 23000}}},
    {"Bulldogs", {{5000, 22000}, {2000, 12000}}},
    {"Cats", {{10000, 26000}, {6000, 14000}}},
    {"Crows", {{15000, 30000}, {3000, 18000}}},
    {"Demons", {{7000, 24000}, {3000, 14000}}},
    {"Dockers", {{8000, 20000}, {1000, 10000}}},
    {"Eagles", {{13000, 30000}, {3000, 13000}}},
    {"Giants", {{7000, 20000}, {1000, 10000}}},
    {"Hawks", {{12000, 28000}, {5000, 18000}}},
    {"Kangaroos", {{5000, 23000}, {2000, 16000}}},
    {"Lions", {{11000, 20000}, {1000, 13000}}},
    {"Magpies", {{11000, 32000}, {7000, 20000}}},
    {"Power", {{14000, 29000}, {3000, 13000}}},
    {"Saints", {{9000, 23000}, {3000, 15000}}},
    {"Suns", {{7000, 18000}, {1000, 10000}}},
    {"Swans", {{8000, 23000}, {2000, 13000}}},
    {"Tigers", {{10000, 26000}, {5000, 18000}}},
}};

// The generator takes the upper bound first, the reverse of the order in `CrowdRange`.
int draw(Random& random, CrowdRange r) { return random.random(r.high, r.low); }

}  // namespace

std::optional<CrowdRange> derbyRange(const std::string& homeTeam, const std::string& awayTeam) {
    for (const Derby& d : kDerbies) {
        if ((homeTeam == d.a && awayTeam == d.b) || (homeTeam == d.b && awayTeam == d.a)) return d.range;
    }
    return std::nullopt;
}

std::optional<ClubCrowd> clubCrowd(const std::string& nickname) {
    for (const ClubRow& row : kClubs) {
        if (nickname == row.club) return row.crowd;
    }
    return std::nullopt;
}

// Blues at home to Cats draw 8000 to 25000 plus 6000 to 14000, so between 14000 and 39000. Two
// unknown clubs give 0, which `crowdCaption` shows as "TBA". The home draw comes first; swapping
// the two would change which random number each club gets.
int getCrowd(Random& random, const std::string& homeTeam, const std::string& awayTeam) {
    if (const auto derby = derbyRange(homeTeam, awayTeam)) return draw(random, *derby);
    int crowd = 0;
    if (const auto home = clubCrowd(homeTeam)) crowd += draw(random, home->home);
    if (const auto away = clubCrowd(awayTeam)) crowd += draw(random, away->away);
    return crowd;
}

}  // namespace quendara
