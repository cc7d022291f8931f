/*
 * Resolves a stoppage in one pass: a contestant is picked for each side, the ball is placed, and
 * percentage draws settle who wins the tap, how clean it is and who gets the ball. getBestRuck
 * leaves each contestant in his side's eventPlayer, and the commentary, hit-out and record helpers
 * read him from there, so it has to run before them. The result is crumbs for one side, a free
 * kick or another ruck, which starts the contest afresh and takes clock time again.
 */
#include "match/engine/contests/RuckContest.h"

#include <cmath>
#include <string>

#include "match/engine/Clock.h"
#include "match/engine/Commentary.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"
#include "match/engine/contests/ContestLines.h"
#include "match/engine/contests/Tackle.h"

namespace quendara {

RuckBands ruckBands(int ruckHitOutBase) {
    const int r = ruckHitOutBase;
    // The bands are worked from the top down, so rounding leaves no gap between them. R = 80 gives
    // a = 36, b = 2, c = 2 and bands 40, 76, 78 and 80: the favourite gathers on 40 draws, the
    // other side on 36, each gets a free kick on 2, and 20 re-bounce.
    const int a = static_cast<int>(std::nearbyint(r * 0.45));
    const int b = static_cast<int>(std::nearbyint(r * 0.03));
    const int c = static_cast<int>(std::nearbyint(r * 0.02));
    return {r - a - b - c, r - b - c, r - c, r};
}

RuckContestant getBestRuck(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    // The floor a player from the zone must reach: when nobody there has 0.1 or more, the entry
    // stays empty and the side contests with 0.1.
    s.handover.bestRuckValue = 0.1;
    RuckContestant result;
    const std::optional<int> ruckman = team.slotEntry(kRuckSlot);
    // An empty ruck slot is treated like a contest away from it, so that no
    // player from an earlier event stands in.
    if (s.ballZone == team.zone(kRuckSlot) && ruckman) {
        const PlayerRecord& p = team.player(*ruckman);
        // Taken as it is, even below the 0.1 floor; bestRuckValue keeps 0.1 on this path.
        result = {ruckman, static_cast<double>(p.ho * p.fitness)};
    } else {
        buildZoneList(ctx, side);
        for (const int entry : team.zonePlayers) {
            const PlayerRecord& p = team.player(entry);
            const double value = p.ho * p.fitness;
            if (value >= s.handover.bestRuckValue) {
                s.handover.bestRuckValue = value;
                result.entry = entry;
            }
        }
        result.value = s.handover.bestRuckValue;
    }
    // Written even when empty, so that a player from an earlier event isn't credited with this
    // tap.
    team.eventPlayer = result.entry;
    return result;
}

Side ruckTapWinner(double t1RuckValue, double t2RuckValue, int d) {
    const Side favourite = t1RuckValue > t2RuckValue ? Side::Team1 : Side::Team2;
    const double stronger = favourite == Side::Team1 ? t1RuckValue : t2RuckValue;
    const double weaker = favourite == Side::Team1 ? t2RuckValue : t1RuckValue;
    // Values 60 and 45 give a ratio of 0.75, so the favourite wins on draws up to 75. Equal values
    // give 50, and a weaker value of half the stronger or less makes the favourite certain. Two
    // zeros count as equal, which avoids dividing by zero.
    const double ratio = stronger > 0 ? weaker / stronger : 1.0;
    return d <= (1 - ratio + 0.5) * 100 ? favourite : otherSide(favourite);
}

namespace {

NextContest crumbsTo(MatchContext& ctx, Side side) {
    ctx.state.handover.handballReceive = false;
    return NextContest::of(ContestId::CrumbsSide, side);
}

// None counts the hit-out without a record, for the slight tap, whose event is known only after a
// further draw.
void hitOut(MatchContext& ctx, Side side, AnalysisEvent event) {
    const std::optional<int> entry = ctx.state.team(side).eventPlayer;
    if (!entry) return;
    ctx.state.team(side).player(*entry).hitOuts += 1;
    if (event != AnalysisEvent::None) ctx.record(side, entry, event, 1, 1);
}

// Adds no hit-out, because hitOut has already counted it.
void recordTap(MatchContext& ctx, Side side, AnalysisEvent event) {
    const std::optional<int> entry = ctx.state.team(side).eventPlayer;
    if (entry.has_value()) ctx.record(side, entry, event, 1, 1);
}

PlayerRef ruckman(const MatchContext& ctx, Side side) { return {side, ctx.state.team(side).eventPlayer}; }

[[gnu::cold]] void bounceLine(MatchContext& ctx) {
    const MatchState& s = ctx.state;
    const int d = ctx.random.random(10, 1);
    // A side without a contestant gets an empty name, so the line can still be built.
    const auto name = [&](Side side) {
        const std::optional<int> e = s.team(side).eventPlayer;
        return e ? s.team(side).player(*e).name : std::string();
    };
    std::string line;
    switch (d) {
    case 1: line = name(Side::Team1) + " and " + name(Side::Team2) + " contest the ruck"; break;
    case 2: line = "the players are ready for the bounce"; break;
    case 3: line = name(Side::Team1) + " and " + name(Side::Team2) + " go up for the ruck tap"; break;
    case 4: line = name(Side::Team1) + " and " + name(Side::Team2) + " are going to go for the ruck tap"; break;
    case 5: line = "the players are ready for the ball up"; break;
    case 6: line = "the ruckmen get into position for the ball up"; break;
    case 7: line = "the ball is bounced down, " + name(Side::Team1) + " and " + name(Side::Team2) + " contest"; break;
    case 8: line = "the balls bounced down, the ruckmen fly"; break;
    case 9: line = "the ruckmen push and shove ready for the ball up"; break;
    default: line = "the rucks charge in and try and get a clear tap"; break;
    }
    ctx.observer.commentary(LineColours::Neutral, line);
}

NextContest reBounce(MatchContext& ctx) {
    if (ctx.shown()) {
        lineOneOf(ctx, LineColours::Neutral,
                  {"They will have to bounce it again", "The ball can't get clear and they'll ball it up again",
                   "The ball falls to the pack and they'll throw it up again",
                   "The ball goes straight to ground, and they'll bounce it again",
                   "The ball gets locked up, they need a re-bounce"});
    }
    getTackle(ctx, std::nullopt);
    waitDelay(ctx, 2.5);
    ctx.state.handover.throwInContest = false;
    return NextContest::of(ContestId::Ruck);
}

}  // namespace

NextContest ruck(MatchContext& ctx, Side) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    s.team(Side::Team1).assistIndex.reset();
    s.team(Side::Team2).assistIndex.reset();
    if (!takeClockTime(ctx, kRuckSeconds)) return NextContest::stop();

    const RuckBands bands = ruckBands(ctx.settings.ruckHitOutBase);
    // Both contestants are picked by the ball's zone before the scatter below moves it.
    const double v1 = getBestRuck(ctx, Side::Team1).value;
    const double v2 = getBestRuck(ctx, Side::Team2).value;
    s.handover.afterRuckContest = true;
    // The stoppage is logged under team 1 and entry 0, whoever contests it.
    ctx.record(Side::Team1, 0, AnalysisEvent::Stop, 0, 0);

    // A throw-in is contested where the ball came in; the flag serves that
    // one contest only.
    if (!s.handover.throwInContest) {
        const int scatter = ctx.settings.ballUpScatter;
        s.ballX += ctx.random.random(scatter, -scatter);
        s.ballY += ctx.random.random(scatter, -scatter);
        getNewArea(ctx, 0);
        if (ctx.shown()) {
            waitDelay(ctx, 0.7);
            bounceLine(ctx);
        }
    }
    s.handover.throwInContest = false;
    waitDelay(ctx);

    const Side winner = ruckTapWinner(v1, v2, ctx.random.random(100, 1));
    // Follows the tie rule of ruckTapWinner, team 2 on equal values. It is kept apart from the
    // winner because a missed tap is shared out by strength, not by who won the draw.
    const Side favourite = v1 > v2 ? Side::Team1 : Side::Team2;
    // Out of 100 draws, 15 are clear taps, 15 missed, 67 slight and 3 go straight to a re-bounce.
    const int h = ctx.random.random(100, 1);

    if (h <= 15) {
        hitOut(ctx, winner, AnalysisEvent::Ruck1);
        if (ctx.shown()) {
            nameLineOneOf(ctx, sideColours(winner), ruckman(ctx, winner),
                          {" gets a clear tap", " palms it down brilliantly", " controls the tap",
                           " leaps high and gets a clear tap", " puts it straight down to a team mate"});
        }
        waitDelay(ctx);
        return crumbsTo(ctx, winner);
    }

    if (h <= 30) {
        if (ctx.shown()) {
            lineOneOf(ctx, LineColours::Neutral,
                      {"neither player can get a clear tap", "no ruckmen can control it",
                       "the ball is deflected down to the ground", "neither ruckman get a decisive tap",
                       "both ruckman miss it"});
        }
        waitDelay(ctx);
        const int l = ctx.random.random(100, 1);
        if (l <= bands.band1) return crumbsTo(ctx, favourite);
        if (l <= bands.band2) return crumbsTo(ctx, otherSide(favourite));
        if (l <= bands.band3) return NextContest::of(ContestId::FreeKick, favourite);
        if (l <= bands.band4) return NextContest::of(ContestId::FreeKick, otherSide(favourite));
        return reBounce(ctx);
    }

    // The slight tap: the same band whichever side wins it.
    if (h <= 97) {
        hitOut(ctx, winner, AnalysisEvent::None);
        if (ctx.shown()) {
            nameLineOneOf(ctx, sideColours(winner), ruckman(ctx, winner),
                          {" gets a slight tap", " gets a slight touch on it", " pushes it near his teammates",
                           " manages to get a slight tap to the ball", " just gets the tap"});
        }
        waitDelay(ctx);
        // Of 100 slight taps, 47 stay with the winner, 30 go to the other side, 8 give the winner
        // a free kick and 15 are re-bounced. The record goes under the winner in all four cases,
        // with Ruck3 when the other side gathers.
        const int m = ctx.random.random(100, 1);
        if (m <= 47) {
            recordTap(ctx, winner, AnalysisEvent::Ruck2);
            return crumbsTo(ctx, winner);
        }
        if (m <= 77) {
            recordTap(ctx, winner, AnalysisEvent::Ruck3);
            return crumbsTo(ctx, otherSide(winner));
        }
        if (m <= 85) {
            recordTap(ctx, winner, AnalysisEvent::Ruck2);
            return NextContest::of(ContestId::FreeKick, winner);
        }
        recordTap(ctx, winner, AnalysisEvent::Ruck4);
        return reBounce(ctx);
    }

    return reBounce(ctx);
}

}  // namespace quendara
