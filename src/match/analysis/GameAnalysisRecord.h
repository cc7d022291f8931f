#pragma once

// What the match analysis keeps of one player during a match, beyond his
// match statistics: the outcome of each disposal, where he disposed of the
// ball, where his scores came from, his hit-outs and runs, and what his
// direct opponents did against him. Lives as long as the match; never
// stored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

// Where a goal or behind was kicked from.
enum class ShotFrom : std::uint8_t { Mark, Run };
constexpr std::string_view shotFromText(ShotFrom f) { return f == ShotFrom::Mark ? "mark" : "run"; }

// The outcomes of one kind of disposal.
struct DisposalOutcomes {
    std::int32_t count = 0;
    std::int32_t teamMark = 0;   // a mark or free kick of his own side next
    std::int32_t oppMark = 0;    // a mark or free kick of the other side
    std::int32_t teamCrumb = 0;  // a loose ball won by his side
    std::int32_t oppCrumb = 0;   // a loose ball won by the other side
    std::int32_t stop = 0;       // the next ruck contest

    bool operator==(const DisposalOutcomes&) const = default;
};

// One disposal: ball position, quarter (1..4; 10, 11 in extra time) and
// the quarter clock.
struct DisposalPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t quarter = 0;
    std::int16_t minutes = 0;
    std::int16_t seconds = 0;

    bool operator==(const DisposalPoint&) const = default;
};

struct ShotPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    ShotFrom from = ShotFrom::Mark;

    bool operator==(const ShotPoint&) const = default;
};

// The lists hold one element per event, in match order (no blank element).
struct GameAnalysisRecord {
    DisposalOutcomes shortKick;
    DisposalOutcomes longKick;
    DisposalOutcomes handball;
    std::vector<DisposalPoint> disposals;
    // By the ball's zone 1..5 at the event; index 0 unused.
    std::array<std::int32_t, 6> zoneKicks{};
    std::array<std::int32_t, 6> zoneHballs{};
    std::array<std::int32_t, 6> zoneMarks{};
    std::int32_t balkSuccess = 0;
    std::int32_t balkBallUp = 0;
    std::int32_t balkCaught = 0;
    std::int32_t markCon = 0;
    std::int32_t markPack = 0;
    std::int32_t markUncon = 0;
    std::vector<ShotPoint> goals;
    std::vector<ShotPoint> behinds;
    std::int32_t goalAssists = 0;
    std::int32_t hitOutDirect = 0;
    std::int32_t hitOutAdv = 0;
    std::int32_t hitOutDis = 0;
    std::int32_t hitOutStop = 0;
    // What the players he faced did.
    std::int32_t oppKicks = 0;
    std::int32_t oppMarks = 0;
    std::int32_t oppHballs = 0;
    std::int32_t oppGoals = 0;
    std::int32_t oppBehinds = 0;
    std::int32_t oppHitOuts = 0;
    std::int32_t oppTackles = 0;
    std::int32_t oppClearances = 0;  // no event feeds it
    std::int32_t oppClangers = 0;
    std::int32_t oppIns50 = 0;
    std::int32_t oppRebounds = 0;
    std::int32_t distanceRun = 0;  // metres

    bool operator==(const GameAnalysisRecord&) const = default;
};

// Kicks and handballs of one player by quarter (1..4 at index 0..3), for a
// shown match. An entry without a name counts nothing.
struct QuarterPossessions {
    std::string playerName;
    std::array<std::int32_t, 4> quarterKicks{};
    std::array<std::int32_t, 4> quarterHandballs{};

    bool operator==(const QuarterPossessions&) const = default;
};

}  // namespace quendara
