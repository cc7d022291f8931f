/*
 * Shows a dialog with one import button and a close row; each click runs the phrase import on the
 * game folder given to the constructor and reports only a failure.
 */
#include "editors/ui/CommentImporterForm.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/ui/PageFit.h"
#include "data/ui/WindowClose.h"
#include "editors/tables/ScoutingImport.h"
#include "editors/ui/EditorMessageBox.h"
#include "editors/ui/FormParts.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

CommentImporterForm::CommentImporterForm(const std::filesystem::path& gameFolder, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(gameFolder), prompts_(prompts) {
    setObjectName("Form21");
    setWindowTitle("Comment Importer");
    auto* import = formparts::button("Import Comments", "Command1");
    // Made with the dialog as its parent, the layout is set on the dialog, and the widgets added
    // to it become the dialog's children, deleted with it.
    auto* top = new QVBoxLayout(this);
    top->addWidget(import);
    addCloseRow(this, top);
    // With this as the context object, the connection ends when the dialog is destroyed.
    connect(import, &QPushButton::clicked, this, [this] { command1Click(); });
    keepTitleWhole(this);
}

void CommentImporterForm::command1Click() {
    const GameFolder folder(gameFolder_);
    // Ends silently when it worked; a failure says which file and keeps the old phrases.
    const auto m = importScoutingPhrases(folder.root() / "scoutDump", folder.data() / kScoutingFile);
    if (m) showEditorMessage(prompts_, this, *m);
}

}  // namespace quendara
