#include "editors/ui/ScriptGeneratorForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/ui/TextConv.h"
#include "editors/factory/ScriptGenerator.h"
#include "editors/ui/FormParts.h"
#include "editors/RosterSlot.h"
#include "editors/RosterTables.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {
const QString kTitle = QStringLiteral("Player Factory Auto Generate Script from List");
}

ScriptGeneratorForm::ScriptGeneratorForm(fs::path gameFolder, QWidget* parent, std::unique_ptr<FactoryPrompts> prompts)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), prompts_(std::move(prompts)) {
    if (!prompts_) prompts_ = std::make_unique<QtFactoryPrompts>();
    setObjectName(QStringLiteral("frmPlayerFactory_generate"));
    setWindowTitle(kTitle);

    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Roster Slot to Use"), this);
    auto* inner = new QVBoxLayout(frame);
    cmbTeamlist_ = new QComboBox(frame);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(24);
    inner->addWidget(cmbTeamlist_);
    root->addWidget(frame);
    auto* note = new QLabel(
        QStringLiteral("Writes one script per club for the players whose ratings are not set (Crumbs 0) into "
                       "lists/templates, named after the list and the club. Run them with \"Run Player Create "
                       "Script\" in List Management."),
        this);
    note->setWordWrap(true);
    root->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* cmdGenerate = formparts::button(QStringLiteral("Generate Script"), "cmdGenerate");
    auto* cmdCalcDebut = formparts::button(QStringLiteral("Calc Debut"), "cmdCalcDebut");
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdCalcDebut);
    root->addLayout(buttons);
    root->addStretch();
    addCloseRow(this, root);

    connect(cmdGenerate, &QPushButton::clicked, this, &ScriptGeneratorForm::generateScript);
    connect(cmdCalcDebut, &QPushButton::clicked, this, &ScriptGeneratorForm::calcDebut);
    getRosters();
}

ScriptGeneratorForm::~ScriptGeneratorForm() = default;

void ScriptGeneratorForm::getRosters() {
    std::vector<std::string> lists;
    for (const std::string& s : listSubfolders(GameFolder(gameFolder_).lists())) {
        if (lowerAscii(s) != kTemplatesFolder) lists.push_back(s);
    }
    formparts::fillListBox(cmbTeamlist_, lists);
}

void ScriptGeneratorForm::generateScript() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty() || slot == "-1") return;
    try {
        const auto written = generateScripts(GameFolder(gameFolder_).lists(), slot);
        int players = 0;
        for (const GeneratedScript& g : written) players += g.players;
        prompts_->inform(
            this, kTitle,
            QStringLiteral("Done: %1 script(s) for %2 unrated player(s).").arg(written.size()).arg(players),
            QMessageBox::Information);
    } catch (const std::exception& e) {
        prompts_->inform(this, kTitle, failureText(e, {}, QStringLiteral("\nNo script was written.")),
                         QMessageBox::Warning);
    }
}

void ScriptGeneratorForm::calcDebut() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty()) return;
    const GameFolder folder(gameFolder_);
    try {
        if (const auto bad = checkPathComponent(slot)) throw GameError(*bad);
        quendara::calcDebut(pathNoCase(pathNoCase(folder.lists(), slot), kSeasonStatsDb),
                            folder.data() / pathFromName(kCareerStatsDb));
        prompts_->inform(this, kTitle, QStringLiteral("Phew.. done!"), QMessageBox::Information);
    } catch (const std::exception& e) {
        prompts_->inform(this, kTitle, failureText(e, {}, QStringLiteral("\nNo debut year was changed.")),
                         QMessageBox::Warning);
    }
}

}  // namespace quendara
