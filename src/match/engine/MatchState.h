#pragma once

// One match: its set-up, fixed before the bounce, and the simulation the
// engine plays: both sides, the weather, the clock, the ball and the values
// one contest hands the next. The forms and the result writers read it; what
// only the screen needs stays with the observer.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/records/PlayerRecord.h"
#include "match/engine/AnalysisEvent.h"
#include "match/engine/MatchSetup.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

enum class QuarterState : std::uint8_t { End, NoEnd };

struct Score {
    int goals = 0;
    int behinds = 0;
    int total() const { return goals * 6 + behinds; }
    bool operator==(const Score&) const = default;
};

// A side's players standing in the ball's zone, as entries of its array, in
// slot order (forward fifty, forward, centre, back fifty, back, ruck).
// Readers may reorder the entries in place between builds.
class ZoneList {
public:
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }
    std::span<std::int8_t> entries() { return {entries_.data(), static_cast<std::size_t>(count_)}; }
    std::span<const std::int8_t> entries() const { return {entries_.data(), static_cast<std::size_t>(count_)}; }
    const std::int8_t* begin() const { return entries_.data(); }
    const std::int8_t* end() const { return entries_.data() + count_; }

    void clear() { count_ = 0; }
    void push(int entry) { entries_[static_cast<std::size_t>(count_++)] = static_cast<std::int8_t>(entry); }

private:
    std::array<std::int8_t, kFieldSlots> entries_{};
    int count_ = 0;
};

struct TeamState {
    // Entries 0..21 hold the line-up as loaded, in slot order; 22 is blank.
    // The order never changes during a match.
    std::array<PlayerRecord, kTeamEntries> players;
    // The zone (1..5) each field slot stands in.
    std::array<std::int8_t, kFieldSlots> slotZone{};
    ZoneList zonePlayers;

    Score score;
    // Score at the end of quarters 1..3 (index 1..3), for the quarter
    // scoreboard; index 4 the final score.
    std::array<Score, 5> scoreAtQuarterEnd{};

    std::optional<int> eventPlayer;  // the side's player in the current event
    std::optional<int> assistIndex;  // who is credited with an assist
    int markBonus = 0;
    int insideFifties = 0;
    int rushedBehinds = 0;  // behinds rushed through, credited to no player
    bool autoCoach = false;
    std::optional<int> kickOutPlayer1;
    std::optional<int> kickOutPlayer2;
    // The "+" beside bench slot k (interchange 1..4 as 0..3): an injured
    // player sits there.
    std::array<bool, 4> benchInjuryMarked{};

    PlayerRecord& player(int entry) { return players[static_cast<std::size_t>(entry)]; }
    const PlayerRecord& player(int entry) const { return players[static_cast<std::size_t>(entry)]; }
    // The entry standing in the slot; nothing for an empty slot.
    std::optional<int> slotEntry(int slot) const {
        const int e = slotPlayer_[static_cast<std::size_t>(slot)];
        if (e < 0) return std::nullopt;
        return e;
    }
    // The first slot (0..21) the entry stands in; -1 when none.
    int slotOf(int entry) const {
        return entry >= 0 && entry < kMappedEntries ? entrySlot_[static_cast<std::size_t>(entry)] : -1;
    }
    // The field slot (0..17) the entry stands in; -1 on the bench or none.
    int fieldSlotOf(int entry) const {
        const int slot = slotOf(entry);
        return slot < kFieldSlots ? slot : -1;
    }
    int fieldSlotOf(std::optional<int> entry) const { return entry ? fieldSlotOf(*entry) : -1; }
    const LineupSlots& slotEntries() const { return slotPlayer_; }
    // Swaps and interchanges exchange the entries of two slots.
    void swapSlots(int a, int b);
    void setSlot(int slot, int entry);
    void setSlotEntries(const LineupSlots& slots);
    int zone(int fieldSlot) const { return slotZone[static_cast<std::size_t>(fieldSlot)]; }
    void setZone(int fieldSlot, int z) { slotZone[static_cast<std::size_t>(fieldSlot)] = static_cast<std::int8_t>(z); }
    // First entry (0..22) whose name is the given one; -1 when none.
    int findEntry(std::string_view name) const;

private:
    // Entries a slot may name; anything else is never found standing.
    static constexpr int kMappedEntries = 32;
    void remap();

    LineupSlots slotPlayer_{};
    // The line-up read the other way, kept in step with every write: the
    // engine asks where a player stands on nearly every event.
    std::array<std::int8_t, kMappedEntries> entrySlot_ = [] {
        std::array<std::int8_t, kMappedEntries> m{};
        m.fill(-1);
        m[0] = 0;  // every slot of a blank line-up names entry 0
        return m;
    }();
};

// Handed from one contest to the next.
struct ContestHandover {
    PlayerRef carrier;     // in possession; takes no part in the next contest
    PlayerRef contestant;  // rated in a contest loop, or the disposer
    bool afterRuckContest = false;
    bool handballReceive = false;
    bool throwInContest = false;
    int disposalFromMark = 0;
    int kickInFlag = 0;
    int freeKickReason = 0;
    int outOfBoundsCode = 0;
    PlayerRef lastDisposal;  // the pending disposal; no index none
    AnalysisEvent lastDisposalKind = AnalysisEvent::None;
    // Whose colour the ball's next path line takes: the last disposer's, or
    // the side kicking out. Apart from the pending disposal, so that a
    // kick-out colours the path without moving the shot's outcome.
    Side pathSide = Side::Team1;
    double bestRuckValue = 0.1;
    double bestCrumbValue = 0.1;
    double bestMarkValue = 0.1;
    double bestFreeValue = 0.1;
    // The last kick, for its marking contest: 1 short, 2 long (set when it
    // lands in play), and each kind's quality and length values.
    int lastKickType = 0;
    double shortKickQuality = 0;
    double shortKickDistance = 0;
    double longKickQuality = 0;
    double longKickDistance = 0;
};

// What the engine changes while the match is played.
struct MatchSimulation {
    std::array<TeamState, 2> teams;
    TeamState& team(Side s) { return teams[static_cast<std::size_t>(sideIndex(s))]; }
    const TeamState& team(Side s) const { return teams[static_cast<std::size_t>(sideIndex(s))]; }
    PlayerRecord& player(PlayerRef p) { return team(p.side).player(*p.index); }
    const PlayerRecord& player(PlayerRef p) const { return team(p.side).player(*p.index); }

    // Weather: drawn before the match, changed every quarter.
    int windStrength = 0;
    std::string windText = "None";  // follows the size of windStrength
    int temperature = 0;
    std::string sky = "Clear";
    int rainAmount = 0;

    // Flow.
    double matchDelay = 1;  // seconds waited after each shown event; 0 hidden
    bool matchStarted = false;
    bool trackQuarterStats = false;
    bool continuousMode = false;

    // Clock.
    int currentQuarter = 1;  // 1..4, 5 full time, 10 and 11 extra time
    QuarterState quarterState = QuarterState::End;
    int eventCount = 0;
    int clockMinutes = 0;
    int clockSeconds = 0;
    int timedMinutes = 0;       // match minutes already credited as time on ground
    int extraHalvesPlayed = 0;  // extra-time halves finished

    // Ball, in ground units, and its marker on the 610 x 391 picture: the
    // marker against the ground's outline decides whether the ball is out.
    int ballZone = 3;
    double ballX = 0;
    double ballY = 0;
    double markerLeft = 304;
    double markerTop = 184;
    int ballPathTeam = 0;  // colour of the last path line: 0 none, 1 team 1, 2 team 2
    double reposSlope = 0;

    ContestHandover handover;

    // Factors of this match.
    double fatigueRate = 0.01;
    int fatigueOn = 0;
    double confidenceRate = 0;
    double throwInBandWidth = 0;
    double goalAngleWeight = 120;
    double goalAngleDamp = 200;
    double goalDistWeight = 120;
    double goalDistDamp = 200;
    double goalDistBase = 100;
    double goalKickBase = 130;
    double goalDistPower = 1.1;
    // Picture points beside the posts a side attacks, where the marker goes
    // when its shot is out on the full: [side][0..5] = {x, y}.
    std::array<std::array<std::array<int, 2>, 6>, 2> goalTargets{};

    bool shown() const { return matchDelay > 0; }
    bool quarterEnded() const { return quarterState == QuarterState::End; }
};

struct MatchState : MatchSetup, MatchSimulation {};

}  // namespace quendara
