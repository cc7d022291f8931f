#pragma once

// The roster list import: turns a list's database into one folder per club
// with its roster file `<club>_List.qzp`, its name list and lineup files.

#include <filesystem>
#include <string>
#include <vector>

#include "data/Wait.h"
#include "editors/roster/RosterJob.h"

namespace quendara {

struct RosterImportResult {
    enum class Outcome { Done, ListEmpty };
    Outcome outcome = Outcome::Done;
    int players = 0;
    std::vector<std::string> clubs;           // in the database's distinct order
    std::vector<std::string> removedFolders;  // folders of no club, removed
    std::vector<std::string> keptFolders;     // folders of no club, left in place
};

// Makes the new list `lists/<slot>` holding a copy of an outside database,
// from which the import then works (the outside file is only read). Throws
// RosterJobError when the name is no plain folder name or is taken (in any
// letter case), DatabaseError when the file is no readable list database.
void createRosterSlot(const std::filesystem::path& listsFolder, const std::string& slot,
                      const std::filesystem::path& sourceDb);

// Makes and imports a new list as one step: built under a staging name and
// renamed to `lists/<slot>` only when the import succeeded, so a failure or
// a crash leaves no half-made list.
RosterImportResult importNewRosterSlot(const std::filesystem::path& listsFolder, const std::string& slot,
                                       const std::filesystem::path& sourceDb, Wait& wait, RosterJobObserver& observer);

// Rebuilds the club files of `lists/<slot>` from its own `seasonStats.mdb`
// and writes each player's recomputed overall back into it. A club whose
// name cannot be a folder name stops the import before anything is written.
// The overalls, the new files (staged beside their places) and the folders
// to remove are stored in one commit, then put in place: a stop before the
// commit leaves the list as it was, one after it is finished at the next
// start (finishCutShortImports).
RosterImportResult importRosterSlot(const std::filesystem::path& listsFolder, const std::string& slot, Wait& wait,
                                    RosterJobObserver& observer);

// At start-up: finishes each list's import that was stored but not all put
// in place, and removes what an import staged before a commit that never
// came. Returns a line for each list finished, or that could not be.
std::vector<std::string> finishCutShortImports(const std::filesystem::path& listsFolder);

// The texts of a club's lineup files as the import writes them; `names` in
// the table's order.
std::string clubNameListText(const std::vector<std::string>& names);
std::string clubChangesText(const std::string& club);
std::string clubDefaultText(const std::string& club, const std::vector<std::string>& names);
std::string clubCurrent22Text(const std::string& club, const std::vector<std::string>& names);

}  // namespace quendara
