#pragma once

// Commentary lines of the contests, added without a wait (the contests
// wait as long as each event asks). Call these only while the match is
// shown: they draw the text and build it.

#include <initializer_list>
#include <string_view>

#include "match/engine/MatchObserver.h"
#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

// A text that may start with the player's name.
struct NamedText {
    bool named;
    std::string_view text;
};

// One of the texts, drawn 1..n.
[[gnu::cold]] void lineOneOf(MatchContext& ctx, LineColours colours, std::initializer_list<std::string_view> texts);
// The player's name followed by one of the phrases, drawn 1..n.
[[gnu::cold]] void nameLineOneOf(MatchContext& ctx, LineColours colours, PlayerRef player,
                                 std::initializer_list<std::string_view> phrases);
// One of the texts, drawn 1..n; a named text starts with the player's name.
[[gnu::cold]] void namedLineOneOf(MatchContext& ctx, LineColours colours, PlayerRef player,
                                  std::initializer_list<NamedText> texts);

}  // namespace quendara
