#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "app/ui/ProgressNote.h"

namespace {

using quendara::ProgressNote;

// The note is painted before the work behind it starts and after each
// report, although the event loop does not run while the work does.
TEST(ProgressNote, PaintsBeforeTheWorkAndWithEveryReport) {
    ProgressNote note("Preparing the default league for its first season...");
    EXPECT_FALSE(note.isVisible()) << "nothing shows while there is nothing to do";
    EXPECT_EQ(note.paintCount(), 0);

    note.setProgress(0);
    EXPECT_TRUE(note.isVisible());
    EXPECT_GT(note.paintCount(), 0) << "on screen before the work goes on";
    auto* bar = note.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(note.findChild<QLabel*>("lblNote")->text(), "Preparing the default league for its first season...");

    for (const int percent : {40, 100}) {
        const int before = note.paintCount();
        note.setProgress(percent);
        EXPECT_EQ(bar->value(), percent);
        EXPECT_GT(note.paintCount(), before) << percent;
    }
    note.setProgress(140);
    EXPECT_EQ(bar->value(), 100);
}

}  // namespace
