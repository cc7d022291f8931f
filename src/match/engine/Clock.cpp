/*
 * Runs the match clock and everything that hangs on it. takeClockTime lowers the time and passes
 * on to displayTime, which either lets the periodic work and the computer coach have their turn
 * or, at 0:00, ends the quarter. The end of a quarter raises currentQuarter and picks a break,
 * extra time or full time from the new number: 1 to 4 are quarters, 5 is full time, 10 and 11 are
 * the halves of extra time. calcGameTime credits players with the minutes gone since its last run.
 */
#include "match/engine/Clock.h"

#include <algorithm>
#include <array>
#include <string>

#include "match/engine/Commentary.h"
#include "match/engine/MatchContext.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

namespace {

constexpr int kExtraHalfMinutes = 5;

void addMinutes(std::int16_t& field, int minutes) { field = static_cast<std::int16_t>(field + minutes); }

void setClock(MatchContext& ctx, int minutes, int seconds) {
    ctx.state.clockMinutes = minutes;
    ctx.state.clockSeconds = seconds;
    ctx.observer.clockShown(minutes, seconds);
}

bool sidesLevel(const MatchState& s) { return s.team(Side::Team1).score.total() == s.team(Side::Team2).score.total(); }

// What the match screen keeps of each quarter's end.
void updateQuarterScoreboard(MatchContext& ctx) {
    MatchState& s = ctx.state;
    // endQuarter has already raised the number, so the quarter that ended is one less. The end of
    // quarter 4 and of extra time is left to fullTime, which writes index 4.
    const int ended = s.currentQuarter - 1;
    if (ended < 1 || ended > 3) return;
    for (TeamState& t : s.teams) t.scoreAtQuarterEnd[static_cast<std::size_t>(ended)] = t.score;
    ctx.observer.quarterScoreboard();
}

void declareFullTime(MatchContext& ctx, std::string_view line) {
    ctx.observer.fullTime();
    if (ctx.shown()) say(ctx, LineColours::Neutral, line);
}

// Two halves of five minutes; the clock shows 4:60 at their start.
void startExtraHalf(MatchContext& ctx, std::string_view line) {
    MatchState& s = ctx.state;
    ctx.observer.quarterLabel("Extra");
    ctx.observer.startButtonShown(true);
    if (ctx.shown()) say(ctx, LineColours::Neutral, line);
    // 4:60 is the full 300 seconds, so elapsedMatchMinutes counts nothing as played yet.
    setClock(ctx, kExtraHalfMinutes - 1, 60);
    // A pre-season match the user coaches shows no row here.
    if (s.stage == MatchStage::Finals || (s.stage == MatchStage::PreSeason && s.backgroundMatch())) {
        ctx.observer.matchScreenRow();
    }
}

void newExtraTime(MatchContext& ctx, std::string_view line) {
    // A further round of extra time starts at 10 again; extraHalvesPlayed keeps count of the
    // halves behind it.
    ctx.state.currentQuarter = 10;
    startExtraHalf(ctx, line);
}

// After quarter 4 or an extra-time half of a finals or pre-season match.
// True when it declared full time, whose siren line is then said.
bool checkExtraTime(MatchContext& ctx) {
    MatchState& s = ctx.state;
    // The number has moved on already: 11 means the first extra half just ended, 12 the second,
    // and 5 that quarter 4 did.
    if (s.currentQuarter == 11) {
        startExtraHalf(ctx, "The siren goes and that's the first half of extra time");
    } else if (s.currentQuarter == 12) {
        if (!sidesLevel(s)) {
            declareFullTime(ctx, "The siren goes and that's the end of extra time and the game!");
            // endQuarter closes the match only on 5; left at 12, the match would not reach
            // fullTime.
            s.currentQuarter = 5;
            return true;
        }
        newExtraTime(ctx, "The siren goes and we need even more extra time!!!");
    } else if (!sidesLevel(s)) {
        declareFullTime(ctx, "The siren goes and that's the end of the game");
        if (ctx.shown()) ctx.observer.showAdvancedScoreboard();
        return true;
    } else {
        newExtraTime(ctx, "The siren goes and it's a draw so we need extra time!!");
    }
    return false;
}

void quarterBreak(MatchContext& ctx, int quarterJustEnded) {
    MatchState& s = ctx.state;
    ctx.observer.startButtonShown(true);
    if (ctx.shown()) {
        // The label shows the quarter to come, while the siren line names the one that ended.
        const std::string number = std::to_string(s.currentQuarter);
        ctx.observer.quarterLabel(number);
        say(ctx, LineColours::Neutral,
            "The siren goes and that's the end of quarter number " + std::to_string(quarterJustEnded));
        if (!s.continuousMode) ctx.observer.showAdvancedScoreboard();
    }
    if (s.careerMatch()) ctx.observer.matchScreenRow();
}

// `announced`: the extra-time check said the siren line already; it is
// not printed twice.
void fullTime(MatchContext& ctx, bool announced) {
    MatchState& s = ctx.state;
    ctx.observer.fullTime();
    ctx.observer.quarterLabel("Final");
    if (ctx.shown() && !announced) {
        say(ctx, LineColours::Neutral, "The siren goes and that's the end of the game");
        if (!s.continuousMode) ctx.observer.showAdvancedScoreboard();
    }
    ctx.observer.startButtonShown(false);
    // Index 4 holds the final score, extra time included.
    for (TeamState& t : s.teams) t.scoreAtQuarterEnd[4] = t.score;
    ctx.observer.quarterScoreboard();
}

// The order matters: the extra half is counted before the number goes up, the scoreboard reads the
// raised number before continuous mode can wrap it, and fullTime comes last because the extra-time
// check may have changed the number.
void endQuarter(MatchContext& ctx) {
    MatchState& s = ctx.state;
    s.eventCount = 0;
    s.quarterState = QuarterState::End;
    ballToCentre(ctx);
    if (s.currentQuarter == 10 || s.currentQuarter == 11) ++s.extraHalvesPlayed;
    int ended = s.currentQuarter;
    ++s.currentQuarter;
    updateQuarterScoreboard(ctx);
    if (ctx.hooks.injuries != nullptr) ctx.hooks.injuries->benchCheck(ctx, true);
    // Continuous mode never reaches full time: after quarter 4 the number returns to 1, and the
    // break is announced as the end of quarter 4.
    if (s.continuousMode && s.currentQuarter > 4) {
        s.currentQuarter = 1;
        ended = 4;
    }
    bool announced = false;
    if (s.currentQuarter > 4) {
        // In the other phases a draw stands: the number stays 5 and fullTime follows below.
        if (s.seasonPhase == SeasonPhase::Finals || s.seasonPhase == SeasonPhase::Pre) announced = checkExtraTime(ctx);
    } else {
        quarterBreak(ctx, ended);
    }
    // startExtraHalf has set 4:60 for the extra halves; resetting here would give them a full
    // quarter.
    if (s.currentQuarter != 10 && s.currentQuarter != 11) setClock(ctx, s.matchQuarterLength, 0);
    if (ctx.shown()) {
        for (Side side : {Side::Team1, Side::Team2}) {
            ctx.observer.scoreChartPoint(side, s.matchQuarterLength, s.matchQuarterLength - s.clockMinutes,
                                         s.currentQuarter, s.team(side).score.total());
        }
    }
    if (s.currentQuarter == 5) fullTime(ctx, announced);
}

}  // namespace

// Returns whether play goes on in this quarter. Just one minute is borrowed, so a single call
// should take no more than 60 seconds: 19:05 less 12 gives -7 seconds, then 18:53.
bool takeClockTime(MatchContext& ctx, int seconds) {
    MatchState& s = ctx.state;
    s.clockSeconds -= seconds;
    if (s.clockMinutes == 0 && s.clockSeconds <= 0) {
        // Time beyond the siren is dropped: 0:03 less 5 stops at 0:00, and displayTime ends the
        // quarter.
        s.clockSeconds = 0;
        displayTime(ctx);
        return false;
    }
    if (s.clockSeconds < 0) {
        s.clockMinutes -= 1;
        s.clockSeconds += 60;
    }
    displayTime(ctx);
    // The borrow can land on exactly 0:00, as 1:00 less 60 does, and displayTime has then ended
    // the quarter; hence the question to the state.
    return !s.quarterEnded();
}

void displayTime(MatchContext& ctx) {
    MatchState& s = ctx.state;
    if (s.clockMinutes > 0 || s.clockSeconds > 0) {
        // Runs before the coach's tick, so minutes that fall due go to the players in the slots
        // before he changes anything.
        timebasedfunctions(ctx);
        if (ctx.hooks.coach != nullptr) ctx.hooks.coach->tick(ctx);
        ++s.eventCount;
        if (ctx.shown()) {
            ctx.observer.lineupRefresh(Side::Team1);
            ctx.observer.lineupRefresh(Side::Team2);
            ctx.observer.clockShown(s.clockMinutes, s.clockSeconds);
        }
        return;
    }
    endQuarter(ctx);
}

void timebasedfunctions(MatchContext& ctx) {
    MatchState& s = ctx.state;
    // With the full quarter still on the clock nothing has been played, so no draw is made and no
    // time credited.
    if (s.clockMinutes == s.matchQuarterLength && s.clockSeconds == 0) return;
    // eventCount restarts at 0 each quarter, and 0 divides by every interval, so the report,
    // injury and minutes steps can all fall due on the same early event.
    if (s.reportsOn && s.eventCount % 35 == 0 && ctx.hooks.reports != nullptr) ctx.hooks.reports->reportDraw(ctx);
    if (s.injuriesOn && s.eventCount % 40 == 0 && ctx.hooks.injuries != nullptr) {
        ctx.hooks.injuries->injuryDraw(ctx);
    }
    if (s.eventCount % 8 == 0) calcGameTime(ctx);
}

// The minutes each field slot's group credits, by slot: a table rather
// than a switch, whose jump changes with every slot.
constexpr auto kGroupMinutes = [] {
    std::array<std::int16_t PlayerRecord::*, kFieldSlots> fields{};
    for (int slot = 0; slot < kFieldSlots; ++slot) {
        std::int16_t PlayerRecord::*field = nullptr;
        switch (slotGroup(slot)) {
        case SlotGroup::Back: field = &PlayerRecord::minutesB; break;
        case SlotGroup::BackFifty: field = &PlayerRecord::minutesBF; break;
        case SlotGroup::Center: field = &PlayerRecord::minutesC; break;
        case SlotGroup::Forward: field = &PlayerRecord::minutesF; break;
        case SlotGroup::ForwardFifty: field = &PlayerRecord::minutesFF; break;
        case SlotGroup::Ruck: field = &PlayerRecord::minutesR; break;
        // calcGameTime follows these pointers unchecked, so no field slot may belong to the bench
        // group.
        case SlotGroup::Inter: break;
        }
        fields[static_cast<std::size_t>(slot)] = field;
    }
    return fields;
}();

// Minutes begun count as whole ones. With quarters of 20, 14:30 left in quarter 2 is 330 seconds
// played, rounded up to 6, plus 20 before it: 26. In the second extra half the count starts from
// 80 + 5.
int elapsedMatchMinutes(const MatchContext& ctx) {
    const MatchState& s = ctx.state;
    const int L = s.matchQuarterLength;
    int periodSeconds = L * 60;
    // At full time the number is 5, which gives four whole quarters.
    int before = L * (std::clamp(s.currentQuarter, 1, 5) - 1);
    if (s.currentQuarter == 10 || s.currentQuarter == 11) {
        periodSeconds = kExtraHalfMinutes * 60;
        before = 4 * L + kExtraHalfMinutes * s.extraHalvesPlayed;
    }
    const int played = std::max(0, periodSeconds - (s.clockMinutes * 60 + s.clockSeconds));
    return before + (played + 59) / 60;
}

void calcGameTime(MatchContext& ctx) {
    MatchState& s = ctx.state;
    const int elapsed = elapsedMatchMinutes(ctx);
    if (elapsed != s.timedMinutes) {
        // The whole gap goes to whoever stands in the slot now, whenever he came on. Each player
        // gets it three times over: in total, for his slot's group, and as key or non-key time.
        const int diff = elapsed - s.timedMinutes;
        if (diff > 0) {
            for (Side side : {Side::Team1, Side::Team2}) {
                TeamState& team = s.team(side);
                for (int slot = 0; slot < kFieldSlots; ++slot) {
                    const std::optional<int> entry = team.slotEntry(slot);
                    if (!entry) continue;
                    PlayerRecord& p = team.player(*entry);
                    addMinutes(p.gameTime, diff);
                    addMinutes(p.*kGroupMinutes[static_cast<std::size_t>(slot)], diff);
                    addMinutes(p.matchKeyPos ? p.minutesKey : p.minutesNonKey, diff);
                }
            }
        }
        // Also taken over when the count falls, as when continuous mode returns to quarter 1:
        // nobody is credited, and counting goes on from the lower figure.
        s.timedMinutes = elapsed;
    }
    // The length is checked because it divides. Extra time runs past four quarters, 85 of 80
    // minutes giving 106, so the figure is capped at 100.
    if (s.backgroundMatch() && s.matchQuarterLength > 0) {
        ctx.observer.matchProgress(std::min(100, elapsed * 100 / (s.matchQuarterLength * 4)));
    }
}

}  // namespace quendara
