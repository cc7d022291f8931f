#include "editors/ui/ReportForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/GameFolder.h"
#include "data/FileNames.h"
#include "data/ui/TextConv.h"
#include "editors/ui/FormParts.h"

namespace quendara {

using namespace formparts;

ReportForm::ReportForm(const std::filesystem::path& gameFolder, QWidget* parent, MessageSink sink)
    : QDialog(parent), editor_(GameFolder(gameFolder).data() / kReportsFile) {
    setObjectName("frmReport");
    setWindowTitle("Report Editor");
    setModal(true);
    sink_ = sink ? std::move(sink) : MessageSink([this](const EditorMessage& m) { showEditorMessage(this, m); });

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Current Reports"));
    list_ = new QListWidget;
    list_->setObjectName("lstReports");
    left->addWidget(list_);
    auto* remove = button("Remove Selected Report", "cmdRemove");
    left->addWidget(remove);

    auto* addBox = new QGroupBox("Add Report");
    auto* addGrid = new QGridLayout(addBox);
    name_ = field(addGrid, 0, "Report Name", "txtReportName");
    weeks_ = field(addGrid, 1, "Avg Weeks Out", "txtAvgDays", "10");
    chance_ = field(addGrid, 2, "Chance", "txtChance", "50");
    players_ = field(addGrid, 3, "Players Involved", "txtPlayers", "2");
    auto* add = button("Add Report", "cmdAdd");
    addGrid->addWidget(add, 4, 1);

    auto* editBox = new QGroupBox("Edit Report");
    auto* editGrid = new QGridLayout(editBox);
    nameE_ = field(editGrid, 0, "Report Name", "txtReportNameE");
    weeksE_ = field(editGrid, 1, "Avg Weeks Out", "txtAvgDaysE");
    chanceE_ = field(editGrid, 2, "Chance", "txtChanceE");
    playersE_ = field(editGrid, 3, "Players Involved", "txtPlayersE");
    auto* edit = button("Edit Report", "cmdEdit");
    editGrid->addWidget(edit, 4, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(addBox);
    right->addWidget(editBox);
    right->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    connect(list_, &QListWidget::itemClicked, this, [this] { lstReportsClick(); });
    connect(add, &QPushButton::clicked, this, [this] { cmdAddClick(); });
    connect(edit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });

    displayReport();
}

void ReportForm::tell(const EditorOutcome& message) {
    if (message && sink_) sink_(*message);
}

void ReportForm::displayReport() {
    list_->clear();
    const auto listing = editor_.displayReport();
    for (const auto& n : listing.names) list_->addItem(toQString(n));
    tell(listing.message);
}

void ReportForm::lstReportsClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    if (row < 0) {
        tell(EditorMessage{EditorMessage::Icon::Information, ReportEditor::title, "No report selected"});
        return;
    }
    const auto f = editor_.fillReport(row);
    if (!f) return;
    nameE_->setText(toQString(f->name));
    weeksE_->setText(toQString(f->avgWeeks));
    chanceE_->setText(toQString(f->chance));
    playersE_->setText(toQString(f->players));
}

ReportFields ReportForm::addFields() const {
    return {fromQString(name_->text()), fromQString(weeks_->text()), fromQString(chance_->text()),
            fromQString(players_->text())};
}

ReportFields ReportForm::editFields() const {
    return {fromQString(nameE_->text()), fromQString(weeksE_->text()), fromQString(chanceE_->text()),
            fromQString(playersE_->text())};
}

void ReportForm::cmdAddClick() {
    const auto m = editor_.add(addFields());
    if (m) {
        tell(m);
        return;
    }
    displayReport();
}

void ReportForm::cmdEditClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    const auto m = editor_.edit(row, editFields());
    if (m) {
        tell(m);
        return;
    }
    displayReport();
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

void ReportForm::cmdRemoveClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    tell(editor_.remove(row));
}

}  // namespace quendara
