/*
 * Collects what happens to each player while a match plays and works it into his analysis record
 * only when that record is asked for. Recording appends small entries to pending lists; the first
 * read afterwards counts them into tallies, rewrites the records' figures from these, extends the
 * disposal and shot lists and draws the run distances. Those lists and records are mutable, so
 * even the const read changes shared state and two threads must not read at once. Quarter
 * possessions go another way: they are counted at once, by player name, and need the rosters
 * stored first.
 */
#include "match/analysis/MatchEventLog.h"

#include "data/Random.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

namespace {

// Room for a usual match's listed events, so that recording seldom
// allocates.
constexpr std::size_t kDisposalRoom = 1024;
constexpr std::size_t kShotRoom = 128;
constexpr std::size_t kCountedRoom = 4096;
// Room for the runs of a usual match (about 15,000), kept under the size
// whose release makes the allocator tidy its whole heap.
constexpr std::size_t kRunRoom = 21000;

// What an event asks of the log, looked up instead of branched on: every
// event comes through here, in no order a predictor learns.
enum EventFlag : std::uint16_t {
    kSettles = 1 << 0,       // settles the pending disposal
    kSettlesTeam2 = 1 << 1,  // ... as the second side's
    kSettlesCrumb = 1 << 2,  // ... by a loose ball
    kSettlesStop = 1 << 3,   // ... by a stoppage
    kMarkOfTeam1 = 1 << 4,   // counts only for the first side's player
    kMarkOfTeam2 = 1 << 5,   // counts only for the second side's
    kRun = 1 << 6,
    kFaced = 1 << 7,    // counted for his direct opponent too
    kZoned = 1 << 8,    // counted by the ball's zone, in the row below
    kZoneRow = 3 << 9,  // 0 kicks, 1 handballs, 2 marks
    kDisposal = 1 << 11,
    kShot = 1 << 12,
    kGoal = 1 << 13,
    kFromMark = 1 << 14,
};
// Has to be the lowest bit of kZoneRow, a field two bits wide, which is why kDisposal starts at
// bit 11. A mark stores 2 << 9 = 1024, and (1024 & 1536) >> 9 gives row 2 back.
constexpr int kZoneRowShift = 9;

// Builds the table at compile time. An event not named here keeps 0, which makes record() count it
// for its player and do nothing more.
constexpr std::array<std::uint16_t, 32> eventFlags() {
    using E = AnalysisEvent;
    std::array<std::uint16_t, 32> f{};
    auto at = [&f](E e) -> std::uint16_t& { return f[static_cast<std::size_t>(e)]; };
    // Kicks set no row bits, since their zone row is 0.
    at(E::SKick) = kFaced | kZoned | kDisposal;
    at(E::LKick) = kFaced | kZoned | kDisposal;
    at(E::HBall) = kFaced | kZoned | 1 << kZoneRowShift | kDisposal;
    at(E::T1Free) = kSettles;
    at(E::T2Free) = kSettles | kSettlesTeam2;
    at(E::T1Crumb) = kSettles | kSettlesCrumb;
    at(E::T2Crumb) = kSettles | kSettlesTeam2 | kSettlesCrumb;
    at(E::Stop) = kSettles | kSettlesStop;
    // These marks settle a disposal as the first side's whoever they are recorded for, but they
    // count only for a first-side player. The second side's marks mirror this below.
    for (E e : {E::T1CMark, E::T1UcMark}) at(e) = kSettles | kMarkOfTeam1 | kFaced | kZoned | 2 << kZoneRowShift;
    for (E e : {E::T2CMark, E::T2UcMark}) {
        at(e) = kSettles | kSettlesTeam2 | kMarkOfTeam2 | kFaced | kZoned | 2 << kZoneRowShift;
    }
    for (E e : {E::Ruck1, E::Ruck2, E::Ruck3, E::Ruck4, E::Tack, E::Ins50, E::Reb, E::Clng}) at(e) = kFaced;
    at(E::Run0) = kRun;
    at(E::Run1) = kRun;
    at(E::GoalMark) = kFaced | kShot | kGoal | kFromMark;
    at(E::GoalRun) = kFaced | kShot | kGoal;
    at(E::PointMark) = kFaced | kShot | kFromMark;
    at(E::PointRun) = kFaced | kShot;
    return f;
}
constexpr std::array<std::uint16_t, 32> kEventFlags = eventFlags();
// The table is indexed by the event's number, so an event added after Clng needs a larger table,
// and kEventKinds and kSettled have to grow with it.
static_assert(static_cast<int>(AnalysisEvent::Clng) == 31, "one flag word per event");

// The row of a disposal's kind among the tallies' outcomes: short, long,
// handball; -1 for any other event.
int disposalRow(AnalysisEvent e) {
    switch (e) {
    case AnalysisEvent::SKick: return 0;
    case AnalysisEvent::LKick: return 1;
    case AnalysisEvent::HBall: return 2;
    default: return -1;
    }
}

// Assigning a fresh record would give up the storage of its three lists. They are moved out first,
// emptied and moved back, so the next match can fill them without allocating again.
void clearRecord(GameAnalysisRecord& r) {
    std::vector<DisposalPoint> disposals = std::move(r.disposals);
    std::vector<ShotPoint> goals = std::move(r.goals);
    std::vector<ShotPoint> behinds = std::move(r.behinds);
    r = GameAnalysisRecord{};
    disposals.clear();
    goals.clear();
    behinds.clear();
    r.disposals = std::move(disposals);
    r.goals = std::move(goals);
    r.behinds = std::move(behinds);
}

// Narrows to 16 bits without a check, so values have to lie within -32768..32767.
std::int16_t coord(int v) { return static_cast<std::int16_t>(v); }

// A counted event's player in one byte; entries are below 32.
static_assert(kTeamEntries <= 32);
// The entry takes the low five bits and the side the bit above. Entry 5 of side index 1 becomes
// 37, and bringUpToDate() gets it back as 37 >> 5 = 1 and 37 & 31 = 5.
std::uint8_t whoOf(Side side, int entry) { return static_cast<std::uint8_t>(sideIndex(side) * 32 + entry); }
// Counted settlements follow the events: kSettled + row * 5 + outcome.
constexpr std::size_t kSettled = 32;

}  // namespace

MatchEventLog::MatchEventLog() {
    pendingRuns_.reserve(kRunRoom);
    pendingDisposals_.reserve(kDisposalRoom);
    pendingShots_.reserve(kShotRoom);
    counted_.reserve(kCountedRoom);
}

// clear() keeps a vector's capacity, so the room reserved in the constructor serves later matches
// too. The run generator is left as it stands; onSetup() seeds it.
void MatchEventLog::reset() {
    pendingRuns_.clear();
    pendingDisposals_.clear();
    pendingShots_.clear();
    counted_.clear();
    tallies_ = {};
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
    // The distances depend on this seed and the order of the runs alone, so it does not matter
    // when, or in how many reads, they are drawn.
    runs_.state = ctx.random.derivedSeed();
}

void MatchEventLog::settleRuns() const {
    for (const RunRecord& run : pendingRuns_) {
        // Skipped before the draw, so an entry out of range uses up no number and the other
        // players' distances stay the same.
        if (run.entry < 0 || run.entry >= kTeamEntries) continue;
        // one draw either way, its bounds picked without a branch
        analysis_[static_cast<std::size_t>(sideIndex(run.side))][static_cast<std::size_t>(run.entry)].distanceRun +=
            runs_.random(run.ran ? 100 : 30, run.ran ? 60 : 5);
    }
    pendingRuns_.clear();
}

// The tallies grow over the whole match and the figures are assigned from them, so reading twice
// doubles nothing. The lists and distanceRun are added to instead, which is why their pending
// entries must be cleared once used.
void MatchEventLog::bringUpToDate() const {
    using E = AnalysisEvent;
    // record() adds to the disposal and shot lists only after adding to counted_, so when counted_
    // is empty those two are empty as well.
    if (!counted_.empty()) {
        for (const Counted& c : counted_) {
            const std::size_t side = c.who >> 5;
            Tally& t = tallies_[side][c.who & 31u];
            // Undoes the packing of settleDisposal(). A value of 43 gives i = 11, so row 11 / 5 =
            // 2 and outcome 11 % 5 = 1: a handball that ended in an opponent's mark.
            if (c.what >= kSettled) {
                const std::size_t i = c.what - kSettled;
                ++t.settled[i / 5][i % 5];
                continue;
            }
            ++t.own[c.what];
            const unsigned flags = kEventFlags[c.what];
            // Zone 0 stands for no valid zone. It is counted in slot 0, which the copy below
            // leaves out by starting at 1.
            if ((flags & kZoned) != 0) ++t.zone[(flags & kZoneRow) >> kZoneRowShift][c.zone];
            // The direct opponent plays for the other side, hence 1 - side.
            if (c.faced >= 0) ++tallies_[1 - side][static_cast<std::size_t>(c.faced)].faced[c.what];
        }
        counted_.clear();
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t e = 0; e < kTeamEntries; ++e) {
                const Tally& t = tallies_[side][e];
                GameAnalysisRecord& r = analysis_[side][e];
                auto own = [&t](E ev) { return t.own[static_cast<std::size_t>(ev)]; };
                auto faced = [&t](E ev) { return t.faced[static_cast<std::size_t>(ev)]; };
                // The order of both arrays is that of the rows from disposalRow(); changing one
                // alone would give a kick's outcomes to another kind.
                DisposalOutcomes* outcomes[] = {&r.shortKick, &r.longKick, &r.handball};
                const E kinds[] = {E::SKick, E::LKick, E::HBall};
                // The first figure is the number of disposals, the other five how they ended.
                // Those five can add up to less, as a disposal followed by another before anything
                // settles it gets no outcome.
                for (std::size_t k = 0; k < 3; ++k) {
                    const auto& s = t.settled[k];
                    *outcomes[k] = {own(kinds[k]), s[0], s[1], s[2], s[3], s[4]};
                }
                for (std::size_t z = 1; z <= 5; ++z) {
                    r.zoneKicks[z] = t.zone[0][z];
                    r.zoneHballs[z] = t.zone[1][z];
                    r.zoneMarks[z] = t.zone[2][z];
                }
                r.balkSuccess = own(E::Balk);
                r.balkBallUp = own(E::BalkBallup);
                r.balkCaught = own(E::BalkCaught);
                // record() drops a mark keyed to the other side, so one of the two terms is 0 for
                // any player. Adding both saves asking which side he is on.
                r.markCon = own(E::T1CMark) + own(E::T2CMark);
                r.markPack = own(E::MarkPack);
                r.markUncon = own(E::T1UcMark) + own(E::T2UcMark);
                r.goalAssists = own(E::Assist);
                r.hitOutDirect = own(E::Ruck1);
                r.hitOutAdv = own(E::Ruck2);
                r.hitOutDis = own(E::Ruck3);
                r.hitOutStop = own(E::Ruck4);
                r.oppKicks = faced(E::SKick) + faced(E::LKick);
                r.oppMarks = faced(E::T1CMark) + faced(E::T1UcMark) + faced(E::T2CMark) + faced(E::T2UcMark);
                r.oppHballs = faced(E::HBall);
                r.oppGoals = faced(E::GoalMark) + faced(E::GoalRun);
                r.oppBehinds = faced(E::PointMark) + faced(E::PointRun);
                r.oppHitOuts = faced(E::Ruck1) + faced(E::Ruck2) + faced(E::Ruck3) + faced(E::Ruck4);
                r.oppTackles = faced(E::Tack);
                r.oppClangers = faced(E::Clng);
                r.oppIns50 = faced(E::Ins50);
                r.oppRebounds = faced(E::Reb);
                // each list to its full length at once
                r.disposals.reserve(static_cast<std::size_t>(own(E::SKick) + own(E::LKick) + own(E::HBall)));
                r.goals.reserve(static_cast<std::size_t>(own(E::GoalMark) + own(E::GoalRun)));
                r.behinds.reserve(static_cast<std::size_t>(own(E::PointMark) + own(E::PointRun)));
            }
        }
        for (const PendingDisposal& d : pendingDisposals_) {
            analysis_[static_cast<std::size_t>(sideIndex(d.side))][static_cast<std::size_t>(d.entry)]
                .disposals.push_back(d.point);
        }
        for (const PendingShot& p : pendingShots_) {
            GameAnalysisRecord& r =
                analysis_[static_cast<std::size_t>(sideIndex(p.side))][static_cast<std::size_t>(p.entry)];
            (p.goal ? r.goals : r.behinds).push_back(p.point);
        }
        // Emptied so that the next read appends just what came since. The tallies are kept, as
        // later figures build on them.
        pendingDisposals_.clear();
        pendingShots_.clear();
    }
    // Stands outside the block above because runs are not counted: they can be waiting while
    // counted_ is empty.
    if (!pendingRuns_.empty()) settleRuns();
}

// The entry is not checked and must lie in 0..kTeamEntries - 1. The reference points into the log,
// so a later read or a reset changes what it shows.
const GameAnalysisRecord& MatchEventLog::analysis(Side side, int entry) const {
    bringUpToDate();
    return analysis_[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(entry)];
}

// Needs no bringUpToDate(), since quarterStat() writes straight into these records.
const QuarterPossessions& MatchEventLog::quarterPossessions(Side side, int entry) const {
    return quarters_[static_cast<std::size_t>(sideIndex(side))][static_cast<std::size_t>(entry)];
}

// The pending disposal takes its outcome from the first event that settles
// it, and only once.
void MatchEventLog::settleDisposal(MatchState& s, AnalysisEvent event) {
    ContestHandover& h = s.handover;
    // Without a pending disposal the kind gives row -1 and nothing is counted. This also makes a
    // second settling event harmless.
    const int row = disposalRow(h.lastDisposalKind);
    if (row < 0 || !h.lastDisposal.index || *h.lastDisposal.index < 0 || *h.lastDisposal.index >= kTeamEntries) {
        return;
    }
    const unsigned flags = kEventFlags[static_cast<std::size_t>(event)];
    // A second-side crumb after a first-side disposal gives 2 + 1 = 3, the opponent's crumb. A
    // stoppage carries no side flag and reads as Team1 here, but its outcome is 4 whatever the
    // side.
    const Side settler = (flags & kSettlesTeam2) != 0 ? Side::Team2 : Side::Team1;
    const bool own = settler == h.lastDisposal.side;
    // team mark, opponent's mark, team crumb, opponent's crumb, stop
    const std::size_t outcome =
        (flags & kSettlesStop) != 0 ? 4 : ((flags & kSettlesCrumb) != 0 ? 2 : 0) + (own ? 0 : 1);
    // Counted for the player who disposed of the ball, not for the one who settled it.
    counted_.push_back({static_cast<std::uint8_t>(kSettled + static_cast<std::size_t>(row) * 5 + outcome),
                        whoOf(h.lastDisposal.side, *h.lastDisposal.index), -1, 0});
    // Ends the pending disposal, so that later events cannot give it another outcome.
    h.lastDisposalKind = AnalysisEvent::None;
}

void MatchEventLog::record(MatchContext& ctx, Side side, std::optional<int> who, AnalysisEvent event, int value,
                           int value2) {
    MatchState& s = ctx.state;
    const std::size_t kind = static_cast<std::size_t>(event);
    // Events beyond the flag table are dropped before they can index it.
    if (kind >= kEventKinds) return;
    const unsigned flags = kEventFlags[kind];
    // Done before the player is checked, so a stoppage recorded for nobody still ends the
    // disposal.
    if ((flags & kSettles) != 0) settleDisposal(s, event);

    if (!who || *who < 0 || *who >= kTeamEntries) return;  // "assist" with nobody
    const int entry = *who;
    // Most events are the marking pack's, which only count.
    if (flags == 0) {
        counted_.push_back({static_cast<std::uint8_t>(kind), whoOf(side, entry), -1, 0});
        return;
    }
    // Leaves before anything is added to counted_, so runs show up in no tally.
    if ((flags & kRun) != 0) {
        pendingRuns_.push_back({side, static_cast<std::int8_t>(entry), event == AnalysisEvent::Run1});
        return;
    }
    // A mark keyed to the other side records nothing.
    if ((flags & (side == Side::Team1 ? kMarkOfTeam2 : kMarkOfTeam1)) != 0) return;
    // The zone is taken from the state now, because the counting happens later, when the ball has
    // moved on. Anything outside 1..5 becomes 0.
    const int zone = (flags & kZoned) != 0 && s.ballZone >= 1 && s.ballZone <= 5 ? s.ballZone : 0;
    // Looked up at the moment of the event for the same reason; -1 means that no opponent gets the
    // count.
    const int faced = (flags & kFaced) != 0 ? findOppIndex(s, side, entry).value_or(-1) : -1;
    counted_.push_back({static_cast<std::uint8_t>(kind), whoOf(side, entry), static_cast<std::int8_t>(faced),
                        static_cast<std::uint8_t>(zone)});
    if ((flags & kDisposal) != 0) {
        pendingDisposals_.push_back(
            {side,
             static_cast<std::int8_t>(entry),
             {coord(value), coord(value2), coord(s.currentQuarter), coord(s.clockMinutes), coord(s.clockSeconds)}});
        // Replaces a disposal that is still pending, which then stays without an outcome.
        s.handover.lastDisposal = {side, entry};
        s.handover.lastDisposalKind = event;
    } else if ((flags & kShot) != 0) {
        pendingShots_.push_back(
            {side,
             static_cast<std::int8_t>(entry),
             (flags & kGoal) != 0,
             {coord(value), coord(value2), (flags & kFromMark) != 0 ? ShotFrom::Mark : ShotFrom::Run}});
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
    // An unnamed player is turned away here, since the empty name would match the record of an
    // empty slot.
    if (name.empty() || q < 1 || q > 4) return;
    // Searched by name because storeQuarterRosters() lays these records out by slot group, not by
    // team entry. The first match takes the count, and a name not on the stored roster counts
    // nowhere.
    for (QuarterPossessions& p : quarters_[static_cast<std::size_t>(sideIndex(side))]) {
        if (p.playerName != name) continue;
        ++(kick ? p.quarterKicks : p.quarterHandballs)[static_cast<std::size_t>(q - 1)];
        return;
    }
}

// Numbers the records straight through the groups in the order below, so the index
// quarterPossessions() takes is a place in this order. The group sizes together must not exceed
// kTeamEntries.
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
                // An empty slot still uses up a record, with an empty name, so the places of the
                // groups after it do not shift.
                const std::optional<int> e = team.slotEntry(slot);
                records[i++].playerName = e ? team.player(*e).name : std::string();
            }
        }
    }
}

}  // namespace quendara
