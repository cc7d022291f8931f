#pragma once

// Scripts from a roster list's unrated players (crumbs 0): one script per
// club, each row rebuilding one player from the "C-F-B" template with his
// own details, so that running the scripts rates them all.

#include <filesystem>
#include <string>
#include <vector>

#include "editors/factory/ScriptFile.h"

namespace quendara {

class Database;

struct GeneratedScript {
    std::string club;
    std::filesystem::path file;
    int players = 0;
};

// The rows of one club's unrated players in name order.
std::vector<ScriptRow> unratedRows(Database& slotDb, const std::string& club);

// Writes lists/templates/<slot>_<club>.qzs for every club with unrated
// players; a club with more than a script holds continues in
// <slot>_<club>_2.qzs and so on. Every club's rows are read before any file
// is written, so a failure writes nothing; each file is written whole.
std::vector<GeneratedScript> generateScripts(const std::filesystem::path& listsFolder, const std::string& slot);

// Sets each player's Debut to the first season from 2000 to 2019 whose
// table in the historical statistics lists him, -1 when none does; one
// transaction. Returns the number of players.
int calcDebut(const std::filesystem::path& slotDb, const std::filesystem::path& careerStatsDb);

// What a maintenance job on older scripts did. A script it needs and cannot
// find is named in `missing` and never made.
struct ScriptJobReport {
    std::vector<std::string> changed;  // scripts written again
    std::vector<std::string> missing;  // script files not found
    int rows = 0;                      // rows replaced or updated
};

// The clubs of the league the older scripts were made for.
const std::vector<std::string>& olderScriptClubs();

// "Temp Copy to 2007": in `scriptsFolder`, each row of default2007_<club>.qzs
// whose player has a row in 06_<club>.qzs takes that row. Every script is
// read before any is written; a club missing either script is left alone.
ScriptJobReport copyScriptsTo2007(const std::filesystem::path& scriptsFolder);

// "Temp Update Games/Debut": each player of the roster list database gives
// his debut, games, height, weight, town, state, list type and club to the
// row of his name in default2007_<his club>.qzs of `scriptsFolder`. A
// missing list database throws FactoryError and changes nothing.
ScriptJobReport updateScriptDetails(const std::filesystem::path& scriptsFolder, const std::filesystem::path& listDb);

}  // namespace quendara
