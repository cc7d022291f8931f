/*
 * Builds the players window and keeps its table in step with the chosen season, club and view. Go
 * copies the two combo boxes into selSeason_ and selTeam_, a view button changes view_, and both
 * end in load, which fetches the table and gives it to the grid. A row click reads club and player
 * back from the grid's table and passes them with selSeason_ to openPlayer. The focus page is
 * created on first use and then shares this window's position and size.
 */
#include "stats/ui/PlayersForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>
#include <exception>

#include "data/ui/Controls.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "stats/ui/AbbreviationForm.h"
#include "stats/ui/FocusForm.h"
#include "stats/ui/ImageButton.h"
#include "stats/ui/ModalScreen.h"
#include "stats/ui/PlayerGamesForm.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

namespace {

QLabel* heading(QWidget* parent, const char* name, const char* text) {
    auto* l = ui::label(parent, name, text);
    l->setStyleSheet("font-weight: bold;");
    return l;
}

}  // namespace

// The widgets made in the initialiser list have no parent yet; they get one when their layouts are
// joined to the window's layout below. Options and prompts are references and must outlive the
// window.
PlayersForm::PlayersForm(BrowserData data, BrowserOptions& options, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window),
      data_(std::move(data)),
      options_(options),
      prompts_(prompts),
      cmbseason_(new QComboBox),
      cmbTeam_(new QComboBox),
      imgGo_(new ImageButton("go", "Go")),
      imgTotal_(new ImageButton("totals", "Totals")),
      imgAvg_(new ImageButton("averages", "Averages")),
      imgRat_(new ImageButton("ratings", "Ratings")),
      grid_(new StatsGrid) {
    setObjectName("Form54");
    closeOnEscape(this);
    setWindowTitle("Quendara Stat Gorlick - Players");
    // Closing the window deletes it, so it has to be created with new, and anyone who keeps a
    // pointer needs one that notices the deletion, as the QPointer in StatsBrowser does.
    setAttribute(Qt::WA_DeleteOnClose);
    cmbseason_->setObjectName("cmbseason");
    cmbTeam_->setObjectName("cmbTeam");
    cmbTeam_->setMinimumContentsLength(14);
    imgGo_->setObjectName("imgGo");
    imgTotal_->setObjectName("imgTotal");
    imgAvg_->setObjectName("imgAvg");
    imgRat_->setObjectName("imgRat");
    grid_->setObjectName("MSFlexGrid1");

    auto* imgplayers = new ImageButton("players", "Players");
    imgplayers->setObjectName("imgplayers");
    // Latched once and not changed again, since this button stands for the page it is on.
    imgplayers->setLatched(true);
    auto* imgplayersFocus = new ImageButton("focus", "Player Focus");
    imgplayersFocus->setObjectName("imgplayersFocus");
    imgplayersFocus->setToolTip("Player Focus");
    auto* imgBack = new ImageButton("back", "Back");
    imgBack->setObjectName("imgBack");
    auto* imgKey = new ImageButton("key", "Key");
    imgKey->setObjectName("imgKey");
    imgKey->setToolTip("What the short column headings mean");
    imgTotal_->setToolTip("Show Totals");
    imgAvg_->setToolTip("Show Averages");
    imgRat_->setToolTip("Show Ratings");

    auto* tabs = new QHBoxLayout;
    tabs->addWidget(imgplayers);
    tabs->addWidget(imgplayersFocus);
    tabs->addWidget(imgBack);
    tabs->addStretch(1);

    auto* season = new QVBoxLayout;
    season->addWidget(heading(nullptr, "lblheading_0", "Season:"));
    season->addWidget(cmbseason_);
    auto* club = new QVBoxLayout;
    club->addWidget(heading(nullptr, "lblheading_10", "Show stats for:"));
    club->addWidget(cmbTeam_);
    auto* controls = new QHBoxLayout;
    controls->addLayout(season);
    controls->addLayout(club);
    controls->addWidget(imgGo_, 0, Qt::AlignBottom);
    controls->addStretch(1);
    controls->addWidget(imgTotal_, 0, Qt::AlignBottom);
    controls->addWidget(imgAvg_, 0, Qt::AlignBottom);
    controls->addWidget(imgRat_, 0, Qt::AlignBottom);
    controls->addSpacing(16);
    controls->addWidget(imgKey, 0, Qt::AlignBottom);

    auto* hint = new QLabel("Click on a player's name for his Season by Season and Game by Game Stats");
    hint->setObjectName("lblheading_1");

    // Setting the layout on this window makes it the parent of the widgets added through the
    // nested rows, so they are deleted together with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tabs);
    layout->addLayout(controls);
    layout->addWidget(grid_, 1);
    layout->addWidget(hint);
    // Wide enough for every column of the totals and averages, a long name
    // included: only the ratings' many columns scroll sideways.
    sizeWindowForScreen(this, QSize(1260, 680));
    // Stays visible if the first go below is refused or fails; a table that loads replaces it.
    grid_->showNote("Choose a season and a club, then Go, to see their players.");

    // The seasons go in before the signal is connected. Adding the first item to an empty combo
    // box selects it, which would otherwise run fillClubs in the middle of the filling.
    for (const auto& s : data_.playersTableSeasons()) cmbseason_->addItem(toQString(s));
    connect(cmbseason_, &QComboBox::currentTextChanged, this, [this] { fillClubs(); });
    connect(imgGo_, &QAbstractButton::clicked, this, &PlayersForm::go);
    connect(imgTotal_, &QAbstractButton::clicked, this, [this] { showView(PlayersView::Totals); });
    connect(imgAvg_, &QAbstractButton::clicked, this, [this] { showView(PlayersView::Averages); });
    connect(imgRat_, &QAbstractButton::clicked, this, [this] { showView(PlayersView::Ratings); });
    connect(imgKey, &QAbstractButton::clicked, this, &PlayersForm::showAbbreviations);
    connect(imgBack, &QAbstractButton::clicked, this, &QWidget::close);
    connect(imgplayersFocus, &QAbstractButton::clicked, this, &PlayersForm::openFocus);
    connect(grid_, &StatsGrid::rowClicked, this, &PlayersForm::clickRow);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 reloads only while the focus is on this window or one of its child widgets, so it doesn't
    // fire from another window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, &PlayersForm::go);

    // Each call builds a fresh dialog from data_ and drops it when its run ends, so nothing of one
    // player's screen carries over to the next.
    openPlayer = [this](const std::string& club, int season, const std::string& player) {
        PlayerGamesForm form(data_, options_, prompts_, this);
        form.loadmyData(club, season, player);
        execMaximized(form);
    };

    // The order matters: the season decides which clubs are listed, and go reads both boxes.
    // fillClubs is called outright because chooseSeason emits no change when the opening season is
    // already selected or isn't in the list.
    chooseSeason(toQString(BrowserData::textOfSeason(data_.openingSeason())));
    fillClubs();
    go();
}

void PlayersForm::chooseSeason(const QString& season) {
    // findText gives -1 for a text that isn't listed, and the current choice then stays as it was.
    const int i = cmbseason_->findText(season);
    if (i >= 0) cmbseason_->setCurrentIndex(i);
}

void PlayersForm::chooseClub(const QString& club) {
    const int i = cmbTeam_->findText(club);
    if (i >= 0) cmbTeam_->setCurrentIndex(i);
}

// Rebuilds the club list for the season in the box but doesn't reload the table; that waits for Go
// or a view button.
void PlayersForm::fillClubs() {
    // Kept as text rather than as an index, because the same club can stand at another position in
    // another season's list.
    const QString remembered = cmbTeam_->currentText();
    cmbTeam_->clear();
    cmbTeam_->addItem(kAllPlayers);
    for (const auto& c : data_.clubs(BrowserData::seasonOfText(fromQString(cmbseason_->currentText()))))
        cmbTeam_->addItem(toQString(c));
    // On the first call the box is empty and nothing is remembered. A remembered club missing from
    // the new season gives -1 as well, and both cases fall back to entry 0, kAllPlayers.
    const int i = remembered.isEmpty() ? -1 : cmbTeam_->findText(remembered);
    cmbTeam_->setCurrentIndex(i >= 0 ? i : 0);
}

void PlayersForm::go() {
    // From here on the totals and averages use these stored values, so changing the club box alone
    // doesn't alter what those views show.
    selSeason_ = BrowserData::seasonOfText(fromQString(cmbseason_->currentText()));
    selTeam_ = fromQString(cmbTeam_->currentText());
    load();
}

void PlayersForm::showView(PlayersView view) {
    view_ = view;
    load();
}

void PlayersForm::load() {
    imgTotal_->setLatched(view_ == PlayersView::Totals);
    imgAvg_->setLatched(view_ == PlayersView::Averages);
    imgRat_->setLatched(view_ == PlayersView::Ratings);
    // A call that arrives while a load is still running stops here and leaves the table to the
    // running one.
    if (loading_) return;
    loading_ = true;
    // Ratings take the season and club shown now (the season is taken as
    // Go takes it, so a row opens the season shown); the other views those
    // Go took.
    if (view_ == PlayersView::Ratings) selSeason_ = BrowserData::seasonOfText(fromQString(cmbseason_->currentText()));
    // The club is a local, so viewing ratings leaves selTeam_ as Go set it. selSeason_ is
    // overwritten, because clickRow passes it on.
    const std::string club = view_ == PlayersView::Ratings ? fromQString(cmbTeam_->currentText()) : selTeam_;
    try {
        PlayersResult r = loadPlayersTable(data_, view_, selSeason_, club);
        // A refusal only warns: the grid keeps the table it had.
        if (r.refusal) {
            prompts_.warn(this, "Stat Gorlick", toQString(*r.refusal));
        } else {
            grid_->setTable(std::move(r.table));
            // The grid keeps its sort direction across tables, so it is reset here to make the
            // first heading click on a new table sort descending.
            grid_->setNextSortDescending(true);
        }
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, "Stat Gorlick", e);
    }
    // Reached after a loaded table, a refusal and a reported exception alike; if loading_ stayed
    // true, every later load would return early.
    loading_ = false;
}

// The row indexes the grid's own table, which is sorted in place, so it still names the clicked
// player after a heading click.
void PlayersForm::clickRow(int row) {
    const Grid& t = grid_->table();
    // The negative test comes before the cast, since -1 as size_t would be a huge number. Two
    // cells are needed: cell 0 holds the club, cell 1 the player.
    if (row < 0 || static_cast<std::size_t>(row) >= t.rows.size() || t.rows[static_cast<std::size_t>(row)].size() < 2)
        return;
    const auto& cells = t.rows[static_cast<std::size_t>(row)];
    // A row without a player name opens nothing, and neither does an empty openPlayer, which
    // callers may replace.
    if (cells[1].text.empty() || !openPlayer) return;
    openPlayer(cells[0].text, selSeason_, cells[1].text);
}

void PlayersForm::showAbbreviations() {
    AbbreviationForm form(this);
    // The Key opens on the page of the table shown.
    if (view_ != PlayersView::Ratings) form.showStatisticsPage();
    form.exec();
}

FocusForm* PlayersForm::openFocus() {
    // On first use this window also grows to fit the focus page, each dimension on its own: at
    // 1260 by 680 against a focus page of 1308 by 648, it becomes 1300 by 680.
    if (!focus_) {
        focus_ = new FocusForm(data_, options_, prompts_, this);
        focus_->showPlayers = [this] {
            // The two pages stand in one place at one size.
            setGeometry(focus_->geometry());
            show();
            raise();
            activateWindow();
        };
        // Back leaves the browser: the focus screen closes with this one.
        focus_->back = [this] { close(); };
        // Both pages at the size the larger needs (the margin beyond the
        // focus cards may go).
        resize(size().expandedTo(focus_->size() - QSize(8, 8)));
    }
    // Done on each call, so the focus page follows this window if it was moved or resized since
    // the last visit.
    focus_->setGeometry(geometry());
    focus_->show();
    focus_->raise();
    focus_->activateWindow();
    return focus_;
}

}  // namespace quendara::stats
