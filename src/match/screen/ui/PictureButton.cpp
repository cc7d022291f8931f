#include "match/screen/ui/PictureButton.h"

#include <QPainter>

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
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& pic = hovered_ ? over_ : normal_;
    if (!pic.isNull()) {
        p.drawPixmap(rect(), pic);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(hovered_ ? QColor(230, 180, 40) : QColor(30, 90, 45));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    p.setPen(hovered_ ? Qt::black : Qt::white);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

}  // namespace quendara
