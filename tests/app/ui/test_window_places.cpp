// Where windows open: where the last window of their name stood, else
// centred on the window they belong to; a window shown again stays where
// the player left it; a message box is wide enough for its title.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "UiTestSupport.h"

namespace {

void settle() { quendara::test::settleWindows(); }

std::unique_ptr<QWidget> window(const char* name, QSize size) {
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    w->resize(size);
    return w;
}

TEST(WindowPlaces, TheNextWindowOfANameOpensWhereTheLastStood) {
    auto first = window("frmPlacedMatch", {400, 300});
    first->show();
    settle();
    first->move(137, 91);
    settle();
    const QPoint left = first->pos();
    first.reset();

    auto second = window("frmPlacedMatch", {400, 300});
    second->show();
    settle();
    EXPECT_EQ(second->pos(), left);
    // Framed where it was put, it reads the frame the window system gave it.
    EXPECT_EQ(second->frameGeometry(), second->windowHandle()->frameGeometry());

    // Shown again after the player moved it: where he left it.
    second->move(60, 40);
    settle();
    second->hide();
    second->show();
    settle();
    EXPECT_EQ(second->pos(), QPoint(60, 40));
}

// The next of another size (a week with longer charges) stands on the
// last one's centre: had the last stood centred, so does this one.
TEST(WindowPlaces, TheNextWindowOfANameAndAnotherSizeOpensOnTheLastsCentre) {
    auto first = window("frmPlacedSized", {400, 300});
    first->show();
    settle();
    first->move(300, 200);
    settle();
    const QPoint centre = first->geometry().center();
    first.reset();

    for (const QSize size : {QSize(482, 300), QSize(400, 340)}) {
        auto next = window("frmPlacedSized", size);
        next->show();
        settle();
        EXPECT_NEAR(next->geometry().center().x(), centre.x(), 1) << size.width() << "x" << size.height();
        EXPECT_NEAR(next->geometry().center().y(), centre.y(), 1) << size.width() << "x" << size.height();
        next.reset();
    }
}

TEST(WindowPlaces, ADialogOpensCentredOnItsWindow) {
    auto owner = window("frmPlacedOwner", {700, 500});
    owner->move(200, 120);
    owner->show();
    settle();
    QDialog dialog(owner.get());
    dialog.resize(240, 100);
    dialog.show();
    settle();
    const QPoint centre = dialog.frameGeometry().center();
    EXPECT_NEAR(centre.x(), owner->frameGeometry().center().x(), 2);
    EXPECT_NEAR(centre.y(), owner->frameGeometry().center().y(), 2);
}

TEST(WindowPlaces, AMessageBoxIsWideEnoughForItsTitle) {
    auto owner = window("frmPlacedBoxOwner", {700, 500});
    owner->show();
    settle();
    const QString title = "Team Management Resign Player Reminder";
    QMessageBox box(QMessageBox::Information, title, "Done.", QMessageBox::Ok, owner.get());
    box.show();
    settle();
    QFont bold = box.font();
    bold.setBold(true);
    EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(title) + 100) << "a title bar's buttons take room";
    box.close();
}

}  // namespace
