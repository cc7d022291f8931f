/*
 * Hears the charges left open from the round before, draws a verdict for each and stores the
 * outcome in the Report table and the roster files. The TribunalHearing constructor first writes
 * files an earlier step still owes, then loads the charges unless this hearing is already marked;
 * hear() decides, applies and commits them. Charges and verdicts are matched by position
 * throughout, so neither may be reordered alone.
 */
#include "career/week/Tribunal.h"

#include <map>

#include "career/week/WeekTaskTable.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "tables/ReportTable.h"

namespace quendara {

namespace fs = std::filesystem;

// The first finals round looks back to the last season round, and the first season round to round
// 4 of "Pre". Otherwise it is one less in the same phase, so in round 7 the charges of round 6 are
// heard.
HearingRound hearingRound(const CareerState& st) {
    if (st.seasonPhase == SeasonPhase::Finals && st.currentRound == 1) return {"Season", st.seasonLength};
    if (st.seasonPhase == SeasonPhase::Season && st.currentRound == 1) return {"Pre", 4};
    return {std::string(seasonPhaseName(st.seasonPhase)), st.currentRound - 1};
}

std::vector<TribunalCharge> openCharges(Database& seasonData, const HearingRound& round) {
    std::vector<TribunalCharge> charges;
    RecordSet rows = seasonData.query(
        "SELECT rowid AS R, PlayerName, TeamName, ReportType, reportIndex FROM Report "
        "WHERE Type = ? AND Rnd = ? AND ReportResult = 'NA' ORDER BY rowid",
        {round.type, round.round});
    for (; !rows.eof(); rows.moveNext()) {
        TribunalCharge c;
        c.row = rows.getInt64("R");
        c.playerName = rows.getText("PlayerName");
        c.team = rows.getText("TeamName");
        c.reportType = rows.getText("ReportType");
        // A missing kind becomes 0, which decideCharges refuses by name.
        c.reportIndex = rows.isNull("reportIndex") ? 0 : rows.getInt("reportIndex");
        charges.push_back(std::move(c));
    }
    return charges;
}

std::string chargeLine(const TribunalCharge& c) { return c.team + ": " + c.playerName + " " + c.reportType; }

std::string verdictLine(const std::string& playerName, bool guilty, int weeks) {
    if (!guilty) return playerName + " - Cleared";
    if (weeks == 0) return playerName + " - GUILTY (fine only)";
    return playerName + " - GUILTY, out " + std::to_string(weeks) + (weeks == 1 ? " week" : " weeks");
}

// The draw scales the kind's average: with an average of 2, a draw of 4 gives 2 * 1.0 = 2 weeks
// and a draw of 9 gives 2 * 1.5 = 3. A result of 0 is still a guilty verdict, shown as a fine
// only.
int suspensionWeeks(float averageWeeks, int draw) {
    return cint(static_cast<double>(averageWeeks) * (0.6 + draw / 10.0));
}

std::vector<Verdict> decideCharges(const std::vector<TribunalCharge>& charges, const ReportTable& table,
                                   int guiltyChance, Random& random) {
    // Checked before any draw, so a bad table leaves the round untouched.
    for (const TribunalCharge& c : charges) {
        if (c.reportIndex < 1 || static_cast<std::size_t>(c.reportIndex) > table.kinds.size()) {
            throw GameError("The tribunal cannot hear the charge against " + c.playerName + " (" + c.team +
                            "): its kind " + std::to_string(c.reportIndex) + " (" + c.reportType +
                            ") is not in the report table (" + std::to_string(table.kinds.size()) + " kinds).");
        }
    }
    std::vector<Verdict> verdicts;
    for (const TribunalCharge& c : charges) {
        Verdict v;
        // The second draw is made only after a guilty one, so how many draws a charge uses depends
        // on its verdict, and the order of the charges affects the outcome.
        if (random.random(10, 1) <= guiltyChance) {
            v.guilty = true;
            const float average = table.kinds[static_cast<std::size_t>(c.reportIndex - 1)].avgWeeks;
            v.weeks = suspensionWeeks(average, random.random(10, 1));
        }
        v.line = verdictLine(c.playerName, v.guilty, v.weeks);
        verdicts.push_back(std::move(v));
    }
    return verdicts;
}

bool applyVerdict(TeamListFile& list, const TribunalCharge& charge, const Verdict& verdict) {
    const int at = findPlayerIndex(list, charge.playerName);
    if (at <= 0) return false;
    PlayerRecord& p = list.players[static_cast<std::size_t>(at)];
    // An open entry has reportWeeks -1. The first of the same kind takes the weeks, and the break
    // leaves another of that kind for its own verdict. Weeks of 0 close the entry too, since
    // manageListedPlayer counts only values above 0.
    for (std::size_t i = 1; i < p.reports.size(); ++i) {
        ReportEntry& r = p.reports[i];
        if (r.reportWeeks != -1 || r.reportIndex != charge.reportIndex) continue;
        r.reportWeeks = static_cast<std::int16_t>(verdict.weeks);
        break;
    }
    // He is out at once; the weekly pass later counts the weeks down and frees him.
    if (verdict.weeks > 0) p.available = 0;
    return true;
}

namespace {

// The round is part of the step's text, so hearings of different rounds are marked apart even
// within one week.
WeekStepKey hearingKey(const CareerState& st, const HearingRound& round) {
    return {st.seasonYear, st.weekIndex, "Tribunal " + round.type + " " + std::to_string(round.round)};
}

}  // namespace

TribunalHearing::TribunalHearing(WeekContext& ctx, HearingRound round)
    : ctx_(ctx), round_(std::move(round)), key_(hearingKey(ctx.state, round_)) {
    Database stats(ctx_.store, weekCommitDb(ctx_.state.careerRoot));
    // A step that committed before a stop may still owe its files.
    writeWeekFiles(stats, ctx_.state.careerRoot);
    heard_ = weekStepDone(stats, key_);
    if (heard_) return;
    Database data(ctx_.store, ctx_.seasonDataDb(), OpenMode::ReadOnly);
    charges_ = openCharges(data, round_);
}

std::vector<Verdict> TribunalHearing::hear() {
    if (heard_) return {};
    const CareerState& st = ctx_.state;
    std::vector<Verdict> verdicts;
    std::map<fs::path, TeamListFile> lists;
    // Without charges the report table is not loaded, but the step is still marked below, so the
    // hearing counts as held.
    if (!charges_.empty()) {
        const ReportTable table = loadReportTable(ctx_.gameRoot / kDataFolder);
        verdicts = decideCharges(charges_, table, ctx_.settings.tribunalGuiltyChance, ctx_.random);
        for (std::size_t i = 0; i < charges_.size(); ++i) {
            const fs::path file = teamListPath(st.rosterPath, charges_[i].team);
            // One copy for each club's file: two charged players of a club must change the same
            // list, or the second copy would replace the first one's verdict.
            auto it = lists.find(file);
            if (it == lists.end())
                it = lists.emplace(file, readTeamList(ctx_.store, st.rosterPath, charges_[i].team)).first;
            applyVerdict(it->second, charges_[i], verdicts[i]);
        }
    }
    std::vector<FileToWrite> files;
    for (auto& [file, list] : lists) files.push_back({file, encodeTeamListFor(ctx_.store, file, std::move(list))});

    Database stats(ctx_.store, weekCommitDb(st.careerRoot));
    // The league's rows commit with the mark and the roster files.
    stats.exec("ATTACH DATABASE ? AS hearing", {ctx_.seasonDataDb().string()});
    {
        Transaction t = stats.transaction();
        // The 'NA' test keeps a row that already has a result from being overwritten.
        SqlStatement store = stats.prepare(
            "UPDATE hearing.Report SET ReportResult = ?, ReportWeeks = ? WHERE rowid = ? AND ReportResult = 'NA'");
        for (std::size_t i = 0; i < charges_.size(); ++i) {
            store.run({verdicts[i].guilty ? "Guilty" : "Cleared", verdicts[i].weeks, charges_[i].row});
        }
        markWeekStep(stats, key_);
        listWeekFiles(stats, st.careerRoot, std::move(files), ctx_.count);
        t.commit();
    }
    // Placed after the block, which ends the transaction, because SQLite will not detach a
    // database inside one.
    stats.exec("DETACH DATABASE hearing");
    writeWeekFiles(stats, st.careerRoot);
    // Another call to hear() now returns an empty list and draws nothing.
    heard_ = true;
    return verdicts;
}

}  // namespace quendara
