#pragma once

// The match analysis: every contest reports what just happened for one
// player, and the log keeps each player's GameAnalysisRecord (entries
// parallel to the side's team array) and his per-quarter possessions. The
// analysis screens read it while the match is open.

#include <array>

#include "match/engine/MatchHooks.h"
#include "match/engine/SlotLayout.h"
#include "match/results/GameAnalysisRecord.h"

namespace quendara {

struct MatchState;

class MatchEventLog final : public MatchRecorder {
public:
    MatchEventLog();

    // Fresh records for the match.
    void onSetup(MatchContext& ctx) override;
    void record(MatchContext& ctx, Side side, int entry, AnalysisEvent event, int value, int value2) override;
    void quarterStat(MatchContext& ctx, Side side, int entry, bool kick) override;
    void storeQuarterRosters(MatchContext& ctx) override;

    const GameAnalysisRecord& analysis(Side side, int entry) const;
    const QuarterPossessions& quarterPossessions(Side side, int entry) const;
    void reset();

private:
    GameAnalysisRecord& at(Side side, int entry);

    std::array<std::array<GameAnalysisRecord, kTeamEntries>, 2> analysis_;
    std::array<std::array<QuarterPossessions, kTeamEntries>, 2> quarters_;
};

// The pending disposal's outcome for an event that settles it: the event's
// side against the disposer's. Nothing for other events.
enum class DisposalOutcome { TeamMark, OppMark, TeamCrumb, OppCrumb, Stop };

}  // namespace quendara
