/*
 * Picks one text by a single draw from the match's random source and hands it to the observer,
 * with the player's name in front where asked.
 */
#include "match/engine/contests/ContestLines.h"

#include <string>

#include "match/engine/MatchContext.h"

namespace quendara {

namespace {
// A reference without a player gives an empty name, so the phrase is then shown alone.
std::string nameOf(const MatchContext& ctx, PlayerRef p) {
    return p.valid() ? ctx.state.player(p).name : std::string();
}

template <typename T>
const T& drawn(MatchContext& ctx, std::initializer_list<T> items) {
    // The list must not be empty. The draw is 1-based: with three items a draw of 3 reads offset
    // 2, the last one.
    const int n = static_cast<int>(items.size());
    const int draw = ctx.random.random(n, 1);
    return *(items.begin() + (draw - 1));
}
}  // namespace

void lineOneOf(MatchContext& ctx, LineColours colours, std::initializer_list<std::string_view> texts) {
    ctx.observer.commentary(colours, drawn(ctx, texts));
}

void nameLineOneOf(MatchContext& ctx, LineColours colours, PlayerRef player,
                   std::initializer_list<std::string_view> phrases) {
    const std::string_view phrase = drawn(ctx, phrases);
    ctx.observer.commentary(colours, nameOf(ctx, player).append(phrase));
}

void namedLineOneOf(MatchContext& ctx, LineColours colours, PlayerRef player, std::initializer_list<NamedText> texts) {
    const NamedText& t = drawn(ctx, texts);
    if (t.named) {
        ctx.observer.commentary(colours, nameOf(ctx, player).append(t.text));
    } else {
        ctx.observer.commentary(colours, t.text);
    }
}

}  // namespace quendara
