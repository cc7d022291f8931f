#include "app/StartUp.h"

#include "app/Birthdays.h"
#include "app/Careers.h"
#include "app/Game.h"
#include "app/MenuTexts.h"
#include "app/SettingsList.h"
#include "data/FileNames.h"
#include "data/GroundOutline.h"
#include "data/Database.h"
#include "data/RecordIO.h"
#include "devtools/CareerStats.h"
#include "tables/GameTableAssets.h"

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
    choice.selected = chooseSettingsName(choice.names);
    if (choice.selected) {
        choice.error = selectSettings(game, *choice.selected);
    }
    return choice;
}

StartupReport runStartup(Game& game, std::chrono::year_month_day today, const TablesInstaller& installTables) {
    StartupReport report;
    report.notice = noticeText(today.year());
    ProgramState& state = game.state();
    state.seasonEndLog = 0;

    // Whatever the game folder lacks of the shipped data; nothing present
    // is overwritten.
    const GameFolder& folder = game.folder();
    folder.ensureCreated();
    try {
        installFactorySettings(folder.root());
        if (installTables) {
            installTables(folder.data());
        } else {
            installGameTableFiles(folder.data());
        }
        // The historical statistics database ships with its season tables
        // empty; only made when missing.
        const std::filesystem::path stats = folder.data() / pathFromName(kCareerStatsDb);
        if (!resolveNoCase(folder.data(), kCareerStatsDb)) {
            Database db(stats, OpenMode::Create);
            careerstats::createCareerStatsDb(db);
        }
    } catch (const std::exception& e) {
        report.installError = e.what();
    }

    game.settings().setDefaultSettings(folder.root());
    report.settings = getSettings(game);

    state.browserOptions = {};

    report.dateLabel = formatDateLabel(today);

    try {
        report.birthdays = checkBirthDays(game.settings().defaultListDb, today);
    } catch (const BirthdayError& e) {
        report.birthdayError = e.what();
    }

    report.careers = getCurrentCareers(folder.season());

    try {
        state.groundOutline = loadGrounds(folder.data());
    } catch (const RecordFileError& e) {
        state.groundOutline = {};
        report.groundsError = e.what();
    }
    return report;
}

}  // namespace quendara
