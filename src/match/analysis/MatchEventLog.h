#pragma once

// The match analysis: every contest reports what just happened for one
// player, and the log keeps each player's GameAnalysisRecord (entries
// parallel to the side's team array) and his per-quarter possessions. The
// analysis screens read it while the match is open.

#include <array>
#include <cstdint>
#include <vector>

#include "match/analysis/GameAnalysisRecord.h"
#include "match/engine/MatchHooks.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct MatchState;

class MatchEventLog final : public MatchRecorder {
public:
    MatchEventLog();

    // Fresh records for the match.
    void onSetup(MatchContext& ctx) override;
    void record(MatchContext& ctx, Side side, std::optional<int> entry, AnalysisEvent event, int value,
                int value2) override;
    void recordRuns(MatchContext& ctx, std::span<const RunRecord> runs) override;
    void quarterStat(MatchContext& ctx, Side side, int entry, bool kick) override;
    void storeQuarterRosters(MatchContext& ctx) override;

    const GameAnalysisRecord& analysis(Side side, int entry) const;
    const QuarterPossessions& quarterPossessions(Side side, int entry) const;
    void reset();

private:
    // What a match records of one player: counts by event, the counts of the
    // events of the players he faced, his disposals and marks by the ball's
    // zone, and how his disposals ended. Turned into his GameAnalysisRecord
    // when it is read.
    static constexpr std::size_t kEventKinds = 32;
    struct Tally {
        std::array<std::int32_t, kEventKinds> own{};
        std::array<std::int32_t, kEventKinds> faced{};
        std::array<std::array<std::int32_t, 6>, 3> zone{};     // kicks, handballs, marks by zone
        std::array<std::array<std::int32_t, 5>, 3> settled{};  // short, long, handball: team mark .. stop
    };
    // One counted event as it came, written one after another while the
    // match plays (the players' tallies lie among large records the engine
    // reads, and would leave the cache between two events) and counted into
    // the tallies when the records are read.
    struct Counted {
        std::uint8_t what;  // the event, or a settled disposal: kSettled + row * 5 + outcome
        std::uint8_t who;   // side * 32 + entry
        std::int8_t faced;  // his direct opponent's entry; -1 none
        std::uint8_t zone;  // the ball's zone 1..5; 0 none
    };
    // The listed events of every player in match order, handed to the
    // records' lists when they are read.
    struct PendingDisposal {
        Side side;
        std::int8_t entry;
        DisposalPoint point;
    };
    struct PendingShot {
        Side side;
        std::int8_t entry;
        bool goal;
        ShotPoint point;
    };

    void settleDisposal(MatchState& s, AnalysisEvent event);
    // Brings the records up to what was recorded: counts, lists and runs.
    void bringUpToDate() const;
    // Draws the distances of the runs kept so far, in the order they came.
    void settleRuns() const;

    // Only the analysis shows a distance run: runs are kept as they come and
    // their distances drawn when a record is first read, so that a match
    // nobody looks at draws none. The draws are the same either way.
    mutable std::array<std::array<GameAnalysisRecord, kTeamEntries>, 2> analysis_;
    mutable std::vector<RunRecord> pendingRuns_;
    mutable std::vector<Counted> counted_;
    mutable std::array<std::array<Tally, kTeamEntries>, 2> tallies_{};
    mutable std::vector<PendingDisposal> pendingDisposals_;
    mutable std::vector<PendingShot> pendingShots_;
    std::array<std::array<QuarterPossessions, kTeamEntries>, 2> quarters_;
    // The distances run, which only the analysis shows, draw from their own
    // generator so that the match plays the same with the log on or off.
    // A match records thousands of runs: a small generator, not a second
    // Mersenne twister.
    struct RunDraws {
        std::uint64_t state = 0;
        // the game's random(high, low) on a 24-bit uniform
        int random(int high, int low) {
            state += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            // floor(u * n) for u = (z >> 40) / 2^24, in integers: the same
            // value, as the product is exact in a double
            return low + static_cast<int>(((z >> 40) * static_cast<std::uint64_t>(high - low + 1)) >> 24);
        }
    };
    mutable RunDraws runs_;
};

// The pending disposal's outcome for an event that settles it: the event's
// side against the disposer's. Nothing for other events.
enum class DisposalOutcome { TeamMark, OppMark, TeamCrumb, OppCrumb, Stop };

}  // namespace quendara
