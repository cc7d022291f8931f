/*
 * Shows chosen players as cards that can be dragged about, paged through and compared. The season,
 * club and player lists are chained: a new season refills the clubs, and that or a new club
 * refills the players. Cards are built once and reused: adding a player takes the lowest free
 * slot, closing hides the card and frees the slot, and used_ runs in step with cards_ to record
 * it. A card's season list, its totals and averages buttons and the turn to its career page meet
 * in refreshCard. Placement is computed from the left panel and the first card, so both must exist
 * first.
 */
#include "stats/ui/FocusForm.h"

#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/WindowClose.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "data/ui/Controls.h"
#include "data/ui/TextConv.h"
#include "stats/ArchivedPlayers.h"
#include "stats/ui/ImageButton.h"
#include "stats/ui/ModalScreen.h"
#include "stats/ui/PlayerGamesForm.h"

namespace quendara::stats {

namespace {

constexpr const char* kTitle = "Player Focus";
constexpr const char* kChooseText = "Choose a season, a club and a player, then Add, to see his card here.";

// The cards carry the same set of controls, so the card's index keeps their object names apart:
// "lblname" with 3 gives "lblname_3".
QString indexed(const char* name, int index) { return QString("%1_%2").arg(name).arg(index); }

QLabel* valueLabel(const char* name, int index) {
    auto* l = ui::label(nullptr, indexed(name, index), kNotAvailable);
    return l;
}

// A page with its two arrows at the foot.
QWidget* makePage(const QString& name, QLayout* body, ArrowLabel* back, ArrowLabel* fwd) {
    auto* w = new QFrame;
    w->setObjectName(name);
    w->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(2);
    // The labels and lists in the body were made without a parent. Hanging their layout under the
    // one installed on w makes them children of w, which then owns and deletes them.
    v->addLayout(body);
    v->addStretch(1);
    auto* arrows = new QHBoxLayout;
    arrows->addWidget(back);
    arrows->addStretch(1);
    arrows->addWidget(fwd);
    v->addLayout(arrows);
    return w;
}

}  // namespace

// ---------------------------------------------------------------- arrows

ArrowLabel::ArrowLabel(const QString& text, const QString& name) : QLabel(text) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    // Goes through setRed although red_ is already false, because that call is what applies the
    // blue style sheet.
    setRed(false);
}

// The whole style sheet is replaced on each call, so a style set on an arrow from elsewhere is
// lost as soon as the mouse enters or leaves it.
void ArrowLabel::setRed(bool red) {
    red_ = red;
    setStyleSheet(QString("font-weight: bold; font-size: 14pt; color: %1;").arg(red ? "red" : "blue"));
}

void ArrowLabel::enterEvent(QEnterEvent* event) {
    setRed(true);
    QLabel::enterEvent(event);
}

void ArrowLabel::leaveEvent(QEvent* event) {
    setRed(false);
    QLabel::leaveEvent(event);
}

// Qt sends the release to the label that was pressed even when the mouse has since moved off, so
// the position is tested and sliding away cancels the click. The label is used again after the
// signal, so a slot must not delete it; closeCard fits this rule because it hides the card and
// keeps it.
void ArrowLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// Starts a drag on the left button; pressing another button during a drag ends it. Positions are
// taken on the screen, not in the label, because the label travels with its card and its own
// coordinates would shift under the mouse.
void DragLabel::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton;
    last_ = event->globalPosition().toPoint();
}

void DragLabel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPoint now = event->globalPosition().toPoint();
    // Sends the step since the last event, not the distance from the press: going from (100, 50)
    // to (103, 48) sends (3, -2). The receiver adds it to the card's position, and last_ moves on
    // so that no step is counted twice.
    emit dragged(now - last_);
    last_ = now;
}

void DragLabel::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

// ---------------------------------------------------------------- a card

FocusCard::FocusCard(int index, const std::vector<std::string>& seasons)
    : lblname(new DragLabel),
      lblclose(new ArrowLabel("X", indexed("lblclose", index))),
      cmbseason2(new QComboBox),
      imgTotal(new ImageButton("cardTotals", "Totals")),
      imgAvg(new ImageButton("cardAverages", "Avg")),
      imgGame(new ImageButton("game", "Games")),
      flexRatings(new QTableWidget(kFocusRatingRows, 2)),
      pages_(new QStackedWidget) {
    setObjectName(indexed("card", index));
    setFrameShape(QFrame::Box);
    // Cards can be dragged over one another, so each fills its own background to keep the one
    // beneath from showing through.
    setAutoFillBackground(true);
    lblname->setObjectName(indexed("lblname", index));
    lblname->setStyleSheet("font-weight: bold;");
    lblname->setCursor(Qt::SizeAllCursor);
    lblname->setToolTip("Drag to move the card");
    lblclose->setToolTip("Close");

    // The order is back then forward, page by page: 0 and 1 for the info page, 2 and 3 for
    // ratings, 4 and 5 for career. The arrow text below and the direction in FocusForm's
    // connections both follow from odd or even, so a new arrow must keep the pairs whole.
    const std::array<const char*, 6> arrowNames = {"lblplayerback", "lblplayerfwd",  "lblratingsBack",
                                                   "lblratingsFwd", "lblcareerback", "lblcareerfwd"};
    for (std::size_t i = 0; i < arrows.size(); ++i)
        arrows[i] = new ArrowLabel(i % 2 == 0 ? "<" : ">", indexed(arrowNames[i], index));

    // The stack's index doubles as the Page value, so the info page must be added first, ratings
    // second and career third, or showPage would open the wrong one. The arrows have to exist by
    // now, since the pages take them in.
    buildInfoPage(index);

    // Ratings.
    flexRatings->setObjectName(indexed("flexRatings", index));
    flexRatings->horizontalHeader()->hide();
    flexRatings->verticalHeader()->hide();
    flexRatings->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    flexRatings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexRatings->setSelectionMode(QAbstractItemView::NoSelection);
    // Whole-number division: 850 / 15 is 56, so this column is 86 pixels wide. The next is 26 + 10
    // = 36, and the fixed width below comes to 86 + 36 + 22 = 144.
    flexRatings->setColumnWidth(0, 850 / 15 + 30);
    flexRatings->setColumnWidth(1, 400 / 15 + 10);
    // Uses the same row height as the vertical header above, so the two must change together for
    // the table to stay about twelve rows tall. Rows beyond that are reached by scrolling.
    flexRatings->setFixedHeight(12 * (fontMetrics().height() + 2));
    flexRatings->setFixedWidth(flexRatings->columnWidth(0) + flexRatings->columnWidth(1) + 22);
    flexRatings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* ratings = new QVBoxLayout;
    auto* ratingsHead = new QLabel("Ratings");
    ratingsHead->setStyleSheet("font-weight: bold;");
    ratings->addWidget(ratingsHead);
    ratings->addWidget(flexRatings);
    pages_->addWidget(makePage(indexed("frmratings", index), ratings, arrows[2], arrows[3]));

    buildCareerPage(index, seasons);
    // A card starts on totals. This also brings the two buttons into opposite states, which
    // averages() relies on, since it looks at imgAvg alone.
    setAverages(false);

    auto* head = new QHBoxLayout;
    head->addWidget(lblname, 1);
    head->addWidget(lblclose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    layout->addLayout(head);
    layout->addWidget(pages_);
    // Must come after buildInfoPage, which fills infoValues; before that the pointers are null and
    // showInfo would write through them.
    showInfo(FocusInfo::cleared());
}

void FocusCard::buildInfoPage(int index) {
    // Player Info. A caption and its value stand a word's gap apart, not
    // at the page's tight spacing ("Secondary Pos:F").
    auto* info = new QGridLayout;
    // With a space 4 pixels wide, the gap is 2 * 4 + 4 = 12 pixels, and it grows with the font.
    info->setHorizontalSpacing(2 * QFontMetrics(font()).horizontalAdvance(' ') + 4);
    // The position in this list decides which label infoValues[r] is, and showInfo writes its ten
    // values by the same position. Reorder or extend both together, along with the array's size in
    // the class.
    const std::array<std::pair<const char*, const char*>, 10> infoRows = {{{"Preferred Pos:", "lblpos1"},
                                                                           {"Secondary Pos:", "lblpos2"},
                                                                           {"Third Pos:", "lblpos3"},
                                                                           {"Key Pos:", "lblkeypos"},
                                                                           {"Height:", "lblheight"},
                                                                           {"Weight:", "lblweight"},
                                                                           {"Age:", "lblage"},
                                                                           {"Lineup Type:", "lbllineup"},
                                                                           {"Contract Yr:", "lblcontractYr"},
                                                                           {"Contract $/Yr:", "lblcontractSum"}}};
    auto* infoHead = new QLabel("Player Info");
    infoHead->setStyleSheet("font-weight: bold;");
    info->addWidget(infoHead, 0, 0, 1, 2);
    for (std::size_t r = 0; r < infoRows.size(); ++r) {
        info->addWidget(new QLabel(infoRows[r].first), static_cast<int>(r) + 1, 0);
        infoValues[r] = valueLabel(infoRows[r].second, index);
        info->addWidget(infoValues[r], static_cast<int>(r) + 1, 1);
    }
    pages_->addWidget(makePage(indexed("frmplayerinfo", index), info, arrows[0], arrows[1]));
}

void FocusCard::buildCareerPage(int index, const std::vector<std::string>& seasons) {
    // Career Stats.
    cmbseason2->setObjectName(indexed("cmbseason2", index));
    for (const auto& s : seasons) cmbseason2->addItem(toQString(s));
    // Adding the first season selected it, so the choice is cleared again. The season picked by
    // addPlayer is then a change of text, and that change is what makes a new card read its
    // figures.
    cmbseason2->setCurrentIndex(-1);
    imgTotal->setObjectName(indexed("imgTotal", index));
    imgTotal->setToolTip("Show Totals");
    imgAvg->setObjectName(indexed("imgAvg", index));
    imgAvg->setToolTip("Show Averages");
    imgGame->setObjectName(indexed("imgGame", index));
    imgGame->setToolTip("Game by game stats");
    auto* career = new QVBoxLayout;
    auto* careerHead = new QLabel("Career Stats");
    careerHead->setStyleSheet("font-weight: bold;");
    career->addWidget(careerHead);
    career->addWidget(cmbseason2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(imgTotal);
    buttons->addWidget(imgAvg);
    buttons->addWidget(imgGame);
    career->addLayout(buttons);
    auto* stats = new QGridLayout;
    stats->setVerticalSpacing(1);
    // showStats and statsLabels match labels to statistics by position, so this order has to be
    // that of FocusStatsLabels; a row moved here alone would put figures under the wrong caption.
    const std::array<std::pair<const char*, const char*>, kFocusStats> statRows = {{{"Games:", "lblcgames"},
                                                                                    {"Kicks:", "lblckicks"},
                                                                                    {"Marks:", "lblcmarks"},
                                                                                    {"H/B:", "lblchb"},
                                                                                    {"Disp:", "lblcdisp"},
                                                                                    {"Goals:", "lblcgoals"},
                                                                                    {"Pts:", "lblcpts"},
                                                                                    {"HO:", "lblcho"},
                                                                                    {"Tack:", "lblctack"},
                                                                                    {"Rebnd", "lblcrbnd"},
                                                                                    {"Ins50", "lblcins50"},
                                                                                    {"Clear", "lblcclear"},
                                                                                    {"Clng", "lblcclng"},
                                                                                    {"Free F", "lblcfreef"},
                                                                                    {"Free A", "lblcfreea"}}};
    // Two columns: the early statistics on the left, the later on the right.
    for (std::size_t i = 0; i < statRows.size(); ++i) {
        // The first eight go in columns 0 and 1, the others in columns 2 and 3. "Ins50" is entry
        // 10, so its caption lands in row 2, column 2, and its value in column 3.
        const int col = i < 8 ? 0 : 2;
        const int row = static_cast<int>(i < 8 ? i : i - 8);
        stats->addWidget(new QLabel(statRows[i].first), row, col);
        statValues[i] = valueLabel(statRows[i].second, index);
        stats->addWidget(statValues[i], row, col + 1);
    }
    // Column 1 holds the left-hand values; the minimum keeps short figures from pulling the
    // right-hand captions towards them.
    stats->setColumnMinimumWidth(1, 36);
    career->addLayout(stats);
    pages_->addWidget(makePage(indexed("frmcareer", index), career, arrows[4], arrows[5]));
}

void FocusCard::showPage(Page p) { pages_->setCurrentIndex(p); }

FocusCard::Page FocusCard::page() const { return static_cast<Page>(pages_->currentIndex()); }

void FocusCard::showInfo(const FocusInfo& info) {
    const std::array<const std::string*, 10> values = {&info.pos1,       &info.pos2,       &info.pos3, &info.keyPos,
                                                       &info.height,     &info.weight,     &info.age,  &info.lineup,
                                                       &info.contractYr, &info.contractSum};
    for (std::size_t i = 0; i < values.size(); ++i) infoValues[i]->setText(toQString(*values[i]));
    // Hidden while its cells are replaced, so that the table is not redrawn for one cell after
    // another. setItem deletes the item it displaces, so filling a reused card leaves no old items
    // behind.
    flexRatings->hide();
    for (int r = 0; r < kFocusRatingRows; ++r) {
        flexRatings->setItem(r, 0, new QTableWidgetItem(toQString(info.ratingNames[static_cast<std::size_t>(r)])));
        auto* v = new QTableWidgetItem(toQString(info.ratingValues[static_cast<std::size_t>(r)]));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        flexRatings->setItem(r, 1, v);
    }
    flexRatings->show();
}

void FocusCard::showStats(const FocusStatsLabels& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) statValues[i]->setText(toQString(labels[i]));
}

// The labels on screen are where the card keeps its figures; there is no separate copy.
// refreshCard starts from these texts, so an entry that a read does not set stays as it was.
FocusStatsLabels FocusCard::statsLabels() const {
    FocusStatsLabels labels;
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = fromQString(statValues[i]->text());
    return labels;
}

// The pressed state of the button is the setting itself, so there is no flag to keep in step.
// Change it through setAverages, which moves both buttons.
bool FocusCard::averages() const { return imgAvg->latched(); }

void FocusCard::setAverages(bool averages) {
    imgTotal->setLatched(!averages);
    imgAvg->setLatched(averages);
}

// ---------------------------------------------------------------- Form56

FocusForm::FocusForm(BrowserData data, BrowserOptions& options, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window),
      data_(std::move(data)),
      options_(options),
      prompts_(prompts),
      cmbseason_(new QComboBox),
      cmbTeam_(new QComboBox),
      cmbPlayer_(new QComboBox),
      left_(new QWidget(this)) {
    setObjectName("Form56");
    closeOnEscape(this);
    setWindowTitle("Quendara Stat Gorlick - Player Focus");
    cmbseason_->setObjectName("cmbseason");
    cmbTeam_->setObjectName("cmbTeam");
    // The left panel takes its size below while this list is still empty, so the minimum lengths
    // reserve width for the names that come later.
    cmbTeam_->setMinimumContentsLength(12);
    cmbPlayer_->setObjectName("cmbPlayer");
    cmbPlayer_->setMinimumContentsLength(20);

    // The tabs and the selection panel stand at the top left; the cards
    // take the rest of the screen.
    auto* imgplayers = new ImageButton("players", "Players");
    imgplayers->setObjectName("imgplayers");
    imgplayers->setToolTip("Players");
    auto* imgplayersFocus = new ImageButton("focus", "Player Focus");
    imgplayersFocus->setObjectName("imgplayersFocus");
    imgplayersFocus->setToolTip("Player Focus");
    imgplayersFocus->setLatched(true);
    auto* imgBack = new ImageButton("back", "Back");
    imgBack->setObjectName("imgBack");
    imgBack->setToolTip("Back");
    auto* tabs = new QHBoxLayout;
    tabs->addWidget(imgplayers);
    tabs->addWidget(imgplayersFocus);
    tabs->addWidget(imgBack);
    tabs->addStretch(1);

    auto* image1 = new QFrame;
    image1->setObjectName("Image1");
    image1->setFrameShape(QFrame::StyledPanel);
    auto* imgAdd = new ImageButton("add", "Add");
    imgAdd->setObjectName("imgAdd");
    imgAdd->setToolTip("Add Player");
    auto* panel = new QVBoxLayout(image1);
    auto* statsFor = new QLabel("Show stats for:");
    statsFor->setStyleSheet("font-weight: bold;");
    auto* season = new QLabel("Season:");
    season->setStyleSheet("font-weight: bold;");
    panel->addWidget(statsFor, 0, Qt::AlignHCenter);
    panel->addWidget(cmbTeam_);
    panel->addWidget(cmbPlayer_);
    panel->addWidget(season, 0, Qt::AlignHCenter);
    panel->addWidget(cmbseason_, 0, Qt::AlignHCenter);
    panel->addWidget(imgAdd, 0, Qt::AlignHCenter);

    auto* leftLayout = new QVBoxLayout(left_);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(tabs);
    leftLayout->addWidget(image1);
    // The panel is in no layout of the form, so it is placed and sized by hand. This must be done
    // before home() is called, because home() measures from the panel's geometry.
    left_->move(8, 8);
    left_->resize(left_->sizeHint());

    const std::vector<std::string> cardSeasons = focusCardSeasons(data_);
    for (int i = 0; i < kFocusCards; ++i) {
        auto* c = new FocusCard(i, cardSeasons);
        c->setParent(this);
        // A child that was not hidden explicitly would appear together with the form, so the
        // unused cards are hidden here and shown by addPlayer.
        c->hide();
        cards_[static_cast<std::size_t>(i)] = c;
        connect(c->lblclose, &ArrowLabel::clicked, this, [this, i] { closeCard(i); });
        // The card is moved by hand and nothing records where it went; addPlayer puts it back at
        // its home position when the slot is next used.
        connect(c->lblname, &DragLabel::dragged, this, [c](QPoint by) { c->move(c->pos() + by); });
        for (std::size_t a = 0; a < c->arrows.size(); ++a)
            connect(c->arrows[a], &ArrowLabel::clicked, this, [this, i, a] { turnPage(i, a % 2 == 1); });
        connect(c->cmbseason2, &QComboBox::currentTextChanged, this, [this, i] { refreshCard(i); });
        connect(c->imgTotal, &QAbstractButton::clicked, this, [this, i] { showTotals(i, false); });
        connect(c->imgAvg, &QAbstractButton::clicked, this, [this, i] { showTotals(i, true); });
        connect(c->imgGame, &QAbstractButton::clicked, this, [this, i] { openGame(i); });
    }
    // The window must reach past the wider of the two rows. With a step of 200 and the panel's
    // right edge at 260, card 3 stands at 260 + 12 + 600 = 872 and card 8 at 8 + 800 = 808, so the
    // first row decides the width.
    const QPoint last = home(kFocusCards - 1);
    const QSize cardSize = cards_[0]->sizeHint();
    resize(std::max(last.x(), home(3).x()) + cardSize.width() + 8, last.y() + cardSize.height() + 8);
    choose_ = new QLabel(kChooseText, this);
    choose_->setObjectName("lblChoose");
    choose_->setStyleSheet(emptyNoteStyle());
    choose_->setWordWrap(true);
    // As wide as three cards: a note on an empty season wraps inside them.
    choose_->setFixedWidth(home(3).x() - home(0).x() - 16);
    choose_->move(home(0) + QPoint(8, 8));
    choose_->adjustSize();

    // Filled before the signal is connected, because the first item added becomes the current one
    // and would set off a read of clubs and players for a season nobody chose.
    for (const auto& s : focusSeasons(data_)) cmbseason_->addItem(toQString(s));
    connect(cmbseason_, &QComboBox::currentTextChanged, this, [this] { fillClubs(); });
    connect(cmbTeam_, &QComboBox::currentTextChanged, this, [this] { fillPlayers(); });
    connect(imgAdd, &QAbstractButton::clicked, this, &FocusForm::add);
    connect(imgplayers, &QAbstractButton::clicked, this, [this] {
        if (showPlayers) showPlayers();
    });
    connect(imgBack, &QAbstractButton::clicked, this, [this] {
        if (back)
            back();
        else
            close();
    });

    // The default way to open the games screen; whoever holds the form may replace it. The form it
    // makes is local, so it lasts as long as the execMaximized call and is destroyed afterwards.
    openPlayer = [this](const std::string& club, int season, const std::string& player) {
        PlayerGamesForm form(data_, options_, prompts_, this);
        form.loadmyData(club, season, player);
        execMaximized(form);
    };

    // In a career the list starts on the current season. Otherwise it starts on the year before
    // startYear, so a start year of 2011 selects "2010" if the list has it.
    chooseSeason(toQString(data_.inCareer() ? std::string(kCurrentText) : std::to_string(data_.startYear - 1)));
    // The list signals only a change of text. If the wanted season was already current, or is not
    // in the list, nothing has filled the clubs yet and it is done here.
    if (cmbTeam_->count() == 0) fillClubs();
}

// Gives the starting place of a card: four to the right of the left panel, the others in a second
// row from the left edge. That row begins below the taller of the panel and a card: with the panel
// ending at 280 and cards 300 high, top is max(280, 308) + 10 = 318.
QPoint FocusForm::home(int card) const {
    const QSize size = cards_[0]->sizeHint();
    const int step = size.width() + 10;
    if (card < 4) return {left_->geometry().right() + 12 + card * step, 8};
    const int top = std::max(left_->geometry().bottom(), 8 + size.height()) + 10;
    return {8 + (card - 4) * step, top};
}

// A season that is not in the list leaves the choice as it was. A real change runs fillClubs
// through the signal, so the caller need not refill anything; chooseClub does the same for the
// players.
void FocusForm::chooseSeason(const QString& season) {
    const int i = cmbseason_->findText(season);
    if (i >= 0) cmbseason_->setCurrentIndex(i);
}

void FocusForm::chooseClub(const QString& club) {
    const int i = cmbTeam_->findText(club);
    if (i >= 0) cmbTeam_->setCurrentIndex(i);
}

void FocusForm::choosePlayer(const QString& player) {
    const int i = cmbPlayer_->findText(player);
    if (i >= 0) cmbPlayer_->setCurrentIndex(i);
}

void FocusForm::fillClubs() {
    // Read before the list is cleared, so that focusClubAfter can take the club on show into
    // account when it picks one from the new season's clubs.
    const std::string shown = fromQString(cmbTeam_->currentText());
    const int season = BrowserData::seasonOfText(fromQString(cmbseason_->currentText()));
    const std::vector<std::string> clubs = focusClubs(season);
    {
        // Clearing, adding and selecting would each signal a change of club and read the players
        // again. The signals are held back, and one explicit fillPlayers follows, which also
        // covers the case where the club's name stays the same but the season does not.
        const QSignalBlocker block(cmbTeam_);
        cmbTeam_->clear();
        for (const auto& c : clubs) cmbTeam_->addItem(toQString(c));
        cmbTeam_->setCurrentIndex(cmbTeam_->findText(toQString(focusClubAfter(clubs, shown))));
    }
    fillPlayers();
}

void FocusForm::fillPlayers() {
    cmbPlayer_->clear();
    const int season = BrowserData::seasonOfText(fromQString(cmbseason_->currentText()));
    try {
        // The names are fetched before the first is added, so a failed read leaves the list empty,
        // and the code below then treats it like a season without players.
        for (const auto& p : focusPlayers(data_, season, fromQString(cmbTeam_->currentText())))
            cmbPlayer_->addItem(toQString(p));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
    if (cmbPlayer_->count() > 0) cmbPlayer_->setCurrentIndex(0);
    // An empty list says why, where the cards would stand.
    emptyWhy_ = cmbPlayer_->count() > 0
                    ? QString()
                    : toQString(focusEmptyNote(data_, season, fromQString(cmbTeam_->currentText())));
    // Set even while cards hide the note, so that it is right when closeCard brings it back.
    choose_->setText(emptyWhy_.isEmpty() ? QString(kChooseText) : emptyWhy_);
    choose_->adjustSize();
}

void FocusForm::add() {
    // An empty list leaves nobody to add: say why.
    if (cmbPlayer_->currentText().isEmpty()) {
        if (!emptyWhy_.isEmpty()) prompts_.inform(this, kTitle, emptyWhy_, Prompts::Icon::Information);
        return;
    }
    addPlayer(fromQString(cmbPlayer_->currentText()),
              BrowserData::seasonOfText(fromQString(cmbseason_->currentText())));
}

// Takes the lowest free slot: with cards 0, 1 and 3 in use the player goes to 2. Names are not
// compared, so one player may hold several cards. The season comes from the caller, but the club
// is whatever the club list shows at this moment.
int FocusForm::addPlayer(const std::string& name, int season) {
    int slot = -1;
    for (int i = 0; i < kFocusCards && slot < 0; ++i)
        if (!used_[static_cast<std::size_t>(i)]) slot = i;
    if (slot < 0) {
        prompts_.warn(this, kTitle, "Too many players on screen, remove one first");
        return -1;
    }
    used_[static_cast<std::size_t>(slot)] = true;
    FocusCard* c = cards_[static_cast<std::size_t>(slot)];
    // The name must be set before the season is chosen below, because refreshCard returns at once
    // for a card with no name.
    c->name = name;
    c->team = fromQString(cmbTeam_->currentText());
    c->season = BrowserData::textOfSeason(season);
    c->lblname->setText(toQString(name));
    c->move(home(slot));
    c->showPage(FocusCard::Info);
    c->resize(c->sizeHint());
    c->show();
    c->raise();
    choose_->hide();

    // A reused card never shows the player it held before.
    FocusInfo info = FocusInfo::cleared();
    if (focusHasRatings(data_, season)) {
        try {
            readFocusInfo(data_, name, season, info);
        } catch (const std::exception& e) {
            reportFailure(prompts_, this, kTitle, e);
        }
    }
    c->showInfo(info);

    const QString statsSeason = season == kCurrentSeason ? QString(kAllSeasonsText) : QString::number(season);
    // A reused card may already stand on this season, and choosing it again would send no signal,
    // so the figures are read directly. Otherwise the change of text runs refreshCard, and calling
    // it here as well would read twice.
    if (c->cmbseason2->currentText() == statsSeason)
        refreshCard(slot);
    else
        chooseCardSeason(slot, statsSeason);
    return slot;
}

void FocusForm::closeCard(int card) {
    used_[static_cast<std::size_t>(card)] = false;
    cards_[static_cast<std::size_t>(card)]->hide();
    // The note returns when the last card goes; used_ is updated first so that this card no longer
    // counts.
    choose_->setVisible(std::none_of(used_.begin(), used_.end(), [](bool u) { return u; }));
}

// The pages form a ring: forward from Career comes to Info, and back from Info to Career.
void FocusForm::turnPage(int card, bool forward) {
    FocusCard* c = cards_[static_cast<std::size_t>(card)];
    FocusCard::Page next = FocusCard::Info;
    switch (c->page()) {
    case FocusCard::Info: next = forward ? FocusCard::Ratings : FocusCard::Career; break;
    case FocusCard::Ratings: next = forward ? FocusCard::Career : FocusCard::Info; break;
    case FocusCard::Career: next = forward ? FocusCard::Info : FocusCard::Ratings; break;
    }
    // Read before the page is turned, so that the career page does not open on older figures.
    if (next == FocusCard::Career) refreshCard(card);
    c->showPage(next);
}

void FocusForm::refreshCard(int card) {
    FocusCard* c = cards_[static_cast<std::size_t>(card)];
    const std::string choice = fromQString(c->cmbseason2->currentText());
    // The season list can signal before the card has a player, and it can be without a choice; in
    // both cases there is nothing to read.
    if (choice.empty() || c->name.empty()) return;
    FocusStatsLabels labels = c->statsLabels();
    try {
        // The labels go in with the texts now on the card and come back with the new ones, so they
        // have to be filled before this call.
        refreshFocusStats(data_, c->name, choice, c->averages(), labels);
        if (const auto note = summaryFaultNote(data_)) prompts_.warn(this, kTitle, toQString(*note));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        // After a failure the card shows cleared figures, so those of an earlier season or player
        // do not stand under the new choice.
        labels = clearedFocusStats();
    }
    c->showStats(labels);
}

void FocusForm::chooseCardSeason(int card, const QString& season) {
    QComboBox* list = cards_[static_cast<std::size_t>(card)]->cmbseason2;
    const int i = list->findText(season);
    if (i >= 0) list->setCurrentIndex(i);
}

void FocusForm::showTotals(int card, bool averages) {
    FocusCard* c = cards_[static_cast<std::size_t>(card)];
    // Pressing the button already down changes nothing.
    if (c->averages() == averages) return;
    // The buttons are set first, because refreshCard asks the card which kind of figure to read.
    c->setAverages(averages);
    refreshCard(card);
}

void FocusForm::openGame(int card) {
    // Uses the club and season kept when the card was added, not the season now picked in its
    // career list, so paging through seasons there does not change which games are opened.
    const FocusCard* c = cards_[static_cast<std::size_t>(card)];
    if (openPlayer) openPlayer(c->team, BrowserData::seasonOfText(c->season), c->name);
}

}  // namespace quendara::stats
