#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <limits>

#include "AppTest.h"
#include "data/Wait.h"
#include "data/ui/QtWait.h"

using quendara::QtWait;

namespace {

class QtWaitTest : public quendara::test::AppTest {
protected:
    void TearDown() override {
        // Leave no queued call behind for the next test.
        QCoreApplication::processEvents();
    }
};

TEST_F(QtWaitTest, NoTimeOrNegativeTimeReturnsWithoutRunningEvents) {
    QtWait wait;
    for (double seconds : {0.0, -1.0, -0.001}) {
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        wait.waitSeconds(seconds);
        EXPECT_FALSE(ran) << seconds;
        QCoreApplication::processEvents();
        EXPECT_TRUE(ran) << "the queued call should run once events are let through";
    }
}

TEST_F(QtWaitTest, FlagAlreadySetReturnsAtOnce) {
    QtWait wait;
    bool ran = false;
    // The call never runs here; its context dies with `ran`, so the events
    // let through after the test do not write to a dead variable.
    QObject context;
    QTimer::singleShot(0, &context, [&ran] { ran = true; });
    const std::int16_t flag = -1;
    QElapsedTimer clock;
    clock.start();
    wait.waitSeconds(5.0, flag);
    EXPECT_FALSE(ran);
    EXPECT_LT(clock.elapsed(), 2000);
    // The queued call writes to `ran`: let it run while `ran` still lives.
    QCoreApplication::processEvents();
}

TEST_F(QtWaitTest, ShortWaitLetsEventsRun) {
    QtWait wait;
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    wait.waitSeconds(0.05);
    EXPECT_TRUE(ran);
}

TEST_F(QtWaitTest, HandlerSettingTheFlagEndsTheWaitEarly) {
    QtWait wait;
    std::int16_t flag = 0;
    QTimer::singleShot(100, [&flag] { flag = -1; });
    QElapsedTimer clock;
    clock.start();
    wait.waitSeconds(5.0, flag);
    EXPECT_EQ(flag, -1);
    EXPECT_LT(clock.elapsed(), 3000) << "the wait should end soon after the flag is set";
}

// The wait of hidden matches and tests returns at once however long it is
// asked for, and lets nothing run: a queued call that would end any wait
// letting events through, by setting its flag, is still waiting after it.
TEST_F(QtWaitTest, NullWaitReturnsAtOnceAndLetsNothingRun) {
    quendara::NullWait wait;
    std::int16_t flag = 0;
    bool ran = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        ran = true;
        flag = -1;
    });
    for (double seconds : {std::numeric_limits<double>::infinity(), 1e9, 100.0}) {
        wait.waitSeconds(seconds, flag);
        EXPECT_FALSE(ran) << seconds;
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran) << "the queued call runs once events are let through";
}

}  // namespace
