/*
 * Builds the list dialog and keeps it in step with the career's stored lists. The constructor
 * assembles five group boxes and then loads one club; from then on lists_ holds the club and names
 * on show, and fillLists replaces it whole. Picking a name runs a handler that sets the buttons
 * for that player. A button passes state_, lists_ and the picked name to a move function, and
 * answer() shows the reply and reloads when something changed. fillLists writes to widgets from
 * every box, so it must not run before all five are built.
 */
#include "career/lists/ui/ListManagementForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/UserClub.h"
#include "data/records/TeamList.h"
#include "data/ui/Controls.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"

namespace quendara {

namespace {

// What both "Player Selected" panels read while nobody is picked.
constexpr const char* kNobodySelected = "N/A";

QLabel* valueLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = ui::label(parent, name, text);
    l->setWordWrap(true);
    return l;
}

// Starts disabled because nobody is picked yet; a selection handler turns it on and fillLists
// turns it off again.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = ui::button(parent, name, caption);
    b->setEnabled(false);
    return b;
}

// A list that holds nobody says so, as the game's other empty lists do.
QListWidget* listBox(const char* name, QWidget* parent, const QString& empty) {
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setMinimumWidth(200);
    addEmptyNote(l, empty);
    return l;
}

}  // namespace

ListManagementForm::ListManagementForm(CareerState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts) {
    setObjectName("Form1");
    setWindowTitle("List Management");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName("cmbTeam");
    for (const std::string& club : listClubs(state_)) cmbTeam_->addItem(toQString(club));
    auto* go = new QPushButton("&GO", this);
    go->setObjectName("cmdgo");
    top->addWidget(cmbTeam_);
    top->addWidget(go);
    top->addStretch();
    lblVets_ = new QLabel("YOU CAN NOW NOMINATE VETERANS FOR UPCOMING SEASON", this);
    lblVets_->setObjectName("lblVets");
    top->addWidget(lblVets_);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    grid->addWidget(buildCurrent(), 0, 0, 2, 1);
    grid->addWidget(buildRookies(), 0, 1);
    grid->addWidget(buildInjured(), 1, 1);
    grid->addWidget(buildStatus(), 0, 2);
    grid->addWidget(buildVeterans(), 1, 2);
    layout->addLayout(grid);
    addCloseRow(this, layout);

    // The veteran box is built in every phase and only hidden outside the Break, so fillLists and
    // the handlers can use its widgets without checking the phase.
    const bool inBreak = state_.seasonPhase == SeasonPhase::Break;
    framVet_->setVisible(inBreak);
    lblVets_->setVisible(inBreak);

    connect(go, &QPushButton::clicked, this, [this] { fillLists(fromQString(cmbTeam_->currentText())); });
    // activated comes only from the user's own choice, so the setCurrentIndex below does not load
    // the lists a second time.
    connect(cmbTeam_, &QComboBox::activated, this, [this] { fillLists(fromQString(cmbTeam_->currentText())); });

    // Opens on the user's club; without one, on the first club in the box.
    std::string club = state_.controlledTeam;
    if (!hasUserClub(club) && cmbTeam_->count() > 0) club = fromQString(cmbTeam_->itemText(0));
    // MatchFixedString ignores case, so a club name stored in other capitals still finds its
    // entry.
    const int at = cmbTeam_->findText(toQString(club), Qt::MatchFixedString);
    if (at >= 0) cmbTeam_->setCurrentIndex(at);
    // With no name at all nothing is loaded, and the labels keep the texts they were built with.
    if (!club.empty()) fillLists(club);
}

QGroupBox* ListManagementForm::buildCurrent() {
    auto* box = new QGroupBox("Current List", this);
    box->setObjectName("frmCurrent");
    auto* v = new QVBoxLayout(box);
    lstCurrent_ = listBox("lstCurrent", box, "No player is on the current list.");
    lstCurrent_->setMinimumHeight(320);
    v->addWidget(lstCurrent_);
    auto* sel = new QGroupBox("Player Selected", box);
    auto* form = new QFormLayout(sel);
    // These three start blank; the first fillLists gives them the same note as the injury panel.
    lblinjName_ = valueLabel(sel, "lblinjName", "");
    lblinjStatus_ = valueLabel(sel, "lblinjStatus", "");
    lblType_ = valueLabel(sel, "lblType", "");
    form->addRow("Name:", lblinjName_);
    form->addRow("Injury Status:", lblinjStatus_);
    form->addRow("Player Type:", lblType_);
    v->addWidget(sel);
    cmdAddInjury_ = button(box, "cmdAddInjury", "Add to Injury List");
    cmdAddRookie_ = button(box, "cmdAddRookie", "Add to Rookie List");
    auto* h = new QHBoxLayout;
    h->addWidget(cmdAddInjury_);
    h->addWidget(cmdAddRookie_);
    v->addLayout(h);

    connect(lstCurrent_, &QListWidget::itemSelectionChanged, this, &ListManagementForm::selectCurrent);
    connect(cmdAddInjury_, &QPushButton::clicked, this, [this] {
        // Anything but a yes returns before the move is tried, so neither the state nor the lists
        // change.
        if (!prompts_.askYesNo(this, kInjuryQuestionTitle, kInjuryQuestion, Prompts::Answer::No)) return;
        answer(addToInjuryList(state_, lists_, selected(lstCurrent_)));
    });
    // No question comes first here; the button is enabled only for a promoted rookie, see
    // selectCurrent.
    connect(cmdAddRookie_, &QPushButton::clicked, this,
            [this] { answer(addToRookieList(state_, lists_, selected(lstCurrent_))); });
    return box;
}

QGroupBox* ListManagementForm::buildRookies() {
    auto* box = new QGroupBox("Rookie List", this);
    box->setObjectName("Frame2");
    auto* v = new QVBoxLayout(box);
    lstRookie_ = listBox("lstRookie", box, "No player is on the rookie list.");
    v->addWidget(lstRookie_);
    cmdPromoteRookie_ = button(box, "Command2", "Promote to current list");
    v->addWidget(cmdPromoteRookie_);
    // Any pick will do, with no look at the player's record. fillLists blocks this list's signals
    // while it clears and fills, so a reload leaves the button off.
    connect(lstRookie_, &QListWidget::itemSelectionChanged, this, [this] { cmdPromoteRookie_->setEnabled(true); });
    connect(cmdPromoteRookie_, &QPushButton::clicked, this,
            [this] { answer(promoteRookie(state_, lists_, selected(lstRookie_))); });
    return box;
}

QGroupBox* ListManagementForm::buildInjured() {
    auto* box = new QGroupBox("Long-term Injury List", this);
    box->setObjectName("Frame3");
    auto* v = new QVBoxLayout(box);
    lstInjury_ = listBox("lstInjury", box, "No player is on the long-term injury list.");
    v->addWidget(lstInjury_);
    auto* sel = new QGroupBox("Player Selected", box);
    auto* form = new QFormLayout(sel);
    lbllistName_ = valueLabel(sel, "lbllistName", "N/A");
    lblListStatus_ = valueLabel(sel, "lblListStatus", "N/A");
    lblListMin_ = valueLabel(sel, "lblListMin", "N/A");
    form->addRow("Name:", lbllistName_);
    form->addRow("Injury Status:", lblListStatus_);
    form->addRow("Min Weeks Left Out:", lblListMin_);
    v->addWidget(sel);
    cmdAddFromInjury_ = button(box, "Command3", "Add to current list");
    v->addWidget(cmdAddFromInjury_);
    connect(lstInjury_, &QListWidget::itemSelectionChanged, this, &ListManagementForm::selectInjured);
    connect(cmdAddFromInjury_, &QPushButton::clicked, this,
            [this] { answer(addToCurrentList(state_, lists_, selected(lstInjury_))); });
    return box;
}

// The figures come from the counts in lists_, not from the rows of the list boxes, so fillLists
// must set them on each load.
QGroupBox* ListManagementForm::buildStatus() {
    auto* box = new QGroupBox("List Status", this);
    box->setObjectName("Frame1");
    auto* form = new QFormLayout(box);
    lblcurrent_ = valueLabel(box, "lblcurrent", "0");
    lblveteran_ = valueLabel(box, "lblveteran", "0");
    lblrookie_ = valueLabel(box, "lblrookie", "0");
    lblinjury_ = valueLabel(box, "lblinjury", "0");
    lbltotal_ = valueLabel(box, "lbltotal", "0");
    form->addRow("Current List (not including veterans):", lblcurrent_);
    form->addRow("Veterans List:", lblveteran_);
    form->addRow("Rookie List:", lblrookie_);
    form->addRow("Long-term Injury List:", lblinjury_);
    form->addRow("TOTAL:", lbltotal_);
    return box;
}

QGroupBox* ListManagementForm::buildVeterans() {
    framVet_ = new QGroupBox("Veteran List Eligibility", this);
    framVet_->setObjectName("framVet");
    auto* v = new QVBoxLayout(framVet_);
    lstVet_ = listBox("lstVet", framVet_, "No player may become a veteran.");
    v->addWidget(lstVet_);
    // Both buttons act on the same list; selectVeteran enables one and disables the other.
    cmdVet1_ = button(framVet_, "cmdVet1", "Make Veteran");
    cmdVet2_ = button(framVet_, "cmdVet2", "Remove Veteran");
    auto* h = new QHBoxLayout;
    h->addWidget(cmdVet1_);
    h->addWidget(cmdVet2_);
    v->addLayout(h);
    connect(lstVet_, &QListWidget::itemSelectionChanged, this, &ListManagementForm::selectVeteran);
    connect(cmdVet1_, &QPushButton::clicked, this, [this] { answer(makeVeteran(state_, lists_, selected(lstVet_))); });
    connect(cmdVet2_, &QPushButton::clicked, this,
            [this] { answer(removeVeteran(state_, lists_, selected(lstVet_))); });
    return framVet_;
}

// Clears everything first, then loads, then fills. A load that fails therefore leaves an empty
// form, never the names of the club shown before.
void ListManagementForm::fillLists(const std::string& club) {
    for (QListWidget* l : {lstCurrent_, lstRookie_, lstInjury_, lstVet_}) {
        // Keeps the selection handlers from running while the list is emptied. The blocker ends
        // with each turn of the loop, so one list is silenced at a time.
        const QSignalBlocker quiet(l);
        l->clear();
    }
    // Both panels read alike while nobody is picked.
    for (QLabel* l : {lblinjName_, lblinjStatus_, lblType_, lbllistName_, lblListStatus_, lblListMin_})
        showValueOrNote(l, {}, kNobodySelected);
    // The picks are gone, so a button left on would send its move an empty name.
    for (QPushButton* b : {cmdAddInjury_, cmdAddRookie_, cmdPromoteRookie_, cmdAddFromInjury_, cmdVet1_, cmdVet2_})
        b->setEnabled(false);
    try {
        // The namespace must be spelled out: inside the class, plain fillLists finds this method,
        // which hides the free function.
        lists_ = quendara::fillLists(state_, club);
    } catch (const GameError& e) {
        // Keeps the club but no players and zero counts, so the code below runs as usual and
        // lists_.club still names the club asked for.
        lists_ = ClubLists{club, {}, {}, {}, {}, 0, 0, 0, 0};
        reportFailure(prompts_, this, kListTitle, e);
    }
    auto fill = [](QListWidget* l, const std::vector<std::string>& names) {
        const QSignalBlocker quiet(l);
        // The item's text is also its key: selected() reads it back as the player's name for
        // lookups and moves, so nothing may be added to it here.
        for (const std::string& n : names) l->addItem(toQString(n));
    };
    fill(lstCurrent_, lists_.current);
    fill(lstRookie_, lists_.rookies);
    fill(lstInjury_, lists_.injured);
    fill(lstVet_, lists_.veteranEligible);
    lblcurrent_->setNum(lists_.currentCount);
    lblveteran_->setNum(lists_.veteranCount);
    lblrookie_->setNum(lists_.rookieCount);
    lblinjury_->setNum(lists_.injuryCount);
    lbltotal_->setNum(lists_.total());
}

// A list can have a current item that is not selected, so both are checked. An empty string means
// nobody is picked, and the selection handlers return on it.
std::string ListManagementForm::selected(QListWidget* list) const {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? fromQString(item->text()) : std::string();
}

// Reads the player's record from the roster again on each pick, since lists_ is used here only for
// its club.
void ListManagementForm::selectCurrent() {
    const std::string name = selected(lstCurrent_);
    if (name.empty()) return;
    const PlayerRecord p = getPlayerFromList(readTeamList(nullptr, state_.rosterPath, lists_.club), name);
    showValueOrNote(lblinjName_, toQString(name), kNobodySelected);
    const InjuryStatus status = injuryStatus(p);
    showValueOrNote(lblinjStatus_, toQString(status.text), kNobodySelected);
    // Only a player with days still to miss may be offered for the injury list: 12 days out
    // enables the button, 0 disables it.
    cmdAddInjury_->setEnabled(status.daysOut > 0);
    // Types "n" and "v" cannot go to the rookie list from here; "pr", a rookie promoted earlier,
    // can go back.
    if (p.lineupType == "n" || p.lineupType == "v") {
        showValueOrNote(lblType_, p.lineupType == "n" ? "Normal" : "Veteran", kNobodySelected);
        cmdAddRookie_->setEnabled(false);
    } else if (p.lineupType == "pr") {
        showValueOrNote(lblType_, "Promoted Rookie", kNobodySelected);
        cmdAddRookie_->setEnabled(true);
    }
}

void ListManagementForm::selectInjured() {
    const std::string name = selected(lstInjury_);
    if (name.empty()) return;
    const PlayerRecord p = getPlayerFromList(readTeamList(nullptr, state_.rosterPath, lists_.club), name);
    showValueOrNote(lbllistName_, toQString(name), kNobodySelected);
    showValueOrNote(lblListStatus_, toQString(injuryStatus(p).text), kNobodySelected);
    // That button acts on the pick in the current list; the next pick there sets it anew.
    cmdAddInjury_->setEnabled(false);
    // Weeks still to serve hold the player on this list: 3 shows "3" with the button off, 0 shows
    // "Available" with it on.
    if (p.injuredListWeeks != 0) {
        showValueOrNote(lblListMin_, QString::number(p.injuredListWeeks), kNobodySelected);
        cmdAddFromInjury_->setEnabled(false);
    } else {
        showValueOrNote(lblListMin_, "Available", kNobodySelected);
        cmdAddFromInjury_->setEnabled(true);
    }
}

// Asks for the player's registered list on each pick: "v" allows only removal, anything else only
// nomination.
void ListManagementForm::selectVeteran() {
    const std::string name = selected(lstVet_);
    if (name.empty()) return;
    const bool veteran = registeredList(state_, lists_.club, name) == "v";
    cmdVet2_->setEnabled(veteran);
    cmdVet1_->setEnabled(!veteran);
}

// The message comes before the reload, so the user answers it with the old lists still behind it.
// A reply that changed nothing leaves the pick and buttons alone.
void ListManagementForm::answer(const ListReply& reply) {
    if (reply.kind != ListReply::Kind::None)
        prompts_.inform(this, kListTitle, toQString(reply.text),
                        reply.kind == ListReply::Kind::Warning ? Prompts::Icon::Warning : Prompts::Icon::Information);
    // The argument refers to a field of lists_, which fillLists overwrites. That works because the
    // name is last read while the new value is being made, before the assignment; a later use of
    // club there would need a copy.
    if (reply.changed) fillLists(lists_.club);
}

}  // namespace quendara
