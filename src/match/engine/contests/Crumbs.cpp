/*
 * Settles who gathers a ball on the ground: each candidate in the zone gets a rating times a fresh
 * draw, and the best value wins. The one-side gather leads to a run for that side, or to a ball-up
 * when nobody goes for it. The two-side scramble rates team 1, then team 2, may lay a tackle, and
 * then holds the better value against a limit. The gatherer is left in his side's eventPlayer, and
 * the returned NextContest names what follows.
 */
#include "match/engine/contests/Crumbs.h"

#include "match/engine/Commentary.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"
#include "match/engine/contests/BestPick.h"
#include "match/engine/contests/ContestLines.h"
#include "match/engine/contests/DefenceValues.h"
#include "match/engine/contests/Tackle.h"

namespace quendara {

// Both rating loops use this, and neither changes the flag while it runs, so the players of one
// loop are compared on the same figure.
double crumbRating(const MatchState& s, const PlayerRecord& p) {
    return s.handover.afterRuckContest ? static_cast<double>(p.clearanceCopy) : p.aggCrumbs;
}

namespace {

// The carrier named in the handover is passed over by both loops, however well he would rate.
bool isCarrier(const MatchState& s, Side side, int entry) { return s.handover.carrier.is(side, entry); }

AnalysisEvent crumbEvent(Side side) { return side == Side::Team1 ? AnalysisEvent::T1Crumb : AnalysisEvent::T2Crumb; }

// Rates the side's players in the ball's zone for a loose ball. The side's
// event player becomes the best, or nobody when nobody goes for it; returns
// the best value (0.1 when nobody).
double bestCrumber(MatchContext& ctx, Side side, double& groundDefence) {
    // groundDefence is both input and output: it holds the last defence value found and is carried
    // from player to player, and from team 1's loop into team 2's.
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    s.handover.bestCrumbValue = 0.1;
    buildZoneList(ctx, side);
    const std::optional<int> ruckman = team.slotEntry(kRuckSlot);
    // Starting at 0.1 rather than 0 means that a product below 0.1 leaves the side with nobody.
    BestPick best{0.1};
    for (const int entry : team.zonePlayers) {
        // Drawn for every player, not just the ruckman, so the number of draws does not depend on
        // where he stands in the list. He is passed over on a 1, one draw in three; with the ruck
        // slot empty the comparison matches nobody.
        const int draw = ctx.random.random(3, 1);
        if ((entry == ruckman && draw == 1) || isCarrier(s, side, entry)) continue;
        s.handover.contestant = {side, entry};
        // A contestant in no field slot gives nothing here and is rated with the value left by the
        // player before him. If the last one found was 0.9, he too is rated with 0.9; the first of
        // team 1 would get kNoGroundDefender.
        if (const auto g = groundDefenceValue(s, s.handover.contestant)) groundDefence = *g;
        const PlayerRecord& p = team.player(entry);
        // The draw of 1 to 15 weighs heavily: a rating of 2 with neutral factors of 1.0 gives
        // anything from 2 to 30, so a weaker player often beats a better one.
        best.offer(crumbRating(s, p) * groundDefence * p.fitness * p.confidence * ctx.random.random(15, 1), entry);
    }
    s.handover.bestCrumbValue = best.value;
    // Assigned even when nobody was found, which clears a player left over from an earlier event.
    team.eventPlayer = best.holder();
    return best.value;
}

}  // namespace

NextContest crumbsSide(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    // Must come before the list is built: buildZoneList promises a player in the zone only while
    // the quarter runs.
    if (s.quarterEnded()) return NextContest::stop();
    s.handover.bestCrumbValue = 0.1;
    buildZoneList(ctx, side);
    TeamState& team = s.team(side);
    const std::optional<int> ruckman = team.slotEntry(kRuckSlot);
    // Nobody from an earlier event may take the ball: only a player who
    // goes for it here can gather it.
    BestPick best{0.1};
    for (const int entry : team.zonePlayers) {
        const int draw = ctx.random.random(3, 1);
        // The ruckman is passed over in two draws of three here, against one in three in the
        // scramble. When he is alone in the zone, those two draws leave nobody and the ball is
        // locked up.
        if ((entry == ruckman && draw <= 2) || isCarrier(s, side, entry)) continue;
        const PlayerRecord& p = team.player(entry);
        // No opponent is weighed in, unlike in the scramble, since only one side goes for this
        // ball.
        best.offer(crumbRating(s, p) * p.fitness * p.confidence * ctx.random.random(15, 1), entry);
    }
    s.handover.bestCrumbValue = best.value;
    team.eventPlayer = best.holder();

    if (!team.eventPlayer) {
        if (ctx.shown()) {
            lineOneOf(ctx, sideColours(side),
                      {"the ball is locked up", "the ball is going no where", "he's quickly wrapped up"});
        }
        waitDelay(ctx);
        return NextContest::of(ContestId::Ruck);
    }

    const PlayerRef crumber{side, team.eventPlayer};
    if (ctx.shown()) {
        // After a handball the phrases speak of receiving; the other list also speaks of taps and
        // knock downs, which would not fit there.
        if (s.handover.handballReceive) {
            nameLineOneOf(ctx, sideColours(side), crumber,
                          {" pounces on the ball", " gets his hands on the footy", " takes control of the ball",
                           " is there", " finds space and gets the ball", " takes it", " receives it",
                           " takes the ball", " collects it", " now has it", " gets it", " goes past and gets it",
                           " receives the ball", " goes past", " has space"});
        } else {
            nameLineOneOf(ctx, sideColours(side), crumber,
                          {" pounces on the ball",
                           " gets his hands on the footy",
                           " wants it the most",
                           " takes the ball off the pack",
                           " reads the ball best",
                           " shows some class and gets the footy",
                           " gets the crumbs",
                           " takes control of the ball",
                           " manages to get the footy",
                           " is first to the ball",
                           " swoops on the ball",
                           " finds space and gets the ball",
                           " takes it",
                           " is at the drop",
                           " is under the tap",
                           " runs onto the tap",
                           " reads the hit out",
                           " is perfectly positioned",
                           " judges the knock down",
                           " picks it up",
                           " scoops it up",
                           " shows clean hands",
                           " controls the spinning ball",
                           " is right there for the knock down"});
        }
    }
    waitDelay(ctx);
    // The index holds a player here, because the case of nobody has already returned to the ruck.
    ctx.record(side, *crumber.index, crumbEvent(side), 1, 1);
    return NextContest::of(ContestId::HasBallRun, side);
}

NextContest crumbs(MatchContext& ctx, Side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();

    // The starting value for the carried defence: until an opponent is looked up, a contestant
    // counts as unopposed, at 1.05.
    double groundDefence = kNoGroundDefender;
    const double v1 = bestCrumber(ctx, Side::Team1, groundDefence);
    // Kept aside because the event player may be replaced by the tackle below; the copy is what
    // the winning side falls back on.
    const std::optional<int> crumber1 = s.team(Side::Team1).eventPlayer;
    const double v2 = bestCrumber(ctx, Side::Team2, groundDefence);
    const std::optional<int> crumber2 = s.team(Side::Team2).eventPlayer;

    // A setting of 4 gives a tackle in one scramble of four. It comes before the limit test, so a
    // tackle can be laid even when the ball is then locked up, and v1 and v2 keep their values
    // from before it.
    const int t = ctx.random.random(ctx.settings.crumbTackleChance, 1);
    if (t == 1) getTackle(ctx, std::nullopt);

    // One rule for both sides: a scramble whose best is below the limit is
    // locked up.
    const Side leader = v1 >= v2 ? Side::Team1 : Side::Team2;
    // A side with nobody counts as 0.1. With 0.1 on both sides team 1 leads, and a limit above 0.1
    // ends the scramble as a ball-up before any winner's index is read.
    const double best = leader == Side::Team1 ? v1 : v2;
    if (best < ctx.settings.crumbContestLimit) {
        if (ctx.shown()) {
            lineOneOf(
                ctx, LineColours::Neutral,
                {"the ball is locked up", "the ball is going nowhere", "it's quickly wrapped up",
                 "pack forms, that's not coming out", "the umpire says give it to me",
                 "and the ball has been trapped at the bottom of a pack",
                 "no one is able to get clean hands to it, that's a ball up", "it bobbles around and gets locked in"});
        }
        waitDelay(ctx);
        return NextContest::of(ContestId::Ruck);
    }

    // The tackler of the winning side takes the ball he won; when his side
    // found no tackler the crumber keeps it.
    TeamState& team = s.team(leader);
    if (!team.eventPlayer) team.eventPlayer = leader == Side::Team1 ? crumber1 : crumber2;
    const PlayerRef winner{leader, team.eventPlayer};
    PlayerRecord& p = s.player(winner);
    ctx.record(leader, *winner.index, crumbEvent(leader), 1, 1);
    // The ceiling is tested before the step, so the last step may pass it: with a rate of 1 and no
    // home advantage, 1.07 becomes 1.073 and then stays. Only team 1 gets the home share.
    if (p.confidence <= 1.07f) {
        const double step = leader == Side::Team1 ? s.confidenceRate + s.homeGroundAdvantage : s.confidenceRate;
        p.confidence = static_cast<float>(p.confidence + step * 0.003);
    }
    if (ctx.shown()) {
        nameLineOneOf(ctx, sideColours(leader), winner,
                      {" pounces on the ball",
                       " gets his hands on the footy",
                       " wants it the most",
                       " takes the ball off the pack",
                       " reads the ball best",
                       " shows some class and gets the footy",
                       " gets the crumbs",
                       " takes control of the ball",
                       " manages to get the footy",
                       " is first to the ball",
                       " gets it",
                       " picks it up",
                       " finds it first",
                       " gets the hard ball",
                       " wins the ball",
                       " scoops it up",
                       " gets it off the ground",
                       " goes in hard",
                       " crashes through the pack",
                       " reads it well",
                       " is there and gets it",
                       " shows clean hands and wins it",
                       " puts the head down and gets the footy",
                       " has it now",
                       " wins it",
                       " is favoured by the bounce",
                       " gets the ball from the deck",
                       " confidently comes in and collects the ball",
                       " collects the footy",
                       " grabs the Sherrin"});
    }
    waitDelay(ctx);
    return NextContest::of(ContestId::HasBallRun, leader);
}

}  // namespace quendara
