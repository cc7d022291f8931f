#include "match/screen/ui/ShownMatchPlay.h"

#include <QMessageBox>
#include <exception>

#include "data/ui/TextConv.h"
#include "match/screen/ui/GameForm.h"

namespace quendara {

void playOnForm(GameForm* form, const QPointer<QWidget>& owner, const QString& title,
                const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& e) {
        QMessageBox::warning(owner ? owner.data() : nullptr, title,
                             "The match could not go on:\n\n" + toQString(e.what()));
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
