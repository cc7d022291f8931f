/*
 * Runs the computer coach from the match's event count. Each tick asks the review schedule whether
 * a full or a bench review is due, and the coaching mode and the auto-coach flags then decide
 * which sides get one. A review snapshots the slots, lets the star, interchange, match-up and ruck
 * steps swap players, and then derives the kick-out players and key flags from the new line-up.
 * The snapshot serves both the list of moves and the undoing of a broken line-up. Locks, snapshots
 * and the result of the last line-up check are held per side between reviews.
 */
#include "match/coach/ComputerCoach.h"

#include <algorithm>
#include <limits>

#include "data/NumberRules.h"
#include "match/coach/Aggression.h"
#include "match/coach/Interchange.h"
#include "match/coach/Matchups.h"
#include "match/coach/Stars.h"
#include "match/coach/ZonePresence.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

// A review every event at most; an interval below 1 would divide by 0.
ReviewTimes::ReviewTimes(int interval) : full(std::max(1, interval)), bench(cint(full / 2.0)) {}

// With interval 30 the half is 15: counts 0 and 30 are full, 15 and 45 bench. With interval 5 the
// half 2.5 rounds to 2, so 2, 4 and 6 are bench and 5 and 10 full, since the full test comes
// first.
ReviewKind reviewKindAt(int eventCount, int interval) { return ReviewTimes(interval).at(eventCount); }

ReviewKind ReviewTimes::slowAt(int eventCount) {
    // From a count of 0 up, the next review is the next multiple of either
    // interval; below 0 every count is asked afresh.
    quietFrom_ = quietTo_ = 0;
    // The next multiple lies at most one full interval above the count, so the upper bound keeps
    // the sum below from overflowing. When the test fails, both quiet bounds stay 0, no count lies
    // strictly between them, and the next call comes here again.
    if (eventCount >= 0 && eventCount < std::numeric_limits<int>::max() - full) {
        int to = (eventCount / full + 1) * full;
        // With full 5 and bench 2, a count of 2 gives min(5, 4) = 4, so only 3 is answered without
        // a division. A bench of 0 has to be left out, as it would be a divisor.
        if (bench > 0) to = std::min(to, (eventCount / bench + 1) * bench);
        quietFrom_ = eventCount;
        quietTo_ = to;
    }
    // The count itself is not inside the quiet range and may be a review, so it still has to be
    // tested.
    return at(eventCount);
}

void computeBestKickOut(TeamState& team) {
    std::optional<int> first;
    std::optional<int> second;
    float best = 0;
    float next = 0;
    // The centre, back and back-fifty slots stand one after another: one
    // loop over them, not a jump per group.
    constexpr int kFirst = groupRange(SlotGroup::Center).first;
    constexpr int kEnd = groupRange(SlotGroup::BackFifty).first + groupRange(SlotGroup::BackFifty).size;
    static_assert(groupRange(SlotGroup::Back).first == kFirst + groupRange(SlotGroup::Center).size &&
                  groupRange(SlotGroup::BackFifty).first ==
                      groupRange(SlotGroup::Back).first + groupRange(SlotGroup::Back).size);
    // One pass keeps the two highest factors. For 10, 30, 20 the first leads, the 30 pushes him
    // down to second, and the 20 then replaces him there. Both bounds start at 0 and the tests are
    // strict, so a factor of 0 never qualifies and a place may stay empty.
    for (int slot = kFirst; slot < kEnd; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (!e) continue;
        const float f = team.player(*e).longKickFactor;
        if (f > best) {
            second = first;
            next = best;
            first = e;
            best = f;
        } else if (f > next) {
            second = e;
            next = f;
        }
    }
    team.kickOutPlayer1 = first;
    team.kickOutPlayer2 = second;
}

void computeBestKeyPos(MatchState& s, Side side, bool defendersOnly) {
    TeamState& team = s.team(side);
    const TeamState& opp = s.team(otherSide(side));
    // In slot order, a group at a time: forwards, centres, backs and back
    // fifty, the ruck.
    auto eachOf = [&team](int first, int end, auto&& set) {
        for (int slot = first; slot < end; ++slot) {
            if (const std::optional<int> e = team.slotEntry(slot)) set(*e, team.player(*e));
        }
    };
    const int forwardsEnd = groupRange(SlotGroup::Forward).first + groupRange(SlotGroup::Forward).size;
    const int centresEnd = groupRange(SlotGroup::Center).first + groupRange(SlotGroup::Center).size;
    static_assert(groupRange(SlotGroup::ForwardFifty).first == 0 && groupRange(SlotGroup::Forward).first == 2 &&
                      groupRange(SlotGroup::Center).first == 6 && groupRange(SlotGroup::Back).first == 11 &&
                      groupRange(SlotGroup::BackFifty).first == 15 && kRuckSlot == 17 && kFieldSlots == 18,
                  "the groups stand in this order");
    if (!defendersOnly) eachOf(0, forwardsEnd, [](int, PlayerRecord& p) { p.matchKeyPos = p.keyPos; });
    eachOf(forwardsEnd, centresEnd, [](int, PlayerRecord& p) { p.matchKeyPos = false; });
    // A back copies the flag his opponent holds at this moment, so the other side's forwards must
    // have theirs set before this runs. A back who faces nobody keeps the flag he had.
    eachOf(centresEnd, kRuckSlot, [&](int e, PlayerRecord& p) {
        if (const std::optional<int> o = findOppIndex(s, side, e)) p.matchKeyPos = opp.player(*o).matchKeyPos;
    });
    eachOf(kRuckSlot, kFieldSlots, [](int, PlayerRecord& p) { p.matchKeyPos = true; });
}

bool computeBestErrors(const TeamState& team, const LineupNames& lineup) {
    // This pass must come first: it returns on an empty slot, so the loops below can read every
    // slot's entry without testing it.
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (!e || *e >= kTeamEntries) return true;
        const std::string& name = team.player(*e).name;
        if (name.empty() || name == "x" || name == " ") return true;
    }
    // Entry i holds the i-th loaded name, so a name is nearly always found
    // at its own entry; the search over every slot is only the fallback.
    std::uint32_t standing = 0;
    for (int slot = 0; slot < kLineupSlots; ++slot) standing |= 1u << *team.slotEntry(slot);
    for (int i = 0; i < kLineupSlots; ++i) {
        const std::string& name = lineup[static_cast<std::size_t>(i)];
        // The name alone is not enough: entry i may carry the right name and yet stand in no slot,
        // which is what the bit rules out.
        if ((standing >> i & 1u) != 0 && team.player(i).name == name) continue;
        bool found = false;
        for (int slot = 0; slot < kLineupSlots && !found; ++slot) {
            found = team.player(*team.slotEntry(slot)).name == name;
        }
        if (!found) return true;
    }
    return false;
}

bool standsWhole(const TeamState& team) {
    std::uint32_t standing = 0;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const std::optional<int> e = team.slotEntry(slot);
        if (!e || *e < 0 || *e >= kLineupSlots) return false;
        standing |= 1u << *e;
    }
    // All 22 bits can only be set by 22 different entries. If one stood in two slots, another's
    // bit would be missing and the result false.
    return standing == (1u << kLineupSlots) - 1;
}

bool restoreIfBroken(TeamState& team, const LineupNames& lineup, const LineupSnapshot& before) {
    // Both sides are checked alike: a lost name is a broken line-up whichever
    // side it happens to.
    if (!computeBestErrors(team, lineup)) return false;
    team.setSlotEntries(before);
    return true;
}

namespace {

// Entry positions of the move list: forward fifty, forward, centre, back,
// back fifty, ruck, bench, as the slot groups.
constexpr std::string_view movedText(SlotGroup g) {
    switch (g) {
    case SlotGroup::ForwardFifty: return " has moved inside the Forward Fifty";
    case SlotGroup::Forward: return " has moved to the Forward line";
    case SlotGroup::Center: return " has moved to the Center";
    case SlotGroup::Back: return " has moved to the Back line";
    case SlotGroup::BackFifty: return " has moved to the Back Fifty";
    case SlotGroup::Ruck: return " has moved into the Ruck";
    case SlotGroup::Inter: return " has been benched";
    }
    return "";
}

}  // namespace

int describeMoves(const TeamState& team, const LineupSnapshot& before, std::string& text) {
    int lines = 0;
    for (int j = 0; j < kLineupSlots; ++j) {
        const int was = before[static_cast<std::size_t>(j)];
        // An empty slot now differs from any recorded entry, so a player who left it is still
        // looked up below.
        if (was == team.slotEntry(j) || was < 0) continue;
        const int p = team.slotOf(was);
        // Only a change of group counts. A player going from slot 7 to 19 is listed as benched,
        // while one going from 7 to 9 stays a centre and gets no line.
        if (p < 0 || slotGroup(p) == slotGroup(j)) continue;
        text += team.player(was).name;
        text += movedText(slotGroup(p));
        text += "\r\n";
        ++lines;
    }
    return lines;
}

void ComputerCoach::setupKeyPositions(MatchContext& ctx) {
    // Everything remembered about the previous line-ups goes, above all the sound marks: kept,
    // they would let a new line-up pass without its names being read. The review schedule is left
    // alone, as tick renews it when the interval changes.
    locks_ = {};
    snap_ = {};
    lineupSound_ = {};
    interMovesListed_ = false;
    interMovesShown_ = false;
    interMoves_.clear();
    computeBestKeyPos(ctx.state, Side::Team1, false);
    computeBestKeyPos(ctx.state, Side::Team2, false);
}

void ComputerCoach::setupDefaults(MatchContext& ctx) {
    MatchState& s = ctx.state;
    fillEmptyDefaultSets(s, ctx.settings.areaTable);
    for (Side side : {Side::Team1, Side::Team2}) {
        setAllDefaultAggression(s.team(side));
        setAllDefaultAreas(s.team(side), s.matchStarted);
    }
}

void ComputerCoach::computeBestChanges(MatchContext& ctx, Side side) {
    const TeamState& team = ctx.state.team(side);
    // Team1 starts a new list. Team2 adds to it only when Team1 has listed moves since Team2's
    // last turn, and otherwise starts afresh, so old lines do not pile up.
    if (side == Side::Team1 || !interMovesListed_) interMoves_.clear();
    const int lines = describeMoves(team, snap_[static_cast<std::size_t>(sideIndex(side))], interMoves_);
    if (side == Side::Team1) {
        if (lines > 0) {
            interMovesListed_ = true;
            if (showOppositionMoves) interMovesShown_ = true;
        }
    } else {
        interMovesListed_ = false;
        if (lines > 0 && showOppositionMoves) interMovesShown_ = true;
    }
}

void ComputerCoach::computeBest(MatchContext& ctx, Side side, bool benchOnly) {
    MatchState& s = ctx.state;
    TeamState& team = s.team(side);
    LineupSnapshot& snap = snap_[static_cast<std::size_t>(sideIndex(side))];
    // Taken before any step moves a player: the move list, the test for an unchanged line-up and
    // the restore all compare with or return to this state.
    snap = team.slotEntries();

    const MoveLocks& lock = locks_[static_cast<std::size_t>(sideIndex(side))];
    if (benchOnly) {
        z_Inter(team, ctx.random, lock);
    } else {
        z_Star(team, ctx.random);
        // The interchange reads the locks before the match-up step counts them down and sets new
        // ones, so a player exchanged there is shielded from fatigue benching from the next review
        // on. Each match-up run counts down both sides' locks, so reviewing both sides lowers a
        // lock twice.
        z_Inter(team, ctx.random, lock);
        z_Matchups(s, side, locks_);
        z_Ruck(team);
    }

    if (ctx.shown() && showOppositionMoves) computeBestChanges(ctx, side);

    const GroupRange bench = groupRange(SlotGroup::Inter);
    for (int k = 0; k < bench.size; ++k) {
        const std::optional<int> e = team.slotEntry(bench.first + k);
        // The mark belongs to the bench place, not to the player, and is only ever set here.
        if (e && team.player(*e).available == 0) team.benchInjuryMarked[static_cast<std::size_t>(k)] = true;
    }

    computeBestKickOut(team);
    // The order matters: this side's forwards get their flags first, and the second call then lets
    // the opposing backs copy them.
    computeBestKeyPos(s, side, false);
    computeBestKeyPos(s, otherSide(side), true);

    // Putting back an unchanged line-up changes nothing: the name checks
    // are only worth their cost when the review moved someone. A review only
    // swaps players, so the 22 entries mostly stand as before; names and the
    // loaded line-up stay as they are for the match, so a full line-up found
    // sound once is sound again and its names need no second reading.
    if (team.slotEntries() == snap) return;
    bool& sound = lineupSound_[static_cast<std::size_t>(sideIndex(side))];
    const bool full = standsWhole(team);
    if (full && sound) return;
    const bool restored = restoreIfBroken(team, s.lineup(side), snap);
    // A line-up that was incomplete or had to be put back loses the mark, so the names are read
    // again after the next review that moves someone.
    sound = full && !restored;
}

void ComputerCoach::fullReview(MatchContext& ctx, Side side) {
    computeBest(ctx, side, false);
    setDefaultAggOpp(ctx.state, side);
}

void ComputerCoach::benchReturns(MatchContext& ctx) {
    if (ctx.hooks.injuries != nullptr) ctx.hooks.injuries->benchCheck(ctx, false);
}

// This review runs outside the event schedule, yet its match-up step still counts the locks of
// both sides down by one.
void ComputerCoach::replaceInjured(MatchContext& ctx, Side side) {
    computeBest(ctx, side, false);
    setDefaultAggOpp(ctx.state, side);
    setDefaultArea(ctx.state.team(side));
}

void ComputerCoach::tick(MatchContext& ctx) {
    MatchState& s = ctx.state;
    // A new interval replaces the whole schedule, including its quiet range, which was worked out
    // from the old interval and could hide a review that is now due.
    if (ctx.settings.coachReviewInterval != interval_) {
        interval_ = ctx.settings.coachReviewInterval;
        times_ = ReviewTimes(interval_);
    }
    const ReviewKind kind = times_.next(s.eventCount);
    if (kind == ReviewKind::None) return;
    const bool full = kind == ReviewKind::Full;
    const bool auto1 = s.team(Side::Team1).autoCoach;
    const bool auto2 = s.team(Side::Team2).autoCoach;
    const bool listAgain = ctx.shown() && showOppositionMoves;

    switch (s.coaching) {
    // Both line-ups are reviewed before either side's aggression is set, because that depends on
    // the opponents the defenders end up facing.
    case Coaching::Nobody:
        if (full) {
            computeBest(ctx, Side::Team1, false);
            computeBest(ctx, Side::Team2, false);
            setDefaultAggOpp(s, Side::Team1);
            setDefaultAggOpp(s, Side::Team2);
            benchReturns(ctx);
        } else {
            computeBest(ctx, Side::Team1, true);
            computeBest(ctx, Side::Team2, true);
        }
        return;
    // The side named by the mode is reviewed only when its auto-coach flag is on; the other side
    // always is.
    case Coaching::Team1:
        if (full) {
            if (auto1) fullReview(ctx, Side::Team1);
            fullReview(ctx, Side::Team2);
            benchReturns(ctx);
        } else {
            if (auto1) computeBest(ctx, Side::Team1, true);
            computeBest(ctx, Side::Team2, true);
        }
        return;
    case Coaching::Team2:
        if (full) {
            if (auto2) fullReview(ctx, Side::Team2);
            fullReview(ctx, Side::Team1);
            benchReturns(ctx);
        } else {
            if (auto2) computeBest(ctx, Side::Team2, true);
            computeBest(ctx, Side::Team1, true);
        }
        return;
    case Coaching::Both:
        // Here each side needs its own flag. The order counts: Team1's match-ups are judged
        // against the line-up Team2 has just been given.
        if (auto2) {
            computeBest(ctx, Side::Team2, !full);
            if (full) setDefaultAggOpp(s, Side::Team2);
        }
        if (auto1) {
            computeBest(ctx, Side::Team1, !full);
            // For Team1 the list is cleared before it is filled, so lines already written during
            // the review are not doubled.
            if (listAgain) computeBestChanges(ctx, Side::Team1);
            if (full) setDefaultAggOpp(s, Side::Team1);
        }
        if (full) benchReturns(ctx);
        return;
    }
}

}  // namespace quendara
