#pragma once

// Which task each step of a week offers, which jobs a new week runs, and
// the few week rules the portal and the driver share.

#include <optional>
#include <string_view>
#include <vector>

#include "data/SeasonPhase.h"

namespace quendara {

enum class Task {
    Training,
    PlayerContracts,
    SelectLeadership,
    TradeWeek,
    NationalDraft,
    PreseasonDraft,
    RookieDraft,
    SelectLineup,
    PlayWeeksGames,
    Reserves,
    ScoutPlayers,
    Awards,  // the finals' awards screen: always offered, never a step
    Advance,
};

// The caption of a task's label.
std::string_view taskCaption(Task task);

// What a week is, as the calendar row gives it.
struct WeekKind {
    SeasonPhase phase = SeasonPhase::None;
    std::string_view event;
    int round = 0;
};

inline constexpr std::string_view kStartOfBreak = "Start of Break";
inline constexpr std::string_view kTradeWeek = "Start of Off-Season/Trade Week";
inline constexpr std::string_view kLastSigningWeek = "Last Week to Sign Players Coming Out of Contract";
inline constexpr std::string_view kNationalDraftWeek = "National Draft";
inline constexpr std::string_view kDraftsWeek = "Preseason and Rookie Drafts";
inline constexpr std::string_view kChristmasWeek1 = "Christmas Break Week 1";
inline constexpr std::string_view kChristmasWeek2 = "Christmas Break Week 2";
inline constexpr std::string_view kSplitRoundWeek1 = "Split Round Week 1";
inline constexpr std::string_view kSplitRoundWeek2 = "Split Round Week 2";

bool isChristmasWeek(const WeekKind& week);

// The tasks of a week in step order, Advance last. The Christmas weeks keep
// the training the simulation presses at step 0, though only Advance is
// ever offered to the user there.
std::vector<Task> weekTasks(const WeekKind& week);

// The task the user is offered at `step`: Advance at every step of a
// Christmas week; nothing for a step beyond the week's list.
std::optional<Task> offeredTask(const WeekKind& week, int step);

// Whether the injuries panel is refreshed when the week is drawn at `step`.
bool refreshesInjuries(const WeekKind& week, int step);

// Whether the user's club plays this week, by its first place in the
// round's club list (1-based; 0 when absent) and the week's event.
bool playsThisWeek(int position, std::string_view event);

// Season jobs of a new week, in the order they run. Jobs the driver does
// itself (the switch reset, the crazy-sim count, the fixture draws) are in
// the list too, so that a week interrupted part way resumes in order.
enum class Job {
    FinalsDraw,     // the next finals week from the results
    PreseasonDraw,  // the next cup round from the results
    UpdateFinalsTree,
    UpdatePreseasonTree,
    ResetSwitches,
    UpdateTeamManagement,
    VetAll,           // the computer clubs' veteran nominations
    InjuryWeek,       // the injury countdown of every club
    ProcessNewLists,  // the new season's lists
    CountCrazySeason,
    GetPreWinner,
    GenerateRooks,  // the season's rookie crop
    StoreLadder,
    CalcCoachRound,
    CheckTribunal,
    CalcCoach,
    SeasonAwards,
    FlagWinner,
    ClubChampions,
    CalcCoachFinal,
    MedalCount,
    Retirements,  // the year end's retirements (never a week's job)
};

std::vector<Job> weekJobs(const WeekKind& week);

// Whether a job only sets the driver's switches held in memory: the week's
// counter need not be written after it.
bool jobInMemoryOnly(Job job);

// Whether a job may open a window of its own (a hearing, a count, a
// champion's screen).
bool jobMayShowWindow(Job job);

// What a job does, in words the portal shows ("the tribunal").
std::string_view jobName(Job job);

}  // namespace quendara
