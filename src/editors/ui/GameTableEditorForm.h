#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"
#include "editors/EditorMessage.h"

class QGridLayout;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace quendara {

// The dialog shared by the editors of a small game table (injuries,
// reports): a list of names with a Remove button on the left, an Add group
// and an Edit group on the right. Every change is written at once by the
// table's editor; the form only moves text between controls and editor.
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
    virtual EditorOutcome addFromFields() = 0;
    virtual EditorOutcome editFromFields(int row) = 0;
    virtual EditorOutcome removeRow(int row) = 0;

    void tell(const EditorOutcome& message);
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
    int shownRow_ = -1;
};

}  // namespace quendara
