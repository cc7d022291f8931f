#pragma once

// The roster list export: builds a list's database (`Ratings`, `Plim`,
// `Coach`) from the single-player files and coach files that a source list
// keeps in its folders.

#include <filesystem>
#include <string>
#include <vector>

#include "data/Wait.h"
#include "editors/roster/RosterJob.h"

namespace quendara {

struct RosterExportRequest {
    std::filesystem::path listsFolder;
    std::string source;      // list whose folders are read
    std::string target;      // list whose database is built
    bool newTarget = false;  // make the target list (a copy of the source's folders)
};

struct RosterExportResult {
    int players = 0;
    int coaches = 0;
    std::vector<std::string> skippedFolders;  // no name list of their own
    // "<folder>/<name>": listed, but neither in a player file of his own nor
    // in the club's roster file
    std::vector<std::string> missingPlayers;
};

// A listed player is read from his own player file, else from the club's
// roster file. Nothing replaces the target's database until every row is
// in: a failure, or a source with no player or coach to export at all
// (RosterJobError), leaves the old database as it was. A new target folder
// made here is removed again when the export fails.
RosterExportResult exportRosterSlot(const RosterExportRequest& request, Wait& wait, RosterJobObserver& observer);

// Makes every folder of the source list in the target and copies the files
// directly in each (one level: deeper folders and the source's own top
// files are not copied).
void copyListFiles(const std::filesystem::path& sourceSlot, const std::filesystem::path& targetSlot);

}  // namespace quendara
