#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>

#include "data/FileNames.h"
#include "matchday/LineupFiles.h"
#include "matchday/ui/MatchPreviewForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

// A left press, as the club's caption takes it.
void press(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The Blues picked as "Blues Player1" to "Blues Player22", in slot order.
void writeBluesLineup(const std::filesystem::path& folder) {
    const std::filesystem::path blues = clubFilePath(folder, "Blues", clubCurrent22File("Blues"));
    std::filesystem::create_directories(blues.parent_path());
    std::vector<std::string> lines{"Blues"};
    for (int i = 1; i <= 22; ++i) lines.push_back("Blues Player" + std::to_string(i));
    std::ofstream(blues, std::ios::binary) << lineupText(lines);
}

// A club with its line-up shows its names; one without says so over the
// empty ground rather than showing a bare field.
TEST(MatchPreviewForm, AClubWithoutALineupSaysSoOverTheGround) {
    test::TempDir tmp;
    writeBluesLineup(tmp.path());

    test::ScriptedPrompts prompts;
    MatchPreviewForm form(tmp.path(), SeasonPhase::Season, 1, nullptr, prompts);
    form.getTeams("Blues", "Cats");
    auto* note = form.findChild<QLabel*>("lblNoLineup");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(form.findChild<QLabel*>("pos_0")->text(), "Blues Player1");
    EXPECT_TRUE(prompts.said().empty());

    press(form.findChild<QLabel*>("lblt2lineup"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Cats have no line-up for this match yet.");
    EXPECT_EQ(form.findChild<QLabel*>("pos_0")->text(), "");
    EXPECT_EQ(prompts.said().size(), 1u);  // the missing file is named in a message
    // Nobody in or out says so, as the game's other empty lists do.
    for (const char* list : {"lstIns", "lstOuts"}) {
        const auto* empty = form.findChild<QLabel*>(QString(list) + "_empty");
        ASSERT_NE(empty, nullptr) << list;
        EXPECT_FALSE(empty->isHidden()) << list;
        EXPECT_TRUE(empty->styleSheet().contains("italic")) << list;
    }

    press(form.findChild<QLabel*>("lblt1Lineup"));
    EXPECT_TRUE(note->isHidden());
}

// Each player stands on the line of the position he was picked for, as on
// the team selection: the pockets with the full forward and full back, the
// followers on a line of their own, the bench last.
TEST(MatchPreviewForm, EachPlayerStandsOnTheLineOfHisPosition) {
    test::TempDir tmp;
    writeBluesLineup(tmp.path());
    test::ScriptedPrompts prompts;
    MatchPreviewForm form(tmp.path(), SeasonPhase::Season, 1, nullptr, prompts);
    form.getTeams("Blues", "Cats");

    auto* ground = form.findChild<QWidget*>("Picture1");
    ASSERT_NE(ground, nullptr);
    auto* grid = qobject_cast<QGridLayout*>(ground->layout());
    ASSERT_NE(grid, nullptr);
    // The heading of the line a slot's name stands on.
    auto lineOf = [grid](int slot) {
        auto* label = grid->parentWidget()->findChild<QLabel*>(QString("pos_%1").arg(slot));
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text();
    };
    const std::pair<const char*, std::vector<int>> expected[] = {
        {"F", {0, 1, 2}},      // full forward, forward pockets
        {"HF", {3, 4, 5}},     // centre half-forward, flanks
        {"C", {6, 7, 10}},     // wings, centre
        {"HB", {11, 12, 13}},  // flanks, centre half-back
        {"B", {14, 15, 16}},   // back pockets, full back
        {"R", {8, 9, 17}},     // ruck-rover, rover, ruck
        {"Inter", {18, 19, 20, 21}},
    };
    for (const auto& [heading, places] : expected) {
        for (int slot : places) {
            EXPECT_EQ(lineOf(slot), heading) << "slot " << slot;
            EXPECT_EQ(form.findChild<QLabel*>(QString("pos_%1").arg(slot))->text(),
                      QString("Blues Player%1").arg(slot + 1));
        }
    }
}

}  // namespace
}  // namespace quendara
