#pragma once

// What the Schedule Creator does, apart from its window: the roster lists
// and their clubs, the fixture file a name stands for, showing and storing
// one round, the automatic dates and the import of s2020.mdb.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/FixtureFile.h"
#include "data/FileNames.h"

namespace quendara {

inline constexpr std::string_view kSchedulesFolder = "schedules";  // under data/

// Folders of lists/ but "templates", in name order.
std::vector<std::string> rosterLists(const std::filesystem::path& listsFolder);
// The clubs of a roster list: its folders but "Coach" and "Extras" (any
// case), in proper case, in name order. None for "templates".
std::vector<std::string> rosterListClubs(const std::filesystem::path& listsFolder, std::string_view list);

// data/schedules/<name>.dat. Throws ScheduleError when the name cannot be
// one file name.
std::filesystem::path scheduleFilePath(const std::filesystem::path& gameFolder, std::string_view name);

// One row of the form: slot i + 1 of the round shown.
struct ScheduleRow {
    std::string home;
    std::string away;
    std::string date;  // short date text, "dd/mm/yyyy"
    std::string venue;
    bool groupA = false;
    friend bool operator==(const ScheduleRow&, const ScheduleRow&) = default;
};

// Slots 1..rows of season round `round` (or pre-season round `round`) as
// the form shows them: an empty club or venue shows the first choice given.
// nullopt when the fixture lacks the round or one of the slots.
std::optional<std::vector<ScheduleRow>> showRound(const FixtureFile& fixture, bool preseason, int round, int rows,
                                                  const std::string& firstClub, const std::string& firstVenue);

// Stores rows into slots 1..rows of the round. Every date is checked and the
// round and its slots must exist before anything changes; else
// ScheduleError naming what is wrong.
void storeRound(FixtureFile& fixture, bool preseason, int round, const std::vector<ScheduleRow>& rows);

// "Auto Dates": from the first row's date, rows 1..4 a day later, rows 5..8
// two days later; later rows keep theirs. ScheduleError for a first date
// that is no date.
std::vector<std::string> autoDates(const std::vector<std::string>& dates);

// Fills season rounds of `fixture` from the table s2020 of `importDb`, in
// table order: a new Rnd starts again at slot 1; a null `teams` is an empty
// slot; full club names become nicknames (unknown ones empty). Nothing
// changes unless every row fits: a missing database, a date that is no date,
// or a round or slot the fixture lacks throws ScheduleError naming it.
// Returns the rows read.
int importSchedule(const std::filesystem::path& importDb, FixtureFile& fixture);

}  // namespace quendara
