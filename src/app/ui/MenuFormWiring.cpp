/*
 * Fills the set of openers the main menu calls and builds the links a career portal uses to reach
 * the statistics, the season's screens and the team's reports. Nothing opens while the wiring
 * runs: each entry is a lambda that creates its form when called, so it reads the game's folder
 * and settings as they are at that moment. Modal entries run a form to its end before returning,
 * while modeless ones show a window and hand back its pointer. The game's state is shared by them
 * all, and several openers set its program mode before they gather data for the statistics
 * browser.
 */
#include "app/ui/MenuFormWiring.h"

#include <cstdlib>

#include "app/BrowserOpening.h"
#include "app/Game.h"
#include "app/ui/ContractLinks.h"
#include "app/ui/GameTaskScreens.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuForms.h"
#include "app/ui/PracticeOpening.h"
#include "app/ui/ProgressNote.h"
#include "career/fixture/ui/ScheduleForm.h"
#include "career/portal/ui/PortalForm.h"
#include "career/season/SeasonTracking.h"
#include "career/start/ui/NewCareerForm.h"
#include "career/tasks/GameTasks.h"
#include "career/tasks/ui/AwardsTaskForms.h"
#include "career/tasks/ui/ListTaskForms.h"
#include "career/week/WeeklyDevelopment.h"
#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/Prompts.h"
#include "data/ui/QtWait.h"
#include "data/ui/TextConv.h"
#include "development/ui/DevelopmentForm.h"
#include "devtools/ui/DebugForm.h"
#include "devtools/ui/HtmlConverterForm.h"
#include "devtools/ui/RookieTesterForm.h"
#include "editors/factory/DefaultLeague.h"
#include "editors/ui/CommentImporterForm.h"
#include "editors/ui/CoordGetterForm.h"
#include "editors/ui/DefaultTeamForm.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/NameEditorForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerFactoryForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/RedraftForm.h"
#include "editors/ui/ReportForm.h"
#include "editors/ui/RosterImportForm.h"
#include "editors/ui/SalaryForm.h"
#include "editors/ui/ScriptCreatorForm.h"
#include "editors/ui/ScriptGeneratorForm.h"
#include "editors/ui/StatsToRatingsForm.h"
#include "stats/ArchivedPlayers.h"
#include "stats/ui/CareerHistoryForm.h"
#include "stats/ui/CareerLeadersForm.h"
#include "stats/ui/CoachScoreForm.h"
#include "stats/ui/StatsBrowser.h"
#include "stats/ui/TeamRankingsForm.h"

namespace quendara {

namespace {

// The career portal with its links to the statistics and the season's forms.
QWidget* openCareerPortal(stats::StatsBrowser& browser, Game& game) {
    // The portal keeps these links after this function has returned, so they capture only the
    // browser and the game, by reference, and none of the locals here. Both objects must outlive
    // the portal.
    quendara::PortalLinks links;
    // The mode is switched before browserData reads the game, so the table's data is gathered in
    // career mode. The portal's pointer is ignored, so this table opens without an owner, unlike
    // the one from lineupStats.
    links.stats = [&browser, &game](QWidget*) {
        game.state().programMode = quendara::ProgramMode::Career;
        browser.openPlayersTable(quendara::browserData(game));
    };
    links.careerHistory = [&game](QWidget* portal) {
        quendara::stats::CareerHistoryForm form(quendara::careerFiles(game), quendara::stats::readHistoryDraft,
                                                quendara::qtPrompts(), portal);
        // The form is given its statistics before exec, which does not return until the form is
        // closed; a call placed after it would come too late to affect what is shown.
        form.getStat({});
        form.exec();
    };
    links.careerLeaders = [&game](QWidget* portal) {
        quendara::stats::CareerLeadersForm form(quendara::careerFiles(game), quendara::qtPrompts(), portal);
        form.seasonBox("Games");
        form.exec();
    };
    links.teamRankings = [&game](QWidget* portal) {
        // The form is a temporary that lives until the end of the full expression, so it stays
        // alive for the whole of exec and is destroyed straight afterwards.
        quendara::stats::TeamRankingsForm(quendara::careerFiles(game), quendara::qtPrompts(), portal).exec();
    };
    links.coachScore = [&game](QWidget* portal) {
        quendara::stats::CoachScoreForm(quendara::careerFiles(game), quendara::qtPrompts(), portal).exec();
    };
    // The game-by-game statistics of a player shown on a season's form.
    const quendara::PlayerScreen playerScreen = [&browser, &game](const std::string& club, const std::string& player,
                                                                  QWidget* parent) {
        // The parent is the season's form that asked, not the portal, so the player's window
        // belongs to the form it was opened from.
        browser.openPlayer(quendara::browserData(game), club, 0, player, parent);
    };
    links.lineupStats = [&browser, &game](QWidget* owner) {
        game.state().programMode = quendara::ProgramMode::Career;
        browser.openPlayersTable(quendara::browserData(game), owner);
    };
    // Built from the inside out: the screens take playerScreen, gameTasks makes the table from
    // them, and withArchivedPlayers then works on that table. It is not const because it is moved
    // into the portal below.
    quendara::WeekTaskTable taskTable =
        quendara::stats::withArchivedPlayers(quendara::gameTasks(quendara::gameTaskScreens(playerScreen)));
    links.teamManage = [&game](QWidget* portal) { quendara::openListManagement(game.career(), portal); };
    links.ladderAbbreviations = [](QWidget* portal) { quendara::openLadderAbbreviations(portal); };
    links.finances = [&game](QWidget* portal) { quendara::openFinances(game, portal); };
    links.resignSummary = [&game](QWidget* portal) { quendara::openResignSummary(game, portal); };
    links.seasonData = [&browser, &game](QWidget* portal) {
        browser.openSeasonData(quendara::browserData(game), portal);
    };
    links.leagueLeaders = [&browser, &game](QWidget* portal) {
        browser.openLeagueLeaders(quendara::browserData(game), portal);
    };
    links.best = [&browser, &game](QWidget* portal) { browser.openBest(quendara::browserData(game), portal); };
    links.development = [&game](QWidget* portal) {
        quendara::DevelopmentForm(quendara::developmentSource(game.career()), portal).exec();
    };
    // A developer's table: only offered with the developer setting.
    if (const char* dev = std::getenv("QUENDARA_DEVELOPER"); dev != nullptr && *dev != '\0') {
        // Without the setting this link stays an empty function. Any non-empty value turns it on,
        // so QUENDARA_DEVELOPER=0 counts as set, while an empty one does not. The variable is read
        // again each time a portal is opened.
        links.seasonTracking = [&game](QWidget* portal) {
            try {
                // "Done" is reached only if the generation returns normally. A failure is caught
                // here and reported, since Qt does not support exceptions passing through its
                // event loop.
                quendara::generateSeasonTracking(game.folder().root(), game.career());
                quendara::qtPrompts().inform(portal, "Generate Season Tracking", "Done",
                                             quendara::Prompts::Icon::Information);
            } catch (const std::exception& e) {
                quendara::reportFailure(quendara::qtPrompts(), portal, "Generate Season Tracking", e);
            }
        };
    }
    // The table and the links are moved in, so neither may be used after this call.
    auto* portal = quendara::PortalForm::open(game.career(), game.folder().root(), game.settings(), game.random(),
                                              std::move(taskTable), std::move(links));
    // Leaving before the mode changes keeps the game's state as it was when no portal could be
    // opened, and the null tells the menu so.
    if (portal == nullptr) return nullptr;
    game.state().programMode = quendara::ProgramMode::Career;
    // Closing must delete the portal, not just hide it: the reset below hangs on the destroyed
    // signal.
    portal->setAttribute(Qt::WA_DeleteOnClose);
    // The signal comes from the QObject destructor, when the portal's own part is already gone, so
    // the handler touches only the game. It drops the season phase and the controlled team and
    // returns to roster mode, but leaves the career's name in place.
    QObject::connect(portal, &QObject::destroyed, [&game] {
        game.career().seasonPhase = quendara::SeasonPhase::None;
        game.career().controlledTeam.clear();
        game.state().programMode = quendara::ProgramMode::RosterList;
    });
    portal->showMaximized();
    return portal;
}

// The editors and tools offered from the main menu.
void wireToolForms(MenuForms& forms) {
    // A modal opener builds its form on the stack over the menu and runs it to the end. These
    // lambdas capture nothing, as the game arrives with each call.
    forms.injuryEditor = [](Game& game, QWidget* parent) { quendara::InjuryForm(game.folder().root(), parent).exec(); };
    forms.reportEditor = [](Game& game, QWidget* parent) { quendara::ReportForm(game.folder().root(), parent).exec(); };
    forms.importRosters = [](Game& game, QWidget* parent) {
        quendara::RosterImportForm form(game.folder().root(), parent);
        // The list is chosen before exec, so the form starts on the default one.
        form.setList(game.settings().defaultList);
        form.exec();
    };
    forms.locationEditor = [](Game& game, QWidget* parent) {
        quendara::LocationForm(game.folder().root(), game.settings().defaultList, parent).exec();
    };
    forms.outlineTool = [](Game& game, QWidget* parent) {
        quendara::CoordGetterForm(game.folder().root(), {}, parent).exec();
    };
    forms.scoutingImport = [](Game& game, QWidget* parent) {
        quendara::CommentImporterForm(game.folder().root(), parent).exec();
    };
    forms.htmlConverter = [](Game& game, QWidget* parent) {
        quendara::HtmlConverterForm(game.folder().root(), parent).exec();
    };
    forms.schedule = [](Game& game, QWidget* parent) {
        // The start year is read on each click, so a changed setting counts from the next opening.
        quendara::ScheduleForm(game.folder().root(), game.settings().startYear, game.random(), parent).exec();
    };
    forms.defaultTeams = [](Game& game, QWidget* parent) {
        quendara::DefaultTeamForm(game.folder().root(), parent).exec();
    };
    forms.playerEditor = [](Game& game, QWidget* parent) {
        quendara::PlayerEditorForm(game.folder().root(), game.random(), parent).exec();
    };
    forms.playerGrid = [](Game& game, QWidget* parent) {
        quendara::PlayerGridForm(game.folder().root(), parent).exec();
    };
    forms.nameEditor = [](Game& game, QWidget* parent) {
        quendara::NameEditorForm(game.folder().root(), parent).exec();
    };
    // A modeless opener returns at once, so its form lives on the heap without a parent and
    // deletes itself on closing. The returned pointer is valid only until then, and the caller
    // must not delete it.
    forms.salary = [](Game& game) -> QWidget* {
        auto* form = new quendara::SalaryForm(game.folder().root(), game.random());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    forms.playerFactory = [](Game& game) -> QWidget* {
        auto* form = new quendara::PlayerFactoryForm(game.folder().root(), game.random());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    forms.factoryTeam = [](Game& game) -> QWidget* {
        auto* form = new quendara::ScriptCreatorForm(game.folder().root(), game.random());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    forms.factoryGenerate = [](Game& game) -> QWidget* {
        auto* form = new quendara::ScriptGeneratorForm(game.folder().root());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    forms.redraft = [](Game& game, QWidget* parent) {
        quendara::RedraftForm(game.folder().root(), game.settings().startYear, game.random(), parent).exec();
    };
    forms.statsToRatings = [](Game& game, QWidget* parent) {
        quendara::StatsToRatingsForm(game.folder().root(), game.settings().defaultList, game.random(), parent).exec();
    };
    forms.rookieTester = [](Game& game, QWidget* parent) {
        quendara::RookieTesterForm(game.folder().root(), game.random(), parent, quendara::qtPrompts(), game.settings())
            .exec();
    };
    forms.debugForm = [](Game& game, QWidget* parent) {
        quendara::DebugForm(game.folder().root(), game.settings().defaultList, game.random(), game.settings(), parent)
            .exec();
    };
}

}  // namespace

// Each member of MenuForms is filled either here or in wireToolForms. A new one left out of both
// stays empty, and the menu then shows its entry disabled.
MenuForms wireMenuForms(stats::StatsBrowser& browser, Prompts& dialogs, Wait& wait) {
    quendara::MenuForms forms;
    // Unlike the portal's link, this leaves the program mode as it finds it.
    forms.statsBrowser = [&browser](Game& game) -> QWidget* {
        return browser.openPlayersTable(quendara::browserData(game));
    };
    forms.newCareer = [&wait, &dialogs](Game& game) -> QWidget* {
        auto* form = new quendara::NewCareerForm(
            game.folder().root(), game.settings(), game.random(), wait,
            [&game](const quendara::BuiltCareer& built) {
                // The whole career is copied into the game before careerToOpen is set, because the
                // portal is later opened from game.career() and needs the folder, roster path and
                // year as well as the name.
                quendara::CareerState& career = game.career();
                career.careerName = built.careerName;
                career.careerRoot = built.careerRoot;
                career.careerFolder = built.careerFolder;
                career.rosterPath = built.rosterPath;
                career.seasonYear = built.seasonYear;
                // The menu opens the new career's portal once this form is gone.
                game.state().careerToOpen = built.careerName;
            },
            dialogs);
        form->setCrazySim(game.career().crazySim);
        form->setAttribute(Qt::WA_DeleteOnClose);
        // Placed before it is shown, so the window does not appear elsewhere first and then jump.
        centreInWorkArea(form);
        form->show();
        return form;
    };
    forms.practice = [&browser, &dialogs](Game& game) -> QWidget* {
        // A practice match's figures are those of the roster list it is
        // played from.
        auto stats = [&browser, &game](QWidget* owner, const std::filesystem::path& rosterFolder) {
            // Both assignments must come before browserData, which reads the game. They are not
            // undone afterwards, so the roster path stays on the practice match's folder.
            game.state().rosterPath = rosterFolder;
            game.state().programMode = quendara::ProgramMode::RosterList;
            browser.openPlayersTable(quendara::browserData(game), owner);
        };
        return quendara::openPractice(game, quendara::gamePracticeOpeners(game, dialogs, stats), dialogs);
    };
    // A null from openCareerPortal is passed on unchanged.
    forms.careerPortal = [&browser](Game& game) -> QWidget* { return openCareerPortal(browser, game); };
    wireToolForms(forms);
    return forms;
}

}  // namespace quendara
