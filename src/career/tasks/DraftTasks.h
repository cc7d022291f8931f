#pragma once

// The three drafts in the career's weeks: the set-up from the career as it
// stands, storing a finished draft as one step, and the computer-only runs
// that crazy sim plays instead of the forms.
//
// Storing is one step: the Ratings and Plim rows, a mark that the draft is
// stored and the new bytes of every roster and history file go into one
// transaction of seasonStats.mdb; the files are replaced after the commit.
// A kill before the commit leaves nothing (the draft is offered again); a
// kill after it leaves the list of files, which the career's load writes,
// and the mark makes the task count without drafting anyone again.

#include <functional>

#include "career/week/WeekTaskTable.h"
#include "market/Draft.h"

namespace quendara {

// The draft as the career stands: the ladder bottom up, the user's club
// (empty when computerOnly or when he has none), the week and its date.
DraftSetup draftSetup(const WeekContext& context, DraftKind kind, bool computerOnly);

// Whether the week's draft of that kind is stored.
bool draftStored(const DraftSetup& setup);
// When it is stored, writes whatever files the store left and returns true.
bool finishStoredDraft(const DraftSetup& setup);

// Points of the store, in order; tests stop there.
enum class DraftStorePoint { Committed, FilesWritten };
// Stores a complete draft once; false (nothing written) when the week's
// draft of that kind was already stored.
bool storeDraft(const Draft& draft, const std::function<void(DraftStorePoint)>& hook = {});

struct DraftSummary {
    int drafted = 0;
    int forfeits = 0;
};

// Computer-only drafts: every club's picks by the computer, then stored.
DraftSummary runNational(const DraftSetup& setup, Random& random);
DraftSummary runPreDraft(const DraftSetup& setup, Random& random);
DraftSummary runRookieDraft(const DraftSetup& setup, Random& random);
// The one of the three that setup.kind names.
DraftSummary runDraftFor(const DraftSetup& setup, Random& random);

// The computer halves of "National Draft", "Preseason Draft" and "Rookie
// Draft" (crazy sim).
void addDraftTasks(WeekTaskTable& taskTable);

}  // namespace quendara
