#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/ui/Failure.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;

namespace {

// The player reads the error's own words whether the game (Windows-1252) or
// the system (UTF-8, a path in it) wrote them, between the block's own words.
TEST(FailureText, ReadsTheErrorInEitherEncodingBetweenTheFormsWords) {
    const std::filesystem::filesystem_error systemError(
        "cannot open", std::filesystem::path(reinterpret_cast<const char*>(u8"Café/teamdata.dat")),
        std::make_error_code(std::errc::no_such_file_or_directory));
    struct Case {
        std::exception_ptr error;
        QString lead, close, expected;
    };
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("Caf\xE9 O\x92"
                                                    "Brien is injured")),
         {},
         {},
         QString::fromUtf8("Café O’Brien is injured")},
        {std::make_exception_ptr(std::runtime_error("disk full")), "The import failed: ", "\n\nNothing was changed.",
         "The import failed: disk full\n\nNothing was changed."},
        {std::make_exception_ptr(systemError), {}, {}, QString::fromUtf8(systemError.what())},
    };
    for (const Case& c : cases) {
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(failureText(e, c.lead, c.close).toStdString(), c.expected.toStdString());
        }
    }
    EXPECT_TRUE(failureText(systemError).contains(QString::fromUtf8("Café"))) << systemError.what();
}

// Every catch block's one handler: a warning box titled for the work, the
// error's words between the block's own; an error with no words of its own
// still says which work failed.
TEST(ReportFailure, TitlesTheBoxForTheWorkAndShowsWhatFailed) {
    struct Case {
        const char* doing;
        const char* what;
        QString lead, close;
        const char* expected;
    };
    const Case cases[] = {
        {"Backup Career", "disk full", {}, {}, "disk full"},
        {"Roster Import", "seasonStats.mdb: database is locked", "The import failed: ", "\nNothing was changed.",
         "The import failed: seasonStats.mdb: database is locked\nNothing was changed."},
        {"Draft", "", {}, {}, "Draft failed."},
        {"Save Script", "  ", "Error: ", {}, "Error: Save Script failed."},
    };
    for (const Case& c : cases) {
        test::ScriptedPrompts prompts;
        reportFailure(prompts, nullptr, c.doing, std::runtime_error(c.what), c.lead, c.close);
        ASSERT_EQ(prompts.shown.size(), 1u) << c.doing;
        const auto& box = prompts.shown[0];
        EXPECT_EQ(box.kind, test::ScriptedPrompts::Kind::Message) << c.doing;
        EXPECT_EQ(box.icon, Prompts::Icon::Warning) << c.doing;
        EXPECT_EQ(box.title, c.doing);
        EXPECT_EQ(box.text, c.expected) << c.doing;
    }
}

// A box the test's script did not expect fails the test, naming the box,
// and is answered as a cautious player would: No, Cancel, nothing chosen.
TEST(ScriptedPrompts, FailsNamingABoxItHasNoAnswerFor) {
    test::ScriptedPrompts scripted;
    Prompts& prompts = scripted;  // as the forms see it
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(prompts.askYesNo(nullptr, "Delete Career", "Are you sure?")),
                            "unexpected question \"Delete Career\": Are you sure?");
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(prompts.askYesNoCancel(nullptr, "Save Changes", "Save first?"), Prompts::Answer::Cancel),
        "unexpected question \"Save Changes\": Save first?");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(prompts.askText(nullptr, "Copy List", "Enter name of new list", "main")),
                            "unexpected input box \"Copy List\": Enter name of new list");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(prompts.chooseFile(nullptr, "Open", "/tmp", "*.qzs").isEmpty()),
                            "unexpected file chooser \"Open\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(prompts.chooseFolder(nullptr, "Scripts", "/tmp").isEmpty()),
                            "unexpected folder chooser \"Scripts\"");
    EXPECT_EQ(scripted.shown.size(), 5u) << "each box is recorded all the same";

    // Scripted answers are taken in order; a message needs none.
    scripted.answers = {Prompts::Answer::Yes, Prompts::Answer::No};
    scripted.texts = {QString("mine")};
    prompts.inform(nullptr, "Backup Career", "Backup Created!");
    EXPECT_TRUE(prompts.askYesNo(nullptr, "Restore Career", "Revert?"));
    EXPECT_FALSE(prompts.askOkCancel(nullptr, "Scouting", "Lock in?"));
    EXPECT_EQ(prompts.askText(nullptr, "Settings file", "Name"), QString("mine"));
}

}  // namespace
