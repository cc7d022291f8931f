// Every editor keeps what is typed or refuses it with a message: text the
// game's files cannot keep and values out of a column's range leave the
// files as they were, and a grid cell never shows what was not stored.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "../test_roster_fixture.h"
#include "EditorFolder.h"
#include "FormTestSupport.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/generation/Templates.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/players/PlayerSheet.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerFactoryForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/ReportForm.h"
#include "editors/ui/SalaryForm.h"
#include "support/FolderBytes.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "tables/FieldText.h"
#include "tables/GameTableAssets.h"
#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"

namespace quendara {
namespace {

// The player editor's four share boxes: short kick, long kick, handball, run.
constexpr std::array<const char*, 4> kShareBoxNames = {"cmbPShortPer", "cmbPLongPer", "cmbPHBallPer", "cmbPRunPer"};

namespace fs = std::filesystem;

// "Ivan Petrov" in Cyrillic: no letter of it fits Windows-1252.
#define QUENDARA_CYRILLIC "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2"
// Built from the same macro as the town refusal below. Being a macro, the name can be joined with
// neighbouring string literals, so the typed text and the expected message cannot drift apart.
const QString kCyrillic = QString::fromUtf8(QUENDARA_CYRILLIC);
// The town's refusal names the box and what was typed.
const char* const kTownRefused = "Town \"" QUENDARA_CYRILLIC "\" holds characters";
// The part of the refusal shared by the injury, report, location and salary cases that type the
// Cyrillic name.
const char* const kUntypable = "Western European";

// Gives each test a filled game folder, prompts that answer by themselves and a record of the
// messages shown. Tests compare files() before and after an action to see whether anything on disk
// changed.
class TypedRefusals : public ::testing::Test {
protected:
    // The application object comes first, since widgets need it. The folder is filled anew for
    // each test, so tests cannot see each other's edits.
    void SetUp() override {
        test::ensureApplication();
        test::makeEditorFolder(dir.path());
    }
    // Every box answered as a user agreeing would; what is said is kept.
    Prompts& prompts() {
        // The set-up happens on the first call only. Later calls return the same prompts and leave
        // a test's scripted answers alone.
        if (!scripted.onShow) {
            scripted.whenDry = Prompts::Answer::Yes;
            scripted.echoProposed = true;
            scripted.dryPath = QString();
            scripted.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
                // Only message boxes go into said. Questions are left out, so a test that cares
                // about them asks scripted for that kind.
                if (box.kind == test::ScriptedPrompts::Kind::Message) said.push_back(QString::fromStdString(box.text));
            };
        }
        return scripted;
    }
    // Every file of the game folder, byte for byte.
    std::map<std::string, std::string> files() const { return test::folderBytes(dir.path()); }
    // Picks an item the way a user does. setCurrentIndex alone does not send activated, so the
    // signal is sent by hand for handlers that listen to it. A missing item fails the test but
    // returns only from this function, and the caller carries on.
    static void choose(QComboBox* box, const QString& text) {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // A name that is not there gives the number of columns, one past the last index. grid and
    // gridRow catch that with a check against columnCount.
    static int columnOf(const PlayerGridModel& model, const char* name) {
        const auto& c = model.rows().columns;
        return static_cast<int>(std::find(c.begin(), c.end(), name) - c.begin());
    }

    test::TempDir dir;
    std::vector<QString> said;
    test::ScriptedPrompts scripted;
    // A fixed seed makes each run draw the same numbers.
    Random random{5};
};

// One attempt to store something that must be refused. The callback takes the base fixture because
// the derived one is declared further down, and the entries in kCases cast it back.
struct Case {
    const char* what;
    // Opens the editor, calls `ready` once the files may no longer change,
    // then types the value and asks the editor to keep it.
    std::function<void(TypedRefusals&, const std::function<void()>& ready)> type;
    const char* message;  // a part of the message shown
};

// Runs the cases. It makes the fixture's protected members public, since the free functions and
// lambdas that drive the editors are not part of the class.
class TypedRefusalsCase : public TypedRefusals {
public:
    // Passes when the case called ready, the last message holds the expected part and the folder
    // is byte for byte as it was at ready. The forms are locals of the callback, so they are
    // closed and destroyed before the files are compared.
    void run(const Case& c) {
        std::map<std::string, std::string> before;
        bool marked = false;
        said.clear();
        // The snapshot is taken when the case says so and not at the start, because some cases
        // first write to the database themselves. Clearing said here keeps messages from opening
        // an editor from passing as the refusal.
        c.type(*this, [&] {
            before = files();
            said.clear();
            marked = true;
        });
        // A helper that stops early on a failed assertion never reaches ready. Without this check,
        // the empty snapshot would give a misleading file failure.
        ASSERT_TRUE(marked) << c.what;
        ASSERT_FALSE(said.empty()) << c.what << ": nothing was said";
        EXPECT_NE(said.back().indexOf(QString::fromUtf8(c.message)), -1) << c.what << ": " << said.back().toStdString();
        // Compared inside EXPECT_TRUE so that a failure does not print the contents of every file.
        EXPECT_TRUE(files() == before) << c.what << ": a file changed";
    }
    using TypedRefusals::choose;
    using TypedRefusals::columnOf;
    using TypedRefusals::dir;
    using TypedRefusals::prompts;
    using TypedRefusals::random;
};

// The player editor with Luke Parker open and `box` typed in, then saved.
void playerEditor(TypedRefusalsCase& t, const std::function<void()>& ready, const char* box, const QString& text) {
    // The last argument is a callback with nothing to do in these tests.
    PlayerEditorForm form(t.dir.path(), t.random, nullptr, t.prompts(), [](QWidget*, const std::string&) {});
    // The team is chosen before the player, and Begin then opens the player picked. ready comes
    // after that, so only typing and saving are judged.
    TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    ready();
    form.findChild<QLineEdit*>(box)->setText(text);
    test::buttonOf(form, "cmdSave")->click();
}

// The player editor with Luke Parker open, his four shares chosen, then saved.
void playerEditorShares(TypedRefusalsCase& t, const std::function<void()>& ready,
                        const std::array<const char*, 4>& shares) {
    PlayerEditorForm form(t.dir.path(), t.random, nullptr, t.prompts(), [](QWidget*, const std::string&) {});
    TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    ready();
    // The values follow the order of kShareBoxNames: {"30", "50", "48", "50"} sets short kick 30,
    // long kick 50, handball 48 and run 50.
    for (std::size_t i = 0; i < shares.size(); ++i) {
        TypedRefusalsCase::choose(form.findChild<QComboBox*>(QString::fromLatin1(kShareBoxNames[i])), shares[i]);
    }
    test::buttonOf(form, "cmdSave")->click();
}

// The grid with the Swans' first row's `column` typed in, then the row left.
void grid(TypedRefusalsCase& t, const std::function<void()>& ready, bool plim, const char* column,
          const QString& text) {
    PlayerGridForm form(t.dir.path(), nullptr, t.prompts());
    PlayerGridModel& model = plim ? form.plimModel() : form.ratingsModel();
    auto* view = form.findChild<QTableView*>(plim ? "grdPlim" : "grdRatings");
    // Leaving the first row means moving to the second, so two rows are needed.
    ASSERT_GE(model.rowCount(), 2);
    const int c = TypedRefusalsCase::columnOf(model, column);
    ASSERT_LT(c, model.columnCount()) << column;
    // Taken before typing, to be compared with what the cell shows after the refusal.
    const QString shown = model.data(model.index(0, c), Qt::DisplayRole).toString();
    ready();
    view->setCurrentIndex(model.index(0, c));
    // The value is refused at once: setData returns false while the row is still current.
    EXPECT_FALSE(model.setData(model.index(0, c), text, Qt::EditRole));
    // The cell keeps what is stored, never the refused text.
    EXPECT_EQ(model.data(model.index(0, c), Qt::DisplayRole).toString(), shown);
    // Moving to row 1 leaves the edited row. The file comparison in run then shows that the
    // refused text was not saved at that point either.
    view->setCurrentIndex(model.index(1, c));
}

// The grid with the Swans' first row's `column` changed to a value the
// column takes, then the row left: the row as a whole is judged.
void gridRow(TypedRefusalsCase& t, const std::function<void()>& ready, const char* column, const QString& text) {
    PlayerGridForm form(t.dir.path(), nullptr, t.prompts());
    PlayerGridModel& model = form.ratingsModel();
    auto* view = form.findChild<QTableView*>("grdRatings");
    const int c = TypedRefusalsCase::columnOf(model, column);
    ASSERT_LT(c, model.columnCount()) << column;
    const QString shown = model.data(model.index(0, c), Qt::DisplayRole).toString();
    ready();
    view->setCurrentIndex(model.index(0, c));
    // Here setData accepts the value, because it is within the column's own range. This is the
    // difference from grid, where the cell itself refuses.
    EXPECT_TRUE(model.setData(model.index(0, c), text, Qt::EditRole));
    // Leaving the row triggers the check of the row as a whole. The refusal puts the old value
    // back, which the next line confirms.
    view->setCurrentIndex(model.index(1, c));
    EXPECT_EQ(model.data(model.index(0, c), Qt::DisplayRole).toString(), shown);
}

// A club of 22 players in the list, for the salary balancer.
void addBlues(const fs::path& gameFolder) {
    // The connection is local and closes on return, before the balancer's form is built.
    Database db(gameFolder / "lists" / "main" / "seasonStats.mdb");
    // Overall falls by one a player: 89 for Player1, 88 for Player2, down to 68 for Player22.
    // Player1 is therefore the best rated, and is the one named in the refusal of a 250 % cap.
    for (int i = 1; i <= 22; ++i) {
        db.exec("INSERT INTO Ratings (team, Name, overall, lineupType, Salary, contract) VALUES (?, ?, ?, 'n', 1, 2)",
                {"Blues", "Blues Player" + std::to_string(i), 90 - i});
    }
}

// The salary balancer with the Blues' 22 players chosen, `box` typed in,
// then Balance pressed.
void salaryBalancer(TypedRefusalsCase& t, const std::function<void()>& ready, const char* box, const QString& text) {
    // The club is added before the form is built, so that it can be chosen there, and before
    // ready, so that the new rows are part of the snapshot.
    addBlues(t.dir.path());
    SalaryForm form(t.dir.path(), t.random, nullptr, t.prompts());
    TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbTeam"), "Blues");
    ready();
    test::editOf(form, box)->setText(text);
    test::buttonOf(form, "Command1")->click();
}

// Each entry holds a label, the steps and a part of the expected message. The entries share one
// game folder and run in this order, so whatever one writes before ready is still there for those
// after it.
const Case kCases[] = {
    {"player editor, town",
     [](TypedRefusals& t, const auto& ready) {
         playerEditor(static_cast<TypedRefusalsCase&>(t), ready, "txtTown", kCyrillic);
     },
     kTownRefused},
    {"player editor, shares adding up to 178",
     [](TypedRefusals& t, const auto& ready) {
         // 30 + 50 + 48 + 50 = 178. Each share is an item its box offers, so only the sum can be
         // refused.
         playerEditorShares(static_cast<TypedRefusalsCase&>(t), ready, {"30", "50", "48", "50"});
     },
     "add up to 100 (Short Kick % 30, Long Kick % 50, Handball % 48, Run % 50: 178)"},
    {"player editor, a share unset",
     [](TypedRefusals& t, const auto& ready) {
         // The three shares that are set already make 100. The refusal shows that an unset share
         // is not taken as 0.
         playerEditorShares(static_cast<TypedRefusalsCase&>(t), ready, {"", "50", "25", "25"});
     },
     "add up to 100 (Short Kick % not set, Long Kick % 50, Handball % 25, Run % 25)."},
    {"player editor, plim",
     [](TypedRefusals& t, const auto& ready) {
         playerEditor(static_cast<TypedRefusalsCase&>(t), ready, "txt_R", "lots");
     },
     "must be a number"},
    // Roster files keep plim points as singles, where 1e39 is infinity.
    {"player editor, plim past a single's range",
     [](TypedRefusals& t, const auto& ready) {
         // 1e39 is a valid number for a double, so a check for digits alone would let it through.
         playerEditor(static_cast<TypedRefusalsCase&>(t), ready, "txt_R", "1e39");
     },
     "Plim Ruck must be a number from -3.402823E+38 to 3.402823E+38 (it reads \"1e39\")."},
    {"player editor, plim past a single's range below",
     [](TypedRefusals& t, const auto& ready) {
         // The same limit at the negative end: -4e38 lies below -3.402823E+38.
         playerEditor(static_cast<TypedRefusalsCase&>(t), ready, "txt_NK", "-4e38");
     },
     "Plim Non Key Position must be a number from -3.402823E+38 to 3.402823E+38 (it reads \"-4e38\")."},
    {"grid, height 999",
     [](TypedRefusals& t, const auto& ready) {
         // The message uses the caption Height and gives the range, 130 to 230, that 999 falls
         // outside.
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "height", "999");
     },
     "Height must be a whole number from 130 to 230"},
    {"grid, crumbs 250",
     [](TypedRefusals& t, const auto& ready) {
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "crumbs", "250");
     },
     "Crumbs must be a whole number from 1 to 99"},
    {"grid, clearance abc",
     [](TypedRefusals& t, const auto& ready) {
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "clearance", "abc");
     },
     "Clearance must be a whole number"},
    {"grid, key position 5",
     [](TypedRefusals& t, const auto& ready) {
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "key pos", "5");
     },
     "Key Position Player"},
    {"grid, state",
     [](TypedRefusals& t, const auto& ready) {
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "State", "Mars");
     },
     "State must be one of"},
    {"grid, birth date",
     [](TypedRefusals& t, const auto& ready) {
         // A well-formed date, refused only because 1850 is before the earliest year taken, 1900.
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "DOB", "1850-01-01");
     },
     "DOB must be a date from 1900"},
    {"grid, town",
     [](TypedRefusals& t, const auto& ready) {
         // The grid must refuse the town with the same words as the player editor.
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "Town", kCyrillic);
     },
     kTownRefused},
    {"grid, salary above the player editor's",
     [](TypedRefusals& t, const auto& ready) {
         // The amount is larger than a 32-bit integer holds. The message quotes the digits as
         // typed, so the value must not have been wrapped or cut on the way.
         grid(static_cast<TypedRefusalsCase&>(t), ready, false, "Salary", "99999999999");
     },
     "Contract $ per year must be a whole number of dollars from $30,000 to $800,000, 0, or -1 for none (it reads "
     "\"99999999999\")."},
    {"grid, shares no longer adding up to 100",
     [](TypedRefusals& t, const auto& ready) {
         // The other three shares add up to 70, so only 30 would fit. 50 is fine for the column
         // but makes the row 120.
         gridRow(static_cast<TypedRefusalsCase&>(t), ready, "short kick per", "50");
     },
     "add up to 100 (short kick per 50, long kick per 20, hball per 25, run per 25: 120)."},
    {"grid, plim",
     [](TypedRefusals& t, const auto& ready) { grid(static_cast<TypedRefusalsCase&>(t), ready, true, "r", "lots"); },
     "must be a number"},
    {"grid, plim past a single's range",
     [](TypedRefusals& t, const auto& ready) { grid(static_cast<TypedRefusalsCase&>(t), ready, true, "ff", "1e39"); },
     "must be a number from -3.402823E+38 to 3.402823E+38 (it reads \"1e39\")."},
    {"injury editor, name",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         InjuryForm form(c.dir.path(), nullptr, c.prompts());
         // Called once the form is open, so a message shown by opening it is cleared and cannot be
         // mistaken for the refusal.
         ready();
         test::editOf(form, "txtInjuryName")->setText(kCyrillic);
         test::buttonOf(form, "cmdAdd")->click();
     },
     kUntypable},
    {"report editor, name",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         ReportForm form(c.dir.path(), nullptr, c.prompts());
         ready();
         test::editOf(form, "txtReportName")->setText(kCyrillic);
         test::buttonOf(form, "cmdAdd")->click();
     },
     kUntypable},
    {"location editor, state",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         LocationForm form(c.dir.path(), "main", nullptr, c.prompts());
         ready();
         test::editOf(form, "txtStateName")->setText(kCyrillic);
         // The chance is an acceptable one, which leaves the name as the only reason to refuse.
         test::editOf(form, "txtStateChance")->setText("10");
         test::buttonOf(form, "cmdAddState")->click();
     },
     kUntypable},
    {"salary editor, amount",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         SalaryForm form(c.dir.path(), c.random, nullptr, c.prompts());
         TypedRefusalsCase::choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
         ready();
         // An amount box given letters outside the character set is refused for the characters,
         // with the same words as the name boxes.
         test::editOf(form, "txtSalary")->setText(kCyrillic);
         test::buttonOf(form, "Command1")->click();
     },
     kUntypable},
    {"salary balancer, a % of the cap putting salaries off the scale",
     [](TypedRefusals& t, const auto& ready) {
         salaryBalancer(static_cast<TypedRefusalsCase&>(t), ready, "txtCapPer", "250");
     },
     "Blues Player1 of the Blues would earn $"},
    {"salary balancer, a cap putting salaries past an int",
     [](TypedRefusals& t, const auto& ready) {
         // Past the largest 32-bit integer, 2147483647. The percentage is not touched, so the
         // message shows the form's own 100.
         salaryBalancer(static_cast<TypedRefusalsCase&>(t), ready, "txtSalary", "99999999999");
     },
     " under the salary cap \"99999999999\" at \"100\" %, off the salary scale of $30,000 to $800,000"},
    {"player factory, shares typed 50 each",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         PlayerFactoryForm form(c.dir.path(), c.random, nullptr, c.prompts());
         ready();
         auto* save = form.findChild<QComboBox*>("cmbSaveSlot");
         // The list to save into is picked by name, so its place in the box does not matter.
         save->setCurrentIndex(save->findText("main"));
         test::editOf(form, "txtName")->setText("Ivan Petrov");
         // The shares are set as text here, where the player editor's are picked from the items: 4
         // x 50 = 200.
         for (const char* box : {"cmbPshortper", "cmbPlongper", "cmbPhballper", "cmbPrunper"}) {
             test::editOf(form, box)->setText("50");
         }
         test::buttonOf(form, "cmdSave")->click();
     },
     "add up to 100 (Short Kick % 50, Long Kick % 50, Handball % 50, Run % 50: 200)."},
    {"player factory, town",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         PlayerFactoryForm form(c.dir.path(), c.random, nullptr, c.prompts());
         ready();
         // This name is in Latin letters and can be stored, so the refusal must come from the
         // town.
         test::editOf(form, "txtName")->setText("Ivan Petrov");
         test::editOf(form, "txtTown")->setText(kCyrillic);
         test::buttonOf(form, "cmdSave")->click();
     },
     kTownRefused},
    // Last: the salary it leaves in the list stays there.
    {"player editor, a salary a tool left off the scale",
     [](TypedRefusals& t, const auto& ready) {
         auto& c = static_cast<TypedRefusalsCase&>(t);
         // The connection is a temporary and closes at the end of the statement. The update
         // happens before playerEditor calls ready, so the odd salary belongs to the snapshot.
         Database(c.dir.path() / "lists" / "main" / "seasonStats.mdb")
             .exec("UPDATE Ratings SET Salary = 1144750 WHERE Name = 'Luke Parker'");
         // The town typed is acceptable. The save is refused for the stored salary, 1144750
         // against a top of 800000, though nobody typed it in the form.
         playerEditor(c, ready, "txtTown", "Sydney");
     },
     "from $30,000 to $800,000, 0, or -1 for none (it reads \"1144750\")."},
};

TEST_F(TypedRefusalsCase, EveryEditorKeepsOrRefusesWhatIsTyped) {
    for (const Case& c : kCases) {
        // Names the entry in each failure, including those raised inside the helpers, which do not
        // print the label.
        SCOPED_TRACE(c.what);
        run(c);
    }
}

// The counterpart of the refusals: values in range pass through the same grid, land in the
// database and are shown as stored.
TEST_F(TypedRefusals, GridTakesAValueInRangeAndShowsWhatItStored) {
    PlayerGridForm form(dir.path(), nullptr, prompts());
    PlayerGridModel& model = form.ratingsModel();
    auto* view = form.findChild<QTableView*>("grdRatings");
    const int height = columnOf(model, "height");
    const int state = columnOf(model, "State");
    view->setCurrentIndex(model.index(0, height));
    EXPECT_TRUE(model.setData(model.index(0, height), "201", Qt::EditRole));
    // A second change in the same row before it is left, so both have to reach the database.
    EXPECT_TRUE(model.setData(model.index(0, state), "WA", Qt::EditRole));
    // Leaving the row is what saves it, so this must come before the database is read.
    view->setCurrentIndex(model.index(1, height));
    // The text after << is evaluated only when the check fails, so said.back() is never called on
    // an empty list.
    EXPECT_TRUE(said.empty()) << said.back().toStdString();
    Database d(dir.path() / "lists" / "main" / "seasonStats.mdb", OpenMode::ReadOnly);
    // The player's name is taken from the grid's own first row, so the test does not depend on how
    // the rows are sorted.
    const std::string name = model.rows().rows[0][static_cast<std::size_t>(columnOf(model, "Name"))].toText();
    EXPECT_EQ(d.scalar("SELECT height FROM Ratings WHERE Name = ?", {name}).toInt(), 201);
    EXPECT_EQ(d.scalar("SELECT State FROM Ratings WHERE Name = ?", {name}).toText(), "WA");
    EXPECT_EQ(model.data(model.index(0, height), Qt::DisplayRole).toString(), "201");
}

TEST_F(TypedRefusals, PlayerEditorSavesSharesOfAHundredAndTheGridASalaryInTheEditorsRange) {
    {
        PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
        choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
        choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
        test::buttonOf(form, "cmdBegin")->click();
        // 40 + 20 + 15 + 25 = 100, in the order of kShareBoxNames.
        const char* const shares[] = {"40", "20", "15", "25"};
        for (std::size_t i = 0; i < kShareBoxNames.size(); ++i) {
            choose(form.findChild<QComboBox*>(QString::fromLatin1(kShareBoxNames[i])), shares[i]);
        }
        test::buttonOf(form, "cmdSave")->click();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back(), "Save Complete");
    }
    Database d(dir.path() / "lists" / "main" / "seasonStats.mdb", OpenMode::ReadOnly);
    // The third share, 15, belongs to handball, which shows that each box reaches its own column.
    // The quotes are needed because the column name holds a space.
    EXPECT_EQ(d.scalar("SELECT \"hball per\" FROM Ratings WHERE Name = 'Luke Parker'").toInt(), 15);

    // Both ends of the range, and an amount the balancer makes, not an item.
    PlayerGridForm form(dir.path(), nullptr, prompts());
    PlayerGridModel& model = form.ratingsModel();
    const int salary = columnOf(model, "Salary");
    // The list still holds the editor's completion message, which would fail the check for silence
    // below.
    said.clear();
    for (const char* amount : {"30000", "800000", "52500"}) {
        // Only the cell's own check is tried here. The current row is never moved, so the test
        // does not rely on the row being saved.
        EXPECT_TRUE(model.setData(model.index(0, salary), amount, Qt::EditRole)) << amount;
    }
    EXPECT_TRUE(said.empty()) << said.back().toStdString();
}

// Changes are never dropped without a word: opening another player or
// closing asks; Cancel keeps them on show, No drops them, Yes saves them.
TEST_F(TypedRefusals, PlayerEditorAsksBeforeUnsavedChangesAreDropped) {
    const fs::path db = dir.path() / "lists" / "main" / "seasonStats.mdb";
    // Opens a new read-only connection for each call, so it reads what has been saved and not what
    // the form holds.
    auto townOf = [&](const char* name) {
        return Database(db, OpenMode::ReadOnly).scalar("SELECT Town FROM Ratings WHERE Name = ?", {name}).toText();
    };
    // Returns every question asked so far, so the counts below add up over the whole test.
    auto questions = [&] { return scripted.said(test::ScriptedPrompts::Kind::Question); };
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    form.show();
    choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    auto* town = form.findChild<QLineEdit*>("txtTown");
    town->setText("Bondi");

    scripted.answers = {Prompts::Answer::Cancel};
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Ben Smith");
    // Picking another player does not ask by itself. After this press exactly one question is on
    // record, and it names the player being left.
    test::buttonOf(form, "cmdBegin")->click();
    EXPECT_EQ(questions(), std::vector<std::string>{"Do you wish to save the changes to Luke Parker?"});
    EXPECT_EQ(town->text(), "Bondi") << "Luke Parker stays open";

    scripted.answers = {Prompts::Answer::No};
    // The box still holds the second player from before, so pressing Begin again retries the
    // switch that was cancelled.
    test::buttonOf(form, "cmdBegin")->click();
    EXPECT_EQ(townOf("Luke Parker"), "Geelong");
    // Both players' stored town is Geelong, so this shows that the typed text is gone. That the
    // second player is the one open is proved by the save further down.
    EXPECT_EQ(town->text(), "Geelong") << "Ben Smith is open";

    town->setText("Coogee");
    scripted.answers = {Prompts::Answer::Cancel};
    form.close();
    // Cancel has to stop the close itself, not only the save.
    EXPECT_TRUE(form.isVisible());
    scripted.answers = {Prompts::Answer::Yes};
    // Yes saves first and then lets the window close, so the new town can be read from the
    // database right after.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(townOf("Ben Smith"), "Coogee");
    // Two questions came from Begin, answered Cancel and No, and two from closing, answered Cancel
    // and Yes.
    EXPECT_EQ(questions().size(), 4u);

    // Nothing changed since the save: no question.
    form.show();
    // The save must also have reset the form's idea of what is unchanged, or this close would ask
    // a fifth time.
    form.close();
    EXPECT_EQ(questions().size(), 4u);
}

TEST_F(TypedRefusals, PlayerEditorKeepsItsSizeAndShowsNoUnsetNumbers) {
    PlayerEditorForm form(dir.path(), random, nullptr, prompts(), [](QWidget*, const std::string&) {});
    form.show();
    // Measured after show(), once the window has its real size, so that only opening a player can
    // change it.
    const QSize before = form.size();
    choose(form.findChild<QComboBox*>("cmbTeam"), "Swans");
    choose(form.findChild<QComboBox*>("cmbPlayer"), "Luke Parker");
    test::buttonOf(form, "cmdBegin")->click();
    EXPECT_EQ(form.size(), before);
    // Career games are not kept in the list: the box says nothing, not "-1".
    for (const char* box : {"cmbGames", "cmbPKey", "cmbPHeight"}) {
        // Looks through every item and not just the one selected, since a -1 in the drop-down
        // would be seen too.
        for (int i = 0; i < form.findChild<QComboBox*>(box)->count(); ++i) {
            EXPECT_NE(form.findChild<QComboBox*>(box)->itemText(i), "-1") << box;
        }
    }
    EXPECT_EQ(form.findChild<QComboBox*>("cmbGames")->currentText(), "");
}

// One box of a game-table editor's Add frame: the caption its refusal
// names, and what the file keeps of the entry added last, as text.
struct TableBox {
    // One of injury, report, state or town. The helpers below use it to pick the form, the list,
    // the name box and the file.
    const char* editor;
    const char* box;
    // Looked for in the refusal without regard to case, so a caption may start a sentence.
    const char* caption;
    // False for a name box, which keeps any text but an empty one. The range fields are then null
    // and must not be read.
    bool number;
    const char* lowest;   // the range's ends, kept
    const char* highest;  // ...
    const char* past;     // just past the range's high end
    bool whole;           // stored as a whole number: a fraction is refused
};

// Any editor other than injury or report gets the location form, which holds both states and
// towns. The caller owns the dialog, and each call opens a new one on the files as they are.
std::unique_ptr<QDialog> openTableEditor(const std::string& editor, const fs::path& folder, Prompts& prompts) {
    if (editor == "injury") return std::make_unique<InjuryForm>(folder, nullptr, prompts);
    if (editor == "report") return std::make_unique<ReportForm>(folder, nullptr, prompts);
    auto form = std::make_unique<LocationForm>(folder, "main", nullptr, prompts);
    // This needs at least one state in the folder's list.
    test::clickRow(form->findChild<QListWidget*>("lstStates"), 0);  // towns are added to the state chosen
    return form;
}

const char* listOfEditor(const std::string& editor) {
    if (editor == "injury") return "lstInjury";
    if (editor == "report") return "lstReports";
    return editor == "state" ? "lstStates" : "lstTowns";
}

const char* nameBoxOf(const std::string& editor) {
    if (editor == "injury") return "txtInjuryName";
    if (editor == "report") return "txtReportName";
    return editor == "state" ? "txtStateName" : "txtTownName";
}

// The entry added last, box by box, as the file keeps it.
std::map<std::string, std::string> lastEntry(const std::string& editor, const fs::path& data) {
    // Numbers are turned into text so that names and numbers fit in one map, keyed by the box they
    // were typed in.
    auto text = [](double v) { return numberText(v); };
    if (editor == "injury") {
        // Taking the last entry relies on Add appending to the file. The file must exist and be
        // readable, which holds here because this is only called after an accepted entry.
        const InjuryKind k = readInjuryFile(data / "injuries.dat")->kinds.back();
        return {{"txtInjuryName", k.name},
                {"txtAvgDays", text(k.avgDays)},
                {"txtChance", text(k.chance)},
                {"txtLevels", text(k.levels)}};
    }
    if (editor == "report") {
        const ReportKind k = readReportFile(data / "reports.dat")->kinds.back();
        // The report form's txtAvgDays box holds weeks, so it is matched with avgWeeks.
        return {{"txtReportName", k.name},
                {"txtAvgDays", text(k.avgWeeks)},
                {"txtChance", text(k.chance)},
                {"txtPlayers", text(k.playersInvolved)}};
    }
    if (editor == "state") {
        const StateEntry s = readStateFile(data / "states.dat")->states.back();
        return {{"txtStateName", s.name}, {"txtStateChance", text(s.chance)}};
    }
    const TownEntry t = readTownFile(data / "towns.dat")->towns.back();
    return {{"txtTownName", t.name}, {"txtTownChance", text(t.chance)}};
}

// The value past the range is chosen to be refused for its size alone. Injury chance takes
// fractions, so 100.5 does for it, while whole-number boxes need a whole one such as 1001 for a
// top of 1000.
const TableBox kTableBoxes[] = {
    {"injury", "txtInjuryName", "injury name", false, nullptr, nullptr, nullptr, false},
    {"injury", "txtAvgDays", "Avg Days Out", true, "0", "1000", "1001", true},
    {"injury", "txtChance", "Chance", true, "0", "100", "100.5", false},
    {"injury", "txtLevels", "Levels", true, "0", "5", "6", true},
    {"report", "txtReportName", "report name", false, nullptr, nullptr, nullptr, false},
    {"report", "txtAvgDays", "Avg Weeks Out", true, "0", "20000", "20001", false},
    {"report", "txtChance", "Chance", true, "0", "100", "101", false},
    {"report", "txtPlayers", "Players Involved", true, "1", "36", "37", true},
    {"state", "txtStateName", "state name", false, nullptr, nullptr, nullptr, false},
    {"state", "txtStateChance", "State Chance", true, "0", "100", "101", true},
    {"town", "txtTownName", "town name", false, nullptr, nullptr, nullptr, false},
    {"town", "txtTownChance", "Town Chance", true, "0", "100", "101", true},
};

// Each typed value is kept exactly as typed or refused with a message
// naming its box; a refusal changes, creates and lists nothing.
TEST_F(TypedRefusals, TableEditorsKeepEachTypedValueExactlyOrRefuseItNamingTheBox) {
    // Called for its side effect: it sets up the recording, after which scripted can be passed to
    // the forms directly.
    prompts();
    const std::string longText(300, 'x');
    const std::string longNumber(300, '9');
    int added = 0;
    for (const TableBox& b : kTableBoxes) {
        // Past the range, 300 characters, quotes, "/" and "..": a name keeps
        // them all; a number takes only its range.
        std::vector<std::pair<std::string, bool>> typed = {
            {"", false},           {"-", !b.number},     {"abc", !b.number}, {"-5", !b.number},
            {longText, !b.number}, {"\"5\"", !b.number}, {"5/2", !b.number}, {"..", !b.number}};
        // Number boxes also get the ends of their range, a value just past it and 300 digits. The
        // fractions depend on the box: 2.5 is kept for a report's Chance and refused for Levels.
        // 10.5 lies within the range of every box that takes fractions.
        if (b.number) {
            typed.insert(typed.end(), {{b.lowest, true},
                                       {b.highest, true},
                                       {b.past, false},
                                       {longNumber, false},
                                       {"2.5", !b.whole},
                                       {"10.5", !b.whole}});
        }
        for (const auto& [text, kept] : typed) {
            // Cut to 20 characters, as two of the values are 300 long.
            SCOPED_TRACE(std::string(b.editor) + " " + b.box + " \"" + text.substr(0, 20) + "\"");
            // A new form for each value, so nothing typed or refused earlier is left in its boxes
            // and the list is read from the files again.
            auto form = openTableEditor(b.editor, dir.path(), scripted);
            auto* list = form->findChild<QListWidget*>(listOfEditor(b.editor));
            // A name of its own, so that what is kept is found.
            const std::string name = "entry " + std::to_string(++added);
            // Set only for number boxes. In a name box the value under test is the name itself,
            // and the other boxes keep their defaults.
            if (b.number) form->findChild<QLineEdit*>(nameBoxOf(b.editor))->setText(QString::fromStdString(name));
            form->findChild<QLineEdit*>(b.box)->setText(QString::fromStdString(text));
            // Taken after opening and typing but before the click, so whatever differs afterwards
            // was done by Add.
            const auto before = files();
            const QStringList listed = test::rows(list);
            said.clear();
            // The location form has one Add button for states and one for towns, while the other
            // two forms share the name cmdAdd.
            const QString add = b.editor == std::string("state")  ? "cmdAddState"
                                : b.editor == std::string("town") ? "cmdAddTown"
                                                                  : "cmdAdd";
            form->findChild<QPushButton*>(add)->click();
            if (kept) {
                EXPECT_TRUE(said.empty()) << said.back().toStdString();
                const auto entry = lastEntry(b.editor, dir.path() / "data");
                if (b.number) {
                    // Compared as numbers, since the same value may be written in another way than
                    // it was typed.
                    EXPECT_EQ(std::stod(entry.at(b.box)), std::stod(text));
                } else {
                    EXPECT_EQ(entry.at(b.box), text);
                }
                // Exactly one row more, so an entry must be neither left out of the list nor shown
                // twice.
                EXPECT_EQ(test::rows(list).size(), listed.size() + 1);
            } else {
                // Stops the test here if nothing was said, because the next check reads the last
                // message.
                ASSERT_FALSE(said.empty()) << "refused without a word";
                EXPECT_TRUE(said.back().contains(QString::fromLatin1(b.caption), Qt::CaseInsensitive))
                    << said.back().toStdString();
                EXPECT_TRUE(files() == before) << "a refusal changed a file";
                // The list on show is checked apart from the files, as a row could appear there
                // without being saved.
                EXPECT_EQ(test::rows(list), listed) << "a refusal changed the list";
            }
        }
    }
}

}  // namespace
}  // namespace quendara
