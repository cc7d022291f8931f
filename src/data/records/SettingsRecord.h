#pragma once

// The program's tuning values: their built-in defaults, and the settings
// files `data/<name>.qzx` that replace nine of them, the default roster
// list and the zone-presets table.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

// Zone-presets table, indexed [zone 0..5][group 0..4][preset 0..7]; index 0
// of each is unused. Presets 1..7: "Goal Attacking", "Defensive", "Full
// Forward", "Full Back", "Normal", "Work Hard", "Rest". Groups 1..4: forward
// fifty, forward, centre, ruck. Zones 1..5: forward fifty, forward, centre,
// back, back fifty. Its memory order is the file's: preset fastest, then
// group, then zone.
using AreaTable = std::array<std::array<std::array<std::int16_t, 8>, 5>, 6>;

// One settings file: 510 bytes plus the roster list name.
struct SettingsRecord {
    std::int16_t startYear = 0;
    std::int16_t browserFirstYear = 0;
    std::int16_t browserLastYear = 0;
    std::int16_t reportTendency = 0;
    double goalAccGround = 0;
    double goalAccSetShot = 0;
    std::int16_t markLongKick = 0;
    std::int16_t markShortKick = 0;
    std::string defaultList;  // roster list folder under lists/
    AreaTable areaTable{};

    bool operator==(const SettingsRecord&) const = default;
};

inline constexpr std::size_t settingsRecordFixedBytes = 510;

std::vector<std::uint8_t> encodeSettings(const SettingsRecord& record);
// fileName labels errors; bytes after the record are ignored. A shorter
// input is a damaged file (RecordFileError).
SettingsRecord decodeSettings(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The shipped values of original.qzx and original.bak.
SettingsRecord factorySettings();

// The range of each value a settings file holds, the one the editor quotes
// and the one a file is checked by.
inline constexpr int kSettingsFirstYear = 1800;
inline constexpr int kSettingsLastYear = 2999;
inline constexpr int kSettingsLeastReportTendency = 1;
inline constexpr int kSettingsLeastMark = 0;
inline constexpr int kSettingsMostWhole = 32767;  // the file keeps 16 bits
inline constexpr double kSettingsLeastGoalAcc = -1;
inline constexpr double kSettingsMostGoalAcc = 1;

// The first value of the record outside its range, as the message to show,
// or nullopt: years kSettingsFirstYear to kSettingsLastYear, the report
// tendency 1 upward, the mark thresholds not negative, the goal accuracies
// finite numbers from -1 to 1, and the zone table's percentages (zones 1-5,
// groups 1-4, presets 1-7) from 0 to 100.
std::optional<std::string> settingsRangeProblem(const SettingsRecord& record);
// Every value outside its range, in the same order.
std::vector<std::string> settingsRangeProblems(const SettingsRecord& record);

// The tuning values in use, one part per subsystem. Members not in a
// settings file keep these defaults for the whole run.

// The match: contests, injuries and reports on the ground, the coach.
struct MatchSettings {
    int reportTendency = 300;
    int injuryChance = 160;
    int coachReviewInterval = 46;
    int throwInMin = 20;
    int throwInMax = 28;
    int crumbTackleChance = 3;
    int crumbContestLimit = 34;
    int ruckHitOutBase = 70;
    int injuryReturnChance = 24;
    int markFreeKickChance = 3;
    int markLongKick = 1200;
    int markShortKick = 490;
    int ballUpScatter = 8;
    double fatigueRateDefault = 2.75;
    double confidenceRateDefault = 1;
    int handballThreshold = 11;
    int handballMarkMin = 7;
    int runThreshold = 13;
    double goalAccGround = 0;
    double goalAccSetShot = 0;
    int shotChanceBonus = 6;
    int holdBallMax = 12;
    int holdBallMin = 7;
    AreaTable areaTable{};  // all 0 until a settings file is read
    int tribunalGuiltyChance = 7;
};

// Players' growth and training.
struct DevelopmentSettings {
    int devRollMax = 45;
    int devRollMin = 38;
    int devDivisor = 55;
    int levelUpBoost = 25;
    float devRandomScale = 5;
    int trainingInjuryFactor = 6;
    bool usePotential = true;
};

// Trades, scouting, contracts and the cap.
struct MarketSettings {
    int tradeFrequency = 9;
    int scoutHomeStateChance = 30;
    int homeStateBonus = 12;
    int homesickChance = 16;
    double rookieListFactor = 0.7;
    double resignAcceptScale = 0.2;
    std::int32_t salaryCap = 6000000;
};

// The program's pages on the web.
struct WebSettings {
    std::string programVersion = "3.01";
    // The version file, home page and donation page on the web, from
    // QUENDARA_VERSION_URL, QUENDARA_HOME_URL and QUENDARA_DONATE_URL;
    // empty (no address) by default, which the update check reports as
    // "No update address is set".
    std::string versionFileUrl;
    std::string homePageUrl;
    std::string donationPageUrl;
};

// The parts are bases so that every `settings.x` reads as before; a
// subsystem may take only its own part.
struct Settings : MatchSettings, DevelopmentSettings, MarketSettings, WebSettings {
    int startYear = 2020;
    int browserLastYear = 2019;
    int browserFirstYear = 1994;
    std::string defaultList;              // empty until a settings file is read
    std::filesystem::path defaultListDb;  // lists/<defaultList>/seasonStats.mdb
    // True once a sound settings file has been read: its zone table is in
    // memory, which a failed read later leaves as it was.
    bool readFromFile = false;

    // Every default above; the table, the roster list name and whether a
    // file was read are kept.
    // defaultListDb becomes lists/default2020/seasonStats.mdb under the
    // game folder.
    void setDefaultSettings(const std::filesystem::path& gameFolder);

    // Takes the nine file values, the roster list name and the table, and
    // points defaultListDb at that list's database.
    void apply(const SettingsRecord& record, const std::filesystem::path& gameFolder);
};

// data/<name>.qzx under the game folder. Throws RecordFileError when the
// name is not one plain file name.
std::filesystem::path settingsPath(const std::filesystem::path& gameFolder, std::string_view name);

// The text shown when a settings file cannot be found.
inline constexpr std::string_view noSettingsFileMessage = "No settings file found";
inline constexpr std::string_view noRestoreFileMessage = "No restore file found";

struct SettingsLoad {
    enum Status { Loaded, Missing, Damaged };
    Status status = Loaded;
    std::string message;  // empty when loaded
};

// Reads data/<name>.qzx into settings. A missing file, or an empty, short
// or damaged one, one with a value outside its range (Damaged), or a name
// that is not one file name changes nothing and comes back with the message
// to show, which names the file.
SettingsLoad loadSettings(const std::filesystem::path& gameFolder, std::string_view name, Settings& settings);

// The record of data/<name>.qzx (the editor's reader). Throws
// RecordFileError when it is missing or damaged; never creates it.
SettingsRecord readSettings(const std::filesystem::path& gameFolder, std::string_view name);

// What the settings editor shows of data/<name>.qzx, damaged or not: the
// values the file holds (where it is cut short or empty, the factory's for
// the rest) and every problem found, each a line to show. Throws
// RecordFileError when the name is not one file name or the file is
// missing or cannot be read.
struct SettingsForMending {
    SettingsRecord record;
    std::vector<std::string> problems;
};
SettingsForMending readSettingsForMending(const std::filesystem::path& gameFolder, std::string_view name);

// Writes one whole record to data/<name>.qzx. Throws RecordFileError when
// the name or the roster list name is not one plain file name, a value is
// out of its range, or the write fails; the old file is then unchanged.
void saveSettings(const std::filesystem::path& gameFolder, std::string_view name, const SettingsRecord& record);

// Copies data/original.bak over data/original.qzx; false when there is no
// original.bak.
bool restoreOriginal(const std::filesystem::path& gameFolder);

// Deletes data/<name>.qzx; false when there was none.
bool deleteSetting(const std::filesystem::path& gameFolder, std::string_view name);

// The names (without .qzx) of the settings files of data/, sorted.
std::vector<std::string> listSettingsNames(const std::filesystem::path& gameFolder);

// Writes original.qzx and original.bak from the factory values where they
// are missing; files present are left alone.
void installFactorySettings(const std::filesystem::path& gameFolder);

}  // namespace quendara
