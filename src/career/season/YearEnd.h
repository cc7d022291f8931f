#pragma once

// The close of a career year after week 52: the finished season's two
// databases archived under the career's history folder, veterans back on
// the plain list, the new year's fixture and draft file, and last the season
// record turned to week 1 of the new year in one write.
//
// A stop part way leaves week 52 with the parts done counted in the season
// record (reservedInteger = minus the parts done, week 52 only), so running
// it again finishes the rest and nothing is done twice.

#include "career/week/WeekTaskTable.h"

namespace quendara {

// The archive, the veterans, and the fixture with the draft file; then the turn.
inline constexpr int kNewYearParts = 3;
// Before them: the premiers, the club champions, the final coach score, the
// last tribunal and the retirements, each a job of the week's task table.
inline constexpr int kCloseYearJobs = 5;

// Parts of the year end done at week 52 (0 when none is).
int yearEndPartsDone(const std::filesystem::path& careerRoot);

// Throws (with nothing of the year changed) when an archive cannot be
// written. `afterPart` is a test seam: called after each part is counted.
// `firstPart` is the count the archive follows in the mark. `archived` is
// the task table's `yearArchived`, run within the archive's part.
void processNewYear(WeekContext& ctx, const std::function<void(int part)>& afterPart = {}, int firstPart = 0,
                    const std::function<void(WeekContext&, int year)>& archived = {});

// The whole year end after week 52: the task table's premiers, club champions,
// final coach score and tribunal (the round after the last), then
// processNewYear; each part counted, so a rerun finishes the rest.
void closeYear(WeekContext& ctx, const WeekTaskTable& taskTable, const std::function<void(int part)>& afterPart = {});

// The table with its year end set over a copy of the table itself; call it
// again after anything that changes the jobs the year end runs.
WeekTaskTable withYearEnd(WeekTaskTable taskTable);

}  // namespace quendara
