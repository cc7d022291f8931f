#pragma once

// What the game form shows of a watched match, worked out apart from any widget: health bars
// and their colours, the players' tooltips, the display speeds, the
// five-line commentary box, the score chart's points and the quarter
// scoreboard's columns.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/engine/MatchObserver.h"
#include "match/engine/MatchState.h"

namespace quendara {

struct InjuryEntry;
struct PlayerRecord;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb&) const = default;
};

// The two sides' colours on the ground, in the commentary and on the score
// chart: each club its own (white text reads on either), the away side in
// its second colour where the two would look alike. A club the table does
// not know plays in a plain blue (home) or red (away).
struct SideColours {
    std::array<Rgb, 2> side;  // Team1, Team2
};
Rgb clubColour(std::string_view nickname, bool second = false);
SideColours matchColours(std::string_view home, std::string_view away);

// The health bar's colour for a fitness value.
Rgb healthColour(float fitness);
// Bar lengths in picture units: full (50) at fitness 1, 0 near 0.35; the
// bench frame counts 15 times finer (750 when full). Never below 0.
double fieldBarLength(float fitness);
double benchBarLength(float fitness);

// Which edge of a slot's label the key-position icon stands at, and which
// end of its health bar stays put while the bar shrinks. The icon is never
// shown on the bench, whose bar counts in the finer bench units.
enum class LabelEdge : std::uint8_t { Left, Right };
struct SlotMarks {
    std::optional<LabelEdge> icon;
    LabelEdge barAnchor = LabelEdge::Left;
    bool bench = false;
};
SlotMarks slotMarks(Side, int slot);

// "K 7, HB 4, DISP 11, M 3, G 2, Hlth 0.87"
std::string playerTooltip(const PlayerRecord&);
// The bench "+" marker's tooltip from the player's last injury entry.
std::string benchInjuryTooltip(const InjuryEntry&);

// Display speeds: seconds waited after an event.
inline constexpr double kSpeedKeys[6] = {3, 2, 1.5, 1, 0.02, 0.00001};  // keys "1".."6"
// Slider position (1..100) to seconds; a position above 100 keeps current.
double speedForPosition(int position, double current);

struct SpeedPreset {
    std::string_view name;
    int position;
    double seconds;
};
inline constexpr std::array<SpeedPreset, 6> kSpeedPresets{{{"Very Slow", 1, 3.0},
                                                           {"Slow", 25, 2.0},
                                                           {"Normal", 50, 1.5},
                                                           {"Fast", 65, 1.0},
                                                           {"Very Fast", 90, 0.02},
                                                           {"Express", 100, 0.01}}};

struct SliderPlace {
    int position = 1;
    std::optional<int> preset;  // index into kSpeedPresets
};
// Seconds to the slider's place (and the preset it names, if any).
SliderPlace positionForSpeed(double seconds);

// The diagnostic scan of the field: the ball placed down the middle of the
// ground (half its length, y = 0, 5, ... 825), as picture positions with a
// caption "x,y" of each ("###").
struct ScanMarker {
    double left = 0;
    double top = 0;
    std::string caption;
};
std::vector<ScanMarker> scanFieldMarkers(int groundLength, int groundWidth);

// The commentary box: line 0 the newest (bottom), line 4 the oldest (top).
struct CommentaryLine {
    std::string text;
    LineColours colours = LineColours::Neutral;
    bool operator==(const CommentaryLine&) const = default;
};

class CommentaryBox {
public:
    static constexpr int kLines = 5;
    CommentaryBox();
    // Every line moves one up; the newest keeps its content.
    void scroll();
    void add(LineColours, std::string_view text);
    void scrollOnly(LineColours);
    void addKeepColours(std::string_view text);
    void rewrite(std::string_view text);
    const CommentaryLine& line(int i) const { return lines_[static_cast<std::size_t>(i)]; }

private:
    std::array<CommentaryLine, kLines> lines_;
};

// The score chart: quarters take 2000 units each from 1000 (full time at
// 9000); the score rises from 5400 (0 points) to 0 (300 points).
struct ChartPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ChartPoint&) const = default;
};

class ScoreChartLine {
public:
    // The new point; a segment runs from previous() to it when hasPrevious().
    ChartPoint add(int quartLength, int minuteInGame, int quarterNum, double score);
    bool hasPrevious() const { return started_ > 1; }
    ChartPoint previous() const { return previous_; }
    int points() const { return started_; }

private:
    ChartPoint previous_;
    ChartPoint newest_;
    int quarterOffset_ = 1000;
    int started_ = 0;
};

// The advanced scoreboard's figures for one side: "OVERALL" (score at each
// quarter's end, column 4 the end of the match with any extra time) and "By
// Quarter" (each quarter alone). Finished quarters show, the quarter being
// played shows its live score, quarters not begun (a break's next one
// included) show nothing; the total is the score so far.
struct BoardColumns {
    std::array<std::optional<Score>, 4> overall{};
    std::array<std::optional<Score>, 4> byQuarter{};
    Score total;
};
BoardColumns boardColumns(const MatchState&, Side);

// A player as the field, the bench and the scoreboard name him: his
// surname, with his first initial when another player of the match has the
// same surname ("J. Dempsey"), his whole name when the initial is shared too.
std::string shortName(const MatchState&, const PlayerRecord&);

// A scoreboard cell: "G.B (P)", so that 0.2 and 2.0 read apart; empty for
// a quarter not played.
std::string boardCell(const std::optional<Score>& score);

// The side's six best players, best first, by kicks + handballs + marks +
// 3 x goals + a quarter of the hit-outs: "Smith, Jones, ...".
std::string bestPlayersText(const MatchState&, Side);
// The side's goal kickers, most goals first: "Smith-3, Jones-1, ".
std::string goalKickersText(const MatchState&, Side);

}  // namespace quendara
