#pragma once

// The roster list every installation starts with: 18 clubs of fictional
// players made by the player factory from a fixed seed, so that every
// machine gets the same league, and turned into club folders by the roster
// list import.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "editors/factory/ScriptFile.h"

namespace quendara {

class GameFolder;
class Random;
struct NameLists;

inline constexpr std::uint64_t kDefaultLeagueSeed = 2020;
inline constexpr int kDefaultLeagueYear = 2020;
inline constexpr int kDefaultLeagueListSize = 43;

// The league's clubs, by nickname.
const std::vector<std::string>& defaultLeagueClubs();

// The script of one club: its 22 in lineup order (forward fifty, forward,
// centre, back, back fifty, ruck), its interchange, then the rest of the
// list, each row modelled on a shipped template. `strength` (about 49..51, 50 neutral)
// moves the whole club's skill. Names are drawn here, unique within `taken`.
std::vector<ScriptRow> defaultClubScript(Random& random, const std::string& club, int strength, const NameLists& names,
                                         std::vector<std::string>& taken);

// How far the build has come, 0 to 100; called only while a league is built.
using LeagueProgress = std::function<void(int percent)>;

struct DefaultLeagueOptions {
    std::uint64_t seed = kDefaultLeagueSeed;
    int targetYear = kDefaultLeagueYear;
    double salaryCap = Settings{}.salaryCap;
    LeagueProgress progress;
};

// Makes lists/<slot>/seasonStats.mdb of a league in a new, empty list
// (the templates database must exist): runs every club's script through
// the factory, then sets contracts and salaries, keeping each club's total
// within the cap.
void generateLeagueDatabase(const std::filesystem::path& listsFolder, const std::string& slot, const NameLists& names,
                            const struct LocationTables& locations, const DefaultLeagueOptions& options = {});

// Creates lists/default2020 in the game folder when it is missing, with the
// game tables and templates it needs; nothing present is overwritten. The
// list is built under a temporary name and renamed when complete, so a
// failure leaves no half league behind. Returns true when the list was made.
bool installDefaultLeague(const GameFolder& gameFolder, const LeagueProgress& progress = {});
bool installDefaultLeague(const GameFolder& gameFolder, const std::filesystem::path& assetsFolder,
                          const DefaultLeagueOptions& options = {});

}  // namespace quendara
