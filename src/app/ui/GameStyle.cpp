#include "app/ui/GameStyle.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMargins>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPalette>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>

namespace quendara {

namespace {

// The main menu's colours.
const QColor kGrass(22, 86, 42);
const QColor kDeepGrass(8, 44, 22);
const QColor kCream(239, 235, 222);
const QColor kCreamLight(248, 246, 239);
const QColor kCreamDark(222, 215, 196);
const QColor kEdge(120, 110, 90);

// Keeps every window of the game on its screen whatever it comes to hold:
// one that grows past the work area is brought back to it (as far as its
// layout allows) and moved inside. A window opens where the last window of
// its name was (the next match's where the last match's stood), else
// centred on the window it belongs to, and a message box is wide enough for
// its title.
class ScreenKeeper final : public QObject {
public:
    using QObject::QObject;

    static void forgetPlaces() { lastPlaces().clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && !window->isWindow()) window = nullptr;
        // Until a window shows on the screen, the window system's reports of
        // where it stands may be stale (where it was made, before it was
        // placed and framed): acted on, they would send it to the corner.
        if ((t == QEvent::Move || t == QEvent::Resize) && window != nullptr && event->spontaneous() &&
            !onScreen(window)) {
            return QObject::eventFilter(watched, event);
        }
        if (t == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) roomForTitle(box);
            if (window != nullptr) placeOnFirstShow(window);
        }
        // A message box wraps its text and takes its size in its own show
        // handling, after it was centred: centred again at its new size.
        if (t == QEvent::Resize && window != nullptr && !event->spontaneous() && window->property(kCentring).toBool()) {
            centre(window);
        }
        if ((t == QEvent::Move || t == QEvent::Hide) && window != nullptr && window->isVisible() &&
            window->property(kPlaced).isValid() && !window->objectName().isEmpty()) {
            // The inside's corner: the frame's is not known until the window
            // manager has framed the window, and one taken before would
            // drift the next window by the frame's width.
            lastPlaces()[window->objectName()] = window->geometry();
        }
        // A window placed before it was framed is measured again once it
        // shows on the screen: its frame may stand past the edge.
        if (t == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched); handle != nullptr && handle->isExposed()) {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->windowHandle() != handle) continue;
                    tellFrame(w);
                    const bool centring = w->property(kCentring).toBool();
                    w->setProperty(kCentring, QVariant());
                    // Centred with a frame guessed: centred again with its own.
                    if (centring && w->property(kGuessedFrame).value<QMargins>() != frameOf(w)) centre(w);
                    keepOnScreen(w);
                }
            }
        }
        if (t == QEvent::Show || t == QEvent::Resize || t == QEvent::Move) {
            if (auto* w = qobject_cast<QWidget*>(watched); w != nullptr && w->isWindow()) keepOnScreen(w);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kPlaced = "quendaraPlaced";
    // Centred by the keeper and not yet on the screen.
    static constexpr const char* kCentring = "quendaraCentring";
    // The frame a window was centred with before its own was known.
    static constexpr const char* kGuessedFrame = "quendaraGuessedFrame";

    static bool onScreen(const QWidget* w) { return w->windowHandle() != nullptr && w->windowHandle()->isExposed(); }

    static std::map<QString, QRect>& lastPlaces() {
        static std::map<QString, QRect> places;
        return places;
    }

    // Only a window's first showing is placed: one shown again (a panel
    // the player hid) comes back where he left it. A window its code placed
    // (the scoreboard beside the ground) stays there.
    static void placeOnFirstShow(QWidget* w) {
        const Qt::WindowType type = w->windowType();
        if ((type != Qt::Window && type != Qt::Dialog) || w->property(kPlaced).isValid() || w->isMaximized() ||
            w->isFullScreen()) {
            return;
        }
        w->setProperty(kPlaced, true);
        if (w->testAttribute(Qt::WA_Moved)) return;
        const auto last = lastPlaces().find(w->objectName());
        if (!w->objectName().isEmpty() && last != lastPlaces().end()) {
            // One of another size (this week's charges, say) stands on the
            // last one's centre, not its corner: centred there, it stays so.
            QRect at(last->second.topLeft(), w->size());
            if (w->size() != last->second.size()) at.moveCenter(last->second.center());
            w->setGeometry(at);
            return;
        }
        w->setProperty(kCentring, true);
        centre(w);
    }

    // The window that `w` belongs to: its parent's, if shown.
    static QWidget* ownerOf(const QWidget* w) {
        QWidget* owner = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr;
        return owner != nullptr && owner != w && owner->isVisible() ? owner : nullptr;
    }

    // A window's frame as the window system has it now: none before a
    // window manager framed it. Before the window shows, the window system
    // may give a frame from where the window stands, not the manager's.
    static QMargins frameOf(const QWidget* w) { return onScreen(w) ? w->windowHandle()->frameMargins() : QMargins(); }

    // The window with its frame, on the screen.
    static QRect outerOf(const QWidget* w) { return w->geometry().marginsAdded(frameOf(w)); }

    // A widget keeps the frame its window had at its last move. A window
    // manager that frames a window where it was put does not move it, and
    // the widget would go on without a frame: its place read as the
    // inside's, and a move to a place would put the inside there, the title
    // bar past it. Told of the move that framed it, it reads the frame anew.
    static void tellFrame(QWidget* w) {
        QWindow* handle = w->windowHandle();
        if (w->frameGeometry() == outerOf(w) && w->geometry() == handle->geometry()) return;
        QMoveEvent framed(handle->position(), handle->position());
        QCoreApplication::sendEvent(handle, &framed);
    }

    // The frame a window manager last gave a window: before a window is
    // framed its own is not known, and the next will be framed alike.
    static QMargins& knownFrame() {
        static QMargins frame;
        return frame;
    }

    // Taken only from a window on the screen: one not yet mapped may be
    // given a frame from where it stands, not from the window manager.
    static void noteFrame(const QWidget* w) {
        const QMargins m = frameOf(w);
        if (m.left() >= 0 && m.top() > 0 && m.right() >= 0 && m.bottom() >= 0) knownFrame() = m;
    }

    // Centred on the window it belongs to, else on its screen's work area.
    static void centre(QWidget* w) {
        const QWidget* owner = ownerOf(w);
        QRect over;
        if (owner != nullptr) {
            over = outerOf(owner);
        } else if (const QScreen* screen = w->screen()) {
            over = screen->availableGeometry();
        } else {
            return;
        }
        // A window not yet framed is framed alike the last: the window
        // manager puts its frame around the inside where it was placed.
        const QMargins own = frameOf(w);
        const QMargins frame = !own.isNull() ? own : knownFrame();
        w->setProperty(kGuessedFrame, QVariant::fromValue(frame));
        const QSize outer = w->size().grownBy(frame);
        const QPoint corner(over.x() + (over.width() - outer.width()) / 2,
                            over.y() + (over.height() - outer.height()) / 2);
        w->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), w->size()));
    }

    // A message box is sized to its text; a window manager's title bar,
    // bolder and with its buttons, would cut a longer title ("Team...ment").
    // A strut in its layout keeps the title whole: the box takes the width
    // its layout needs when it shows.
    static void roomForTitle(QMessageBox* box) {
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        if (grid == nullptr || box->property("titleRoom").isValid()) return;
        QFont bold = box->font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 160;
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
        box->setProperty("titleRoom", need);
    }

    static void keepOnScreen(QWidget* w) {
        const Qt::WindowType type = w->windowType();
        if ((type != Qt::Window && type != Qt::Dialog) || !w->isVisible() || w->isMaximized() || w->isFullScreen()) {
            return;
        }
        noteFrame(w);
        const QScreen* screen = w->screen();
        if (screen == nullptr) return;
        const QRect area = screen->availableGeometry();
        const QMargins margins = onScreen(w) ? frameOf(w) : knownFrame();
        const QRect frame = w->geometry().marginsAdded(margins);
        if (frame.width() > area.width() || frame.height() > area.height()) {
            // The layout keeps what it cannot do without.
            w->resize(w->size().boundedTo(area.size().shrunkBy(margins)));
            return;  // the resize comes back here to place it
        }
        QPoint to = frame.topLeft();
        to.setX(std::clamp(to.x(), area.left(), area.right() + 1 - frame.width()));
        to.setY(std::clamp(to.y(), area.top(), area.bottom() + 1 - frame.height()));
        if (to != frame.topLeft()) w->setGeometry(QRect(to + QPoint(margins.left(), margins.top()), w->size()));
    }
};

}  // namespace

void forgetWindowPlaces() { ScreenKeeper::forgetPlaces(); }

QPalette gamePalette() {
    QPalette p;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, kCream);
        p.setColor(g, QPalette::WindowText, Qt::black);
        p.setColor(g, QPalette::Base, Qt::white);
        p.setColor(g, QPalette::AlternateBase, kCreamLight);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::Button, kCreamDark);
        p.setColor(g, QPalette::ButtonText, Qt::black);
        p.setColor(g, QPalette::Highlight, kGrass);
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::ToolTipBase, kCreamLight);
        p.setColor(g, QPalette::ToolTipText, Qt::black);
        p.setColor(g, QPalette::PlaceholderText, QColor(128, 120, 100));
        p.setColor(g, QPalette::Link, kGrass);
        p.setColor(g, QPalette::LinkVisited, kDeepGrass);
        p.setColor(g, QPalette::Light, Qt::white);
        p.setColor(g, QPalette::Midlight, kCreamLight);
        p.setColor(g, QPalette::Mid, kCreamDark);
        p.setColor(g, QPalette::Dark, kEdge);
        p.setColor(g, QPalette::Shadow, kDeepGrass);
    }
    p.setColor(QPalette::Disabled, QPalette::Window, kCream);
    p.setColor(QPalette::Disabled, QPalette::Base, kCreamLight);
    p.setColor(QPalette::Disabled, QPalette::Button, kCream);
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, r, QColor(150, 146, 136));
    }
    p.setColor(QPalette::Disabled, QPalette::Highlight, kEdge);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    return p;
}

QString gameStyleSheet() {
    // Headings and chosen rows in grass green on cream; edges in the
    // menu card's brown. Paddings are small: forms are laid out for a
    // laptop's screen.
    return QStringLiteral(
        "QGroupBox { border: 1px solid rgb(120, 110, 90); border-radius: 3px; margin-top: 1.1em;"
        " padding-top: 2px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; color: rgb(22, 86, 42);"
        " font-weight: bold; }"
        "QPushButton { background-color: rgb(239, 235, 222); color: black; border: 1px solid rgb(120, 110, 90);"
        " border-radius: 2px; padding: 3px 6px; }"
        "QPushButton:hover:enabled { background-color: rgb(22, 86, 42); color: white; }"
        "QPushButton:pressed, QPushButton:checked { background-color: rgb(8, 44, 22); color: white; }"
        "QPushButton:disabled { color: rgb(150, 146, 136); border-color: rgb(190, 184, 168); }"
        "QPushButton:default { border-color: rgb(22, 86, 42); }"
        "QHeaderView::section { background-color: rgb(22, 86, 42); color: white;"
        " border: none; border-right: 1px solid rgb(8, 44, 22); border-bottom: 1px solid rgb(8, 44, 22);"
        " padding: 1px 3px; }"
        "QTableView, QTableWidget, QListView, QListWidget, QTreeView { background-color: white;"
        " alternate-background-color: rgb(248, 246, 239); gridline-color: rgb(214, 206, 186);"
        " selection-background-color: rgb(22, 86, 42); selection-color: white;"
        " border: 1px solid rgb(120, 110, 90); }"
        "QTableCornerButton::section { background-color: rgb(22, 86, 42); border: none; }"
        // Spin boxes are left to the style: a border set here takes away
        // their arrows.
        "QLineEdit, QPlainTextEdit, QTextEdit { background-color: white;"
        " border: 1px solid rgb(160, 150, 125); border-radius: 2px; padding: 1px 3px; }"
        // A drop-down list's field is white from the palette's base: a
        // background set here would paint its open list's hovered item too,
        // white under white text.
        "QComboBox { border: 1px solid rgb(160, 150, 125); border-radius: 2px; padding: 1px 3px; }"
        // The box with the keys shows it, as a button does; the thicker
        // edge takes a pixel of padding so that the box keeps its size.
        "QComboBox:focus { border: 2px solid rgb(22, 86, 42); padding: 0px 2px; }"
        "QComboBox:disabled, QLineEdit:disabled { background-color: rgb(248, 246, 239); }"
        "QComboBox QAbstractItemView { selection-background-color: rgb(22, 86, 42); selection-color: white; }"
        // The item under the pointer in an open list reads as a chosen row.
        "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected"
        " { background-color: rgb(22, 86, 42); color: white; }"
        "QTabWidget::pane { border: 1px solid rgb(120, 110, 90); }"
        "QTabBar::tab { background-color: rgb(222, 215, 196); border: 1px solid rgb(120, 110, 90);"
        " padding: 3px 10px; }"
        "QTabBar::tab:selected { background-color: rgb(22, 86, 42); color: white; }"
        "QMenuBar { background-color: rgb(22, 86, 42); color: white; }"
        "QMenuBar::item { background: transparent; padding: 3px 8px; }"
        "QMenuBar::item:selected { background-color: rgb(8, 44, 22); }"
        "QMenu { background-color: rgb(248, 246, 239); border: 1px solid rgb(120, 110, 90); }"
        "QMenu::item:selected { background-color: rgb(22, 86, 42); color: white; }"
        // A light grass for the bar: its black figures read on it and on white.
        "QProgressBar { border: 1px solid rgb(120, 110, 90); background-color: white; color: black;"
        " text-align: center; }"
        "QProgressBar::chunk { background-color: rgb(150, 200, 160); }"
        "QToolTip { background-color: rgb(248, 246, 239); color: black; border: 1px solid rgb(120, 110, 90); }");
}

void applyGameStyle(QApplication& app) {
    // Fusion draws every control from the palette, so the colours hold on
    // any desktop.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(gamePalette());
    app.setStyleSheet(gameStyleSheet());
    app.installEventFilter(new ScreenKeeper(&app));
}

}  // namespace quendara
