/*
 * Draws a framed progress window while the main thread is busy with a job. The first report shows
 * the window and turns the event loop until a paint has happened; later reports repaint it
 * directly. The paint counter links the two halves, as the paint handler raises it and the waiting
 * loop watches it.
 */
#include "app/ui/ProgressNote.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

namespace quendara {

ProgressNote::ProgressNote(const QString& text, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("frmProgressNote");
    setWindowTitle("Quendara");
    setStyleSheet("QLabel { color: white; font-size: 16px; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(12);
    text_ = new QLabel(text, this);
    text_->setObjectName("lblNote");
    layout->addWidget(text_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar1");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    layout->addWidget(bar_);
}

void ProgressNote::setProgress(int percent) {
    // Reports outside the range are pinned to its ends, so 120 fills the bar and -5 leaves it
    // empty.
    bar_->setValue(std::clamp(percent, 0, 100));
    if (!isVisible()) {
        showNow();
        return;
    }
    repaint();
    // Keeps the window system's own requests (expose, move) answered.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressNote::showNow() {
    adjustSize();
    if (const QScreen* s = screen()) {
        move(s->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    // A new window is painted only once the window system has mapped it,
    // which takes a few turns of the event loop.
    const int before = paints_;
    QElapsedTimer waited;
    waited.start();
    // Any paint since show() ends the wait; otherwise it gives up after 1000 ms.
    while (paints_ == before && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (paints_ == before && windowHandle() != nullptr && windowHandle()->isExposed()) {
            repaint();
        }
    }
}

void ProgressNote::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 64, 0));
    p.setPen(QPen(QColor(255, 214, 0), 2));
    // The pen is 2 wide and centred on its line, so an inset of 1 keeps the whole border inside
    // the window.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace quendara
