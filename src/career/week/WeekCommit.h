#pragma once

// A week's step that changes the league database and the clubs' files (the
// reserves round, the team management) commits as one unit. Its database
// writes, a mark that the step is done and the list of its files (their new
// bytes written beside them and flushed first) go into one transaction of
// seasonStats.mdb; only after the commit are the files replaced, and then
// the list is cleared. A kill before the commit
// leaves nothing of the step; after it, the files are written when the
// career is next opened, and the mark keeps the step from running twice
// when the week's counter had not yet moved on.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/PendingFiles.h"

namespace quendara {

class Database;
struct SeasonRecord;

// Which step of which week: the year and calendar week, and the step's name.
struct WeekStepKey {
    int year = 0;
    int week = 0;
    std::string step;
};

// <career>/current/data/seasonStats.mdb.
std::filesystem::path weekCommitDb(const std::filesystem::path& careerRoot);

// True when the step committed already.
bool weekStepDone(Database& stats, const WeekStepKey& key);
// The latest week of `year` with a step marked done, nullopt when none is.
std::optional<int> lastSteppedWeek(Database& stats, int year);

// The week's counter moved on by a step: the season record as it stands
// when the step lists its files, with `count` applied. The driver hands it
// to a task or job that commits as one unit; listed with the step's files,
// one batch stores the step and its count, and the driver writes no count
// of its own (two flushes saved). A step that commits more than once must
// not take it: a stop between its commits would then skip the rest.
class StepCount {
public:
    StepCount(std::filesystem::path recordFile, std::function<void(SeasonRecord&)> count);
    FileToWrite file() const;
    bool taken() const { return taken_; }
    void take() { taken_ = true; }

private:
    std::filesystem::path recordFile_;
    std::function<void(SeasonRecord&)> count_;
    bool taken_ = false;
};

// Inside the step's open transaction: marks the step done (forgetting
// earlier years' marks) and lists the files to write, with the week's
// counter last when `count` is given. Files must lie inside the career.
void markWeekStep(Database& stats, const WeekStepKey& key);
void listWeekFiles(Database& stats, const std::filesystem::path& careerRoot, const std::vector<FileToWrite>& files,
                   StepCount* count = nullptr);
// The same for files the caller is done with: the counter joins them
// without a copy of every file's bytes.
void listWeekFiles(Database& stats, const std::filesystem::path& careerRoot, std::vector<FileToWrite>&& files,
                   StepCount* count = nullptr);

// After the commit: replaces the listed files, then clears the list.
void writeWeekFiles(Database& stats, const std::filesystem::path& careerRoot);

// Writes the files of a step that committed before the program stopped;
// true when there were any. Called when a career is opened.
bool finishWeekFiles(const std::filesystem::path& careerRoot);
// The list finishWeekFiles would write, checked whole; nothing is written.
std::vector<PendingRow> checkWeekFiles(const std::filesystem::path& careerRoot, const PendingBytesCheck& sound);

}  // namespace quendara
