#include "match/engine/contests/FreeKick.h"

#include "match/engine/ZoneLists.h"
#include "match/engine/contests/PlaySupport.h"

namespace quendara {

namespace {

using namespace play;

// The winner: the best free-kick tendency of the side's players in the
// zone, the ruckman passed over in 3 draws of 5. Both sides draw from 4 to
// 10, so that the ratings decide. The list's closing blank entry takes its
// draw but is never chosen; when the draw passed over everyone, the ball
// goes to the first player in the zone (the ruckman, alone there).
int chooseWinner(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    const ZoneList& list = team.zonePlayers;
    const std::optional<int> ruckman = ruckEntry(s, side);
    s.handover.bestFreeValue = 0;
    int winner = -1;
    for (int i = 0; i <= list.size(); ++i) {
        const int skip = ctx.random.random(5, 1);
        if (i == list.size()) break;
        const int entry = list[i];
        if (skip <= 3 && entry == ruckman) continue;
        const PlayerRecord& p = team.player(entry);
        const double v = p.freeKickTend * p.fitness * p.confidence * ctx.random.random(10, 4);
        if (v >= s.handover.bestFreeValue) {
            s.handover.bestFreeValue = v;
            winner = entry;
        }
    }
    if (winner < 0 && !list.empty()) winner = list[0];
    if (winner < 0) winner = team.eventPlayer.value_or(0);
    return winner;
}

// The culprit: the side's player in the zone with the best discipline draw,
// the ruckman passed over in 4 draws of 5; nobody rated keeps the side's
// event player.
void chooseCulprit(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    buildZoneList(ctx, side);
    const ZoneList& list = team.zonePlayers;
    const std::optional<int> ruckman = ruckEntry(s, side);
    s.handover.bestFreeValue = 0;
    for (int i = 0; i <= list.size(); ++i) {
        const int skip = ctx.random.random(5, 1);
        if (i == list.size()) break;
        const int entry = list[i];
        if (skip <= 4 && entry == ruckman) continue;
        const PlayerRecord& p = team.player(entry);
        const double v = p.discipline * p.fitness * p.confidence * ctx.random.random(100, 1);
        if (v >= s.handover.bestFreeValue) {
            s.handover.bestFreeValue = v;
            team.eventPlayer = entry;
        }
    }
}

[[gnu::cold]] void sayAward(MatchContext& ctx, Side side, int reason, std::string_view name) {
    const LineColours c = sideColours(side);
    switch (reason) {
    case 1:
        sayWith(
            ctx, c,
            {"% takes the kick", "% gets it", "% has it on the boundary line", "the kick goes to %", "% will take it"},
            name);
        break;
    case 2:
        sayWith(ctx, c,
                {"% wrapped him up beautifully", "gutsy tackle by %", "% with a great tackle!", "great tackle by %",
                 "% wins the free", "locked up brilliantly by %", "great tackle by %", "good tackle by %",
                 "the tackle by % was a great one!", "% locked him up beautifully", "% gave him no where to go",
                 "% showed great attack with the tackle", "% great tackle. That's holding the ball!",
                 "% with a great tackle and it's holding the ball!"},
                name);
        break;
    case 0:
        sayWith(ctx, c,
                {"% gets a free kick", "undisciplined play sees % get the free kick", "% gets the obvious free kick",
                 "the umpire has picked out a free to %", "and there's a free kick to %", "% gets a lucky free kick",
                 "the umpire has a pulled out a free to %", "% gets pushed in the back", "% cops a high tackle",
                 "% is taken high", "% gets a nudge to the back", "% earns himself a free"},
                name);
        break;
    default: break;
    }
}

}  // namespace

NextContest freeKick(MatchContext& ctx, Side awarded) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    const Side penalised = otherSide(awarded);
    buildZoneList(ctx, awarded);
    buildZoneList(ctx, penalised);

    TeamState& a = s.team(awarded);
    const int winner = chooseWinner(ctx, awarded);
    a.eventPlayer = winner;
    a.player(winner).freeF += 1;
    ctx.record(awarded, winner, awarded == Side::Team1 ? AnalysisEvent::T1Free : AnalysisEvent::T2Free, 1, 1);
    const int reason = s.handover.freeKickReason;
    if (ctx.shown()) sayAward(ctx, awarded, reason, nameOf(s, awarded, winner));

    // Out on the full: the culprit is the player who kicked it.
    if (reason != 1) chooseCulprit(ctx, penalised);
    TeamState& b = s.team(penalised);
    const std::optional<int> culprit = b.eventPlayer;
    if (culprit) {
        PlayerRecord& p = b.player(*culprit);
        lowerConfidence(p, 0.56f, (s.confidenceRate + homeShare(s, awarded)) * 0.03);
        p.freeA += 1;
        p.cLng += 1;
    }
    if (ctx.shown() && reason == 0) {
        sayWith(ctx, sideColours(penalised),
                {"% gave away the free", "bad play by %", "% would feel unlucky that he gave away the free",
                 "% was too aggressive there", "and the free goes against %", "% committed the free kick"},
                nameOf(s, penalised, culprit), 0, 10, Beyond::Nothing);
    }
    s.handover.freeKickReason = 0;
    waitDelay(ctx);
    return NextContest::of(ContestId::HasBallMark, awarded);
}

}  // namespace quendara
