/*
 * Shows a frameless window with the splash picture cut into a grid of hidden tiles, then uncovers
 * them one by one with short waits between. The constructor builds the grid and queues the reveal,
 * which runs as one long function and checks after each wait whether it may go on. The reveal and
 * the key handler share abort_: once it is -1, no further tile is shown and later keys do nothing.
 */
#include "app/ui/SplashForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "app/ui/Artwork.h"
#include "data/Wait.h"

namespace quendara {

namespace {

constexpr int kColumns = 8;
constexpr int kRows = SplashForm::kTiles / kColumns;
constexpr QSize kPicture(640, 320);

// One slice of the splash picture.
class Tile : public QWidget {
public:
    Tile(const QImage& picture, QRect source, QWidget* parent) : QWidget(parent), picture_(picture), source_(source) {
        setFixedSize(source.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(rect(), picture_, source_);
    }

private:
    // Refers to the form's image instead of holding one, so a tile must not be painted after that
    // image is gone.
    const QImage& picture_;
    QRect source_;
};

}  // namespace

SplashForm::SplashForm(Wait& wait, std::function<void()> openBrowser, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      wait_(wait),
      openBrowser_(std::move(openBrowser)),
      picture_(splashPicture(kPicture)) {
    setObjectName("frmSplash");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("background-color: rgb(8, 30, 16);");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setSpacing(0);
    const int w = kPicture.width() / kColumns;
    const int h = kPicture.height() / kRows;
    for (int i = 0; i < kTiles; ++i) {
        const int row = i / kColumns;
        const int col = i % kColumns;
        // Tile 9 lands in row 1, column 1 and shows the 80 by 80 pixels that start at (80, 80).
        auto* tile = new Tile(picture_, QRect(col * w, row * h, w, h), this);
        tile->setObjectName(QString("imgTile_%1").arg(i));
        // Keeps its place in the grid while hidden.
        QSizePolicy keep = tile->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        tile->setSizePolicy(keep);
        tile->hide();
        grid->addWidget(tile, row, col);
        tiles_.push_back(tile);
    }
    adjustSize();
    if (const QScreen* s = screen()) {
        move(s->availableGeometry().center() - rect().center());
    }
    QTimer::singleShot(10, this, &SplashForm::reveal);
}

void SplashForm::reveal() {
    // Closing deletes the form, and that can happen during a wait. The guard lives on the stack
    // and is tested before abort_, which is a member and goes with the form.
    QPointer<SplashForm> self(this);
    wait_.waitSeconds(0.2, abort_);
    for (QWidget* tile : tiles_) {
        if (!self || abort_ == -1) {
            return;
        }
        tile->show();
        wait_.waitSeconds(0.015, abort_);
    }
    if (!self || abort_ == -1) {
        return;
    }
    wait_.waitSeconds(0.1, abort_);
    if (!self || abort_ == -1) {
        return;
    }
    // Set before the browser opens, so a key pressed from here on does not queue another close.
    abort_ = -1;
    if (openBrowser_) {
        openBrowser_();
    }
    close();
}

void SplashForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (abort_ == -1) {
        return;
    }
    // Ends the reveal's wait; the form goes once the wait has returned.
    abort_ = -1;
    QTimer::singleShot(0, this, &QWidget::close);
}

}  // namespace quendara
