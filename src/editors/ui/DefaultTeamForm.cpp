/*
 * Lets the user pick a roster slot and a club, then trade names between the club's line-up and its
 * reserves by ticking boxes. GO loads the team into swaps_, which holds the working copy and the
 * half-finished choice; each tick goes to swaps_ and showTeam then redraws the whole form from it.
 * Save writes that copy back to the slot it was loaded from. teamSaved_ records whether there is
 * something to lose, and closing the form asks first when it is false.
 */
#include "editors/ui/DefaultTeamForm.h"
#include "data/ui/Failure.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/ui/TextConv.h"
#include "editors/roster/RosterEditing.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QString kTitle = QStringLiteral("Default Team Editor");

// The rows of the ground as the line-up's slots stand on it.
struct Row {
    const char* heading;
    std::vector<int> cells;
};
// The numbers are line-up slots in the order shown from left to right, so the first row shows slot
// 1, then 0, then 2. Each slot from 0 to 21 appears exactly once. Keep it so: showTeam uses the
// label and box of every slot, and a slot left out would have null pointers there.
const Row kRows[] = {{"F", {1, 0, 2}},    {"HF", {4, 3, 5}}, {"C", {6, 7, 10}},          {"HB", {11, 12, 13}},
                     {"B", {14, 15, 16}}, {"R", {17, 8, 9}}, {"Inter", {18, 19, 20, 21}}};

using formparts::button;

}  // namespace

DefaultTeamForm::DefaultTeamForm(fs::path gameFolder, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), prompts_(prompts) {
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(kTitle);
    setModal(true);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cmbTeamlist_ = new QComboBox(this);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(14);
    cmbSeasonControl_ = new QComboBox(this);
    cmbSeasonControl_->setObjectName(QStringLiteral("cmbSeasonControl"));
    cmbSeasonControl_->setMinimumContentsLength(16);
    auto* cmdGo = button(QStringLiteral("GO"), "cmdGo", this);
    top->addWidget(new QLabel(QStringLiteral("Roster Slot to Use"), this));
    top->addWidget(cmbTeamlist_);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Team to Change:"), this));
    top->addWidget(cmbSeasonControl_);
    top->addWidget(cmdGo);
    top->addStretch();
    root->addLayout(top);

    auto* body = new QHBoxLayout;
    auto* team = new QGroupBox(QStringLiteral("Default Team"), this);
    team->setObjectName(QStringLiteral("fraDefault"));
    auto* tg = new QGridLayout(team);
    tg->setVerticalSpacing(12);
    // Sized before the loop because the widgets are stored by slot number, which does not follow
    // the order of creation.
    posy_.resize(kLineupSlots);
    moveCheck_.resize(kLineupSlots);
    int r = 0;
    for (const Row& row : kRows) {
        tg->addWidget(new QLabel(QString::fromLatin1(row.heading), team), r, 0);
        int c = 1;
        for (int slot : row.cells) {
            auto* check = new QCheckBox(team);
            check->setObjectName(QStringLiteral("moveCheck_%1").arg(slot));
            auto* name = new QLabel(team);
            name->setObjectName(QStringLiteral("posy_%1").arg(slot));
            name->setMinimumWidth(150);
            name->setFrameShape(QFrame::Panel);
            name->setFrameShadow(QFrame::Sunken);
            name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            name->installEventFilter(this);
            auto* cell = new QHBoxLayout;
            cell->addWidget(check);
            cell->addWidget(name, 1);
            tg->addLayout(cell, r, c++);
            posy_[static_cast<std::size_t>(slot)] = name;
            moveCheck_[static_cast<std::size_t>(slot)] = check;
            // clicked comes from the user and not from setChecked, so the redraw in showTeam does
            // not come back here. The slot is captured by value because the loop variable is gone
            // by then.
            connect(check, &QCheckBox::clicked, this, [this, slot](bool on) { positionClicked(slot, on); });
        }
        ++r;
    }
    // r is now one past the last row, so this empty row takes the spare height and the rows above
    // stay together.
    tg->setRowStretch(r, 1);
    body->addWidget(team);

    auto* side = new QVBoxLayout;
    auto* switcher = new QHBoxLayout;
    lblAvailable_ = new QLabel(QStringLiteral("<u>Available</u>"), this);
    lblAvailable_->setObjectName(QStringLiteral("lblAvailable"));
    lblRookies_ = new QLabel(QStringLiteral("<u>Rookie List</u>"), this);
    lblRookies_->setObjectName(QStringLiteral("lblRookies"));
    for (QLabel* l : {lblAvailable_, lblRookies_}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        switcher->addWidget(l);
    }
    switcher->addStretch();
    side->addLayout(switcher);
    auto* reserves = new QGroupBox(QStringLiteral("Available Reserves"), this);
    reserves->setObjectName(QStringLiteral("picReserves"));
    auto* rl = new QVBoxLayout(reserves);
    auto* scroll = new QScrollArea(reserves);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    reserveGrid_ = new QGridLayout(inner);
    reserveGrid_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(inner);
    scroll->setMinimumSize(420, 320);
    rl->addWidget(scroll);
    picReserves_ = reserves;
    side->addWidget(reserves, 1);
    auto* rookies = new QGroupBox(QStringLiteral("Rookie List Players"), this);
    rookies->setObjectName(QStringLiteral("picRookies"));
    rookies->setMinimumSize(420, 320);
    // Starts hidden because it shares the side column with the reserves; eventFilter shows one of
    // the two at a time.
    rookies->hide();
    picRookies_ = rookies;
    side->addWidget(rookies, 1);
    body->addLayout(side, 1);
    root->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    cmdSave_ = button(QStringLiteral("Save"), "Command1", this);
    cmdSave_->setEnabled(false);  // nothing on show until GO
    // Closing asks first when the lineup has changed.
    auto* cmdMenu = button(QStringLiteral("Close"), "Command2", this);
    bottom->addWidget(cmdSave_);
    bottom->addWidget(cmdMenu);
    root->addLayout(bottom);

    // activated reports the user's choice only. Filling the box from code does not raise it, which
    // is why getTeamLists calls getTeams itself.
    connect(cmbTeamlist_, &QComboBox::activated, this, [this] {
        if (listReady_) getTeams();
    });
    connect(cmdGo, &QPushButton::clicked, this, &DefaultTeamForm::go);
    connect(cmdSave_, &QPushButton::clicked, this, &DefaultTeamForm::save);
    connect(cmdMenu, &QPushButton::clicked, this, &DefaultTeamForm::mainMenu);

    // Runs last because it fills boxes created above.
    getTeamLists();
    teamSaved_ = true;
}

DefaultTeamForm::~DefaultTeamForm() = default;

fs::path DefaultTeamForm::slotFolder() const {
    return pathNoCase(gameFolder_ / pathFromName(kListsFolder), fromQString(cmbTeamlist_->currentText()));
}

void DefaultTeamForm::getTeamLists() {
    formparts::fillListBox(cmbTeamlist_, editableSlots(gameFolder_ / pathFromName(kListsFolder)));
    listReady_ = true;
    getTeams();
}

void DefaultTeamForm::getTeams() {
    cmbSeasonControl_->clear();
    // An empty list of slots leaves no current entry, and then there is no folder to read clubs
    // from. The club box stays empty, so GO does nothing.
    if (cmbTeamlist_->currentIndex() < 0) return;
    for (const std::string& c : DefaultTeamEditor(slotFolder()).clubs()) cmbSeasonControl_->addItem(toQString(c));
    cmbSeasonControl_->setCurrentIndex(cmbSeasonControl_->count() > 0 ? 0 : -1);
}

// The team is loaded into a local first, so when loading fails the team on show and its folder
// stay as they were.
void DefaultTeamForm::go() {
    if (cmbSeasonControl_->currentIndex() < 0) return;
    try {
        const fs::path slot = slotFolder();
        DefaultTeam team = DefaultTeamEditor(slot).load(fromQString(cmbSeasonControl_->currentText()));
        swaps_.emplace(std::move(team));
        // Kept apart from the combo box, which the user may move to another slot without pressing
        // GO. Save must still write to the folder this team came from.
        shownSlot_ = slot;
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    showTeam();
    cmdSave_->setEnabled(true);
    teamSaved_ = true;
}

// Redraws names and ticks from swaps_, which must hold a team. The ticks are not trusted as state:
// a box is ticked only if it is the pending choice, so both ticks vanish once no choice is
// pending.
void DefaultTeamForm::showTeam() {
    const DefaultTeam& team = swaps_->team();
    for (int i = 0; i < kLineupSlots; ++i) {
        posy_[static_cast<std::size_t>(i)]->setText(toQString(team.positions[static_cast<std::size_t>(i)]));
        QCheckBox* box = moveCheck_[static_cast<std::size_t>(i)];
        const QSignalBlocker quiet(box);
        box->setChecked(swaps_->pendingPosition() == i);
    }
    // Reserves stand in columns of ten.
    const auto count = team.reserves.size();
    // Row widgets are added when a team has more reserves than any shown before, and are never
    // removed. Reserve 13 goes to grid row 3, with its box in column 2 and its name in column 3.
    while (ressie_.size() < count) {
        const int n = static_cast<int>(ressie_.size());
        auto* check = new QCheckBox(reserveGrid_->parentWidget());
        check->setObjectName(QStringLiteral("resCheck_%1").arg(n));
        auto* name = new QLabel(reserveGrid_->parentWidget());
        name->setObjectName(QStringLiteral("ressie_%1").arg(n));
        name->setMinimumWidth(150);
        reserveGrid_->addWidget(check, n % 10, (n / 10) * 2);
        reserveGrid_->addWidget(name, n % 10, (n / 10) * 2 + 1);
        connect(check, &QCheckBox::clicked, this, [this, n](bool on) { reserveClicked(n, on); });
        ressie_.push_back(name);
        resCheck_.push_back(check);
    }
    // Rows beyond this team's reserves are left over from a longer list; they are hidden, emptied
    // and unticked.
    for (std::size_t n = 0; n < ressie_.size(); ++n) {
        const bool used = n < count;
        ressie_[n]->setVisible(used);
        resCheck_[n]->setVisible(used);
        ressie_[n]->setText(used ? toQString(team.reserves[n]) : QString());
        const QSignalBlocker quiet(resCheck_[n]);
        resCheck_[n]->setChecked(used && swaps_->pendingReserve() == static_cast<int>(n));
    }
}

// Before the first GO there is no team to change, so the tick is taken back. Later, a true result
// from swaps_ marks the team unsaved, and the redraw follows whatever the result.
void DefaultTeamForm::positionClicked(int slot, bool ticked) {
    if (!swaps_) {
        const QSignalBlocker quiet(moveCheck_[static_cast<std::size_t>(slot)]);
        moveCheck_[static_cast<std::size_t>(slot)]->setChecked(false);
        return;
    }
    if (swaps_->position(slot, ticked)) teamSaved_ = false;
    showTeam();
}

void DefaultTeamForm::reserveClicked(int index, bool ticked) {
    if (!swaps_) return;
    if (swaps_->reserve(index, ticked)) teamSaved_ = false;
    showTeam();
}

void DefaultTeamForm::save() {
    if (!swaps_) return;
    try {
        DefaultTeamEditor(shownSlot_).save(swaps_->team());
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    prompts_.inform(this, QStringLiteral("Default Team Saved"), QStringLiteral("Save Completed"),
                    Prompts::Icon::Information);
    // Reached only when the write succeeded. mainMenu reads this flag after calling save to learn
    // whether it may close.
    teamSaved_ = true;
}

// The one way out of the form. With unsaved changes the user is asked first, and a false answer
// from settleBeforeClosing keeps the form open. The callback passes on teamSaved_, so a failed
// save does not close the form and lose the changes.
void DefaultTeamForm::mainMenu() {
    if (!teamSaved_ &&
        !settleBeforeClosing(prompts_, this, QStringLiteral("Do you wish to save changes before going to main menu"),
                             [this] {
                                 save();
                                 return teamSaved_;
                             })) {
        return;
    }
    teamSaved_ = true;
    // Calls the base class directly, since this class's own reject leads back to mainMenu and
    // would never end.
    QDialog::reject();
}

// Qt calls reject for Escape and for the window's close button, so those also pass through the
// question about unsaved changes.
void DefaultTeamForm::reject() { mainMenu(); }

bool DefaultTeamForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The two captions act as tabs: releasing the mouse on one shows its panel and hides the
        // other. The event stops here.
        if (watched == lblAvailable_ || watched == lblRookies_) {
            picReserves_->setVisible(watched == lblAvailable_);
            picRookies_->setVisible(watched == lblRookies_);
            return true;
        }
        for (QLabel* l : posy_) {
            if (watched == l && swaps_) teamSaved_ = false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DefaultTeamForm::keyPressEvent(QKeyEvent* event) {
    // Keys do nothing here, as the form always has; Escape still leaves.
    if (event->key() == Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->ignore();
}

}  // namespace quendara
