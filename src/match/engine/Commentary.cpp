#include "match/engine/Commentary.h"

#include "match/engine/MatchContext.h"

namespace quendara {

void waitDelay(MatchContext& ctx, double factor) {
    if (ctx.shown()) ctx.observer.wait(ctx.state.matchDelay * factor);
}

void say(MatchContext& ctx, LineColours colours, std::string_view text) {
    ctx.observer.commentary(colours, text);
    waitDelay(ctx);
}

void sayOneOf(MatchContext& ctx, LineColours colours, std::initializer_list<std::string_view> texts, int range) {
    const int n = static_cast<int>(texts.size());
    const int draw = ctx.random.random(range > 0 ? range : n, 1);
    if (draw >= 1 && draw <= n) {
        ctx.observer.commentary(colours, *(texts.begin() + (draw - 1)));
    } else {
        ctx.observer.commentaryScrollOnly(colours);
    }
    waitDelay(ctx);
}

}  // namespace quendara
