#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"
#include "editors/EditorMessage.h"
#include "editors/ui/TypedChanges.h"

class QGridLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace quendara {

// The dialog shared by the editors of a small game table (injuries,
// reports): a list of names with a Remove button on the left, an Add group
// and an Edit group on the right. Every change is written at once by the
// table's editor; the form only moves text between controls and editor.
// What is typed into a frame and not yet added or edited is asked about
// when the window closes.
//
// A subclass fills addGrid() and editGrid() with its fields, then calls
// finishLayout() and display().
class GameTableEditorForm : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        const char* objectName;
        const char* title;
        const char* listCaption;
        const char* listName;
        const char* removeCaption;
        const char* note;         // under the Remove button; nullptr for none
        const char* addCaption;   // group and button
        const char* editCaption;  // group and button
        const char* editorTitle;  // of the "nothing selected" message
        const char* noSelection;
        // Why Remove always refuses: the button is then disabled with this
        // as its tooltip. nullptr when rows can be removed.
        const char* removeRefused = nullptr;
    };

    struct Listing {
        std::vector<std::string> names;
        EditorOutcome message;
    };

    void cmdAddClick();
    void cmdEditClick();
    void cmdRemoveClick();
    // The row whose values the Edit fields show; Edit writes to it.
    int shownRow() const { return shownRow_; }

    // Closing asks first when a frame holds typed changes not yet stored.
    void done(int result) override;

protected:
    GameTableEditorForm(const Texts& texts, QWidget* parent, Prompts& prompts);

    QGridLayout* addGrid() const { return addGrid_; }
    QGridLayout* editGrid() const { return editGrid_; }
    // Puts the Add and Edit buttons on buttonRow of their grids and lays
    // the dialog out.
    void finishLayout(int buttonRow);

    void display();
    void listClick();

private:
    virtual Listing listing() const = 0;
    // Fills the Edit fields from list position row; false when the row
    // could not be read.
    virtual bool fillEditFields(int row) = 0;
    // Why the frame's fields would be refused, before any file is read.
    virtual EditorOutcome checkAddFields() const = 0;
    virtual EditorOutcome checkEditFields() const = 0;
    virtual EditorOutcome addFromFields() = 0;
    virtual EditorOutcome editFromFields(int row) = 0;
    virtual EditorOutcome removeRow(int row) = 0;

    void tell(const EditorOutcome& message);
    // The frame's typed text the files cannot keep, naming the box, then
    // the subclass's check.
    EditorOutcome checkFrame(const QWidget& frame, const EditorOutcome& fields) const;
    bool applyAdd();
    bool applyEdit();
    // Typed changes are saved, dropped or kept, as the player answers;
    // false when he keeps them (or saving them was refused).
    bool settledOnClose();
    int selectedRow() const;
    void currentRowChanged(int row);

    Texts texts_;
    Prompts& prompts_;
    QListWidget* list_ = nullptr;
    QPushButton* remove_ = nullptr;
    QVBoxLayout* left_ = nullptr;
    QWidget* addBox_ = nullptr;
    QWidget* editBox_ = nullptr;
    QGridLayout* addGrid_ = nullptr;
    QGridLayout* editGrid_ = nullptr;
    TypedFrame addTyped_;
    TypedFrame editTyped_;
    int shownRow_ = -1;
};

}  // namespace quendara
