/*
 * Keeps a button whose look follows picture_, which the mouse handlers move between normal, over
 * and pressed. Each handler passes its event on to QAbstractButton, which does the clicking. While
 * latched_ is set the handlers leave the picture alone, so only setLatched and setPicture change
 * it.
 */
#include "stats/ui/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "data/ui/ButtonLook.h"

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

// Unlatching asks underMouse() for the right picture, since no enter event comes for a pointer
// that is already on the button.
void ImageButton::setLatched(bool latched) {
    latched_ = latched;
    setPicture(latched ? Picture::Pressed : (underMouse() ? Picture::Over : Picture::Normal));
}

QSize ImageButton::sizeHint() const {
    const QPixmap& p = pictures_[0];
    return p.isNull() ? QSize(90, 30) : p.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
    // Drawn as every button of the game; the pictures give its size.
    paintGameButton(this, text(), picture_ == Picture::Over, picture_ == Picture::Pressed);
}

void ImageButton::enterEvent(QEnterEvent* event) {
    if (!latched_ && picture_ == Picture::Normal) setPicture(Picture::Over);
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event) {
    if (!latched_) setPicture(Picture::Normal);
    QAbstractButton::leaveEvent(event);
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
    if (!latched_) setPicture(Picture::Pressed);
    QAbstractButton::mousePressEvent(event);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
    // The picture is set before the base class emits clicked, so a slot that latches the button
    // has the last word.
    if (!latched_) setPicture(Picture::Over);
    QAbstractButton::mouseReleaseEvent(event);
}

}  // namespace quendara::stats
