#pragma once

// File names of the game tables in the game folder's data/ folder.

namespace quendara::gametables {

inline constexpr const char* injuriesFile = "injuries.dat";
inline constexpr const char* reportsFile = "reports.dat";
inline constexpr const char* statesFile = "states.dat";
inline constexpr const char* townsFile = "towns.dat";
inline constexpr const char* scoutingFile = "scouting.dat";
inline constexpr const char* groundsFile = "grounds.dat";
inline constexpr const char* firstNamesFile = "firstnamesMaster.txt";
inline constexpr const char* surnamesFile = "surnamesMaster.txt";

}  // namespace quendara::gametables
