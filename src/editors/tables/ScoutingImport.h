#pragma once

#include <filesystem>

#include "editors/EditorMessage.h"

namespace quendara {

// The comment importer: rebuilds every list from its text file in
// scoutDumpFolder (<file name>.txt; two heading items, then one phrase per
// item) and writes the file only when all 50 read well.
EditorOutcome importScoutingPhrases(const std::filesystem::path& scoutDumpFolder,
                                    const std::filesystem::path& scoutingFile);

}  // namespace quendara
