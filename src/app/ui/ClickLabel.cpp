/*
 * Turns mouse, pointer and key events on a label into its clicked and hovered signals, and mirrors
 * keyboard focus in a property that style sheets can select on.
 */
#include "app/ui/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace quendara {

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

// The release must fall inside the label, so a press dragged off it and let go elsewhere is no
// click.
void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    emit hovered();
    QLabel::enterEvent(event);
}

// A key that clicks is used up here; others go on to QLabel, which may pass them to the parent.
void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    showKeys(true);
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    showKeys(false);
}

void ClickLabel::showKeys(bool on) {
    setProperty("keys", on);
    // A property in a style sheet's selector is read again only on polish.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

}  // namespace quendara
