#pragma once

// Turns the event loop until a condition holds, for the form tests. The
// bound only ends a test that went wrong: a passing test never reaches it.

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace quendara::test {

inline bool waitUntil(const std::function<bool()>& condition, int boundMs = 60000) {
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(boundMs);
    while (!condition() && bound.isActive()) {
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return condition();
}

}  // namespace quendara::test
