#pragma once

// Small steps the contests of open play share: finding the player of an
// event, confidence moves, commentary lines that name a player, and the
// statistics of a disposal.

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "match/engine/Commentary.h"
#include "match/engine/MatchContext.h"

namespace quendara::play {

// The blank entry that closes every side's array: a name that is found
// nowhere else finds it, and its ratings are all 0.
inline constexpr int kBlankEntry = kTeamEntries - 1;

// The record an event player stands for: his own, or the blank entry when
// the side has nobody in the event.
inline PlayerRecord& eventRecord(MatchState& s, Side side, std::optional<int> entry) {
    return s.team(side).player(entry.value_or(kBlankEntry));
}

inline std::optional<int> ruckEntry(const MatchState& s, Side side) { return s.team(side).slotEntry(kRuckSlot); }

// The home side's share of home-ground advantage in a confidence step.
inline double homeShare(const MatchState& s, Side side) { return side == Side::Team1 ? s.homeGroundAdvantage : 0.0; }

// Confidence rises only while it is at most 1.07, compared in single
// precision.
inline void raiseConfidence(PlayerRecord& p, double step) {
    if (p.confidence <= 1.07f) p.confidence = static_cast<float>(p.confidence + step);
}
// Confidence falls only while it is at least the event's floor.
inline void lowerConfidence(PlayerRecord& p, float floor, double step) {
    if (p.confidence >= floor) p.confidence = static_cast<float>(p.confidence - step);
}

// Toward the goal the side attacks: team 1 plays toward x = 0.
inline double forward(Side side) { return side == Side::Team1 ? -1.0 : 1.0; }

// The ball's position as the statistics take it: rounded down.
inline int floorOf(double v) { return static_cast<int>(std::floor(v)); }

// A disposal counted when it is chosen: kicks or handballs, the analysis
// record with the ball's position, and the quarter statistics of a shown
// match.
inline void countDisposal(MatchContext& ctx, Side side, int entry, AnalysisEvent event) {
    MatchState& s = ctx.state;
    PlayerRecord& p = s.team(side).player(entry);
    const bool kick = event != AnalysisEvent::HBall;
    if (kick) {
        p.kicks += 1;
    } else {
        p.hballs += 1;
    }
    s.handover.pathSide = side;
    ctx.record(side, entry, event, floorOf(s.ballX), floorOf(s.ballY));
    if (s.trackQuarterStats && ctx.hooks.recorder != nullptr) {
        ctx.hooks.recorder->quarterStat(ctx, side, entry, kick);
    }
}

// A commentary text with '%' where the player's name goes.
inline std::string withName(std::string_view pattern, std::string_view name) {
    const std::size_t at = pattern.find('%');
    if (at == std::string_view::npos) return std::string(pattern);
    std::string line;
    line.reserve(pattern.size() + name.size());
    line.append(pattern.substr(0, at)).append(name).append(pattern.substr(at + 1));
    return line;
}

// What a draw past the list of texts does.
enum class Beyond {
    Scroll,   // the lines move up and the newest keeps its text; then the wait
    Wait,     // no line, only the wait
    Nothing,  // no line and no wait
};

// Draws one of the patterns (1..range, range 0 meaning their number) and
// adds it as a line naming the player. No draw, text or wait in a hidden
// match; a wait factor of 0 leaves the wait to the caller.
// Cold, as the other line makers: call it under ctx.shown().
[[gnu::cold]] inline void sayWith(MatchContext& ctx, LineColours colours,
                                  std::initializer_list<std::string_view> patterns, std::string_view name,
                                  double waitFactor = 1.0, int range = 0, Beyond beyond = Beyond::Scroll) {
    if (!ctx.shown()) return;
    const int n = static_cast<int>(patterns.size());
    const int draw = ctx.random.random(range > 0 ? range : n, 1);
    if (draw >= 1 && draw <= n) {
        ctx.observer.commentary(colours, withName(*(patterns.begin() + (draw - 1)), name));
    } else if (beyond == Beyond::Scroll) {
        ctx.observer.commentaryScrollOnly(colours);
    } else if (beyond == Beyond::Nothing) {
        return;
    }
    if (waitFactor > 0) waitDelay(ctx, waitFactor);
}

// The name of a side's entry; empty for nobody.
inline std::string_view nameOf(const MatchState& s, Side side, std::optional<int> entry) {
    return entry ? std::string_view(s.team(side).player(*entry).name) : std::string_view();
}

}  // namespace quendara::play
