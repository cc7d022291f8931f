#pragma once

// The game tables as the program carries them: readable text under
// assets/gametables/ and assets/names/, turned into the binary files of the
// game folder's data/ folder.
//
// Text format: one row per entry, fields separated by "|", blanks around a
// field dropped; empty lines and lines starting with "#" are skipped.
//   injuries.txt  name | chance | sided (yes/no) | levels | average days
//   reports.txt   offence | chance | average weeks | players involved
//   states.txt    name | chance            (file order is table order)
//   towns.txt     town | chance | state name
//   scouting.txt  key | phrase             (keys as getScoutingPhrase takes)
// Name lists (assets/names/firstnames.txt, surnames.txt): one name a line.

#include <filesystem>
#include <string>
#include <vector>

#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

// The folder of the data the program ships: beside an installed program,
// else the one it was built from.
std::filesystem::path defaultAssetsFolder();

// Each parser throws GameTableError naming the file and line of a bad row,
// and the checks of the table's readers when the whole table fails them.
InjuryTable parseInjuryText(const std::string& text, const std::string& fileName);
ReportTable parseReportText(const std::string& text, const std::string& fileName);
StateTable parseStateText(const std::string& text, const std::string& fileName);
TownTable parseTownText(const std::string& text, const StateTable& states, const std::string& fileName);
ScoutingPhrases parseScoutingText(const std::string& text, const std::string& fileName);

// Writes every game table file and name list that dataFolder lacks, built
// from assetsFolder; never overwrites a file that is there. Creates the
// folder. Returns the names of the files written. Throws GameTableError for
// an asset that fails its check (nothing is written for that table).
// The ground outline needs the picture and is written by installGameTables
// of the forms library.
std::vector<std::string> installGameTableFiles(const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& assetsFolder = defaultAssetsFolder());

}  // namespace quendara
