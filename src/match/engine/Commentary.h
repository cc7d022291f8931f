#pragma once

// Adding commentary lines. Callers build text only when the match is shown
// (ctx.shown()); hidden matches neither format nor wait.
// The line makers are cold, so the compiler moves their callers' text
// lists out of the code a hidden match runs through.

#include <initializer_list>
#include <string_view>

#include "match/engine/MatchObserver.h"
#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

// A line in the given colours, then the wait of matchDelay.
[[gnu::cold]] void say(MatchContext& ctx, LineColours colours, std::string_view text);
// One of the texts chosen by a draw of 1..range (range 0: the number of
// texts); a draw beyond the texts scrolls without a new text. Then the wait.
[[gnu::cold]] void sayOneOf(MatchContext& ctx, LineColours colours, std::initializer_list<std::string_view> texts,
                            int range = 0);
// The player's name directly followed by one of the texts, chosen as above.
[[gnu::cold]] void sayNamed(MatchContext& ctx, LineColours colours, std::string_view name,
                            std::initializer_list<std::string_view> texts, int range = 0);
// A wait of factor x matchDelay when the match is shown.
void waitDelay(MatchContext& ctx, double factor = 1.0);

// A neutral line saying where the ball is (nothing in team 1's forward
// fifty), then the wait.
[[gnu::cold]] void commentaryPos(MatchContext& ctx);
// The distance of a set shot by the side, in the colours of the line
// before, on seven draws of twelve; then the wait.
[[gnu::cold]] void commentaryShot(MatchContext& ctx, Side side);

}  // namespace quendara
