/*
 * Turns the ball's position into one spoken line for a shown match. A text is drawn at random, the
 * club or the distance is put into it, and the result goes to the observer, followed by a wait.
 * Both functions leave before their draw when the match is hidden, so a hidden match takes no
 * numbers from ctx.random here.
 */
#include "match/engine/contests/PlayCommentary.h"

#include <array>
#include <string>
#include <string_view>

#include "match/engine/Commentary.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"

namespace quendara {

namespace {

// '%' stands for the club.
constexpr std::array<std::string_view, 8> kAttackLines = {
    "the balls in the % forward line",
    "it's deep in the % attack",
    "it's just outside the % attacking zone",
    "it's at the forward line for the %",
    "it's just outside the % forward fifty",
    "it's in the forward line for the %",
    "the balls in the center half forward line for %",
    "it's at the % center half forward",
};
constexpr std::array<std::string_view, 8> kDeepAwayLines = {
    "the balls inside the % forward fifty",
    "it's deep in the % attack",
    "it's in the % attacking zone",
    "it's inside the forward fifty for the %",
    "it's deep inside the % forward fifty",
    "the balls deep into the % attack",
    "the balls in the % danger zone",
    "it's deep in the attack for %",
};
constexpr std::array<std::string_view, 8> kCentreLines = {
    "the balls in the center",
    "the balls on the wing",
    "it's in the midfield",
    "it's in the middle of the ground",
    "the balls in the middle",
    "it's at the center of the field ",
    "the balls at the center of the ground",
    "it's in the middle",
};

// Replaces the first '%' only. A pattern without one comes back unchanged, which is why the centre
// lines can be filled with an empty club.
std::string fill(std::string_view pattern, std::string_view club) {
    const std::size_t at = pattern.find('%');
    if (at == std::string_view::npos) return std::string(pattern);
    std::string line(pattern.substr(0, at));
    line.append(club).append(pattern.substr(at + 1));
    return line;
}

}  // namespace

void commentaryPos(MatchContext& ctx) {
    if (!ctx.shown()) return;
    const MatchState& s = ctx.state;
    const std::array<std::string_view, 8>* lines = nullptr;
    std::string_view club;
    // Tested before the zones, so the last 50 units at the high-x end get the deep lines whatever
    // ballZone holds. A zone outside 2 to 4 leaves lines null: no draw is made, but the wait still
    // follows.
    if (s.ballX > s.groundLength - 50) {
        lines = &kDeepAwayLines;
        club = s.awayTeam();
    } else if (s.ballZone == 2) {
        lines = &kAttackLines;
        club = s.homeTeam();
    } else if (s.ballZone == 3) {
        lines = &kCentreLines;
    } else if (s.ballZone == 4) {
        lines = &kAttackLines;
        club = s.awayTeam();
    }
    if (lines != nullptr) {
        const int draw = ctx.random.random(8, 1);
        ctx.observer.commentary(LineColours::Neutral, fill((*lines)[static_cast<std::size_t>(draw - 1)], club));
    }
    waitDelay(ctx);
}

void commentaryShot(MatchContext& ctx, Side side) {
    if (!ctx.shown()) return;
    const MatchState& s = ctx.state;
    // Only the distance along the length counts, not the angle. Team 1 shoots toward x = 0; on a
    // ground 160 long with the ball at 120, team 2 is 40 out.
    const double out = side == Side::Team1 ? s.ballX : s.groundLength - s.ballX;
    const std::string d = std::to_string(static_cast<long long>(roundHalfEven(out)));
    // Twelve draws share seven texts, so 8 to 12 say nothing and only wait.
    const int draw = ctx.random.random(12, 1);
    std::string line;
    switch (draw) {
    case 1: line = "the balls " + d + " out"; break;
    case 2: line = "he's " + d + " out from goal"; break;
    case 3: line = "he'll be having a shot from " + d; break;
    case 4: line = "he's about " + d + " out"; break;
    case 5: line = "he'll line up from " + d; break;
    case 6: line = "he'll kick from " + d; break;
    case 7: line = "it's " + d + " out"; break;
    default: break;
    }
    if (!line.empty()) ctx.observer.commentaryKeepColours(line);
    waitDelay(ctx);
}

}  // namespace quendara
