#pragma once

// Which windows a modal window holds, as Qt tells each window when it is
// blocked and unblocked: a click the window system sends to a blocked
// window never reaches it, whatever a test sends straight to its widgets.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <set>

namespace quendara::test {

class BlockedWindows : public QObject {
public:
    BlockedWindows() { qApp->installEventFilter(this); }
    ~BlockedWindows() override { qApp->removeEventFilter(this); }
    BlockedWindows(const BlockedWindows&) = delete;
    BlockedWindows& operator=(const BlockedWindows&) = delete;

    bool blocked(const QWidget* w) const {
        const QWindow* handle = w->window()->windowHandle();
        return handle != nullptr && blocked_.contains(handle);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o->isWindowType()) {
            if (e->type() == QEvent::WindowBlocked) {
                if (blocked_.insert(o).second) connect(o, &QObject::destroyed, this, [this, o] { blocked_.erase(o); });
            } else if (e->type() == QEvent::WindowUnblocked) {
                blocked_.erase(o);
            }
        }
        return false;
    }

private:
    std::set<const QObject*> blocked_;
};

}  // namespace quendara::test
