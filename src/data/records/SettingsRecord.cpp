/*
 * Turns the tuning values into settings files and back, checks them, and puts them to use. One
 * ordered field list drives both writing and reading, so the two directions agree on the layout. A
 * load goes from name to path to bytes to a separate record, through the list name and range
 * checks, and only then into the settings in use, so a failed load leaves those as they were. A
 * save runs the same checks before it writes. The reader for mending collects the problems instead
 * of stopping at the first.
 */
#include "data/records/SettingsRecord.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/files/RecordIO.h"
#include "data/records/RecordFields.h"

namespace quendara {

namespace fs = std::filesystem;

// The order of the entries is the file layout, so moving one changes how existing files read. The
// 510 bytes are six 16-bit numbers (12), two doubles (16) and the 6 x 5 x 8 table of 16-bit cells
// (480), which makes 508, plus 2 that the list name takes even when empty. The size check does not
// notice two fields of the same size changing places.
template <>
struct RecordFields<SettingsRecord> {
    static constexpr std::tuple fields{
        field<&SettingsRecord::startYear>("startYear"),
        field<&SettingsRecord::browserFirstYear>("browserFirstYear"),
        field<&SettingsRecord::browserLastYear>("browserLastYear"),
        field<&SettingsRecord::reportTendency>("reportTendency"),
        field<&SettingsRecord::goalAccGround>("goalAccGround"),
        field<&SettingsRecord::goalAccSetShot>("goalAccSetShot"),
        field<&SettingsRecord::markLongKick>("markLongKick"),
        field<&SettingsRecord::markShortKick>("markShortKick"),
        field<&SettingsRecord::defaultList>("defaultList"),
        field<&SettingsRecord::areaTable>("areaTable"),
    };
};

// 510 bytes and the roster list name.
static_assert(storedMinBytes<SettingsRecord> == 510 && StoredAs<SettingsRecord>::strings == 1);

// Writes whatever the record holds; the checks on ranges and the list name are made by
// saveSettings beforehand.
std::vector<std::uint8_t> encodeSettings(const SettingsRecord& s) {
    RecordWriter w;
    writeFields(w, s);
    return w.take();
}

// Checks only that the bytes suffice for the fields; a value out of range comes through, and
// callers test for it.
SettingsRecord decodeSettings(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    SettingsRecord s;
    readFields(r, s);
    return s;
}

SettingsRecord factorySettings() {
    SettingsRecord s;
    s.startYear = 2020;
    s.browserFirstYear = 1994;
    s.browserLastYear = 2019;
    s.reportTendency = 300;
    s.goalAccGround = 0.1;
    s.goalAccSetShot = 0.1;
    // The factory file differs from the defaults in MatchSettings: 1320 here against 1200 there,
    // and 520 against 490 for short kicks.
    s.markLongKick = 1320;
    s.markShortKick = 520;
    s.defaultList = std::string(kDefaultRosterList);
    // [preset 1..7][group 1..4][zone 1..5]
    static constexpr std::int16_t presets[7][4][5] = {
        {{90, 60, 20, 10, 5}, {75, 80, 30, 25, 15}, {50, 55, 65, 30, 15}, {55, 60, 60, 25, 25}},   // Goal Attacking
        {{40, 50, 60, 60, 45}, {25, 50, 70, 70, 65}, {20, 40, 80, 75, 70}, {15, 30, 60, 80, 75}},  // Defensive
        {{95, 60, 15, 8, 4}, {85, 75, 25, 15, 5}, {60, 60, 60, 30, 15}, {50, 55, 55, 20, 20}},     // Full Forward
        {{30, 40, 50, 70, 55}, {15, 40, 60, 80, 75}, {10, 30, 70, 85, 80}, {5, 20, 50, 90, 85}},   // Full Back
        {{80, 70, 30, 20, 10}, {75, 80, 40, 30, 20}, {50, 70, 80, 70, 65}, {15, 30, 50, 80, 60}},  // Normal
        {{85, 80, 45, 35, 25}, {80, 85, 50, 40, 30}, {60, 80, 90, 80, 75}, {20, 40, 60, 85, 75}},  // Work Hard
        {{70, 60, 25, 15, 5}, {60, 70, 30, 20, 10}, {40, 60, 70, 60, 50}, {5, 20, 40, 70, 50}},    // Rest
    };
    // Turns the literal's order (preset, group, zone, from 0) into the table's (zone, group,
    // preset, from 1). For example presets[3][2][4], which is 80, goes to areaTable[5][3][4]. The
    // cells with an index 0 keep the zero they were created with.
    for (int p = 1; p <= 7; ++p) {
        for (int g = 1; g <= 4; ++g) {
            for (int z = 1; z <= 5; ++z) s.areaTable[z][g][p] = presets[p - 1][g - 1][z - 1];
        }
    }
    return s;
}

// The checks run in a fixed order, since settingsRangeProblem reports whichever comes first.
std::vector<std::string> settingsRangeProblems(const SettingsRecord& s) {
    std::vector<std::string> problems;
    // Builds one line to show: a start year of 1700 gives "the start year (1700) is not a year
    // from 1800 to 2999".
    const auto outside = [&](std::string_view what, double v, const std::string& range) {
        std::ostringstream value;
        value << v;
        problems.push_back(std::string(what) + " (" + value.str() + ") is not " + std::string(range));
    };
    for (const auto& [what, year] :
         {std::pair{"the start year", s.startYear}, std::pair{"the browser's first year", s.browserFirstYear},
          std::pair{"the browser's last year", s.browserLastYear}}) {
        if (year < kSettingsFirstYear || year > kSettingsLastYear) {
            outside(what, year,
                    "a year from " + std::to_string(kSettingsFirstYear) + " to " + std::to_string(kSettingsLastYear));
        }
    }
    if (s.reportTendency < kSettingsLeastReportTendency) outside("the report tendency", s.reportTendency, "1 or more");
    if (s.markLongKick < kSettingsLeastMark) outside("the long-kick mark threshold", s.markLongKick, "0 or more");
    if (s.markShortKick < kSettingsLeastMark) outside("the short-kick mark threshold", s.markShortKick, "0 or more");
    for (const auto& [what, v] : {std::pair{"the ground goal accuracy", s.goalAccGround},
                                  std::pair{"the set-shot goal accuracy", s.goalAccSetShot}}) {
        // The finite test is needed for NaN, which compares false with both limits and would
        // otherwise pass.
        if (!std::isfinite(v) || v < kSettingsLeastGoalAcc || v > kSettingsMostGoalAcc) {
            outside(what, v, "a number from -1 to 1");
        }
    }
    // Starts at 1 in each dimension: the unused index 0 cells are stored in the file too, but what
    // they hold is not judged.
    for (int z = 1; z <= 5; ++z) {
        for (int g = 1; g <= 4; ++g) {
            for (int p = 1; p <= 7; ++p) {
                const int v =
                    s.areaTable[static_cast<std::size_t>(z)][static_cast<std::size_t>(g)][static_cast<std::size_t>(p)];
                if (v < 0 || v > 100) {
                    problems.push_back("the zone table's value for zone " + std::to_string(z) + ", group " +
                                       std::to_string(g) + ", preset " + std::to_string(p) + " (" + std::to_string(v) +
                                       ") is not from 0 to 100");
                }
            }
        }
    }
    return problems;
}

std::optional<std::string> settingsRangeProblem(const SettingsRecord& s) {
    std::vector<std::string> problems = settingsRangeProblems(s);
    if (problems.empty()) return std::nullopt;
    return std::move(problems.front());
}

namespace {

fs::path dataFolder(const fs::path& gameFolder) { return gameFolder / std::string(kDataFolder); }

// With an empty list name the path is the database name directly under the lists folder.
fs::path listDatabase(const fs::path& gameFolder, std::string_view list) {
    fs::path folder = gameFolder / std::string(kListsFolder);
    if (!list.empty()) folder /= pathFromName(list);
    return folder / std::string(kSeasonStatsDb);
}

// The roster list name becomes a folder name; an empty one is allowed and
// points at no list.
void checkListName(const SettingsRecord& s, const std::string& fileName) {
    if (s.defaultList.empty()) return;
    if (auto problem = checkPathComponent(s.defaultList)) {
        throw RecordFileError(fileName, "roster list \"" + s.defaultList + "\": " + *problem);
    }
}

}  // namespace

// Builds a new Settings and replaces the whole object with it, so a member that should survive the
// reset needs its own line here. The database path is set to the built-in list whatever name is
// kept in defaultList; apply derives it from the name again.
void Settings::setDefaultSettings(const fs::path& gameFolder) {
    Settings fresh;
    fresh.areaTable = areaTable;
    fresh.readFromFile = readFromFile;
    fresh.defaultList = std::move(defaultList);
    fresh.defaultListDb = listDatabase(gameFolder, kDefaultRosterList);
    // The settings files have no room for web addresses, so they come from
    // the environment; unset means none.
    const auto fromEnv = [](const char* name) {
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        const char* v = std::getenv(name);
        return std::string(v != nullptr ? v : "");
    };
    fresh.versionFileUrl = fromEnv("QUENDARA_VERSION_URL");
    fresh.homePageUrl = fromEnv("QUENDARA_HOME_URL");
    fresh.donationPageUrl = fromEnv("QUENDARA_DONATE_URL");
    *this = std::move(fresh);
}

// Copies without checking, so the record should have passed the range check first, as in
// loadSettings. Members that a settings file does not hold keep their values.
void Settings::apply(const SettingsRecord& r, const fs::path& gameFolder) {
    startYear = r.startYear;
    browserFirstYear = r.browserFirstYear;
    browserLastYear = r.browserLastYear;
    reportTendency = r.reportTendency;
    goalAccGround = r.goalAccGround;
    goalAccSetShot = r.goalAccSetShot;
    markLongKick = r.markLongKick;
    markShortKick = r.markShortKick;
    defaultList = r.defaultList;
    // Uses the member assigned just above, so the two lines must stay in this order.
    defaultListDb = listDatabase(gameFolder, defaultList);
    areaTable = r.areaTable;
    readFromFile = true;
}

// The name is checked before it is used to look anything up; a refused name appears only in the
// error's label.
fs::path settingsPath(const fs::path& gameFolder, std::string_view name) {
    const fs::path folder = dataFolder(gameFolder);
    if (auto problem = checkPathComponent(name)) {
        throw RecordFileError((folder / pathFromName(name)).string(), *problem);
    }
    return pathNoCase(folder, settingsFile(name));
}

// Checks the list name but not the ranges, so a caller that needs values within range must call
// settingsRangeProblem itself.
SettingsRecord readSettings(const fs::path& gameFolder, std::string_view name) {
    const fs::path path = settingsPath(gameFolder, name);
    const auto bytes = readFileBytes(path);
    // A file that is there but holds nothing is damaged, not missing.
    if (bytes.empty()) throw RecordFileError(path.string(), "the settings file is empty");
    SettingsRecord s = decodeSettings(bytes, path.string());
    checkListName(s, path.string());
    return s;
}

SettingsForMending readSettingsForMending(const fs::path& gameFolder, std::string_view name) {
    const fs::path path = settingsPath(gameFolder, name);
    // Read outside the try blocks below, so a file that cannot be read ends the call instead of
    // becoming a line in the list.
    const auto bytes = readFileBytes(path);
    SettingsForMending m;
    // What the file holds, in file order; what a cut file lacks stays the
    // factory's.
    SettingsRecord& s = m.record;
    // Must come before the read, which overwrites these values field by field. A file cut after 8
    // bytes gives its three years and report tendency, and the goal accuracies onward stay the
    // factory's.
    s = factorySettings();
    if (bytes.empty()) {
        m.problems.push_back("the file is empty: every value shown is the factory's");
    } else {
        try {
            RecordReader r(bytes, path.string());
            readFields(r, s);
        } catch (const RecordFileError& e) {
            m.problems.push_back(std::string(e.what()) + ": the values after that are the factory's");
        }
    }
    try {
        checkListName(s, path.string());
    } catch (const RecordFileError& e) {
        m.problems.push_back(e.what());
    }
    // The factory values all lie within their ranges, so the lines added here concern values that
    // came from the file.
    for (std::string& p : settingsRangeProblems(s)) m.problems.push_back(std::move(p));
    return m;
}

SettingsLoad loadSettings(const fs::path& gameFolder, std::string_view name, Settings& settings) {
    SettingsRecord record;
    try {
        const fs::path path = settingsPath(gameFolder, name);
        std::error_code ec;
        // Tested before reading so that an absent file is reported as Missing and not as Damaged.
        // A folder of that name counts as missing too.
        if (!fs::is_regular_file(path, ec)) {
            return {SettingsLoad::Missing, std::string(noSettingsFileMessage)};
        }
        record = readSettings(gameFolder, name);
        // Thrown inside the try so that a value out of range takes the same way out as a file that
        // cannot be decoded.
        if (auto problem = settingsRangeProblem(record)) throw RecordFileError(path.string(), *problem);
    } catch (const RecordFileError& e) {
        return {SettingsLoad::Damaged, e.what()};
    }
    // Reached only when every check has passed; until here the caller's settings have not been
    // touched.
    settings.apply(record, gameFolder);
    return {};
}

// Both checks come before the write, so a refused record leaves the old file alone.
void saveSettings(const fs::path& gameFolder, std::string_view name, const SettingsRecord& record) {
    const fs::path path = settingsPath(gameFolder, name);
    checkListName(record, path.string());
    if (auto problem = settingsRangeProblem(record)) throw RecordFileError(path.string(), *problem);
    writeFileAtomic(path, encodeSettings(record));
}

bool restoreOriginal(const fs::path& gameFolder) {
    const auto spare = resolveNoCase(dataFolder(gameFolder), settingsSpareFile(kOriginalSettings));
    std::error_code ec;
    if (!spare || !fs::is_regular_file(*spare, ec)) return false;
    // Copies the spare's bytes as they are, without decoding or checking them; a later load does
    // that.
    writeFileAtomic(settingsPath(gameFolder, kOriginalSettings), readFileBytes(*spare));
    return true;
}

bool deleteSetting(const fs::path& gameFolder, std::string_view name) {
    const fs::path path = settingsPath(gameFolder, name);
    std::error_code ec;
    // A folder of that name is not a settings file: it is left in place and the answer is false.
    if (!fs::is_regular_file(path, ec)) return false;
    if (!fs::remove(path, ec) || ec) {
        throw RecordFileError(path.string(), "cannot delete file: " + ec.message());
    }
    return true;
}

std::vector<std::string> listSettingsNames(const fs::path& gameFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code forms are used so that a missing data folder gives an empty list and no
    // exception. An entry whose type cannot be read is skipped, and the next increment sets the
    // code anew.
    for (fs::directory_iterator it(dataFolder(gameFolder), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        // Lower case makes the match ignore case in the extension. The cast to unsigned char
        // matters, as tolower is undefined for negative values.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == kSettingsExtension) names.push_back(nameFromPath(it->path().stem()));
    }
    // Directory order is unspecified. The sort compares bytes, so "Zed" comes before "alpha".
    std::sort(names.begin(), names.end());
    return names;
}

void installFactorySettings(const fs::path& gameFolder) {
    const fs::path folder = dataFolder(gameFolder);
    const auto bytes = encodeSettings(factorySettings());
    for (const std::string& file : {settingsFile(kOriginalSettings), settingsSpareFile(kOriginalSettings)}) {
        // Each file is looked up on its own, so a lost spare is written again while an edited
        // original stays.
        if (!resolveNoCase(folder, file)) writeFileAtomic(folder / file, bytes);
    }
}

}  // namespace quendara
