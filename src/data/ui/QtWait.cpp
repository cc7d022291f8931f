#include "data/ui/QtWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace quendara {

void QtWait::waitSeconds(double seconds, const std::int16_t& abortFlag) {
    if (!(seconds > 0.0) || abortFlag == -1) {
        return;
    }
    // A monotonic clock, so a wait across midnight ends like any other.
    QElapsedTimer timer;
    timer.start();
    const float target = static_cast<float>(seconds);
    while (true) {
        const float elapsed = static_cast<float>(timer.nsecsElapsed() / 1e9);
        if (!(elapsed < target) || abortFlag == -1) {
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Keep the spin from eating a whole core while nothing happens.
        const double left = seconds - timer.nsecsElapsed() / 1e9;
        if (left > 0.002) {
            QThread::usleep(1000);
        }
    }
}

}  // namespace quendara
