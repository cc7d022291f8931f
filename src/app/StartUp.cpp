/*
 * Gets the game folder ready and gathers what the main menu shows. runStartup drives the steps: it
 * repairs and fills the folder, checks tables and databases, then reads settings, birthdays,
 * careers and grounds. The order matters, because the later reads use what the earlier steps
 * installed or selected. Failures in most steps become texts in the report, so that one damaged
 * file does not keep the menu from opening. getSettings and selectSettings write into the Game
 * they are given.
 */
#include "app/StartUp.h"

#include "app/Birthdays.h"
#include "app/Careers.h"
#include "app/CrashRecovery.h"
#include "app/Game.h"
#include "app/ManualInstall.h"
#include "app/MenuTexts.h"
#include "app/SettingsList.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/db/DatabaseCheck.h"
#include "data/db/DatabaseFiles.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/GroundOutline.h"
#include "data/records/RatingsTable.h"
#include "data/records/SettingsRecord.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Templates.h"
#include "devtools/CareerStats.h"
#include "tables/GameTableAssets.h"
#include "tables/InjuryTable.h"
#include "tables/ReportTable.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

std::optional<std::string> selectSettings(Game& game, const std::string& name) {
    const SettingsLoad load = loadSettings(game.folder().root(), name, game.settings());
    if (load.status == SettingsLoad::Loaded) {
        return std::nullopt;
    }
    return load.message;
}

SettingsChoice getSettings(Game& game) {
    SettingsChoice choice;
    choice.names = listSettingsNames(game.folder().root());
    // No current name is passed, so "original" is preferred. With no settings files, selected and
    // error both stay unset and the game's settings are left as they were.
    choice.selected = chooseSettingsName(choice.names);
    if (choice.selected) {
        choice.error = selectSettings(game, *choice.selected);
    }
    return choice;
}

namespace {

// Report lines carry paths in code page 1252, so each path put into one goes through here.
std::string shown(const std::filesystem::path& file) { return utf8ToCp1252(file.string()); }

// The historical statistics database ships with its season tables empty:
// made when missing, and rebuilt when a crash or damage left it unusable.
void installCareerStats(const std::filesystem::path& dataFolder, StartupReport& report) {
    const auto found = resolveNoCase(dataFolder, kCareerStatsDb);
    // A file found under another spelling keeps it, so a rebuild replaces that file instead of
    // adding a second one beside it.
    const std::filesystem::path file = found ? *found : dataFolder / pathFromName(kCareerStatsDb);
    if (found) {
        std::error_code ec;
        // Asked before the database check, because a folder cannot be rebuilt as a file; it is
        // reported and left alone.
        if (std::filesystem::is_directory(file, ec)) {
            report.damaged.push_back(shown(file) +
                                     ": a folder is where the database should be. Move it away so "
                                     "that the game can make the database.");
            return;
        }
        const auto problem = checkDatabaseFile(file, std::to_string(careerstats::kLastSeason));
        // A sound database is left untouched; only a missing or a damaged one gets as far as the
        // creation below.
        if (!problem) return;
        report.damaged.push_back(shown(file) + ": " + *problem + ". It has been rebuilt empty.");
    }
    createDatabaseStaged(file, [](Database& db) { careerstats::createCareerStatsDb(db); });
}

// The game tables, as the parts of the game that use them read them.
void checkGameTables(const std::filesystem::path& dataFolder, StartupReport& report) {
    // Each load has its own try, so a bad injury table does not hide a bad report table: each
    // failure adds its own line.
    const auto attempt = [&](const auto& load) {
        try {
            load();
        } catch (const std::exception& e) {
            report.damaged.push_back(e.what());
        }
    };
    attempt([&] { loadInjuryTable(dataFolder); });
    attempt([&] { loadReportTable(dataFolder); });
    attempt([&] { storeLocations(dataFolder); });
    attempt([&] { loadScoutingPhrases(dataFolder); });
    attempt([&] { storeNames(dataFolder); });
}

// The roster lists are the user's: a damaged database is reported, never
// replaced.
void checkRosterLists(const GameFolder& folder, StartupReport& report) {
    std::error_code ec;
    // The error code forms do not throw: a lists folder that cannot be opened gives no entries,
    // and an error while stepping ends the walk.
    for (std::filesystem::directory_iterator it(folder.lists(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // A separate error code, since the loop stops once ec is set: one entry that cannot be
        // examined is passed over and the walk goes on.
        if (!it->is_directory(typeEc)) continue;
        // The templates folder keeps its data under a different file name from the roster lists.
        const bool templates = nameFromPath(it->path()) == kTemplatesFolder;
        const auto db = resolveNoCase(it->path(), templates ? kTemplatesDb : kSeasonStatsDb);
        // A folder without a database is not reported as damaged.
        if (!db) continue;
        if (const auto problem = checkDatabaseFile(*db, ratings::kTable)) {
            report.damaged.push_back(shown(*db) + ": " + *problem + ".");
        }
    }
}

}  // namespace

StartupReport runStartup(Game& game, std::chrono::year_month_day today, const TablesInstaller& installTables) {
    StartupReport report;
    report.notice = noticeText(today.year());
    ProgramState& state = game.state();
    state.seasonEndLog = 0;

    // Whatever the game folder lacks of the shipped data; nothing present
    // is overwritten.
    const GameFolder& folder = game.folder();
    // Outside the try below: without a game folder nothing else can work, so this failure goes to
    // the caller. The recovery follows before anything is installed, so leftovers of a killed run
    // are settled before new files are written.
    folder.ensureCreated();
    report.recovered = recoverGameFolder(folder);
    // One try covers all the installs: the first failure skips the remaining ones and its message
    // is kept, but the checks and reads further down still run.
    try {
        installFactorySettings(folder.root());
        if (installTables) {
            installTables(folder.data());
        } else {
            installGameTableFiles(folder.data());
        }
        installCareerStats(folder.data(), report);
        const std::filesystem::path templates = folder.list(kTemplatesFolder);
        // Must be noted before the install, after which the file exists either way. It tells a
        // first install, which is not reported, from the replacement of a damaged file, which is.
        const bool hadTemplates = resolveNoCase(templates, kTemplatesDb).has_value();
        if (installTemplatesDb(pathNoCase(templates, kTemplatesDb), defaultAssetsFolder()) && hadTemplates) {
            report.damaged.push_back(shown(templates / pathFromName(kTemplatesDb)) +
                                     ": the file was damaged. It has been rebuilt with the shipped templates.");
        }
        installManual(folder.manual(), shippedManualFolder());
    } catch (const std::exception& e) {
        report.installError = e.what();
    }
    // A folder under either name would keep the settings file from being written, so the user is
    // asked to move it.
    for (const std::string& file : {settingsFile(kOriginalSettings), settingsSpareFile(kOriginalSettings)}) {
        std::error_code ec;
        const auto found = resolveNoCase(folder.data(), file);
        if (found && !std::filesystem::is_regular_file(*found, ec)) {
            report.damaged.push_back(shown(*found) +
                                     ": this is not a file. Move it away so that the game can put its settings "
                                     "file there.");
        }
    }
    checkGameTables(folder.data(), report);
    checkRosterLists(folder, report);

    // The defaults go in first, so they are what remains when the chosen settings file cannot be
    // read.
    game.settings().setDefaultSettings(folder.root());
    report.settings = getSettings(game);

    state.browserOptions = {};

    report.dateLabel = formatDateLabel(today);

    try {
        // Needs the settings chosen above, as they name the roster list whose database is
        // searched.
        report.birthdays = checkBirthDays(game.settings().defaultListDb, today);
    } catch (const BirthdayError& e) {
        report.birthdayError = e.what();
    }

    report.careers = getCurrentCareers(folder.season());

    try {
        state.groundOutline = loadGrounds(folder.data());
    } catch (const RecordFileError& e) {
        // An outline left from before is cleared, so a failed load leaves an empty one.
        state.groundOutline = {};
        report.groundsError = e.what();
    } catch (const std::exception& e) {
        state.groundOutline = {};
        // Other exceptions may not name the file, so its path is put in front; the message of a
        // RecordFileError is shown as it stands.
        report.groundsError = shown(folder.data() / pathFromName(kGroundsFile)) + ": " + e.what();
    }
    return report;
}

}  // namespace quendara
