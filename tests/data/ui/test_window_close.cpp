// Esc closes what is open inside a window before the window: an open
// drop-down, a cell being edited or a text being typed comes first, and a
// typed text is kept. Plain windows (their Esc shortcut) and dialogs alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "AppTest.h"
#include "data/ui/WindowClose.h"

namespace {

class WindowCloseTest : public quendara::test::AppTest {};

// A window as the game builds one: a name, a drop-down and a grid, closed
// by its "Close" button and Esc.
struct Window {
    explicit Window(bool dialog) {
        window.reset(dialog ? new QDialog : new QWidget);
        auto* column = new QVBoxLayout(window.get());
        name = new QLineEdit("Career01");
        clubs = new QComboBox;
        clubs->addItems({"Blues", "Cats", "Swans"});
        grid = new QTableWidget(2, 2);
        grid->setItem(0, 0, new QTableWidgetItem("kept"));
        column->addWidget(name);
        column->addWidget(clubs);
        column->addWidget(grid);
        quendara::addCloseRow(window.get(), column);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Esc as the player presses it, to whatever has the keys.
    void escape() const {
        QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
        QTest::keyRelease(window.get(), Qt::Key_Escape);
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* name = nullptr;
    QComboBox* clubs = nullptr;
    QTableWidget* grid = nullptr;
};

struct Case {
    const char* what;
    std::function<void(Window&)> open;  // what the player opens before Esc
    bool closesAtOnce;
    std::function<void(const Window&)> after;  // what the first Esc left
};

const Case kCases[] = {
    {"nothing open", [](Window& w) { w.clubs->setFocus(); }, true, {}},
    {"a text not changed", [](Window& w) { w.name->setFocus(); }, true, {}},
    {"an open drop-down",
     [](Window& w) {
         w.clubs->setFocus();
         w.clubs->showPopup();
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
     },
     false,
     [](const Window& w) {
         EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
         EXPECT_EQ(w.clubs->currentText(), "Blues");
     }},
    {"a name being typed",
     [](Window& w) {
         w.name->setFocus();
         w.name->selectAll();
         QTest::keyClicks(w.name, "My Career");
     },
     false, [](const Window& w) { EXPECT_EQ(w.name->text(), "My Career"); }},
    {"a cell being edited",
     [](Window& w) {
         w.grid->setFocus();
         w.grid->setCurrentCell(0, 0);
         w.grid->editItem(w.grid->item(0, 0));
         ASSERT_NE(QApplication::focusWidget(), w.grid);
         QTest::keyClicks(QApplication::focusWidget(), "lost");
     },
     false,
     [](const Window& w) {
         EXPECT_EQ(w.grid->indexWidget(w.grid->model()->index(0, 0)), nullptr) << "the cell is still edited";
         EXPECT_EQ(w.grid->item(0, 0)->text(), "kept");
     }},
};

TEST_F(WindowCloseTest, EscClosesWhatIsOpenInsideFirstThenTheWindow) {
    for (const bool dialog : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(dialog ? "dialog, " : "window, ") + c.what);
            Window w(dialog);
            c.open(w);
            w.escape();
            if (c.closesAtOnce) {
                EXPECT_FALSE(w.window->isVisible());
                continue;
            }
            ASSERT_TRUE(w.window->isVisible()) << "the first Esc closed the window";
            c.after(w);
            w.escape();
            EXPECT_FALSE(w.window->isVisible()) << "the second Esc left the window open";
        }
    }
}

}  // namespace
