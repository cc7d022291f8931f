/*
 * Hands commentary lines to the match observer, and after each one pauses for a share of
 * matchDelay if the match is shown. The choosing functions draw from ctx.random, so a call moves
 * the match's random sequence on even when the draw gives no text. Lines about the ball's place
 * read ballX, ballZone and groundLength: Team1 attacks the end at 0, Team2 the end at
 * groundLength.
 */
#include "match/engine/Commentary.h"

#include <array>
#include <string>

#include "data/NumberRules.h"
#include "match/engine/MatchContext.h"

namespace quendara {

void waitDelay(MatchContext& ctx, double factor) {
    if (ctx.shown()) ctx.observer.wait(ctx.state.matchDelay * factor);
}

void say(MatchContext& ctx, LineColours colours, std::string_view text) {
    ctx.observer.commentary(colours, text);
    waitDelay(ctx);
}

// A range larger than the list makes some calls silent: with three texts and range 5, draws 1 to 3
// pick a text and draws 4 and 5 only scroll. A range of 0 or less falls back to the list size, so
// a text is then certain.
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

// Name and text are joined with nothing between them, so each text has to bring its own leading
// space or punctuation.
void sayNamed(MatchContext& ctx, LineColours colours, std::string_view name,
              std::initializer_list<std::string_view> texts, int range) {
    const int n = static_cast<int>(texts.size());
    const int draw = ctx.random.random(range > 0 ? range : n, 1);
    if (draw >= 1 && draw <= n) {
        std::string line(name);
        line += *(texts.begin() + (draw - 1));
        ctx.observer.commentary(colours, line);
    } else {
        ctx.observer.commentaryScrollOnly(colours);
    }
    waitDelay(ctx);
}

void commentaryPos(MatchContext& ctx) {
    const MatchState& s = ctx.state;
    const std::string& a = s.awayTeam();
    const std::string& h = s.homeTeam();
    auto forwardLine = [](const std::string& c) {
        return std::array<std::string, 8>{"the balls in the " + c + " forward line",
                                          "it's deep in the " + c + " attack",
                                          "it's just outside the " + c + " attacking zone",
                                          "it's at the forward line for the " + c,
                                          "it's just outside the " + c + " forward fifty",
                                          "it's in the forward line for the " + c,
                                          "the balls in the center half forward line for " + c,
                                          "it's at the " + c + " center half forward"};
    };
    std::array<std::string, 8> texts;
    // Tested before ballZone and by length alone: on a ground of 160, ballX 115 is past 110 and
    // gets these texts even if the ball is wide enough for getNewArea to call it zone 4.
    if (s.ballX > s.groundLength - 50) {
        texts = {"the balls inside the " + a + " forward fifty", "it's deep in the " + a + " attack",
                 "it's in the " + a + " attacking zone",         "it's inside the forward fifty for the " + a,
                 "it's deep inside the " + a + " forward fifty", "the balls deep into the " + a + " attack",
                 "the balls in the " + a + " danger zone",       "it's deep in the attack for " + a};
    } else if (s.ballZone == 2) {
        texts = forwardLine(h);
    } else if (s.ballZone == 3) {
        texts = {"the balls in the center",
                 "the balls on the wing",
                 "it's in the midfield",
                 "it's in the middle of the ground",
                 "the balls in the middle",
                 "it's at the center of the field ",
                 "the balls at the center of the ground",
                 "it's in the middle"};
    } else if (s.ballZone == 4) {
        texts = forwardLine(a);
    } else {
        // This path takes no draw, so the random sequence stays where it was.
        waitDelay(ctx);
        return;
    }
    // The bound must match the eight texts of each list, as the draw less one indexes the array
    // unchecked.
    const int draw = ctx.random.random(8, 1);
    ctx.observer.commentary(LineColours::Neutral, texts[static_cast<std::size_t>(draw - 1)]);
    waitDelay(ctx);
}

void commentaryShot(MatchContext& ctx, Side side) {
    const MatchState& s = ctx.state;
    // Measured along the length only, ignoring ballY: with length 160 and ballX 115, Team2 is 45
    // out and Team1 115.
    const double distance = side == Side::Team1 ? s.ballX : s.groundLength - s.ballX;
    const std::string d = std::to_string(cint(distance));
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
    // Draws 8 to 12 leave the line empty, so nothing is added and only the wait follows.
    if (!line.empty()) ctx.observer.commentaryKeepColours(line);
    waitDelay(ctx);
}

}  // namespace quendara
