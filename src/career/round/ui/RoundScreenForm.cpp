/*
 * Runs one week's matches from a window: it lists them as rows and plays the next unplayed one by
 * hand or by timer. Control enters through playRow, which sets running_ and locks the controls,
 * then either hands the row to the userMatch seam or starts a hidden match that hiddenTick
 * advances a quarter at a time. Both paths end in matchDone, which clears running_, commits unless
 * automatic play is on, and unlocks. autoTick calls playRow again while a row is left. initMatches
 * has to run before the window is useful, since playRow refuses every row until the week has
 * loaded.
 */
#include "career/round/ui/RoundScreenForm.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "career/records/ui/ClubVotingForm.h"
#include "career/round/RoundTasks.h"
#include "career/round/ui/GameStatsOpening.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/GameFolder.h"
#include "data/OleDate.h"
#include "data/files/CareerPaths.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/Failure.h"
#include "data/ui/GridView.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "match/engine/TeamLoading.h"
#include "match/screen/ui/CoachingControls.h"
#include "matchday/Crowd.h"
#include "matchday/ui/LineupForm.h"
#include "matchday/ui/MatchPreviewForm.h"
#include "matchday/ui/ShownMatchOpening.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Between the quarters of a hidden match, and between automatic plays.
constexpr int kTickMs = 10;
// Room for a round of nine matches of long club names beside their odds.
constexpr int kOpenedWidth = 900;

// A label that runs a callback on a left press. It honours isEnabled, so lockControls can switch
// the club names off during a match simply by disabling them.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(std::function<void()> click) : click_(std::move(click)) { setCursor(Qt::PointingHandCursor); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && isEnabled() && click_) click_();
    }

private:
    std::function<void()> click_;
};

// Gathers what the game window needs into one set of callbacks and opens it. The callbacks run
// after this function has returned, so they hold their own copies of the lists path, the teams and
// the round number; the round and the settings are held by reference or pointer and have to
// outlive the window.
void showGame(RoundScreenForm& screen, int row, MatchState prepared, MatchConditions conditions,
              const LineupEditor::MatchTeams& teams, const std::function<void()>& done) {
    MatchRound& round = screen.round();
    const CareerState& st = round.state();
    // Read here because prepared is moved away in the last statement; the club votes need to know
    // later which side the user coached.
    const Side own = prepared.coaching == Coaching::Team2 ? Side::Team2 : Side::Team1;
    // One flag shared by three callbacks: fullTime sets it from the stored result, votesPending
    // reports it, and clubVotes clears it. It is on the heap because it has to live as long as the
    // callbacks do.
    auto votesPending = std::make_shared<bool>(false);
    ShownMatchSteps steps;
    steps.title = "Match Screen";
    steps.owner = &screen;
    steps.modal = true;
    steps.dataFolder = GameFolder(screen.gameRoot()).data();
    steps.settings = &screen.settings();
    steps.card = CardSources{CareerPaths(st.careerRoot).seasonStatsDb(),
                             pathNoCase(screen.gameRoot() / kDataFolder, kCareerStatsDb), true,
                             screen.settings().startYear - 1, st.weekDate};
    steps.venueCaption = conditions.venueCaption;
    const fs::path lists = st.rosterPath;
    Settings& settings = screen.settings();
    // Both sides are loaded from the roster files when the window asks for it, so the match gets
    // the teams as they stand after the selection, not as they were when it was prepared.
    steps.loadTeams = [lists, teams, &settings](MatchState& s) {
        loadTeamFromFile(s, Side::Team1, lists, teams.home, settings);
        loadTeamFromFile(s, Side::Team2, lists, teams.away, settings);
    };
    steps.votesPending = [votesPending] { return *votesPending; };
    const int roundNumber = st.currentRound;
    steps.clubVotes = [votesPending, lists, own, roundNumber](QWidget* parent, const MatchState& m) {
        if (!*votesPending) return;
        ClubVotingForm votes(lists, m.club(own), m.team(own), roundNumber, parent);
        // Leaving the voting form without accepting keeps the votes pending, so a later call opens
        // it again.
        if (votes.exec() == QDialog::Accepted) *votesPending = false;
    };
    steps.fullTime = [&round, row, votesPending](const MatchState& s, int crowd) {
        // The result is stored by the round at full time, before done runs; done itself only tells
        // the screen that the window has gone.
        const FullTimeResult result = round.finish(row, s, crowd);
        *votesPending = result.clubVotesPending;
    };
    steps.done = done;
    openShownMatch(std::move(prepared), screen.random(), round.outline(), std::move(steps));
}

// The team selection of the user's club for the row's match, then the game.
void gameUserMatch(RoundScreenForm& screen, int row, std::function<void()> done) {
    // Returns as soon as the selection is shown, without waiting for the user. The screen stays
    // locked meanwhile, and done is what releases it, either from the game window or from the
    // selection being left.
    MatchRound& round = screen.round();
    const CareerState& st = round.state();
    MatchConditions conditions;
    // setUp also fills in conditions, which travel with the prepared match to the game window. An
    // exception here or from the row lookup below reaches playRow, which reports it and unlocks
    // the screen.
    MatchState prepared = round.setUp(row, round.coachingOf(row), &conditions);
    const RoundRow& r = round.list().rows.at(static_cast<std::size_t>(row));

    LineupFormContext c;
    c.setup.mode = SelectionMode::Match;
    c.setup.current22 = true;
    c.setup.controlledTeam = st.controlledTeam;
    c.setup.homeTeam = r.home;
    c.setup.awayTeam = r.away;
    // The selection opens on the side the user coaches, taken from the prepared match: Team2 is
    // the away side.
    c.setup.startAway = prepared.coaching == Coaching::Team2;
    c.rosterFolder = st.rosterPath;
    if (const auto& openStats = screen.seams().openStats)
        c.openStats = [openStats](QWidget* owner, bool) { openStats(owner); };
    c.card = {CareerPaths(st.careerRoot).seasonStatsDb(), pathNoCase(screen.gameRoot() / kDataFolder, kCareerStatsDb),
              true, screen.settings().startYear - 1, r.date};
    c.seasonPhase = st.seasonPhase;
    c.currentRound = st.currentRound;
    c.matchDateText = shortDateText(r.date);
    const double date = r.date;
    c.autoPick = [&round, date](const std::string& club) { return round.computerPick(club, date); };
    // An empty result lets the match start; a text is the reason it may not. Both teams have to be
    // valid, the opponent's included.
    c.checkMatch = [](const LineupEditor::MatchTeams& teams) -> std::optional<std::string> {
        if (validTeam(teams.home) && validTeam(teams.away)) return std::nullopt;
        return std::string("Invalid players currently selected on team");
    };
    // Tells the two ways of leaving the selection apart. Once startMatch has set it, the game
    // window owes the call to done; otherwise the destroyed handler below makes it. Without the
    // flag, done would also run when the selection closes for an accepted match, and the screen
    // would unlock before the game.
    auto accepted = std::make_shared<bool>(false);
    QPointer<RoundScreenForm> guard(&screen);
    // Everything is captured by value because the zero timer fires after the selection, and this
    // callback with it, may be gone. The screen is held by a guarded pointer and the match is
    // dropped if it no longer exists.
    c.startMatch = [accepted, guard, row, prepared, conditions, done](const LineupEditor::MatchTeams& teams) {
        *accepted = true;
        // The selection closes first; the match plays in its own turn.
        QTimer::singleShot(0, [guard, row, prepared, conditions, teams, done] {
            if (guard) showGame(*guard, row, prepared, conditions, teams, done);
        });
    };
    auto* form = new LineupForm(std::move(c));
    // Needed for more than memory: closing has to destroy the form, since its destroyed signal is
    // what calls done for a selection left unaccepted.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(Qt::ApplicationModal);
    QObject::connect(form, &QObject::destroyed, [accepted, done] {
        if (!*accepted) done();
    });
    form->show();
}

QString scoreText(int n) { return QString::number(n); }

}  // namespace

// Builds the widgets, the timers and finally the round. Nothing is read from the week's files into
// the rows here; that waits for initMatches.
RoundScreenForm::RoundScreenForm(CareerState& state, fs::path gameRoot, Settings& settings, Random& random,
                                 RoundScreenSeams seams, QWidget* parent)
    : QDialog(parent),
      state_(state),
      gameRoot_(std::move(gameRoot)),
      settings_(settings),
      random_(random),
      seams_(std::move(seams)) {
    setObjectName("Form61");
    setWindowTitle("Match Screen");
    // The default callbacks set here use round_, which is created at the end of the constructor.
    // That works because they touch it when called, not when they are stored.
    fillMissingSeams();

    panelMatch_ = new QGroupBox;
    panelMatch_->setObjectName("panelMatch");
    auto* matchLayout = new QVBoxLayout(panelMatch_);
    lblWeekInfo_ = new QLabel;
    lblWeekInfo_->setObjectName("lblWeekInfo");
    QFont bold = lblWeekInfo_->font();
    bold.setBold(true);
    lblWeekInfo_->setFont(bold);
    lblrndInfo_ = new QLabel;
    lblrndInfo_->setObjectName("lblrndInfo");
    lblrndInfo_->hide();
    matchLayout->addWidget(lblWeekInfo_);
    matchLayout->addWidget(lblrndInfo_);
    rowGrid_ = new QGridLayout;
    rowGrid_->setHorizontalSpacing(6);
    rowGrid_->setVerticalSpacing(1);
    // Has to follow the creation of panelMatch_ and rowGrid_, as it measures a button inside the
    // first and sets columns in the second.
    keepRowColumns();
    matchLayout->addLayout(rowGrid_);
    matchLayout->addStretch();

    lblmatch_ = new QLabel("Match in Progress...");
    lblmatch_->setObjectName("lblmatch");
    lblmatch_->hide();
    proggamefill_ = new QProgressBar;
    proggamefill_->setObjectName("proggamefill");
    proggamefill_->setRange(0, 100);
    proggamefill_->hide();
    imgSimNormal_ = new QPushButton("Sim");
    imgSimNormal_->setObjectName("imgSimNormal");
    imgSimNormal_->setToolTip("Play the computer matches one after another");
    imgCloseNormal_ = new QPushButton("Close");
    imgCloseNormal_->setObjectName("imgCloseNormal");
    auto* awards = new QPushButton("View Awards");
    awards->setObjectName("cmdAwards");
    awards->hide();
    connect(imgSimNormal_, &QPushButton::clicked, this, &RoundScreenForm::simClick);
    connect(imgCloseNormal_, &QPushButton::clicked, this, &RoundScreenForm::closeClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblmatch_);
    buttons->addWidget(proggamefill_, 1);
    buttons->addStretch();
    buttons->addWidget(awards);
    buttons->addWidget(imgSimNormal_);
    buttons->addWidget(imgCloseNormal_);
    matchLayout->addLayout(buttons);

    auto grid = [](const char* name) {
        auto* g = new QTableWidget;
        g->setObjectName(name);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        g->verticalHeader()->hide();
        // The same row height is used below for the grids' minimum height: with a font 16 pixels
        // high a row takes 20, and eleven rows 220.
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
        return g;
    };
    auto panel = [](const char* name, const QString& title, QWidget* content) {
        auto* box = new QGroupBox(title);
        box->setObjectName(name);
        auto* v = new QVBoxLayout(box);
        v->addWidget(content);
        return box;
    };
    flexOddsPanel_ = grid("flexOddsPanel");
    flexVotesPanel_ = grid("flexVotesPanel");
    flexCrowdsPanel_ = grid("flexCrowdsPanel");
    // The nine matches of a round and the heading, without scrolling.
    for (QTableWidget* g : {flexOddsPanel_, flexVotesPanel_, flexCrowdsPanel_})
        g->setMinimumHeight(11 * (g->fontMetrics().height() + 4));
    panelOdds_ = panel("panelOdds", "Odds", flexOddsPanel_);
    oddsNote_ = new QLabel;
    oddsNote_->setObjectName("lblOddsNote");
    oddsNote_->setWordWrap(true);
    oddsNote_->hide();
    panelOdds_->layout()->addWidget(oddsNote_);
    panelVotes_ = panel("panelVotes", "Media Votes", flexVotesPanel_);
    panelCrowds_ = panel("panelCrowds", "Crowds", flexCrowdsPanel_);

    auto* side = new QVBoxLayout;
    side->addWidget(panelOdds_, 2);
    side->addWidget(panelCrowds_, 2);
    auto* top = new QHBoxLayout;
    top->addWidget(panelMatch_, 1);
    top->addLayout(side, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 3);
    main->addWidget(panelVotes_, 2);
    // Every week opens at one size, the fullest week's (nine matches and
    // every panel): a pre-season or break week's panels share its room.
    layout()->activate();
    // The votes and crowds panels are still shown at this point; initMatches hides them outside
    // the season and finals. Measuring later would give a smaller height in such weeks.
    sizeWindowForScreen(this, QSize(kOpenedWidth, minimumSizeHint().height()));

    hiddenQuarterTimer_ = new QTimer(this);
    hiddenQuarterTimer_->setObjectName("Timer1");
    // Single shot, so hiddenTick has to start it again after each quarter. A quarter that takes
    // longer than the interval therefore can't pile up ticks.
    hiddenQuarterTimer_->setSingleShot(true);
    hiddenQuarterTimer_->setInterval(kTickMs);
    connect(hiddenQuarterTimer_, &QTimer::timeout, this, &RoundScreenForm::hiddenTick);
    autoPlayTimer_ = new QTimer(this);
    autoPlayTimer_->setObjectName("Timer3");
    // This one repeats until stopped, and autoTick ignores the ticks that arrive while a match
    // runs. Whether it is active also tells matchDone if commits are to be put off.
    autoPlayTimer_->setInterval(kTickMs);
    connect(autoPlayTimer_, &QTimer::timeout, this, &RoundScreenForm::autoTick);

    round_ = std::make_unique<MatchRound>(state_, gameRoot_, settings_, random_, seams_.outline);
}

// The rows' columns as wide as a week of matches makes them, the clubs' as
// the career's longest name in the bold of the user's own match, whichever
// clubs play (or none, in a break): the panels stand in one place from week
// to week.
void RoundScreenForm::keepRowColumns() {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    // An empty list of names leaves widest at 0, and the club column then gets the 2 pixels of
    // padding as its minimum.
    for (const std::string& club : state_.teamNames)
        widest = std::max(widest, metrics.horizontalAdvance(toQString(club)));
    // The same formula gives the preview buttons their fixed width in buildRows; change both
    // together or the column shifts when rows appear.
    rowGrid_->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("i") + 24);
    rowGrid_->setColumnMinimumWidth(1, widest + 2);
    // Columns 2 to 10 are the nine score columns: goals and behinds at four breaks make eight, and
    // the points are the ninth. Each has room for three digits.
    for (int c = 2; c <= 10; ++c) rowGrid_->setColumnMinimumWidth(c, fontMetrics().horizontalAdvance("000") + 4);
    // Measured as the rows' own buttons are, in this window's style.
    QPushButton play("Play", panelMatch_);
    // Applies the style and font to a button that has not been shown, so that its size hint is the
    // one a visible button would have. The button itself goes at the end of this function.
    play.ensurePolished();
    rowGrid_->setColumnMinimumWidth(11, play.sizeHint().width());
    // Held by a blank in the heading row, so that a week without matches
    // spaces its columns as a full one does.
    for (const int c : {0, 11}) rowGrid_->addWidget(new QWidget, 0, c);
}

// What a test leaves unset opens the real windows.
void RoundScreenForm::fillMissingSeams() {
    if (!seams_.userMatch) seams_.userMatch = gameUserMatch;
    if (!seams_.gameStats) {
        seams_.gameStats = [this](QWidget* parent, int row, bool away) {
            // A row without a stored match opens the statistics with 0 for both round and match.
            const auto stored = round_->storedMatch(row);
            openGameStats(state_.careerRoot, stored ? stored->round : 0, stored ? stored->match : 0, parent, away);
        };
    }
    if (!seams_.preview) {
        seams_.preview = [this](QWidget* parent, int row) {
            const RoundRow& r = round_->list().rows.at(static_cast<std::size_t>(row));
            MatchPreviewForm preview(state_.rosterPath, state_.seasonPhase, state_.currentRound, parent);
            preview.getTeams(r.home, r.away);
            preview.exec();
        };
    }
}

RoundScreenForm::~RoundScreenForm() = default;

void RoundScreenForm::showFailure(const std::exception& e, const QString& lead) {
    reportFailure(*seams_.prompts, this, "Match Screen", e, lead, {}, Prompts::Icon::Information);
}

// Stores what has been played so far. Failures end here, after being reported, so callers carry on
// with unlocking or closing; closeClick, for one, still closes the window after a failed commit.
void RoundScreenForm::commitPlayed() {
    try {
        round_->commitPlayed();
    } catch (const std::exception& e) {
        showFailure(e);
        // The round may stand differently after a failed commit, so each row is drawn again from
        // its scores.
        for (int k = 0; k < static_cast<int>(rows_.size()); ++k) showRow(k);
    }
}

// A failed load leaves loaded_ false, which makes playRow do nothing and roundComplete answer
// false. The window is still built from whatever the round holds, so the user can read the report
// and close it.
void RoundScreenForm::initMatches() {
    try {
        round_->load();
        loaded_ = true;
    } catch (const std::exception& e) {
        showFailure(e, "The week's matches could not be read:\n\n");
    }
    for (const std::string& w : round_->warnings())
        seams_.prompts->inform(this, "Error", toQString(w), Prompts::Icon::Information);
    buildRows();
    const bool season = state_.seasonPhase == SeasonPhase::Season || state_.seasonPhase == SeasonPhase::Finals;
    panelVotes_->setVisible(season);
    panelCrowds_->setVisible(season);
    // Comes after the two setVisible calls because loadPanels asks whether those panels are shown
    // before reading their data.
    loadPanels();
    // Starting the timer before the window runs its event loop is enough: the first tick arrives
    // once exec is under way.
    if (state_.simRestOfWeek || state_.crazySim) autoPlayTimer_->start();
}

void RoundScreenForm::buildRows() {
    const RoundList& list = round_->list();
    lblWeekInfo_->setText(toQString(list.caption));
    lblrndInfo_->setText(toQString(list.breakText));
    lblrndInfo_->setVisible(!list.breakText.empty());
    // Each break's two numbers are headed, so a row reads without help.
    constexpr int kColumns = 12;
    auto heading = [this](const QString& text, int row, int column, int span, const QString& tip) {
        auto* h = new QLabel(text);
        h->setAlignment(Qt::AlignCenter);
        h->setToolTip(tip);
        QFont f = h->font();
        f.setBold(row == 0);
        h->setFont(f);
        rowGrid_->addWidget(h, row, column, 1, span);
    };
    heading("Club", 1, 1, 1, {});
    const std::array<std::pair<const char*, const char*>, 4> breaks = {
        {{"QT", "Quarter time"}, {"HT", "Half time"}, {"3QT", "Three-quarter time"}, {"FT", "Full time"}}};
    for (int b = 0; b < 4; ++b) {
        // Each break takes two columns, goals at 2 + 2b and behinds beside it. For the third break
        // b is 2, giving columns 6 and 7 under a heading that spans both.
        heading(breaks[static_cast<std::size_t>(b)].first, 0, 2 + 2 * b, 2, breaks[static_cast<std::size_t>(b)].second);
        heading("G", 1, 2 + 2 * b, 1, "Goals");
        heading("B", 1, 3 + 2 * b, 1, "Behinds");
    }
    heading("Pts", 1, 10, 1, "Points: 6 a goal, 1 a behind");
    // Sized once before the loop, so the reference w taken in it stays valid while the row is
    // filled.
    rows_.assign(list.rows.size(), RowWidgets{});
    for (std::size_t k = 0; k < list.rows.size(); ++k) {
        RowWidgets& w = rows_[k];
        const int row = static_cast<int>(k);
        const int line = 2 + 2 * row;
        // Behind the row's two lines, added first so it paints beneath them.
        w.box = new QFrame;
        w.box->setObjectName(QString("highLightBox_%1").arg(row));
        w.box->setAutoFillBackground(true);
        QPalette pal = w.box->palette();
        // The user's own match stands out from the rest of the round.
        const bool own = round_->userMatch(row);
        pal.setColor(QPalette::Window,
                     own ? QColor(250, 225, 150) : pal.color(row % 2 == 0 ? QPalette::AlternateBase : QPalette::Base));
        w.box->setPalette(pal);
        if (own) w.box->setToolTip("Your match");
        rowGrid_->addWidget(w.box, line, 0, 2, kColumns);

        w.info = new QPushButton("i");
        w.info->setObjectName(QString("imgInfoNormal_%1").arg(row));
        w.info->setToolTip("Match preview");
        w.info->setFixedWidth(w.info->fontMetrics().horizontalAdvance("i") + 24);
        keepRoomWhenHidden(w.info);
        connect(w.info, &QPushButton::clicked, this, [this, row] { seams_.preview(this, row); });
        rowGrid_->addWidget(w.info, line, 0, 2, 1);
        const RoundRow& r = list.rows[k];
        for (const bool home : {true, false}) {
            auto* club = new ClickLabel([this, row, home] { seams_.gameStats(this, row, !home); });
            club->setObjectName(QString(home ? "lblHomeTeam_%1" : "lblAwayTeam_%1").arg(row));
            club->setText(toQString(home ? r.home : r.away));
            club->setStyleSheet(own ? "color: blue; font-weight: bold;" : "color: blue;");
            (home ? w.home : w.away) = club;
            rowGrid_->addWidget(club, home ? line : line + 1, 1);
            static const std::array<const char*, 9> kNames = {"GoalsFirst",   "PointsFirst", "GoalsSecond",
                                                              "PointsSecond", "GoalsThird",  "PointsThird",
                                                              "GoalsFinal",   "PointsFinal", "Total"};
            auto& labels = home ? w.homeScores : w.awayScores;
            // The order of the names is relied on by showRow: goals at even places, behinds at the
            // odd place after them, the total last at index 8.
            for (std::size_t c = 0; c < labels.size(); ++c) {
                labels[c] = new QLabel("0");
                labels[c]->setObjectName(QString("lbl%1%2_%3").arg(home ? "Home" : "Away").arg(kNames[c]).arg(row));
                labels[c]->setAlignment(Qt::AlignCenter);
                labels[c]->setMinimumWidth(labels[c]->fontMetrics().horizontalAdvance("000") + 4);
                rowGrid_->addWidget(labels[c], home ? line : line + 1, 2 + static_cast<int>(c));
            }
        }
        w.play = new QPushButton("Play");
        w.play->setObjectName(QString("imgPlayNormal_%1").arg(row));
        w.play->hide();
        // The column keeps its width when the last Play goes: nothing moves.
        keepRoomWhenHidden(w.play);
        connect(w.play, &QPushButton::clicked, this, [this, row] { playRow(row); });
        rowGrid_->addWidget(w.play, line, 11, 2, 1);
        showRow(row);
    }
    showPlayImages();
}

// Copies one row's scores from the round to its labels. The scores are indexed without a check, so
// the round has to hold an entry for each row built.
void RoundScreenForm::showRow(int row) {
    const auto k = static_cast<std::size_t>(row);
    if (k >= rows_.size()) return;
    const RowScore& s = round_->scores()[k];
    for (const bool home : {true, false}) {
        const auto& score = home ? s.home : s.away;
        auto& labels = home ? rows_[k].homeScores : rows_[k].awayScores;
        for (std::size_t c = 0; c < 4; ++c) {
            // columns is the number of breaks reached. With 2, quarter and half time show their
            // figures and the later breaks show 0; the total also stays 0 until all four are in.
            const bool shown = static_cast<int>(c) < s.columns;
            labels[2 * c]->setText(scoreText(shown ? score[c].goals : 0));
            labels[2 * c + 1]->setText(scoreText(shown ? score[c].behinds : 0));
        }
        labels[8]->setText(scoreText(s.columns >= 4 ? score[3].total() : 0));
    }
}

void RoundScreenForm::showPlayImages() {
    // At most one row offers Play, the next in order, and none does while a match runs. Callers
    // therefore have to set running_ before calling this.
    const std::optional<int> next = running_ ? std::nullopt : round_->nextRow();
    for (std::size_t k = 0; k < rows_.size(); ++k) rows_[k].play->setVisible(next && *next == static_cast<int>(k));
}

void RoundScreenForm::lockControls() {
    // Greyed rather than hidden, so that Close stays where it is.
    imgSimNormal_->setEnabled(false);
    imgCloseNormal_->setEnabled(false);
    for (RowWidgets& w : rows_) {
        w.home->setEnabled(false);
        w.away->setEnabled(false);
        w.info->hide();
        w.play->hide();
    }
    // Under a simulation the stop key shows where the matches do.
    lblmatch_->setText(state_.simRestOfWeek ? "Match in Progress... Press [Esc] to stop simming"
                                            : "Match in Progress...");
    lblmatch_->show();
    proggamefill_->setValue(0);
    proggamefill_->show();
}

// Undoes lockControls. running_ has to be false by now, or no Play button would come back.
void RoundScreenForm::unlockControls() {
    imgSimNormal_->setEnabled(true);
    imgCloseNormal_->setEnabled(true);
    for (RowWidgets& w : rows_) {
        w.home->setEnabled(true);
        w.away->setEnabled(true);
        w.info->show();
    }
    lblmatch_->hide();
    proggamefill_->hide();
    showPlayImages();
    loadPanels();
}

void RoundScreenForm::fillGrid(QTableWidget* grid, const Grid& table) {
    grid->hide();
    // Names and crowds are shown whole: a column grows to what it holds; the
    // columns share the panel's width.
    showGrid(grid, table, {.widths = ColumnWidths::Twips, .fit = GridFit::Panel});
    grid->show();
}

void RoundScreenForm::loadPanels() {
    const RoundList& list = round_->list();
    std::vector<std::pair<std::string, std::string>> matches;
    for (const RoundRow& r : list.rows) matches.emplace_back(r.home, r.away);
    const Grid odds = oddsTable(state_.rosterPath, matches);
    fillGrid(flexOddsPanel_, odds);
    // The odds' note is written first because a failure further down builds its text on what the
    // note already says.
    oddsNote_->setText(toQString(odds.note));
    oddsNote_->setVisible(!odds.note.empty());
    // Asks about visibility relative to this window, because initMatches fills the panels before
    // the window is on screen, when isVisible would be false for both.
    if (!panelVotes_->isVisibleTo(this) && !panelCrowds_->isVisibleTo(this)) return;
    try {
        const PlayedTables played = playedTables(state_.careerRoot, state_.seasonPhase, state_.currentRound);
        fillGrid(flexVotesPanel_, played.votes);
        fillGrid(flexCrowdsPanel_, played.crowds);
    } catch (const GameError& e) {
        // Said in the note under the odds, as the odds' own unread files are.
        fillGrid(flexVotesPanel_, noDataTable());
        fillGrid(flexCrowdsPanel_, noDataTable());
        oddsNote_->setText(failureText(e, oddsNote_->text()));
        oddsNote_->show();
    }
}

QString RoundScreenForm::oddsNote() const { return oddsNote_->text(); }

bool RoundScreenForm::autoPlaying() const { return autoPlayTimer_->isActive(); }

void RoundScreenForm::playRow(int row) {
    // Rows play strictly in order: a click on a row other than the next one is ignored, as is one
    // during a match or after a failed load. When no row is left, nextRow is empty and compares
    // unequal to every row.
    if (running_ || !loaded_ || round_->nextRow() != row) return;
    running_ = true;
    lockControls();
    // Counted from 1, so row 0 is match 1.
    state_.matchNumber = row + 1;
    if (round_->userMatch(row)) {
        // The game form shows the user's match; the bar stays at 0.
        QPointer<RoundScreenForm> guard(this);
        try {
            // Usually returns before the match is over; running_ stays set until the callback
            // arrives. The guard covers a callback that comes after the screen has been destroyed.
            seams_.userMatch(*this, row, [guard] {
                if (guard) guard->matchDone();
            });
        } catch (const std::exception& e) {
            showFailure(e);
            matchDone();
        }
        return;
    }
    try {
        round_->startHidden(row);
    } catch (const std::exception& e) {
        // Stopped before matchDone for two reasons: automatic play would otherwise try the same
        // row again, and matchDone commits only when this timer is idle.
        autoPlayTimer_->stop();
        showFailure(e, "The match could not be set up:\n\n");
        matchDone();
        return;
    }
    hiddenQuarterTimer_->start();
}

void RoundScreenForm::hiddenTick() {
    // Kept in a local because the row is still needed for drawing after the quarter that ends the
    // match.
    const std::optional<int> row = round_->hiddenRow();
    if (!row) return;
    try {
        round_->playHiddenQuarter();
    } catch (const std::exception& e) {
        autoPlayTimer_->stop();
        showFailure(e);
        // Commit comes before the reload, so matches already finished in this run are written
        // before the round is read back from disk.
        commitPlayed();
        // What reached the disk decides where the round stands.
        try {
            round_->load();
        } catch (const std::exception& reload) {
            showFailure(reload, "The week's matches could not be read again:\n\n");
        }
        for (int k = 0; k < static_cast<int>(rows_.size()); ++k) showRow(k);
        matchDone();
        return;
    }
    showRow(*row);
    if (round_->hiddenRunning()) {
        proggamefill_->setValue(round_->hiddenProgress());
        // Going back to the event loop between quarters lets the row and the bar repaint and lets
        // Esc be heard.
        hiddenQuarterTimer_->start();
        return;
    }
    matchDone();
}

// The common end of user and hidden matches, failed ones included; Esc uses it as well when
// nothing is running. running_ is cleared first because unlocking reads it.
void RoundScreenForm::matchDone() {
    running_ = false;
    // Under the automatic play the hidden matches commit together, when it
    // stops.
    if (!autoPlayTimer_->isActive()) commitPlayed();
    for (int k = 0; k < static_cast<int>(rows_.size()); ++k) showRow(k);
    unlockControls();
}

void RoundScreenForm::simClick() {
    if (running_) return;
    // The first match starts on the next tick, not here. Without a simulation set in the career
    // state, play stops at the user's own row.
    autoPlayTimer_->start();
}

void RoundScreenForm::autoTick() {
    if (running_) return;
    const bool sim = state_.simRestOfWeek || state_.crazySim;
    if (const std::optional<int> next = round_->nextRow()) {
        if (!round_->userMatch(*next) || sim) {
            playRow(*next);
        } else {
            // The user's own match waits for him.
            autoPlayTimer_->stop();
            // matchDone held back the commits while the timer was active, so the matches played up
            // to here are stored now, before the user's turn.
            commitPlayed();
            loadPanels();
        }
        return;
    }
    // Stopping first also keeps further ticks out while a failed commit has its message open.
    autoPlayTimer_->stop();
    commitPlayed();
    // Only a simulation closes the window by itself, and only with the week complete; after a
    // click on Sim it stays open for the user to read the results.
    if (sim && roundComplete()) closeClick();
}

void RoundScreenForm::closeClick() {
    if (running_) return;
    autoPlayTimer_->stop();
    commitPlayed();
    done(roundComplete() ? QDialog::Accepted : QDialog::Rejected);
}

void RoundScreenForm::keyPressEvent(QKeyEvent* event) {
    // Handled here and not passed on, since QDialog would take Esc as a request to close.
    if (event->key() == Qt::Key_Escape) {
        // The running match plays on; nothing more starts.
        state_.simRestOfWeek = false;
        state_.simEntirePhase = false;
        autoPlayTimer_->stop();
        // If a match is running, its own end calls matchDone, which then commits because the timer
        // is now stopped. If none is, that has to be done here.
        if (!running_) matchDone();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RoundScreenForm::closeEvent(QCloseEvent* event) {
    // The window's own close button follows the same rule as Close: it is refused until the
    // running match has ended.
    if (running_) {
        event->ignore();
        return;
    }
    autoPlayTimer_->stop();
    commitPlayed();
    QDialog::closeEvent(event);
}

// Wraps the screen as a week task. The seams are copied into the returned function, so it can be
// called for any number of weeks.
UserForm roundScreenTask(RoundScreenSeams seams) {
    return [seams](WeekContext& ctx) {
        if (ctx.state.crazySim) {
            playRoundHidden(ctx);
            return true;
        }
        // The form lives for this one call; initMatches has to come before exec, which blocks
        // until the window closes. Its result is ignored in favour of roundComplete, so closing by
        // any route is judged alike.
        RoundScreenForm form(ctx.state, ctx.gameRoot, ctx.settings, ctx.random, seams);
        form.initMatches();
        form.exec();
        // The week's step counts only once every match is played; what was
        // played is kept either way.
        return form.roundComplete();
    };
}

}  // namespace quendara
