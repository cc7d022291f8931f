#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <exception>

#include "app/Game.h"
#include "app/ui/Dialogs.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/MenuForms.h"
#include "data/ui/QtWait.h"
#include "data/ui/TextConv.h"
#include "editors/factory/DefaultLeague.h"
#include "editors/ui/CommentImporterForm.h"
#include "editors/ui/CoordGetterForm.h"
#include "editors/ui/DefaultTeamForm.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/NameEditorForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/ReportForm.h"
#include "editors/ui/RosterImportForm.h"
#include "editors/ui/SalaryForm.h"

namespace {

using quendara::Game;

// The league a fresh installation plays with, made once from a fixed seed.
// Building it takes a moment, so say so while it runs.
void installLeague(Game& game) {
    QLabel note("Preparing the default league for its first season...");
    note.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    note.setMargin(24);
    note.setStyleSheet("background-color: rgb(0, 64, 0); color: white; font-size: 16px;");
    note.show();
    QCoreApplication::processEvents();
    try {
        quendara::installDefaultLeague(game.folder());
    } catch (const std::exception& e) {
        QMessageBox::warning(nullptr, "Quendara",
                             "The default league could not be made:\n\n" + quendara::toQString(e.what()));
    }
}

quendara::MenuForms builtForms() {
    quendara::MenuForms forms;
    forms.injuryEditor = [](Game& game, QWidget* parent) { quendara::InjuryForm(game.folder().root(), parent).exec(); };
    forms.reportEditor = [](Game& game, QWidget* parent) { quendara::ReportForm(game.folder().root(), parent).exec(); };
    forms.importRosters = [](Game& game, QWidget* parent) {
        quendara::RosterImportForm form(game.folder().root(), parent);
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
    forms.defaultTeams = [](Game& game, QWidget* parent) { quendara::DefaultTeamForm(game.folder().root(), parent).exec(); };
    forms.playerEditor = [](Game& game, QWidget* parent) {
        quendara::PlayerEditorForm(game.folder().root(), game.random(), parent).exec();
    };
    forms.playerGrid = [](Game& game, QWidget* parent) { quendara::PlayerGridForm(game.folder().root(), parent).exec(); };
    forms.nameEditor = [](Game& game, QWidget* parent) { quendara::NameEditorForm(game.folder().root(), parent).exec(); };
    forms.salary = [](Game& game) -> QWidget* {
        auto* form = new quendara::SalaryForm(game.folder().root(), game.random());
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return form;
    };
    return forms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendara");
    // The menu decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        Game game = Game::fromEnvironment();
        game.folder().ensureCreated();
        installLeague(game);
        quendara::QtWait wait;
        // Forms of the parts still to come stay empty: their entries show disabled.
        const quendara::MenuForms forms = builtForms();
        quendara::MainMenuForm::open(game, forms, quendara::QtDialogs::instance(), wait);
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Quendara", QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
