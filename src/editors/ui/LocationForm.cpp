/*
 * Lets the player list, add, edit and remove states and the towns of the chosen state, with
 * editor_ doing the reading and writing. Choosing a state fills its Edit frame and lists its
 * towns; choosing a town fills the other Edit frame. The editor counts positions from 1, with 0
 * for none, while list rows and box indexes count from 0. shownState_ and selectedTown_ hold the
 * positions the Edit frames write to, and a successful command lists the entries again to renew
 * them. Closing first settles whatever is typed but not stored.
 */
#include "editors/ui/LocationForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/ui/TextConv.h"
#include "editors/ui/EditorMessageBox.h"
#include "editors/ui/FormParts.h"

namespace quendara {

using namespace formparts;

namespace {

// The box starts empty; displayStates() fills it with the same names as the state list.
QComboBox* stateBox(QGridLayout* grid, int row, const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    grid->addWidget(new QLabel("State"), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

EditorMessage info(const char* text) { return {EditorMessage::Icon::Information, LocationEditor::title, text}; }

}  // namespace

LocationForm::LocationForm(const std::filesystem::path& gameFolder, std::string defaultList, QWidget* parent,
                           Prompts& prompts)
    : QDialog(parent),
      gameFolder_(gameFolder),
      defaultList_(std::move(defaultList)),
      editor_(GameFolder(gameFolder).data()),
      prompts_(prompts) {
    setObjectName("frmPlayerLoc");
    setWindowTitle("Location Editor");
    setModal(true);

    // Widgets and layouts are created without a parent here; they get one, and with it an owner,
    // once their layout is attached to the dialog or a group box.
    auto* lists = new QHBoxLayout;
    auto* stateCol = new QVBoxLayout;
    stateCol->addWidget(new QLabel("Current States/International"));
    states_ = new QListWidget;
    states_->setObjectName("lstStates");
    stateCol->addWidget(states_);
    auto* removeState = button("Remove Selected State", "cmdRemoveState");
    stateCol->addWidget(removeState);
    auto* townCol = new QVBoxLayout;
    townCol->addWidget(new QLabel("Current Towns for selected State"));
    towns_ = new QListWidget;
    towns_->setObjectName("lstTowns");
    townCol->addWidget(towns_);
    auto* removeTown = button("Remove Selected Town", "cmdRemoveTown");
    townCol->addWidget(removeTown);
    lists->addLayout(stateCol);
    lists->addLayout(townCol);

    auto* addStateBox = new QGroupBox("Add State");
    addStateBox_ = addStateBox;
    auto* g1 = new QGridLayout(addStateBox);
    stateName_ = field(g1, 0, "Name", "txtStateName");
    stateChance_ = field(g1, 1, "Chance", "txtStateChance", "50");
    auto* addState = button("Add State", "cmdAddState");
    g1->addWidget(addState, 2, 1);

    auto* editStateBox = new QGroupBox("Edit State");
    editStateBox_ = editStateBox;
    auto* g2 = new QGridLayout(editStateBox);
    stateNameE_ = field(g2, 0, "Name", "txtStateNameE");
    stateChanceE_ = field(g2, 1, "Chance", "txtStateChanceE", "50");
    auto* editState = button("Edit State", "cmdEditState");
    g2->addWidget(editState, 2, 1);

    auto* addTownBox = new QGroupBox("Add Town");
    addTownBox_ = addTownBox;
    auto* g3 = new QGridLayout(addTownBox);
    townName_ = field(g3, 0, "Name", "txtTownName");
    townChance_ = field(g3, 1, "Chance", "txtTownChance", "50");
    townState_ = stateBox(g3, 2, "cmbTownState");
    auto* addTown = button("Add Town", "cmdAddTown");
    g3->addWidget(addTown, 3, 1);

    auto* editTownBox = new QGroupBox("Edit Town");
    editTownBox_ = editTownBox;
    auto* g4 = new QGridLayout(editTownBox);
    townNameE_ = field(g4, 0, "Name", "txtTownNameE");
    townChanceE_ = field(g4, 1, "Chance", "txtTownChanceE", "50");
    townStateE_ = stateBox(g4, 2, "cmbTownStateE");
    auto* editTown = button("Edit Town", "cmdEditTown");
    g4->addWidget(editTown, 3, 1);

    auto* frames = new QGridLayout;
    frames->addWidget(addStateBox, 0, 0);
    frames->addWidget(editStateBox, 0, 1);
    frames->addWidget(addTownBox, 1, 0);
    frames->addWidget(editTownBox, 1, 1);

    auto* bottom = new QHBoxLayout;
    auto* import = button("Import List", "cmdImport");
    auto* mainMenu = button("Close", "Command1");
    bottom->addWidget(import);
    bottom->addStretch();
    bottom->addWidget(mainMenu);

    auto* top = new QVBoxLayout(this);
    top->addLayout(lists);
    top->addLayout(frames);
    top->addLayout(bottom);

    // The Edit fields follow the current row however it moves (mouse,
    // keyboard or code), so Edit never writes one row's values to another.
    // A click on a state changes the current row too; reacting to the click
    // as well would list its towns twice.
    connect(states_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1, as when the list is cleared, leaves no state to edit; row 2 shows the state at
        // position 3.
        shownState_ = 0;
        if (row >= 0) showState(row + 1);
    });
    connect(towns_, &QListWidget::currentRowChanged, this, [this](int row) {
        selectedTown_ = 0;
        // The row goes on unchanged, since showTown() looks its position up in townPositions_.
        if (row >= 0) showTown(row);
    });
    // Clicking the town that is already current changes no row, so this connection is what loads
    // its stored values again.
    connect(towns_, &QListWidget::itemClicked, this, [this] { lstTownsClick(); });
    connect(addState, &QPushButton::clicked, this, [this] { cmdAddStateClick(); });
    connect(editState, &QPushButton::clicked, this, [this] { cmdEditStateClick(); });
    connect(removeState, &QPushButton::clicked, this, [this] { cmdRemoveStateClick(); });
    connect(addTown, &QPushButton::clicked, this, [this] { cmdAddTownClick(); });
    connect(editTown, &QPushButton::clicked, this, [this] { cmdEditTownClick(); });
    connect(removeTown, &QPushButton::clicked, this, [this] { cmdRemoveTownClick(); });
    connect(import, &QPushButton::clicked, this, [this] { cmdImportClick(); });
    connect(mainMenu, &QPushButton::clicked, this, &QDialog::accept);

    // An empty combo box selects the first item it is given, so the state boxes move during this
    // call. The frames below are built after it, when the boxes have their entries.
    displayStates();
    // Add Town's state box follows the state chosen in the list: only its
    // name and chance are typed.
    addStateTyped_ = TypedFrame({stateName_, stateChance_});
    editStateTyped_ = TypedFrame({stateNameE_, stateChanceE_});
    addTownTyped_ = TypedFrame({townName_, townChance_});
    editTownTyped_ = TypedFrame({townNameE_, townChanceE_, townStateE_});
}

// Qt sends accept(), reject() and the window's close button through done(), so this one check
// covers them all. Returning without the base call keeps the dialog open.
void LocationForm::done(int result) {
    if (!settledOnClose()) return;
    QDialog::done(result);
}

// An empty outcome means the fields may be written. Text that cannot be stored is looked for
// first, while it is still a QString and the box holding it can be found through the frame.
EditorOutcome LocationForm::stateRefusal(const QWidget& frame, const QLineEdit* name, const QLineEdit* chance) const {
    if (auto refused = untypableRefusal(frame, LocationEditor::title)) return refused;
    return LocationEditor::checkState(fromQString(name->text()), fromQString(chance->text()));
}

EditorOutcome LocationForm::townRefusal(const QWidget& frame, const QLineEdit* name, const QLineEdit* chance) const {
    if (auto refused = untypableRefusal(frame, LocationEditor::title)) return refused;
    return LocationEditor::checkTown(fromQString(name->text()), fromQString(chance->text()));
}

// Collects one entry for each frame with unsaved text; settledOnClose() writes them in the order
// they are added here. The checks read the controls when called, while the writes use copies made
// now. Each entry points to a TypedFrame of this form, so it must not outlive the form.
std::vector<LocationForm::Pending> LocationForm::pendingChanges() {
    // The Edit frames count only while they show an entry: they can go
    // nowhere else. Each write keeps the values typed now.
    std::vector<Pending> out;
    if (shownState_ != 0 && editStateTyped_.changed()) {
        const int p = shownState_;
        // The list still shows the stored name, so the line names the state being edited even when
        // a new name is typed. Position 3 is item 2.
        out.push_back({QStringLiteral("Edit State: ") + states_->item(p - 1)->text(), &editStateTyped_,
                       [this] { return stateRefusal(*editStateBox_, stateNameE_, stateChanceE_); },
                       [this, p, name = fromQString(stateNameE_->text()), chance = fromQString(stateChanceE_->text())] {
                           return editor_.editState(p, name, chance);
                       }});
    }
    if (addStateTyped_.changed()) {
        out.push_back({QStringLiteral("Add State: ") + stateName_->text(), &addStateTyped_,
                       [this] { return stateRefusal(*addStateBox_, stateName_, stateChance_); },
                       [this, name = fromQString(stateName_->text()), chance = fromQString(stateChance_->text())] {
                           return editor_.addState(name, chance);
                       }});
    }
    if (selectedTown_ != 0 && editTownTyped_.changed()) {
        const int p = selectedTown_;
        // The stored name identifies the town even if the player has typed another; the typed one
        // stands in only when the town cannot be read.
        const auto stored = editor_.fillTown(p);
        out.push_back({QStringLiteral("Edit Town: ") + (stored ? toQString(stored->name) : townNameE_->text()),
                       &editTownTyped_, [this] { return townRefusal(*editTownBox_, townNameE_, townChanceE_); },
                       [this, p, name = fromQString(townNameE_->text()), chance = fromQString(townChanceE_->text()),
                        state = townStateE_->currentIndex() + 1] { return editor_.editTown(p, name, chance, state); }});
    }
    if (addTownTyped_.changed()) {
        out.push_back({QStringLiteral("Add Town: ") + townName_->text(), &addTownTyped_,
                       [this] { return townRefusal(*addTownBox_, townName_, townChance_); },
                       [this, name = fromQString(townName_->text()), chance = fromQString(townChance_->text()),
                        state = townState_->currentIndex() + 1] { return editor_.addTown(name, chance, state); }});
    }
    return out;
}

// True means the dialog may close. With nothing pending the player is not asked at all.
bool LocationForm::settledOnClose() {
    const std::vector<Pending> pending = pendingChanges();
    if (pending.empty()) return true;
    QStringList lines;
    for (const Pending& p : pending) lines << p.line;
    // pending is captured by reference, so the callback may only be run before
    // settleBeforeClosing() returns.
    return settleBeforeClosing(prompts_, this, lines, [this, &pending] {
        // Every frame is checked before any is written, so a refusal leaves
        // the files as they were.
        for (const Pending& p : pending) {
            if (const auto refused = p.check()) {
                tell(refused);
                return false;
            }
        }
        for (const Pending& p : pending) {
            if (const auto failed = p.write()) {
                tell(failed);
                // Earlier entries may already be written, so the states are read again before the
                // dialog stays open.
                displayStates();
                return false;
            }
            // Settled right after its own write: if a later entry fails, the next closing does
            // not, for example, add the same state a second time.
            p.frame->settle();
        }
        return true;
    });
}

// An empty outcome shows nothing, so callers can pass on any result without testing it.
void LocationForm::tell(const EditorOutcome& message) {
    if (message) showEditorMessage(prompts_, this, *message);
}

// A list can have a current row that is not selected, so the selection is tested first. Selected
// row 0 gives 1, and no selection gives 0.
int LocationForm::selectedState() const { return states_->selectedItems().isEmpty() ? 0 : states_->currentRow() + 1; }

// Reads the states again and leaves none chosen. Run it after any change to the states, since the
// positions held by the form may no longer fit.
void LocationForm::displayStates() {
    // Clearing drops the current row, and the currentRowChanged handler then sets shownState_ to
    // 0.
    states_->clear();
    townState_->clear();
    townStateE_->clear();
    // The towns shown belonged to a state list that may have changed.
    towns_->clear();
    townPositions_.clear();
    selectedTown_ = 0;
    const auto listing = editor_.displayStates();
    // All three controls are filled in one order, so a row, a box index and a position minus 1
    // mean the same state. Sorting or filtering one of them would send edits to the wrong state.
    for (const auto& n : listing.names) {
        states_->addItem(toQString(n));
        townState_->addItem(toQString(n));
        townStateE_->addItem(toQString(n));
    }
    // Told last, so the lists are already complete while the message is open.
    tell(listing.message);
}

// Lists the towns of one state and forgets the chosen town. towns_ and townPositions_ are cleared
// and filled together, as a row of one is the index into the other.
void LocationForm::displayTowns(int statePosition) {
    towns_->clear();
    townPositions_.clear();
    selectedTown_ = 0;
    // With no state chosen in the list the box keeps the player's choice:
    // blanked, the next town would be stored under no state.
    if (statePosition > 0) townState_->setCurrentIndex(statePosition - 1);
    const auto listing = editor_.displayTowns(statePosition);
    for (const auto& t : listing.towns) {
        // A town's row is not its position: if the editor returns positions 4 and 9, row 1 stands
        // for 9.
        townPositions_.push_back(t.position);
        towns_->addItem(toQString(t.name));
    }
    tell(listing.message);
}

void LocationForm::redisplayTowns() { displayTowns(selectedState()); }

void LocationForm::lstStatesClick() {
    const int p = selectedState();
    if (p == 0) {
        tell(info("No state selected"));
        return;
    }
    showState(p);
}

// Loads a state into the Edit frame and lists its towns. The position is set to 0 first and
// restored only after a successful read, so Edit cannot write old text to a state that was not
// loaded.
void LocationForm::showState(int statePosition) {
    shownState_ = 0;
    if (const auto f = editor_.fillState(statePosition)) {
        stateChanceE_->setText(toQString(f->chance));
        stateNameE_->setText(toQString(f->name));
        shownState_ = statePosition;
    }
    // Settled after the fields are filled, so that loaded values do not count as typed changes
    // when the dialog closes.
    editStateTyped_.settle();
    displayTowns(statePosition);
}

void LocationForm::lstTownsClick() {
    // Without a selection the row becomes -1, which the range test below turns into a message.
    const int row = towns_->selectedItems().isEmpty() ? -1 : towns_->currentRow();
    if (row < 0 || row >= static_cast<int>(townPositions_.size())) {
        tell(info("No town selected"));
        return;
    }
    showTown(row);
}

// Takes a list row, not a position. Unlike lstTownsClick(), it ignores a row out of range
// silently, leaving no town chosen.
void LocationForm::showTown(int row) {
    selectedTown_ = 0;
    if (row < 0 || row >= static_cast<int>(townPositions_.size())) return;
    selectedTown_ = townPositions_[static_cast<std::size_t>(row)];
    if (const auto f = editor_.fillTown(selectedTown_)) {
        townChanceE_->setText(toQString(f->chance));
        townNameE_->setText(toQString(f->name));
        // Undoes the + 1 used when writing: position 3 selects index 2, and position 0 would leave
        // the box blank.
        townStateE_->setCurrentIndex(f->statePosition - 1);
    }
    editTownTyped_.settle();
}

void LocationForm::cmdAddStateClick() {
    if (const auto refused = untypableRefusal(*addStateBox_, LocationEditor::title)) return tell(refused);
    const auto m = editor_.addState(fromQString(stateName_->text()), fromQString(stateChance_->text()));
    tell(m);
    // A message means the state was not added, so the typed text stays for the player to correct.
    if (m) return;
    addStateTyped_.settle();
    displayStates();
}

void LocationForm::cmdEditStateClick() {
    if (const auto refused = untypableRefusal(*editStateBox_, LocationEditor::title)) return tell(refused);
    // The target is the state whose values were loaded, not the list selection. It can be 0 when
    // none is shown, and goes to the editor unchecked.
    const auto m = editor_.editState(shownState_, fromQString(stateNameE_->text()), fromQString(stateChanceE_->text()));
    tell(m);
    if (m) return;
    editStateTyped_.settle();
    displayStates();
}

void LocationForm::cmdRemoveStateClick() {
    // Removal goes by the list selection, unlike Edit, which goes by the state loaded into its
    // fields.
    const auto m = editor_.removeState(selectedState());
    tell(m);
    if (!m) displayStates();
}

void LocationForm::cmdAddTownClick() {
    if (const auto refused = untypableRefusal(*addTownBox_, LocationEditor::title)) return tell(refused);
    // The town goes to the state in the box, which may differ from the one selected in the list.
    // Index 2 means state 3, and an empty choice gives 0.
    const int state = townState_->currentIndex() + 1;
    const auto m = editor_.addTown(fromQString(townName_->text()), fromQString(townChance_->text()), state);
    tell(m);
    if (m) return;
    addTownTyped_.settle();
    // With no state chosen the list shows the state the town went to, with
    // the town in it: a blank list would invite a second click that adds it
    // twice.
    if (selectedState() == 0 && state >= 1 && state <= states_->count()) {
        {
            // Without the blocker, setCurrentRow() would run showState() through the signal, and
            // the call below would list the towns a second time. The direct call also works when
            // the row was already current and no signal would come.
            const QSignalBlocker quiet(states_);
            states_->setCurrentRow(state - 1);
        }
        showState(state);
    } else {
        // The selected state's towns are listed, and displayTowns() sets the Add Town box back to
        // that state.
        redisplayTowns();
    }
    if (towns_->count() > 0) towns_->scrollToBottom();
}

void LocationForm::cmdEditTownClick() {
    if (const auto refused = untypableRefusal(*editTownBox_, LocationEditor::title)) return tell(refused);
    const auto m = editor_.editTown(selectedTown_, fromQString(townNameE_->text()), fromQString(townChanceE_->text()),
                                    townStateE_->currentIndex() + 1);
    tell(m);
    if (m) return;
    editTownTyped_.settle();
    // The edit may have moved the town to another state, in which case it leaves this list.
    // Listing again also resets selectedTown_, so a town must be chosen anew before the next edit.
    redisplayTowns();
}

void LocationForm::cmdRemoveTownClick() {
    const auto m = editor_.removeTown(selectedTown_);
    tell(m);
    // Removing a town can change the positions of others, so townPositions_ is rebuilt before
    // another command uses it.
    if (!m) redisplayTowns();
}

void LocationForm::cmdImportClick() {
    // A name that cannot be one folder name has no list to read.
    if (const auto why = checkPathComponent(defaultList_)) {
        tell(EditorMessage{EditorMessage::Icon::Critical, "", *why});
        return;
    }
    tell(editor_.importList(GameFolder(gameFolder_).list(defaultList_) / kSeasonStatsDb));
    // The towns are read again whatever importList() answered, but only if a state is selected.
    if (selectedState() > 0) redisplayTowns();
}

}  // namespace quendara
