#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/Game.h"
#include "app/ui/Dialogs.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuForms.h"
#include "data/ui/QtWait.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendara");
    // The menu decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        quendara::Game game = quendara::Game::fromEnvironment();
        game.folder().ensureCreated();
        quendara::QtWait wait;
        // Forms of the parts still to come stay empty: their entries show disabled.
        const quendara::MenuForms forms;
        quendara::MainMenuForm::open(game, forms, quendara::QtDialogs::instance(), wait);
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Quendara", QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
