#pragma once

// The charts of the game analysis screen, as scenes in the screen's own
// 800 x 600 pixel coordinates: where every disposal of the chosen player or
// side was made, and where every goal and behind was kicked from, with the
// titles and totals printed beside them.

#include <string>
#include <string_view>
#include <vector>

#include "match/engine/MatchState.h"

namespace quendara {

class MatchEventLog;

struct ScreenPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A picture's place on the screen.
struct ChartFrame {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
inline constexpr ChartFrame kGroundFrame{80, 144, 610, 391};
inline constexpr ChartFrame kGroundSmallFrame{350, 304, 433, 278};
inline constexpr ChartFrame kGoalFrame{160, 144, 453, 296};
inline constexpr ChartFrame kGoalSmallFrame{392, 48, 365, 238};
// The room a line of text takes beside the small pictures, whose text is
// drawn larger than the pictures are scaled.
inline constexpr double kSmallChartLine = 18;

// Ground x runs from team 1's goal (0) to team 2's; y across the ground.
ScreenPoint possessionDot(double x, double y, bool small);
// A shot's distance from the goal line its side attacks: both sides' shots
// are folded onto one goal end.
double shotDistance(Side side, double x, int groundLength);
// The goal line is at the top; y across, d the distance out.
ScreenPoint goalDot(double y, double d, bool small);

struct ChartDot {
    enum class Mark { Dot, Square, Key };
    ScreenPoint at;  // centre
    double size = 4;
    bool red = true;
    // A goal chart draws the away side's shots as squares; a Key is a
    // side's shape in outline beside its title (a circle when `red`).
    Mark mark = Mark::Dot;
    bool operator==(const ChartDot&) const = default;
};

struct ChartText {
    std::string text;
    ScreenPoint at;  // top left
    bool red = true;
};

struct ChartScene {
    std::vector<ChartDot> dots;
    std::vector<ChartText> texts;
    std::vector<ChartDot> keys;  // each goal chart title's shape
};

// Choices are the texts of the two side boxes (see resolveChoice).
ChartScene possessionChart(const MatchState& state, const MatchEventLog& log, std::string_view team1Choice,
                           std::string_view team2Choice, bool small);
ChartScene goalChart(const MatchState& state, const MatchEventLog& log, std::string_view team1Choice,
                     std::string_view team2Choice, bool small);

// The individual page's two small charts for one side's choice: the
// possessions first, then the shots added to them.
ChartScene individualCharts(const MatchState& state, const MatchEventLog& log, std::string_view choice, Side side);

// "12.9.81"; "14.36km" for 14 360 metres.
std::string goalTally(int goals, int behinds);
std::string distanceText(double metres);

}  // namespace quendara
