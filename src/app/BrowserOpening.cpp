/*
 * Gathers the program's mode, settings and career into plain structures for the statistics
 * screens. Both functions only read the Game and build a fresh result, so a later change in the
 * career does not reach a structure already handed out unless it is built again.
 */
#include "app/BrowserOpening.h"

#include "app/Game.h"
#include "data/FileNames.h"
#include "data/SeasonPhase.h"

namespace quendara {

stats::BrowserData browserData(const Game& game) {
    const ProgramState& state = game.state();
    const Settings& settings = game.settings();
    stats::BrowserData d;
    d.mode = static_cast<stats::BrowserMode>(state.programMode);
    d.careerStatsDb = pathNoCase(game.folder().data(), kCareerStatsDb);
    d.startYear = settings.startYear;
    d.browserFirstYear = settings.browserFirstYear;
    d.browserLastYear = settings.browserLastYear;
    // The career is asked for only in this mode. Otherwise the history folder, season fields and
    // team names keep the defaults of BrowserData.
    if (state.programMode == ProgramMode::Career) {
        const CareerState& career = game.career();
        d.currentDb = pathNoCase(career.careerFolder / kDataFolder, kSeasonStatsDb);
        d.historyFolder = game.folder().careerHistory(career.careerName);
        d.seasonYear = career.seasonYear;
        d.seasonPhase = career.seasonPhase;
        d.weekDate = career.weekDate;
        d.seasonLength = career.seasonLength;
        // Empty names are dropped and the rest close up: "A", "", "B" becomes "A", "B", so a
        // position here need not match the one in career.teamNames.
        for (const auto& club : career.teamNames) {
            if (!club.empty()) d.teamNames.push_back(club);
        }
    } else {
        // The list its opener named: the menu points rosterPath at the
        // default list before it opens the browser.
        d.currentDb = pathNoCase(state.rosterPath, kSeasonStatsDb);
    }
    return d;
}

// Does not check the program mode, so it is meant for callers with a running career.
stats::CareerFiles careerFiles(const Game& game) {
    const CareerState& career = game.career();
    stats::CareerFiles f;
    f.careerRoot = career.careerRoot;
    f.careerFolder = career.careerFolder;
    f.rosterPath = career.rosterPath;
    f.historyFolder = game.folder().careerHistory(career.careerName);
    f.userName = career.userName;
    f.controlledTeam = career.controlledTeam;
    f.startYear = game.settings().startYear;
    f.seasonYear = career.seasonYear;
    f.seasonPhase = career.seasonPhase;
    f.currentRound = career.currentRound;
    for (const auto& club : career.teamNames) {
        if (!club.empty()) f.teamNames.push_back(club);
    }
    return f;
}

}  // namespace quendara
