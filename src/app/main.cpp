#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/Game.h"
#include "app/ui/GameStyle.h"
#include "app/ui/InstallCheck.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuFormWiring.h"
#include "app/ui/ProgressNote.h"
#include "data/CareerStore.h"
#include "data/ui/Failure.h"
#include "data/ui/Prompts.h"
#include "data/ui/QtWait.h"
#include "editors/factory/DefaultLeague.h"
#include "stats/ui/StatsBrowser.h"

namespace {

using quendara::Game;

// The league a fresh installation plays with, made once from a fixed seed.
// Building it takes a moment, so the note shows how far it has come.
void installLeague(Game& game, quendara::Prompts& prompts) {
    quendara::ProgressNote note("Preparing the default league for its first season...");
    try {
        quendara::installDefaultLeague(game.folder(), [&note](int percent) { note.setProgress(percent); });
    } catch (const std::exception& e) {
        note.hide();  // it stays on top and would cover the message
        quendara::reportFailure(prompts, nullptr, "Quendara", e, "The default league could not be made:\n\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--check-install") == 0) {
        const quendara::InstallCheck check = quendara::checkInstall();
        std::fputs(check.text.c_str(), stdout);
        return check.ok ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendara");
    QApplication::setDesktopFileName("quendara");
    QApplication::setWindowIcon(QIcon(":/icon/quendara.png"));
    quendara::applyGameStyle(app);
    // The menu decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        // What the menu, editors and tools keep between reads; a career
        // opened from the menu keeps its own.
        quendara::CareerStore store;
        const quendara::CareerStore::Use use(store);
        Game game = Game::fromEnvironment();
        game.folder().ensureCreated();
        quendara::QtPrompts dialogs;
        installLeague(game, dialogs);
        quendara::QtWait wait;
        // One browser for the whole run; its options last as long.
        quendara::stats::StatsBrowser browser(game.state().browserOptions);
        const quendara::MenuForms forms = quendara::wireMenuForms(browser, dialogs, wait);
        quendara::MainMenuForm::open(game, forms, dialogs, wait);
        return app.exec();
    } catch (const std::exception& e) {
        quendara::reportFailure(quendara::qtPrompts(), nullptr, "Quendara", e, {}, {},
                                quendara::Prompts::Icon::Critical);
        return 1;
    }
}
