#pragma once

// Every path of a career, from its folder season/<career>: the records kept
// beside the seasons, the running season (current/: its databases, fixture
// and the clubs' roster folders) and the finished seasons (history/). It
// only names paths; nothing is read or made. Databases and files that other
// programs may have written are found without regard to letter case.

#include <filesystem>
#include <string>

namespace quendara {

class CareerPaths {
public:
    explicit CareerPaths(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }  // season/<career>
    std::filesystem::path current() const;                       // current/
    std::filesystem::path rosters() const;                       // current/lists: a folder a club
    std::filesystem::path history() const;                       // history/

    std::filesystem::path seasonDataDb() const;   // current/data/seasonData.mdb
    std::filesystem::path seasonStatsDb() const;  // current/data/seasonStats.mdb
    std::filesystem::path fixtureFile() const;    // current/schedule/scheduleData.dat

    std::filesystem::path seasonRecordFile() const;       // SeasonData.dat
    std::filesystem::path draftPickFile(int year) const;  // <year>draft.dat
    // <coach>.dat; throws RecordFileError for a name that cannot be a file name.
    std::filesystem::path coachRecordFile(const std::string& coach) const;
    std::filesystem::path archive(int year) const;       // history/<year>.mdb
    std::filesystem::path dataArchive(int year) const;   // history/<year>Data.mdb
    std::filesystem::path archiveGames(int year) const;  // history/<year>Games.dat
    std::filesystem::path playerHistoryDb() const;       // history/playerHistory.mdb

private:
    std::filesystem::path root_;
};

}  // namespace quendara
