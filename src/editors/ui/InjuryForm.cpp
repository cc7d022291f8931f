#include "editors/ui/InjuryForm.h"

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

InjuryForm::InjuryForm(const std::filesystem::path& gameFolder, QWidget* parent, MessageSink sink)
    : QDialog(parent), editor_(GameFolder(gameFolder).data() / kInjuriesFile) {
    setObjectName("frmInjury");
    setWindowTitle("Injury Editor");
    setModal(true);
    sink_ = sink ? std::move(sink) : MessageSink([this](const EditorMessage& m) { showEditorMessage(this, m); });

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Current Injuries:"));
    list_ = new QListWidget;
    list_->setObjectName("lstInjury");
    left->addWidget(list_);
    auto* remove = button("Remove Selected Injury", "cmdRemove");
    left->addWidget(remove);
    auto* note = new QLabel("Levels refers to the amount of variation possible in the injury.");
    note->setWordWrap(true);
    left->addWidget(note);

    auto* addBox = new QGroupBox("Add Injury");
    auto* addGrid = new QGridLayout(addBox);
    name_ = field(addGrid, 0, "Injury Name", "txtInjuryName");
    days_ = field(addGrid, 1, "Avg Days Out", "txtAvgDays", "10");
    chance_ = field(addGrid, 2, "Chance", "txtChance", "50");
    levels_ = field(addGrid, 3, "Levels", "txtLevels", "1");
    sided_ = new QCheckBox("Left/Right?");
    sided_->setObjectName("chkLeftRight");
    addGrid->addWidget(sided_, 4, 1);
    auto* add = button("Add Injury", "cmdAdd");
    addGrid->addWidget(add, 5, 1);

    auto* editBox = new QGroupBox("Edit Injury");
    auto* editGrid = new QGridLayout(editBox);
    nameE_ = field(editGrid, 0, "Injury Name", "txtInjuryNameE");
    daysE_ = field(editGrid, 1, "Avg Days Out", "txtAvgDaysE");
    chanceE_ = field(editGrid, 2, "Chance", "txtChanceE");
    levelsE_ = field(editGrid, 3, "Levels", "txtLevelsE");
    sidedE_ = new QCheckBox("Left/Right?");
    sidedE_->setObjectName("chkLeftRightE");
    editGrid->addWidget(sidedE_, 4, 1);
    auto* edit = button("Edit Injury", "cmdEdit");
    editGrid->addWidget(edit, 5, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(addBox);
    right->addWidget(editBox);
    right->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(right, 1);

    connect(list_, &QListWidget::itemClicked, this, [this] { lstInjuryClick(); });
    connect(add, &QPushButton::clicked, this, [this] { cmdAddClick(); });
    connect(edit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
    connect(remove, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });

    displayInjury();
}

void InjuryForm::tell(const EditorOutcome& message) {
    if (message && sink_) sink_(*message);
}

void InjuryForm::displayInjury() {
    list_->clear();
    const auto listing = editor_.displayInjury();
    for (const auto& n : listing.names) list_->addItem(toQString(n));
    tell(listing.message);
}

void InjuryForm::lstInjuryClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    if (row < 0) {
        tell(EditorMessage{EditorMessage::Icon::Information, InjuryEditor::title, "No injury selected"});
        return;
    }
    const auto f = editor_.fillInjury(row);
    if (!f) return;
    nameE_->setText(toQString(f->name));
    daysE_->setText(toQString(f->avgDays));
    chanceE_->setText(toQString(f->chance));
    levelsE_->setText(toQString(f->levels));
    sidedE_->setChecked(f->sided);
}

InjuryFields InjuryForm::addFields() const {
    return {fromQString(name_->text()), fromQString(days_->text()), fromQString(chance_->text()),
            fromQString(levels_->text()), sided_->isChecked()};
}

InjuryFields InjuryForm::editFields() const {
    return {fromQString(nameE_->text()), fromQString(daysE_->text()), fromQString(chanceE_->text()),
            fromQString(levelsE_->text()), sidedE_->isChecked()};
}

void InjuryForm::cmdAddClick() {
    const auto m = editor_.add(addFields());
    if (m) {
        tell(m);
        return;
    }
    displayInjury();
}

void InjuryForm::cmdEditClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    const auto m = editor_.edit(row, editFields());
    if (m) {
        tell(m);
        return;
    }
    displayInjury();
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

void InjuryForm::cmdRemoveClick() {
    const int row = list_->selectedItems().isEmpty() ? -1 : list_->currentRow();
    tell(editor_.remove(row));
}

}  // namespace quendara
