/*
 * Fills unset MarketDialogs callbacks with QMessageBox calls, and makes labels that findChild can
 * look up by name.
 */
#include "market/ui/MarketDialogs.h"

#include <QLabel>
#include <QMessageBox>

namespace quendara {

MarketDialogs withMessageBoxes(MarketDialogs d) {
    if (!d.information) {
        d.information = [](QWidget* w, const QString& title, const QString& text) {
            QMessageBox::information(w, title, text);
        };
    }
    if (!d.askOkCancel) {
        d.askOkCancel = [](QWidget* w, const QString& title, const QString& text, bool questionIcon) {
            QMessageBox box(questionIcon ? QMessageBox::Question : QMessageBox::NoIcon, title, text,
                            QMessageBox::Ok | QMessageBox::Cancel, w);
            // Escape or closing the box gives Cancel, so only OK returns true.
            return box.exec() == QMessageBox::Ok;
        };
    }
    return d;
}

QLabel* namedLabel(const char* name, const QString& text) {
    // Has no parent yet: the caller's layout or widget must take ownership.
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

}  // namespace quendara
