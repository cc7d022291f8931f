#include "app/ui/PracticeOpening.h"

#include "app/Game.h"
#include "app/ui/Dialogs.h"
#include "data/FileNames.h"
#include "matchday/ui/PracticeForm.h"

namespace quendara {

PracticeOpeners gamePracticeOpeners(Game& game, Dialogs& dialogs, PracticeStats openStats) {
    return practiceOpeners(
        game.random(), game.state().groundOutline.edges, game.folder().data() / std::string(kCareerStatsDb),
        [&dialogs](QWidget* parent, const QString& title, const QString& text, bool warning) {
            dialogs.message(parent, title, text, warning ? Dialogs::Icon::Warning : Dialogs::Icon::Information);
        },
        std::move(openStats));
}

QWidget* openPractice(Game& game, PracticeOpeners openers, Dialogs& dialogs) {
    PracticeFormContext context;
    context.gameFolder = game.folder().root();
    context.settings = game.settings();
    context.openers = std::move(openers);
    context.message = [&dialogs](QWidget* parent, const QString& title, const QString& text) {
        dialogs.message(parent, title, text, Dialogs::Icon::Warning);
    };
    auto* form = new PracticeForm(std::move(context), game.random());
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

}  // namespace quendara
