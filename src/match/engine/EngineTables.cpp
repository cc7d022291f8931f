/*
 * Constant tables for kicks and venues, with the lookups that read them and the match score
 * formula. Kick lookups take 1-based thirds and zones and index without a check, so callers must
 * stay in range. Venue lookups share one search by name and fall back to fixed values when the
 * ground is unknown.
 */
#include "match/engine/EngineTables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "data/records/PlayerRecord.h"

namespace quendara {

namespace {

// (hi, lo) by zone 1..5.
constexpr std::array<std::pair<int, int>, 5> kShortSpread{{{15, 5}, {18, 7}, {20, 10}, {18, 7}, {15, 5}}};
// Same layout as the short table, and also mirrored around zone 3, where the spread is widest.
constexpr std::array<std::pair<int, int>, 5> kLongSpread{{{20, 10}, {25, 13}, {30, 15}, {25, 13}, {20, 10}}};

// Thirds 1 and 3 mirror each other and third 2 straddles zero. For a short kick in zone 3 (hi 20,
// lo 10), third 1 gives 10..20, third 2 gives -10..10 and third 3 gives -20..-10.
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
    {{70, 25, 5}, {20, 60, 20}, {5, 25, 70}},   {{60, 30, 10}, {20, 60, 20}, {10, 30, 60}},
    {{50, 30, 20}, {20, 60, 20}, {20, 30, 50}}, {{42, 38, 20}, {26, 48, 26}, {20, 38, 42}},
    {{40, 45, 15}, {35, 30, 35}, {15, 45, 40}},
};

struct Venue {
    std::string_view name;
    int length;
    float advantage;
};

// Every ground the game knows, in the order the ground choices list them,
// spelled as shown; lookups ignore letter case, so fixture rows in capitals
// find the same ground.
constexpr Venue kVenues[] = {
    {"Adelaide Oval", 166, 0.17f},
    {"Blundstone Arena", 162, 0.1f},
    {"Canberra Oval", 160, 0.1f},
    {"Gabba", 156, 0.17f},
    {"GIANTS Stadium", 162, 0.15f},
    {"GMHBA Stadium", 167, 0.15f},
    {"Mars Stadium", 160, 0.13f},
    {"Marvel Stadium", 160, 0.1f},
    {"MCG", 162, 0.1f},
    {"Metricon Stadium", 155, 0.15f},
    {"Optus Stadium", 165, 0.17f},
    {"Riverway Stadium", 163, 0.12f},
    {"SCG", 155, 0.2f},
    {"TIO Stadium", 163, 0.12f},
    {"TIO Traeger Park", 168, 0.12f},
    {"UTAS Stadium", 163, 0.15f},
};

// The form of std::equal with both ends also compares lengths, so a mere prefix doesn't match. The
// casts are needed because toupper is undefined for negative char values.
bool sameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// The result points into the constant table, so it stays valid; null means the ground is unknown.
const Venue* findVenue(std::string_view venue) {
    for (const Venue& v : kVenues) {
        if (sameLetters(v.name, venue)) return &v;
    }
    return nullptr;
}

}  // namespace

SpreadRange shortKickSpread(int third, int zone) { return spread(kShortSpread, third, zone); }
SpreadRange longKickSpread(int third, int zone) { return spread(kLongSpread, third, zone); }

// The table is indexed by from before to, the reverse of the parameter order: to 2, from 1 in zone
// 4 reads the row 42, 38, 20 and gives 38. Each row adds up to 100, which an edit must keep.
int kickDirection(int to, int from, int zone) { return kDirection[zone - 1][from - 1][to - 1]; }

const std::vector<std::string>& groundNames() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Venue& v : kVenues) out.emplace_back(v.name);
        return out;
    }();
    return names;
}

bool isKnownGround(std::string_view venue) { return findVenue(venue) != nullptr; }

int getGroundLength(std::string_view venue) {
    const Venue* v = findVenue(venue);
    return v != nullptr ? v->length : 170;
}

int getGroundWidth(std::string_view) { return 165; }

float getHomeGroundAdvantage(std::string_view venue, bool interstate) {
    // Interstate overrides the venue: the Gabba's 0.17 becomes 0.15, while an unknown ground that
    // isn't interstate gives 0.1.
    if (interstate) return 0.15f;
    const Venue* v = findVenue(venue);
    return v != nullptr ? v->advantage : 0.1f;
}

std::int32_t getForeColour(bool team1) { return team1 ? 0 : 0x800000; }
std::int32_t getBackColour() { return 0xFFFFFF; }

// For example, 10 kicks, 5 handballs, 4 marks, 2 tackles, 1 free for, 1 free against and 1 goal
// score 30 + 10 + 12 + 8 + 1 - 3 + 6 = 64.
int calcMatchScore(const PlayerRecord& p) {
    const double score = 3.0 * p.kicks + 2.0 * p.hballs + 3.0 * p.marks + 4.0 * p.tackles + p.freeF - 3.0 * p.freeA +
                         p.hitOuts + 6.0 * p.goals + p.behinds;
    return static_cast<int>(std::nearbyint(score));
}

}  // namespace quendara
