/*
 * Drives the reserves match screen through its own widgets and checks both what it shows and what
 * it writes to the club's roster file. A test prepares the roster on disk, opens the form through
 * Screen, which hands it the squad to place, then clicks slots or starts the match. Captions, the
 * result grid, the recorded prompts and a fresh read of the roster are compared afterwards. The
 * roster has to be ready before the form opens, because the players' starting slots follow from
 * it.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "career/FullTimeFixtures.h"
#include "career/round/ReservesRound.h"
#include "career/round/ui/ReservesForm.h"
#include "support/Draws.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;

namespace {

struct Screen {
    test::FullTimeCareer career;
    // The draws are scripted rather than seeded, so the first test can expect an exact form word
    // and exact points.
    Random random = Random::scripted({test::pct(100), test::pct(1)});
    test::ScriptedPrompts prompts;

    // The form is given raw pointers to this Screen's random and prompts, so the Screen has to
    // outlive it. The tests declare the Screen first, which destroys it last.
    std::unique_ptr<ReservesForm> open(const ReservesSquad& squad) {
        ReservesFormContext c;
        c.careerRoot = career.root;
        c.random = &random;
        c.key = WeekStepKey{2020, 30, "ReservesGame"};
        c.prompts = &prompts;
        auto form = std::make_unique<ReservesForm>(std::move(c));
        form->choosePositions(squad, "Cats");
        return form;
    }
    QString caption(ReservesForm& f, int slot) {
        return f.findChild<QLabel*>(QString("lblPlayer_%1").arg(slot))->text();
    }
};

}  // namespace

TEST(ReservesForm, SwapThenPlayShowsTheResult) {
    Screen s;
    TeamListFile cats = readTeamList(nullptr, s.career.lists(), "Cats");
    // These positions decide the opening slots: the key forward lands in slot 0 and the ruck in
    // slot 17. Changing them moves the captions expected below.
    cats.players[1].preferredPos = Position::ForwardFifty;
    cats.players[1].keyPos = true;
    cats.players[2].preferredPos = Position::Ruck;
    writeTeamList(nullptr, s.career.lists(), "Cats", cats);
    auto form = s.open({{"Cats Player1", "Ok", 5}, {"Cats Player2", "Ok", 6}});
    EXPECT_EQ(form->objectName(), "frmReserves");
    EXPECT_EQ(s.caption(*form, 0), "Cats Player1");
    EXPECT_EQ(s.caption(*form, 17), "Cats Player2");
    EXPECT_EQ(s.caption(*form, 5), "non listed");

    // The ruck moves to a free slot; the slot he left reads "non listed".
    form->clickSlot(17, Qt::LeftButton);
    form->clickSlot(19, Qt::LeftButton);
    EXPECT_EQ(s.caption(*form, 19), "Cats Player2");
    EXPECT_EQ(s.caption(*form, 17), "non listed");
    // Another button opens the card and swaps nothing.
    form->clickSlot(0, Qt::RightButton);
    EXPECT_EQ(s.caption(*form, 0), "Cats Player1");

    form->grab().save(QString::fromStdString((s.career.tmp.path() / "reserves_before.png").string()));
    form->findChild<QPushButton*>("cmdStartTraining")->click();
    EXPECT_TRUE(s.prompts.shown.empty());
    EXPECT_TRUE(form->played());
    EXPECT_TRUE(form->findChild<QPushButton*>("cmdStartTraining")->isHidden());
    auto* grid = form->findChild<QTableWidget*>("flexReservesResult");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(0, 0)->text(), "Cats Player1");
    EXPECT_EQ(grid->item(0, 1)->text(), "Excellent");
    EXPECT_EQ(grid->item(0, 6)->text(), "40");  // FF
    EXPECT_EQ(grid->item(0, 8)->text(), "40");  // K
    EXPECT_EQ(grid->item(0, 9)->text(), "0");
    // On the bench the ruck earns his preferred position's points.
    EXPECT_EQ(grid->item(1, 7)->text(), "40");  // R
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Game Form");
    const auto pic = std::getenv("QUENDARA_FORM_SHOTS");
    if (pic != nullptr) form->grab().save(QString(pic) + "/frmReserves_after.png");
    // Sorting by a heading puts the largest first.
    grid->horizontalHeader()->sectionClicked(7);
    EXPECT_EQ(grid->item(0, 0)->text(), "Cats Player2");
    // Read back from disk, which shows that the form word was saved and not only displayed; this
    // game's word sits at index 0.
    EXPECT_EQ(getPlayerFromList(readTeamList(nullptr, s.career.lists(), "Cats"), "Cats Player1").lastReserveGames[0],
              "Excellent");
}

TEST(ReservesForm, NoReservesStillWritesNothingWrong) {
    Screen s;
    const TeamListFile before = readTeamList(nullptr, s.career.lists(), "Cats");
    auto form = s.open({});
    for (int slot = 0; slot < kReservesSlots; ++slot) EXPECT_EQ(s.caption(*form, slot), "non listed");
    form->startMatch();
    EXPECT_EQ(form->findChild<QTableWidget*>("flexReservesResult")->rowCount(), 0);
    // The whole list is compared, so a change to another player's record would fail here too.
    EXPECT_EQ(readTeamList(nullptr, s.career.lists(), "Cats"), before);
}

// A roster that cannot be read is said on opening, and again when the game
// cannot be played; nothing is played.
TEST(ReservesForm, ADamagedRosterIsSaidAndNothingIsPlayed) {
    Screen s;
    const auto roster = teamListPath(s.career.lists(), "Cats");
    // Three bytes leave a file that exists but cannot be decoded, which is a different case from a
    // missing file.
    std::filesystem::resize_file(roster, 3);
    auto form = s.open({{"Cats Player1", "Ok", 5}});
    form->findChild<QPushButton*>("cmdStartTraining")->click();
    EXPECT_FALSE(form->played());
    ASSERT_EQ(s.prompts.shown.size(), 2u);
    for (const auto& box : s.prompts.shown) {
        EXPECT_EQ(box.title, "Reserves Game");
        EXPECT_EQ(box.icon, Prompts::Icon::Warning);
        EXPECT_NE(box.text.find(roster.filename().string()), std::string::npos) << box.text;
    }
}
