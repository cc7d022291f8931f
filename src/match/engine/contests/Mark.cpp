#include "match/engine/contests/Mark.h"

#include "match/engine/ZoneLists.h"
#include "match/engine/contests/BestPick.h"
#include "match/engine/contests/DefenceValues.h"
#include "match/engine/contests/PlaySupport.h"

namespace quendara {

namespace {

using namespace play;

struct SideValue {
    double value = 0;    // the best value less the rain
    double best = 0;     // the best value itself
    bool rated = false;  // some player reached the starting best value
};

// A short kick is always marked uncontested. A long kick's mark is
// contested when the other side had a player under the ball whose value
// came within a sixth of the marker's: taken against a real opponent.
// Values well apart, or nobody of the other side there, make it
// uncontested. (A bar on the value itself does not work: its scale barely
// reaches any fixed figure.) About one mark in eight comes out contested,
// as in the game played for real.
bool contestedMark(bool isLong, const SideValue& marker, const SideValue& other) {
    return isLong && other.rated && other.best * 6.0 >= marker.best * 5.0;
}

// Rates the side's players in the ball's zone (not the kicker) for the
// catch; the best becomes the side's event player. The list's closing
// blank entry is rated too (it scores 0), as it takes its draw.
SideValue rateSide(MatchContext& ctx, Side side, bool kicking, bool isLong) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    buildZoneList(ctx, side);
    constexpr int kBlank = -2;  // the blank entry's mark in the pick
    BestPick best{0.1};
    const ZoneList& list = team.zonePlayers;
    const PlayerRef carrier = s.handover.carrier;
    // The draw's bounds by the kind of kick and side, chosen once.
    const int b = team.markBonus;
    const int high = isLong ? 15 : kicking ? b + 15 : 12;
    const int low = isLong ? (kicking ? 4 : 3) : kicking ? b + 5 : 4;
    for (int i = 0; i <= list.size(); ++i) {
        const bool blank = i == list.size();
        const int code = blank ? kBlank : list[i];
        const std::optional<int> entry = blank ? std::nullopt : std::optional<int>(code);
        // The kicker sits out.
        if (!blank && carrier.is(side, code)) continue;
        s.handover.contestant = {side, entry};
        const PlayerRecord& p = eventRecord(s, side, entry);
        const double defence =
            isLong ? airDefenceValue(s, s.handover.contestant) : oneOnOneValue(s, s.handover.contestant);
        const int d = ctx.random.random(high, low);
        const double rating = isLong ? p.aggMarkContest : p.aggMarkUncontest;
        const double v = rating * defence * p.fitness * p.confidence * d;
        // Every rated player of a pack after a long kick, both sides'
        // kicks alike.
        if (isLong && entry) ctx.record(side, entry, AnalysisEvent::MarkPack, 0, 0);
        best.offer(v, code);
    }
    s.handover.bestMarkValue = best.value;
    // Nobody reaching the starting value leaves the side's event player as
    // it was.
    if (best.entry != -1) team.eventPlayer = best.holder();
    return {best.value - s.rainAmount, best.value, best.entry >= 0};
}

[[gnu::cold]] void sayMark(MatchContext& ctx, Side marker, bool byKicking, bool isLong, std::string_view name) {
    const LineColours c = sideColours(marker);
    if (isLong) {
        sayWith(ctx, c,
                {"% takes the mark",
                 "% takes the low down mark",
                 "% takes an overhead mark",
                 "% takes the one grab mark",
                 "% juggles the mark",
                 "% flies high for the mark",
                 "% comfortably takes the mark",
                 byKicking ? "% takes the mark on the lead" : "% takes it easily",
                 "% gets the mark at the back of the pack",
                 "% gets front position and takes the mark",
                 "% takes it",
                 "% takes it out in front",
                 "it hits % on the chest",
                 "it finds % on the chest",
                 "% finds space and takes it",
                 "it's a mark to %",
                 "and a strong mark taken by %",
                 "good hands gets % the mark",
                 "the mark goes to %",
                 byKicking ? "%!! ,great mark" : "%!! , great mark",
                 "% takes it with ease",
                 "% takes it easily",
                 "% is on the lead and gets it"},
                name, 1.5);
    } else if (byKicking) {
        sayWith(ctx, c,
                {"% takes the mark",
                 "% takes the low down mark",
                 "% takes an overhead mark",
                 "% takes the one grab mark",
                 "% juggles the mark",
                 "% comfortably takes the mark",
                 "% takes the mark on the lead",
                 "the ball falls to %",
                 "% takes the grab in open space",
                 "% is all by himself and gets the mark",
                 "% takes it",
                 "% is on the lead and gets it",
                 "% takes it out in front",
                 "it hits % on the chest",
                 "it finds % on the chest",
                 "% finds space and takes it",
                 "it's a mark to %",
                 "and a strong mark taken by %",
                 "good hands gets % the mark",
                 "the mark goes to %",
                 "% takes it under no pressure",
                 "% takes it easily",
                 "% takes the chip kick",
                 "% gets the easy grab",
                 "it goes to %",
                 "marked by %",
                 "taken by %",
                 "chipped to %"},
                name, 1.5);
    } else {
        sayWith(ctx, c,
                {"% takes the mark",
                 "% takes the low down mark",
                 "% takes an overhead mark",
                 "% takes the one grab mark",
                 "% juggles the mark",
                 "% flies high for the mark",
                 "% comfortably takes the mark",
                 "% intercepts the kick",
                 "the ball falls to %",
                 "% gets front position and takes the mark",
                 "% cuts off the kick and takes the mark",
                 "% is all by himself and gets the mark",
                 "% takes it",
                 "% intercepts the shocking kick",
                 "% takes it out in front",
                 "it hits % on the chest",
                 "it's a bad kick straight to %",
                 "% has picked it well and taken it",
                 "it's a mark to %",
                 "and a strong mark taken by %",
                 "good hands gets % the mark",
                 "the mark goes to %",
                 "% with a great interception",
                 "it goes straight to %!",
                 "% takes it easily",
                 "% takes the chip kick",
                 "% gets the easy grab",
                 "it goes to %",
                 "marked by %",
                 "taken by %"},
                name, 1.5);
    }
}

// With nobody under the ball the lines that name a player give way to one
// that names nobody.
[[gnu::cold]] void saySpill(MatchContext& ctx, bool isLong, bool nobody, std::string_view name) {
    constexpr std::string_view kNobody = "no one's there";
    if (isLong) {
        sayWith(ctx, LineColours::Neutral,
                {"no one can take the mark", "the ball tumbles to the ground", "the ball comes off the pack",
                 "no one can take the awkward mark", "the ball misses everyone",
                 "no one is under the ball and it tumbles to the ground", "the ball slips through everyone's fingers",
                 nobody ? kNobody : "% flies but can't take it",
                 nobody ? kNobody : "% hits the pack hard but can't quite grab it", "the ball rolls into space",
                 "the ball goes into space", "it comes off the pack", "no one takes it", "it's tough to mark",
                 "no one's there", "no one can take it"},
                name);
    } else {
        sayWith(ctx, LineColours::Neutral,
                {"no one can take the mark", "the ball tumbles to the ground", "the ball comes off the pack",
                 "no one can take the awkward mark", "the ball misses everyone",
                 "no one is under the ball and it tumbles to the ground", "the ball slips through everyone's fingers",
                 nobody ? kNobody : "% spills the mark", "the ball drops short", "the ball rolls into space",
                 "the ball goes over everyone's heads"},
                name);
    }
}

AnalysisEvent markEvent(Side side, bool contested) {
    if (side == Side::Team1) return contested ? AnalysisEvent::T1CMark : AnalysisEvent::T1UcMark;
    return contested ? AnalysisEvent::T2CMark : AnalysisEvent::T2UcMark;
}

}  // namespace

NextContest markContest(MatchContext& ctx, Side kicking) {
    MatchState& s = ctx.state;
    if (s.quarterEnded()) return NextContest::stop();
    const Side other = otherSide(kicking);
    s.team(Side::Team1).assistIndex.reset();
    s.team(Side::Team2).assistIndex.reset();
    s.handover.bestMarkValue = 0.1;

    const int whistle = ctx.random.random(100, 1);
    const int c = ctx.settings.markFreeKickChance;
    if (whistle <= 2 * c) {
        if (ctx.shown()) {
            ctx.observer.commentary(LineColours::Neutral, "There has been a whistle");
            waitDelay(ctx, 1.5);
        }
        return NextContest::of(ContestId::FreeKick, whistle <= c ? kicking : other);
    }

    const bool isLong = s.handover.lastKickType == 2;
    const std::optional<int> kicker = s.handover.carrier.side == kicking ? s.handover.carrier.index : std::nullopt;
    const SideValue vk = rateSide(ctx, kicking, true, isLong);
    const SideValue vo = rateSide(ctx, other, false, isLong);

    const double quality = isLong ? s.handover.longKickQuality : s.handover.shortKickQuality;
    const double distance = isLong ? s.handover.longKickDistance : s.handover.shortKickDistance;
    const double threshold = isLong ? ctx.settings.markLongKick : ctx.settings.markShortKick;
    const double step = isLong ? 10 : 7;
    const int r = ctx.random.random(100, 1);

    // The kicking side wins equal values. A side with nobody under the ball
    // cannot mark: the kicker never marks his own kick.
    Side winner = vk.value >= vo.value ? kicking : other;
    if (winner == kicking && !vk.rated && vo.rated) winner = other;
    const SideValue& v = winner == kicking ? vk : vo;
    bool marked = false;
    if (v.rated) {
        marked = winner == kicking ? v.value * quality >= threshold - (distance - r) * step
                                   : v.value * quality >= threshold - (r - distance) * step;
    }

    TeamState& team = s.team(winner);
    const std::optional<int> m = v.rated ? team.eventPlayer : std::nullopt;
    if (marked) {
        PlayerRecord& p = team.player(*m);
        raiseConfidence(p, s.confidenceRate * 0.005 + homeShare(s, winner) * 0.005);
        p.marks += 1;
        ctx.record(winner, m, markEvent(winner, contestedMark(isLong, v, winner == kicking ? vo : vk)), 1, 1);
        if (winner == kicking) {
            if (kicker && (!isLong || ctx.random.random(3, 1) == 1)) s.team(kicking).assistIndex = kicker;
        } else if (!isLong && ctx.random.random(5, 1) < 5 && kicker) {
            s.team(kicking).player(*kicker).cLng += 1;
            ctx.record(kicking, kicker, AnalysisEvent::Clng, 1, 1);
        }
        if (ctx.shown()) {
            sayMark(ctx, winner, winner == kicking, isLong, nameOf(s, winner, m));
            if (ctx.random.random(5, 1) == 1) commentaryPos(ctx);
        }
        return NextContest::of(ContestId::HasBallMark, winner);
    }

    if (m) {
        PlayerRecord& p = team.player(*m);
        if (isLong) {
            lowerConfidence(p, 0.52f, s.confidenceRate * 0.005);
        } else {
            lowerConfidence(p, 0.55f, s.confidenceRate * 0.01);
        }
    }
    if (ctx.shown()) {
        // After a long kick the line names the player who spilled it; after
        // a short one the kicking side's player.
        const Side named = isLong ? winner : kicking;
        const std::optional<int> namedEntry = isLong ? m : (vk.rated ? s.team(kicking).eventPlayer : std::nullopt);
        saySpill(ctx, isLong, !namedEntry, nameOf(s, named, namedEntry));
    }
    return NextContest::of(ContestId::Crumbs);
}

}  // namespace quendara
