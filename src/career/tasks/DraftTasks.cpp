/*
 * Turns the career's state into a draft set-up, runs a draft with the computer picking for every
 * club, and stores the result once per season, week and kind. The stored mark ties this together:
 * storeDraft sets it in the same transaction as the rows and the list of files, and both
 * storeDraft and finishStoredDraft look for it first. A week's task therefore either finishes the
 * files of a draft already stored or builds, runs and stores a new one. The roster and history
 * files are written only after the commit, from the list the transaction left.
 */
#include "career/tasks/DraftTasks.h"

#include <algorithm>

#include "career/season/SeasonLadder.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/UserClub.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The kind's tag is part of the key, so two kinds of draft in the same week keep separate marks.
WeekStepKey stepKey(const DraftSetup& s) { return {s.seasonYear, s.weekIndex, draftFileTag(s.kind)}; }

DraftSummary runDraft(const DraftSetup& setup, Random& random) {
    DraftSetup s = setup;
    // Every pick is the computer's; the setup itself is left as it was.
    s.userClub.clear();
    // With the user's club cleared there is no user pick to stop at, so this one call has to
    // complete the draft; storeDraft throws on an unfinished one.
    Draft draft(s, random);
    draft.runToUser();
    storeDraft(draft);
    DraftSummary sum;
    // Picks are numbered from 1. With 40 picks of which 6 are forfeits, the summary is 34 drafted
    // and 6 forfeits.
    for (int k = 1; k <= draft.total(); ++k) {
        const std::string& c = draft.choices()[static_cast<std::size_t>(k)];
        if (c == kForfeitPick) {
            ++sum.forfeits;
        } else {
            ++sum.drafted;
        }
    }
    return sum;
}

}  // namespace

DraftSetup draftSetup(const WeekContext& context, DraftKind kind, bool computerOnly) {
    const CareerState& st = context.state;
    DraftSetup s;
    s.kind = kind;
    s.careerRoot = st.careerRoot;
    s.careerFolder = st.careerFolder;
    s.rosterFolder = st.rosterPath;
    s.store = context.store;
    s.clubs = careerClubs(st);
    s.seasonYear = st.seasonYear;
    s.weekIndex = st.weekIndex;
    s.weekDate = st.weekDate;
    s.usePotential = context.settings.usePotential;
    if (!computerOnly) s.userClub = userClubOf(st.controlledTeam);
    {
        Database data(context.store, context.seasonDataDb(), OpenMode::ReadOnly);
        // The ladder lists the best club first, so it is reversed for the draft order. With a
        // ladder of A, B, C and career clubs A, B, C, D, worstFirst becomes C, B, A and then D
        // from the loop below. Ladder clubs that are not in the career are dropped.
        std::vector<std::string> ladder = ladderClubs(data);
        std::reverse(ladder.begin(), ladder.end());
        for (const std::string& club : ladder) {
            if (std::find(s.clubs.begin(), s.clubs.end(), club) != s.clubs.end()) s.worstFirst.push_back(club);
        }
    }
    // A club missing from the ladder still drafts, after those on it.
    for (const std::string& club : s.clubs) {
        if (std::find(s.worstFirst.begin(), s.worstFirst.end(), club) == s.worstFirst.end())
            s.worstFirst.push_back(club);
    }
    return s;
}

bool draftStored(const DraftSetup& setup) {
    Database stats(setup.store, weekCommitDb(setup.careerRoot), OpenMode::ReadOnly);
    return weekStepDone(stats, stepKey(setup));
}

// The mark is committed together with the file list, so a marked draft may still have files to
// write after a stop; finishing them here needs no new picks.
bool finishStoredDraft(const DraftSetup& setup) {
    if (!draftStored(setup)) return false;
    finishWeekFiles(setup.careerRoot);
    return true;
}

bool storeDraft(const Draft& draft, const std::function<void(DraftStorePoint)>& hook) {
    if (!draft.complete()) throw GameError("An unfinished draft cannot be stored.");
    const DraftSetup& s = draft.setup();
    Database stats(s.store, weekCommitDb(s.careerRoot));
    // Checked before anything is written: a second store of the same week and kind would apply the
    // picks twice.
    if (weekStepDone(stats, stepKey(s))) return false;
    {
        Transaction work = stats.transaction();
        // Writes its rows through the open transaction and hands back the files' new bytes, which
        // are only listed here. If anything throws before the commit, rows, mark and list all roll
        // back together.
        const std::vector<DraftFileOut> out = writeDraftResults(stats, draft);
        std::vector<FileToWrite> files;
        files.reserve(out.size());
        for (const DraftFileOut& f : out) files.push_back({f.file, f.bytes});
        markWeekStep(stats, stepKey(s));
        listWeekFiles(stats, s.careerRoot, files);
        work.commit();
    }
    if (hook) hook(DraftStorePoint::Committed);
    // Must follow the commit: files replaced earlier could show a draft that the database then
    // rolled back.
    writeWeekFiles(stats, s.careerRoot);
    if (hook) hook(DraftStorePoint::FilesWritten);
    return true;
}

// Sets the kind on a copy, so the caller's set-up may carry any kind; runDraftFor keeps the one it
// is given.
DraftSummary runNational(const DraftSetup& setup, Random& random) {
    DraftSetup s = setup;
    s.kind = DraftKind::National;
    return runDraft(s, random);
}

DraftSummary runPreDraft(const DraftSetup& setup, Random& random) {
    DraftSetup s = setup;
    s.kind = DraftKind::Preseason;
    return runDraft(s, random);
}

DraftSummary runRookieDraft(const DraftSetup& setup, Random& random) {
    DraftSetup s = setup;
    s.kind = DraftKind::Rookie;
    return runDraft(s, random);
}

DraftSummary runDraftFor(const DraftSetup& setup, Random& random) { return runDraft(setup, random); }

void addDraftTasks(WeekTaskTable& taskTable) {
    const auto add = [&taskTable](Task task, DraftKind kind, DraftSummary (*run)(const DraftSetup&, Random&)) {
        taskTable.tasks[task].computer = [kind, run](WeekContext& context) {
            const DraftSetup setup = draftSetup(context, kind, true);
            // Comes before any pick is made, so a task repeated after a stop draws no random
            // numbers and drafts nobody again.
            if (finishStoredDraft(setup)) return;
            context.observer.status(std::string("Simulating ") + draftTitle(kind), 0);
            run(setup, context.random);
            context.observer.status(std::string("Simulating ") + draftTitle(kind), 100);
            context.observer.hideStatus();
        };
    };
    add(Task::NationalDraft, DraftKind::National, runNational);
    add(Task::PreseasonDraft, DraftKind::Preseason, runPreDraft);
    add(Task::RookieDraft, DraftKind::Rookie, runRookieDraft);
}

}  // namespace quendara
