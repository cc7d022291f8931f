#include "editors/ui/GameTableEditorForm.h"

#include "data/ui/WindowClose.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "data/ui/TextConv.h"
#include "editors/ui/EditorMessageBox.h"
#include "editors/ui/FormParts.h"

namespace quendara {

using namespace formparts;

GameTableEditorForm::GameTableEditorForm(const Texts& texts, QWidget* parent, Prompts& prompts)
    : QDialog(parent), texts_(texts), prompts_(prompts) {
    setObjectName(texts.objectName);
    setWindowTitle(texts.title);
    setModal(true);

    left_ = new QVBoxLayout;
    left_->addWidget(new QLabel(texts.listCaption));
    list_ = new QListWidget;
    list_->setObjectName(texts.listName);
    left_->addWidget(list_);
    remove_ = button(texts.removeCaption, "cmdRemove");
    if (texts.removeRefused) {
        remove_->setEnabled(false);
        remove_->setToolTip(texts.removeRefused);
    }
    left_->addWidget(remove_);
    if (texts.note) {
        auto* note = new QLabel(texts.note);
        note->setWordWrap(true);
        left_->addWidget(note);
    }

    auto* addBox = new QGroupBox(texts.addCaption);
    addGrid_ = new QGridLayout(addBox);
    addBox_ = addBox;
    auto* editBox = new QGroupBox(texts.editCaption);
    editGrid_ = new QGridLayout(editBox);
    editBox_ = editBox;
}

void GameTableEditorForm::finishLayout(int buttonRow) {
    auto* add = button(texts_.addCaption, "cmdAdd");
    addGrid_->addWidget(add, buttonRow, 1);
    auto* edit = button(texts_.editCaption, "cmdEdit");
    editGrid_->addWidget(edit, buttonRow, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(addBox_);
    right->addWidget(editBox_);
    right->addStretch();
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addLayout(left_, 1);
    top->addLayout(right, 1);
    outer->addLayout(top, 1);
    addCloseRow(this, outer);

    // The Edit fields follow the current row however it moves (mouse,
    // keyboard or code), so Edit never writes one row's values to another.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { currentRowChanged(row); });
    connect(list_, &QListWidget::itemClicked, this, [this] { listClick(); });
    connect(add, &QPushButton::clicked, this, [this] { cmdAddClick(); });
    connect(edit, &QPushButton::clicked, this, [this] { cmdEditClick(); });
    connect(remove_, &QPushButton::clicked, this, [this] { cmdRemoveClick(); });
}

void GameTableEditorForm::tell(const EditorOutcome& message) {
    if (message) showEditorMessage(prompts_, this, *message);
}

int GameTableEditorForm::selectedRow() const { return list_->selectedItems().isEmpty() ? -1 : list_->currentRow(); }

void GameTableEditorForm::currentRowChanged(int row) { shownRow_ = row >= 0 && fillEditFields(row) ? row : -1; }

void GameTableEditorForm::display() {
    list_->clear();
    const auto shown = listing();
    for (const auto& n : shown.names) list_->addItem(toQString(n));
    tell(shown.message);
}

void GameTableEditorForm::listClick() {
    const int row = selectedRow();
    if (row < 0) {
        tell(EditorMessage{EditorMessage::Icon::Information, texts_.editorTitle, texts_.noSelection});
        return;
    }
    shownRow_ = fillEditFields(row) ? row : -1;
}

void GameTableEditorForm::cmdAddClick() {
    const auto m = addFromFields();
    if (m) {
        tell(m);
        return;
    }
    display();
}

void GameTableEditorForm::cmdEditClick() {
    const int row = shownRow_;
    const auto m = editFromFields(row);
    if (m) {
        tell(m);
        return;
    }
    display();
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
}

void GameTableEditorForm::cmdRemoveClick() { tell(removeRow(selectedRow())); }

}  // namespace quendara
