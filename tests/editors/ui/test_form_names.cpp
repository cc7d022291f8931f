// Every form carries its given name and its controls' given names, which
// the main menu and the tests look them up by.
#include "FormTestSupport.h"
#include "editors/ui/CommentImporterForm.h"
#include "editors/ui/CoordGetterForm.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/ReportForm.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// Taking the form by const reference lets a caller pass a temporary, which lives until this call
// returns. EXPECT rather than ASSERT lets one run report every missing name.
void expectNames(const QWidget& form, const char* formName, std::initializer_list<const char*> controls) {
    EXPECT_EQ(form.objectName(), formName);
    // findChild searches the whole tree below the form, so a control nested in a page or group
    // still counts. Asking for a QWidget checks the name but not the kind of control.
    for (const char* c : controls) EXPECT_NE(form.findChild<QWidget*>(c), nullptr) << formName << "." << c;
}

}  // namespace

// The forms are built but not shown, so names must be in place once a constructor returns.
TEST(EditorFormNames, FormsAndControlsCarryTheirGivenNames) {
    test::ensureApplication();
    test::TempDir dir;
    test::ScriptedPrompts quiet;
    expectNames(InjuryForm(dir.path(), nullptr, quiet), "frmInjury",
                {"lstInjury", "txtInjuryName", "txtAvgDays", "txtChance", "txtLevels", "chkLeftRight", "cmdAdd",
                 "txtInjuryNameE", "txtAvgDaysE", "txtChanceE", "txtLevelsE", "chkLeftRightE", "cmdEdit", "cmdRemove"});
    expectNames(ReportForm(dir.path(), nullptr, quiet), "frmReport",
                {"lstReports", "txtReportName", "txtAvgDays", "txtChance", "txtPlayers", "cmdAdd", "txtReportNameE",
                 "txtAvgDaysE", "txtChanceE", "txtPlayersE", "cmdEdit", "cmdRemove"});
    expectNames(LocationForm(dir.path(), "default2020", nullptr, quiet), "frmPlayerLoc",
                {"lstStates",     "lstTowns",        "txtStateName",  "txtStateChance", "cmdAddState",
                 "txtStateNameE", "txtStateChanceE", "cmdEditState",  "txtTownName",    "txtTownChance",
                 "cmbTownState",  "cmdAddTown",      "txtTownNameE",  "txtTownChanceE", "cmbTownStateE",
                 "cmdEditTown",   "cmdRemoveState",  "cmdRemoveTown", "cmdImport",      "Command1"});
    // Command1 occurs on several forms without clashing, because each search starts at the form
    // passed in.
    expectNames(CoordGetterForm(dir.path()), "frmCoordGet", {"picGround", "lblBALL", "Command1", "cmdRun"});
    expectNames(CommentImporterForm(dir.path()), "Form21", {"Command1"});
}
