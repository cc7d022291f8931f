#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

// The ground picture the program carries (a resource): the oval the match
// screen shows and the outline file is scanned from.
QString groundPicturePath();

// Builds what the game folder's data/ folder lacks of the game tables:
// injuries.dat, reports.dat, states.dat, towns.dat, scouting.dat, the name
// lists firstnamesMaster.txt and surnamesMaster.txt, and grounds.dat
// scanned from the ground picture. Never overwrites a file that is there.
// Returns the names of the files written; throws GameTableError (with a
// message for the user) when a shipped source is broken or missing.
// Called once at start-up.
std::vector<std::string> installGameTables(const std::filesystem::path& dataFolder);

}  // namespace quendara
