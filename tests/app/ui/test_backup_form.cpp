/*
 * Drives the career backup form through its own buttons and checks the boxes it shows and the
 * folders it leaves. Each test starts from a temporary season folder with one career, Blues, and
 * an empty backup folder. The form gets its copy function and its prompts from the fixture, so a
 * test can make copying fail or script the answers. A test picks an option first and then presses
 * the go button, which acts on the option chosen last.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "UiTestSupport.h"
#include "app/ui/BackupForm.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using quendara::BackupForm;
using quendara::test::ScriptedPrompts;

namespace {

// Replaces a file that is already there. Binary mode and the string's own length keep each byte as
// given, including a zero byte.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class BackupFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        season = tmp.path() / "season";
        fs::create_directories(season / "backup");
        writeFile(season / "Blues" / "SeasonData.dat", "week 1");
        // The explicit length of 16 keeps the closing zero byte of the SQLite header; without it
        // the string would end after 15 characters.
        writeFile(season / "Blues" / "data" / "seasonStats.mdb", std::string("SQLite format 3\0", 16));
    }

    // The copy function holds a pointer to the fixture, so the form must be gone before the
    // fixture is. The tests ensure this by keeping the form in a local variable.
    std::unique_ptr<BackupForm> open() {
        auto form = std::make_unique<BackupForm>(
            season,
            [this](const fs::path& from, const fs::path& to) {
                // Read at each copy, so the flag takes effect whenever a test sets it.
                if (failCopy) {
                    throw std::runtime_error("disk full");
                }
                // Without an overwrite option this throws if the target exists, so a repeated
                // backup passes only if the form never copies onto an old file.
                fs::copy_file(from, to);
            },
            dialogs, nullptr, [](const fs::path&) { return std::optional<std::string>(); });
        return form;
    }

    template <class T>
    static T* child(QWidget* form, const char* name) {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void choose(BackupForm* form, const char* option) { child<QRadioButton>(form, option)->click(); }
    // The click runs the form's handler before it returns, so the boxes can be checked straight
    // afterwards.
    void go(BackupForm* form) { child<QPushButton>(form, "cmdGo")->click(); }

    quendara::test::TempDir tmp;
    fs::path season;
    ScriptedPrompts dialogs;
    bool failCopy = false;
};

TEST_F(BackupFormTest, OpensWithTheOptionsAndHiddenCareerFrame) {
    auto form = open();
    EXPECT_EQ(form->objectName(), "Form35");
    EXPECT_EQ(form->windowTitle(), "Career Backup/Restore/Delete");
    auto* frame = child<QGroupBox>(form.get(), "fraCareer");
    // isHidden reports explicit hiding and works on a form that was never shown, where isVisible
    // would be false for each child.
    EXPECT_TRUE(frame->isHidden());
    choose(form.get(), "optRestore");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(child<QPushButton>(form.get(), "cmdGo")->text(), "Restore Career from Backup");
    auto* list = child<QComboBox>(form.get(), "cmbSeasonSlot");
    // The season folder also holds backup, which must not be offered as a career.
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), "Blues");
    EXPECT_TRUE(child<QLabel>(form.get(), "lblcareers")->isHidden());
}

TEST_F(BackupFormTest, NoCareersShowsTheNotice) {
    // Only the backup folder is left, which does not count as a career.
    fs::remove_all(season / "Blues");
    auto form = open();
    choose(form.get(), "optBackup");
    EXPECT_FALSE(child<QLabel>(form.get(), "lblcareers")->isHidden());
    EXPECT_TRUE(child<QComboBox>(form.get(), "cmbSeasonSlot")->isHidden());
    EXPECT_TRUE(child<QPushButton>(form.get(), "cmdGo")->isHidden());
}

TEST_F(BackupFormTest, BackupTwiceReportsSuccessEachTime) {
    auto form = open();
    choose(form.get(), "optBackup");
    go(form.get());
    // Changes the career between the two backups, so the text read at the end tells which one was
    // kept.
    writeFile(season / "Blues" / "SeasonData.dat", "week 5");
    go(form.get());
    // Each backup shows two boxes, the second being the outcome, so the outcomes are at indexes 1
    // and 3.
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[1].text, "Backup Created!");
    EXPECT_EQ(dialogs.shown[3].text, "Backup Created!");
    for (const auto& s : dialogs.shown) {
        EXPECT_EQ(s.text.find("MS-DOS"), std::string::npos) << s.text;
    }
    std::ifstream in(season / "backup" / "Blues" / "SeasonData.dat");
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "week 5");
}

TEST_F(BackupFormTest, CopyFailureIsReportedNotCreated) {
    failCopy = true;
    auto form = open();
    choose(form.get(), "optBackup");
    go(form.get());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Backup Failed");
    EXPECT_NE(dialogs.shown[1].text.find("disk full"), std::string::npos);
    // A failed copy must not leave a partial folder that could pass for a backup.
    EXPECT_FALSE(fs::exists(season / "backup" / "Blues"));
}

TEST_F(BackupFormTest, RestoreWithoutABackupSaysSo) {
    auto form = open();
    choose(form.get(), "optRestore");
    go(form.get());
    // Said at once: no question about a backup that is not there.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Backup Failed");
    EXPECT_EQ(dialogs.shown[0].text, "No backup has been created for this career");
}

TEST_F(BackupFormTest, RestoreAnsweredNoChangesNothing) {
    auto form = open();
    choose(form.get(), "optBackup");
    go(form.get());
    // This file is not in the backup, so it marks the outcome: it survives a refused restore and
    // disappears in an accepted one, which shows that the career folder is replaced and not merely
    // copied over.
    writeFile(season / "Blues" / "new.txt", "after the backup");
    // Drops the boxes from the backup, so the counts below cover the restore alone.
    dialogs.shown.clear();
    dialogs.answers = {ScriptedPrompts::Answer::No};
    choose(form.get(), "optRestore");
    go(form.get());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(fs::exists(season / "Blues" / "new.txt"));
    dialogs.shown.clear();
    dialogs.answers = {ScriptedPrompts::Answer::Yes};
    go(form.get());
    // The question and the outcome: two boxes for a restore.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.back().text, "Career Restored!");
    EXPECT_FALSE(fs::exists(season / "Blues" / "new.txt"));
}

TEST_F(BackupFormTest, DeleteWithoutABackupDeletesTheCareerQuietly) {
    auto form = open();
    choose(form.get(), "optDelete");
    dialogs.answers = {ScriptedPrompts::Answer::Yes};
    go(form.get());
    // Just the question and the outcome: the absent backup adds no box of its own.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to delete the entire career: Blues");
    EXPECT_EQ(dialogs.shown[1].text, "Career Deleted!");
    EXPECT_FALSE(fs::exists(season / "Blues"));
    EXPECT_FALSE(child<QLabel>(form.get(), "lblcareers")->isHidden()) << "the list is refreshed";
}

}  // namespace
