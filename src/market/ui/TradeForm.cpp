/*
 * Runs the trade week dialog, from putting trades together to storing the results. The user's
 * choices go through slots_ into week_, and the widgets are redrawn from those two.
 * playTradingTime moves the clock, makes slots_ forget its trades and shows the clubs' offers;
 * endWeek stores the week, and a later click closes the window. Slots and offers share TradePanel
 * and one QStackedWidget, slots first. tradeClean_ guards a change of club, flagArmed_ keeps a
 * display change from passing for an edit, and closing_ stops the close question from being
 * repeated.
 */
#include "market/ui/TradeForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/DeveloperSwitch.h"
#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/ui/Controls.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/GridColumns.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// Fixes the row order of the player panel. kPanelNames, kPanelCaptions and the values in
// selectPlayer follow it, so a new entry goes before Count and into all three at the same place.
// Count, 12 here, also places the controls under the details.
enum PanelLabel { Player, Age, Contract, Salary, Overall, Team, KeyPos, Pos1, Pos2, Pos3, HomeState, HomeSick, Count };
constexpr const char* kPanelNames[] = {"lblPlayer",  "lblAge",   "lblContract",  "lblSalary",
                                       "lblOverall", "lblteam2", "lblKeyPos",    "lbl1Pos",
                                       "lbl2Pos",    "lbl3Pos",  "lblHomeState", "lblHomeSick"};
constexpr const char* kPanelCaptions[] = {
    "Player Selected:", "Age:",  "Contract Yr:", "Salary/Yr:", "Overall:", "Club:",
    "Key Pos:",         "1Pos:", "2Pos:",        "3Pos:",      "State:",   "HSick?"};

QString q(const std::string& s) { return toQString(s); }

// Zero stands for no mark and has to give an empty string, or the cell would hold a NUL character.
QString markText(char mark) { return mark == 0 ? QString() : QString(QChar(mark)); }

// The inverse of flagIndex for rows 0 to 2. Any other index, -1 included, comes out as MT, so the
// cmbFlag_ handler turns negative ones away before it calls this.
std::string flagCode(int comboIndex) {
    switch (comboIndex) {
    case 0: return "VT";
    case 2: return "NT";
    default: return "MT";
    }
}

// The numbers are the rows of cmbFlag_ in the order buildPlayerPanel adds them; reordering that
// list means changing this and flagCode. With -1 the box shows no selection.
int flagIndex(const std::string& flag) {
    if (flag == "VT") return 0;
    if (flag == "MT") return 1;
    if (flag == "NT") return 2;
    return -1;  // "None"
}

// A new status needs its text here and an entry in the list buildSummary measures, or it may be
// wider than the room kept for it.
QString statusText(TradeStatus s) {
    switch (s) {
    case TradeStatus::New: return "Stored: goes to the trade team at the next trading time";
    case TradeStatus::Waiting: return "Waiting on trade team";
    case TradeStatus::Refused: return "Not accepted";
    case TradeStatus::MoreTime: return "Trade team needs more time";
    case TradeStatus::Accepted: return "TRADE SUCCESSFUL";
    }
    return {};
}

// What the other club gets, heading a trade's left list.
constexpr const char* kTheyGet = "They Get:";

// The summary's status once the week is stored.
constexpr const char* kWeekEnded = "Trade week ended: the account above lists every trade of the week.";

QListWidget* itemList(const QString& name) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setMinimumHeight(60);
    return l;
}

// The label has no parent at first. A layout gives it one; a label kept out of the layouts needs
// setParent, as v.team in buildPanel does.
QLabel* label(const QString& name, const QString& text = {}) { return ui::label(nullptr, name, text); }

// Both clubs' grids come from here, so loadGrid can fill either with the same seven columns.
// Column 0 holds the name and is the one the click handlers react to.
QTableWidget* tradeGrid(const QString& name) {
    auto* g = new QTableWidget(0, 7);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels({"Player", "Yr", "Salary/Yr", "Overall", "Flag", "HS", "S"});
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Overrides the line above for column 0: the figures take the width of their contents and the
    // name gets what is left.
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setMinimumWidth(400);
    // Relies on the labels set above: horizontalHeaderItem returns null for a column without a
    // header item.
    g->horizontalHeaderItem(4)->setToolTip("Trade bait flag: VT very tradable, MT may trade, NT not tradable");
    g->horizontalHeaderItem(5)->setToolTip("Homesick: Y when he wants to go home");
    g->horizontalHeaderItem(6)->setToolTip("P: in a pending deal; T: traded this week");
    return g;
}

}  // namespace

// Takes ownership of the week. slots_ works on *week_ and must exist before setTab, which loads
// and shows the current slot; build must come before any line that touches a widget.
TradeForm::TradeForm(std::unique_ptr<TradeWeek> week, double weekDate, Prompts& prompts, QWidget* parent)
    : QDialog(parent), week_(std::move(week)), prompts_(prompts), weekDate_(weekDate) {
    setObjectName("frmTrade");
    setWindowTitle("Trade Week");
    slots_ = std::make_unique<TradeSlots>(*week_);
    build();
    // The other clubs only: the user's own list is the grid beside.
    for (const std::string& club : week_->clubs()) {
        if (club.empty() || club == week_->setup().userClub) continue;
        // The text is for display. The item data keeps the club's own spelling, which
        // selectedClubOfCombo reads back for calls into week_.
        cmbTeam_->addItem(q(properCase(club)), q(club));
    }
    oppIndex_ = 0;
    loadGrid(flexOppTeam_, selectedClubOfCombo());
    if (!week_->setup().userClub.empty()) loadGrid(flexMyTeam_, week_->setup().userClub);
    cmbDraftYear_->addItem(QString::number(week_->setup().seasonYear));
    lblDay_->setText(week_->clock().day());
    lblTime_->setText(week_->clock().time());
    // Goes on to setCurrentSlot with the first row of the slot box, so this also loads and draws
    // that slot.
    setTab(true);
    // The offer frames start empty: their buttons wait for an offer.
    showOffers(false);
    showSummary();
}

TradeForm::~TradeForm() = default;

// The stretch numbers are shares and not pixels: the two rows divide spare height 3 to 2, and the
// top row divides its width 3 : 2 : 3.
void TradeForm::build() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    root->addLayout(top, 3);
    top->addWidget(buildMyTeam(), 3);
    auto* middle = new QVBoxLayout;
    middle->addWidget(buildPlayerPlace());
    middle->addStretch(1);
    middle->addWidget(buildDateBox());
    top->addLayout(middle, 2);
    top->addWidget(buildOpposition(), 3);

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom, 2);
    bottom->addLayout(buildTrades(), 3);
    bottom->addWidget(buildSummary(), 2);
    // Comes last because filling a combo box emits currentIndexChanged. Were the slot box
    // connected before its items are added, the first one would call setCurrentSlot while
    // slotStack_ does not exist yet.
    wireControls();
}

QGroupBox* TradeForm::buildMyTeam() {
    auto* mine = new QGroupBox("Your Team");
    auto* mineLayout = new QVBoxLayout(mine);
    flexMyTeam_ = tradeGrid("flexMyTeam");
    lblLeft_ = label("lblLeft", "TOTAL CAP LEFT:");
    mineLayout->addWidget(flexMyTeam_);
    auto* left = new QHBoxLayout;
    left->addWidget(lblLeft_, 1);
    // The flags in words, beside the cap: no line of its own.
    auto* legend = label("lblFlagLegend", "Flag: VT very, MT may, NT not tradable");
    legend->setToolTip("HS: wants to go home. S: P in a pending deal, T traded this week.");
    left->addWidget(legend);
    mineLayout->addLayout(left);
    return mine;
}

// The selected player's details, his flag and the button that adds him.
QFrame* TradeForm::buildPlayerPanel() {
    frmplayerSel_ = new QFrame;
    frmplayerSel_->setObjectName("frmplayerSel");
    frmplayerSel_->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QGridLayout(frmplayerSel_);
    // The details take rows 0 to 11. The flag box follows in row 12, the add button in row 13, and
    // the empty row 14 takes up spare height.
    for (int i = 0; i < PanelLabel::Count; ++i) {
        panel_[static_cast<std::size_t>(i)] = label(kPanelNames[i]);
        panel->addWidget(label({}, kPanelCaptions[i]), i, 0);
        panel->addWidget(panel_[static_cast<std::size_t>(i)], i, 1);
    }
    cmbFlag_ = new QComboBox;
    cmbFlag_->setObjectName("cmbFlag");
    cmbFlag_->addItems({"Very Tradable", "May Trade", "Not Tradable"});
    panel->addWidget(label("lblFlag", "Trade Bait Flag:"), PanelLabel::Count, 0);
    panel->addWidget(cmbFlag_, PanelLabel::Count, 1);
    cmdAdd_ = new QPushButton("Add Player");
    cmdAdd_->setObjectName("cmdAdd");
    panel->addWidget(cmdAdd_, PanelLabel::Count + 1, 0, 1, 2);
    imgStats_ = playerStatsButton(frmplayerSel_);
    panel->addWidget(imgStats_, 0, 2);
    connect(imgStats_, &QPushButton::clicked, this, [this] {
        // Needs both a callback from setPlayerScreen and a selected player. The names are read at
        // the click, so the screen opens for the player on show then.
        if (playerScreen_ && !selectedName_.empty()) playerScreen_(selectedClub_, selectedName_, this);
    });
    panel->setRowStretch(PanelLabel::Count + 2, 1);
    frmplayerSel_->setVisible(false);
    // Room is kept for the player's details and the week's last button, so
    // the window keeps its size when they show.
    keepRoomWhenHidden(frmplayerSel_);
    return frmplayerSel_;
}

// The player panel, and in its place until a player is clicked, what to do.
QWidget* TradeForm::buildPlayerPlace() {
    auto* place = new QWidget;
    auto* stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    // Panel and note share cell (0, 0). selectPlayer shows the one and hides the other, and the
    // room the hidden panel keeps gives the place its size.
    stack->addWidget(buildPlayerPanel(), 0, 0);
    playerNote_ = label("lblPlayerNote",
                        "Click a player's name in either list, or in a trade, to see his details here and add him "
                        "to the slot's trade.");
    playerNote_->setWordWrap(true);
    playerNote_->setStyleSheet(emptyNoteStyle());
    stack->addWidget(playerNote_, 0, 0, Qt::AlignTop);
    return place;
}

QGroupBox* TradeForm::buildDateBox() {
    auto* date = new QGroupBox("Date");
    date->setObjectName("frmDate");
    auto* dateLayout = new QVBoxLayout(date);
    lblDay_ = label("lblDay");
    lblTime_ = label("lblTime");
    QFont big = lblDay_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblDay_->setFont(big);
    lblTime_->setFont(big);
    // The time goes once the last trading time is past; its line stays, or
    // the grids would grow into it.
    keepRoomWhenHidden(lblTime_);
    cmdAddTrade_ = new QPushButton("Submit All Trades and Advance Time");
    cmdAddTrade_->setObjectName("cmdAddTrade");
    cmdClose_ = new QPushButton("END TRADE WEEK");
    cmdClose_->setObjectName("cmdClose");
    // Stays hidden until playTradingTime finds the clock finished.
    cmdClose_->setVisible(false);
    keepRoomWhenHidden(cmdClose_);
    // While the clock moves (or the week is stored) its progress stands in
    // the day and time's place, under the player's eye: it covers no trade
    // and nothing moves for it.
    auto* when = new QWidget;
    auto* whenLayout = new QVBoxLayout(when);
    whenLayout->setContentsMargins(0, 0, 0, 0);
    whenLayout->addWidget(lblDay_);
    whenLayout->addWidget(lblTime_);
    clockOrProgress_ = new QStackedWidget;
    // Must be added first: hideLoading returns to the clock by its page number, 0.
    clockOrProgress_->addWidget(when);
    clockOrProgress_->addWidget(buildLoading());
    dateLayout->addWidget(clockOrProgress_);
    dateLayout->addWidget(cmdAddTrade_);
    dateLayout->addWidget(cmdClose_);
    return date;
}

QGroupBox* TradeForm::buildOpposition() {
    auto* opp = new QGroupBox("Opposition Team");
    auto* oppLayout = new QVBoxLayout(opp);
    cmbTeam_ = new QComboBox;
    cmbTeam_->setObjectName("cmbTeam");
    flexOppTeam_ = tradeGrid("flexOppTeam");
    lblLeftOpp_ = label("lblLeftOpp", "TOTAL CAP LEFT:");
    oppLayout->addWidget(cmbTeam_);
    oppLayout->addWidget(flexOppTeam_);
    oppLayout->addWidget(lblLeftOpp_);
    return opp;
}

// Slots and offers, with the tabs and the draft picks above them.
QVBoxLayout* TradeForm::buildTrades() {
    auto* trades = new QVBoxLayout;
    auto* tabs = new QHBoxLayout;
    lblTradesOut_ = new QPushButton("Trades Out");
    lblTradesOut_->setObjectName("lblTradesOut");
    lblTradesIn_ = new QPushButton("Trades In");
    lblTradesIn_->setObjectName("lblTradesIn");
    cmbTradeSlots_ = new QComboBox;
    cmbTradeSlots_->setObjectName("cmbTradeSlots");
    cmbTradeSlots_->addItems({"Slot 1", "Slot 2", "Slot 3", "Slot 4"});
    tabs->addWidget(lblTradesOut_);
    tabs->addWidget(lblTradesIn_);
    tabs->addWidget(label({}, "Trade Slots:"));
    tabs->addWidget(cmbTradeSlots_);
    tabs->addStretch(1);
    if (developerSwitchOn()) {
        // Would slot 1's club take slot 1's trade? Nothing is stored.
        auto* command1 = new QPushButton("Test Trade");
        command1->setObjectName("Command1");
        tabs->addWidget(command1);
        connect(command1, &QPushButton::clicked, this, [this] {
            // There are three outcomes: no value when the slot is empty, otherwise true or false
            // for the club's answer. Index 0 is the slot the user sees as Slot 1.
            const std::optional<bool> taken = slots_->testTrade(0);
            if (!taken) {
                warn("Test Trade", "Slot 1 holds no trade to test.");
            } else {
                warn("Test Trade", *taken ? "Trade Accepted" : "Bad trade");
            }
        });
    }
    trades->addLayout(tabs);
    auto* picks = new QHBoxLayout;
    cmbDraftRnd_ = new QComboBox;
    cmbDraftRnd_->setObjectName("cmbDraftRnd");
    cmbDraftRnd_->addItems({"1", "2", "3", "4", "5"});
    cmbDraftYear_ = new QComboBox;
    cmbDraftYear_->setObjectName("cmbDraftYear");
    // The two radio buttons share a parent once they are laid out and so exclude each other. That
    // is why the direction of a pick can be read from optyourDraft_ alone.
    optyourDraft_ = new QRadioButton("They Get");
    optyourDraft_->setObjectName("optyourDraft");
    optyourDraft_->setChecked(true);
    optTheirDraft_ = new QRadioButton("You Get");
    optTheirDraft_->setObjectName("optTheirDraft");
    auto* cmdAddPick = new QPushButton("Add Draft Pick");
    cmdAddPick->setObjectName("cmdAddPick");
    picks->addWidget(label({}, "Rnd"));
    picks->addWidget(cmbDraftRnd_);
    picks->addWidget(label({}, "Year"));
    picks->addWidget(cmbDraftYear_);
    picks->addWidget(optyourDraft_);
    picks->addWidget(optTheirDraft_);
    picks->addWidget(cmdAddPick);
    picks->addStretch(1);
    // List rows count from 0 and rounds from 1: choosing "3" gives index 2, passed on as round 3.
    connect(cmdAddPick, &QPushButton::clicked, this,
            [this] { addPick(cmbDraftRnd_->currentIndex() + 1, optyourDraft_->isChecked()); });
    trades->addLayout(picks);
    slotStack_ = new QStackedWidget;
    // Needs slotStack_, since buildPanel adds each frame to it.
    buildSlotPanels();
    trades->addWidget(slotStack_, 1);
    return trades;
}

// The order of the two loops matters. The first puts the slots on pages 0 to kSlots - 1, the
// second puts the offers behind them, and setCurrentSlot finds the offer for position s on page
// kSlots + s. A single merged loop would interleave the pages.
void TradeForm::buildSlotPanels() {
    for (int s = 0; s < kSlots; ++s) {
        // The lambdas below refer to this array element and not to a copy, so it has to stay in
        // place for as long as its buttons can be clicked.
        TradePanel& v = slotViews_[static_cast<std::size_t>(s)];
        v = buildPanel(s, false);
        // currentRow is read at the click and is -1 when no row is current.
        connect(v.left, &QPushButton::clicked, this, [this, s, &v] { removeItem(s, true, v.give->currentRow()); });
        connect(v.right, &QPushButton::clicked, this, [this, s, &v] { removeItem(s, false, v.get->currentRow()); });
        connect(v.confirm, &QPushButton::clicked, this, [this, s] { storeSlot(s); });
        connect(v.dismiss, &QPushButton::clicked, this, [this, s] { clearSlot(s); });
        // The item is looked up by its row and not by its text, so the list must show the slot's
        // items in the slot's own order, as showSlot does.
        connect(v.give, &QListWidget::itemClicked, this, [this, s, &v](QListWidgetItem* i) {
            selectItem(slots_->slot(s).give, v.give->row(i), week_->setup().userClub);
        });
        connect(v.get, &QListWidget::itemClicked, this, [this, s, &v](QListWidgetItem* i) {
            selectItem(slots_->slot(s).get, v.get->row(i), slots_->slot(s).club);
        });
    }
    for (int s = 0; s < kSlots; ++s) {
        OfferView& v = offerViews_[static_cast<std::size_t>(s)];
        // Assigns only the TradePanel part of the OfferView. index is set next, and proposal later
        // by showOffers.
        static_cast<TradePanel&>(v) = buildPanel(s, true);
        // Belongs to the frame without being in a layout; showOffers writes the proposal's index
        // into it.
        v.index = label("lbltradeIndex_" + QString::number(s));
        v.index->setParent(v.frame);
        v.index->setVisible(false);
        connect(v.confirm, &QPushButton::clicked, this, [this, s] { answerOffer(s, true); });
        connect(v.dismiss, &QPushButton::clicked, this, [this, s] { answerOffer(s, false); });
        // An offer's lists show the proposal's sides the other way round.
        connect(v.give, &QListWidget::itemClicked, this, [this, &v](QListWidgetItem* i) {
            // v.proposal is read at the click, so this follows whichever proposal showOffers last
            // put into the frame.
            selectItem(week_->proposals()[v.proposal].items2, v.give->row(i), week_->setup().userClub);
        });
        connect(v.get, &QListWidget::itemClicked, this, [this, &v](QListWidgetItem* i) {
            // The other club's name comes from the hidden team label, which showOffers sets to
            // p.team1.
            selectItem(week_->proposals()[v.proposal].items1, v.get->row(i), fromQString(v.team->text()));
        });
    }
}

// The week's summary.
QFrame* TradeForm::buildSummary() {
    auto* summary = new QFrame;
    summary->setObjectName("frmTradeSum");
    summary->setFrameShape(QFrame::StyledPanel);
    auto* sum = new QGridLayout(summary);
    sum->addWidget(label("lblheadingSum", "Trade Summary"), 0, 0, 1, 2);
    lblyouSum_ = label("lblyouSum");
    lblYourTeam_ = label("lblYourTeam");
    lsttheirTradeSum_ = itemList("lsttheirTradeSum");
    lstyourTradeSum_ = itemList("lstyourTradeSum");
    // Until a trade is stored or offered the panel has none to show.
    addEmptyNote(lsttheirTradeSum_, "No trades yet this week.");
    addEmptyNote(lstyourTradeSum_, "Trades stored or offered show here, one at a time.");
    lblStatusSum_ = label("lblStatusSum");
    // These labels start empty; the height is kept so that text arriving later does not push the
    // lists down.
    for (QLabel* l : {lblyouSum_, lblYourTeam_, lblStatusSum_}) l->setMinimumHeight(l->fontMetrics().lineSpacing());
    // As wide as the longest status it can show: the panel, and the trade
    // boxes beside it, keep their width to the week's end.
    QStringList statuses{kWeekEnded};
    for (const TradeStatus st :
         {TradeStatus::New, TradeStatus::Waiting, TradeStatus::Refused, TradeStatus::MoreTime, TradeStatus::Accepted})
        statuses << statusText(st);
    int widest = 0;
    // Each text goes into the label itself, so its own font and margins are measured. The widest
    // result becomes the minimum width, and the label is cleared again.
    for (const QString& text : statuses) {
        lblStatusSum_->setText(text);
        widest = std::max(widest, lblStatusSum_->minimumSizeHint().width());
    }
    lblStatusSum_->clear();
    lblStatusSum_->setMinimumWidth(widest);
    cmdPrev_ = new QPushButton("<");
    cmdPrev_->setObjectName("cmdPrev");
    cmdNext_ = new QPushButton(">");
    cmdNext_->setObjectName("cmdNext");
    lblTradeNum_ = label("lblTradeNum", "0");
    lblTradeTotal_ = label("lblTradeTotal", "0");
    sum->addWidget(lblyouSum_, 1, 0);
    sum->addWidget(lblYourTeam_, 1, 1);
    sum->addWidget(lsttheirTradeSum_, 2, 0);
    sum->addWidget(lstyourTradeSum_, 2, 1);
    auto* status = new QHBoxLayout;
    status->addWidget(label({}, "Status:"));
    status->addWidget(lblStatusSum_, 1);
    sum->addLayout(status, 3, 0, 1, 2);
    auto* nav = new QHBoxLayout;
    nav->addWidget(cmdPrev_);
    nav->addWidget(lblTradeNum_);
    nav->addWidget(label({}, "/"));
    nav->addWidget(lblTradeTotal_);
    nav->addWidget(cmdNext_);
    nav->addStretch(1);
    sum->addLayout(nav, 4, 0, 1, 2);
    txtTrades_ = new QPlainTextEdit;
    txtTrades_->setObjectName("txtTrades");
    txtTrades_->setReadOnly(true);
    txtTrades_->setVisible(false);
    // The week's account takes the lists' place at its end: nothing moves.
    txtTrades_->setMinimumHeight(60);
    // Covers the same cells as the two lists. showWeekEnded hides those and shows this one.
    sum->addWidget(txtTrades_, 2, 0, 1, 2);
    // Can pass -1, as the line below can pass the number of panels; showSummaryPanel wraps both
    // round.
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { showSummaryPanel(summaryPanel_ - 1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { showSummaryPanel(summaryPanel_ + 1); });
    return summary;
}

// Becomes page 1 of clockOrProgress_. playTradingTime and endWeek set the message and the bar
// before they turn to it.
QFrame* TradeForm::buildLoading() {
    framLoading_ = new QFrame;
    framLoading_->setObjectName("framLoading");
    // Two lines, as the day and time whose place it takes.
    auto* loading = new QVBoxLayout(framLoading_);
    loading->setContentsMargins(0, 0, 0, 0);
    lblmessage_ = label("lblmessage");
    loading->addWidget(lblmessage_);
    auto* bar = new QHBoxLayout;
    bar->addWidget(label({}, "Please Wait..."));
    progLoader_ = new QProgressBar;
    progLoader_->setObjectName("progLoader");
    bar->addWidget(progLoader_, 1);
    loading->addLayout(bar);
    return framLoading_;
}

void TradeForm::wireControls() {
    connect(flexMyTeam_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // loadGrid gives each row it inserts an item in every column, so item() is not null for a
        // clicked row.
        if (column == 0) selectPlayer(fromQString(flexMyTeam_->item(row, 0)->text()), week_->setup().userClub);
    });
    connect(flexOppTeam_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == 0) selectPlayer(fromQString(flexOppTeam_->item(row, 0)->text()), selectedClubOfCombo());
    });
    // activated is sent for the user's own choice only, so the setCurrentIndex calls in chooseClub
    // do not lead back here.
    connect(cmbTeam_, &QComboBox::activated, this, [this](int index) { chooseClub(index); });
    connect(cmbFlag_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Turns away three cases: a change made by selectPlayer while flagArmed_ is off, a box
        // without a selection, and a player who is not of the user's club.
        if (!flagArmed_ || index < 0 || selectedClub_ != week_->setup().userClub) return;
        const std::string flag = flagCode(index);
        week_->setUserFlag(selectedName_, flag);
        // Brings the new code into the grid's Flag column.
        loadGrid(flexMyTeam_, week_->setup().userClub);
    });
    connect(cmdAdd_, &QPushButton::clicked, this, &TradeForm::addSelected);
    connect(cmbTradeSlots_, &QComboBox::currentIndexChanged, this, [this](int s) { setCurrentSlot(s); });
    connect(lblTradesOut_, &QPushButton::clicked, this, [this] { setTab(true); });
    connect(lblTradesIn_, &QPushButton::clicked, this, [this] { setTab(false); });
    connect(cmdAddTrade_, &QPushButton::clicked, this, &TradeForm::advanceTime);
    connect(cmdClose_, &QPushButton::clicked, this, &TradeForm::endWeek);
}

// Builds the frame of a slot or an offer and returns pointers to its controls, while slotStack_
// owns the frame. n tells the control names apart: slot 2 gives frmNewTrade_2 and offer 2 gives
// frmNewTradeCPU_2. left and right are made for slots only, outcome for offers only.
TradeForm::TradePanel TradeForm::buildPanel(int slot, bool offer) {
    // A slot's controls and an offer's share their names but for "CPU".
    const QString n = (offer ? "CPU_" : "_") + QString::number(slot);
    TradePanel v;
    v.frame = new QFrame;
    v.frame->setObjectName("frmNewTrade" + n);
    v.frame->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(v.frame);
    v.give = itemList("lstyourTrade" + n);
    v.get = itemList("lsttheirTrade" + n);
    v.team = label("lblteam" + n);
    v.cap1 = label("lblt1cap" + n, q(moneyText(0)));
    v.cap2 = label("lblt2cap" + n, q(moneyText(0)));
    v.confirm = new QPushButton(offer ? "Accept Trade" : "Store Trade");
    v.confirm->setObjectName("cmdAddSlot" + n);
    v.dismiss = new QPushButton(offer ? "Reject Trade" : "Clear Trade");
    v.dismiss->setObjectName((offer ? "cmdRejectSlot" : "cmdClearTrade") + n);
    // The same counter serves both kinds. A slot has its headings in row 0, lists in 1, arrows in
    // 2, cap changes in 3 and buttons in 4. An offer has no arrows, so its cap changes are in 2,
    // buttons in 3 and outcome in 4.
    int row = 0;
    // The heading names the other club: its name alone over a list read as
    // a heading of its own.
    v.heading = label((offer ? "lbloppTeam_" : "lbloppTeamSlot_") + QString::number(slot), kTheyGet);
    g->addWidget(v.heading, row, 0, 1, 2);
    g->addWidget(label({}, "You Get:"), row, 2, 1, 2);
    // Not placed in the layout, so it needs the frame as its owner. Though hidden it is in use:
    // the offer's click handler and answerOffer read the club's name from it.
    v.team->setParent(v.frame);
    v.team->hide();
    ++row;
    g->addWidget(v.give, row, 0, 1, 2);
    g->addWidget(v.get, row, 2, 1, 2);
    if (offer) {
        addEmptyNote(v.give, "No offer in this slot.");
        addEmptyNote(v.get, "Clubs make their offers as the trading times pass.");
    } else {
        addEmptyNote(v.give, "What they get: click one of your players and Add Player, or add a draft pick.");
        addEmptyNote(v.get, "What you get: choose a club under Opposition Team, click its player and Add Player.");
    }
    if (!offer) {
        ++row;
        v.left = new QPushButton("<");
        v.left->setObjectName("cmdPutLeft" + n);
        v.right = new QPushButton(">");
        v.right->setObjectName("cmdPutRight" + n);
        g->addWidget(v.left, row, 0);
        g->addWidget(v.right, row, 3);
    }
    ++row;
    // Cap room gained by each club: salaries given minus salaries received.
    v.capCaption1 = label({}, "Cap Change:");
    v.capCaption2 = label({}, "Cap Change:");
    const QString capTip = "Cap room the club gains: salaries it gives minus salaries it receives";
    for (QLabel* l : {v.capCaption1, v.capCaption2, v.cap1, v.cap2}) l->setToolTip(capTip);
    g->addWidget(v.capCaption1, row, 0);
    g->addWidget(v.cap1, row, 1);
    g->addWidget(v.capCaption2, row, 2);
    g->addWidget(v.cap2, row, 3);
    ++row;
    g->addWidget(v.confirm, row, 0, 1, 2);
    g->addWidget(v.dismiss, row, 2, 1, 2);
    if (offer) {
        ++row;
        v.outcome = label("lblOutcome" + n);
        // Two lines whatever it says: an answer does not move the window's
        // parts. The lines are broken in the text, not wrapped: a wrapped
        // label would give the window's layout a height for each width,
        // and the offers' row would take room from the grids above.
        v.outcome->setFixedHeight(2 * v.outcome->fontMetrics().lineSpacing());
        g->addWidget(v.outcome, row, 0, 1, 4);
    }
    slotStack_->addWidget(v.frame);
    return v;
}

// Draft picks are passed over, as there is no player to show for them. The range test also covers
// -1, which QListWidget::row gives for an item it does not hold.
void TradeForm::selectItem(const TradeSide& side, int row, const std::string& club) {
    if (row < 0 || row >= static_cast<int>(side.size())) return;
    const TradeItem& item = side[static_cast<std::size_t>(row)];
    if (item.isPlayer()) selectPlayer(item.name, club);
}

// Goes by oppIndex_ and not by the box's current row. While chooseClub asks its question the box
// already shows the new club, but oppIndex_ still names the one whose players are in the grid.
// Empty when there is no other club.
std::string TradeForm::selectedClubOfCombo() const {
    return cmbTeam_->count() == 0 ? std::string() : fromQString(cmbTeam_->itemData(oppIndex_).toString());
}

void TradeForm::warn(const QString& title, const QString& text) {
    prompts_.inform(this, title, text, Prompts::Icon::Information);
}

// Refills a grid and its cap label from week_. Loading the opposition grid also sets tradeClean_,
// as suits a club newly chosen; refreshGrids has to undo that.
void TradeForm::loadGrid(QTableWidget* grid, const std::string& club) {
    grid->setUpdatesEnabled(false);
    grid->setRowCount(0);
    for (const TradeGridRow& r : week_->gridRows(club)) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        const QString cells[] = {
            q(r.name), QString::number(r.contract), q(moneyText(r.salary)), QString::number(r.overall),
            q(r.flag), r.homeSick ? "Y" : "",       markText(r.mark)};
        for (int c = 0; c < 7; ++c) grid->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    alignFigures(grid);
    grid->setUpdatesEnabled(true);
    // Exactly 0 left is still within the cap: only a negative figure adds the note.
    const std::int32_t capLeft = week_->capFree(club);
    // A payroll over the cap is said so, not left to a minus sign.
    const QString room = "TOTAL CAP LEFT: " + q(moneyText(capLeft)) + (capLeft < 0 ? " (OVER THE CAP)" : "");
    if (grid == flexOppTeam_) {
        lblLeftOpp_->setText(room);
        tradeClean_ = true;
    } else {
        lblLeft_->setText(room);
    }
}

// Redraws both grids after a change to the week. tradeClean_ is saved and put back because
// loadGrid sets it; without that, a redraw would make chooseClub skip its question about an
// unstored trade.
void TradeForm::refreshGrids() {
    if (!week_->setup().userClub.empty()) loadGrid(flexMyTeam_, week_->setup().userClub);
    const bool clean = tradeClean_;
    loadGrid(flexOppTeam_, selectedClubOfCombo());
    tradeClean_ = clean;
}

// Asks only when tradeClean_ is off and at least one slot reports an unstored trade. On No the box
// goes back to oppIndex_, so box and grid name the same club again.
void TradeForm::chooseClub(int index) {
    if (index < 0 || index >= cmbTeam_->count()) return;
    // Only a trade put together and not stored (or changed since) can be
    // lost: empty, stored or cleared slots ask nothing.
    bool unstored = false;
    for (int s = 0; s < kSlots; ++s) unstored = unstored || slots_->unstored(s);
    if (!tradeClean_ && unstored &&
        !prompts_.askYesNo(this, "Trade Week",
                           "Going to another team will cancel any trades not stored. Do you wish to continue?",
                           Prompts::Answer::No)) {
        cmbTeam_->setCurrentIndex(oppIndex_);
        return;
    }
    oppIndex_ = index;
    // After a choice in the box this changes nothing; a direct call to chooseClub needs it to
    // bring the box along.
    cmbTeam_->setCurrentIndex(index);
    loadGrid(flexOppTeam_, selectedClubOfCombo());
}

void TradeForm::setPlayerScreen(PlayerScreen open) {
    playerScreen_ = std::move(open);
    // Without a callback the button is hidden, as a click on it would do nothing.
    imgStats_->setVisible(static_cast<bool>(playerScreen_));
}

// Shows a player and makes him the one addSelected will add. An unknown name changes nothing: the
// earlier selection and its details stay. club is taken as given, so it has to be the club of the
// list that was clicked.
void TradeForm::selectPlayer(const std::string& name, const std::string& club) {
    const auto info = week_->playerInfo(name, weekDate_);
    if (!info) return;
    selectedName_ = info->name;
    selectedClub_ = club;
    selectedSalary_ = info->salary;
    const QString values[] = {q(info->name),
                              QString::number(info->age),
                              QString::number(info->contract),
                              q(moneyText(info->salary)),
                              q(ratingText(info->overall)),
                              q(properCase(club)),
                              info->keyPos ? "Yes" : "No",
                              q(info->pos1),
                              q(info->pos2),
                              q(info->pos3),
                              q(info->state),
                              info->homeSick ? "Y" : "N"};
    for (int i = 0; i < PanelLabel::Count; ++i) panel_[static_cast<std::size_t>(i)]->setText(values[i]);
    // The first test matters in a week without a user's club: an empty club would equal the empty
    // userClub and open the flag box.
    cmbFlag_->setEnabled(!club.empty() && club == week_->setup().userClub);
    frmplayerSel_->setVisible(true);
    playerNote_->hide();
    // Disarmed while the box is set: currentIndexChanged would otherwise write the displayed flag
    // back to the week and reload the grid, merely because a player was looked at.
    flagArmed_ = false;
    cmbFlag_->setCurrentIndex(flagIndex(info->flag));
    flagArmed_ = true;
}

// Redraws one slot from slots_, whether or not its page is on view. The rows keep the slot's
// order, as clicks and removals find an item by its row.
void TradeForm::showSlot(int slot) {
    const TradeSlots::Slot& s = slots_->slot(slot);
    TradePanel& v = slotViews_[static_cast<std::size_t>(slot)];
    v.give->clear();
    v.get->clear();
    for (const TradeItem& item : s.give) v.give->addItem(q(item.text()));
    for (const TradeItem& item : s.get) v.get->addItem(q(item.text()));
    v.team->setText(q(s.club));
    v.heading->setText(s.club.empty() ? QString(kTheyGet) : q(s.club) + " Get:");
    v.capCaption1->setText("Cap Change (you):");
    v.capCaption2->setText(s.club.empty() ? QString("Cap Change (them):") : "Cap Change (" + q(s.club) + "):");
    // c1 is the user's change and c2 the other club's, as the captions above say. An offer's panel
    // has them the other way round, because there the other club is team1.
    const auto [c1, c2] = slots_->capChanges(slot);
    v.cap1->setText(q(moneyText(c1)));
    v.cap2->setText(q(moneyText(c2)));
}

// Adds the player last shown by selectPlayer to the slot chosen in the box. tradeClean_ goes off
// before the attempt, so even a refused player clears it; chooseClub still asks only if a slot is
// unstored.
void TradeForm::addSelected() {
    if (selectedName_.empty()) return;
    tradeClean_ = false;
    const int s = cmbTradeSlots_->currentIndex();
    if (const auto refused = slots_->addPlayer(s, selectedName_, selectedClub_)) {
        warn(q(refused->title), q(refused->text));
        return;
    }
    showSlot(s);
}

// The other club is taken from the team box, since a pick has no selected player to tell it. As in
// addSelected, a refusal leaves the slot's lists as drawn.
void TradeForm::addPick(int round, bool userGives) {
    tradeClean_ = false;
    const int s = cmbTradeSlots_->currentIndex();
    if (const auto refused = slots_->addPick(s, round, userGives, selectedClubOfCombo())) {
        warn(q(refused->title), q(refused->text));
        return;
    }
    showSlot(s);
}

// When nothing was removed the method stops at once, so the slot is not stored again for nothing.
void TradeForm::removeItem(int s, bool giveList, int row) {
    if (!slots_->removeItem(s, giveList, row)) return;
    tradeClean_ = false;
    // The stored trade no longer matches the slot: it went, and the slot is
    // stored again when it still makes a trade.
    showSlot(s);
    storeSlot(s);
    // Needed besides the call in storeSlot, which returns early when the rest of the slot makes no
    // trade; the grids would then keep showing the state before the removal.
    refreshGrids();
}

// Gives each failure its own box, then redraws only if the trade was stored: the grids for their
// marks, the summary for the new proposal.
void TradeForm::storeSlot(int s) {
    const TradeSlots::Stored result = slots_->store(s);
    for (const std::string& f : result.failures) warn("Invalid Trade", q(f));
    if (!result.stored) return;
    refreshGrids();
    showSummary();
}

// The summary is redrawn too, since a cleared trade may have been stored and so have had a panel
// there.
void TradeForm::clearSlot(int s) {
    slots_->clear(s);
    showSlot(s);
    refreshGrids();
    showSummary();
}

void TradeForm::setCurrentSlot(int s) {
    if (s < 0 || s >= kSlots) return;
    // The change of index emits currentIndexChanged, which calls this method again with the same
    // s. That inner call finds the box already in place, so the recursion ends there.
    if (cmbTradeSlots_->currentIndex() != s) cmbTradeSlots_->setCurrentIndex(s);
    if (tabOut_) {
        // Comes before showSlot, which draws whatever the slot holds at that moment.
        slots_->loadStored(s);
        showSlot(s);
        slotStack_->setCurrentIndex(s);
    } else {
        slotStack_->setCurrentIndex(kSlots + s);
    }
}

// tabOut_ is set first, because setCurrentSlot uses it to choose between the slot's page and the
// offer's. The position carries over: from slot 3 the user comes to the third offer.
void TradeForm::setTab(bool out) {
    tabOut_ = out;
    lblTradesOut_->setStyleSheet(tabLabelStyle(out));
    lblTradesIn_->setStyleSheet(tabLabelStyle(!out));
    setCurrentSlot(cmbTradeSlots_->currentIndex());
}

// A slot counts as pending as soon as it holds one item, stored or not. advanceTime then asks its
// other question, which warns that an unstored trade is lost.
bool TradeForm::nothingPending() const {
    for (int s = 0; s < kSlots; ++s) {
        const TradeSlots::Slot& slot = slots_->slot(s);
        if (!slot.give.empty() || !slot.get.empty()) return false;
    }
    return week_->offers().empty();
}

void TradeForm::advanceTime() {
    if (week_->clock().finished()) return;
    if (nothingPending()) {
        // Nothing of his waits on the clock: the rest of the week may run
        // at once, up to the next offer a club makes him.
        const bool rest =
            prompts_.askYesNo(this, "Trade Week",
                              "Nothing of yours is waiting this trading time. Run the rest of trade week "
                              "now? It stops when a club offers you a trade. (No goes to the next trading "
                              "time only.)",
                              Prompts::Answer::No);
        // Played once whatever the answer. The loop after it runs only on Yes and tests the clock
        // and the offers before each round, since this first call may already have ended the week
        // or brought an offer.
        playTradingTime();
        while (rest && !week_->clock().finished() && week_->offers().empty()) playTradingTime();
        return;
    }
    // Reached when a slot holds something or an offer waits. Any answer but Yes leaves the clock
    // and the slots alone.
    if (!prompts_.askYesNo(this, "Trade Week",
                           "Go to the next trading time? Stored trades go to their clubs now; a trade put together in "
                           "a slot but not stored with \"Store Trade\" is lost.",
                           Prompts::Answer::No))
        return;
    playTradingTime();
}

// Plays one trading time and redraws the window from the result. The slots are dealt with before
// showOffers and the closing message, which open boxes over the window.
void TradeForm::playTradingTime() {
    lblmessage_->setText("Advancing Time in Trade Week");
    progLoader_->setValue(50);
    showLoading();
    week_->playTradingTime();
    lblDay_->setText(week_->clock().day());
    lblTime_->setText(week_->clock().time());
    if (week_->clock().finished()) {
        // No trading time is left to show or to go to; advanceTime would return at once as well.
        lblTime_->setVisible(false);
        cmdAddTrade_->setEnabled(false);
    }
    showSummary();
    // Comes before the redraw, or showSlot would draw the old trades again. With them gone no
    // trade is under way, which is why tradeClean_ can be set below.
    slots_->forgetAll();
    for (int s = 0; s < kSlots; ++s) showSlot(s);
    tradeClean_ = true;
    showOffers(true);
    refreshGrids();
    if (week_->clock().finished()) {
        prompts_.inform(this, "Trade Week",
                        "You can no longer make any more deals except ones currently offered. After that trade "
                        "week is finished",
                        Prompts::Icon::Information);
        // From here the week can be ended; offers on show can still be answered until endWeek has
        // stored it.
        cmdClose_->setVisible(true);
    }
    progLoader_->setValue(100);
    hideLoading();
}

void TradeForm::showLoading() { clockOrProgress_->setCurrentWidget(framLoading_); }

void TradeForm::hideLoading() { clockOrProgress_->setCurrentIndex(0); }

// Empties each frame before filling it, so offers of an earlier trading time do not linger. The
// frames are taken in the order of week_->offers(): with two waiting, frames 0 and 1 are filled
// and shown ends at 2.
void TradeForm::showOffers(bool announce) {
    const std::vector<std::size_t> waiting = week_->offers();
    int shown = 0;
    for (int f = 0; f < kSlots; ++f) {
        OfferView& v = offerViews_[static_cast<std::size_t>(f)];
        v.give->clear();
        v.get->clear();
        // An empty frame heads its lists as a slot does.
        v.heading->setText(kTheyGet);
        v.team->clear();
        v.index->clear();
        v.cap1->setText(q(moneyText(0)));
        v.cap2->setText(q(moneyText(0)));
        v.capCaption1->setText("Cap Change (them):");
        v.capCaption2->setText("Cap Change (you):");
        v.outcome->clear();
        v.confirm->setEnabled(false);
        v.dismiss->setEnabled(false);
        // An empty frame keeps its old v.proposal. Nothing uses it, as the lists have no rows to
        // click and the buttons are off.
        if (f >= static_cast<int>(waiting.size())) continue;
        const TradeProposal& p = week_->proposals()[waiting[static_cast<std::size_t>(f)]];
        v.proposal = waiting[static_cast<std::size_t>(f)];
        // team1 made the offer, so items2 is what the user gives and items1 what he gets. The cap
        // changes are numbered the same way.
        for (const TradeItem& item : p.items2) v.give->addItem(q(item.text()));
        for (const TradeItem& item : p.items1) v.get->addItem(q(item.text()));
        v.heading->setText(q(p.team1) + " Get:");
        v.team->setText(q(p.team1));
        v.index->setText(QString::number(v.proposal));
        v.capCaption1->setText("Cap Change (" + q(p.team1) + "):");
        v.cap1->setText(q(moneyText(p.capChange1)));
        v.cap2->setText(q(moneyText(p.capChange2)));
        v.confirm->setEnabled(true);
        v.dismiss->setEnabled(true);
        ++shown;
    }
    if (announce && shown > 0) {
        // The offers are what he is told of: they are on show behind the box.
        setTab(false);
        // Has to follow setTab(false): with tabOut_ still true this would turn to the first slot
        // and not to the first offer.
        setCurrentSlot(0);
        prompts_.inform(this, "Trade Week", "You have been offered " + QString::number(shown) + " new trade(s)",
                        Prompts::Icon::Information);
    }
}

// The confirm button's state is the record of an open offer: it is off in an empty frame, after an
// answer and once the week is stored. When acceptOffer fails the method returns with the buttons
// still on, so the user can reject the offer or try again.
void TradeForm::answerOffer(int f, bool accept) {
    OfferView& v = offerViews_[static_cast<std::size_t>(f)];
    if (!v.confirm->isEnabled() || v.give->count() == 0 || v.get->count() == 0) return;
    if (accept) {
        if (!week_->acceptOffer(v.proposal)) {
            warn("Trade Week", week_->stored()
                                   ? "The week's trades are stored: no more trades can be made."
                                   : "This trade can no longer be made: it would take a club over 37 signed players "
                                     "or over the salary cap, or a draft pick in it has already been traded.");
            return;
        }
        v.outcome->setText("Accepted: the trade goes through\nwhen trade week ends.");
    } else {
        week_->rejectOffer(v.proposal);
        v.outcome->setText("Rejected:\n" + v.team->text() + " have been told.");
    }
    v.confirm->setEnabled(false);
    v.dismiss->setEnabled(false);
    // The frame itself is not emptied: the answered offer and its outcome stay on view until the
    // next showOffers.
    refreshGrids();
    showSummary();
}

// summaryRows_ translates panel numbers into proposal indexes. With proposals 0, 1 and 2 of which
// 1 is blank, it holds {0, 2}: the total reads 2, and panel 1 shows proposal 2.
void TradeForm::showSummary() {
    summaryRows_.clear();
    const auto& all = week_->proposals();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].blank()) summaryRows_.push_back(i);
    }
    // Counts the panels: a trade stored again or cleared leaves a blank
    // record behind that no panel shows.
    const bool any = !summaryRows_.empty();
    lblTradeTotal_->setText(QString::number(summaryRows_.size()));
    // Nothing to step through until there is a trade.
    cmdPrev_->setEnabled(any && !week_->stored());
    cmdNext_->setEnabled(any && !week_->stored());
    summaryPanel_ = 0;
    showSummaryPanel(0);
    // Must come after showSummaryPanel, which writes 0 for a single panel and leaves the number
    // alone when there is none.
    lblTradeNum_->setText(any ? "1" : "0");
}

void TradeForm::showSummaryPanel(int panel) {
    const int n = static_cast<int>(summaryRows_.size());
    lsttheirTradeSum_->clear();
    lstyourTradeSum_->clear();
    // Has to return before the modulo below, which would divide by zero.
    if (n == 0) {
        lblyouSum_->clear();
        lblYourTeam_->clear();
        lblStatusSum_->clear();
        return;
    }
    // Wraps at both ends. % keeps the sign of its left side, so with n = 3 a step back from panel
    // 0 gives -1 % 3 = -1, and -1 + 3 = 2 is the last panel. A step on from 2 gives 3 % 3 = 0.
    summaryPanel_ = (panel % n + n) % n;
    const TradeProposal& p = week_->proposals()[summaryRows_[static_cast<std::size_t>(summaryPanel_)]];
    // Each club gets what the other gives, so the list headed by team1 shows items2.
    for (const TradeItem& item : p.items2) lsttheirTradeSum_->addItem(q(item.text()));
    for (const TradeItem& item : p.items1) lstyourTradeSum_->addItem(q(item.text()));
    lblyouSum_->setText(q(p.team1) + " Get:");
    lblYourTeam_->setText(q(p.team2) + " Get:");
    const std::string& user = week_->setup().userClub;
    const QString red = "color: rgb(255, 128, 128)";
    const QString grey = "color: rgb(64, 64, 64)";
    // Red marks the user's own club. The test for an empty name keeps both headings grey when
    // there is none.
    lblyouSum_->setStyleSheet(!user.empty() && p.team1 == user ? red : grey);
    lblYourTeam_->setStyleSheet(!user.empty() && p.team2 == user ? red : grey);
    lblStatusSum_->setText(statusText(p.status));
    // A single panel reads 0 once it has been stepped through.
    lblTradeNum_->setText(n == 1 ? "0" : QString::number(summaryPanel_ + 1));
}

// Serves both clicks on cmdClose_: the first stores the trades, and once stored() is true the next
// closes the dialog. After a failure that kept nothing, stored() is still false and another click
// tries again.
void TradeForm::endWeek() {
    if (week_->stored()) {
        closing_ = true;
        accept();
        return;
    }
    lblmessage_->setText("Processing Trades...");
    progLoader_->setValue(10);
    showLoading();
    try {
        // Called back from inside storeTrades. The bar has its default range, so a value outside 0
        // to 100 would be ignored.
        week_->storeTrades([this](int p) { progLoader_->setValue(p); });
    } catch (const std::exception& e) {
        hideLoading();
        // The week is what the disk holds: kept once its transaction
        // committed, whatever files are still to be written.
        const bool kept = week_->stored();
        // Despite the exception the window has to go into its ended state here, with the offers
        // off and the button set to close, because the trades are kept.
        if (kept) showWeekEnded();
        reportFailure(prompts_, this, "Trade Week", e,
                      kept ? "The trades are kept, but some files could not be written yet; "
                             "they are written when the career next plays this task.\n\n"
                           : "The trades could not be stored; nothing of the week was kept.\n\n",
                      {}, Prompts::Icon::Information);
        return;
    }
    progLoader_->setValue(100);
    hideLoading();
    showWeekEnded();
}

// Puts the window into its final state, after a full store and also after one that kept the trades
// but left files unwritten. Only the account and the closing button remain of use.
void TradeForm::showWeekEnded() {
    txtTrades_->setPlainText(q(week_->summary()));
    // The week is on disk: offers still shown can no longer be taken.
    for (OfferView& v : offerViews_) {
        v.confirm->setEnabled(false);
        v.dismiss->setEnabled(false);
    }
    lsttheirTradeSum_->setVisible(false);
    lstyourTradeSum_->setVisible(false);
    // The panels' labels would speak of one trade over the account of all.
    lblyouSum_->clear();
    lblYourTeam_->clear();
    lblStatusSum_->setText(kWeekEnded);
    for (const char* name : {"cmdPrev", "cmdNext"}) {
        // showSummary would leave these two off as well from now on, as it tests stored().
        if (auto* b = findChild<QPushButton*>(name)) b->setEnabled(false);
    }
    txtTrades_->setVisible(true);
    cmdClose_->setText("Close Trade Week");
}

// A stored week has nothing left to lose, so it closes without a question. closing_ is set by each
// path that goes ahead, so one confirmed close is not asked about twice.
bool TradeForm::tryClose() {
    if (closing_ || week_->stored()) return true;
    return prompts_.askYesNo(this, "Close Trade Week?",
                             "Trade Week is still in progress. Closing this window will lose any changes. Are you sure "
                             "you want to quit?",
                             Prompts::Answer::No);
}

// An ignored event keeps the window open. closing_ is set before the event is accepted, so a later
// pass through tryClose does not ask again.
void TradeForm::closeEvent(QCloseEvent* event) {
    if (tryClose()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

// Escape comes here and not through closeEvent, so the question has to be asked in both. closing_
// is set before the base call, in case hiding the dialog leads to a close event.
void TradeForm::reject() {
    if (!tryClose()) return;
    closing_ = true;
    QDialog::reject();
}

}  // namespace quendara
