#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendara {

// The one spelling of every file and folder name. Writers use these as they
// stand; readers of folders made elsewhere go through resolveNoCase.

// Folders of the game folder and of a career.
inline constexpr std::string_view kDataFolder = "data";
inline constexpr std::string_view kListsFolder = "lists";
inline constexpr std::string_view kScheduleFolder = "schedule";
inline constexpr std::string_view kSeasonFolder = "season";
inline constexpr std::string_view kBackupFolder = "backup";
inline constexpr std::string_view kManualFolder = "manual";
inline constexpr std::string_view kHistoryFolder = "history";
inline constexpr std::string_view kCurrentFolder = "current";
inline constexpr std::string_view kTemplatesFolder = "templates";
inline constexpr std::string_view kRookieTestFolder = "rookieTest";
// In the game folder, while a game runs on it.
inline constexpr std::string_view kGameLockFile = "quendara.lock";

// Endings.
inline constexpr std::string_view kPlayerFileExtension = ".qzp";  // a roster list or a single player
inline constexpr std::string_view kRecordExtension = ".dat";
inline constexpr std::string_view kTextExtension = ".txt";
inline constexpr std::string_view kScriptExtension = ".qzs";
inline constexpr std::string_view kPageExtension = ".html";

// Databases.
inline constexpr std::string_view kSeasonStatsDb = "seasonStats.mdb";
inline constexpr std::string_view kSeasonDataDb = "seasonData.mdb";
inline constexpr std::string_view kPlayerHistoryDb = "playerHistory.mdb";
inline constexpr std::string_view kCareerStatsDb = "careerStats.mdb";
inline constexpr std::string_view kTemplatesDb = "templates.mdb";
inline constexpr std::string_view kNewSeasonStatsDb = "seasonStatsNew.mdb";  // next season's, while built
inline constexpr std::string_view kScheduleImportDb = "s2020.mdb";
inline constexpr std::string_view kNamesDb = "names.mdb";
inline constexpr std::string_view kDebugTestDb = "debugTest.mdb";
inline constexpr std::string_view kRookieTesterDb = "rookies.mdb";
std::string yearDb(int year);           // "2021.mdb"
std::string yearDataDb(int year);       // "2021Data.mdb"
std::string yearGamesFile(int year);    // "2021Games.dat", what the year's archive says its players played
std::string yearPlayersFile(int year);  // "2021Players.dat", each player's part of the year's archive

// Record files.
inline constexpr std::string_view kSeasonDataFile = "SeasonData.dat";
inline constexpr std::string_view kTeamDataFile = "teamdata.dat";
inline constexpr std::string_view kScheduleDataFile = "scheduleData.dat";
inline constexpr std::string_view kInjuriesFile = "injuries.dat";
inline constexpr std::string_view kReportsFile = "reports.dat";
inline constexpr std::string_view kGroundsFile = "grounds.dat";
inline constexpr std::string_view kStatesFile = "states.dat";
inline constexpr std::string_view kTownsFile = "towns.dat";
inline constexpr std::string_view kScoutingFile = "scouting.dat";
// In a career's history: what each archive was when last found sound.
inline constexpr std::string_view kArchiveChecksFile = "archiveChecks.dat";

// Name lists of the data folder, one name a line.
inline constexpr std::string_view kFirstNamesFile = "firstnamesMaster.txt";
inline constexpr std::string_view kSurnamesFile = "surnamesMaster.txt";

// A year's drafts: the picks of the running one, "2021draft.dat", and the
// finished ones in the career's history, by their tag.
inline constexpr std::string_view kNationalDraftTag = "draft";
inline constexpr std::string_view kRookieDraftTag = "rookiedraft";
inline constexpr std::string_view kPreseasonDraftTag = "predraft";
std::string draftFile(int year, std::string_view tag);  // (2021, "rookiedraft") -> "2021rookiedraft.dat"

// Schedules: the one a user makes, by its name, and the real season's.
std::string scheduleFile(std::string_view name);  // "Mine" -> "Mine.dat"
std::string yearScheduleFile(int year);           // "schedule2021.dat"

// A coach's record in the career folder.
std::string coachRecordFile(std::string_view coach);  // "Sam" -> "Sam.dat"

// What the program carries (assets/): the game tables and name lists as
// text, the templates, and the manual's pages.
inline constexpr std::string_view kGameTablesAssets = "gametables";
inline constexpr std::string_view kNamesAssets = "names";
inline constexpr std::string_view kInjuriesText = "injuries.txt";
inline constexpr std::string_view kReportsText = "reports.txt";
inline constexpr std::string_view kStatesText = "states.txt";
inline constexpr std::string_view kTownsText = "towns.txt";
inline constexpr std::string_view kScoutingText = "scouting.txt";
inline constexpr std::string_view kFirstNamesText = "firstnames.txt";
inline constexpr std::string_view kSurnamesText = "surnames.txt";
inline constexpr std::string_view kTemplatesText = "templates.txt";
inline constexpr std::string_view kManualIndexPage = "index.htm";
inline constexpr std::string_view kFactoryManualPage = "player_factory.htm";

// A club's files (the club by its file name, e.g. "Cats").
inline constexpr std::string_view kClubListEnding = "_List.qzp";
std::string clubListFile(std::string_view club);       // "Cats_List.qzp"
std::string clubTrainingFile(std::string_view club);   // "Cats_Training.dat"
std::string clubTextFile(std::string_view club);       // "Cats.txt"
std::string clubCurrent22File(std::string_view club);  // "Catscurrent22.txt"
std::string clubChangesFile(std::string_view club);    // "Catschanges.txt"
std::string clubDefaultFile(std::string_view club);    // "Catsdefault.txt"
std::string clubTemp22File(std::string_view club);     // "Catstemp22.txt"
// A line-up file by its kind: ("Cats", "current22") -> "Catscurrent22.txt".
std::string clubLineupFile(std::string_view club, std::string_view lineup);

// Settings files and the shipped defaults.
inline constexpr std::string_view kSettingsExtension = ".qzx";
inline constexpr std::string_view kOriginalSettings = "original";
inline constexpr std::string_view kDefaultRosterList = "default2020";
std::string settingsFile(std::string_view name);       // "original" -> "original.qzx"
std::string settingsSpareFile(std::string_view name);  // "original" -> "original.bak"

// Names in the logic are Windows-1252 bytes, like all its text; on disk
// they are spelled in UTF-8. These convert one path component each way.
std::filesystem::path pathFromName(std::string_view name);
std::string nameFromPath(const std::filesystem::path& path);  // of its last component

// The entry of `folder` named `name` (Windows-1252) without regard to ASCII
// letter case; an exact match wins over others. nullopt when there is none (or the
// folder cannot be read).
std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& folder, std::string_view name);

// The existing entry as above, else folder / name in the spelling given
// (so that a writer creates it, and a reader reports it missing by name).
std::filesystem::path pathNoCase(const std::filesystem::path& folder, std::string_view name);

// Two names alike but for the case of ASCII letters, as the game finds
// its files.
bool equalsNoCase(std::string_view a, std::string_view b);

// True for a file name the career folder keeps for its own files, in any
// letter case: the season record, the club record and fixture names, the
// game tables' records, a year's schedule and a year's draft files
// ("2021draft.dat", "2021rookiedraft.dat", "2021predraft.dat").
bool isCareerFileName(std::string_view fileName);

}  // namespace quendara
