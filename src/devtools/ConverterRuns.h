#pragma once

// The statistics converter's jobs as its buttons run them: each opens the
// game folder's data/careerStats.mdb for the job and closes it after. A job
// that fails throws, having changed nothing (see ConverterJobs.h).

#include <filesystem>
#include <string>
#include <vector>

#include "devtools/ConverterJobs.h"

namespace quendara::devtools {

class ConverterRuns {
public:
    explicit ConverterRuns(const std::filesystem::path& gameFolder);

    JobReport convertPages(const std::filesystem::path& folder) const;
    JobReport createPlayerTables(const std::filesystem::path& root) const;
    JobReport deletePlayerTables(const std::filesystem::path& root) const;
    JobReport convertSeasonPages(const std::filesystem::path& root) const;
    JobReport rearrangeStats() const;
    JobReport convertMatchFile(const std::filesystem::path& file) const;
    JobReport deleteSeasonRows() const;
    JobReport importSeasonTotals() const;
    JobReport addRoundData(const std::filesystem::path& file) const;
    JobReport convertTeamCodes() const;
    // Against a roster list's database, read only.
    JobReport checkWithList(const std::filesystem::path& listDb) const;
    // Read only.
    std::vector<std::string> playersWithoutTable() const;

private:
    std::filesystem::path statsDb_;
};

}  // namespace quendara::devtools
