#include "market/ui/DraftForm.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/GameError.h"
#include "data/Lookups.h"
#include "data/ui/Controls.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/GridColumns.h"
#include "data/ui/PageFit.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "market/ScoutingView.h"

namespace quendara {

namespace {

constexpr int kTwipsPerPixel = 15;

constexpr const char* kListFullNote = "Your list is full: your picks are forfeited and the draft runs by itself.";

QTableWidget* grid(const char* name) {
    auto* g = new QTableWidget;
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->setWordWrap(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    return g;
}

// The prospects' grid: the same columns for every draft but the last, the
// other clubs' visits or, for the pre-season's free agents, the former club.
std::vector<std::pair<const char*, int>> prospectHeadings(const char* last) {
    return {{"Ranking", 600}, {"Name", 1500}, {"Age", 800},   {"1Pos", 600},   {"IsKey", 600}, {"Height", 600},
            {"Weight", 600},  {"State", 600}, {"Town", 1100}, {"Visits", 600}, {last, 600}};
}

void setHeadings(QTableWidget* g, const std::vector<std::pair<const char*, int>>& columns) {
    g->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        g->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[static_cast<std::size_t>(c)].first));
        g->setColumnWidth(c, columns[static_cast<std::size_t>(c)].second / kTwipsPerPixel + 10);
    }
}

// A name column is as wide as the widest name the draft can show in it, on
// one line, and never narrower than a name of this many characters.
constexpr int kNameRoomChars = 17;

void holdNameColumn(QTableWidget* g, int column, int widestName) {
    const QFontMetrics metrics = g->fontMetrics();
    const int margins = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 1;
    const int room = std::max(widestName, metrics.averageCharWidth() * kNameRoomChars);
    g->setColumnWidth(column, std::max(g->horizontalHeader()->sectionSizeHint(column), room + margins));
    g->setWordWrap(false);
}

// The order's column is never narrower than this, whatever it holds.
constexpr int kOrderColumnLeast = 280;

// A position never set is stored as "-1": it reads "None".
QString positionText(const std::string& stored) {
    return stored.empty() || stored == "-1" ? QString("None") : toQString(stored);
}

}  // namespace

const char* draftCaption(DraftKind kind) {
    switch (kind) {
    case DraftKind::National: return "National Draft";
    case DraftKind::Preseason: return "Pre-season Draft";
    case DraftKind::Rookie: return "Rookie Draft";
    }
    return "";
}

DraftForm::DraftForm(DraftSetup setup, Random& random, std::function<bool(const Draft&)> store, Prompts& prompts,
                     QWidget* parent)
    : QDialog(parent),
      setup_(std::move(setup)),
      random_(random),
      store_(std::move(store)),
      prompts_(prompts),
      draft_(std::make_unique<Draft>(setup_, random_)),
      day_(setup_.weekDate + 2) {
    static const char* kNames[] = {"frmDraft", "frmPreDraft", "frmRookieDraft"};
    setObjectName(kNames[static_cast<int>(setup_.kind)]);
    setWindowTitle(draftCaption(setup_.kind));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &DraftForm::advance);
    build();
    if (setup_.kind != DraftKind::Preseason) fillProspects();
    addFreeAgents();
    fillOrder();
    refreshLists();
    updateSkip();
    fitProspectsToScreen();
    for (const DraftListRow& row : draft_->listRows()) {
        if (!setup_.userClub.empty() && row.club == setup_.userClub && row.room <= 0) userListFull_ = true;
    }
    if (userListFull_) {
        // Said once here, not at each of his picks; no START to press. It
        // stays under the picks' progress to the end, with room kept for it.
        progressLabel_->setMinimumHeight(4 * progressLabel_->fontMetrics().lineSpacing());
        progressLabel_->setText(kListFullNote);
        start_->setEnabled(false);
        QTimer::singleShot(0, this, [this] {
            if (pace_ >= 0) start();
        });
    }
}

DraftForm::~DraftForm() = default;

void DraftForm::fitProspectsToScreen() {
    // Every column of the prospects in view: the grid as wide as its columns
    // and the window as wide as that takes. On a screen too narrow for them
    // all the grid takes what the screen leaves and scrolls sideways.
    constexpr int kFrameWidth = 16;  // the borders a window manager adds
    const int others = minimumSizeHint().width() - rookies_->minimumSizeHint().width();
    const int need = rookies_->horizontalHeader()->length() + rookies_->verticalScrollBar()->sizeHint().width() +
                     2 * rookies_->frameWidth();
    const int room = screen() != nullptr ? screen()->availableGeometry().width() - kFrameWidth - others : need;
    rookies_->setMinimumWidth(std::min(need, room));
    // As wide as a laptop's work area allows: drafts of long names and of
    // short ones open at one size.
    sizeWindowForScreen(this, QSize(std::max(1264, minimumSizeHint().width()), 700));
}

void DraftForm::build() {
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    rookies_ = grid("flexRookies");
    // The row picked is the player shown, and the one DRAFT takes.
    rookies_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rookies_->setSelectionMode(QAbstractItemView::SingleSelection);
    top->addWidget(rookies_, 6);
    connect(rookies_, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) { pickRow(r); });

    QWidget* middleBox = buildOrderColumn();
    top->addWidget(middleBox, 2);

    auto* side = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton("START DRAFT");
    start_->setObjectName("cmdStart");
    connect(start_, &QPushButton::clicked, this, &DraftForm::start);
    forfeit_ = new QPushButton("Forfeit Pick");
    forfeit_->setObjectName("Command2");
    forfeit_->setEnabled(false);
    connect(forfeit_, &QPushButton::clicked, this, &DraftForm::forfeit);
    buttons->addWidget(start_);
    buttons->addWidget(forfeit_);
    side->addLayout(buttons);

    shape_ = new QFrame;
    shape_->setObjectName("Shape1");
    shape_->setFrameShape(QFrame::Box);
    shape_->setStyleSheet("QFrame#Shape1 { border: 3px solid red; }");
    auto* shapeLayout = new QVBoxLayout(shape_);
    yourPick_ = ui::label(nullptr, "Label5", "YOUR PICK");
    QFont big = yourPick_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    yourPick_->setFont(big);
    yourPick_->setStyleSheet("color: red;");
    yourPick_->setAlignment(Qt::AlignCenter);
    shapeLayout->addWidget(yourPick_);
    side->addWidget(shape_);
    shape_->setVisible(false);
    yourPick_->setVisible(false);
    // The sign has its room from the start: the window keeps its size when it shows.
    keepRoomWhenHidden(shape_);
    keepRoomWhenHidden(yourPick_);

    buildRookieInfo();
    side->addWidget(info_, 1);

    // The progress floats over the foot of the prospects while the picks
    // are stored: it takes no room, so the window does not grow for it.
    loading_ = new QGroupBox("Please Wait...", this);
    loading_->setObjectName("framLoading");
    auto* ll = new QVBoxLayout(loading_);
    ll->addWidget(ui::label(nullptr, "lblmessage", "Transferring Draftees to Clubs"));
    progress_ = new QProgressBar;
    progress_->setObjectName("progLoader");
    ll->addWidget(progress_);
    loading_->setAutoFillBackground(true);
    loading_->hide();

    // Closing asks first while the draft runs, as the title bar's close does.
    addCloseRow(this, side);

    auto* sideBox = new QWidget;
    // The window's own margins frame the columns: the prospects take the room.
    side->setContentsMargins(0, 0, 0, 0);
    sideBox->setLayout(side);
    sideBox->setMinimumWidth(200);
    sideBox->setMaximumWidth(290);
    top->addWidget(sideBox, 2);
}

QWidget* DraftForm::buildOrderColumn() {
    auto* middle = new QVBoxLayout;
    progressLabel_ = ui::label(nullptr, "lblDraftProgress", "Press START DRAFT to begin.");
    progressLabel_->setWordWrap(true);
    progressLabel_->setMinimumHeight(2 * progressLabel_->fontMetrics().lineSpacing());
    middle->addWidget(progressLabel_);
    // Beside the progress it cuts short.
    skip_ = new QPushButton("Skip to My Pick");
    skip_->setObjectName("cmdSkip");
    skip_->setToolTip("Makes the other clubs' picks before your next one at once");
    connect(skip_, &QPushButton::clicked, this, &DraftForm::skipToUserPick);
    middle->addWidget(skip_, 0, Qt::AlignLeft);
    order_ = grid("flexDraft");
    order_->setSelectionBehavior(QAbstractItemView::SelectRows);
    middle->addWidget(order_, 3);
    lists_ = grid("flexLists");
    middle->addWidget(lists_, 2);
    // Under the order, where the grids scroll: every pick of the longest
    // draft (six rounds) shows whole.
    auto* yours = new QGroupBox("Your Picks");
    yours->setObjectName("Frame1");
    auto* yl = new QVBoxLayout(yours);
    picks_ = new QListWidget;
    picks_->setObjectName("lstPicks");
    picks_->setFixedHeight(6 * (picks_->fontMetrics().height() + 2) + 2 * picks_->frameWidth() + 2);
    addEmptyNote(picks_, "No picks made yet.");
    yl->addWidget(picks_);
    middle->addWidget(yours);
    // The order and the list numbers need no more room than their columns.
    auto* middleBox = new QWidget;
    middle->setContentsMargins(0, 0, 0, 0);
    middleBox->setLayout(middle);
    middleBox->setMinimumWidth(kOrderColumnLeast);
    middleBox->setMaximumWidth(360);
    return middleBox;
}

namespace {
// A scouting phrase wraps in the panel; two lines' room is kept before it
// comes, a third taken when a phrase needs it.
void keepPhraseRoom(QLabel* phrase) {
    phrase->setWordWrap(true);
    phrase->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    phrase->setMinimumHeight(2 * phrase->fontMetrics().lineSpacing());
}
}  // namespace

void DraftForm::buildRookieInfo() {
    info_ = new QGroupBox("Player Information");
    info_->setObjectName("frmRookie");
    auto* ig = new QGridLayout(info_);
    ig->setVerticalSpacing(2);
    int row = 0;
    player_ = ui::label(nullptr, "lblPPlayer", "Player Name");
    QFont bold = player_->font();
    bold.setBold(true);
    player_->setFont(bold);
    player_->setWordWrap(true);
    player_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // "<name> - drafted by <club> (pick N)" takes three lines in the panel.
    player_->setFixedHeight(3 * player_->fontMetrics().lineSpacing() + 2);
    ig->addWidget(player_, row++, 0, 1, 2);
    location_ = ui::label(nullptr, "lblPLoc", "Location");
    ig->addWidget(location_, row++, 0, 1, 2);
    age_ = ui::label(nullptr, "lblPAge", "20 yr");
    height_ = ui::label(nullptr, "lblPHeight", "200 cm");
    weight_ = ui::label(nullptr, "lblPWeight", "100 kg");
    auto* body = new QHBoxLayout;
    body->addWidget(age_);
    body->addWidget(height_);
    body->addWidget(weight_);
    ig->addLayout(body, row++, 0, 1, 2);
    keyPos_ = ui::label(nullptr, "lblPKeyPos", "Key Position?");
    ig->addWidget(keyPos_, row++, 0, 1, 2);
    const char* posNames[3] = {"lbl1Pos", "lbl2Pos", "lbl3Pos"};
    const char* posCaptions[3][2] = {{"Label3", "1Pos"}, {"Label2", "2Pos"}, {"Label1", "3Pos"}};
    for (int i = 0; i < 3; ++i) {
        ig->addWidget(ui::label(nullptr, posCaptions[i][0], posCaptions[i][1]), row, 0);
        positions_[static_cast<std::size_t>(i)] = ui::label(nullptr, posNames[i]);
        ig->addWidget(positions_[static_cast<std::size_t>(i)], row++, 1);
    }
    auto* sCaption = ui::label(nullptr, "lblheading_22", "Strengths:");
    sCaption->setFont(bold);
    ig->addWidget(sCaption, row++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        strengths_[static_cast<std::size_t>(i)] =
            ui::label(nullptr, ("lblS" + std::to_string(i + 1)).c_str(), "Locked");
        keepPhraseRoom(strengths_[static_cast<std::size_t>(i)]);
        ig->addWidget(strengths_[static_cast<std::size_t>(i)], row++, 0, 1, 2);
    }
    auto* wCaption = ui::label(nullptr, "lblheading_23", "Weaknesses:");
    wCaption->setFont(bold);
    ig->addWidget(wCaption, row++, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        weaknesses_[static_cast<std::size_t>(i)] =
            ui::label(nullptr, ("lblW" + std::to_string(i + 1)).c_str(), "Locked");
        keepPhraseRoom(weaknesses_[static_cast<std::size_t>(i)]);
        ig->addWidget(weaknesses_[static_cast<std::size_t>(i)], row++, 0, 1, 2);
    }
    // A phrase of three lines takes from here: DRAFT stays under the pointer
    // at the panel's foot.
    ig->setRowStretch(row++, 1);
    visitsCaption_ = ui::label(nullptr, "Label4", "Scout Visits:");
    visits_ = ui::label(nullptr, "lblPVisits", "0");
    ig->addWidget(visitsCaption_, row, 0);
    ig->addWidget(visits_, row++, 1);
    // A free agent's club at the season's start, named as the grid heads it.
    exTeamCaption_ = ui::label(nullptr, "lblPExTeamCaption", "Ex-Team:");
    exTeam_ = ui::label(nullptr, "lblPExTeam", "?");
    imgStats_ = playerStatsButton(info_);
    // The club and the stats button take the whole width beside the caption.
    auto* exTeamRow = new QHBoxLayout;
    exTeamRow->setSpacing(6);
    exTeamRow->addWidget(exTeamCaption_);
    exTeamRow->addWidget(exTeam_);
    exTeamRow->addWidget(imgStats_);
    exTeamRow->addStretch(1);
    for (QWidget* w :
         {static_cast<QWidget*>(exTeamCaption_), static_cast<QWidget*>(exTeam_), static_cast<QWidget*>(imgStats_)}) {
        w->hide();
        keepRoomWhenHidden(w);
    }
    ig->addLayout(exTeamRow, row++, 0, 1, 2);
    connect(imgStats_, &QPushButton::clicked, this, [this] {
        if (playerScreen_ && !shown_.empty()) playerScreen_(fromQString(exTeam_->text()), shown_, this);
    });
    draftButton_ = new QPushButton("DRAFT");
    draftButton_->setObjectName("cmdDraft");
    draftButton_->setEnabled(false);
    connect(draftButton_, &QPushButton::clicked, this, &DraftForm::draftShown);
    ig->addWidget(draftButton_, row++, 0, 1, 2);
    ig->setColumnStretch(1, 1);
    info_->hide();
    keepRoomWhenHidden(info_);
}

void DraftForm::fillProspects() {
    setHeadings(rookies_, prospectHeadings("OppV"));
    const ClubRecord* board = draft_->board(setup_.userClub);
    if (board == nullptr) return;  // a career without a club of the user's has no board to show
    const std::vector<ProspectRow> rows =
        prospectRows(*board, draft_->crop(), draft_->otherBoards(setup_.userClub), day_);
    rookies_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ProspectRow& p = rows[static_cast<std::size_t>(r)];
        const bool gone = setup_.kind == DraftKind::Rookie && draft_->takenBefore(p.name);
        QString cells[11] = {toQString(p.grade),
                             toQString(p.name),
                             toQString(p.age),
                             positionText(p.position),
                             toQString(p.key),
                             toQString(p.height),
                             toQString(p.weight),
                             toQString(p.state),
                             toQString(p.town),
                             QString::number(p.visits),
                             QString::number(p.oppVisits)};
        if (gone) {
            cells[0] = "-";
            for (int c = 2; c <= 8; ++c) cells[c] = "-";
        }
        for (int c = 0; c < 11; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (gone && c == 0) item->setBackground(worstCell());
            rookies_->setItem(r, c, item);
        }
        if (gone) closeRow(r);
    }
    alignFigures(rookies_, 2);
    // As wide as what the columns hold: every column shows without scrolling sideways.
    rookies_->resizeColumnsToContents();
    holdNameColumn(rookies_, 1, widestName());
}

void DraftForm::addFreeAgents() {
    if (setup_.kind == DraftKind::Preseason) {
        setHeadings(rookies_, prospectHeadings("Ex-Team"));
    }
    for (const DraftFreeAgent* a : draft_->userFreeAgents()) {
        const int r = rookies_->rowCount();
        rookies_->insertRow(r);
        const std::string pos = setup_.kind == DraftKind::Preseason ? getPos(a->pos1) : a->pos1;
        const QString cells[11] = {QString("Ov %1").arg(static_cast<int>(a->overall)),
                                   toQString(a->name),
                                   toQString(ageInYears(a->dob, day_)),
                                   positionText(pos),
                                   a->keyPos ? "Yes" : "No",
                                   QString::number(a->height),
                                   QString::number(a->weight),
                                   toQString(a->state),
                                   toQString(a->town),
                                   "Ex",
                                   toQString(a->startTeam)};
        for (int c = 0; c < 11; ++c) rookies_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    alignFigures(rookies_, 2);
    rookies_->resizeColumnsToContents();
    holdNameColumn(rookies_, 1, widestName());
}

void DraftForm::fillOrder() {
    setHeadings(order_, {{"Rnd", 400}, {"No", 400}, {"Team", 1200}, {"Choice", 1800}});
    order_->setRowCount(draft_->total());
    for (int k = 1; k <= draft_->total(); ++k) {
        const QString cells[4] = {QString::number(draft_->roundOf(k)), QString::number(k),
                                  toQString(draft_->order()[static_cast<std::size_t>(k)]), QString()};
        for (int c = 0; c < 4; ++c) order_->setItem(k - 1, c, new QTableWidgetItem(cells[c]));
    }
    // Each column as wide as what it holds, the choice as the widest name:
    // the column beside it is no wider than the order needs, so that the
    // prospects keep the room for every column of theirs.
    order_->resizeColumnsToContents();
    holdNameColumn(order_, 3, widestName());
    const int need = order_->horizontalHeader()->length() + order_->verticalScrollBar()->sizeHint().width() +
                     2 * order_->frameWidth();
    order_->parentWidget()->setMinimumWidth(std::max(need, kOrderColumnLeast));
}

// The widest name a pick can bring: the crop's and the free agents'.
int DraftForm::widestName() const {
    const QFontMetrics metrics = rookies_->fontMetrics();
    int widest = metrics.horizontalAdvance(QString::fromLatin1(kForfeitPick));
    for (const PlayerRecord& p : draft_->crop().players)
        widest = std::max(widest, metrics.horizontalAdvance(toQString(p.name)));
    for (const DraftFreeAgent* a : draft_->userFreeAgents())
        widest = std::max(widest, metrics.horizontalAdvance(toQString(a->name)));
    return widest;
}

void DraftForm::refreshLists() {
    const bool rookie = setup_.kind == DraftKind::Rookie;
    if (rookie) {
        setHeadings(lists_, {{"Team", 1200}, {"Players", 500}, {"Vet", 500}, {"Rook", 500}, {"Rem", 500}});
    } else {
        setHeadings(lists_, {{"Team", 1200}, {"Players", 500}, {"Vet", 500}, {"Rem", 500}});
    }
    const std::vector<DraftListRow> rows = draft_->listRows();
    lists_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const DraftListRow& d = rows[static_cast<std::size_t>(r)];
        std::vector<QString> cells = {toQString(d.club), QString::number(d.players), QString::number(d.veterans)};
        if (rookie) cells.push_back(QString::number(d.rookies));
        cells.push_back(QString::number(d.room));
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            lists_->setItem(r, c, new QTableWidgetItem(cells[static_cast<std::size_t>(c)]));
    }
    alignFigures(lists_);
    widenColumnsToFit(lists_);
}

void DraftForm::start() {
    if (started_) return;
    started_ = true;
    start_->setEnabled(false);
    scheduleNext();
}

int DraftForm::nextUserPick() const { return draft_->nextPickOf(setup_.userClub); }

void DraftForm::updateSkip() {
    skip_->setEnabled(!quitting_ && !draft_->complete() && !draft_->awaitingUser() && nextUserPick() > 0);
}

void DraftForm::skipToUserPick() {
    if (quitting_ || draft_->complete() || draft_->awaitingUser() || nextUserPick() == 0) return;
    if (!started_) {
        started_ = true;
        start_->setEnabled(false);
    }
    timer_.stop();
    // Each pick is made as the timer would make it; a box a pick raises
    // (his own list forfeit) is still shown.
    while (!quitting_ && pickOnce()) {}
    updateSkip();
}

void DraftForm::scheduleNext() { resume(pace_); }

void DraftForm::resume(int ms) {
    // A negative pace leaves the stepping to the caller (tests).
    if (quitting_ || pace_ < 0) return;
    timer_.start(pace_ == 0 ? 0 : ms);
}

void DraftForm::markPick(const std::string& name, int pick) {
    for (int r = 0; r < rookies_->rowCount(); ++r) {
        QTableWidgetItem* item = rookies_->item(r, 1);
        if (item != nullptr && fromQString(item->text()) == name) {
            QTableWidgetItem* mark = rookies_->item(r, 0);
            mark->setBackground(worstCell());
            mark->setText(QString("Pick %1").arg(pick));
            closeRow(r);
            return;
        }
    }
}

void DraftForm::showOutcome(int pick) {
    const std::string& choice = draft_->choices()[static_cast<std::size_t>(pick)];
    order_->item(pick - 1, 3)->setText(toQString(choice));
    if (choice != kForfeitPick) markPick(choice, pick);
    if (choice == shown_) markShownTaken();
}

int DraftForm::firstChoosableRow() const {
    for (int r = 0; r < rookies_->rowCount(); ++r) {
        const QTableWidgetItem* item = rookies_->item(r, 1);
        if (item != nullptr && draft_->userMayChoose(fromQString(item->text()))) return r;
    }
    return -1;
}

void DraftForm::setWaiting(bool on) {
    yourPick_->setVisible(on);
    shape_->setVisible(on);
    forfeit_->setEnabled(on);
    int row = rowOf(shown_);
    if (on && (row < 0 || !draft_->userMayChoose(shown_))) {
        // Nobody clicked yet, or he has gone: the first player still free is
        // shown, so his panel and DRAFT are there at once.
        if (const int first = firstChoosableRow(); first >= 0) {
            selectPlayer(fromQString(rookies_->item(first, 1)->text()));
            row = first;
        }
    }
    const bool ready = on && row >= 0 && draft_->userMayChoose(shown_);
    if (on) {
        // DRAFT takes the player shown: his row is the one highlighted, and
        // with no row to show DRAFT waits for one to be picked.
        const QSignalBlocker quiet(rookies_);
        if (ready) {
            rookies_->setCurrentCell(row, 1);
        } else {
            rookies_->setCurrentItem(nullptr);
            rookies_->clearSelection();
        }
    }
    draftButton_->setEnabled(ready);
    updateSkip();
}

void DraftForm::showProgress() {
    const int k = draft_->current();
    const int total = draft_->total();
    // Why the draft ran by itself stays in view beside how far it is.
    const QString note = userListFull_ ? QString("\n") + kListFullNote : QString();
    if (draft_->complete() || k > total) {
        progressLabel_->setText("The draft is complete." + note);
        return;
    }
    const int next = nextUserPick();
    QString text =
        QString("Pick %1 of %2: %3").arg(k).arg(total).arg(toQString(draft_->order()[static_cast<std::size_t>(k)]));
    if (next == k) {
        text += " - your pick";
    } else if (next > 0) {
        text += QString(" - your next pick is %1, %2 picks away").arg(next).arg(next - k);
    }
    progressLabel_->setText(text + note);
}

void DraftForm::markShownTaken() {
    if (shown_.empty()) return;
    const auto& choices = draft_->choices();
    for (int k = 1; k < static_cast<int>(choices.size()); ++k) {
        if (choices[static_cast<std::size_t>(k)] != shown_) continue;
        player_->setText(
            toQString(shown_) +
            QString(" - drafted by %1 (pick %2)").arg(toQString(draft_->order()[static_cast<std::size_t>(k)])).arg(k));
        draftButton_->setEnabled(false);
        return;
    }
}

void DraftForm::advance() {
    if (!started_ || quitting_) return;
    if (const std::optional<int> pause = pickOnce()) resume(*pause);
    updateSkip();
}

std::optional<int> DraftForm::pickOnce() {
    const Draft::Step s = draft_->step();
    showProgress();
    if (s == Draft::Step::UserTurn) {
        order_->selectRow(draft_->current() - 1);
        setWaiting(true);
        return std::nullopt;
    }
    if (s == Draft::Step::Complete) {
        setWaiting(false);
        refreshLists();
        updateSkip();
        prompts_.inform(this, "Draft", QString(draftTitle(setup_.kind)).replace("Draft", "Draft Complete!"),
                        Prompts::Icon::Information);
        return std::nullopt;
    }
    const int k = draft_->current();
    order_->selectRow(k - 1);
    showOutcome(k);
    const bool user = !setup_.userClub.empty() && draft_->order()[static_cast<std::size_t>(k)] == setup_.userClub;
    if (s == Draft::Step::ListForfeit && user) {
        setWaiting(false);
        yourPick_->setVisible(true);
        shape_->setVisible(true);
        // One box for all his refused picks: the list does not shrink
        // during a draft, so the reason holds for the later ones too.
        if (!userListFull_ && !forfeitTold_) {
            forfeitTold_ = true;
            prompts_.inform(this, draftTitle(setup_.kind),
                            toQString(draft_->message()) +
                                "\n\nAny later pick of yours refused for the same reason is forfeited without "
                                "another message.",
                            Prompts::Icon::Information);
        }
        picks_->addItem(kForfeitPick);
    } else {
        setWaiting(false);
    }
    if (draft_->complete() || k % std::max(1, draft_->clubCount()) == 0) {
        // After each round: the list numbers, and the round's highlight off.
        shape_->setVisible(false);
        refreshLists();
        return 500;
    }
    return pace_;
}

int DraftForm::rowOf(const std::string& name) const {
    for (int r = 0; !name.empty() && r < rookies_->rowCount(); ++r) {
        const QTableWidgetItem* item = rookies_->item(r, 1);
        if (item != nullptr && fromQString(item->text()) == name) return r;
    }
    return -1;
}

bool DraftForm::rowTaken(const std::string& name) const {
    return draft_->taken(name) || (setup_.kind == DraftKind::Rookie && draft_->takenBefore(name));
}

void DraftForm::closeRow(int row) {
    // A taken row takes no click: the pointer cannot pick it. Its text is
    // a darker grey than the style's disabled one, and black on the mark's
    // colour, so that it still reads.
    for (int c = 0; c < rookies_->columnCount(); ++c) {
        if (QTableWidgetItem* item = rookies_->item(row, c)) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            const bool marked = item->background().style() != Qt::NoBrush;
            item->setForeground(marked ? QColor(Qt::black) : QColor(88, 84, 76));
        }
    }
}

void DraftForm::pickRow(int row) {
    const QTableWidgetItem* item = row < 0 ? nullptr : rookies_->item(row, 1);
    const std::string name = item == nullptr ? std::string() : fromQString(item->text());
    if (!name.empty() && !rowTaken(name)) {
        selectPlayer(name);
        return;
    }
    // A taken row cannot be picked: the pick stays with the player shown.
    const QSignalBlocker quiet(rookies_);
    const int shown = rowOf(shown_);
    if (shown >= 0) {
        rookies_->setCurrentCell(shown, 1);
    } else {
        rookies_->setCurrentItem(nullptr);
        rookies_->clearSelection();
    }
}

void DraftForm::selectPlayer(const std::string& name) {
    // Told apart by who he is, not by the first cell, which a pick overwrites.
    if (setup_.kind == DraftKind::Preseason || draft_->freeAgent(name) != nullptr) {
        loadEx(name);
    } else if (setup_.kind == DraftKind::Rookie && draft_->takenBefore(name)) {
        return;
    } else {
        loadDetails(name);
    }
}

void DraftForm::loadDetails(const std::string& name) {
    const ClubRecord* board = draft_->board(setup_.userClub);
    static const ClubRecord none;
    const ProspectDetails d = prospectDetails(board ? *board : none, draft_->crop(), name, day_);
    shown_ = name;
    player_->setText(toQString(name));
    location_->setText(toQString(d.location));
    height_->setText(toQString(d.height));
    weight_->setText(toQString(d.weight));
    age_->setText(toQString(d.age));
    keyPos_->setText(toQString(d.keyPosition));
    visits_->setText(QString::number(d.visits));
    for (std::size_t i = 0; i < 3; ++i) {
        strengths_[i]->setText(toQString(d.strengths[i]));
        weaknesses_[i]->setText(toQString(d.weaknesses[i]));
    }
    positions_[0]->setText(positionText(d.firstPos));
    positions_[1]->setText(positionText(d.secondPos));
    positions_[2]->setText(positionText(d.thirdPos));
    exTeamCaption_->hide();
    exTeam_->hide();
    imgStats_->hide();
    draftButton_->setEnabled(draft_->awaitingUser() && draft_->userMayChoose(name));
    markShownTaken();
    info_->show();
}

void DraftForm::loadEx(const std::string& name) {
    const DraftFreeAgent* a = draft_->freeAgent(name);
    if (a == nullptr) return;
    shown_ = name;
    player_->setText(toQString(name));
    location_->setText(toQString(a->town + "(" + a->state + ")"));
    height_->setText(QString("%1 cm").arg(a->height));
    weight_->setText(QString("%1 kg").arg(a->weight));
    age_->setText(toQString(ageInYears(a->dob, day_) + " yr"));
    keyPos_->setText(toQString(keyPositionText(a->keyPos)));
    visits_->setText("N/A");
    for (std::size_t i = 0; i < 3; ++i) {
        strengths_[i]->setText("N/A");
        weaknesses_[i]->setText("N/A");
    }
    positions_[0]->setText(positionText(a->pos1));
    positions_[1]->setText(positionText(a->pos2));
    positions_[2]->setText(positionText(a->pos3));
    exTeam_->setText(toQString(a->startTeam));
    exTeamCaption_->show();
    exTeam_->show();
    imgStats_->setVisible(static_cast<bool>(playerScreen_));
    draftButton_->setEnabled(draft_->awaitingUser() && draft_->userMayChoose(name));
    markShownTaken();
    info_->show();
}

void DraftForm::draftShown() {
    if (!draft_->awaitingUser() || shown_.empty()) return;
    if (setup_.kind == DraftKind::National && !picks_->findItems(toQString(shown_), Qt::MatchExactly).isEmpty()) {
        prompts_.inform(this, "National Draft", "You have already drafted this player", Prompts::Icon::Information);
        return;
    }
    // A player shown before other clubs picked is checked again here.
    if (!draft_->userDraft(shown_)) {
        draftButton_->setEnabled(false);
        return;
    }
    const int k = draft_->current();
    picks_->addItem(toQString(shown_));
    showOutcome(k);
    setWaiting(false);
    draftButton_->setEnabled(false);
    resume(200);
}

void DraftForm::forfeit() {
    if (!draft_->userForfeit()) return;
    const int k = draft_->current();
    showOutcome(k);
    // Every draft lists a pick given up, as the national draft stores it.
    picks_->addItem(kForfeitPick);
    setWaiting(false);
    forfeit_->setEnabled(false);
    resume(200);
}

bool DraftForm::finishAndStore() {
    const bool frame = setup_.kind != DraftKind::Preseason;
    if (frame) {
        progress_->setValue(10);
        loading_->adjustSize();
        loading_->resize(std::max(loading_->width(), 320), loading_->height());
        loading_->move(10, height() - loading_->height() - 10);
        loading_->raise();
        loading_->show();
        loading_->repaint();
    }
    try {
        stored_ = store_ ? store_(*draft_) : false;
    } catch (const std::exception& e) {
        loading_->hide();
        reportFailure(prompts_, this, draftTitle(setup_.kind), e);
        return false;
    }
    progress_->setValue(100);
    loading_->hide();
    if (stored_) prompts_.inform(this, draftTitle(setup_.kind), "Draft Results Saved", Prompts::Icon::Information);
    return stored_;
}

void DraftForm::closeEvent(QCloseEvent* event) {
    if (draft_->complete()) {
        if (!stored_) finishAndStore();
        event->accept();
        return;
    }
    if (!prompts_.askOkCancel(this, draftTitle(setup_.kind),
                              "The draft has not been completed, if you quit all changes will be lost. Are you sure "
                              "you want to quit?")) {
        event->ignore();
        return;
    }
    quitting_ = true;
    timer_.stop();
    event->accept();
}

void DraftForm::reject() {
    // Esc goes the same way as closing the window.
    if (close()) QDialog::reject();
}

}  // namespace quendara
