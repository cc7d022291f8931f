/*
 * Supplies the default StatsMessage, which shows its text in a modal Qt warning box.
 */
#include "stats/ui/StatsMessages.h"

#include <QMessageBox>

namespace quendara::stats {

StatsMessage warningBox() {
    return
        [](QWidget* parent, const QString& title, const QString& text) { QMessageBox::warning(parent, title, text); };
}

}  // namespace quendara::stats
