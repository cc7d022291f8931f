/*
 * Checks the dialog that makes the user replace an injured player from the bench.
 * CompulsoryInterchange holds the swap and its rules, and the form shows the bench and passes the
 * chosen row on. Scripted prompts record the message boxes, so a refusal can be read back instead
 * of blocking the test. The line-up in the team state shows whether a swap took place.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "match/results/ResultsFixture.h"
#include "match/results/ui/CompulsoryInterchangeForm.h"
#include "support/ScriptedPrompts.h"

namespace quendara {
namespace {

// The match is one where the user coaches Team1, the side whose player goes off.
struct InterchangeForm : ::testing::Test {
    test::ResultsMatch m{test::Kind{MatchStage::Season, Coaching::Team1}};
    TeamState& team = m.team(Side::Team1);
    test::ScriptedPrompts prompts;
};

TEST_F(InterchangeForm, ShowsTheInjuredAndEveryBenchPlayer) {
    // Marks bench row 1 as injured; the row must still be listed, as the refusal comes only when
    // it is chosen.
    team.benchInjuryMarked[1] = true;
    CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
    CompulsoryInterchangeForm f(c);
    EXPECT_EQ(f.windowTitle(), "Compulsory Interchange");
    EXPECT_EQ(f.findChild<QLabel*>("lblName")->text().toStdString(), team.player(12).name);
    EXPECT_EQ(f.findChild<QLabel*>("lblComeback")->text(), "concussion");
    auto* list = f.findChild<QListWidget*>("lstInterchange");
    ASSERT_EQ(list->count(), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(list->item(k)->text().toStdString(), team.player(kFirstInterSlot + k).name);
}

TEST_F(InterchangeForm, RefusesUntilALegalChoiceThenSwaps) {
    team.benchInjuryMarked[1] = true;
    CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
    CompulsoryInterchangeForm f(c, nullptr, prompts);
    auto* done = f.findChild<QPushButton*>("Command1");
    auto* list = f.findChild<QListWidget*>("lstInterchange");
    // With no row chosen yet this gives the first message; the marked row then gives the second.
    // Neither closes the matter, so the same form is used again.
    done->click();
    list->setCurrentRow(1);
    done->click();
    EXPECT_EQ(prompts.said(),
              (std::vector<std::string>{std::string(kChooseSwapMessage), std::string(kInjuredSwapMessage)}));
    for (const auto& box : prompts.shown) {
        EXPECT_EQ(box.title, kInvalidSwapTitle);
        EXPECT_EQ(box.icon, Prompts::Icon::Information);
    }
    EXPECT_FALSE(c.swapped());
    list->setCurrentRow(2);
    done->click();
    EXPECT_TRUE(c.swapped());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Row 2 is the third bench slot, 18 + 2 = 20, and its entry now stands in slot 12.
    EXPECT_EQ(team.slotEntry(12), 20);
}

// Four "+" on the bench: every choice is refused, and the close box still
// lets the user out with the line-up unchanged.
TEST_F(InterchangeForm, AFullyMarkedBenchNeverTrapsTheUser) {
    team.benchInjuryMarked = {true, true, true, true};
    const auto before = team.slotEntries();
    CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
    CompulsoryInterchangeForm f(c, nullptr, prompts);
    auto* list = f.findChild<QListWidget*>("lstInterchange");
    for (int k = 0; k < 4; ++k) {
        list->setCurrentRow(k);
        f.findChild<QPushButton*>("Command1")->click();
    }
    // One refusal for each row, and no swap behind any of them.
    EXPECT_EQ(prompts.shown.size(), 4u);
    f.reject();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(team.slotEntries(), before);
}

TEST_F(InterchangeForm, TheCloseBoxLetsTheComputerChoose) {
    CompulsoryInterchange c(m.s, Side::Team1, 12, "concussion");
    CompulsoryInterchangeForm f(c);
    f.reject();
    EXPECT_TRUE(c.swapped());
    // Unlike the fully marked bench, this one has a legal choice, so closing still swaps. Which
    // player comes on is left open; only the injured entry must be gone from the slot.
    EXPECT_NE(team.slotEntry(12), 12);
}

}  // namespace
}  // namespace quendara
