/*
 * Opens the practice form on the running game: the game's random generator, ground outline and
 * career statistics database go into the openers, and these go with its folder and settings into
 * the form.
 */
#include "app/ui/PracticeOpening.h"

#include "app/Game.h"
#include "data/FileNames.h"
#include "data/ui/Prompts.h"
#include "matchday/ui/PracticeForm.h"

namespace quendara {

PracticeOpeners gamePracticeOpeners(Game& game, Prompts& dialogs, PracticeStats openStats) {
    return practiceOpeners(game.random(), game.state().groundOutline.edges,
                           game.folder().data() / std::string(kCareerStatsDb), dialogs, std::move(openStats));
}

QWidget* openPractice(Game& game, PracticeOpeners openers, Prompts& dialogs) {
    PracticeFormContext context;
    context.gameFolder = game.folder().root();
    context.settings = game.settings();
    context.openers = std::move(openers);
    context.prompts = &dialogs;
    auto* form = new PracticeForm(std::move(context), game.random());
    // Qt frees the form on closing, so the returned pointer is good only until then.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return form;
}

}  // namespace quendara
