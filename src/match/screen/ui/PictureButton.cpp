/*
 * Makes a button that takes its size from its normal picture but has its face painted by the
 * shared paintGameButton(). Enter and leave events keep the hover flag and ask for a repaint,
 * which passes that flag and the pressed state on.
 */
#include "match/screen/ui/PictureButton.h"

#include <QPainter>

#include "data/ui/ButtonLook.h"

namespace quendara {

namespace {

QPixmap picture(const QString& folder, const QString& name, const char* state) {
    QPixmap p(":/" + folder + "/" + name + "_" + state + ".png");
    p.setDevicePixelRatio(2);
    return p;
}

}  // namespace

PictureButton::PictureButton(const QString& folder, const QString& name, const QString& caption, QWidget* parent)
    : QAbstractButton(parent),
      normal_(picture(folder, name, "normal")),
      over_(picture(folder, name, "over")),
      caption_(caption) {
    setToolTip(caption);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The pixel ratio of 2 halves the picture, so 80 by 40 pixels give 40 by 20. Without a picture the
// caption's own width and height plus a margin serve.
QSize PictureButton::sizeHint() const {
    if (!normal_.isNull()) return normal_.deviceIndependentSize().toSize();
    return {fontMetrics().horizontalAdvance(caption_) + 24, fontMetrics().height() + 12};
}

void PictureButton::enterEvent(QEnterEvent* e) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void PictureButton::paintEvent(QPaintEvent*) {
    // Drawn as every button of the game; the picture gives its size.
    paintGameButton(this, caption_, hovered_, isDown());
}

}  // namespace quendara
