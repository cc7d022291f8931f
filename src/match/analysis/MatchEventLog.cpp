#include "match/analysis/MatchEventLog.h"

#include "data/Random.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

namespace {

// Room for a busy player's match, so that recording seldom allocates.
constexpr std::size_t kDisposalRoom = 64;
constexpr std::size_t kShotRoom = 16;
// Room for the runs of a usual match (about 15,000), kept under the size
// whose release makes the allocator tidy its whole heap.
constexpr std::size_t kRunRoom = 21000;

void clearRecord(GameAnalysisRecord& r) {
    std::vector<DisposalPoint> disposals = std::move(r.disposals);
    std::vector<ShotPoint> goals = std::move(r.goals);
    std::vector<ShotPoint> behinds = std::move(r.behinds);
    r = GameAnalysisRecord{};
    disposals.clear();
    goals.clear();
    behinds.clear();
    disposals.reserve(kDisposalRoom);
    goals.reserve(kShotRoom);
    behinds.reserve(kShotRoom);
    r.disposals = std::move(disposals);
    r.goals = std::move(goals);
    r.behinds = std::move(behinds);
}

bool isDisposal(AnalysisEvent e) {
    return e == AnalysisEvent::SKick || e == AnalysisEvent::LKick || e == AnalysisEvent::HBall;
}

DisposalOutcomes& outcomesOf(GameAnalysisRecord& r, AnalysisEvent kind) {
    if (kind == AnalysisEvent::SKick) return r.shortKick;
    if (kind == AnalysisEvent::LKick) return r.longKick;
    return r.handball;
}

// The side an event that settles a disposal belongs to, and what it was.
struct Settling {
    bool settles = false;
    bool stop = false;
    bool crumb = false;
    Side side = Side::Team1;
};

Settling settling(AnalysisEvent e) {
    switch (e) {
    case AnalysisEvent::T1Free:
    case AnalysisEvent::T1CMark:
    case AnalysisEvent::T1UcMark: return {true, false, false, Side::Team1};
    case AnalysisEvent::T1Crumb: return {true, false, true, Side::Team1};
    case AnalysisEvent::T2Free:
    case AnalysisEvent::T2CMark:
    case AnalysisEvent::T2UcMark: return {true, false, false, Side::Team2};
    case AnalysisEvent::T2Crumb: return {true, false, true, Side::Team2};
    case AnalysisEvent::Stop: return {true, true, false, Side::Team1};
    default: return {};
    }
}

std::int16_t coord(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

// The records start empty; their room is reserved by the set-up's reset,
// which every match runs, so it is not reserved twice.
MatchEventLog::MatchEventLog() { pendingRuns_.reserve(kRunRoom); }

void MatchEventLog::reset() {
    pendingRuns_.clear();
    for (auto& side : analysis_) {
        for (GameAnalysisRecord& r : side) clearRecord(r);
    }
    for (auto& side : quarters_) {
        for (QuarterPossessions& q : side) {
            q.playerName.clear();
            q.quarterKicks = {};
            q.quarterHandballs = {};
        }
    }
}

void MatchEventLog::onSetup(MatchContext& ctx) {
    reset();
    runs_.state = ctx.random.derivedSeed();
}

GameAnalysisRecord& MatchEventLog::at(Side side, int entry) {
    return analysis_[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(entry)];
}

void MatchEventLog::settleRuns() const {
    for (const RunRecord& run : pendingRuns_) {
        if (run.entry < 0 || run.entry >= kTeamEntries) continue;
        // one draw either way, its bounds picked without a branch
        analysis_[static_cast<std::size_t>(sideIndex(run.side))][static_cast<std::size_t>(run.entry)].distanceRun +=
            runs_.random(run.ran ? 100 : 30, run.ran ? 60 : 5);
    }
    pendingRuns_.clear();
}

const GameAnalysisRecord& MatchEventLog::analysis(Side side, int entry) const {
    if (!pendingRuns_.empty()) settleRuns();
    return analysis_[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(entry)];
}

const QuarterPossessions& MatchEventLog::quarterPossessions(Side side, int entry) const {
    return quarters_[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(entry)];
}

void MatchEventLog::record(MatchContext& ctx, Side side, std::optional<int> who, AnalysisEvent event, int value,
                           int value2) {
    MatchState& s = ctx.state;

    // The pending disposal takes its outcome from the first event that
    // settles it, and only once.
    const Settling settle = settling(event);
    const ContestHandover& h = s.handover;
    if (settle.settles && isDisposal(h.lastDisposalKind) && h.lastDisposal.index &&
        *h.lastDisposal.index < kTeamEntries) {
        DisposalOutcomes& o = outcomesOf(at(h.lastDisposal.side, *h.lastDisposal.index), h.lastDisposalKind);
        const bool own = settle.side == h.lastDisposal.side;
        if (settle.stop) {
            ++o.stop;
        } else if (settle.crumb) {
            ++(own ? o.teamCrumb : o.oppCrumb);
        } else {
            ++(own ? o.teamMark : o.oppMark);
        }
        s.handover.lastDisposalKind = AnalysisEvent::None;
    }

    if (!who || *who < 0 || *who >= kTeamEntries) return;  // "assist" with nobody
    const int entry = *who;
    GameAnalysisRecord& r = at(side, entry);
    // Over half the records are the marking pack's, and runs come with
    // every player's move: both skip the zone and the opponent search.
    if (event == AnalysisEvent::MarkPack) {
        ++r.markPack;
        return;
    }
    if (event == AnalysisEvent::Run0 || event == AnalysisEvent::Run1) {
        pendingRuns_.push_back({side, static_cast<std::int8_t>(entry), event == AnalysisEvent::Run1});
        return;
    }
    const int zone = s.ballZone >= 1 && s.ballZone <= 5 ? s.ballZone : 0;
    auto bumpOpp = [&](std::int32_t GameAnalysisRecord::*field) {
        if (const std::optional<int> oppEntry = findOppIndex(s, side, entry)) {
            ++(at(otherSide(side), *oppEntry).*field);
        }
    };

    switch (event) {
    case AnalysisEvent::SKick:
    case AnalysisEvent::LKick:
    case AnalysisEvent::HBall:
        ++outcomesOf(r, event).count;
        if (zone != 0) ++(event == AnalysisEvent::HBall ? r.zoneHballs : r.zoneKicks)[static_cast<std::size_t>(zone)];
        bumpOpp(event == AnalysisEvent::HBall ? &GameAnalysisRecord::oppHballs : &GameAnalysisRecord::oppKicks);
        r.disposals.push_back(
            {coord(value), coord(value2), coord(s.currentQuarter), coord(s.clockMinutes), coord(s.clockSeconds)});
        s.handover.lastDisposal = {side, entry};
        s.handover.lastDisposalKind = event;
        break;
    case AnalysisEvent::T1CMark:
    case AnalysisEvent::T1UcMark:
    case AnalysisEvent::T2CMark:
    case AnalysisEvent::T2UcMark: {
        const bool team1Key = event == AnalysisEvent::T1CMark || event == AnalysisEvent::T1UcMark;
        if (team1Key != (side == Side::Team1)) break;
        if (zone != 0) ++r.zoneMarks[static_cast<std::size_t>(zone)];
        ++(event == AnalysisEvent::T1CMark || event == AnalysisEvent::T2CMark ? r.markCon : r.markUncon);
        bumpOpp(&GameAnalysisRecord::oppMarks);
        break;
    }
    case AnalysisEvent::Ruck1:
        ++r.hitOutDirect;
        bumpOpp(&GameAnalysisRecord::oppHitOuts);
        break;
    case AnalysisEvent::Ruck2:
        ++r.hitOutAdv;
        bumpOpp(&GameAnalysisRecord::oppHitOuts);
        break;
    case AnalysisEvent::Ruck3:
        ++r.hitOutDis;
        bumpOpp(&GameAnalysisRecord::oppHitOuts);
        break;
    case AnalysisEvent::Ruck4:
        ++r.hitOutStop;
        bumpOpp(&GameAnalysisRecord::oppHitOuts);
        break;
    case AnalysisEvent::Tack: bumpOpp(&GameAnalysisRecord::oppTackles); break;
    case AnalysisEvent::Ins50: bumpOpp(&GameAnalysisRecord::oppIns50); break;
    case AnalysisEvent::Reb: bumpOpp(&GameAnalysisRecord::oppRebounds); break;
    case AnalysisEvent::Clng: bumpOpp(&GameAnalysisRecord::oppClangers); break;
    case AnalysisEvent::GoalMark:
    case AnalysisEvent::GoalRun:
        r.goals.push_back(
            {coord(value), coord(value2), event == AnalysisEvent::GoalMark ? ShotFrom::Mark : ShotFrom::Run});
        bumpOpp(&GameAnalysisRecord::oppGoals);
        break;
    case AnalysisEvent::PointMark:
    case AnalysisEvent::PointRun:
        r.behinds.push_back(
            {coord(value), coord(value2), event == AnalysisEvent::PointMark ? ShotFrom::Mark : ShotFrom::Run});
        bumpOpp(&GameAnalysisRecord::oppBehinds);
        break;
    case AnalysisEvent::Assist: ++r.goalAssists; break;
    case AnalysisEvent::Balk: ++r.balkSuccess; break;
    case AnalysisEvent::BalkBallup: ++r.balkBallUp; break;
    case AnalysisEvent::BalkCaught: ++r.balkCaught; break;
    default: break;
    }
}

void MatchEventLog::recordRuns(MatchContext&, std::span<const RunRecord> runs) {
    // A run settles no disposal and has no opponent: only the distance.
    // Kept whole; the entries are checked when the distances are drawn.
    pendingRuns_.insert(pendingRuns_.end(), runs.begin(), runs.end());
}

void MatchEventLog::quarterStat(MatchContext& ctx, Side side, int entry, bool kick) {
    const MatchState& s = ctx.state;
    if (entry < 0 || entry >= kTeamEntries) return;
    const std::string& name = s.team(side).player(entry).name;
    const int q = s.currentQuarter;
    if (name.empty() || q < 1 || q > 4) return;
    for (QuarterPossessions& p : quarters_[static_cast<std::size_t>(sideIndex(side))]) {
        if (p.playerName != name) continue;
        ++(kick ? p.quarterKicks : p.quarterHandballs)[static_cast<std::size_t>(q - 1)];
        return;
    }
}

void MatchEventLog::storeQuarterRosters(MatchContext& ctx) {
    static constexpr SlotGroup kOrder[] = {SlotGroup::ForwardFifty, SlotGroup::Forward,   SlotGroup::Center,
                                           SlotGroup::Back,         SlotGroup::BackFifty, SlotGroup::Ruck,
                                           SlotGroup::Inter};
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& team = ctx.state.team(side);
        auto& records = quarters_[static_cast<std::size_t>(sideIndex(side))];
        std::size_t i = 0;
        for (SlotGroup g : kOrder) {
            const GroupRange r = groupRange(g);
            for (int slot = r.first; slot < r.first + r.size; ++slot) {
                const std::optional<int> e = team.slotEntry(slot);
                records[i++].playerName = e ? team.player(*e).name : std::string();
            }
        }
    }
}

}  // namespace quendara
