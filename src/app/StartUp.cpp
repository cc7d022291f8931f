#include "app/StartUp.h"

#include "app/Birthdays.h"
#include "app/Careers.h"
#include "app/Game.h"
#include "app/MenuTexts.h"
#include "app/SettingsList.h"
#include "data/FileNames.h"

namespace quendara {

std::optional<std::string> selectSettings(Game& game, const std::string& name) {
    (void)game;
    (void)name;
    return std::nullopt;
}

StartupReport runStartup(Game& game, std::chrono::year_month_day today) {
    StartupReport report;
    report.notice = noticeText(today.year());
    ProgramState& state = game.state();
    state.seasonEndLog = 0;

    game.folder().ensureCreated();

    report.settingsNames = listSettingsNames(game.folder().data());
    report.selectedSettings = chooseSettingsName(report.settingsNames);
    if (report.selectedSettings) {
        report.settingsError = selectSettings(game, *report.selectedSettings);
    }

    state.showSeasonBySeason = true;
    state.showScouting = true;
    state.showPreCareer = true;
    state.yearsBack = 0;

    report.dateLabel = formatDateLabel(today);

    try {
        report.birthdays = checkBirthDays(
            game.folder().list(kDefaultRosterList) / pathFromName(kSeasonStatsDb), today);
    } catch (const BirthdayError& e) {
        report.birthdayError = e.what();
    }

    report.careers = getCurrentCareers(game.folder().season());
    return report;
}

}  // namespace quendara
