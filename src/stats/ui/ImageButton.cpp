#include "stats/ui/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendara::stats {

namespace {

QPixmap loadPicture(const QString& name, const char* state) {
    return QPixmap(":/stats/" + name + "_" + state + ".png");
}

}  // namespace

ImageButton::ImageButton(const QString& name, const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    pictures_ = {loadPicture(name, "normal"), loadPicture(name, "over"), loadPicture(name, "pressed")};
}

void ImageButton::setPicture(Picture p) {
    if (picture_ != p) {
        picture_ = p;
        update();
    }
}

void ImageButton::setLatched(bool latched) {
    latched_ = latched;
    setPicture(latched ? Picture::Pressed : (underMouse() ? Picture::Over : Picture::Normal));
}

QSize ImageButton::sizeHint() const {
    const QPixmap& p = pictures_[0];
    return p.isNull() ? QSize(90, 30) : p.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.4);
    const QPixmap& pic = pictures_[static_cast<std::size_t>(picture_)];
    if (!pic.isNull()) {
        p.drawPixmap(rect(), pic);
        return;
    }
    // Without its pictures the button still says what it does.
    p.fillRect(rect(), picture_ == Picture::Pressed ? QColor(20, 60, 30) : QColor(40, 110, 60));
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
}

void ImageButton::enterEvent(QEnterEvent* event) {
    if (!latched_ && picture_ == Picture::Normal)
        setPicture(Picture::Over);
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    if (!latched_)
        setPicture(Picture::Normal);
    QAbstractButton::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (!latched_)
        setPicture(Picture::Pressed);
    QAbstractButton::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!latched_)
        setPicture(Picture::Over);
    QAbstractButton::mouseReleaseEvent(event);
}

}  // namespace quendara::stats
