// Closing an editor never drops or writes what the player typed without a
// word: by Esc, by the window's close box and by its own Close button, each
// editor asks Yes / No / Cancel. Cancel keeps the window and the files, No
// closes with the files as they were, Yes stores the change and closes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <functional>
#include <map>
#include <memory>

#include "EditorFolder.h"
#include "FormTestSupport.h"
#include "data/FileNames.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "editors/ui/DefaultTeamForm.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/NameEditorForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/ReportForm.h"
#include "support/FolderBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using Answer = Prompts::Answer;

// Each test gets a temporary game folder, filled before a form opens. The members are public
// because the editor table below reaches them from lambdas outside the class. A test changes
// scripted.answers between closings of the same form, and shown gathers the boxes until it is
// cleared.
class ClosingEditors : public ::testing::Test {
public:
    void SetUp() override {
        // Qt needs the application object before the first widget is built.
        test::ensureApplication();
        test::makeEditorFolder(dir.path());
        // The Cats' default team and name list, for the default team editor.
        const fs::path cats = dir.path() / "lists" / "main" / "Cats";
        fs::create_directories(cats);
        std::string def = "Cats Default Team\r\n";
        std::string list;
        // The first 22 of 25 go into the default team as well as the list, which leaves Cat
        // Number23 to 25 as reserves: one for each of the three swaps made later.
        for (int i = 1; i <= 25; ++i) {
            const std::string n = "Cat Number" + std::to_string(i);
            if (i <= 22) def += n + "\r\n";
            list += n + "\r\n";
        }
        writeFileAtomic(cats / clubDefaultFile("Cats"), def);
        writeFileAtomic(cats / clubTextFile("Cats"), list);
    }
    // Every file of the game folder, byte for byte.
    std::map<std::string, std::string> files() const { return test::folderBytes(dir.path()); }
    fs::path dirPath() const { return dir.path(); }
    fs::path listDb() const { return dir.path() / "lists" / "main" / "seasonStats.mdb"; }
    // Opens the database anew for each call, so it sees what was written to disk and not what a
    // form holds. A column name cannot be a bound parameter, so it is quoted, while the player's
    // name is bound. A name with no row has to give null, which the name editor's check relies on.
    SqlValue ratingOf(const char* column, const std::string& name) const {
        return Database(listDb(), OpenMode::ReadOnly)
            .scalar(std::string("SELECT ") + quoteIdentifier(column) + " FROM Ratings WHERE Name = ?", {name});
    }
    // setCurrentIndex does not emit activated, the signal a user's choice sends, so it is emitted
    // here. A missing item fails the test, but ASSERT leaves just this function and the caller
    // carries on.
    static void choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // Leaves message boxes out, so a refusal or notice does not count as having asked.
    std::vector<std::string> questions() const { return scripted.said(test::ScriptedPrompts::Kind::Question); }

    test::TempDir dir;
    test::ScriptedPrompts scripted;
    Random random{5};
};

// An editor, the change typed into it (the n-th of its kind) and whether
// that change is stored.
struct Editor {
    const char* what;
    // The object name of the button, which differs between editors: cmdClose, Command1 or
    // Command2.
    const char* closeButton;
    std::function<std::unique_ptr<QDialog>(ClosingEditors&)> open;
    // n varies the value, because retyping what an earlier round stored would be no change.
    std::function<void(QDialog&, int n)> change;
    // Judged from the files, so it holds after the form is gone.
    std::function<bool(const ClosingEditors&, int n)> stored;
};

std::string injuryName(int n) { return "turf toe " + std::to_string(n); }
// Round 1 picks Luke Parkes0, the name round 0 stored, and types Luke Parkes1, so the rounds have
// to run in the order 0, 1, 2.
std::string renamed(int n) { return "Luke Parkes" + std::to_string(n); }

void typeInto(QDialog& form, const char* box, const QString& text) {
    auto* edit = form.findChild<QLineEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    edit->setText(text);
}

// The table is built before main, when no application exists, so the widgets are created inside
// the lambdas and not here. The rows share one folder and run in this order: the player editor
// needs Luke Parker under that name, so it has to come before the name editor, which renames him.
const Editor kEditors[] = {
    {"player editor, a loaded player's height", "cmdClose",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         auto form = std::make_unique<PlayerEditorForm>(c.dir.path(), c.random, nullptr, c.scripted,
                                                        [](QWidget*, const std::string&) {});
         ClosingEditors::choose(form->findChild<QComboBox*>("cmbTeam"), "Swans");
         ClosingEditors::choose(form->findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
         test::buttonOf(*form, "cmdBegin")->click();
         return form;
     },
     [](QDialog& form, int n) {
         // Rounds store 170, 171 and 172, so the height typed differs from the one the round
         // before saved.
         ClosingEditors::choose(form.findChild<QComboBox*>("cmbPHeight"), QString::number(170 + n));
     },
     [](const ClosingEditors& t, int n) { return t.ratingOf("height", "Luke Parker").toInt() == 170 + n; }},
    {"grid player editor, a cell", "cmdClose",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         return std::make_unique<PlayerGridForm>(c.dir.path(), nullptr, c.scripted);
     },
     [](QDialog& form, int n) {
         auto& grid = static_cast<PlayerGridForm&>(form);
         PlayerGridModel& model = grid.ratingsModel();
         const auto& columns = model.rows().columns;
         const int speed = static_cast<int>(std::find(columns.begin(), columns.end(), "Speed") - columns.begin());
         // The row is made current before the edit because the grid holds a row's edits until it
         // is left. Row 0 must be Ben Smith, whose rating the check reads.
         form.findChild<QTableView*>("grdRatings")->setCurrentIndex(model.index(0, speed));
         ASSERT_TRUE(model.setData(model.index(0, speed), QString::number(80 + n), Qt::EditRole));
     },
     [](const ClosingEditors& t, int n) { return t.ratingOf("Speed", "Ben Smith").toInt() == 80 + n; }},
    {"injury editor, an injury typed in Add Injury", "cmdClose",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         return std::make_unique<InjuryForm>(c.dir.path(), nullptr, c.scripted);
     },
     [](QDialog& form, int n) { typeInto(form, "txtInjuryName", QString::fromStdString(injuryName(n))); },
     [](const ClosingEditors& t, int n) {
         // A new injury is appended, so it is the last kind. A table that cannot be read counts as
         // not stored.
         const auto table = readInjuryFile(t.dirPath() / "data" / kInjuriesFile);
         return table && table->kinds.back().name == injuryName(n);
     }},
    {"report editor, an offence's weeks typed in Edit Report", "cmdClose",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         auto form = std::make_unique<ReportForm>(c.dir.path(), nullptr, c.scripted);
         test::clickRow(form->findChild<QListWidget*>("lstReports"), 0);
         return form;
     },
     [](QDialog& form, int n) { typeInto(form, "txtAvgDaysE", QString::number(2 + n)); },
     [](const ClosingEditors& t, int n) {
         const auto table = readReportFile(t.dirPath() / "data" / kReportsFile);
         return table && table->kinds.front().avgWeeks == static_cast<float>(2 + n);
     }},
    {"location editor, a state typed in Add State", "Command1",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         return std::make_unique<LocationForm>(c.dir.path(), "main", nullptr, c.scripted);
     },
     [](QDialog& form, int n) { typeInto(form, "txtStateName", "Mars" + QString::number(n)); },
     [](const ClosingEditors& t, int n) {
         const auto table = readStateFile(t.dirPath() / "data" / kStatesFile);
         return table && table->states.back().name == "Mars" + std::to_string(n);
     }},
    {"name editor, a player's new name", "cmdClose",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         auto form =
             std::make_unique<NameEditorForm>(c.dir.path(), nullptr, c.scripted, [](QWidget*, const std::string&) {});
         ClosingEditors::choose(form->findChild<QComboBox*>("cmbTeam"), "Swans");
         return form;
     },
     [](QDialog& form, int n) {
         // Each Yes renames him again.
         ClosingEditors::choose(form.findChild<QComboBox*>("cmbPlayer"),
                                QString::fromStdString(n == 0 ? std::string("Luke Parker") : renamed(n - 1)));
         typeInto(form, "txtPlayer", QString::fromStdString(renamed(n)));
     },
     [](const ClosingEditors& t, int n) { return !t.ratingOf("team", renamed(n)).isNull(); }},
    {"default team editor, a swap", "Command2",
     [](ClosingEditors& t) -> std::unique_ptr<QDialog> {
         auto& c = t;
         auto form = std::make_unique<DefaultTeamForm>(c.dir.path(), nullptr, c.scripted);
         // No club is picked first: the form has to offer the Cats by itself, whose files SetUp
         // made.
         test::buttonOf(*form, "cmdGo")->click();
         return form;
     },
     [](QDialog& form, int n) {
         // Ticking a reserve and then the first player swaps them. Round 0 brings Cat Number23 to
         // the top and sends Cat Number1 to the reserves; box 1 is then still Cat Number24 for
         // round 1, and box 2 is Cat Number25 for round 2.
         form.findChild<QCheckBox*>("resCheck_" + QString::number(n))->click();
         form.findChild<QCheckBox*>("moveCheck_0")->click();
     },
     [](const ClosingEditors& t, int n) {
         const auto bytes = readFileBytes(t.dirPath() / "lists" / "main" / "Cats" / clubDefaultFile("Cats"));
         const std::string text(bytes.begin(), bytes.end());
         // The closing line break makes the whole name match, not just its start.
         return text.starts_with("Cats Default Team\r\nCat Number" + std::to_string(23 + n) + "\r\n");
     }},
};

enum class Way { Escape, CloseBox, CloseButton };

// The three reach a dialog differently: QDialog by default turns Escape into reject(), close()
// sends a close event, and the button runs its own click handler. A form that asks on one route
// could still drop changes on another.
void closeBy(QDialog& form, Way way, const char* closeButton) {
    switch (way) {
    case Way::Escape: test::pressKey(&form, Qt::Key_Escape); break;
    case Way::CloseBox: form.close(); break;
    case Way::CloseButton: test::buttonOf(form, closeButton)->click(); break;
    }
}

// Runs seven editors through three ways of closing in one folder. For each pair, one form is
// cancelled and then closed with No, and a second, opened afresh, is closed with Yes, so the next
// round starts from the stored change.
TEST_F(ClosingEditors, EveryEditorAsksBeforeItsTypedChangesAreDroppedOrWritten) {
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Escape, "Esc"}, {Way::CloseBox, "close box"}, {Way::CloseButton, "Close"}};
    for (const Editor& e : kEditors) {
        // n picks both the way of closing and the value typed: round 0 is Esc, round 1 the close
        // box, round 2 the button.
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(std::string(e.what) + ", by " + ways[n].name);
            const Way way = ways[n].way;
            {
                auto form = e.open(*this);
                form->show();
                e.change(*form, n);
                // Taken after opening and typing, so a difference is the work of the closing
                // alone.
                const auto before = files();
                const std::size_t asked = questions().size();
                scripted.answers = {Answer::Cancel};
                closeBy(*form, way, e.closeButton);
                if (questions().size() != asked + 1) {
                    ADD_FAILURE() << "closed without a word";
                    // An answer that was not asked for would otherwise be given to a later
                    // question. The continue goes on with the next round of the same editor.
                    scripted.answers.clear();
                    continue;
                }
                EXPECT_EQ(scripted.shown.back().title, "Save Changes");
                EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window";
                // Compared inside EXPECT_TRUE, so a failure does not print the whole folder's
                // contents.
                EXPECT_TRUE(files() == before) << "Cancel wrote";
                // Cancel kept the typed change, so the same form has to ask again.
                scripted.answers = {Answer::No};
                closeBy(*form, way, e.closeButton);
                EXPECT_FALSE(form->isVisible()) << "No closes";
                EXPECT_TRUE(files() == before) << "No wrote";
                EXPECT_FALSE(e.stored(*this, n));
            }
            auto form = e.open(*this);
            form->show();
            e.change(*form, n);
            scripted.answers = {Answer::Yes};
            closeBy(*form, way, e.closeButton);
            EXPECT_FALSE(form->isVisible()) << "Yes closes: " << scripted.shown.back().text;
            EXPECT_TRUE(e.stored(*this, n)) << "Yes did not store";
            // The Yes is used up when the question takes it. An answer left over would mean the
            // window closed without asking.
            EXPECT_TRUE(scripted.answers.empty());
        }
    }
}

// A player made with NEW is in no list until saved: closing asks even when
// no box was touched.
TEST_F(ClosingEditors, APlayerMadeWithNewIsAskedAboutBeforeHeIsDropped) {
    // The name goes in after NEW is chosen and before cmdBegin, which opens the new player under
    // it.
    auto makeNew = [](PlayerEditorForm& form, const std::string& name) {
        form.show();
        choose(form.findChild<QComboBox*>("cmbTeam"), "Cats");
        choose(form.findChild<QComboBox*>("cmbPlayer"), "NEW");
        form.findChild<QLineEdit*>("txtPlayer")->setText(QString::fromStdString(name));
        test::buttonOf(form, "cmdBegin")->click();
    };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Escape, "Esc"}, {Way::CloseBox, "close box"}, {Way::CloseButton, "Close"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        PlayerEditorForm form(dir.path(), random, nullptr, scripted, [](QWidget*, const std::string&) {});
        makeNew(form, "Nick Newman");
        const auto before = files();
        scripted.answers = {Answer::Cancel};
        closeBy(form, w.way, "cmdClose");
        ASSERT_FALSE(questions().empty()) << "closed without a word";
        EXPECT_EQ(questions().back(), "Do you wish to save the changes to Nick Newman (NEW)?");
        EXPECT_TRUE(form.isVisible());
        scripted.answers = {Answer::No};
        closeBy(form, w.way, "cmdClose");
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(files() == before);
        // Without this the emptiness check above would pass in the next round on this round's
        // questions.
        scripted.shown.clear();
    }
    // Yes saves him, once his save has what it needs.
    PlayerEditorForm form(dir.path(), random, nullptr, scripted, [](QWidget*, const std::string&) {});
    makeNew(form, "Nick Newman");
    // The four shares add up to 4 x 25 = 100.
    for (const char* share : {"cmbPShortPer", "cmbPLongPer", "cmbPHBallPer", "cmbPRunPer"}) {
        choose(form.findChild<QComboBox*>(share), "25");
    }
    // The element type comes from the first entry, the one that names std::pair; the other braces
    // convert to it.
    for (const auto& [box, item] : {std::pair{"cmbPDay", "14"}, {"cmbPMonth", "3"}, {"cmbPYear", "2001"}}) {
        choose(form.findChild<QComboBox*>(box), item);
    }
    scripted.answers = {Answer::Yes};
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ratingOf("team", "Nick Newman").toText(), "Cats");
}

// Yes checks every typed frame before any is written: one refused keeps
// the window open and the files as they were, naming the box.
TEST_F(ClosingEditors, AChangeRefusedOnClosingKeepsTheWindowAndWritesNothing) {
    // Each case puts a change that could be stored beside one that must be refused. An editor that
    // saved frame by frame could write the good one before it met the bad one, and the comparison
    // of files would show it.
    const struct {
        const char* what;
        std::function<std::unique_ptr<QDialog>()> open;
        const char* names;  // a part of the refusal
    } cases[] = {
        {"injury editor: a fine edit beside an Add with Chance -5",
         [this]() -> std::unique_ptr<QDialog> {
             auto form = std::make_unique<InjuryForm>(dir.path(), nullptr, scripted);
             test::clickRow(form->findChild<QListWidget*>("lstInjury"), 0);
             typeInto(*form, "txtAvgDaysE", "30");
             typeInto(*form, "txtInjuryName", "turf toe");
             typeInto(*form, "txtChance", "-5");
             return form;
         },
         "Chance must be a number from 0 to 100"},
        {"location editor: a fine town beside a state with no name",
         [this]() -> std::unique_ptr<QDialog> {
             auto form = std::make_unique<LocationForm>(dir.path(), "main", nullptr, scripted);
             test::clickRow(form->findChild<QListWidget*>("lstStates"), 0);
             typeInto(*form, "txtTownName", "Gungahlin North");
             typeInto(*form, "txtStateChance", "10");
             return form;
         },
         "No state name entered"},
        {"name editor: a fine player's name beside a club's that cannot be a folder",
         [this]() -> std::unique_ptr<QDialog> {
             auto form =
                 std::make_unique<NameEditorForm>(dir.path(), nullptr, scripted, [](QWidget*, const std::string&) {});
             choose(form->findChild<QComboBox*>("cmbTeam"), "Swans");
             typeInto(*form, "txtPlayer", "Luke Parkes");
             // The slash would split the name into two folders, so the club cannot have it.
             typeInto(*form, "txtTeam", "Swans/Hawks");
             return form;
         },
         "Invalid Team Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = c.open();
        form->show();
        const auto before = files();
        scripted.answers = {Answer::Yes};
        form->close();
        EXPECT_TRUE(form->isVisible());
        ASSERT_FALSE(scripted.shown.empty());
        EXPECT_NE(scripted.shown.back().text.find(c.names), std::string::npos) << scripted.shown.back().text;
        EXPECT_TRUE(files() == before) << "a file changed";
        // The typed text is still there after the refusal, so closing asks again; No then drops
        // it.
        scripted.answers = {Answer::No};
        form->close();
        EXPECT_FALSE(form->isVisible());
    }
}

// A row holding edits not yet written says so in its heading, at once.
TEST_F(ClosingEditors, GridMarksARowHoldingEditsInItsHeading) {
    PlayerGridForm form(dir.path(), nullptr, scripted);
    PlayerGridModel& model = form.ratingsModel();
    auto* view = form.findChild<QTableView*>("grdRatings");
    const auto& columns = model.rows().columns;
    const int speed = static_cast<int>(std::find(columns.begin(), columns.end(), "Speed") - columns.begin());
    // headerDataChanged carries orientation, first and last section; the checks below read the
    // first two as arguments 0 and 1.
    QSignalSpy headings(&model, &QAbstractItemModel::headerDataChanged);
    view->setCurrentIndex(model.index(1, speed));
    ASSERT_TRUE(model.setData(model.index(1, speed), "81", Qt::EditRole));
    ASSERT_EQ(headings.count(), 1);
    EXPECT_EQ(headings[0][0].value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_EQ(headings[0][1].toInt(), 1);
    EXPECT_TRUE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString().startsWith(QStringLiteral("✎")));
    // Written when the row is left: the mark goes.
    view->setCurrentIndex(model.index(2, speed));
    // Leaving row 1 writes it and sends a second signal, which tells the view to draw the heading
    // again without the mark.
    EXPECT_EQ(headings.count(), 2);
    EXPECT_FALSE(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString().startsWith(QStringLiteral("✎")));
}

// NEW never shows the last player's pages under his name, and each of the
// editor's buttons has a key of its own.
TEST_F(ClosingEditors, PlayerEditorsNewShowsNoOtherPlayersPagesAndEveryButtonHasItsOwnKey) {
    PlayerEditorForm form(dir.path(), random, nullptr, scripted, [](QWidget*, const std::string&) {});
    form.show();
    auto* caption = form.findChild<QLabel*>("lblPageCaption");
    auto* pages = form.findChild<QStackedWidget*>("pages");
    choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    // Moves off the details page, so that a leftover Ratings page would be noticed when NEW is
    // chosen.
    test::buttonOf(form, "cmdNextSeason")->click();
    EXPECT_EQ(caption->text(), "Ratings - Luke Parker");

    const QSize size = form.size();
    choose(form.findChild<QComboBox*>("cmbPlayer"), "NEW");
    EXPECT_EQ(form.size(), size) << "the window keeps its size";
    EXPECT_TRUE(questions().empty()) << "nothing changed: nothing to ask";
    EXPECT_FALSE(form.playerOpen());
    EXPECT_FALSE(pages->isVisible());
    EXPECT_FALSE(caption->isVisible() && caption->text().contains("Luke Parker"));
    form.findChild<QLineEdit*>("txtPlayer")->setText("Nick Newman");
    test::buttonOf(form, "cmdBegin")->click();
    // A newly opened player starts on the details page although Ratings was the last one shown.
    EXPECT_EQ(caption->text(), "Player Details - Nick Newman (NEW)");

    // A changed player is asked about first; Cancel keeps him open and chosen.
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    // This No is for Nick Newman, unsaved and still open when cmdBegin goes to load Luke Parker.
    scripted.answers = {Answer::No};
    test::buttonOf(form, "cmdBegin")->click();
    choose(form.findChild<QComboBox*>("cmbPHeight"), "175");
    scripted.answers = {Answer::Cancel};
    // Here the choice of NEW asks at once, without cmdBegin. After Cancel the box has to go back
    // to Luke Parker, the player still open.
    choose(form.findChild<QComboBox*>("cmbPlayer"), "NEW");
    ASSERT_FALSE(questions().empty());
    EXPECT_EQ(questions().back(), "Do you wish to save the changes to Luke Parker?");
    EXPECT_TRUE(form.playerOpen());
    EXPECT_EQ(form.findChild<QComboBox*>("cmbPlayer")->currentText(), "Luke Parker");
    EXPECT_EQ(caption->text(), "Player Details - Luke Parker");

    // Qt makes the character after & a button's Alt key, whatever its case, hence toUpper:
    // "&Close" would take C. The search includes buttons on hidden pages, so two pages cannot
    // share a key either.
    std::map<QChar, QString> keys;
    for (const QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        const QString text = b->text();
        const qsizetype amp = text.indexOf('&');
        if (amp < 0 || amp + 1 >= text.size()) continue;
        const QChar key = text[amp + 1].toUpper();
        EXPECT_FALSE(keys.contains(key)) << "Alt+" << QString(key).toStdString() << ": " << keys[key].toStdString()
                                         << " and " << text.toStdString();
        keys[key] = text;
    }
}

}  // namespace
}  // namespace quendara
