#pragma once

// The engine's interfaces to the work other subsystems do during a match:
// the computer coach, injuries, tribunal reports and the match analysis.
// A hook left null is switched off; hidden matches and tests may run with
// all of them off.

#include <cstdint>
#include <optional>
#include <span>

#include "match/engine/AnalysisEvent.h"
#include "match/engine/Side.h"

namespace quendara {

struct MatchContext;

class CoachHook {
public:
    virtual ~CoachHook() = default;
    // Set-up, once the slots stand in their home zones: both sides'
    // key-position flags.
    virtual void setupKeyPositions(MatchContext&) {}
    // End of set-up: both sides' default aggression and default areas.
    virtual void setupDefaults(MatchContext&) {}
    // Every clock tick while the clock runs, after the periodic jobs and
    // before the event count rises (the first event of a quarter sees 0).
    virtual void tick(MatchContext&) {}
    // A player of a side the computer runs was injured: the full review that
    // takes unavailable players off, then the side's default aggression and
    // areas.
    virtual void replaceInjured(MatchContext&, Side) {}
};

class InjuryHook {
public:
    virtual ~InjuryHook() = default;
    virtual void onSetup(MatchContext&) {}
    // Every 40 events while injuries are on.
    virtual void injuryDraw(MatchContext&) {}
    // Injured bench players may return: at each quarter end (true) and when
    // the coach asks during play (false).
    virtual void benchCheck(MatchContext&, bool /*endOfQuarter*/) {}
};

class ReportHook {
public:
    virtual ~ReportHook() = default;
    virtual void onSetup(MatchContext&) {}
    // Every 35 events while reports are on.
    virtual void reportDraw(MatchContext&) {}
};

// One player's step of a field move: Run1 when he ran, Run0 when he stayed.
struct RunRecord {
    Side side;
    std::int8_t entry;
    bool ran;
};

// The match analysis and the per-quarter possession records.
class MatchRecorder {
public:
    virtual ~MatchRecorder() = default;
    virtual void onSetup(MatchContext&) {}
    // Entry nothing: an event with nobody named (it may still settle a
    // disposal).
    virtual void record(MatchContext&, Side, std::optional<int> /*entry*/, AnalysisEvent, int /*value*/,
                        int /*value2*/) {}
    // A whole field move's runs in order, as if each were recorded alone;
    // one call instead of one per player.
    virtual void recordRuns(MatchContext& ctx, std::span<const RunRecord> runs) {
        for (const RunRecord& r : runs) {
            record(ctx, r.side, r.entry, r.ran ? AnalysisEvent::Run1 : AnalysisEvent::Run0, 0, 0);
        }
    }
    // A kick (true) or handball of a player in the current quarter.
    virtual void quarterStat(MatchContext&, Side, int /*entry*/, bool /*kick*/) {}
    // Start of quarter 1 of a match that tracks quarter statistics.
    virtual void storeQuarterRosters(MatchContext&) {}
};

struct MatchHooks {
    CoachHook* coach = nullptr;
    InjuryHook* injuries = nullptr;
    ReportHook* reports = nullptr;
    MatchRecorder* recorder = nullptr;
};

}  // namespace quendara
