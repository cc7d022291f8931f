#include "app/ui/Program.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/Game.h"
#include "app/ui/GameFolderLock.h"
#include "app/ui/GameStyle.h"
#include "app/ui/InstallCheck.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuFormWiring.h"
#include "app/ui/ProgressNote.h"
#include "data/ui/Failure.h"
#include "data/ui/Prompts.h"
#include "data/ui/QtWait.h"
#include "editors/factory/DefaultLeague.h"
#include "stats/ui/StatsBrowser.h"

namespace quendara {

namespace {

// The league a fresh installation plays with, made once from a fixed seed.
// Building it takes a moment, so the note shows how far it has come.
void installLeague(Game& game, Prompts& prompts) {
    ProgressNote note("Preparing the default league for its first season...");
    try {
        installDefaultLeague(game.folder(), [&note](int percent) { note.setProgress(percent); });
    } catch (const std::exception& e) {
        note.hide();  // it stays on top and would cover the message
        reportFailure(prompts, nullptr, "Quendara", e, "The default league could not be made:\n\n");
    }
}

}  // namespace

int runProgram(int& argc, char** argv, Prompts& prompts) {
    // What the program ships, whatever game runs: no game folder is read.
    if (argc == 2 && std::strcmp(argv[1], "--check-install") == 0) {
        const InstallCheck check = checkInstall();
        std::fputs(check.text.c_str(), stdout);
        return check.ok ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendara");
    QApplication::setDesktopFileName("quendara");
    QApplication::setWindowIcon(QIcon(":/icon/quendara.png"));
    applyGameStyle(app);
    // The menu decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        Game game = Game::fromEnvironment();
        // Before the first start's copies and the tidy of what a killed run
        // left, which would take another running game's files for leftovers.
        const auto lock = lockGameFolder(game.folder(), prompts);
        if (!lock) return 1;
        game.folder().ensureCreated();
        installLeague(game, prompts);
        QtWait wait;
        // One browser for the whole run; its options last as long.
        stats::StatsBrowser browser(game.state().browserOptions);
        const MenuForms forms = wireMenuForms(browser, prompts, wait);
        MainMenuForm::open(game, forms, prompts, wait);
        return app.exec();
    } catch (const std::exception& e) {
        reportFailure(prompts, nullptr, "Quendara", e, {}, {}, Prompts::Icon::Critical);
        return 1;
    }
}

}  // namespace quendara
