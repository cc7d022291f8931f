#pragma once

// A practice match between two clubs of a roster list, outside any career:
// what the set-up offers (lists, clubs, grounds, the clubs' rankings), the
// checks Begin makes before anything is set, and the match it sets up.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "match/engine/MatchKind.h"
#include "match/engine/TeamLoading.h"
#include "matchday/MatchConditions.h"

namespace quendara {

class Random;
struct MatchState;

// A club of the chosen list: its folder as found on disk, which every path
// uses, and the name the game shows and plays it under (the club table's
// spelling when the table knows it, else the folder's name in proper case).
struct PracticeClub {
    std::string folder;
    std::string name;
    bool operator==(const PracticeClub&) const = default;
};

// The roster lists of the lists folder (sorted), without "templates" and
// without any folder whose name cannot be one path component.
std::vector<std::string> practiceRosterLists(const std::filesystem::path& listsFolder);

// The clubs of one list, sorted by folder name, without the coach and
// free-agent folders and without a folder whose name cannot be one path
// component. A second folder that plays under a name already listed
// ("Bombers" beside "bombers") is left out.
std::vector<PracticeClub> practiceClubs(const std::filesystem::path& listFolder);

// The five rankings, each a rank from 1 (best) to the number of clubs.
enum class RankKind { Overall, Crumbs, Marking, Defence, Disposal };
inline constexpr int kRankKinds = 5;
using ClubAverages = std::array<double, kRankKinds>;
using ClubRanks = std::array<int, kRankKinds>;

// A club's averages over the names of its club list (the first 50 only):
// overall (a whole-number total, rounded after each player), crumbs,
// contested marking, one-on-one defence and the two kicking factors.
// Names the roster does not hold count with nothing added.
ClubAverages clubAverages(const std::vector<std::string>& clubList, const TeamListFile& roster);

// Ranks by a stable ascending sort: the highest average is rank 1, except
// for defence, where the lowest value is the better defence. Equal values
// keep list order, so the later club of a tie ranks higher, the earlier one
// for defence.
std::vector<ClubRanks> rankClubs(const std::vector<ClubAverages>& averages);

// Each club's ranks, or none when its club list or roster file cannot be
// read (it then takes no place in the ranking).
std::vector<std::optional<ClubRanks>> practiceRankings(const std::filesystem::path& listFolder,
                                                       const std::vector<PracticeClub>& clubs);

inline constexpr std::string_view kNoTeamsMessage =
    "No teams found, make sure you have Imported the Rosters from the Utilities menu";

// What the user chose on the set-up form.
struct PracticeChoices {
    std::filesystem::path gameFolder;  // holds lists/ and data/
    std::string rosterList;
    PracticeClub home;
    PracticeClub away;
    std::string ground = "MCG";
    std::string sky = "Clear";           // "Random", "Pouring", ... "Clear"
    std::string temperature = "Random";  // "Random", "Very Hot", ... "Freezing"
    std::string wind = "Random";         // "Random", "Windy", "Breezy", "Light", "None"
    int quarterLength = 20;
    bool coach = true;  // else the user only watches
    Coaching coachSide = Coaching::Both;
    bool fatigue = true;
    bool confidence = true;
    bool injuries = true;
    bool reports = true;
    bool homeGround = true;
    std::string settingsName = "original";
};

struct PracticeRefusal {
    std::string title;
    std::string text;
    bool operator==(const PracticeRefusal&) const = default;
};

// A practice match ready for the team selection and the engine.
struct PracticeMatch {
    std::filesystem::path rosterFolder;  // lists/<list>
    std::filesystem::path dataFolder;    // the game tables
    PracticeClub home;
    PracticeClub away;
    Coaching coaching = Coaching::Nobody;
    int quarterLength = 20;
    bool fatigue = true;
    bool confidence = true;
    bool injuries = true;
    bool reports = true;
    MatchConditions conditions;
    Settings settings;  // the chosen settings file over the program's own
};

// Begin's checks, all before anything is set: a list and two clubs that
// are plain folder names, two different clubs, 22 names on each club's
// list, then the settings file. Every refusal comes back, in that order;
// empty when Begin may go on. `settings` receives the loaded file.
std::vector<PracticeRefusal> checkPractice(const PracticeChoices& choices, Settings& settings);

// The set-up's draws in order: sky, temperature, wind.
MatchConditions practiceConditions(const PracticeChoices& choices, Random& random);

// The whole set-up once the checks passed: conditions drawn, the settings
// given are the ones checkPractice loaded.
PracticeMatch setUpPractice(const PracticeChoices& choices, Settings settings, Random& random);

// The computer's pick of a club for a practice match (the "Auto" button).
LineupNames practicePick(const std::filesystem::path& rosterFolder, const std::string& club, Random& random);

// Whether both accepted 22s can take the field: every slot names a player,
// each on his club's roster and in the side once. The message when not.
std::optional<std::string> checkPracticeTeams(const PracticeMatch& match, const LineupNames& home,
                                              const LineupNames& away);

// Hands the match's values to the engine's state; the clubs' names go to
// their sides, the line-ups are loaded afterwards.
void applyPractice(const PracticeMatch& match, MatchState& state);

}  // namespace quendara
