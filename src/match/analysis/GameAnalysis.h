#pragma once

// The tables of the game analysis screen: each side's totals of the match
// analysis by zone, disposal outcome, marking, running and hit-outs, the
// per-player lists behind them, and one player's figures beside those of
// his direct opponents.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "match/analysis/GameAnalysisRecord.h"
#include "match/analysis/ResultTable.h"
#include "match/engine/MatchState.h"

namespace quendara {

class MatchEventLog;

// The choice of the screen's side boxes that shows nobody.
inline constexpr std::string_view kViewNone = "VIEW NONE";

struct AnalysisTotals {
    DisposalOutcomes shortKick;
    DisposalOutcomes longKick;
    DisposalOutcomes handball;
    int markCon = 0;
    int markUncon = 0;
    int balkSuccess = 0;
    int balkBallUp = 0;
    int balkCaught = 0;
    int hitOutDirect = 0;
    int hitOutAdv = 0;
    int hitOutDis = 0;
    int hitOutStop = 0;
    // By zone 1..5; index 0 unused.
    std::array<int, 6> zoneKicks{};
    std::array<int, 6> zoneHballs{};
    std::array<int, 6> zoneMarks{};
};

// Totals of both sides: the whole sides for an empty search, else the
// entries whose player (of either side) has that name.
std::array<AnalysisTotals, 2> calcZone(const MatchState& state, const MatchEventLog& log, std::string_view search);

// A club name as the screen shows it in its boxes and titles.
std::string upperName(std::string_view club);

// The five summary tables of one side. Team 1's zone rows start at its
// forward fifty ("FF"), team 2's at its back fifty ("BF"): zone 1 is the
// end team 1 attacks.
struct SummaryTables {
    Grid zone;
    Grid usage;
    Grid marking;
    Grid running;
    Grid hitOuts;
};
Grid zoneTable(const AnalysisTotals& t, bool ffFirst);
Grid usageTable(const AnalysisTotals& t);
Grid markTable(const AnalysisTotals& t);
Grid runningTable(const AnalysisTotals& t);
Grid hitOutTable(const AnalysisTotals& t);
SummaryTables summaryTables(const AnalysisTotals& t, Side side);

// The overall page: both whole sides.
std::array<SummaryTables, 2> overallPage(const MatchState& state, const MatchEventLog& log);

// Per-player lists behind the summary tables, team 1's players then team
// 2's (blank entries left out), sorted highest first.
enum class DisposalKind { ShortKick = 1, LongKick = 2, Handball = 3 };
Grid zoneDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2, int zone);
Grid usageDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2, DisposalKind kind);
Grid markDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2);
Grid runDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2);
Grid hitOutDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2);

// The captions of the zone drill-down, zones 1..5.
std::array<std::string, 5> zoneCaptions(const MatchState& state);

// A side's box: its name in upper case, "VIEW NONE", then its 22 players.
std::vector<std::string> analysisChoices(const MatchState& state, Side side);

// What a box's text shows for its side: the whole side, one player, or
// nothing ("VIEW NONE", empty, or a name not on that side).
struct AnalysisChoice {
    enum class Kind { Nothing, WholeSide, Player } kind = Kind::Nothing;
    int entry = -1;
};
AnalysisChoice resolveChoice(const MatchState& state, Side side, std::string_view text);

// One player (or a whole side) beside his direct opponents.
Grid playerCompare(const MatchState& state, const MatchEventLog& log, std::string_view choice);

// The individual page for the text chosen in one side's box. A text that
// names nobody counts as the side of the box it came from.
struct IndividualView {
    Side side = Side::Team1;
    SummaryTables summary;
    Grid compare;
};
IndividualView individualView(const MatchState& state, const MatchEventLog& log, std::string_view choice, Side box);

}  // namespace quendara
