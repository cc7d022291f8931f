#include "match/engine/EngineTables.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "data/PlayerRecord.h"

namespace quendara {

namespace {

// (hi, lo) by zone 1..5.
constexpr std::array<std::pair<int, int>, 5> kShortSpread{{{15, 5}, {18, 7}, {20, 10}, {18, 7}, {15, 5}}};
constexpr std::array<std::pair<int, int>, 5> kLongSpread{{{20, 10}, {25, 13}, {30, 15}, {25, 13}, {20, 10}}};

SpreadRange spread(const std::array<std::pair<int, int>, 5>& table, int third, int zone) {
    const auto [hi, lo] = table[static_cast<std::size_t>(zone - 1)];
    switch (third) {
    case 1: return {lo, hi};
    case 2: return {-lo, lo};
    default: return {-hi, -lo};
    }
}

// [zone][from][to]
constexpr int kDirection[5][3][3] = {
    {{70, 25, 5}, {20, 60, 20}, {5, 25, 70}},
    {{60, 30, 10}, {20, 60, 20}, {10, 30, 60}},
    {{50, 30, 20}, {20, 60, 20}, {20, 30, 50}},
    {{42, 38, 20}, {26, 48, 26}, {20, 38, 42}},
    {{40, 45, 15}, {35, 30, 35}, {15, 45, 40}},
};

struct Venue {
    std::string_view name;
    int length;
    float advantage;
};

constexpr Venue kVenues[] = {
    {"ADELAIDE OVAL", 166, 0.17f}, {"GABBA", 156, 0.17f},           {"CANBERRA OVAL", 160, 0.1f},
    {"BLUNDSTONE ARENA", 162, 0.1f}, {"MARS STADIUM", 160, 0.13f},  {"METRICON STADIUM", 155, 0.15f},
    {"RIVERWAY STADIUM", 163, 0.12f}, {"MCG", 162, 0.1f},           {"SCG", 155, 0.2f},
    {"GIANTS STADIUM", 162, 0.15f}, {"GMHBA STADIUM", 167, 0.15f},  {"OPTUS STADIUM", 165, 0.17f},
    {"MARVEL STADIUM", 160, 0.1f},  {"TIO STADIUM", 163, 0.12f},    {"TIO TRAEGER PARK", 168, 0.12f},
    {"UTAS STADIUM", 163, 0.15f},
};

const Venue* findVenue(std::string_view venue) {
    std::string upper(venue);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Venue& v : kVenues) {
        if (v.name == upper) return &v;
    }
    return nullptr;
}

}  // namespace

SpreadRange shortKickSpread(int third, int zone) { return spread(kShortSpread, third, zone); }
SpreadRange longKickSpread(int third, int zone) { return spread(kLongSpread, third, zone); }

int kickDirection(int to, int from, int zone) { return kDirection[zone - 1][from - 1][to - 1]; }

int getGroundLength(std::string_view venue) {
    const Venue* v = findVenue(venue);
    return v != nullptr ? v->length : 170;
}

int getGroundWidth(std::string_view) { return 165; }

float getHomeGroundAdvantage(std::string_view venue, bool interstate) {
    if (interstate) return 0.15f;
    const Venue* v = findVenue(venue);
    return v != nullptr ? v->advantage : 0.1f;
}

std::int32_t getForeColour(bool team1) { return team1 ? 0 : 0x800000; }
std::int32_t getBackColour() { return 0xFFFFFF; }

int calcMatchScore(const PlayerRecord& p) {
    const double score = 3.0 * p.kicks + 2.0 * p.hballs + 3.0 * p.marks + 4.0 * p.tackles + p.freeF - 3.0 * p.freeA +
                         p.hitOuts + 6.0 * p.goals + p.behinds;
    return static_cast<int>(std::nearbyint(score));
}

}  // namespace quendara
