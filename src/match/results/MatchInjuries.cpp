/*
 * Draws injuries for players in the ball's zone, takes the injured off and lets some return from
 * the bench. injuryDraw() runs checkSide() for each team, which calls checkPlayer() for a
 * candidate and replace() if he was hurt; benchCheck() later frees bench slots. They share the
 * player's available field (0 while he is out), his injuries list with the newest entry last, and
 * the team's benchInjuryMarked flags. The newest entry's injuryLength tells benchCheck() what to
 * do: above 0 keeps him out, -1 gives him a chance to return, -2 brings him back.
 */
#include "match/results/MatchInjuries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/records/PlayerRecord.h"
#include "development/InjuryModel.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"
#include "match/results/CompulsoryInterchange.h"
#include "tables/TableCache.h"

namespace quendara {

namespace {

constexpr int kSeriousMaxDays = 1000;
constexpr int kMinorMaxDays = 21;
constexpr float kRetiredEffect = -20;  // entries at or below are history
// Set by benchCheck() on a return; it lies below kRetiredEffect, so checkPlayer() passes over the
// entry from then on.
constexpr float kReturnedEffect = -30;

// Stops at the 16-bit limits instead of wrapping: 40000 days becomes 32767, not a negative length,
// since negative lengths have meanings of their own here.
std::int16_t days16(int days) { return static_cast<std::int16_t>(std::clamp(days, -32768, 32767)); }

// checkPlayer() starts its search at element 1, so a first injury stored at element 0 would never
// be considered for recurrence.
void appendInjury(PlayerRecord& p, InjuryEntry entry) {
    if (p.injuries.empty()) p.injuries.emplace_back();  // the blank element 0
    p.injuries.push_back(std::move(entry));
}

// outputInjury() draws from these three tables with the literal bounds 3, 3 and 5; a text added
// here is not used until its bound there is raised, and one removed needs the bound lowered.
constexpr std::string_view kOffTexts[] = {" looks to be injured and has to come off",
                                          " has pulled up soar and is coming off", " is hurt and leaving the field"};
constexpr std::string_view kBloodTexts[] = {" has to go off with the blood rule",
                                            " has been told to go off with the blood rule",
                                            " is bleeding and will have to go off"};
constexpr std::string_view kHurtTexts[] = {
    " appears to be injured", " is hurt behind play", " looks to be in a lot of pain behind the play",
    " has pulled up soar after that last contest", " looks in real strife behind play"};

// The figure by which bench players are compared for the line they would fill. The interchange
// group has none and gives 0.
float lineRating(const PlayerRecord& p, SlotGroup g) {
    switch (g) {
    case SlotGroup::Center: return p.crumbs;
    case SlotGroup::Forward:
    case SlotGroup::ForwardFifty: return p.overall;
    case SlotGroup::Back:
    case SlotGroup::BackFifty: return p.defOne;
    case SlotGroup::Ruck: return p.ho;
    case SlotGroup::Inter: break;
    }
    return 0;
}

}  // namespace

// The result is the highest draw that still counts as a hit: with an injury chance of 1000, an
// effect of 30 gives 25 hitting values among 1 to 1000. checkPlayer() follows it with a second
// draw against injTend.
int recurrenceBand(float effect) {
    if (effect >= 30) return 25;
    if (effect >= 20) return 18;
    if (effect >= 10) return 10;
    if (effect >= 0) return 5;
    if (effect >= -10) return 4;
    return 3;
}

// Counts changes of date, not elapsed time: from 45000.9 to 45001.1 is 1 day, though only hours
// lie between.
int calendarDays(double from, double to) {
    // The whole part of an OLE date is its day, also before 1899-12-30.
    return static_cast<int>(std::trunc(to) - std::trunc(from));
}

// Swaps the injured player with the bench player rated highest for his line, passing over marked,
// empty and unavailable slots; a tie stays with the lower slot. If he stands in no field slot,
// nothing changes, the marks included.
void benchInjuredPlayer(MatchState& state, Side side, int entry) {
    TeamState& team = state.team(side);
    const int field = fieldSlotOf(team, entry);
    if (field < 0) return;
    const SlotGroup group = slotGroup(field);
    int best = -1;
    float bestValue = 0;
    for (int k = 0; k < 4; ++k) {
        const std::optional<int> e = team.slotEntry(kFirstInterSlot + k);
        if (team.benchInjuryMarked[static_cast<std::size_t>(k)] || !e || team.player(*e).available == 0) continue;
        const float v = lineRating(team.player(*e), group);
        if (best < 0 || v > bestValue) {
            best = k;
            bestValue = v;
        }
    }
    if (best >= 0) {
        team.swapSlots(kFirstInterSlot + best, field);
        // The field slot now holds the newcomer, so he is looked up through it. He takes his
        // default area for the line he enters; on the two back lines his area stays as it was.
        PlayerRecord& newcomer = team.player(*team.slotEntry(field));
        switch (group) {
        case SlotGroup::ForwardFifty: newcomer.area = newcomer.defaultAreaFF; break;
        case SlotGroup::Forward: newcomer.area = newcomer.defaultAreaF; break;
        case SlotGroup::Center: newcomer.area = newcomer.defaultAreaC; break;
        case SlotGroup::Ruck: newcomer.area = newcomer.defaultAreaR; break;
        default: break;
        }
    }
    // Runs even when nobody could be swapped in. The injured player already has available at 0, so
    // this marks the slot he has just moved to, and benchCheck() looks only at marked slots.
    for (int k = 0; k < 4; ++k) {
        const std::optional<int> e = team.slotEntry(kFirstInterSlot + k);
        if (e && team.player(*e).available == 0) team.benchInjuryMarked[static_cast<std::size_t>(k)] = true;
    }
}

namespace {

// Read again only when its file changes: a season plays thousands of matches.
struct InjuryTableKept : TableCache<InjuryTable> {
    InjuryTableKept() : TableCache(kInjuriesFile, loadInjuryTable) {}
};

}  // namespace

void MatchInjuries::onSetup(MatchContext&) {
    if (dataFolder_.empty()) return;
    table_ = store_ != nullptr ? store_->kept<InjuryTableKept>().get(dataFolder_) : loadInjuryTable(dataFolder_);
}

void MatchInjuries::injuryDraw(MatchContext& ctx) {
    checkSide(ctx, Side::Team1);
    checkSide(ctx, Side::Team2);
}

void MatchInjuries::checkSide(MatchContext& ctx, Side side) {
    TeamState& team = ctx.state.team(side);
    // With every bench slot marked there is nobody to bring on, so the side is spared the draw
    // altogether.
    if (std::all_of(team.benchInjuryMarked.begin(), team.benchInjuryMarked.end(), [](bool b) { return b; })) return;
    // Who stood in the ball's zone when the check began: replacements made
    // during it change nobody's turn.
    const ZoneList candidates = team.zonePlayers;
    for (int i = 0; i < candidates.size(); ++i) {
        const int entry = candidates[i];
        if (entry < 0 || entry >= kTeamEntries || team.player(entry).name.empty()) continue;
        if (checkPlayer(ctx, side, entry)) replace(ctx, side, entry);
    }
}

// Returns true when the player was hurt; his new entry is then last in the list and available is
// 0, as replace() and benchCheck() expect. Old injuries are tried in list order and the first to
// recur ends the check. A fresh injury is drawn only when none did.
bool MatchInjuries::checkPlayer(MatchContext& ctx, Side side, int entry) {
    Random& rnd = ctx.random;
    const double date = ctx.state.matchDate;
    const int chance = ctx.settings.injuryChance;
    PlayerRecord& p = ctx.state.team(side).player(entry);

    // The same start for both sides: the away side's doubled band was a
    // slip, not home-ground advantage.
    int band = 1;
    // The empty case is split off because size() - 1 is unsigned and would wrap to a huge index.
    const std::size_t upper = p.injuries.empty() ? 0 : p.injuries.size() - 1;
    for (std::size_t k = 1; k <= upper; ++k) {
        if (p.injuries[k].injuryEffect <= kRetiredEffect) continue;
        // band keeps its value after the loop, so the last old injury still live also sets the
        // odds of a fresh one: an effect of 25 gives 18 there instead of 1.
        band = recurrenceBand(p.injuries[k].injuryEffect);
        if (rnd.random(chance, 1) > band) continue;
        if (rnd.random(100, 1) > p.injTend) continue;
        const int d = rnd.random(10, 1);
        InjuryEntry& old = p.injuries[k];
        const bool shortSpell = calendarDays(old.injuryDate, old.injuryRecoverDate) <= 21;
        std::optional<ReInjuryDraw> re;
        // A full re-injury needs an old spell of more than 21 calendar days and a d of 4 to 10,
        // seven values in ten; otherwise the recurrence is a flare-up.
        if (!shortSpell && d > 3) re = getReInjury(table_, old.injuryIndex, rnd);

        InjuryEntry e;
        e.injuryType = old.injuryType;
        e.injuryDate = date;
        e.injuryEffect = 100;
        e.injuryIndex = old.injuryIndex;
        if (re) {
            e.injuryRecoverDate = 0;
            e.injuryLength = e.injuryLengthStart = days16(re->days);
            // Retiring the old entry keeps it from recurring again, and the changed effect is what
            // seasonInjuries() looks for at full time.
            old.injuryEffect = kRetiredEffect;
            old.injuryRecoverDate = date;
        } else {
            // A flare-up; also what an entry without a kind of this table
            // does when it would re-injure.
            e.injuryRecoverDate = date;
            e.injuryLengthStart = 0;
            e.injuryLength = -1;
        }
        // Appending may move the list's storage, so old must not be used after this call.
        appendInjury(p, std::move(e));
        p.available = 0;
        outputInjury(ctx, side, p.name, re ? InjuryEvent::ReInjury : InjuryEvent::FlareUp);
        return true;
    }

    if (rnd.random(chance, 1) > band || rnd.random(100, 1) > p.injTend) return false;
    const int roll = rnd.random(100, 1);
    InjuryEntry e;
    e.injuryDate = date;
    e.injuryEffect = 100;
    InjuryEvent event = InjuryEvent::BloodRule;
    // Rolls of 55 to 100 are serious (46 in 100), 31 to 54 minor (24), and 1 to 30 the blood rule
    // (30).
    if (roll >= 55) {
        InjuryDraw d = getInjury(table_, rnd, kSeriousMaxDays);
        e.injuryType = std::move(d.name);
        e.injuryIndex = static_cast<std::int16_t>(d.kind);
        e.injuryRecoverDate = 0;
        e.injuryLength = e.injuryLengthStart = days16(d.days);
        event = InjuryEvent::Serious;
    } else if (roll >= 31) {
        InjuryDraw d = getInjury(table_, rnd, kMinorMaxDays);
        e.injuryType = std::move(d.name);
        e.injuryIndex = static_cast<std::int16_t>(d.kind);
        e.injuryRecoverDate = date;
        e.injuryLengthStart = 0;
        e.injuryLength = -1;
        event = InjuryEvent::Minor;
    } else {
        e.injuryType = "blood rule";
        e.injuryIndex = -2;
        e.injuryRecoverDate = date;
        e.injuryLengthStart = 0;
        e.injuryLength = -2;
    }
    appendInjury(p, std::move(e));
    p.available = 0;
    outputInjury(ctx, side, p.name, event);
    return true;
}

// For a side the user coaches, the swap is left to the observer, which is handed the choice
// object. The call to back() relies on checkPlayer() having just appended the new injury.
void MatchInjuries::replace(MatchContext& ctx, Side side, int entry) {
    MatchState& s = ctx.state;
    if (s.userCoaches(side)) {
        const PlayerRecord& p = s.team(side).player(entry);
        CompulsoryInterchange choice(s, side, entry, p.injuries.back().injuryType);
        ctx.observer.compulsoryInterchange(choice);
    } else {
        if (ctx.hooks.coach != nullptr) ctx.hooks.coach->replaceInjured(ctx, side);
        // Without a coach, or when his review left the player on, the side
        // still plays with a fit man where one is on the bench.
        if (onGround(s, side, entry)) benchInjuredPlayer(s, side, entry);
    }
    if (ctx.shown()) ctx.observer.lineupRefresh(side);
}

// Returns before the draw when the match is not shown, so shown and unshown matches take different
// numbers of draws from ctx.random.
void MatchInjuries::outputInjury(MatchContext& ctx, Side side, std::string_view name, InjuryEvent event) {
    if (!ctx.shown()) return;
    std::string_view text;
    switch (event) {
    case InjuryEvent::FlareUp:
    case InjuryEvent::Minor: text = kOffTexts[ctx.random.random(3, 1) - 1]; break;
    case InjuryEvent::BloodRule: text = kBloodTexts[ctx.random.random(3, 1) - 1]; break;
    case InjuryEvent::ReInjury:
    case InjuryEvent::Serious: text = kHurtTexts[ctx.random.random(5, 1) - 1]; break;
    }
    std::string line(name);
    line += text;
    ctx.observer.commentary(sideColours(side), line);
}

// Goes through the marked bench slots of both sides and brings back players whose latest injury
// allows it. An injury with days left matches neither test, so he stays out for the rest of the
// match.
void MatchInjuries::benchCheck(MatchContext& ctx, bool endOfQuarter) {
    const int returnChance = ctx.settings.injuryReturnChance;
    for (int k = 0; k < 4; ++k) {
        for (Side side : {Side::Team1, Side::Team2}) {
            TeamState& team = ctx.state.team(side);
            if (!team.benchInjuryMarked[static_cast<std::size_t>(k)]) continue;
            const std::optional<int> entry = team.slotEntry(kFirstInterSlot + k);
            if (!entry) continue;
            PlayerRecord& p = team.player(*entry);
            if (p.available != 0 || p.injuries.size() < 2) continue;
            InjuryEntry& last = p.injuries.back();
            bool returns = false;
            if (last.injuryLength == -2) {
                returns = true;
            } else if (last.injuryLength == -1) {
                // A return needs a 1 from a draw of 1 to n, so the smaller n at a quarter's end
                // makes it likelier: a setting of 60 means 1 in 60 during play and 1 in 10 at the
                // break.
                const int n = endOfQuarter ? returnChance / 6 : returnChance;
                returns = ctx.random.random(n, 1) == 1;
            }
            if (!returns) continue;
            p.available = -1;
            // With the length at 0, seasonInjuries() stores nothing for this entry.
            last.injuryLength = 0;
            last.injuryEffect = kReturnedEffect;
            // Clearing the mark makes the slot eligible again, both for the user's choice and for
            // the computer's.
            team.benchInjuryMarked[static_cast<std::size_t>(k)] = false;
            if (ctx.shown()) ctx.observer.lineupRefresh(side);
        }
    }
}

}  // namespace quendara
