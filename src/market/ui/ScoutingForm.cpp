/*
 * Runs the week's scouting dialog: a grid of draft prospects, a panel of details for the one
 * picked, and three scouts to assign. The constructor reads the prospects and the club records
 * once, builds the widgets and fills the grid. Picking a name calls loadDetails, which sets shown_
 * and shownVisits_; sendScout checks these against the other choices and records the name in
 * choices_. Both acceptChoices and autoScout end in lockIn, which hands choices_ to lockInScouting
 * and switches the buttons off. openScoutingForm is the way in and reports a failed construction.
 */
#include "market/ui/ScoutingForm.h"

#include "data/ui/WindowClose.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/Lookups.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/GridColumns.h"
#include "data/ui/PageFit.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TextConv.h"
#include "market/ScoutingView.h"

namespace quendara {

namespace {

// Converts the widths in displayRookieRanking: 1500 / 15 = 100 pixels. It holds at 96 dots an
// inch, as an inch has 1440 twips.
constexpr int kTwipsPerPixel = 15;
const char* const kTitle = "Player Scouting";

}  // namespace

// Members are initialised in the order the class declares them, so week_ is filled before club_
// reads it. The parameter week has been moved from by then and must not be used. An exception from
// the reads below leaves the constructor.
ScoutingForm::ScoutingForm(ScoutingWeek week, double weekDate, Random& random, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      week_(std::move(week)),
      day_(weekDate + 2),
      random_(random),
      prompts_(prompts),
      club_(week_.controlledTeam) {
    setObjectName("frmScouting");
    setWindowTitle(kTitle);
    // Comes before the reads: crop_, board_ and others_ are copies taken once here, so anything
    // this call changes must be done first.
    finishPendingScouting(week_);
    crop_ = loadRookieList(week_.store, week_.rosterPath);
    board_ = readClubRecord(clubRecordPath(week_.rosterPath, club_));
    // The user's club is left out, so prospectRows gets its record as board_ only and not again
    // among the opponents.
    for (const std::string& c : week_.clubs) {
        if (c != club_) others_.push_back(readClubRecord(clubRecordPath(week_.rosterPath, c)));
    }
    // kScoutNotSent marks an unused scout. acceptChoices looks for this same value, and build
    // shows it in the labels.
    choices_.fill(std::string(kScoutNotSent));
    build();
    displayRookieRanking();
    // Follows displayRookieRanking, which sets the grid's minimum width and so changes the size
    // hint.
    resize(sizeHint().width(), 680);
    if (scoutedThisWeek(week_, club_)) {
        // The week's scouts are out already; the results show next week.
        accept_->setEnabled(false);
        // The send buttons need no line here: they start disabled, and loadDetails enables them
        // only while accept_ is enabled.
        auto_->setEnabled(false);
    }
}

// Makes the widgets without any data in them. They are created without a parent and get one from
// the layout they are added to, which also settles who deletes them.
void ScoutingForm::build() {
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    column->addLayout(top, 1);
    grid_ = new QTableWidget;
    grid_->setObjectName("flexRookies");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->verticalHeader()->hide();
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    top->addWidget(grid_, 3);

    auto* side = new QVBoxLayout;
    auto* scouts = new QGroupBox("Scout Choices");
    scouts->setObjectName("fraScouts");
    auto* sg = new QGridLayout(scouts);
    for (int i = 0; i < 3; ++i) {
        sg->addWidget(new QLabel(QString("Scout %1:").arg(i + 1)), i, 0);
        scoutLabels_[i] = ui::label(nullptr, ("lblScout" + std::to_string(i + 1)).c_str(),
                                    QString::fromLatin1(kScoutNotSent.data(), kScoutNotSent.size()));
        sg->addWidget(scoutLabels_[i], i, 1);
        scoutButtons_[i] = new QPushButton(QString("Send Scout %1").arg(i + 1));
        scoutButtons_[i]->setObjectName(QString("cmdScout%1").arg(i + 1));
        scoutButtons_[i]->setEnabled(false);  // until a prospect is shown
        // The lambda copies i, so each button keeps its own scout number, 0 to 2, after the loop.
        connect(scoutButtons_[i], &QPushButton::clicked, this, [this, i] { sendScout(i); });
        sg->addWidget(scoutButtons_[i], i, 2);
    }
    sg->setColumnStretch(1, 1);
    accept_ = new QPushButton("Accept Choices");
    accept_->setObjectName("cmdAccept");
    auto_ = new QPushButton("Auto Scout");
    auto_->setObjectName("cmdAuto");
    connect(accept_, &QPushButton::clicked, this, &ScoutingForm::acceptChoices);
    connect(auto_, &QPushButton::clicked, this, &ScoutingForm::autoScout);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept_);
    buttons->addWidget(auto_);
    sg->addLayout(buttons, 3, 0, 1, 3);
    side->addWidget(scouts);

    info_ = new QGroupBox("Player Information");
    info_->setObjectName("frmRookie");
    auto* ig = new QGridLayout(info_);
    int row = 0;
    player_ = ui::label(nullptr, "lblPPlayer");
    QFont bold = player_->font();
    bold.setBold(true);
    player_->setFont(bold);
    ig->addWidget(player_, row++, 0, 1, 2);
    location_ = ui::label(nullptr, "lblPLoc");
    ig->addWidget(location_, row++, 0, 1, 2);
    // Captures row by reference: caption and value share a row, and the row++ moves on for
    // whatever is added next.
    auto pair = [&](const QString& caption, QLabel* value) {
        ig->addWidget(new QLabel(caption), row, 0);
        ig->addWidget(value, row++, 1);
    };
    height_ = ui::label(nullptr, "lblPHeight");
    weight_ = ui::label(nullptr, "lblPWeight");
    age_ = ui::label(nullptr, "lblPAge");
    visits_ = ui::label(nullptr, "lblPVisits");
    keyPos_ = ui::label(nullptr, "lblPKeyPos");
    pair("Height:", height_);
    pair("Weight:", weight_);
    pair("Age:", age_);
    pair("Visits:", visits_);
    ig->addWidget(keyPos_, row++, 0, 1, 2);
    const char* posNames[3] = {"lbl1Pos", "lbl2Pos", "lbl3Pos"};
    const char* posCaptions[3] = {"Position 1:", "Position 2:", "Position 3:"};
    for (int i = 0; i < 3; ++i) {
        positions_[i] = ui::label(nullptr, posNames[i]);
        pair(posCaptions[i], positions_[i]);
    }
    auto* sLabel = new QLabel("Strengths");
    sLabel->setFont(bold);
    ig->addWidget(sLabel, row++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        strengths_[i] = ui::label(nullptr, ("lblS" + std::to_string(i + 1)).c_str());
        strengths_[i]->setWordWrap(true);
        // A phrase takes two lines in the panel: its room is there before it.
        strengths_[i]->setMinimumHeight(2 * strengths_[i]->fontMetrics().lineSpacing());
        ig->addWidget(strengths_[i], row++, 0, 1, 2);
    }
    auto* wLabel = new QLabel("Weaknesses");
    wLabel->setFont(bold);
    ig->addWidget(wLabel, row++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        weaknesses_[i] = ui::label(nullptr, ("lblW" + std::to_string(i + 1)).c_str());
        weaknesses_[i]->setWordWrap(true);
        weaknesses_[i]->setMinimumHeight(2 * weaknesses_[i]->fontMetrics().lineSpacing());
        ig->addWidget(weaknesses_[i], row++, 0, 1, 2);
    }
    ig->setColumnStretch(1, 1);
    info_->hide();
    // The panel's room is there before the first name is clicked: the
    // window keeps its size when it shows.
    keepRoomWhenHidden(info_);
    side->addWidget(info_);
    side->addStretch(1);
    auto* note = ui::label(nullptr, "lblNote",
                           "Your three scouts go to different players each week, each to one seen under 3 times; "
                           "the computer's may double up, to 4 visits. Results show the following week.");
    note->setWordWrap(true);
    side->addWidget(note);
    auto* sideBox = new QWidget;
    sideBox->setLayout(side);
    // The two bounds keep long names and phrases from widening this column at the grid's expense.
    sideBox->setMinimumWidth(320);
    sideBox->setMaximumWidth(420);
    top->addWidget(sideBox, 1);
    addCloseRow(this, column);

    // currentCellChanged also fires on the arrow keys, so moving through column 1 shows details as
    // a click does. The item may be null, as the grid can have more rows than prospectRows
    // returned, and r is -1 when no cell is current.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (c == 1 && r >= 0) {
            const QTableWidgetItem* item = grid_->item(r, 1);
            if (item != nullptr && !item->text().isEmpty())
                loadDetails(item->data(Qt::UserRole).toString().toStdString());
        }
    });
}

// Fills the grid from scratch: clear() drops headings and items, so both are set again. The
// headings, widths and cells are three arrays of 11 in the same column order; a new column needs
// an entry in each and a change to every 11.
void ScoutingForm::displayRookieRanking() {
    static const char* kHeadings[] = {"Ranking", "Name",  "Age",  "1Pos",   "IsKey", "Height",
                                      "Weight",  "State", "Town", "Visits", "OppV"};
    static const int kWidths[] = {600, 1500, 800, 600, 600, 600, 600, 600, 1100, 600, 600};
    grid_->setUpdatesEnabled(false);
    grid_->clear();
    grid_->setColumnCount(11);
    grid_->setRowCount(kProspectEntries - 1);
    // The division drops the fraction before the margin is added: Name gets 1500 / 15 + 40 = 140
    // pixels, Town 73 + 40 = 113, Age 53 + 14 = 67.
    for (int c = 0; c < 11; ++c) {
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(kHeadings[c]));
        // A little more than the twips give, so the headings fit any font.
        grid_->setColumnWidth(c, kWidths[c] / kTwipsPerPixel + ((c == 1 || c == 8) ? 40 : 14));
    }
    std::vector<const ClubRecord*> others;
    for (const ClubRecord& o : others_) others.push_back(&o);
    const std::vector<ProspectRow> rows = prospectRows(board_, crop_, others, day_);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ProspectRow& p = rows[static_cast<std::size_t>(r)];
        const QString cells[11] = {toQString(p.grade),
                                   toQString(p.name),
                                   toQString(p.age),
                                   toQString(p.position),
                                   toQString(p.key),
                                   toQString(p.height),
                                   toQString(p.weight),
                                   toQString(p.state),
                                   toQString(p.town),
                                   QString::number(p.visits),
                                   QString::number(p.oppVisits)};
        for (int c = 0; c < 11; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // loadDetails looks the prospect up by this string, while the visible text has been
            // through toQString.
            if (c == 1) item->setData(Qt::UserRole, QString::fromStdString(p.name));
            grid_->setItem(r, c, item);
        }
    }
    alignFigures(grid_, 2);
    // Has to come before the sum of column widths below, which would otherwise be too small.
    widenColumnsToFit(grid_);
    grid_->setUpdatesEnabled(true);
    // Every column in view without scrolling sideways.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 11; ++c) width += grid_->columnWidth(c);
    grid_->setMinimumWidth(width);
}

// Keeps the name and visit count for sendScout, then fills the panel. prospectDetails gets the
// user's own record and not those of the opponents.
void ScoutingForm::loadDetails(const std::string& name) {
    const ProspectDetails d = prospectDetails(board_, crop_, name, day_);
    shown_ = name;
    shownVisits_ = d.visits;
    player_->setText(toQString(d.name));
    location_->setText(toQString(d.location));
    height_->setText(toQString(d.height));
    weight_->setText(toQString(d.weight));
    age_->setText(toQString(d.age));
    visits_->setText(QString::number(d.visits));
    keyPos_->setText(toQString(d.keyPosition));
    for (std::size_t i = 0; i < 3; ++i) {
        strengths_[i]->setText(toQString(d.strengths[i]));
        weaknesses_[i]->setText(toQString(d.weaknesses[i]));
    }
    positions_[0]->setText(toQString(d.firstPos));
    positions_[1]->setText(toQString(d.secondPos));
    positions_[2]->setText(toQString(d.thirdPos));
    info_->show();
    // accept_ stands for the state of the week: it is off once the scouts are locked in, so
    // showing another prospect does not bring the send buttons back.
    const bool open = accept_->isEnabled();
    for (QPushButton* b : scoutButtons_) b->setEnabled(open);
}

// Keeps a choice and its label in step; writing choices_ directly would leave an old name on
// screen.
void ScoutingForm::setChoice(int scout, const std::string& name) {
    choices_[static_cast<std::size_t>(scout)] = name;
    scoutLabels_[static_cast<std::size_t>(scout)]->setText(toQString(name));
}

// Gives the shown prospect to one scout in place of his earlier choice; a refusal leaves that
// choice standing. scout must be 0 to 2, as it indexes the arrays unchecked.
void ScoutingForm::sendScout(int scout) {
    if (shown_.empty()) return;
    // The other two scouts, found by wrapping round: for scout 2 they are (2 + 1) % 3 = 0 and (2 +
    // 2) % 3 = 1.
    const std::array<std::string, 2> others = {choices_[static_cast<std::size_t>((scout + 1) % 3)],
                                               choices_[static_cast<std::size_t>((scout + 2) % 3)]};
    if (const auto refusal = scoutRefusal(shownVisits_, shown_, others)) {
        prompts_.inform(this, kTitle, toQString(*refusal), Prompts::Icon::Information);
        return;
    }
    setChoice(scout, shown_);
}

// The buttons go off only after lockInScouting has returned. When it throws, choices and buttons
// stay as they are and the user can try again.
void ScoutingForm::lockIn() {
    try {
        lockInScouting(week_, club_, choices_, random_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Scouting", e);
        return;
    }
    accept_->setEnabled(false);
    auto_->setEnabled(false);
    for (QPushButton* b : scoutButtons_) b->setEnabled(false);
}

// A single unused scout is enough for the warning. It does not block: on OK the marker is passed
// on together with the names.
void ScoutingForm::acceptChoices() {
    const bool allUsed =
        std::none_of(choices_.begin(), choices_.end(), [](const std::string& c) { return c == kScoutNotSent; });
    const bool ok =
        allUsed ? prompts_.askOkCancel(this, "Scouting", "Are you sure you want to lock in your choices for this week?")
                : prompts_.askOkCancel(this, "Scouting",
                                       "WARNING! You haven't used all your scouts this round. Are you sure "
                                       "you want to lock in your choices?",
                                       Prompts::Answer::Yes, Prompts::Icon::None);
    if (ok) lockIn();
}

// Replaces all three choices, those made by hand included, and locks them in under the one
// question asked here. The picks do not go through scoutRefusal.
void ScoutingForm::autoScout() {
    if (!prompts_.askOkCancel(this, "Scouting", "Are you sure you want to automatically lock in your choices?")) return;
    try {
        // Complete before any choice changes: if aiScout throws, the user's own choices and labels
        // are untouched.
        const auto picks = aiScout(board_, crop_, club_, week_.scoutHomeStateChance, random_);
        for (int i = 0; i < 3; ++i) setChoice(i, picks[static_cast<std::size_t>(i)]);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Scouting", e);
        return;
    }
    // If this fails the picks stay on show, and Accept Choices can submit them again.
    lockIn();
}

// Returns false only when the form could not be built; having nothing to scout counts as done.
bool openScoutingForm(const ScoutingWeek& week, double weekDate, Random& random, QWidget* parent) {
    if (!hasRookieCrop(week.rosterPath)) {
        qtPrompts().inform(parent, kTitle, "There are no draft prospects to scout until the next Season begins.",
                           Prompts::Icon::Information);
        return true;
    }
    std::unique_ptr<ScoutingForm> form;
    try {
        form = std::make_unique<ScoutingForm>(week, weekDate, random, qtPrompts(), parent);
    } catch (const std::exception& e) {
        reportFailure(parent, kTitle, e);
        return false;
    }
    // Blocks until the dialog closes, so the unique_ptr deletes the form only afterwards, and Qt
    // then takes it off its parent's children.
    form->exec();
    return true;
}

}  // namespace quendara
