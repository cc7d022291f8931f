#pragma once

// Every record file under a game folder read by the game's own reader and
// written again by its writer: a reader and its writer that agree give back
// the very bytes the file holds.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quendara::test {

struct RecordFilesWrittenBack {
    std::map<std::string, int> checked;  // files that came back alike, by kind
    // "<file>: <what went wrong>" for each file that did not: a read that
    // failed, other bytes written, or a record file of no kind known here.
    std::vector<std::string> problems;
};

RecordFilesWrittenBack writeBackRecordFiles(const std::filesystem::path& root);

}  // namespace quendara::test
