/*
 * Gives table editors a common frame: a list of rows, a box for adding, a box for editing and a
 * remove button. Subclasses supply the fields and the reading, checking and writing, while this
 * class decides when those run. The constructor makes the parts, the subclass fills the two grids,
 * and finishLayout must follow to assemble and connect them. shownRow_ is the row the Edit fields
 * describe, or -1, and the two TypedFrame members tell whether something typed is still unsaved.
 */
#include "editors/ui/GameTableEditorForm.h"

#include "data/ui/WindowClose.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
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
    // A reason for refusing removal switches the button off for good and becomes its tooltip.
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

// buttonRow is the grid row for the Add and Edit buttons, so it must lie clear of the subclass's
// fields.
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

    // The fields as the subclass set them up are nothing typed yet.
    addTyped_ = TypedFrame(typedBoxesIn(*addBox_));
    editTyped_ = TypedFrame(typedBoxesIn(*editBox_));
}

void GameTableEditorForm::tell(const EditorOutcome& message) {
    if (message) showEditorMessage(prompts_, this, *message);
}

// A list can have a current row with nothing selected, so the selection is tested first; -1 means
// none.
int GameTableEditorForm::selectedRow() const { return list_->selectedItems().isEmpty() ? -1 : list_->currentRow(); }

void GameTableEditorForm::currentRowChanged(int row) {
    // A row whose values could not be filled in counts as not shown, so a later Edit gets -1
    // instead of that row.
    shownRow_ = row >= 0 && fillEditFields(row) ? row : -1;
    editTyped_.settle();
}

void GameTableEditorForm::display() {
    // Clearing also drops the current row, which sets shownRow_ to -1 through currentRowChanged.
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
    // Needed besides currentRowChanged because a click on the row already current changes no row.
    // It fills the fields afresh from that row.
    shownRow_ = fillEditFields(row) ? row : -1;
    editTyped_.settle();
}

EditorOutcome GameTableEditorForm::checkFrame(const QWidget& frame, const EditorOutcome& fields) const {
    if (auto refused = untypableRefusal(frame, texts_.editorTitle)) return refused;
    return fields;
}

// Checks, then writes, and stops at the first message. On refusal the typed text stays in place
// and still counts as unsaved.
bool GameTableEditorForm::applyAdd() {
    auto m = checkFrame(*addBox_, checkAddFields());
    if (!m) m = addFromFields();
    if (m) {
        tell(m);
        return false;
    }
    addTyped_.settle();
    display();
    return true;
}

bool GameTableEditorForm::applyEdit() {
    // Copied before display, which resets shownRow_. The copy is used afterwards to select the
    // same row again.
    const int row = shownRow_;
    auto m = checkFrame(*editBox_, checkEditFields());
    if (!m) m = editFromFields(row);
    if (m) {
        tell(m);
        return false;
    }
    display();
    if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
    editTyped_.settle();
    return true;
}

void GameTableEditorForm::cmdAddClick() { applyAdd(); }

void GameTableEditorForm::cmdEditClick() { applyEdit(); }

bool GameTableEditorForm::settledOnClose() {
    // Edit fields count only while they show a row: they can go nowhere else.
    const bool edit = shownRow_ >= 0 && editTyped_.changed();
    const bool add = addTyped_.changed();
    if (!edit && !add) return true;
    QStringList changes;
    if (edit)
        changes << QString::fromLatin1(texts_.editCaption) + QStringLiteral(": ") + list_->item(shownRow_)->text();
    if (add) {
        // Relies on the subclass placing a line edit at row 0, column 1 of the add grid; its text
        // names the new entry in the question.
        const auto* name = qobject_cast<const QLineEdit*>(addGrid_->itemAtPosition(0, 1)->widget());
        changes << QString::fromLatin1(texts_.addCaption) +
                       (name->text().isEmpty() ? QString() : QStringLiteral(": ") + name->text());
    }
    return settleBeforeClosing(prompts_, this, changes, [this, edit, add] {
        // Both frames are checked before either is written, so a refusal
        // leaves the file as it was.
        EditorOutcome refused;
        if (edit) refused = checkFrame(*editBox_, checkEditFields());
        if (!refused && add) refused = checkFrame(*addBox_, checkAddFields());
        if (refused) {
            tell(refused);
            return false;
        }
        // Edit must go first: applyAdd rebuilds the list and so resets shownRow_, and the edit
        // would lose its row. If the edit fails, the add is not tried.
        return (!edit || applyEdit()) && (!add || applyAdd());
    });
}

// Both accept and reject end in done, so the check for unsaved fields sits here once for either
// way of closing.
void GameTableEditorForm::done(int result) {
    if (!settledOnClose()) return;
    QDialog::done(result);
}

// With nothing selected removeRow receives -1, so subclasses must handle that value.
void GameTableEditorForm::cmdRemoveClick() { tell(removeRow(selectedRow())); }

}  // namespace quendara
