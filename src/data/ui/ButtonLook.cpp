/*
 * Paints a push button from its palette and current state: the colours are chosen first, then the
 * face, then the caption over it. It opens a painter on the widget, so it must run inside that
 * widget's paint event.
 */
#include "data/ui/ButtonLook.h"

#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace quendara {

void paintGameButton(QWidget* button, const QString& caption, bool hovered, bool pressed) {
    QPainter p(button);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = button->palette();
    const bool enabled = button->isEnabled();
    QColor face = pal.color(QPalette::Window);
    QColor text = pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    // Pressed is tested before hovered because a pressed button is usually hovered too; a disabled
    // one ignores both.
    if (enabled && pressed) {
        face = pal.color(QPalette::Shadow);
        text = pal.color(QPalette::HighlightedText);
    } else if (enabled && hovered) {
        face = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    }
    p.setBrush(face);
    p.setPen(pal.color(QPalette::Dark));
    // The half-pixel inset keeps the one-pixel outline inside the widget: at width 100 it runs
    // from 0.5 to 99.5.
    p.drawRoundedRect(QRectF(button->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.setPen(text);
    p.drawText(button->rect(), Qt::AlignCenter, caption);
}

}  // namespace quendara
