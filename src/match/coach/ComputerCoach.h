#pragma once

// The computer coach: at fixed points of a quarter's event count it reviews
// the line-up of every side it coaches (stars, interchange, match-ups,
// ruck), then resets its defenders' aggression from their opponents.

#include <array>
#include <cstdint>
#include <string>

#include "match/coach/CoachSwaps.h"
#include "match/engine/MatchHooks.h"
#include "match/engine/MatchSetup.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct MatchState;
struct TeamState;

// Which reviews an event's count calls for with review interval N: a full
// review every N events, a bench review every N / 2 (halves to even)
// between them.
enum class ReviewKind { None, Full, Bench };
ReviewKind reviewKindAt(int eventCount, int interval);

// The same with the interval and its half worked out once: the coach asks
// at every event.
struct ReviewTimes {
    int full = 1;
    int bench = 0;
    explicit ReviewTimes(int interval);
    ReviewKind at(int eventCount) const {
        if (eventCount % full == 0) return ReviewKind::Full;
        if (bench > 0 && eventCount % bench == 0) return ReviewKind::Bench;
        return ReviewKind::None;
    }
    // The same for a count asked at every event: between two reviews the
    // answer is None without a division (two per event otherwise).
    ReviewKind next(int eventCount) {
        if (eventCount > quietFrom_ && eventCount < quietTo_) return ReviewKind::None;
        return slowAt(eventCount);
    }

private:
    ReviewKind slowAt(int eventCount);
    // Counts strictly between these hold no review.
    int quietFrom_ = 0;
    int quietTo_ = 0;
};

// The two kick-out players: the best long kickers among the centre, back
// and back-fifty players (factor above 0; the earlier keeps his place on
// ties). -1 where there is none.
void computeBestKickOut(TeamState& team);

// Key-position flags of the side's field players: forwards take their own
// stored flag (skipped when defendersOnly), centres 0, backs the flag of
// the forward they face, the ruckman -1. Bench flags stay.
void computeBestKeyPos(MatchState& s, Side side, bool defendersOnly);

// The side's line-up is broken: an empty slot, a slot holding a blank or
// placeholder name, or a name of the loaded line-up standing in no slot.
bool computeBestErrors(const TeamState& team, const LineupNames& lineup);

// Every entry of the line-up (0..21) stands in exactly one of its slots.
bool standsWhole(const TeamState& team);

// Snapshot of a side's line-up, slot by slot.
using LineupSnapshot = LineupSlots;

// A review that left the line-up broken is undone: the snapshot goes back
// into the slots. Returns whether it did. Area sets, key flags, locks and
// kick-out players set meanwhile stay.
bool restoreIfBroken(TeamState& team, const LineupNames& lineup, const LineupSnapshot& before);

// One line per moved player whose group changed since the snapshot, each
// ending in a carriage return and line feed, appended to `text`. Returns
// the number of lines.
int describeMoves(const TeamState& team, const LineupSnapshot& before, std::string& text);

class ComputerCoach final : public CoachHook {
public:
    void setupKeyPositions(MatchContext& ctx) override;
    void setupDefaults(MatchContext& ctx) override;
    void tick(MatchContext& ctx) override;
    // A player of a side the computer coaches was injured: a full review takes
    // him off, then the side's aggression and areas go back to their defaults.
    void replaceInjured(MatchContext& ctx, Side side) override;

    // One review of the side: the bench review runs the interchange only.
    void computeBest(MatchContext& ctx, Side side, bool benchOnly);

    // "Show Opposition Interchange Moves": lists the moves of shown matches.
    bool showOppositionMoves = false;
    // The list and whether its frame is to be shown; the form hides it.
    const std::string& interMoves() const { return interMoves_; }
    bool interMovesShown() const { return interMovesShown_; }
    void hideInterMoves() { interMovesShown_ = false; }

    const MoveLocks& locks(Side side) const { return locks_[static_cast<std::size_t>(sideIndex(side))]; }
    std::array<MoveLocks, 2>& locks() { return locks_; }
    const LineupSnapshot& snapshot(Side side) const { return snap_[static_cast<std::size_t>(sideIndex(side))]; }

private:
    void computeBestChanges(MatchContext& ctx, Side side);
    void fullReview(MatchContext& ctx, Side side);
    void benchReturns(MatchContext& ctx);

    int interval_ = 0;
    ReviewTimes times_{0};
    std::array<MoveLocks, 2> locks_{};
    std::array<LineupSnapshot, 2> snap_{};
    // By side: the whole line-up standing was last found sound.
    std::array<bool, 2> lineupSound_{};
    bool interMovesListed_ = false;
    bool interMovesShown_ = false;
    std::string interMoves_;
};

}  // namespace quendara
