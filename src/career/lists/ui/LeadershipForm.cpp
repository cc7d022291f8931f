/*
 * Lets the user choose a captain and up to three vice-captains from the club's players. A click on
 * a name puts it in the "Player Selected" label, and the C and VC buttons copy it from there into
 * a place. The labels themselves hold the choice: there is no separate copy, and save reads the
 * group back from them. Auto Pick fills the same labels, so a picked group can still be changed,
 * and nothing is stored before Save.
 */
#include "career/lists/ui/LeadershipForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/ui/Controls.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/GridColumns.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

constexpr const char* kTitle = "Leadership Group";

// A place nobody holds reads as the game's other empty-state notes.
void showName(QLabel* l, const QString& name) { showValueOrNote(l, name == kNoLeader ? QString() : name, kNoLeader); }

// Starts out showing the empty-place note, so a place that is never filled already reads
// correctly. The minimum width leaves room for a name where the note stood.
QLabel* label(QWidget* parent, const QString& name) {
    auto* l = ui::label(parent, name);
    l->setMinimumWidth(180);
    showName(l, kNoLeader);
    return l;
}

}  // namespace

// Builds the widgets, connects them and loads the club last, because fillCaptainTable writes into
// the table and labels created here.
LeadershipForm::LeadershipForm(const CareerState& state, Random& random, Prompts& prompts, QWidget* parent)
    : QDialog(parent), state_(state), random_(random), prompts_(prompts) {
    setObjectName("frmLeadership");
    setWindowTitle("Leadership Group");
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox("Choose Leadership Group for new Season", this);
    frame->setObjectName("frmPickCaptains");
    outer->addWidget(frame);
    auto* v = new QVBoxLayout(frame);
    auto* heading = new QLabel(
        "Please choose your leadership squad for next season. You must choose one captain and between 1 and 3 vice "
        "captains.",
        frame);
    heading->setObjectName("lblheading_0");
    heading->setWordWrap(true);
    v->addWidget(heading);
    // The text is a filler until fillCaptainTable puts in the club's name.
    lblCapTeam_ = new QLabel("team", frame);
    lblCapTeam_->setObjectName("lblCapTeam");
    v->addWidget(lblCapTeam_);

    auto* h = new QHBoxLayout;
    // The four columns are filled by index in fillCaptainTable, and the click handler takes column
    // 0 to be the name. A change of order has to be made in all three places.
    flexLeaders_ = new QTableWidget(0, 4, frame);
    flexLeaders_->setObjectName("flexLeaders");
    flexLeaders_->setHorizontalHeaderLabels({"Name", "Age", "Ov", "LShip"});
    flexLeaders_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexLeaders_->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexLeaders_->verticalHeader()->hide();
    // One line a player: a name is never wrapped into a tall row.
    flexLeaders_->setWordWrap(false);
    // A click never scrolls the list (a half-shown row is brought into view
    // a moment later, while the player moves to C): the next click picks
    // the player it is on.
    flexLeaders_->setAutoScroll(false);
    flexLeaders_->verticalHeader()->setDefaultSectionSize(flexLeaders_->fontMetrics().height() + 4);
    // The figures as wide as they need, the names the rest.
    flexLeaders_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call above, which sets the mode of every column and would undo this one.
    flexLeaders_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    flexLeaders_->setMinimumSize(420, 380);
    addEmptyNote(flexLeaders_, "The club lists no player to choose from.")->setObjectName("lblNoCandidates");
    h->addWidget(flexLeaders_, 1);

    auto* grid = new QGridLayout;
    // Each line of the grid uses column 0 for the caption, 1 for the name, 2 for the appointing
    // button and 3 for Clear. The row moves on once a line's last widget is placed.
    int row = 0;
    grid->addWidget(new QLabel("Player Selected:", frame), row, 0);
    lblPlayerSel_ = label(frame, "lblPlayerSel");
    grid->addWidget(lblPlayerSel_, row++, 1);
    auto* cmdCaptain = ui::button(frame, "cmdCaptain", "C");
    grid->addWidget(cmdCaptain, row, 2);
    grid->addWidget(new QLabel("Captain", frame), row, 0);
    lblCaptain_ = label(frame, "lblCaptain");
    grid->addWidget(lblCaptain_, row++, 1);
    // -1 stands for the captain; 0 to 2 are the vice-captains' places in lblVCaptain_.
    connect(cmdCaptain, &QPushButton::clicked, this, [this] { appoint(-1); });
    // Places count from 0 in the label and button names but from 1 in what the user sees: k = 1
    // gives "Vice-Captain 2", lblVCaptain_1 and "VC2". The Clear buttons are named by the shown
    // number, here cmdClear2.
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(new QLabel(QString("Vice-Captain %1").arg(k + 1), frame), row, 0);
        lblVCaptain_[static_cast<std::size_t>(k)] = label(frame, QString("lblVCaptain_%1").arg(k));
        grid->addWidget(lblVCaptain_[static_cast<std::size_t>(k)], row, 1);
        auto* vc = ui::button(frame, QString("cmdVCaptain_%1").arg(k), QString("VC%1").arg(k + 1));
        grid->addWidget(vc, row, 2);
        connect(vc, &QPushButton::clicked, this, [this, k] { appoint(k); });
        // The first vice-captain has no Clear button, because at least one is required. He can be
        // replaced but not removed.
        if (k > 0) {
            auto* clear = ui::button(frame, QString("cmdClear%1").arg(k + 1), "Clear");
            grid->addWidget(clear, row, 3);
            connect(clear, &QPushButton::clicked, this, [this, k] { clearVice(k); });
        }
        ++row;
    }
    auto* cmdAuto = ui::button(frame, "cmdAuto", "Auto Pick");
    auto* cmdSave = ui::button(frame, "cmdSetCaptains", "Save");
    grid->addWidget(cmdAuto, row, 0);
    grid->addWidget(cmdSave, row++, 1);
    // The empty row below the last one takes the spare height, which keeps the lines above
    // together at the top.
    grid->setRowStretch(row, 1);
    h->addLayout(grid);
    v->addLayout(h);

    auto* close = ui::button(this, "cmdClose", "Close");
    outer->addWidget(close, 0, Qt::AlignRight);
    // Closing does not save and does not ask: choices made since the last Save are dropped. The
    // dialog ends as accepted either way, so its result does not tell whether anything was stored.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAuto, &QPushButton::clicked, this, &LeadershipForm::autoPick);
    connect(cmdSave, &QPushButton::clicked, this, &LeadershipForm::save);
    // Clicks on the age and rating columns are ignored; just the name cell selects a player.
    connect(flexLeaders_, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (c == 0) pickRow(r);
    });

    // A GameError is reported here and does not leave the constructor, so the form still opens,
    // with whatever was filled before the failure.
    try {
        fillCaptainTable(state_.controlledTeam);
    } catch (const GameError& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
}

// Sets club_ before anything that can fail, since autoPick and save work on it later.
void LeadershipForm::fillCaptainTable(const std::string& club) {
    club_ = club;
    const std::vector<LeaderCandidate> rows = captainTable(state_, club);
    // The rows must exist before the items are set, because QTableWidget does not take an item for
    // a row outside its range. The table owns the items and deletes those it replaces.
    flexLeaders_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const LeaderCandidate& c = rows[static_cast<std::size_t>(i)];
        flexLeaders_->setItem(i, 0, new QTableWidgetItem(toQString(c.name)));
        flexLeaders_->setItem(i, 1, new QTableWidgetItem(toQString(c.age)));
        flexLeaders_->setItem(i, 2, new QTableWidgetItem(QString::number(c.overall)));
        flexLeaders_->setItem(i, 3, new QTableWidgetItem(QString::number(c.leadership)));
    }
    alignFigures(flexLeaders_);
    // Shows the group already on record, so that saving without a change keeps it.
    showGroup(currentLeaders(state_, club));
    lblCapTeam_->setText(toQString(club));
}

void LeadershipForm::pickRow(int row) {
    // A cell without an item gives a null pointer, and the selection then stays as it was.
    if (const QTableWidgetItem* item = flexLeaders_->item(row, 0)) showName(lblPlayerSel_, item->text());
}

void LeadershipForm::appoint(int slot) {
    const QString name = lblPlayerSel_->text();
    // With nobody selected the button does nothing, so it cannot empty a place that is filled.
    if (name == kNoLeader) return;
    // The player is not checked against the other places here. That is left to checkLeaders when
    // the group is saved, so places can be swapped one after another without a warning in between.
    showName(slot < 0 ? lblCaptain_ : lblVCaptain_[static_cast<std::size_t>(slot)], name);
}

void LeadershipForm::clearVice(int slot) { showName(lblVCaptain_[static_cast<std::size_t>(slot)], kNoLeader); }

void LeadershipForm::showGroup(const LeadershipGroup& g) {
    // Stored groups mark an open place with an empty name, while the labels use the note's text;
    // this turns the one into the other.
    auto text = [](const std::string& name) { return name.empty() ? QString(kNoLeader) : toQString(name); };
    showName(lblCaptain_, text(g.captain));
    for (std::size_t k = 0; k < 3; ++k) showName(lblVCaptain_[k], text(g.vice[k]));
}

LeadershipGroup LeadershipForm::shownGroup() const {
    LeadershipGroup g;
    // The labels are read as they stand, so what the user sees is exactly what is checked and
    // saved.
    g.captain = fromQString(lblCaptain_->text());
    for (std::size_t k = 0; k < 3; ++k) g.vice[k] = fromQString(lblVCaptain_[k]->text());
    return g;
}

void LeadershipForm::autoPick() {
    try {
        // Replaces all four places at once, including those chosen by hand. If the pick fails with
        // a GameError, the labels keep what they showed.
        showGroup(autoleader(state_, club_, random_));
    } catch (const GameError& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
}

void LeadershipForm::save() {
    const LeadershipGroup g = shownGroup();
    const std::string refused = checkLeaders(g);
    // A non-empty text is the reason for refusal. It is shown, nothing is written, and the form
    // stays open with the choices intact.
    if (!refused.empty()) {
        prompts_.warn(this, kTitle, toQString(refused));
        return;
    }
    try {
        saveLeaders(state_, club_, g);
    } catch (const GameError& e) {
        reportFailure(prompts_, this, kTitle, e);
        // Leaves before the confirmation below, which must not appear when the group was not
        // stored.
        return;
    }
    prompts_.inform(this, kTitle, "Selections Saved", Prompts::Icon::Information);
}

}  // namespace quendara
