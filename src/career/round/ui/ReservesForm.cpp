/*
 * Shows the dialog in which the user places his reserves, plays their game and reads the result,
 * and adds it to the week's task table. The names by slot in slots_ are the shared state:
 * choosePositions fills them, clickSlot swaps them and startMatch passes them to playReservesGame.
 * The labels follow only through showSlot. choosePositions has to run before the dialog is shown,
 * since it also sets the club that the later steps use. The weekly task passes a key that marks
 * the game as played; the developer's replay passes none.
 */
#include "career/round/ui/ReservesForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "career/round/ReservesScreen.h"
#include "career/round/WeekManagementTasks.h"
#include "data/FileNames.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/Failure.h"
#include "data/ui/GridColumns.h"
#include "data/ui/PageFit.h"
#include "data/ui/TableSort.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "match/analysis/ui/PlayerCardWidget.h"

namespace quendara {

namespace {

// A slot's name label; it reports the button it was clicked with.
class SlotLabel : public QLabel {
public:
    SlotLabel(int slot, std::function<void(int, Qt::MouseButton)> clicked) : slot_(slot), clicked_(std::move(clicked)) {
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setMinimumWidth(150);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Reports the release of any button; clickSlot tells the left one from the others.
    void mouseReleaseEvent(QMouseEvent* e) override { clicked_(slot_, e->button()); }

private:
    int slot_;
    std::function<void(int, Qt::MouseButton)> clicked_;
};

// Lines of the ground from the forward fifty back, then the interchange.
struct Line {
    const char* caption;
    std::array<int, 3> cells;  // slots, -1 for none
};
// Each slot from 0 to 21 must stand here exactly once: the constructor creates labels only for the
// slots listed, and showSlot needs one for every slot. The numbers do not follow the reading
// order; the followers, for example, are 8, 17 and 9.
constexpr std::array<Line, 8> kLines = {{{"Forward Pocket / Full Forward", {1, 0, 2}},
                                         {"Half Forward", {4, 3, 5}},
                                         {"Centre", {6, 7, 10}},
                                         {"Followers", {8, 17, 9}},
                                         {"Half Back", {11, 12, 13}},
                                         {"Back Pocket / Full Back", {14, 15, 16}},
                                         {"Interchange", {18, 19, -1}},
                                         {"", {20, 21, -1}}}};

// Columns 2 to 9 must keep the order of the names in gridColumn, or points would appear under the
// wrong heading.
constexpr std::array<const char*, 10> kHeadings = {"Name", "Game Form", "BF", "B", "C", "F", "FF", "R", "K", "NK"};

// Adds 2 to the index to pass the name and form columns: "bf" gives 2 and "nk" gives 9. The match
// is on lower case, and other text gives -1, which is no column of the grid.
int gridColumn(std::string_view column) {
    static constexpr std::array<const char*, 8> kColumns = {"bf", "b", "c", "f", "ff", "r", "k", "nk"};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (column == kColumns[i]) return static_cast<int>(i) + 2;
    }
    return -1;
}

}  // namespace

ReservesForm::ReservesForm(ReservesFormContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName("frmReserves");
    setWindowTitle("Reserves Game");
    // Filled before the labels are made, because showSlot below takes their text from here.
    slots_.fill(kFreeSlot);
    auto* column = new QVBoxLayout(this);
    auto* outer = new QHBoxLayout;
    column->addLayout(outer, 1);
    auto* left = new QVBoxLayout;
    outer->addLayout(left, 3);

    auto* label1 = new QLabel(
        "Choose where you would like the reserves players to be positioned. Players will receive Plim points for "
        "this position.");
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    left->addWidget(label1);
    auto* teams = new QLabel("Reserves Team");
    teams->setObjectName("lblTeams");
    QFont big = teams->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    teams->setFont(big);
    left->addWidget(teams);

    auto* field = new QGridLayout;
    for (std::size_t row = 0; row < kLines.size(); ++row) {
        auto* caption = new QLabel(kLines[row].caption);
        field->addWidget(caption, static_cast<int>(row), 0);
        for (std::size_t c = 0; c < 3; ++c) {
            const int slot = kLines[row].cells[c];
            if (slot < 0) continue;
            auto* l = new SlotLabel(slot, [this](int s, Qt::MouseButton b) { clickSlot(s, b); });
            l->setObjectName(QString("lblPlayer_%1").arg(slot));
            // Stored before showSlot is called, which reaches the label through this array.
            labels_[static_cast<std::size_t>(slot)] = l;
            field->addWidget(l, static_cast<int>(row), static_cast<int>(c) + 1);
            showSlot(slot);
        }
    }
    left->addLayout(field);

    start_ = new QPushButton("START MATCH");
    start_->setObjectName("cmdStartTraining");
    connect(start_, &QPushButton::clicked, this, &ReservesForm::startMatch);
    left->addWidget(start_, 0, Qt::AlignLeft);

    summary_ = new QLabel("Summary");
    summary_->setObjectName("lblSummary");
    summary_->setFont(big);
    summary_->hide();
    left->addWidget(summary_);
    grid_ = new QTableWidget(0, static_cast<int>(kHeadings.size()));
    grid_->setObjectName("flexReservesResult");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setMinimumHeight(160);
    grid_->hide();
    // A click on a heading sorts by that column, largest first.
    sortOnHeadingClick(grid_, Qt::DescendingOrder);
    left->addWidget(grid_, 1);
    left->addStretch();
    // The result takes the room kept for it: the window and its Close stay
    // put when the match is played.
    for (QWidget* w : {static_cast<QWidget*>(start_), static_cast<QWidget*>(summary_), static_cast<QWidget*>(grid_)})
        keepRoomWhenHidden(w);

    card_ = new PlayerCardWidget(3, true, this);
    card_->setSources(context_.card);
    card_->showEmpty(kFreeSlot);
    // Remembers the view chosen on the card, so that the next player clicked opens in the same
    // one.
    connect(card_, &PlayerCardWidget::viewChosen, this, [this](bool season) { cardSeason_ = season; });
    outer->addWidget(card_, 2, Qt::AlignTop);
    addCloseRow(this, column);
}

// Redraws one label from slots_ and pending_, so it must follow every change to either. While
// nothing is pending the comparison is false for each slot and the name is black.
void ReservesForm::showSlot(int slot) {
    QLabel* l = labels_[static_cast<std::size_t>(slot)];
    l->setText(toQString(slots_[static_cast<std::size_t>(slot)]));
    l->setStyleSheet(pending_ == slot ? "color: blue;" : "color: black;");
}

void ReservesForm::choosePositions(const ReservesSquad& squad, const std::string& club) {
    club_ = club;
    const PlacedReserves placed = placeReserves(context_.careerRoot, squad, club);
    // Only a warning: the names are filled in either case, so the user can still arrange the squad
    // and play.
    if (placed.unreadRoster) context_.prompts->warn(this, "Reserves Game", messageText(placed.unreadRoster->c_str()));
    slots_ = placed.names;
    for (int s = 0; s < kReservesSlots; ++s) showSlot(s);
}

// The left button swaps in two clicks: a click on slot 3 marks it blue, and a click on slot 18
// then exchanges the two names. Clicking the marked slot again swaps it with itself, which just
// removes the mark. Any other button shows the player's card and leaves a pending choice as it is.
void ReservesForm::clickSlot(int slot, Qt::MouseButton button) {
    const std::string& name = slots_[static_cast<std::size_t>(slot)];
    if (button != Qt::LeftButton) {
        // These texts name no player, so there is no card to fill.
        if (name.empty() || name == kNotListed) return;
        card_->fill(name, cardSeason_);
        // Read from the roster file at each click, and left empty when the file cannot be read.
        card_->setReservesLine(lastReservesGames(context_.careerRoot, club_, name));
        return;
    }
    if (!pending_) {
        pending_ = slot;
        showSlot(slot);
        return;
    }
    const int first = *pending_;
    // Cleared before the labels are redrawn, otherwise the first slot would stay blue.
    pending_.reset();
    std::swap(slots_[static_cast<std::size_t>(first)], slots_[static_cast<std::size_t>(slot)]);
    showSlot(first);
    showSlot(slot);
}

void ReservesForm::startMatch() {
    // One dialog plays at most one game, and without a random source the button does nothing.
    if (played_ || context_.random == nullptr) return;
    std::vector<ReservesResult> results;
    try {
        // Uses the slots as they stand now; a first click still waiting for its partner has moved
        // nobody.
        results = playReservesGame(context_.careerRoot, club_, slots_, *context_.random, context_.key);
    } catch (const std::exception& e) {
        // Nothing of the game was kept: it can be played again.
        reportFailure(*context_.prompts, this, "Reserves Game", e);
        return;
    }
    // Set only once the game has returned. After a failure the flag stays false and the button
    // visible, so the user can try again.
    played_ = true;
    start_->hide();
    // With sorting on, the table could move a row as soon as a cell is set, and the cells that
    // follow would land on another player's row.
    grid_->setSortingEnabled(false);
    grid_->setRowCount(static_cast<int>(results.size()));
    for (int c = 0; c < static_cast<int>(kHeadings.size()); ++c) {
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(kHeadings[static_cast<std::size_t>(c)]));
    }
    for (std::size_t r = 0; r < results.size(); ++r) {
        const int row = static_cast<int>(r);
        grid_->setItem(row, 0, new QTableWidgetItem(toQString(results[r].name)));
        grid_->setItem(row, 1, new QTableWidgetItem(toQString(results[r].verdict)));
        // All eight point columns start at 0, and the two awards then overwrite theirs. With zone
        // "f" and key "k", columns 5 and 8 show 40 and the other six 0. The 40 is fixed text, not
        // read from the result, so a change to the award has to be repeated here.
        for (int c = 2; c < 10; ++c) grid_->setItem(row, c, new QTableWidgetItem("0"));
        grid_->item(row, gridColumn(results[r].points.zone))->setText("40");
        grid_->item(row, gridColumn(results[r].points.key))->setText("40");
    }
    alignFigures(grid_, 2);
    // Sized only now, when the cells hold the text the widths are measured from.
    grid_->resizeColumnsToContents();
    spreadColumnsOverPanel(grid_);
    summary_->show();
    grid_->show();
}

namespace {

// Runs the dialog from start to finish and returns when the user closes it, whether or not he
// played. Without a key the game is played as a replay that belongs to no week's mark.
void showReserves(WeekContext& ctx, const ReservesWeek& week, std::optional<WeekStepKey> key) {
    const ReservesSquad squad = userReservesSquad(week);
    ReservesFormContext c;
    c.careerRoot = week.careerRoot;
    // The form keeps only a pointer; this is sound because the form is gone before the context's
    // owner gets control back.
    c.random = &ctx.random;
    c.card = CardSources{weekCommitDb(week.careerRoot), pathNoCase(ctx.gameRoot / kDataFolder, kCareerStatsDb), true,
                         ctx.settings.startYear - 1, ctx.state.weekDate};
    c.key = std::move(key);
    ReservesForm form(std::move(c), QApplication::activeWindow());
    form.choosePositions(squad, week.controlledTeam);
    // exec blocks until the dialog closes, so the status would otherwise stay up for the whole
    // game.
    ctx.observer.hideStatus();
    form.exec();
}

// Looks for the user's club among those playing reserves this week; it is absent, for instance,
// once it is out of the finals.
bool userPlays(const ReservesWeek& week) {
    const std::vector<std::string> clubs = reservesClubs(week);
    return std::find(clubs.begin(), clubs.end(), week.controlledTeam) != clubs.end();
}

}  // namespace

void addReservesScreen(WeekTaskTable& taskTable) {
    taskTable.tasks[Task::Reserves].user = [](WeekContext& ctx) {
        const ReservesWeek week = reservesWeek(ctx);
        if (!userPlays(week)) return true;
        // The same key serves the check and the game, so the mark looked for here is the one the
        // game is stored under.
        const WeekStepKey key = userReservesKey(week);
        // Played before the program stopped: not again.
        if (reservesStepDone(week.careerRoot, key)) return true;
        showReserves(ctx, week, key);
        return true;
    };
    taskTable.developer[DeveloperButton::PlayerReserves] = [](WeekContext& ctx) {
        ctx.observer.status("Simulating Reserve Games", 0);
        const ReservesWeek week = reservesWeek(ctx);
        ReservesOptions options;
        // Lets the developer repeat the round in a week whose reserves are already stored.
        options.oncePerWeek = false;
        options.progress = [&ctx](int percent) { ctx.observer.status("Simulating Reserve Games", percent); };
        playReserves(week, ctx.random, options);
        // Under a simulation playReserves has already settled the user's club, and the dialog
        // would play its game a second time.
        if (!week.simRestOfWeek && userPlays(week)) showReserves(ctx, week, std::nullopt);
        ctx.observer.status("Simulating Reserve Games", 100);
        ctx.observer.hideStatus();
    };
}

}  // namespace quendara
