/*
 * Turns the live match into what the statistics forms show: two text grids and the rushed behinds
 * for one club's players, and a column of whole-number totals for a side. The player tables read
 * the current counters from the match state and fetch the quarter figures by player name from the
 * event log. Nothing here changes the match or keeps anything between calls, so a form asks again
 * to see newer figures.
 */
#include "match/screen/MatchStatsTables.h"

#include "data/NumberRules.h"
#include "match/analysis/MatchEventLog.h"
#include "match/engine/EngineTables.h"

namespace quendara {

namespace {

std::string whole(double v) { return std::to_string(cint(v)); }

// The side's quarter record of a player, found by name; none when nobody of
// that name was listed at the first bounce.
const QuarterPossessions* quarterRecord(const MatchEventLog& log, Side side, const std::string& name) {
    // An empty name would otherwise match the first record whose own name is empty. Should two
    // records share a name, the lower entry is taken.
    if (name.empty()) return nullptr;
    for (int e = 0; e < kTeamEntries; ++e) {
        const QuarterPossessions& q = log.quarterPossessions(side, e);
        if (q.playerName == name) return &q;
    }
    return nullptr;
}

}  // namespace

// The cast makes the sum run in double. With 10 kicks, 6 handballs, 4 marks, 2 goals and 5
// hit-outs it gives 10 + 6 + 4 + 6 + 1.25 = 27.25.
double quickRating(const PlayerRecord& p) {
    return static_cast<double>(p.kicks) + p.hballs + p.marks + 3.0 * p.goals + 0.25 * p.hitOuts;
}

bool offersClubVotes(const MatchState& state) {
    return state.stage == MatchStage::Season && state.coaching != Coaching::Nobody && state.currentQuarter == 5;
}

PlayerStatsTables playerStatsTables(const MatchState& state, const MatchEventLog& log, Side side) {
    PlayerStatsTables out;
    const TeamState& team = state.team(side);
    out.club = state.club(side);
    // Headings, widths and row cells are matched by position, so a new column must be added to all
    // of them and to the column enum. Each group of quarters stands left of its own total.
    out.stats.headings = {"Name", "1", "2", "3", "4",   "K", "1",    "2",   "3",   "4",   "H/B",  "TD",  "M",
                          "G",    "P", "F", "A", "H/O", "T", "In50", "Reb", "Clr", "Clg", "Hlth", "Min", "Rat"};
    out.stats.widths = {2000, 300, 300, 300, 300, 400, 300, 300, 300, 300, 400, 400, 400,
                        400,  400, 400, 400, 400, 400, 400, 400, 400, 400, 650, 400, 400};
    out.plim.headings = {"Name", "R", "BF", "B", "C", "F", "FF", "K", "NK", "T"};
    out.plim.widths = {2000, 400, 400, 400, 400, 400, 400, 400, 400, 400};

    double playerBehinds = 0;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const PlayerRecord& p = team.player(slot);
        // One cell more than the headings, for the quick rating. Starting at "0" leaves the eight
        // quarter cells readable for a player without a quarter record.
        GridRow row(kStatsColumns + 1, GridCell("0"));
        row[kColName] = p.firstName + " " + p.surname;
        if (const QuarterPossessions* q = quarterRecord(log, side, p.name)) {
            for (std::size_t k = 0; k < 4; ++k) {
                // Kicks fill columns 1 to 4 and handballs 6 to 9: the last quarter, k = 3, lands
                // in 4 and 9.
                row[1 + k] = std::to_string(q->quarterKicks[k]);
                row[6 + k] = std::to_string(q->quarterHandballs[k]);
            }
        }
        row[kColKicks] = whole(p.kicks);
        row[kColHballs] = whole(p.hballs);
        row[kColDisposals] = whole(static_cast<double>(p.kicks) + p.hballs);
        row[kColMarks] = whole(p.marks);
        row[kColGoals] = whole(p.goals);
        row[kColBehinds] = whole(p.behinds);
        row[15] = whole(p.freeF);
        row[16] = whole(p.freeA);
        row[17] = whole(p.hitOuts);
        row[18] = whole(p.tackles);
        row[19] = std::to_string(p.ins50);
        row[20] = std::to_string(p.rbnd);
        row[21] = std::to_string(p.clear);
        row[22] = std::to_string(p.cLng);
        row[kColHealth] = vbFormat(p.fitness, "#0.00");
        row[kColMinutes] = std::to_string(p.gameTime);
        row[kColRating] = std::to_string(calcMatchScore(p));
        // Quarters of a point from hit-outs: every rating with two decimals.
        row[kColQuickRating] = vbFormat(quickRating(p), "#0.00");
        playerBehinds += p.behinds;

        // The order must follow the plim headings from R to NK, since the cells are pushed in
        // turn.
        const int minutes[8] = {p.minutesR, p.minutesBF, p.minutesB,   p.minutesC,
                                p.minutesF, p.minutesFF, p.minutesKey, p.minutesNonKey};
        GridRow plim{row[kColName]};
        int sum = 0;
        for (int m : minutes) {
            plim.push_back(std::to_string(m));
            sum += m;
        }
        plim.push_back(std::to_string(sum));
        out.plim.rows.push_back(std::move(plim));
        out.stats.rows.push_back(std::move(row));
    }
    // With 11 behinds on the scoreboard and 8 among the listed players, 3 are rushed.
    out.rushedBehinds = cint(team.score.behinds - playerBehinds);
    return out;
}

TeamStatsColumn teamStatsColumn(const MatchState& state, Side side) {
    const TeamState& team = state.team(side);
    TeamStatsColumn c;
    for (const PlayerRecord& p : team.players) {
        // Each running sum is kept whole, as the counters are.
        c.kicks = cint(c.kicks + p.kicks);
        c.handballs = cint(c.handballs + p.hballs);
        c.marks = cint(c.marks + p.marks);
        c.frees = cint(c.frees + p.freeF);
        c.against = cint(c.against + p.freeA);
        c.hitOuts = cint(c.hitOuts + p.hitOuts);
        c.tackles = cint(c.tackles + p.tackles);
        c.rebound += p.rbnd;
        c.clear += p.clear;
        c.clanger += p.cLng;
    }
    // Taken after the loop from the two finished sums, so the disposals shown equal the kicks and
    // handballs shown.
    c.disposals = c.kicks + c.handballs;
    c.goals = team.score.goals;
    c.points = team.score.behinds;
    c.insideFifty = team.insideFifties;
    return c;
}

}  // namespace quendara
