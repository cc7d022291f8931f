#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>

#include "data/FileNames.h"
#include "matchday/LineupFiles.h"
#include "matchday/ui/MatchPreviewForm.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

// A left press, as the club's caption takes it.
void press(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A club with its line-up shows its names; one without says so over the
// empty ground rather than showing a bare field.
TEST(MatchPreviewForm, AClubWithoutALineupSaysSoOverTheGround) {
    test::TempDir tmp;
    const std::filesystem::path blues = clubFilePath(tmp.path(), "Blues", clubCurrent22File("Blues"));
    std::filesystem::create_directories(blues.parent_path());
    std::vector<std::string> lines{"Blues"};
    for (int i = 1; i <= 22; ++i) lines.push_back("Blues Player" + std::to_string(i));
    std::ofstream(blues, std::ios::binary) << lineupText(lines);

    MatchPreviewForm form(tmp.path(), SeasonPhase::Season, 1);
    std::vector<QString> said;
    form.setMessageSink([&said](const QString&, const QString& text) { said.push_back(text); });
    form.getTeams("Blues", "Cats");
    auto* note = form.findChild<QLabel*>("lblNoLineup");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
    EXPECT_EQ(form.findChild<QLabel*>("pos_0")->text(), "Blues Player1");
    EXPECT_TRUE(said.empty());

    press(form.findChild<QLabel*>("lblt2lineup"));
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Cats have no line-up for this match yet.");
    EXPECT_EQ(form.findChild<QLabel*>("pos_0")->text(), "");
    EXPECT_EQ(said.size(), 1u);  // the missing file is named in a message

    press(form.findChild<QLabel*>("lblt1Lineup"));
    EXPECT_TRUE(note->isHidden());
}

}  // namespace
}  // namespace quendara
