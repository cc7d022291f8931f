#pragma once

// Names and home towns for new players: the master name lists and the state
// and town tables of the data folder, and the draws from them.

#include <filesystem>
#include <string>
#include <vector>

#include "tables/Locations.h"

namespace quendara {

class Random;

struct NameLists {
    std::vector<std::string> firstNames;  // Windows-1252, no empty entry
    std::vector<std::string> surnames;
};

// storeNames: data/firstnamesMaster.txt and data/surnamesMaster.txt, one
// name per item (line or comma). Blank items are skipped so that no empty
// name is drawn. Throws GameTableError when a file is missing or empty.
NameLists storeNames(const std::filesystem::path& dataFolder);

std::string getFirstName(const NameLists& names, Random& random);
std::string getSurname(const NameLists& names, Random& random);
// "First Surname": the first name drawn before the surname, whatever
// compiler built the game (the operands of a + are in no set order).
std::string drawFullName(const NameLists& names, Random& random);

struct LocationTables {
    StateTable states;
    TownTable towns;
};

// storeLocations: data/states.dat and data/towns.dat, checked so that every
// draw ends. Throws GameTableError when a table is missing or fails the
// check, RecordFileError when a file is damaged.
LocationTables storeLocations(const std::filesystem::path& dataFolder);

// getLocation: the state name, "|" and the town name. A state is drawn by
// position and kept when a draw of 0..100 is below its chance; the town the
// same way among that state's towns. Throws GameTableError when the tables
// cannot be satisfied (only possible for tables storeLocations did not check).
std::string getLocation(const LocationTables& tables, Random& random);

}  // namespace quendara
