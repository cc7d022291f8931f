#pragma once

// The engine's fixed tables and small formulas: kick spreads and
// directions, venue sizes and home-ground advantage, side colours and a
// player's match score.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

struct PlayerRecord;

struct SpreadRange {
    int low;
    int high;
};

// Sideways displacement (ground units) of a kick aimed at lateral third
// 1..3 in zone 1..5.
SpreadRange shortKickSpread(int third, int zone);
SpreadRange longKickSpread(int third, int zone);

// Percent chance that a kick from lateral third `from` in zone `zone`
// lands in third `to` (all 1-based). The same for both sides.
int kickDirection(int to, int from, int zone);

// The grounds the tables know, spelled as the ground choices show them.
const std::vector<std::string>& groundNames();
// Whether the tables know a ground (letter case aside).
bool isKnownGround(std::string_view venue);
int getGroundLength(std::string_view venue);
int getGroundWidth(std::string_view venue);
float getHomeGroundAdvantage(std::string_view venue, bool interstate);

// Colours as the forms take them (0xBBGGRR).
std::int32_t getForeColour(bool team1);
std::int32_t getBackColour();

int calcMatchScore(const PlayerRecord& p);

}  // namespace quendara
