#pragma once

// The match clock: timed events take their seconds off it, each tick runs
// the periodic jobs, and 0:00 ends the quarter with its break, extra time
// or full time.

namespace quendara {

struct MatchContext;

// Clock costs of the timed events, in seconds.
inline constexpr int kRuckSeconds = 14;
inline constexpr int kThrowInSeconds = 6;
inline constexpr int kPossessionSeconds = 3;
inline constexpr int kSetShotSeconds = 20;

// Takes a timed event's seconds off the clock and ticks it. Returns false
// when this ended the quarter: the event is then not played.
bool takeClockTime(MatchContext& ctx, int seconds);

// The clock tick: the periodic jobs while the clock runs; at 0:00 the end of
// the quarter.
void displayTime(MatchContext& ctx);
// Reports every 35 events, injuries every 40, time on ground every 8; none
// while the clock still shows the full quarter.
void timebasedfunctions(MatchContext& ctx);
// Credits the minutes played since the last call to the players on the
// ground, by position group and key position.
void calcGameTime(MatchContext& ctx);
// Match minutes played so far, counting extra time as it is played.
int elapsedMatchMinutes(const MatchContext& ctx);

}  // namespace quendara
