/*
 * Adds up per-player analysis records into text tables for a match. calcZone sums the records of
 * matching entries into one AnalysisTotals for each side, and the table builders turn those totals
 * into Grids, which summaryTables bundles. The drill-downs bypass the totals: each hands drillDown
 * its captions, sort columns and a function that reads one record. individualView combines the
 * summaries and playerCompare for the text picked in a box. Texts are matched by exact equality,
 * club names in the form upperName gives, so box entries and lookups must share that form.
 */
#include "match/analysis/GameAnalysis.h"

#include <cctype>

#include "data/NumberRules.h"
#include "match/analysis/MatchEventLog.h"

namespace quendara {

namespace {

std::string num(long v) { return std::to_string(v); }

// Eff% as a whole percentage; empty when nothing was disposed of.
std::string efficiency(long good, long total) {
    if (total == 0) return {};
    return vbFormat(static_cast<double>(good) / static_cast<double>(total) * 100.0, "###0");
}

// A counter added to DisposalOutcomes needs its own line here, or the side totals leave it at
// zero.
void addOutcomes(DisposalOutcomes& to, const DisposalOutcomes& from) {
    to.count += from.count;
    to.teamMark += from.teamMark;
    to.oppMark += from.oppMark;
    to.teamCrumb += from.teamCrumb;
    to.oppCrumb += from.oppCrumb;
    to.stop += from.stop;
}

// Takes only the counters AnalysisTotals has; goal assists, distance and the opponents' figures
// are read straight from the log where they are shown.
void addRecord(AnalysisTotals& t, const GameAnalysisRecord& r) {
    addOutcomes(t.shortKick, r.shortKick);
    addOutcomes(t.longKick, r.longKick);
    addOutcomes(t.handball, r.handball);
    t.markCon += r.markCon;
    t.markUncon += r.markUncon;
    t.balkSuccess += r.balkSuccess;
    t.balkBallUp += r.balkBallUp;
    t.balkCaught += r.balkCaught;
    t.hitOutDirect += r.hitOutDirect;
    t.hitOutAdv += r.hitOutAdv;
    t.hitOutDis += r.hitOutDis;
    t.hitOutStop += r.hitOutStop;
    for (std::size_t z = 1; z <= 5; ++z) {
        t.zoneKicks[z] += r.zoneKicks[z];
        t.zoneHballs[z] += r.zoneHballs[z];
        t.zoneMarks[z] += r.zoneMarks[z];
    }
}

Grid startTable(std::vector<std::string> captions, std::vector<int> widths) {
    Grid t;
    t.headings = std::move(captions);
    t.widths = std::move(widths);
    return t;
}

// A kick row of the usage table: team mark, team crumb, opposition mark,
// opposition crumb, stoppage, count, Eff%.
std::vector<std::string> kickUsage(const DisposalOutcomes& o) {
    // The cell order must match the captions in usageTable and usageDrillDown. A kick succeeds
    // when his own side gets the ball next by mark or crumb: 4 marks and 3 crumbs out of 10 kicks
    // give 70.
    return {num(o.teamMark),
            num(o.teamCrumb),
            num(o.oppMark),
            num(o.oppCrumb),
            num(o.stop),
            num(o.count),
            efficiency(o.teamMark + o.teamCrumb, o.count)};
}

// Handball marks are recorded but not shown; efficiency counts crumbs only.
std::vector<std::string> handballUsage(const DisposalOutcomes& o) {
    // The divisor is the full count, not the sum of the outcomes shown: 6 crumbs in a count of 8
    // give 75, whatever became of the other two.
    return {"-", num(o.teamCrumb), "-", num(o.oppCrumb), num(o.stop), num(o.count), efficiency(o.teamCrumb, o.count)};
}

GridRow withHead(std::string head, std::vector<std::string> cells) {
    cells.insert(cells.begin(), std::move(head));
    return textRow(std::move(cells));
}

// Without the first test an empty text would match an entry that has no name.
bool sameName(const std::string& name, std::string_view text) { return !name.empty() && name == text; }

// Rows of the players of the sides asked for, each with his club and name.
template <typename Cells>
Grid drillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2,
               std::vector<std::string> valueCaptions, int valueWidth, const std::vector<std::size_t>& keys,
               Cells cells) {
    // Team and Player take columns 0 and 1, so the values start at column 2 and the sort keys must
    // allow for that. The cells function has to return one text for each value caption, in the
    // same order.
    std::vector<std::string> captions{"Team", "Player"};
    std::vector<int> widths{1200, 1800};
    for (std::string& c : valueCaptions) {
        captions.push_back(std::move(c));
        widths.push_back(valueWidth);
    }
    Grid t = startTable(std::move(captions), std::move(widths));
    for (Side side : {Side::Team1, Side::Team2}) {
        if (side == Side::Team1 ? !team1 : !team2) continue;
        for (int e = 0; e < kLineupSlots; ++e) {
            const PlayerRecord& p = state.team(side).player(e);
            GridRow row{p.team, p.name};
            for (std::string& c : cells(log.analysis(side, e))) row.push_back(std::move(c));
            t.rows.push_back(std::move(row));
        }
    }
    sortRowsDescending(t, keys);
    return t;
}

}  // namespace

std::string upperName(std::string_view club) {
    std::string s(club);
    // toupper is undefined for negative values other than EOF, and char may be signed, so each
    // byte goes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::array<AnalysisTotals, 2> calcZone(const MatchState& state, const MatchEventLog& log, std::string_view search) {
    std::array<AnalysisTotals, 2> totals{};
    for (int e = 0; e < kTeamEntries; ++e) {
        // The search selects entry numbers, not players: a name held by entry 3 of team 1 adds
        // entry 3 of both sides. The caller must therefore read the total of the side the player
        // is on, as individualView does.
        if (!search.empty() && !sameName(state.team(Side::Team1).player(e).name, search) &&
            !sameName(state.team(Side::Team2).player(e).name, search)) {
            continue;
        }
        addRecord(totals[0], log.analysis(Side::Team1, e));
        addRecord(totals[1], log.analysis(Side::Team2, e));
    }
    return totals;
}

Grid zoneTable(const AnalysisTotals& t, bool ffFirst) {
    Grid out = startTable({"ZONES", "Kicks", "Hballs", "Disp", "Marks"}, {800, 800, 800, 800, 800});
    // The rows run from zone 1 to 5 for both sides; ffFirst changes only the labels, so zone 1
    // reads FF for team 1 and BF for team 2.
    static const char* const kTeam1[5] = {"FF", "F", "C", "B", "BF"};
    static const char* const kTeam2[5] = {"BF", "B", "C", "F", "FF"};
    long kicks = 0, hballs = 0, marks = 0;
    for (std::size_t z = 1; z <= 5; ++z) {
        out.rows.push_back({ffFirst ? kTeam1[z - 1] : kTeam2[z - 1], num(t.zoneKicks[z]), num(t.zoneHballs[z]),
                            num(t.zoneKicks[z] + t.zoneHballs[z]), num(t.zoneMarks[z])});
        kicks += t.zoneKicks[z];
        hballs += t.zoneHballs[z];
        marks += t.zoneMarks[z];
    }
    out.rows.push_back({"Total", num(kicks), num(hballs), num(kicks + hballs), num(marks)});
    return out;
}

Grid usageTable(const AnalysisTotals& t) {
    Grid out = startTable({"USAGE", "TMrk", "TCrmb", "OMrk", "OCrmb", "Stop", "Total", "Eff%"},
                          {920, 570, 570, 570, 570, 570, 570, 570});
    const DisposalOutcomes& s = t.shortKick;
    const DisposalOutcomes& l = t.longKick;
    const DisposalOutcomes& h = t.handball;
    out.rows.push_back(withHead("Short Kick", kickUsage(s)));
    out.rows.push_back(withHead("Long Kick", kickUsage(l)));
    out.rows.push_back(withHead("Hball", handballUsage(h)));
    // Handball marks stay out of the two mark sums, in line with the dashes in the row above, yet
    // the last sum takes the full handball count. The outcome cells can therefore add up to less
    // than Total.
    out.rows.push_back({"Total", num(s.teamMark + l.teamMark), num(s.teamCrumb + l.teamCrumb + h.teamCrumb),
                        num(s.oppMark + l.oppMark), num(s.oppCrumb + l.oppCrumb + h.oppCrumb),
                        num(s.stop + l.stop + h.stop), num(s.count + l.count + h.count), "-"});
    return out;
}

Grid markTable(const AnalysisTotals& t) {
    Grid out = startTable({"MARKING", "Total"}, {1800, 700});
    out.rows = {{"Contested Marks", num(t.markCon)},
                {"Uncontested Marks", num(t.markUncon)},
                {"Total", num(t.markCon + t.markUncon)}};
    return out;
}

Grid runningTable(const AnalysisTotals& t) {
    Grid out = startTable({"RUNNING", "Total"}, {1800, 700});
    out.rows = {{"Run Success", num(t.balkSuccess)},
                {"Ballup", num(t.balkBallUp)},
                {"Holding the Ball", num(t.balkCaught)},
                {"Total", num(t.balkSuccess + t.balkBallUp + t.balkCaught)}};
    return out;
}

Grid hitOutTable(const AnalysisTotals& t) {
    Grid out = startTable({"HIT OUTS", "Total"}, {1800, 700});
    out.rows = {{"Direct Tap", num(t.hitOutDirect)},
                {"To Advantage", num(t.hitOutAdv)},
                {"To Disadvantage", num(t.hitOutDis)},
                {"Stoppage", num(t.hitOutStop)},
                {"Total", num(t.hitOutDirect + t.hitOutAdv + t.hitOutDis + t.hitOutStop)}};
    return out;
}

SummaryTables summaryTables(const AnalysisTotals& t, Side side) {
    // The members of SummaryTables are all Grids, so this list has to follow their declared order;
    // a swap would still compile and put a table in the wrong place.
    return {zoneTable(t, side == Side::Team1), usageTable(t), markTable(t), runningTable(t), hitOutTable(t)};
}

std::array<SummaryTables, 2> overallPage(const MatchState& state, const MatchEventLog& log) {
    const auto totals = calcZone(state, log, "");
    return {summaryTables(totals[0], Side::Team1), summaryTables(totals[1], Side::Team2)};
}

Grid zoneDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2, int zone) {
    // A zone outside 1 to 5 falls back to slot 0, which keeps the index within the arrays and
    // reads the unused slot.
    const auto z = static_cast<std::size_t>(zone >= 1 && zone <= 5 ? zone : 0);
    // Keys 4 and 5 are Disp and Marks, counted from 0 with Team and Player in front, so the rows
    // are ordered by disposals and then by marks.
    return drillDown(state, log, team1, team2, {"Kicks", "Hballs", "Disp", "Marks"}, 700, {4, 5},
                     [z](const GameAnalysisRecord& r) {
                         return std::vector<std::string>{num(r.zoneKicks[z]), num(r.zoneHballs[z]),
                                                         num(r.zoneKicks[z] + r.zoneHballs[z]), num(r.zoneMarks[z])};
                     });
}

Grid usageDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2, DisposalKind kind) {
    return drillDown(state, log, team1, team2, {"TMrk", "TCrmb", "OMrk", "OCrmb", "Stop", "Total", "Eff%"}, 700, {7, 8},
                     [kind](const GameAnalysisRecord& r) {
                         switch (kind) {
                         case DisposalKind::ShortKick: return kickUsage(r.shortKick);
                         case DisposalKind::LongKick: return kickUsage(r.longKick);
                         default: return handballUsage(r.handball);
                         }
                     });
}

Grid markDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2) {
    // Key 4 is the Total column; a value caption inserted before it means raising the key, and the
    // same holds for the two lists below.
    return drillDown(state, log, team1, team2, {"CMrk", "UMrk", "Total"}, 700, {4}, [](const GameAnalysisRecord& r) {
        return std::vector<std::string>{num(r.markCon), num(r.markUncon), num(r.markCon + r.markUncon)};
    });
}

Grid runDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2) {
    return drillDown(state, log, team1, team2, {"Run Success", "Ballup", "Holding Ball", "Total"}, 900, {5},
                     [](const GameAnalysisRecord& r) {
                         return std::vector<std::string>{num(r.balkSuccess), num(r.balkBallUp), num(r.balkCaught),
                                                         num(r.balkSuccess + r.balkBallUp + r.balkCaught)};
                     });
}

Grid hitOutDrillDown(const MatchState& state, const MatchEventLog& log, bool team1, bool team2) {
    return drillDown(state, log, team1, team2, {"Direct Tap", "Adv", "DisAdv", "Stoppage", "Total"}, 900, {6},
                     [](const GameAnalysisRecord& r) {
                         return std::vector<std::string>{
                             num(r.hitOutDirect), num(r.hitOutAdv), num(r.hitOutDis), num(r.hitOutStop),
                             num(r.hitOutDirect + r.hitOutAdv + r.hitOutDis + r.hitOutStop)};
                     });
}

std::array<std::string, 5> zoneCaptions(const MatchState& state) {
    // The order follows zones 1 to 5 from the end team 1 attacks, so the away captions run from
    // Forward to Forward Fifty, the reverse of the home pair.
    return {state.homeTeam() + " Forward Fifty", state.homeTeam() + " Forward", "Centre", state.awayTeam() + " Forward",
            state.awayTeam() + " Forward Fifty"};
}

std::vector<std::string> analysisChoices(const MatchState& state, Side side) {
    std::vector<std::string> out{upperName(state.club(side)), std::string(kViewNone)};
    for (int e = 0; e < kLineupSlots; ++e) out.push_back(state.team(side).player(e).name);
    return out;
}

// The club name is tested before the players, so a player whose name equals it in upper case gives
// the whole side, and when two entries share a name the lower one wins. The entry stays -1 unless
// a player is found, so callers must check kind before using it as an index.
AnalysisChoice resolveChoice(const MatchState& state, Side side, std::string_view text) {
    if (text.empty() || text == kViewNone) return {};
    if (text == upperName(state.club(side))) return {AnalysisChoice::Kind::WholeSide, -1};
    for (int e = 0; e < kTeamEntries; ++e) {
        if (sameName(state.team(side).player(e).name, text)) return {AnalysisChoice::Kind::Player, e};
    }
    return {};
}

// Walks the entries once and takes at most one side at each: with a club name, that club's player;
// with a player's name, the entries that hold it, team 1 tested first. A text that matches nothing
// leaves the sums at zero.
Grid playerCompare(const MatchState& state, const MatchEventLog& log, std::string_view choice) {
    const bool home = choice == upperName(state.homeTeam());
    const bool away = choice == upperName(state.awayTeam());
    double minutes = 0, kicks = 0, hballs = 0, marks = 0, goals = 0, behinds = 0, tackles = 0, hitOuts = 0;
    long ins50 = 0, rbnd = 0, clear = 0, clng = 0;
    GameAnalysisRecord opp;
    for (int e = 0; e < kTeamEntries; ++e) {
        Side side = Side::Team1;
        if (home || sameName(state.team(Side::Team1).player(e).name, choice)) {
            side = Side::Team1;
        } else if (away || sameName(state.team(Side::Team2).player(e).name, choice)) {
            side = Side::Team2;
        } else {
            continue;
        }
        const PlayerRecord& p = state.team(side).player(e);
        const GameAnalysisRecord& r = log.analysis(side, e);
        minutes += p.gameTime;
        kicks += p.kicks;
        hballs += p.hballs;
        marks += p.marks;
        goals += p.goals;
        behinds += p.behinds;
        tackles += p.tackles;
        hitOuts += p.hitOuts;
        ins50 += p.ins50;
        rbnd += p.rbnd;
        clear += p.clear;
        clng += p.cLng;
        opp.oppKicks += r.oppKicks;
        opp.oppHballs += r.oppHballs;
        opp.oppMarks += r.oppMarks;
        opp.oppGoals += r.oppGoals;
        opp.oppBehinds += r.oppBehinds;
        opp.oppTackles += r.oppTackles;
        opp.oppHitOuts += r.oppHitOuts;
        opp.oppIns50 += r.oppIns50;
        opp.oppRebounds += r.oppRebounds;
        opp.oppClearances += r.oppClearances;
        opp.oppClangers += r.oppClangers;
    }
    // The double sums are converted once for display, not entry by entry.
    auto w = [](double v) { return std::to_string(cint(v)); };
    Grid t = startTable({"Vs", "Plyr", "Opp"}, {590, 420, 420});
    // A whole side shows a dash for minutes. A single player's minutes fill both columns, since
    // the record keeps no separate time for his opponents.
    const std::string mins = home || away ? "-" : w(minutes);
    // The Pts row holds behinds, not the score in points; Disp is kicks plus handballs in both
    // columns.
    t.rows = {{"Min", mins, mins},
              {"Kicks", w(kicks), num(opp.oppKicks)},
              {"Hballs", w(hballs), num(opp.oppHballs)},
              {"Disp", w(kicks + hballs), num(opp.oppKicks + opp.oppHballs)},
              {"Marks", w(marks), num(opp.oppMarks)},
              {"Goals", w(goals), num(opp.oppGoals)},
              {"Pts", w(behinds), num(opp.oppBehinds)},
              {"Tack", w(tackles), num(opp.oppTackles)},
              {"HO", w(hitOuts), num(opp.oppHitOuts)},
              {"Ins50", num(ins50), num(opp.oppIns50)},
              {"Reb50", num(rbnd), num(opp.oppRebounds)},
              {"Clear", num(clear), num(opp.oppClearances)},
              {"Clng", num(clng), num(opp.oppClangers)}};
    return t;
}

IndividualView individualView(const MatchState& state, const MatchEventLog& log, std::string_view choice, Side box) {
    const bool wholeSide = choice == upperName(state.homeTeam()) || choice == upperName(state.awayTeam());
    // A club name must become the empty search, because calcZone compares the text with player
    // names only and would otherwise not pick the whole side.
    const auto totals = calcZone(state, log, wholeSide ? std::string_view() : choice);

    IndividualView v;
    // The first entry holding the name decides, team 1 before team 2.
    v.side = box;
    bool found = false;
    if (choice == upperName(state.homeTeam())) {
        v.side = Side::Team1;
        found = true;
    } else if (choice == upperName(state.awayTeam())) {
        v.side = Side::Team2;
        found = true;
    }
    // Both sides are walked in step: a name at entry 2 of team 2 and entry 5 of team 1 gives team
    // 2. A club name found above skips the loop.
    for (int e = 0; e < kTeamEntries && !found; ++e) {
        for (Side s : {Side::Team1, Side::Team2}) {
            if (sameName(state.team(s).player(e).name, choice)) {
                v.side = s;
                found = true;
                // This leaves only the inner loop, and the found test ends the outer one. Without
                // it, the same name at this entry of team 2 would replace team 1.
                break;
            }
        }
    }
    v.summary = summaryTables(totals[static_cast<std::size_t>(sideIndex(v.side))], v.side);
    v.compare = playerCompare(state, log, choice);
    return v;
}

}  // namespace quendara
