/*
 * Shows one player's career in three views, his games, his seasons and a scouting report, for a
 * chosen season, club and player. A change of season refills the clubs and a change of club
 * refills the players, but his games are loaded only by go(). It keeps the results in games_ and
 * history_, and the Totals, Averages and scouting buttons redraw from those. loadmyData opens the
 * screen: it fills the lists and runs the first go(). firstGo_ marks that opening, during which a
 * club or player missing from the lists is added to them.
 */
#include "stats/ui/PlayerGamesForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <exception>

#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "stats/ArchivedPlayers.h"
#include "stats/SeasonLines.h"
#include "stats/ui/ImageButton.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

// The widgets are made without a parent; the layouts and the page stack hand them to the dialog.
// image1 and cmdSave are no members: the build functions pass them back so that their signals can
// be connected at the end.
PlayerGamesForm::PlayerGamesForm(BrowserData data, BrowserOptions& options, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      data_(std::move(data)),
      options_(options),
      prompts_(prompts),
      cmbseason_(new QComboBox),
      cmbTeam_(new QComboBox),
      cmbPlayer_(new QComboBox),
      imgGo_(new ImageButton("go", "Go")),
      views_(new QStackedWidget),
      grid_(new StatsGrid),
      frmSeasonbySeason_(new QGroupBox("Season by Season")),
      imgTotal_(new ImageButton("totals", "Totals")),
      imgAvg_(new ImageButton("averages", "Averages")),
      seasonGrid_(new StatsGrid),
      frmScout_(new QGroupBox("Scouting Report")),
      scoutTable_(new QTableWidget),
      optRatings_(new QRadioButton("Ratings")),
      optRankings_(new QRadioButton("Rankings")),
      optDetails_(new QRadioButton("Details")),
      frmPDetails_(new QGroupBox("Player Details")),
      lblPPlayer_(ui::label(nullptr, "lblPPlayer")),
      lblPHeight_(ui::label(nullptr, "lblPHeight")),
      lblPWeight_(ui::label(nullptr, "lblPWeight")),
      lblPAge_(ui::label(nullptr, "lblPAge")),
      lblPDate_(ui::label(nullptr, "lblPDate")),
      lblPKeyPos_(ui::label(nullptr, "lblPKeyPos")),
      lblPPType_(ui::label(nullptr, "lblPPType")),
      lblPContract_(ui::label(nullptr, "lblPContract")),
      lblPSalary_(ui::label(nullptr, "lblPSalary")),
      strip_(new StatsGrid),
      frmprogress_(new QFrame),
      optionsFrame_(new QFrame),
      frmConfig_(new QGroupBox("Stat Gorlick Configuration")),
      chkSort_(new QCheckBox("Display Early Games First")),
      chkPreCareer_(new QCheckBox("Show Pre-Career Seasons")),
      chkScouting_(new QCheckBox("Show Scouting")),
      chkSeasonbySeason_(new QCheckBox("Show Season by Season/ Game by Game")),
      cmbYearsBack_(new QComboBox) {
    setObjectName("Form55");
    setWindowTitle("Quendara Stat Gorlick - Game by Game");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    nameWidgets();

    QMenuBar* bar = buildMenu();

    ImageButton* image1 = nullptr;
    QHBoxLayout* top = buildTopRow(image1);
    QPushButton* cmdSave = buildConfig();
    buildSeasonPanel();
    buildScouting();

    // The pages must be added in the order of the View values, because showView uses the value
    // itself as the page index and as the index of the title.
    views_->addWidget(grid_);
    views_->addWidget(frmSeasonbySeason_);
    views_->addWidget(frmScout_);

    // Equal minimum and maximum fix the strip at four text rows plus a border. With a font 16
    // pixels high that is 4 * 20 + 6 = 86 pixels.
    strip_->setMinimumHeight(4 * (fontMetrics().height() + 4) + 6);
    strip_->setMaximumHeight(4 * (fontMetrics().height() + 4) + 6);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->addLayout(top);
    layout->addWidget(frmConfig_);
    layout->addWidget(views_, 1);
    layout->addWidget(strip_);
    addCloseRow(this, layout);
    resize(1200, 700);
    grid_->showNote("Choose a season, a club and a player, then Go, to see his games.");
    seasonGrid_->showNote("Choose a season, a club and a player, then Go, to see his seasons.");

    imgTotal_->setLatched(true);
    // The lists cascade: a new season refills the clubs, and fillClubs refills the players itself.
    // The player list has no connection, so a new player shows only after Go.
    connect(cmbseason_, &QComboBox::currentTextChanged, this, [this] { fillClubs(); });
    connect(cmbTeam_, &QComboBox::currentTextChanged, this, [this] { fillPlayers(); });
    connect(imgGo_, &QAbstractButton::clicked, this, &PlayerGamesForm::go);
    connect(imgTotal_, &QAbstractButton::clicked, this, [this] { showSeasonAverages(false); });
    connect(imgAvg_, &QAbstractButton::clicked, this, [this] { showSeasonAverages(true); });
    // clicked comes only from the user or click(), not from setChecked, so chooseScoutMode can set
    // the three buttons without calling itself again.
    connect(optRatings_, &QRadioButton::clicked, this, [this] { chooseScoutMode(ScoutMode::Ratings); });
    connect(optRankings_, &QRadioButton::clicked, this, [this] { chooseScoutMode(ScoutMode::Rankings); });
    connect(optDetails_, &QRadioButton::clicked, this, [this] { chooseScoutMode(ScoutMode::Details); });
    connect(image1, &QAbstractButton::clicked, this, &PlayerGamesForm::toggleConfig);
    connect(cmdSave, &QPushButton::clicked, this, &PlayerGamesForm::saveConfig);
}

void PlayerGamesForm::nameWidgets() {
    cmbseason_->setObjectName("cmbseason");
    cmbTeam_->setObjectName("cmbTeam");
    cmbTeam_->setMinimumContentsLength(12);
    cmbPlayer_->setObjectName("cmbPlayer");
    cmbPlayer_->setMinimumContentsLength(22);
    imgGo_->setObjectName("imgGo");
    grid_->setObjectName("MSFlexGrid1");
    frmSeasonbySeason_->setObjectName("frmSeasonbySeason");
    imgTotal_->setObjectName("imgTotal");
    imgTotal_->setToolTip("Show Totals");
    imgAvg_->setObjectName("imgAvg");
    imgAvg_->setToolTip("Show Averages");
    seasonGrid_->setObjectName("seasonLines");
    seasonGrid_->setSortable(false);
    frmScout_->setObjectName("frmScout");
    scoutTable_->setObjectName("scoutTable");
    optRatings_->setObjectName("optRatings");
    optRankings_->setObjectName("optRankings");
    optDetails_->setObjectName("optDetails");
    frmPDetails_->setObjectName("frmPDetails");
    strip_->setObjectName("framTally");
    strip_->setSortable(false);
    frmprogress_->setObjectName("frmprogress");
    optionsFrame_->setObjectName("Shape8");
    frmConfig_->setObjectName("frmConfig");
    chkSort_->setObjectName("chkSort");
    chkPreCareer_->setObjectName("chkPreCareer");
    chkScouting_->setObjectName("chkScouting");
    chkSeasonbySeason_->setObjectName("chkSeasonbySeason");
    cmbYearsBack_->setObjectName("cmbYearsBack");
}

QMenuBar* PlayerGamesForm::buildMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* display = bar->addMenu("Display");
    mnuGame_ = display->addAction("Game by Game");
    mnuGame_->setObjectName("mnuGame");
    mnuGame_->setShortcut(Qt::Key_F1);
    mnuSeason_ = display->addAction("Season by Season");
    mnuSeason_->setObjectName("mnuSeason");
    mnuSeason_->setShortcut(Qt::Key_F2);
    mnuScouting_ = display->addAction("Scouting");
    mnuScouting_->setObjectName("mnuScouting");
    mnuScouting_->setShortcut(Qt::Key_F3);
    // A checkable action flips its own mark when triggered, so choosing the view already on show
    // would clear it; showView sets all three marks again. Adding the actions to the dialog as
    // well ties their shortcuts to the window and not just to the menu.
    for (QAction* a : {mnuGame_, mnuSeason_, mnuScouting_}) {
        a->setCheckable(true);
        addAction(a);
    }
    // F5 has no menu entry. Its shortcut works only because the action is added to the dialog.
    auto* f5 = new QAction(this);
    f5->setShortcut(Qt::Key_F5);
    addAction(f5);
    connect(f5, &QAction::triggered, this, &PlayerGamesForm::go);
    connect(mnuGame_, &QAction::triggered, this, [this] { showView(View::GameByGame); });
    connect(mnuSeason_, &QAction::triggered, this, [this] { showView(View::SeasonBySeason); });
    connect(mnuScouting_, &QAction::triggered, this, [this] { showView(View::Scouting); });
    return bar;
}

// Fills the lists' row and sets image1 to the options button, which the caller needs for its
// connection. The returned layout has no parent yet; the caller must put it into the dialog's own
// layout.
QHBoxLayout* PlayerGamesForm::buildTopRow(ImageButton*& image1) {
    // Top row: the lists, Go, the progress frame and the options picture.
    auto* top = new QHBoxLayout;
    auto* seasonCol = new QVBoxLayout;
    seasonCol->addWidget(new QLabel("Season:"));
    seasonCol->addWidget(cmbseason_);
    auto* clubCol = new QVBoxLayout;
    clubCol->addWidget(new QLabel("Show stats for:"));
    auto* clubRow = new QHBoxLayout;
    clubRow->addWidget(cmbTeam_);
    clubRow->addWidget(cmbPlayer_);
    clubCol->addLayout(clubRow);
    top->addLayout(seasonCol);
    top->addLayout(clubCol);
    top->addWidget(imgGo_, 0, Qt::AlignBottom);
    auto* progressLayout = new QHBoxLayout(frmprogress_);
    progressLayout->addWidget(new QLabel("<b>Please Wait...</b> Getting data..."));
    frmprogress_->setFrameShape(QFrame::Box);
    frmprogress_->setStyleSheet("background-color: rgb(255, 255, 200);");
    frmprogress_->hide();
    top->addWidget(frmprogress_, 0, Qt::AlignBottom);
    top->addStretch(1);
    auto* help = ui::label(nullptr, "lblhelp", "Close window to return to previous screen.");
    top->addWidget(help, 0, Qt::AlignBottom);
    image1 = new ImageButton("config", "Options");
    image1->setObjectName("Image1");
    image1->setToolTip("Configure Stat Gorlick");
    auto* shapeLayout = new QHBoxLayout(optionsFrame_);
    shapeLayout->setContentsMargins(3, 3, 3, 3);
    shapeLayout->addWidget(image1);
    optionsFrame_->setAutoFillBackground(true);
    // The #Shape8 selector limits the colour to this frame, so the button inside does not take it
    // on. It matches the object name given in nameWidgets, and toggleConfig uses the same selector
    // to turn the frame red while the configuration is open.
    optionsFrame_->setStyleSheet("#Shape8 { background-color: rgb(255, 128, 0); }");
    top->addWidget(optionsFrame_, 0, Qt::AlignBottom);
    return top;
}

QPushButton* PlayerGamesForm::buildConfig() {
    // The configuration frame, hidden until the options picture is clicked.
    auto* configLayout = new QGridLayout(frmConfig_);
    configLayout->addWidget(new QLabel("To save loading time you may choose to disable the following features "
                                       "used in Stat Gorlick:"),
                            0, 0, 1, 4);
    configLayout->addWidget(chkSeasonbySeason_, 1, 0);
    configLayout->addWidget(chkScouting_, 1, 1);
    configLayout->addWidget(chkPreCareer_, 1, 2);
    configLayout->addWidget(chkSort_, 1, 3);
    configLayout->addWidget(new QLabel("Years back to get stats:"), 2, 0);
    // "ALL" stands for a yearsBack of 0; saveConfig and toggleConfig both translate it, so the
    // text must stay the same in all three places.
    cmbYearsBack_->addItem("ALL");
    for (int i = 1; i <= 15; ++i) cmbYearsBack_->addItem(QString::number(i));
    configLayout->addWidget(cmbYearsBack_, 2, 1);
    auto* cmdSave = new QPushButton("&Save");
    cmdSave->setObjectName("cmdSave");
    configLayout->addWidget(cmdSave, 2, 3, Qt::AlignRight);
    frmConfig_->hide();
    return cmdSave;
}

void PlayerGamesForm::buildSeasonPanel() {
    auto* seasonButtons = new QHBoxLayout;
    seasonButtons->addWidget(imgTotal_);
    seasonButtons->addWidget(imgAvg_);
    seasonButtons->addStretch(1);
    auto* seasonLayout = new QVBoxLayout(frmSeasonbySeason_);
    seasonLayout->addLayout(seasonButtons);
    seasonLayout->addWidget(seasonGrid_, 1);
}

void PlayerGamesForm::buildScouting() {
    auto* viewBox = new QGroupBox("View");
    auto* viewLayout = new QHBoxLayout(viewBox);
    viewLayout->addWidget(optRatings_);
    viewLayout->addWidget(optRankings_);
    viewLayout->addWidget(optDetails_);
    optRatings_->setChecked(true);
    // Row 0 holds the year and rating r sits in row r + 1, hence one row more than there are
    // ratings. The captions follow the same order, and drawScouting relies on it.
    scoutTable_->setRowCount(kScoutRatings + 1);
    QStringList captions = {"Yr"};
    for (const auto& r : scoutRatings()) captions << r.caption;
    scoutTable_->setVerticalHeaderLabels(captions);
    // The years are written as ordinary cells in row 0, so the table's own column numbers are not
    // needed.
    scoutTable_->horizontalHeader()->hide();
    scoutTable_->horizontalHeader()->setDefaultSectionSize(44);
    // Close rows, so that every rating shows at once; the labels lose the
    // heading's padding, not their text.
    scoutTable_->verticalHeader()->setStyleSheet("QHeaderView::section { padding: 0px 3px; }");
    scoutTable_->verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 1);
    scoutTable_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 1);
    scoutTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* scoutLeft = new QVBoxLayout;
    scoutLeft->addWidget(viewBox, 0, Qt::AlignLeft);
    scoutLeft->addWidget(scoutTable_, 1);

    auto* details = new QGridLayout(frmPDetails_);
    lblPPlayer_->setStyleSheet("font-weight: bold; font-size: 14px;");
    details->addWidget(lblPPlayer_, 0, 0, 1, 11);
    auto* particulars = new QHBoxLayout;
    for (QLabel* l : {lblPHeight_, lblPWeight_, lblPAge_, lblPDate_}) particulars->addWidget(l);
    details->addLayout(particulars, 1, 0, 1, 11);
    auto* positions = new QGridLayout;
    const char* posNames[] = {"lbl1Pos", "lbl2Pos", "lbl3Pos"};
    for (int i = 0; i < 3; ++i) {
        positions->addWidget(new QLabel(QString("%1Pos").arg(i + 1)), 0, i);
        lblPos_[static_cast<std::size_t>(i)] = ui::label(nullptr, posNames[i]);
        positions->addWidget(lblPos_[static_cast<std::size_t>(i)], 1, i);
    }
    details->addLayout(positions, 2, 0, 1, 11);
    details->addWidget(lblPKeyPos_, 3, 0, 1, 11);
    details->addWidget(lblPPType_, 4, 0, 1, 11);
    details->addWidget(lblPContract_, 5, 0, 1, 11);
    details->addWidget(lblPSalary_, 6, 0, 1, 11);
    const char* rows[] = {"OVERALL", "SKILL", "ATHLETICISM", "KICKING", "MARKING", "DEFENDING"};
    for (int r = 0; r < 6; ++r) {
        details->addWidget(new QLabel(rows[r]), 7 + r, 0);
        for (int b = 0; b < 10; ++b) {
            auto* block = new QLabel;
            block->setObjectName(QString("bar%1_%2").arg(r + 1).arg(b));
            block->setFixedSize(15, 15);
            // The colour runs from green towards orange along the bar: block 0 is rgb(60, 170, 40)
            // and block 9 is rgb(222, 98, 40).
            block->setStyleSheet(QString("background-color: rgb(%1, %2, 40); border: 1px solid rgb(20, 50, 20);")
                                     .arg(60 + 18 * b)
                                     .arg(170 - 8 * b));
            // Hidden until showDetails knows how many blocks of the row to light.
            block->hide();
            bars_[static_cast<std::size_t>(r)][static_cast<std::size_t>(b)] = block;
            details->addWidget(block, 7 + r, 1 + b);
        }
    }
    // The bars take grid rows 7 to 12. The empty row 13 soaks up spare height, so the rows above
    // stay close together.
    details->setRowStretch(13, 1);
    frmPDetails_->setMinimumWidth(320);
    frmPDetails_->hide();
    auto* scoutLayout = new QHBoxLayout(frmScout_);
    scoutLayout->addLayout(scoutLeft, 1);
    scoutLayout->addWidget(frmPDetails_);
}

// Opens the screen on a season, club and player. openTeam_, openPlayer_ and firstGo_ must be set
// before fillClubs, since it and fillPlayers read them to choose the entries; go() then clears
// firstGo_. An empty player becomes "N/A", which makes fillPlayers take the first name in the
// list.
void PlayerGamesForm::loadmyData(const std::string& club, int season, const std::string& player) {
    // Holds back the season list's signal for the whole method. Otherwise clearing, filling and
    // selecting would each run fillClubs on a half-built list; it is called once below instead.
    const QSignalBlocker block(cmbseason_);
    cmbseason_->clear();
    for (const auto& s : data_.playerScreenSeasons()) cmbseason_->addItem(toQString(s));
    // This screen needs a single season, so "all seasons" turns into the one before the career's
    // start year: a start year of 2005 gives 2004.
    if (season == kAllSeasons) season = data_.startYear - 1;
    openTeam_ = club;
    openPlayer_ = player.empty() ? "N/A" : player;
    firstGo_ = true;
    const QString text = toQString(BrowserData::textOfSeason(season));
    // A season outside the list is appended, so the findText on the next line finds an entry.
    if (cmbseason_->findText(text) < 0) cmbseason_->addItem(text);
    cmbseason_->setCurrentIndex(cmbseason_->findText(text));
    fillClubs();
    go();
}

// Selects as the user would: the change signal fires and refills the clubs and players. A season
// not in the list changes nothing, and the same rule holds for the club and player choosers below.
void PlayerGamesForm::chooseSeason(const QString& season) {
    const int i = cmbseason_->findText(season);
    if (i >= 0) cmbseason_->setCurrentIndex(i);
}

void PlayerGamesForm::chooseClub(const QString& club) {
    const int i = cmbTeam_->findText(club);
    if (i >= 0) cmbTeam_->setCurrentIndex(i);
}

// Only moves the selection. Call go() afterwards to load the player, and choose the season and
// club first, because changing either one refills this list.
void PlayerGamesForm::choosePlayer(const QString& player) {
    const int i = cmbPlayer_->findText(player);
    if (i >= 0) cmbPlayer_->setCurrentIndex(i);
}

void PlayerGamesForm::fillClubs() {
    // Read before the list is cleared, so that a change of season can keep the club on show.
    const QString remembered = cmbTeam_->currentText();
    {
        // The block ends before fillPlayers is called, so the players are filled once, for the
        // final club, and not for every club passed through while the list is rebuilt.
        const QSignalBlocker block(cmbTeam_);
        cmbTeam_->clear();
        for (const auto& c : data_.clubs(BrowserData::seasonOfText(fromQString(cmbseason_->currentText()))))
            cmbTeam_->addItem(toQString(c));
        // A free agent or a prospect's club is not a club of the league:
        // it joins the list so that the screen opens on him.
        const QString opened = toQString(openTeam_);
        if (firstGo_ && !opened.isEmpty() && cmbTeam_->findText(opened) < 0) cmbTeam_->addItem(opened);
        // The order of choice is the club shown before, then the club the screen was opened with,
        // then the first in the list.
        int i = remembered.isEmpty() ? -1 : cmbTeam_->findText(remembered);
        if (i < 0) i = cmbTeam_->findText(opened);
        cmbTeam_->setCurrentIndex(i >= 0 ? i : 0);
    }
    fillPlayers();
}

void PlayerGamesForm::fillPlayers() {
    // A new club hides the game grid: the next Go shows the seasons.
    if (view_ == View::GameByGame) view_ = View::SeasonBySeason;
    cmbPlayer_->clear();
    try {
        for (const auto& n : playersOfClub(data_, BrowserData::seasonOfText(fromQString(cmbseason_->currentText())),
                                           fromQString(cmbTeam_->currentText())))
            cmbPlayer_->addItem(toQString(n));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Data Error", e);
    }
    // During the opening the requested player is selected, and appended first if his club's list
    // lacks him. Later refills have firstGo_ false and start at the first name; an empty list
    // leaves nothing selected.
    if (firstGo_ && openPlayer_ != "N/A") {
        const QString p = toQString(openPlayer_);
        if (cmbPlayer_->findText(p) < 0) cmbPlayer_->addItem(p);
        cmbPlayer_->setCurrentIndex(cmbPlayer_->findText(p));
    } else if (cmbPlayer_->count() > 0) {
        cmbPlayer_->setCurrentIndex(0);
    }
}

// Loads the selected player and redraws every view the options allow. loading_ drops a second Go
// that arrives while one is running. A failure is reported and the method still carries on to the
// end, so the view is set, the wait frame goes away and loading_ is cleared.
void PlayerGamesForm::go() {
    if (loading_) return;
    loading_ = true;
    // Painted at once, without letting other events (a second Go) run.
    frmprogress_->show();
    frmprogress_->repaint();
    firstGo_ = false;
    const View remembered = view_;
    selPlayer_ = fromQString(cmbPlayer_->currentText());
    try {
        // The sort box is read directly, as saveConfig does not store it. A change of it counts
        // from the next Go, without Save.
        games_ = loadPlayerGames(data_, options_, selPlayer_, chkSort_->isChecked());
        grid_->setTable(games_.gameTable());
        mnuGame_->setEnabled(options_.showSeasonBySeason);
        mnuSeason_->setEnabled(options_.showSeasonBySeason);
        if (options_.showSeasonBySeason) buildSeasonView();
        mnuScouting_->setEnabled(options_.showScouting);
        if (options_.showScouting) {
            // Needs games_ from the load above: its two listed flags tell the ratings loader about
            // this player. Loading the ratings first would pass the flags of the previous player.
            history_ =
                loadRatingsHistory(data_, options_, selPlayer_, games_.flags.pastListed, games_.flags.currentListed);
            if (history_.details)
                showDetails(*history_.details);
            else
                for (auto& row : bars_)
                    for (QLabel* b : row) b->hide();
            drawScouting();
        }
        if (const auto note = summaryFaultNote(data_)) prompts_.warn(this, "Data Error", toQString(*note));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Data Error", e);
    }
    View shown = remembered;
    // Moves off a view that is switched off. With seasons off and scouting on, Game by Game
    // becomes Scouting. With both off, Scouting becomes Season by Season and the second test
    // leaves it there, so some page is always shown.
    if (shown == View::Scouting && !options_.showScouting) shown = View::SeasonBySeason;
    if (shown != View::Scouting && !options_.showSeasonBySeason && options_.showScouting) shown = View::Scouting;
    showView(shown);
    frmprogress_->hide();
    loading_ = false;
}

// Works from the games already in games_, without loading them again. That lets the Totals and
// Averages buttons call it freely, and they also pick up a changed pre-career option.
void PlayerGamesForm::buildSeasonView() {
    const SeasonLines lines = buildSeasonLines(games_, options_.showPreCareer);
    seasonGrid_->setTable(lines.table(seasonAverages_));
    // Without a counted game the strip keeps the last player's figures.
    if (lines.hasGames()) strip_->setTable(lines.strip());
}

// The one place that switches the page, so the menu marks, the page and the title stay in step.
// setChecked does not emit triggered, so the menu actions do not call back in here.
void PlayerGamesForm::showView(View view) {
    view_ = view;
    mnuGame_->setChecked(view == View::GameByGame);
    mnuSeason_->setChecked(view == View::SeasonBySeason);
    mnuScouting_->setChecked(view == View::Scouting);
    views_->setCurrentIndex(static_cast<int>(view));
    // The title names the view on show.
    static const char* const kViewTitles[] = {"Game by Game", "Season by Season", "Scouting"};
    setWindowTitle(QString("Quendara Stat Gorlick - ") + kViewTitles[static_cast<int>(view)]);
}

void PlayerGamesForm::showSeasonAverages(bool averages) {
    // A latched button still sends clicks, so pressing the one already down ends here without a
    // rebuild.
    if (averages == seasonAverages_) return;
    seasonAverages_ = averages;
    imgTotal_->setLatched(!averages);
    imgAvg_->setLatched(averages);
    frmprogress_->show();
    frmprogress_->repaint();
    buildSeasonView();
    frmprogress_->hide();
}

// Reads the ratings again only if the details on show belong to someone else. detailsPlayer_ is
// set in showDetails, so a player whose load brought no details does not count as shown and is
// read again on the next option click.
void PlayerGamesForm::reloadRatingsIfOtherPlayer() {
    if (detailsPlayer_ == selPlayer_) return;
    try {
        // The option buttons pass the same flags as Go: a listed player who
        // has not played keeps his past columns.
        history_ = loadRatingsHistory(data_, options_, selPlayer_, games_.flags.pastListed, games_.flags.currentListed);
        if (history_.details) showDetails(*history_.details);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Data Error", e);
    }
}

// Switches what the scouting page shows for the player of the last Go, not for a name merely
// selected in the list since, because it works from selPlayer_.
void PlayerGamesForm::chooseScoutMode(ScoutMode mode) {
    scoutMode_ = mode;
    optRatings_->setChecked(mode == ScoutMode::Ratings);
    optRankings_->setChecked(mode == ScoutMode::Rankings);
    optDetails_->setChecked(mode == ScoutMode::Details);
    if (mode != ScoutMode::Details) frmPDetails_->hide();
    // Must come before the visibility test below: a reload may set detailsPlayer_, and the details
    // frame appears only if that matches a non-empty selPlayer_.
    reloadRatingsIfOtherPlayer();
    if (mode == ScoutMode::Details) frmPDetails_->setVisible(detailsPlayer_ == selPlayer_ && !selPlayer_.empty());
    drawScouting();
}

// Redraws the table from history_ alone, one column per season. Details mode empties it, since the
// frame beside it carries the content. clearContents removes the cells but keeps the row captions
// set in buildScouting.
void PlayerGamesForm::drawScouting() {
    scoutTable_->clearContents();
    if (scoutMode_ == ScoutMode::Details) {
        scoutTable_->setColumnCount(0);
        return;
    }
    scoutTable_->setColumnCount(static_cast<int>(history_.columns.size()));
    for (int c = 0; c < static_cast<int>(history_.columns.size()); ++c) {
        const RatingsColumn& col = history_.columns[static_cast<std::size_t>(c)];
        auto put = [&](int row, int value) {
            auto* item = new QTableWidgetItem(QString::number(value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            scoutTable_->setItem(row, c, item);
        };
        // The year cell has to exist before the "Now" text can be put on it, as item() returns
        // null for an empty cell.
        put(0, col.year);
        // The season's start and the player now share a year: the last
        // column reads "Now".
        if (history_.details && c + 1 == static_cast<int>(history_.columns.size()))
            scoutTable_->item(0, c)->setText("Now");
        // Both modes share the layout and differ only in the array read: rating 0 goes to row 1,
        // below the year.
        for (int r = 0; r < kScoutRatings; ++r)
            put(r + 1, scoutMode_ == ScoutMode::Rankings ? col.ranks[static_cast<std::size_t>(r)]
                                                         : col.values[static_cast<std::size_t>(r)]);
    }
}

// Copies the ready-made texts into the labels and records whose they are in detailsPlayer_, which
// decides later whether a reload is needed and whether the frame may be shown.
void PlayerGamesForm::showDetails(const PlayerDetails& d) {
    detailsPlayer_ = d.name;
    lblPPlayer_->setText(toQString(d.name));
    lblPHeight_->setText(toQString(d.heightText));
    lblPWeight_->setText(toQString(d.weightText));
    lblPAge_->setText(toQString(d.ageText));
    lblPDate_->setText(toQString(d.dobText));
    for (std::size_t i = 0; i < 3; ++i) lblPos_[i]->setText(toQString(d.positions[i]));
    lblPKeyPos_->setText(toQString(d.keyPosText));
    if (d.playerTypeText) lblPPType_->setText(toQString(*d.playerTypeText));
    lblPContract_->setText(toQString(d.contractText));
    lblPSalary_->setText(toQString(d.salaryText));
    // blocks[r] is the number of blocks lit from the left: 7 shows blocks 0 to 6, 0 shows none,
    // and 10 or more shows the full bar.
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t b = 0; b < 10; ++b) bars_[r][b]->setVisible(static_cast<int>(b) < d.blocks[r]);
}

// Opening the frame copies the stored options into the controls, so ticks that were not saved are
// lost when it is closed and opened again. The sort box is left out, because its own state is the
// setting.
void PlayerGamesForm::toggleConfig() {
    if (frmConfig_->isVisible()) {
        frmConfig_->hide();
        optionsFrame_->setStyleSheet("#Shape8 { background-color: rgb(255, 128, 0); }");
        return;
    }
    frmConfig_->show();
    optionsFrame_->setStyleSheet("#Shape8 { background-color: rgb(255, 0, 0); }");
    chkSeasonbySeason_->setChecked(options_.showSeasonBySeason);
    chkScouting_->setChecked(options_.showScouting);
    chkPreCareer_->setChecked(options_.showPreCareer);
    cmbYearsBack_->setCurrentText(options_.yearsBack == 0 ? "ALL" : QString::number(options_.yearsBack));
}

// Stores the choices without reloading or closing the frame. They take effect at the next Go,
// which also enables or disables the menu entries.
void PlayerGamesForm::saveConfig() {
    options_.showSeasonBySeason = chkSeasonbySeason_->isChecked();
    options_.showScouting = chkScouting_->isChecked();
    options_.showPreCareer = chkPreCareer_->isChecked();
    // "ALL" is tested first and stored as 0; the other entries are plain numbers, so "5" gives 5.
    options_.yearsBack = cmbYearsBack_->currentText() == "ALL" ? 0 : cmbYearsBack_->currentText().toInt();
}

}  // namespace quendara::stats
