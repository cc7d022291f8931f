/*
 * Connects the shared table editor window to the tribunal report table: the base class supplies
 * the window, and the overrides here supply rows and boxes as text. Typed values go through
 * ReportEditor, which holds the table and gives each outcome back to the base.
 */
#include "editors/ui/ReportForm.h"

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/TextConv.h"
#include "editors/ui/FormParts.h"

namespace quendara {

using namespace formparts;

namespace {

const GameTableEditorForm::Texts kTexts{
    "frmReport",  "Report Editor", "Current Reports",   "lstReports",         "Remove Selected Report",   nullptr,
    "Add Report", "Edit Report",   ReportEditor::title, "No report selected", ReportEditor::removeRefused};

}  // namespace

ReportForm::ReportForm(const std::filesystem::path& gameFolder, QWidget* parent, Prompts& prompts)
    : GameTableEditorForm(kTexts, parent, prompts), editor_(GameFolder(gameFolder).data() / kReportsFile) {
    // The second argument is the grid row, so the add and edit grids keep their boxes in the same
    // order.
    name_ = field(addGrid(), 0, "Report Name", "txtReportName");
    weeks_ = field(addGrid(), 1, "Avg Weeks Out", "txtAvgDays", "10");
    chance_ = field(addGrid(), 2, "Chance", "txtChance", "50");
    players_ = field(addGrid(), 3, "Players Involved", "txtPlayers", "2");

    nameE_ = field(editGrid(), 0, "Report Name", "txtReportNameE");
    weeksE_ = field(editGrid(), 1, "Avg Weeks Out", "txtAvgDaysE");
    chanceE_ = field(editGrid(), 2, "Chance", "txtChanceE");
    playersE_ = field(editGrid(), 3, "Players Involved", "txtPlayersE");

    finishLayout(4);
    // Comes last because the first display needs the widgets and editor_ in place; virtual calls
    // made here already reach this class's overrides.
    displayReport();
}

GameTableEditorForm::Listing ReportForm::listing() const {
    auto shown = editor_.displayReport();
    return {std::move(shown.names), std::move(shown.message)};
}

bool ReportForm::fillEditFields(int row) {
    const auto f = editor_.fillReport(row);
    // A row without a report leaves the edit boxes as they were.
    if (!f) return false;
    nameE_->setText(toQString(f->name));
    weeksE_->setText(toQString(f->avgWeeks));
    chanceE_->setText(toQString(f->chance));
    playersE_->setText(toQString(f->players));
    return true;
}

ReportFields ReportForm::addFields() const {
    // The values are matched by position, so this order must follow the members of ReportFields;
    // editFields has the same need.
    return {fromQString(name_->text()), fromQString(weeks_->text()), fromQString(chance_->text()),
            fromQString(players_->text())};
}

ReportFields ReportForm::editFields() const {
    return {fromQString(nameE_->text()), fromQString(weeksE_->text()), fromQString(chanceE_->text()),
            fromQString(playersE_->text())};
}

EditorOutcome ReportForm::addFromFields() { return editor_.add(addFields()); }

EditorOutcome ReportForm::editFromFields(int row) { return editor_.edit(row, editFields()); }

}  // namespace quendara
