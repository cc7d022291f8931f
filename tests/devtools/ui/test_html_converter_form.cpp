/*
 * Runs the converter form on a new career stats database in a temporary folder, with queued paths
 * in place of file dialogs. open() fills the queue, collects message boxes in shown and returns
 * the form; click() presses a button by its object name, and careerStats() looks at the result. A
 * job that asks for a source uses up one answer, so the queue must follow the order of the clicks.
 * The size of shown tells whether a job reported at all.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <deque>

#include "../StatsPageFixtures.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "devtools/CareerStats.h"
#include "devtools/ui/HtmlConverterForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;
namespace t = quendara::test;

namespace {

// A converter's report: its words and the long list behind its details.
struct Shown {
    QString title;
    QString text;
    QString details;
};

class HtmlConverterFormTest : public ::testing::Test {
protected:
    HtmlConverterFormTest() {
        fs::create_directories(tmp.path() / "data");
        // A local connection, closed when the constructor ends, so the form does not meet a handle
        // left open here.
        Database db(tmp.path() / "data" / std::string(kCareerStatsDb), OpenMode::Create);
        careerstats::createCareerStatsDb(db);
    }
    // The folders and files chosen in order; an empty one cancels the chooser.
    std::unique_ptr<HtmlConverterForm> open(const std::deque<fs::path>& answers) {
        for (const fs::path& p : answers) prompts.paths.push_back(QString::fromStdString(p.string()));
        prompts.onShow = [this](QWidget*, const t::ScriptedPrompts::Shown& box) {
            // Choosers reach this hook too; keeping them would upset the counts the tests make.
            if (box.kind == t::ScriptedPrompts::Kind::Message)
                shown.push_back({QString::fromStdString(box.title), QString::fromStdString(box.text),
                                 QString::fromStdString(box.details)});
        };
        return std::make_unique<HtmlConverterForm>(tmp.path(), nullptr, prompts);
    }
    static void click(HtmlConverterForm& form, const char* name) {
        auto* b = form.findChild<QPushButton*>(name);
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // Each call opens a new connection and so reads what the job has stored in the file.
    Database careerStats() { return Database(tmp.path() / "data" / std::string(kCareerStatsDb)); }

    t::TempDir tmp;
    std::vector<Shown> shown;
    t::ScriptedPrompts prompts;
};

TEST_F(HtmlConverterFormTest, EachJobAsksForItsSourceAndSaysHowItWent) {
    const fs::path file = tmp.path() / "season.txt";
    t::writeText(file, t::kMatchHeading + "\n" + t::matchLine("Abc Def", "GE", "ES", "GF") + "\n");
    const fs::path pages = tmp.path() / "pages";
    t::writeText(pages / "Ghi_Jkl.html", t::matchPage({t::matchRow("Carlton", "2003", "ES", t::someValues())}));
    t::writeText(pages / "Cut_Off.html", "<html>\n");
    // One answer for each click below: the text file, a cancelled choice, the folder of pages, and
    // the text file again for the second Command8.
    auto form = open({file, {}, pages, file});
    EXPECT_EQ(form->objectName(), "Form53");
    EXPECT_EQ(form->windowTitle(), "HTML to Table Converter");

    click(*form, "Command8");
    ASSERT_EQ(shown.size(), 1u);
    // The heading line counts as processed too, so one match gives a total of 2.
    EXPECT_EQ(shown[0].text, "Done: Total Lines Processed: 2");
    // The round text GF is stored as the number 27.
    EXPECT_EQ(careerStats().scalar("SELECT Rnd FROM \"Abc Def\"").toInt(), 27);

    click(*form, "Command11");  // cancelled: nothing runs
    EXPECT_EQ(shown.size(), 1u);

    click(*form, "Command1");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].text.startsWith("Done"));
    // The cut-off page is named in the details and does not stop the other page from being
    // converted.
    EXPECT_NE(shown[1].details.indexOf("Cut_Off.html"), -1);
    EXPECT_EQ(form->findChild<QListWidget*>("File1")->count(), 2);
    // The underscore in the page's file name becomes a space in the table name.
    EXPECT_TRUE(careerStats().hasTable("Ghi Jkl"));

    // One bad line refuses the whole file: its good lines are not kept either.
    t::writeText(file,
                 t::matchLine("Abc Def", "GE", "ES", "1") + "\n" + t::matchLine("Abc Def", "GE", "ES", "Z9") + "\n");
    click(*form, "Command8");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[2].text.indexOf("line 2"), -1) << shown[2].text.toStdString();
    EXPECT_NE(shown[2].text.indexOf("Nothing was changed"), -1);
    EXPECT_EQ(careerStats().scalar("SELECT COUNT(*) FROM \"Abc Def\"").toInt(), 1);
}

// "Convert Player Total Stats" reads the page it is given and says how far
// it got; it stores nothing, and a missing page is named.
TEST_F(HtmlConverterFormTest, PlayerTotalsAreReadFromTheChosenPageAndNothingIsStored) {
    const fs::path page = tmp.path() / "totals" / "2019.html";
    t::writeText(page,
                 "<table><tr><td width=200>Al Bee</td><td>Cats</td><td width=150>&nbsp;</td><td>12</td>"
                 "<td>Rebnd</td><td>99</td></tr></table>");
    // sqlite_master has a row for each table and index, so an equal count at the end means the job
    // created none.
    const auto tablesBefore = careerStats().scalar("SELECT COUNT(*) FROM sqlite_master").toInt();
    const fs::path missing = tmp.path() / "totals" / "2018.html";
    auto form = open({page, missing, {}});
    auto* button = form->findChild<QPushButton*>("Command7");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Convert Player Total Stats");

    click(*form, "Command7");
    ASSERT_EQ(shown.size(), 1u);
    // The page holds six cells but the report says four, because reading stops at the heading row.
    EXPECT_EQ(shown[0].text.toStdString(),
              "Read 4 cells of " + page.string() + ", up to its heading row.\nNothing was stored.");
    click(*form, "Command7");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].text.indexOf(QString::fromStdString(missing.string())), -1) << shown[1].text.toStdString();
    EXPECT_NE(shown[1].text.indexOf("Nothing was stored"), -1);
    // Trying to read a missing page must not create it.
    EXPECT_FALSE(fs::exists(missing));
    click(*form, "Command7");  // cancelled: nothing read
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(careerStats().scalar("SELECT COUNT(*) FROM sqlite_master").toInt(), tablesBefore);
}

TEST_F(HtmlConverterFormTest, NameCheckListsPlayersWithoutATable) {
    {
        // The inner block closes this connection before the form opens.
        Database db = careerStats();
        db.exec("INSERT INTO \"2009\" (Name) VALUES ('Abc Def'), ('Ghi Jkl')");
        // Both names are in the 2009 table, but only Abc Def gets a table of his own, which leaves
        // Ghi Jkl as the one to report.
        careerstats::ensureRealGameTable(db, "Abc Def");
    }
    // This job works from the database alone and asks for no file, so the queue is empty.
    auto form = open({});
    click(*form, "Command5");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].details, "Ghi Jkl\n");
}

}  // namespace
