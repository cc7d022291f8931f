/*
 * Runs the splash form from show to close without sleeping through its pauses. A recording Wait
 * notes each length asked for and calls a hook in the middle of the form's own sequence, where a
 * test counts tiles or sends a key. Events then run until the form is deleted, and the browser
 * callback's count tells which way it ended.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include "app/ui/SplashForm.h"
#include "data/Wait.h"
#include "support/WaitUntil.h"

namespace {

// Lets every tile be seen at the moment of each wait.
class CountingWait final : public quendara::Wait {
public:
    using Wait::waitSeconds;
    void waitSeconds(double seconds, const std::int16_t& abortFlag) override {
        waits.push_back(seconds);
        if (onWait) {
            onWait();
        }
        (void)abortFlag;
    }
    std::vector<double> waits;
    std::function<void()> onWait;
};

// Runs events until the splash is gone (its start timer is 10 ms).
void runUntilGone(const QPointer<quendara::SplashForm>& splash) {
    quendara::test::waitUntil([&] {
        // Deferred deletes are sent by hand because processEvents alone can leave them queued, and
        // the pointer turns null only once the form is destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash.isNull();
    });
}

TEST(SplashForm, RevealsEveryTileThenOpensTheBrowserAndCloses) {
    CountingWait wait;
    int browsers = 0;
    QPointer<quendara::SplashForm> splash = new quendara::SplashForm(wait, [&] { ++browsers; });
    EXPECT_EQ(splash->objectName(), "frmSplash");
    splash->show();
    ASSERT_EQ(splash->findChildren<QWidget*>(QRegularExpression("^imgTile_")).size(), 32);
    int shownAtLastWait = 0;
    wait.onWait = [&] {
        if (splash) {
            // Starting again at each wait leaves the count of the latest one, not a sum over all
            // of them.
            shownAtLastWait = 0;
            for (QWidget* t : splash->findChildren<QWidget*>(QRegularExpression("^imgTile_"))) {
                shownAtLastWait += t->isVisible() ? 1 : 0;
            }
        }
    };
    runUntilGone(splash);
    EXPECT_EQ(browsers, 1);
    EXPECT_EQ(shownAtLastWait, 32);
    // An ASSERT, since front(), [1] and back() below need a filled vector.
    ASSERT_EQ(wait.waits.size(), 34u);
    EXPECT_DOUBLE_EQ(wait.waits.front(), 0.2);
    EXPECT_DOUBLE_EQ(wait.waits[1], 0.015);
    EXPECT_DOUBLE_EQ(wait.waits.back(), 0.1);
    EXPECT_TRUE(splash.isNull());
}

TEST(SplashForm, AKeyClosesItWithoutTheBrowser) {
    CountingWait wait;
    int browsers = 0;
    QPointer<quendara::SplashForm> splash = new quendara::SplashForm(wait, [&] { ++browsers; });
    splash->show();
    bool pressed = false;
    wait.onWait = [&] {
        if (!pressed && splash) {
            // Set before the key is sent, so that a wait begun while the key is handled does not
            // send another.
            pressed = true;
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(splash, &key);
        }
    };
    runUntilGone(splash);
    EXPECT_EQ(browsers, 0);
    EXPECT_TRUE(splash.isNull());
}

}  // namespace
