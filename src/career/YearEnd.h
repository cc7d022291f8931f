#pragma once

// The close of a career year after week 52: the finished season's two
// databases archived under the career's history folder, veterans back on
// the plain list, the new year's fixture and draft file, and last the season
// record turned to week 1 of the new year in one write.
//
// A stop part way leaves week 52 with the parts done counted in the season
// record (reservedInteger = minus the parts done, week 52 only), so running
// it again finishes the rest and nothing is done twice.

#include "career/WeekPlugins.h"

namespace quendara {

inline constexpr int kYearEndParts = 3;  // archive, veterans, fixture and draft file; then the turn

// Parts of the year end done at week 52 (0 when none is).
int yearEndPartsDone(const std::filesystem::path& careerRoot);

// Throws (with nothing of the year changed) when an archive cannot be
// written. `afterPart` is a test seam: called after each part is counted.
void processNewYear(WeekContext& ctx, const std::function<void(int part)>& afterPart = {});

}  // namespace quendara
