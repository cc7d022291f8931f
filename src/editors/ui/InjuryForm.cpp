/*
 * Fills the shared table dialog with the fields of an injury and carries their text to and from
 * editor_. The base class drives it: it calls listing() for the names, fillEditFields() for a row
 * and addFromFields() or editFromFields() to store. Text passes both ways unparsed, so judging the
 * numbers is left to InjuryEditor.
 */
#include "editors/ui/InjuryForm.h"

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/TextConv.h"
#include "editors/ui/FormParts.h"

namespace quendara {

using namespace formparts;

namespace {

// The strings follow the member order of Texts; as they share one type, two swapped entries would
// still compile.
const GameTableEditorForm::Texts kTexts{"frmInjury",
                                        "Injury Editor",
                                        "Current Injuries:",
                                        "lstInjury",
                                        "Remove Selected Injury",
                                        "Levels refers to the amount of variation possible in the injury.",
                                        "Add Injury",
                                        "Edit Injury",
                                        InjuryEditor::title,
                                        "No injury selected",
                                        InjuryEditor::removeRefused};

// Row 4 follows the four text fields on rows 0 to 3, which is why the constructor passes 5 as the
// button row.
QCheckBox* sidedBox(QGridLayout* grid, const char* name) {
    auto* box = new QCheckBox("Left/Right?");
    box->setObjectName(name);
    grid->addWidget(box, 4, 1);
    return box;
}

}  // namespace

InjuryForm::InjuryForm(const std::filesystem::path& gameFolder, QWidget* parent, Prompts& prompts)
    : GameTableEditorForm(kTexts, parent, prompts), editor_(GameFolder(gameFolder).data() / kInjuriesFile) {
    name_ = field(addGrid(), 0, "Injury Name", "txtInjuryName");
    days_ = field(addGrid(), 1, "Avg Days Out", "txtAvgDays", "10");
    chance_ = field(addGrid(), 2, "Chance", "txtChance", "50");
    levels_ = field(addGrid(), 3, "Levels", "txtLevels", "1");
    sided_ = sidedBox(addGrid(), "chkLeftRight");

    nameE_ = field(editGrid(), 0, "Injury Name", "txtInjuryNameE");
    daysE_ = field(editGrid(), 1, "Avg Days Out", "txtAvgDaysE");
    chanceE_ = field(editGrid(), 2, "Chance", "txtChanceE");
    levelsE_ = field(editGrid(), 3, "Levels", "txtLevelsE");
    sidedE_ = sidedBox(editGrid(), "chkLeftRightE");

    finishLayout(5);
    // The first display starts here because the base constructor could not yet reach the functions
    // this class overrides.
    displayInjury();
}

GameTableEditorForm::Listing InjuryForm::listing() const {
    auto shown = editor_.displayInjury();
    return {std::move(shown.names), std::move(shown.message)};
}

// The row is read before any field is touched, so a failed read leaves the former text in place.
bool InjuryForm::fillEditFields(int row) {
    const auto f = editor_.fillInjury(row);
    if (!f) return false;
    nameE_->setText(toQString(f->name));
    daysE_->setText(toQString(f->avgDays));
    chanceE_->setText(toQString(f->chance));
    levelsE_->setText(toQString(f->levels));
    sidedE_->setChecked(f->sided);
    return true;
}

// The values are listed in the member order of InjuryFields; four are strings, so keep that order.
InjuryFields InjuryForm::addFields() const {
    return {fromQString(name_->text()), fromQString(days_->text()), fromQString(chance_->text()),
            fromQString(levels_->text()), sided_->isChecked()};
}

InjuryFields InjuryForm::editFields() const {
    return {fromQString(nameE_->text()), fromQString(daysE_->text()), fromQString(chanceE_->text()),
            fromQString(levelsE_->text()), sidedE_->isChecked()};
}

EditorOutcome InjuryForm::addFromFields() { return editor_.add(addFields()); }

EditorOutcome InjuryForm::editFromFields(int row) { return editor_.edit(row, editFields()); }

}  // namespace quendara
