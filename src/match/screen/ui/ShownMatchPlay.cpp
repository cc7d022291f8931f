#include "match/screen/ui/ShownMatchPlay.h"

#include <exception>

#include "data/ui/Failure.h"
#include "match/screen/ui/GameForm.h"

namespace quendara {

void playOnForm(GameForm* form, const QPointer<QWidget>& owner, const QString& title,
                const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& e) {
        reportFailure(owner ? owner.data() : nullptr, title, e, "The match could not go on:\n\n");
        form->deleteLater();
        return;
    }
    // No contest is running any more, so the form may go whenever it is left.
    if (!form->isVisible()) {
        form->deleteLater();
        return;
    }
    form->deleteOnLeave();
}

}  // namespace quendara
