/*
 * Builds the dialog and carries out renames and deletes of clubs and players in the roster list
 * chosen at the top. The choices cascade: getTeamLists fills the list box, getTeams reads the
 * clubs of the chosen list, and getPlayers the players of the chosen club. The text boxes start as
 * copies of the chosen names, so a difference between a text box and its combo box is what counts
 * as an unsaved rename on closing. Every rename or delete runs on a NameEditor made for the folder
 * of the list chosen at that moment, and boxes are read again once it succeeds. What the editor
 * throws is caught here and reported through the prompts.
 */
#include "editors/ui/NameEditorForm.h"
#include "data/ui/Failure.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "editors/players/NameEditor.h"
#include "editors/roster/RosterEditing.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

using formparts::button;

}  // namespace

// prompts is kept as a reference and used until the dialog closes, so it must outlive the form.
// The folder and the opener are taken by value and moved into members; the body has to use the
// members, since the parameters are moved from by then.
NameEditorForm::NameEditorForm(fs::path gameFolder, QWidget* parent, Prompts& prompts, ImportOpener openImport)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), prompts_(prompts), openImport_(std::move(openImport)) {
    // Filling in the default here lets the IMPORT handler call the opener without testing it.
    if (!openImport_) openImport_ = rosterImportOpener(gameFolder_);
    setObjectName(QStringLiteral("frmNameEditor"));
    setWindowTitle(QStringLiteral("Team Name/Player Name Editor"));
    setModal(true);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Roster Slot to Use"), this));
    cmbTeamlist_ = new QComboBox(this);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(16);
    top->addWidget(cmbTeamlist_, 1);
    auto* cmdImport = button(QStringLiteral("&IMPORT"), "cmdImport", this);
    top->addWidget(cmdImport);
    root->addLayout(top);

    auto* teams = new QGroupBox(QStringLiteral("Team"), this);
    auto* gt = new QGridLayout(teams);
    cmbTeam_ = new QComboBox(teams);
    cmbTeam_->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam_->setMinimumContentsLength(20);
    txtTeam_ = new QLineEdit(teams);
    txtTeam_->setObjectName(QStringLiteral("txtTeam"));
    gt->addWidget(new QLabel(QStringLiteral("Choose Team:"), teams), 0, 0);
    gt->addWidget(cmbTeam_, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("New Name:"), teams), 1, 0);
    gt->addWidget(txtTeam_, 1, 1);
    auto* teamButtons = new QHBoxLayout;
    auto* cmdSave = button(QStringLiteral("Save"), "cmdSave", teams);
    auto* cmdDel = button(QStringLiteral("Delete"), "cmdDel", teams);
    teamButtons->addStretch();
    teamButtons->addWidget(cmdSave);
    teamButtons->addWidget(cmdDel);
    gt->addLayout(teamButtons, 2, 0, 1, 2);
    root->addWidget(teams);

    auto* players = new QGroupBox(QStringLiteral("Player"), this);
    auto* gp = new QGridLayout(players);
    cmbPlayer_ = new QComboBox(players);
    cmbPlayer_->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer_->setMinimumContentsLength(20);
    txtPlayer_ = new QLineEdit(players);
    txtPlayer_->setObjectName(QStringLiteral("txtPlayer"));
    gp->addWidget(new QLabel(QStringLiteral("Choose Player:"), players), 0, 0);
    gp->addWidget(cmbPlayer_, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("New Name:"), players), 1, 0);
    gp->addWidget(txtPlayer_, 1, 1);
    auto* playerButtons = new QHBoxLayout;
    auto* cmdSavePlayer = button(QStringLiteral("Save"), "cmdSavePlayer", players);
    auto* cmdDelPlayer = button(QStringLiteral("Delete"), "cmdDelPlayer", players);
    playerButtons->addStretch();
    playerButtons->addWidget(cmdSavePlayer);
    playerButtons->addWidget(cmdDelPlayer);
    gp->addLayout(playerButtons, 2, 0, 1, 2);
    root->addWidget(players);

    auto* note =
        new QLabel(QStringLiteral("Note: Your new ratings will not be activated until you use the IMPORT tool"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    root->addWidget(note);
    auto* rule = new QLabel(QStringLiteral("*New names: ") + toQString(std::string(kPlayerNameRule)), this);
    rule->setObjectName(QStringLiteral("lblRule"));
    rule->setWordWrap(true);
    root->addWidget(rule);
    addCloseRow(this, root);

    // activated comes only from a user's choice, not from setCurrentIndex. The flag also keeps the
    // clubs from being read while getTeamLists is still filling the box.
    connect(cmbTeamlist_, &QComboBox::activated, this, [this] {
        if (listReady_) getTeams();
    });
    // The name is copied into the text box at once, replacing anything typed there; otherwise the
    // old text would count as a rename of the newly chosen club.
    connect(cmbTeam_, &QComboBox::activated, this, [this] {
        txtTeam_->setText(cmbTeam_->currentText());
        getPlayers();
    });
    connect(cmbPlayer_, &QComboBox::activated, this, [this] { txtPlayer_->setText(cmbPlayer_->currentText()); });
    connect(cmdSave, &QPushButton::clicked, this, &NameEditorForm::renameClub);
    connect(cmdSavePlayer, &QPushButton::clicked, this, &NameEditorForm::renamePlayer);
    connect(cmdDelPlayer, &QPushButton::clicked, this, &NameEditorForm::deletePlayer);
    connect(cmdDel, &QPushButton::clicked, this, &NameEditorForm::deleteClub);
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        if (cmbTeamlist_->currentIndex() >= 0) openImport_(this, fromQString(cmbTeamlist_->currentText()));
    });

    // Comes last because it fills the boxes created above.
    getTeamLists();
}

NameEditorForm::~NameEditorForm() = default;

// QDialog sends accept, reject, Escape and the window's close button through done, so returning
// early here keeps the dialog open for all of them.
void NameEditorForm::done(int result) {
    if (!settledOnClose()) return;
    QDialog::done(result);
}

// True when the dialog may close. With club "Reds" chosen and "Blues" in its text box, the change
// is listed as "Team: Reds to Blues"; with both boxes equal to the chosen names it returns true
// without a question.
bool NameEditorForm::settledOnClose() {
    // A box holding other than the chosen name is a rename not yet saved.
    const QString club = cmbTeam_->currentText();
    const QString player = cmbPlayer_->currentText();
    // An index of -1 means no club is chosen, so text typed then is no rename. The comparison is
    // exact: a change of case or a trailing space counts.
    const bool renameClub = cmbTeam_->currentIndex() >= 0 && txtTeam_->text() != club;
    const bool renamePlayer = cmbPlayer_->currentIndex() >= 0 && txtPlayer_->text() != player;
    if (!renameClub && !renamePlayer) return true;
    QStringList changes;
    if (renameClub) changes << QStringLiteral("Team: ") + club + QStringLiteral(" to ") + txtTeam_->text();
    if (renamePlayer) changes << QStringLiteral("Player: ") + player + QStringLiteral(" to ") + txtPlayer_->text();
    // The lambda is the save step. It returns true only when every typed rename has been written,
    // and it works on the names captured above, not on what the combo boxes hold after a refill.
    return settleBeforeClosing(prompts_, this, changes, [&] {
        bool renamed = false;
        try {
            // The club's new name is checked before the player's is written.
            const std::string newClub = renameClub ? typedText(txtTeam_->text()) : std::string();
            NameEditor editor(slotFolder());
            if (renameClub) editor.checkClubRename(fromQString(club), newClub);
            if (renamePlayer) {
                editor.renamePlayer(fromQString(player), typedText(txtPlayer_->text()));
                // Set only after the write returned: if the player's rename throws, the flag stays
                // false and the typed text is left in the boxes.
                renamed = true;
            }
            // The user can still refuse to join two clubs here, after the player has been written.
            // The boxes are then read again, because they would otherwise list him under his old
            // name.
            if (renameClub && !renameClubTo(fromQString(club), newClub)) {
                if (renamed) getTeams();
                return false;
            }
        } catch (const std::exception& e) {
            reportFailure(prompts_, this, QStringLiteral("Error"), e);
            // What was typed stays to be mended, unless a rename went through.
            if (renamed) getTeams();
            return false;
        }
        return true;
    });
}

// Worked out from the list box on each call, so it follows the current choice. With no list chosen
// the name would be empty, which is why callers first make sure that something is chosen.
fs::path NameEditorForm::slotFolder() const {
    return pathNoCase(gameFolder_ / pathFromName(kListsFolder), fromQString(cmbTeamlist_->currentText()));
}

void NameEditorForm::inform(const QString& title, const QString& text, Prompts::Icon icon) {
    prompts_.inform(this, title, text, icon);
}

// The flag is down while the box is filled, and getTeams is called once by hand afterwards.
void NameEditorForm::getTeamLists() {
    listReady_ = false;
    formparts::fillListBox(cmbTeamlist_, editableSlots(gameFolder_ / pathFromName(kListsFolder)));
    getTeams();
    listReady_ = true;
}

// Everything that depends on the list is emptied before the read. When the list is missing, empty
// or unreadable, the boxes stay empty with index -1, and the rename and delete handlers then do
// nothing.
void NameEditorForm::getTeams() {
    cmbTeam_->clear();
    cmbPlayer_->clear();
    txtTeam_->clear();
    txtPlayer_->clear();
    if (cmbTeamlist_->currentIndex() < 0) return;
    try {
        NameEditor editor(slotFolder());
        for (const std::string& c : editor.clubs()) cmbTeam_->addItem(toQString(c));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    if (cmbTeam_->count() == 0) return;
    // Setting the index from code emits no activated signal, so the text box and the players are
    // brought up to date by hand.
    cmbTeam_->setCurrentIndex(0);
    txtTeam_->setText(cmbTeam_->currentText());
    getPlayers();
}

// Works like getTeams one step lower: it empties, reads and then picks the first player, leaving
// both boxes empty for a club without players.
void NameEditorForm::getPlayers() {
    cmbPlayer_->clear();
    txtPlayer_->clear();
    if (cmbTeam_->currentText().isEmpty()) return;
    try {
        NameEditor editor(slotFolder());
        for (const std::string& p : editor.players(fromQString(cmbTeam_->currentText()))) {
            cmbPlayer_->addItem(toQString(p));
        }
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    if (cmbPlayer_->count() > 0) {
        cmbPlayer_->setCurrentIndex(0);
        txtPlayer_->setText(cmbPlayer_->currentText());
    }
}

// When closing, the new name has been checked once already; the check is made again here because
// its result says whether a join needs the user's consent.
bool NameEditorForm::renameClubTo(const std::string& oldName, const std::string& newName) {
    NameEditor editor(slotFolder());
    const NameEditor::ClubRename rename = editor.checkClubRename(oldName, newName);
    if (!rename.joins.empty()) {
        // Renaming "Reds" to an existing "Blues" asks: Join "Reds" to "Blues"? Both names go in
        // through one arg call, so a "%2" inside a club's name is not taken for a placeholder. The
        // preset answer is No, as a join cannot be undone.
        const QString question =
            QStringLiteral(
                "\"%1\" is already a club of this list. Renamed so, \"%2\" joins it: the players of "
                "both become one club, which cannot be split again.\n\nJoin \"%2\" to \"%1\"?")
                .arg(toQString(rename.joins), toQString(oldName));
        if (!prompts_.askYesNo(this, QStringLiteral("Team Change"), question, Prompts::Answer::No,
                               Prompts::Icon::Warning)) {
            return false;
        }
    }
    editor.renameClub(oldName, newName);
    return true;
}

// A refused join ends quietly with the typed name still in its box. After a success getTeams
// starts afresh, so the first club is shown, not the renamed one.
void NameEditorForm::renameClub() {
    if (cmbTeam_->currentIndex() < 0) return;
    try {
        if (!renameClubTo(fromQString(cmbTeam_->currentText()), typedText(txtTeam_->text()))) return;
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    inform(QStringLiteral("Team Change"), QStringLiteral("Name Changed"), Prompts::Icon::Information);
    getTeams();
}

// The player is found by his name alone; the chosen club is not passed on. The full refill
// afterwards puts both boxes back to their first entries.
void NameEditorForm::renamePlayer() {
    if (cmbPlayer_->currentIndex() < 0) return;
    try {
        NameEditor(slotFolder()).renamePlayer(fromQString(cmbPlayer_->currentText()), typedText(txtPlayer_->text()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    inform(QStringLiteral("Success"), QStringLiteral("Name Changed"), Prompts::Icon::Information);
    getTeams();
}

// Only the players are read again, so the chosen club stays chosen and its first remaining player
// is shown.
void NameEditorForm::deletePlayer() {
    if (cmbPlayer_->currentIndex() < 0) return;
    try {
        NameEditor(slotFolder()).deletePlayer(fromQString(cmbPlayer_->currentText()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    getPlayers();
    inform(QStringLiteral("Success"), QStringLiteral("Player Deleted"), Prompts::Icon::Information);
}

// The question comes before anything is opened or written. Afterwards the clubs are read again
// too, since the chosen one is gone.
void NameEditorForm::deleteClub() {
    if (cmbTeam_->currentIndex() < 0) return;
    if (!prompts_.askOkCancel(
            this, QStringLiteral("Delete Team and Players"),
            QStringLiteral("Are you sure you want to delete this team and ALL players part of this team?"),
            Prompts::Answer::Yes, Prompts::Icon::Information)) {
        return;
    }
    try {
        NameEditor(slotFolder()).deleteClub(fromQString(cmbTeam_->currentText()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    inform(QStringLiteral("Success"), QStringLiteral("Team and Players Deleted"), Prompts::Icon::Information);
    getTeams();
}

}  // namespace quendara
