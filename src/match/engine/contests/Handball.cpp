/*
 * Plays out one handball and picks the contest that follows. The rating is drawn first, then the
 * ball is moved, and only after that is it tested for leaving the ground. A ball that goes out
 * ends the handball whatever its rating, while one still in play is judged against the settings'
 * threshold. The next contest learns the result from the returned NextContest and from the fields
 * left in MatchState.
 */
#include "match/engine/contests/Handball.h"

#include <cstdlib>

#include "match/engine/contests/PlaySupport.h"

namespace quendara {

using namespace play;

NextContest handball(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    // A mark changes only the lower bound of the quality draw: with a handballMarkMin of 4 it
    // would run from 4 to 10 instead of 1 to 10.
    const bool fromMark = s.handover.disposalFromMark == -1;
    const int low = fromMark ? ctx.settings.handballMarkMin : 1;
    // Both sides' assists are dropped up front, so a handball that goes out or misses leaves no
    // credit from an earlier disposal. Only the good branch sets one again.
    s.team(Side::Team1).assistIndex.reset();
    s.team(Side::Team2).assistIndex.reset();
    TeamState& team = s.team(side);
    const std::optional<int> entry = team.eventPlayer;
    PlayerRecord& p = eventRecord(s, side, entry);
    const double value = p.hBall * p.fitness * p.confidence * ctx.random.random(10, low);

    const int along = ctx.random.random(15, -10);
    s.ballX += forward(side) * along;
    const int across = ctx.random.random(10, -10);
    // Sideways movement costs length: with along 12 and across -5 the ball gains 12 - 5 = 7 in the
    // side's direction and ballY falls by 5. As along can be negative, the ball may also go
    // backwards.
    s.ballX -= forward(side) * std::abs(across);
    s.ballY += across;
    // From a mark the handball is always kept inside the boundary.
    if (s.handover.disposalFromMark != 0) keepBallIn(s, ctx.outline);
    getNewArea(ctx, 1);
    // This must follow keepBallIn, or a handball from a mark could be ruled out before it is
    // pulled back inside.
    s.handover.outOfBoundsCode = isOOB(s, ctx.outline);
    const std::string_view name = nameOf(s, side, entry);
    const LineColours colours = sideColours(side);
    switch (s.handover.outOfBoundsCode) {
    case kThroughTeam1End: return NextContest::of(ContestId::RushedBehind, Side::Team1);
    case kThroughTeam2End: return NextContest::of(ContestId::RushedBehind, Side::Team2);
    case kOutOfBounds:
        getNewArea(ctx, 1);
        if (ctx.shown()) {
            sayWith(ctx, colours,
                    {"% handballs over the line for a boundary throw in", "% goes for the safety of the boundary line",
                     "% gives a defensive handpass over the boundary line for a throw back",
                     "no where to go so he takes it over the boundary line",
                     "he does a rushed handpass which goes out of bounds"},
                    name, 2);
        }
        return NextContest::of(ContestId::BoundaryThrow);
    default: break;
    }

    // A value equal to the threshold still counts as a good handball.
    if (value >= ctx.settings.handballThreshold) {
        team.assistIndex = entry;
        raiseConfidence(p, (s.confidenceRate + homeShare(s, side)) * 0.005);
        if (ctx.shown()) {
            sayWith(ctx, colours,
                    {"% handballs",
                     "% gets off a quick handpass",
                     "handball comes out by %",
                     "he delivers a slick handpass",
                     "great handpass by % has set up the play",
                     "he gives off the handpass",
                     "he gives the handball off to a player going past",
                     "% gets a clear handball out",
                     "he gives off a slick handball",
                     "he shows a slick bit of work with that handpass",
                     "he gives it off",
                     "he handballs",
                     "he handballs it off",
                     "he handballs well",
                     "finds a player with the handball",
                     "hits a teammate via a handball",
                     "he darts a handball out",
                     "he decides to handball",
                     "gives off a well disguised handpass",
                     "shows some skill with a sharp handball"},
                    name);
        }
        s.handover.handballReceive = true;
        return NextContest::of(ContestId::CrumbsSide, side);
    }

    lowerConfidence(p, 0.59f, s.confidenceRate * 0.05);
    // The draw stands before the entry test, so it is taken even when no player is known; swapping
    // the two would shift the later draws. With a player, the clanger is charged 2 times in 5.
    if (ctx.random.random(5, 1) <= 2 && entry.has_value()) {
        p.cLng += 1;
        ctx.record(side, entry, AnalysisEvent::Clng);
    }
    if (ctx.shown()) {
        sayWith(ctx, colours,
                {"% does a wild handball", "% is put under pressure and gives it off", "% gets a rushed handpass away",
                 "he's rushed into a handball", "the ball goes free in the tackle",
                 "the ball gets knocked free in the tackle", "the handpass misses the target",
                 "he gives a handpass to no one", "his handpass can't find anyone", "he handballs to space",
                 "his handpass is deflected", "the handpass is knocked to the ground", "he handballs to no one",
                 "he gives off a very lazy handpass", "his handball is a shocker"},
                name);
    }
    return NextContest::of(ContestId::Crumbs);
}

}  // namespace quendara
