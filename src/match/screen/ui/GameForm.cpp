/*
 * Runs a match in one window: builds the controls, plays the match a quarter at a time and shows
 * what is reported along the way. attach hands over the engine and must come before
 * playShownMatch, which alternates waitForStart with the engine's playQuarter. Reports of
 * commentary, scores and line-ups mostly set dirty flags, and flushDisplay later turns those into
 * label changes. Delays, the pause and the start button are nested event loops that share loop_,
 * so stopWaiting can end whichever is running. Leaving goes through exitMatch, whose exiting_ flag
 * the waits and the quarter loop check.
 */
#include "match/screen/ui/GameForm.h"

#include "match/screen/ResultText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "data/Lookups.h"
#include "data/ui/Controls.h"
#include "data/ui/PageFit.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/results/CompulsoryInterchange.h"
#include "match/results/ui/CompulsoryInterchangeForm.h"
#include "match/screen/ui/FieldWidget.h"
#include "match/screen/ui/PictureButton.h"
#include "match/screen/ui/ScoreboardForms.h"
#include "match/screen/ui/SpeedForm.h"

namespace quendara {

namespace {

// The length goes along with the pointer because a string_view need not end in a null byte. The
// bytes are read as UTF-8.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A bench player's health bar, in the bench's finer units (750 when full).
class HealthBar final : public QWidget {
public:
    // Just the height is fixed here; showBench sets the width to match the player's label each
    // time it fills the slot.
    explicit HealthBar(QWidget* parent) : QWidget(parent) { setFixedHeight(3); }
    // No value means an empty bench slot, for which paintEvent draws nothing at all. That differs
    // from a player whose fitness gives a bar of length zero.
    void setFitness(std::optional<float> f) {
        fitness_ = f;
        update();
    }

protected:
    // The filled part is the bar length over 750 of the widget's width: a length of 375 on a bar
    // 80 pixels wide fills 40 pixels. The colour comes from the same fitness value.
    void paintEvent(QPaintEvent*) override {
        if (!fitness_) return;
        QPainter p(this);
        const Rgb c = healthColour(*fitness_);
        const double share = benchBarLength(*fitness_) / 750.0;
        p.fillRect(QRectF(0, 0, width() * share, height()), QColor(c.r, c.g, c.b));
    }

private:
    std::optional<float> fitness_;
};

}  // namespace

// The build order matters. buildTopRow lays out widgets that buildScoreboard and buildControls
// have made, the interchange panel is a child of field_ and so needs it first, and the closing
// showCommentary and updateMenus go through the commentary labels and menu actions without null
// checks.
GameForm::GameForm(QWidget* parent, Prompts& prompts) : QWidget(parent), prompts_(prompts) {
    setObjectName("frmGame");
    setWindowTitle("Match");
    // The form itself takes the keyboard focus so that keyPressEvent sees the speed keys, Space, C
    // and Escape. The form's push buttons are set to NoFocus for the same reason: a focused button
    // would take Space as its own click.
    setFocusPolicy(Qt::StrongFocus);

    auto* outer = new QVBoxLayout(this);
    buildMenus();
    outer->setMenuBar(menuBar_);

    QGridLayout* board = buildScoreboard();
    buildControls();
    buildTopRow(outer, board);

    goals_ = new GoalsSummaryForm(this);
    chart_ = new ScoreChartForm(this);
    field_ = new FieldWidget(this);
    outer->addWidget(field_, 1);
    connect(field_, &FieldWidget::labelClicked, this, &GameForm::slotClicked);

    buildInterchangePanel();
    QVBoxLayout* benches = buildBenches();
    outer->addLayout(benches);

    auto* comments = new QVBoxLayout;
    comments->setSpacing(1);
    const char* lineNames[5] = {"lblComment", "lblcomment2", "lblcomment3", "lblcomment4", "lblcomment5"};
    for (int i = CommentaryBox::kLines - 1; i >= 0; --i) {
        QLabel* l = ui::label(this, lineNames[i]);
        l->setAutoFillBackground(true);
        l->setMargin(2);
        lines_[static_cast<std::size_t>(i)] = l;
        comments->addWidget(l);
    }
    outer->addLayout(comments);
    showCommentary();
    updateMenus();
    // Wider than its rows need with any clubs' names: every match opens at
    // this size, where the last one stood.
    sizeWindowForScreen(this, QSize(1280, 720));
}

// The six score labels lie in one flat array, three to a side in the order goals, points, total.
// The away total, for example, is at 1 * 3 + 2 = 5. showScores relies on the same order.
QGridLayout* GameForm::buildScoreboard() {
    auto* board = new QGridLayout;
    const char* scoreNames[6] = {"lblT1Goals", "lblT1Points", "lblT1Total", "lblT2Goals", "lblT2Points", "lblT2Total"};
    names_[0] = ui::label(this, "lblTeam1");
    names_[1] = ui::label(this, "lblTeam2");
    board->addWidget(new QLabel("Goals", this), 0, 1);
    board->addWidget(new QLabel("Points", this), 0, 2);
    board->addWidget(new QLabel("Total", this), 0, 3);
    for (int t = 0; t < 2; ++t) {
        board->addWidget(names_[static_cast<std::size_t>(t)], t + 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLabel* l = ui::label(this, scoreNames[t * 3 + c], "0");
            score_[static_cast<std::size_t>(t * 3 + c)] = l;
            board->addWidget(l, t + 1, c + 1);
        }
    }
    return board;
}

// Makes the widgets of the top row without placing them; buildTopRow puts them in the layout
// afterwards. Those that depend on the state of play start hidden and are shown by the methods
// that need them.
void GameForm::buildControls() {
    clock_ = ui::label(this, "lblTime", "20:00");
    quarter_ = ui::label(this, "lblQuarter", "1");
    QFont big = clock_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    clock_->setFont(big);
    quarter_->setFont(big);
    // Room for the longest caption, so a change never waits for a relayout.
    const QFontMetrics m(big);
    quarter_->setMinimumWidth(std::max(m.horizontalAdvance("Extra"), m.horizontalAdvance("Final")) + 8);
    clock_->setMinimumWidth(m.horizontalAdvance("20:00") + 8);
    pausedLabel_ = ui::label(this, "lblPaused", "Paused (press Space)");
    pausedLabel_->hide();
    keepRoomWhenHidden(pausedLabel_);
    start_ = new PictureButton("match", "start", "Start Quarter", this);
    start_->setObjectName("imgStartQ");
    start_->setFocusPolicy(Qt::NoFocus);
    start_->hide();
    // A click counts only while waitForStart is waiting. The flag must be set before the loop is
    // stopped, since waitForStart looks at startClicked_ when its loop returns and would go back
    // to waiting if it were still false.
    connect(start_, &QAbstractButton::clicked, this, [this] {
        if (!waitingForStart_) return;
        startClicked_ = true;
        stopWaiting();
    });
    // Hidden switches of the form: continuous play and the field scan.
    continuous_ = new QPushButton("~ Mode (-)", this);
    continuous_->setObjectName("cmdInf");
    continuous_->setFocusPolicy(Qt::NoFocus);
    continuous_->hide();
    // Toggles the flag held in the match state. With no state it asks for on, but
    // setContinuousMode then returns without effect because no engine is attached.
    connect(continuous_, &QPushButton::clicked, this,
            [this] { setContinuousMode(state_ == nullptr || !state_->continuousMode); });
    scan_ = new QPushButton("Scan Field", this);
    scan_->setObjectName("cmdScanField");
    scan_->setFocusPolicy(Qt::NoFocus);
    scan_->hide();
    connect(scan_, &QPushButton::clicked, this, &GameForm::scanField);
    // In continuous play this timer presses Start half a second after a quarter ends.
    // playShownMatch starts it just before waitForStart, whose event loop lets it fire. If the
    // user has already clicked within that half second, waitingForStart_ is false by then and the
    // timeout does nothing.
    timInf_ = new QTimer(this);
    timInf_->setObjectName("timInf");
    timInf_->setInterval(500);
    timInf_->setSingleShot(true);
    connect(timInf_, &QTimer::timeout, this, [this] {
        if (waitingForStart_) start_->click();
    });

    switch_ = new QPushButton("Show Numbers", this);
    switch_->setObjectName("imgSwitch");
    switch_->setFocusPolicy(Qt::NoFocus);
    switch_->setToolTip("Switch the field between names and guernsey numbers");
    connect(switch_, &QPushButton::clicked, this, [this] { switchMode(!field_->nameView()); });
    alert_ = ui::label(this, "lblAlert", "Number view: switch to names to coach");
    alert_->hide();
    // Nobody rotates the user's bench but him: the second line says how.
    help_ = ui::label(this, "lblhelp",
                      "Left-click to swap players. Right-click to change settings.\n"
                      "To rest a player, click a bench player, then him; Strategy > Auto Coach rotates for you.");
    help_->hide();
}

// Places what buildControls made, from the scoreboard on the left to the clock on the right. The
// stretch after the scan button takes up the spare width, so the later widgets stay against the
// right edge.
void GameForm::buildTopRow(QVBoxLayout* outer, QGridLayout* board) {
    auto* top = new QHBoxLayout;
    top->addLayout(board);
    top->addSpacing(16);
    top->addWidget(start_);
    top->addWidget(continuous_);
    top->addWidget(scan_);
    top->addStretch();
    // The coaching help and the number view's alert share one place as wide
    // as the longer, and the switch is as wide as its longer caption, so
    // that switching views never widens the window.
    auto* note = new QWidget(this);
    note->setObjectName("fraNote");
    auto* noteLayout = new QGridLayout(note);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(help_, 0, 0);
    noteLayout->addWidget(alert_, 0, 0);
    // The help wraps in a width of its own: long club names beside it do not
    // push the window past its size.
    constexpr int kNoteWidth = 380;
    for (QLabel* l : {help_, alert_}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    note->setFixedWidth(kNoteWidth);
    // Word wrap makes a label's height depend on its width, so the height is asked for at the
    // fixed note width. Taking the larger of the two keeps the row from changing height when the
    // help and the alert change places.
    note->setMinimumHeight(std::max(help_->heightForWidth(kNoteWidth), alert_->heightForWidth(kNoteWidth)));
    top->addWidget(note);
    // The button's size hint follows its present caption, so the other caption is put in for a
    // moment, measured and taken out again. No events are handled in between, so the user does not
    // see the change.
    switch_->setMinimumWidth(std::max(switch_->sizeHint().width(), [this] {
        const QString shown = switch_->text();
        switch_->setText("Show Names");
        const int width = switch_->sizeHint().width();
        switch_->setText(shown);
        return width;
    }()));
    top->addWidget(switch_);
    top->addSpacing(16);
    top->addWidget(pausedLabel_);
    top->addWidget(new QLabel("Quarter:", this));
    top->addWidget(quarter_);
    top->addWidget(clock_);
    outer->addLayout(top);
}

void GameForm::buildInterchangePanel() {
    // The panel of the opposition's interchange moves floats over the field.
    inter_ = new QFrame(field_);
    inter_->setObjectName("frmInter");
    inter_->setFrameShape(QFrame::Box);
    inter_->setAutoFillBackground(true);
    {
        QPalette pal = inter_->palette();
        pal.setColor(QPalette::Window, QColor(255, 250, 225));
        pal.setColor(QPalette::WindowText, Qt::black);
        inter_->setPalette(pal);
        auto* lay = new QGridLayout(inter_);
        auto* title = ui::label(inter_, "lblInterTitle", "Interchange Made (press C to close)");
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* close = ui::label(inter_, "lblclose", "X");
        close->setFont(bold);
        close->setCursor(Qt::PointingHandCursor);
        // A plain label sends no click signal. eventFilter catches the mouse release instead and
        // recognises this label by its object name, so the name given above must stay the same as
        // the one tested there.
        close->installEventFilter(this);
        interMoves_ = ui::label(inter_, "lblInterMoves");
        lay->addWidget(title, 0, 0);
        lay->addWidget(close, 0, 1, Qt::AlignRight | Qt::AlignTop);
        lay->addWidget(new QLabel("The opposition has made the following moves:", inter_), 1, 0, 1, 2);
        lay->addWidget(interMoves_, 2, 0, 1, 2);
    }
    inter_->hide();
}

// Each side gets one frame with its caption in column 0 and its four bench places in columns 1 to
// 4: the name and injury mark in row 0, the health bar in row 1. The labels start empty, and
// showBench fills them from the match state.
QVBoxLayout* GameForm::buildBenches() {
    auto* benches = new QVBoxLayout;
    benches->setSpacing(0);
    for (int t = 0; t < 2; ++t) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString("lblT%1Inter").arg(t + 1));
        benchFrame_[static_cast<std::size_t>(t)] = frame;
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setVerticalSpacing(1);
        grid->addWidget(new QLabel(t == 0 ? "Home bench:" : "Away bench:", frame), 0, 0);
        for (int k = 0; k < 4; ++k) {
            const auto tk = static_cast<std::size_t>(t);
            const auto kk = static_cast<std::size_t>(k);
            auto* cell = new QHBoxLayout;
            cell->setSpacing(2);
            QLabel* l = ui::label(frame, QString("T%1Inter_%2").arg(t + 1).arg(k + 1).toUtf8().constData());
            // Bench labels have no click signal either. The filter lets eventFilter turn a mouse
            // release on one of them into slotClicked, the same signal that clicks on the field
            // are passed on to.
            l->installEventFilter(this);
            QLabel* plus = ui::label(frame, QString("lblInjuryT%1_%2").arg(t + 1).arg(k + 1).toUtf8().constData(), "+");
            QFont bold = plus->font();
            bold.setBold(true);
            plus->setFont(bold);
            plus->setStyleSheet("color: rgb(200, 0, 0)");
            plus->hide();
            cell->addWidget(l);
            cell->addWidget(plus);
            cell->addStretch();
            auto* bar = new HealthBar(frame);
            bar->setObjectName(QString("T%1InterH_%2").arg(t + 1).arg(k + 1));
            bench_[tk][kk] = l;
            benchInjury_[tk][kk] = plus;
            // showBench casts this pointer back to HealthBar with an unchecked static_cast, so
            // nothing but a HealthBar may be stored in this array.
            benchBar_[tk][kk] = bar;
            grid->addLayout(cell, 0, k + 1);
            // Under its name only, as on the ground.
            grid->addWidget(bar, 1, k + 1, Qt::AlignLeft);
            grid->setColumnStretch(k + 1, 1);
        }
        benches->addWidget(frame);
    }
    return benches;
}

// Items the form can serve by itself are connected here. Those made through entry belong to
// outside handlers and stay disabled until connectMenu supplies one. updateMenus uses the action
// of each index below kGameMenuCount without a null check, so a new GameMenu value needs its entry
// here too.
void GameForm::buildMenus() {
    menuBar_ = new QMenuBar(this);
    exitAction_ = menuBar_->addAction("E&xit");
    exitAction_->setObjectName("mnuExit");
    connect(exitAction_, &QAction::triggered, this, &GameForm::exitMatch);

    QMenu* display = menuBar_->addMenu("&Display");
    display->setObjectName("mnuDisplay");
    QAction* speed = display->addAction("&Speed set (1-6)");
    speed->setObjectName("mnuSpeed");
    connect(speed, &QAction::triggered, this, [this] {
        // The speed window is made at the first request and then kept. The chosen delay is written
        // through engine_, since state_ gives read access only. With no match attached the window
        // opens at 1.
        if (speedForm_ == nullptr) {
            speedForm_ = new SpeedForm(this);
            speedForm_->onSet([this](double seconds) {
                if (engine_ != nullptr) engine_->state().matchDelay = seconds;
            });
        }
        speedForm_->getSpeed(state_ != nullptr ? state_->matchDelay : 1);
        speedForm_->show();
    });
    QAction* health = display->addAction("&Health bar");
    health->setObjectName("mnuHealth");
    health->setCheckable(true);
    health->setChecked(true);
    // The toggle reaches both places where bars are drawn: the field, which paints its own, and
    // the separate bar widgets under the bench names.
    connect(health, &QAction::toggled, this, [this](bool on) {
        healthShown_ = on;
        field_->setHealthBars(on);
        for (const auto& side : benchBar_) {
            for (QWidget* bar : side) bar->setVisible(on);
        }
    });

    // Adds an item and files it in menuActions_ under its GameMenu value, which is how
    // connectMenu, updateMenus and setupComplete find it again. An omitted key gives an empty
    // sequence, so the item has no shortcut.
    auto entry = [this](QMenu* menu, GameMenu m, const char* name, const QString& caption, QKeySequence key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setEnabled(false);
        menuActions_[static_cast<std::size_t>(m)] = a;
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(name); };

    strategy_ = menuBar_->addMenu("S&trategy");
    strategy_->setObjectName("mnuStrategy");
    interMovesAction_ = strategy_->addAction("Show Opposition Interchange Moves");
    interMovesAction_->setObjectName("mnuInterMoves");
    interMovesAction_->setCheckable(true);
    interMovesAction_->setEnabled(false);
    // The tick is passed on while a coach is attached. attachCoach reads the same tick when a
    // coach arrives, so the two agree from the start.
    connect(interMovesAction_, &QAction::toggled, this, [this](bool on) {
        if (coach_ != nullptr) coach_->showOppositionMoves = on;
    });
    entry(strategy_, GameMenu::AutoCoach1, "mnuAutoCoach", "Auto Coach Player One");
    entry(strategy_, GameMenu::AutoCoach2, "mnuAutoCoach2", "Auto Coach Player Two");
    QMenu* aggression = strategy_->addMenu("Defensive &Aggression");
    aggression->setObjectName("mnuDefensiveAggression");
    entry(aggression, GameMenu::SetAllA1, "mnuSetAllA1", "Set All Default Team 1");
    entry(aggression, GameMenu::SetAllA1User, "mnuSetAllA1User", "Set All User Team 1");
    separator(aggression, "mnuBlank1");
    entry(aggression, GameMenu::SetAllA2, "mnuSetAllA2", "Set All Default Team 2");
    entry(aggression, GameMenu::SetAllA2User, "mnuSetAllA2User", "Set All User Team 2");
    separator(aggression, "mnuBlank2");
    entry(aggression, GameMenu::SetBothA, "mnuSetBothA", "Set &Both Default", QKeySequence(Qt::Key_F5));
    entry(aggression, GameMenu::SetBothAUser, "mnuSetBothAUser", "Set Both User", QKeySequence(Qt::Key_F6));
    QMenu* areas = strategy_->addMenu("Area &Configurations");
    areas->setObjectName("mnuChangeArea2");
    entry(areas, GameMenu::SetDefault1, "mnuSetDefault1", "Set All Default Team 1");
    entry(areas, GameMenu::SetUser1, "mnuSetUser1", "Set All User Team 1");
    separator(areas, "mnuBlank3");
    entry(areas, GameMenu::SetDefault2, "mnuSetDefault2", "Set All Default Team 2");
    entry(areas, GameMenu::SetUser2, "mnuSetUser2", "Set All User Team 2");
    separator(areas, "mnuBlank4");
    entry(areas, GameMenu::SetBoth, "mnuSetBoth", "Set Both Default", QKeySequence(Qt::Key_F1));
    entry(areas, GameMenu::SetBothUser, "mnuSetBothUser", "Set Both User", QKeySequence(Qt::Key_F2));

    QMenu* stats = menuBar_->addMenu("&Statistics");
    stats->setObjectName("mnuStatistics");
    entry(stats, GameMenu::PlayerOne, "mnuPlayerOne", "Player One", QKeySequence("Ctrl+A"));
    entry(stats, GameMenu::PlayerTwo, "mnuPlayerTwo", "Player Two", QKeySequence("Ctrl+B"));
    entry(stats, GameMenu::Team, "mnuTeam", "Team", QKeySequence("Ctrl+T"));
    QAction* chartMenu = stats->addAction("Score &Chart");
    chartMenu->setObjectName("mnuChart");
    chartMenu->setShortcut(QKeySequence("Ctrl+S"));
    connect(chartMenu, &QAction::triggered, this, [this] { chart_->show(); });
    QAction* boardMenu = stats->addAction("Advanced &Scoreboard");
    boardMenu->setObjectName("mnuScoreboard");
    boardMenu->setShortcut(QKeySequence("Ctrl+C"));
    connect(boardMenu, &QAction::triggered, this, &GameForm::showAdvancedScoreboard);
    QAction* goalsList = stats->addAction("Score Summary");
    goalsList->setObjectName("mnuScoreSummary");
    goalsList->setShortcut(QKeySequence("Ctrl+D"));
    connect(goalsList, &QAction::triggered, this, [this] { goals_->show(); });
    entry(stats, GameMenu::GameAnalysis, "mnuGameAnalysis", "Game Analysis", QKeySequence("Ctrl+G"));

    QMenu* conditions = menuBar_->addMenu("Conditions");
    conditions->setObjectName("mnuConditions");
    entry(conditions, GameMenu::Conditions, "mnuShow", "&Show", QKeySequence("Ctrl+W"));
}

// Gives an entry its action and enables it if the coaching rules allow. The lambda drops the
// checked flag that triggered sends. A second call for the same entry adds another handler beside
// the first, and both would then run.
void GameForm::connectMenu(GameMenu m, std::function<void()> onTrigger) {
    const auto i = static_cast<std::size_t>(m);
    connect(menuActions_[i], &QAction::triggered, this, [f = std::move(onTrigger)] { f(); });
    menuConnected_[i] = true;
    updateMenus();
}

// Works out the menu captions and enabled states afresh from state_, coach_, menuConnected_ and
// atFullTime_. Whoever changes one of these calls it afterwards, and repeating the call does no
// harm.
void GameForm::updateMenus() {
    // Strategy entries follow the sides the user coaches, and go off with
    // the whole menu at full time.
    const StrategyMenus allowed = state_ != nullptr ? strategyMenus(state_->coaching) : StrategyMenus{};
    auto allowedFor = [&](GameMenu m) {
        switch (m) {
        case GameMenu::AutoCoach1: return allowed.autoCoach1;
        case GameMenu::AutoCoach2: return allowed.autoCoach2;
        case GameMenu::SetAllA1:
        case GameMenu::SetAllA1User:
        case GameMenu::SetDefault1:
        case GameMenu::SetUser1: return allowed.team1;
        case GameMenu::SetAllA2:
        case GameMenu::SetAllA2User:
        case GameMenu::SetDefault2:
        case GameMenu::SetUser2: return allowed.team2;
        case GameMenu::SetBothA:
        case GameMenu::SetBothAUser:
        case GameMenu::SetBoth:
        case GameMenu::SetBothUser: return allowed.both;
        default: return true;
        }
    };
    for (int i = 0; i < kGameMenuCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Both conditions must hold: a handler is connected, and the user coaches the side or
        // sides that the entry acts on. Entries outside the strategy menu take the default case
        // above and depend on the handler alone.
        menuActions_[k]->setEnabled(menuConnected_[k] && allowedFor(static_cast<GameMenu>(i)));
    }
    // The sides by their clubs' names once a match is on the form.
    const auto clubOf = [this](Side side, const char* otherwise) {
        // Without a match, or with an empty club name, the fallback is used, so the captions read
        // "Set All Default Team 1" rather than ending in a blank.
        const QString club = state_ != nullptr ? QString::fromStdString(state_->club(side)) : QString();
        return club.isEmpty() ? QString(otherwise) : club;
    };
    const QString club1 = clubOf(Side::Team1, "Team 1");
    const QString club2 = clubOf(Side::Team2, "Team 2");
    const std::pair<GameMenu, QString> named[] = {
        {GameMenu::SetAllA1, "Set All Default " + club1},    {GameMenu::SetAllA1User, "Set All User " + club1},
        {GameMenu::SetAllA2, "Set All Default " + club2},    {GameMenu::SetAllA2User, "Set All User " + club2},
        {GameMenu::SetDefault1, "Set All Default " + club1}, {GameMenu::SetUser1, "Set All User " + club1},
        {GameMenu::SetDefault2, "Set All Default " + club2}, {GameMenu::SetUser2, "Set All User " + club2}};
    for (const auto& [m, text] : named) menuActions_[static_cast<std::size_t>(m)]->setText(text);
    interMovesAction_->setEnabled(coach_ != nullptr);
    strategy_->menuAction()->setEnabled(!atFullTime_);
}

GameForm::~GameForm() = default;

// Keeps pointers to the engine and its state without taking ownership, so the engine must outlive
// the form's use of it. This is where engine_ is set; without it playShownMatch returns Exited at
// once and exitMatch does nothing.
void GameForm::attach(MatchEngine& engine) {
    engine_ = &engine;
    state_ = &engine.state();
    field_->setState(state_);
    updateMenus();
}

namespace {

// Deletes the widget it watches once the program hides or closes it. deleteLater leaves the
// deletion to the event loop, so the widget is not destroyed in the middle of handling its own
// hide event. Returning false lets that event carry on as usual.
class LeaveWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A minimised window hides spontaneously and is still in use.
        if (event->type() == QEvent::Hide && !event->spontaneous()) watched->deleteLater();
        return false;
    }
};

}  // namespace

// The watcher is a child of the form and is deleted with it. After this call a hide by the
// program, such as the one that ends exitMatch, also disposes of the form, so the form must be on
// the heap and nobody else may delete it.
void GameForm::deleteOnLeave() { installEventFilter(new LeaveWatcher(this)); }

void GameForm::attachCoach(ComputerCoach& coach) {
    coach_ = &coach;
    // The user may have set the tick before this coach was attached, so the coach takes over the
    // menu's present setting instead of keeping its own.
    coach_->showOppositionMoves = interMovesAction_->isChecked();
    updateMenus();
}

// isHidden asks about the panel's own state. isVisible would also be false whenever the field or
// the window around the panel is not on screen.
bool GameForm::interchangePanelShown() const { return !inter_->isHidden(); }

// flushDisplay calls this at each redraw, so it has to be harmless when there is nothing to show.
// An open panel gets fresh text and a fresh size, while its place and stacking are set just once,
// when it opens.
void GameForm::showInterchangePanel() {
    if (coach_ == nullptr || !coach_->interMovesShown()) return;
    noteInterMoves();
    if (latestMoves_.empty()) return;
    QString moves = QString::fromStdString(latestMoves_).trimmed();
    moves.replace("\r\n", "\n");
    interMoves_->setText(moves);
    // Sized to the moves each time: a longer list made while it shows is not cut.
    inter_->adjustSize();
    if (inter_->isHidden()) {
        inter_->move(8, 8);
        inter_->show();
        inter_->raise();
    }
}

// Copies the coach's list when it is not empty and differs from the copy held. wait calls this
// ahead of its early return, so a list can be caught even when that call draws nothing.
void GameForm::noteInterMoves() {
    // A later review without moves empties the coach's list; the panel
    // keeps the last moves made until it is closed, also at speeds where
    // the screen is drawn only now and then.
    if (coach_ != nullptr && coach_->interMovesShown() && !coach_->interMoves().empty() &&
        coach_->interMoves() != latestMoves_) {
        latestMoves_ = coach_->interMoves();
    }
}

// The kept copy has to go along with the label's text. Otherwise the next flushDisplay could open
// the panel again with the old moves, as showInterchangePanel works from latestMoves_.
void GameForm::hideInterchangePanel() {
    if (coach_ != nullptr) coach_->hideInterMoves();
    inter_->hide();
    interMoves_->clear();
    latestMoves_.clear();
}

// Handles mouse releases on the labels that buildInterchangePanel and buildBenches registered.
// Returning true ends the event there; anything else goes on to the base class.
bool GameForm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && watched->objectName() == "lblclose") {
        hideInterchangePanel();
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int t = 0; t < 2; ++t) {
            for (int k = 0; k < 4; ++k) {
                if (watched != bench_[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)]) continue;
                const auto* m = static_cast<QMouseEvent*>(e);
                // Bench places follow one another from kFirstInterSlot, so the third label, k = 2,
                // reports kFirstInterSlot + 2. The button goes along because left and right clicks
                // mean different things to the receiver.
                emit slotClicked(SlotRef{t == 0 ? Side::Team1 : Side::Team2, kFirstInterSlot + k}, m->button());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Redraws the side's bench at once, unlike lineupRefresh, which marks it for the next
// flushDisplay.
void GameForm::refreshLineup(Side side) {
    showBench(side);
    field_->update();
}

// Goes over all four bench labels each time, so an earlier pick there loses its red. A bench slot
// is marked on its label and sent to the field as -1, while a field slot is passed on unchanged.
void GameForm::setPicked(Side side, int slot) {
    const auto si = static_cast<std::size_t>(sideIndex(side));
    for (int k = 0; k < 4; ++k) {
        bench_[si][static_cast<std::size_t>(k)]->setStyleSheet(slot == kFirstInterSlot + k ? "color: rgb(255, 0, 0)"
                                                                                           : QString());
    }
    field_->setPicked(side, isFieldSlot(slot) ? slot : -1);
}

void GameForm::showCoachingHelp() {
    coachingHelp_ = true;
    // The coaching help belongs to the name view, as the number view shows the alert in the same
    // place. At full time the line stays up in either view, since it then carries the result.
    help_->setVisible(atFullTime_ || field_->nameView());
}

// True selects names, false guernsey numbers. The field's view is set first because showBench
// reads it from there. Both benches are then marked and drawn at once, since their labels and
// injury marks depend on the view.
void GameForm::switchMode(bool managerMode) {
    field_->setNameView(managerMode);
    alert_->setVisible(!managerMode);
    help_->setVisible(atFullTime_ || (coachingHelp_ && managerMode));
    switch_->setText(managerMode ? "Show Numbers" : "Show Names");
    if (!managerMode && playerCard_ != nullptr) playerCard_->hide();
    benchDirty_ = {true, true};
    flushDisplay();
}

void GameForm::scanField() {
    if (state_ == nullptr) return;
    for (QWidget* frame : benchFrame_) frame->hide();
    field_->setScanMarkers(scanFieldMarkers(state_->groundLength, state_->groundWidth));
}

// Writes through engine_ because state_ is read-only here. playShownMatch looks at the flag after
// each quarter, so a change made during play takes effect at the next break.
void GameForm::setContinuousMode(bool on) {
    if (engine_ == nullptr) return;
    engine_->state().continuousMode = on;
    continuous_->setText(on ? "~ Mode (+)" : "~ Mode (-)");
}

void GameForm::showCommentary() {
    // Home in blue, away in red, the umpire and the siren in black on grey.
    // Palettes change only with a line's colours: setting one is costly.
    for (int i = 0; i < CommentaryBox::kLines; ++i) {
        const CommentaryLine& line = box_.line(i);
        const auto k = static_cast<std::size_t>(i);
        QLabel* l = lines_[k];
        // Some lines begin in lower case ("the umpire has ..."): shown as sentences.
        QString text = QString::fromStdString(line.text);
        if (!text.isEmpty()) text[0] = text[0].toUpper();
        l->setText(text);
        const int colours = static_cast<int>(line.colours);
        // The cache holds which side a line belongs to, not the actual colours, so new clubs would
        // go unnoticed. scoreChartReset therefore fills it with -1 when the clubs change, which
        // makes the next pass set the palettes again.
        if (lineColours_[k] == colours) continue;
        lineColours_[k] = colours;
        QPalette pal = l->palette();
        QColor fore = Qt::black;
        QColor back(220, 220, 220);
        if (line.colours != LineColours::Neutral && state_ != nullptr) {
            // A line about a side in its club's colours.
            const SideColours sides = matchColours(state_->club(Side::Team1), state_->club(Side::Team2));
            const Rgb c = sides.side[line.colours == LineColours::Team1 ? 0 : 1];
            fore = Qt::white;
            back = QColor(c.r, c.g, c.b);
        }
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Window, back);
        l->setPalette(pal);
    }
}

// The commentary methods change box_ at once but leave the labels alone. However many lines arrive
// between two flushes, the labels are rewritten once, from the box as it then stands.
void GameForm::commentary(LineColours c, std::string_view t) {
    box_.add(c, t);
    commentaryDirty_ = true;
}
void GameForm::commentaryScrollOnly(LineColours c) {
    box_.scrollOnly(c);
    commentaryDirty_ = true;
}
void GameForm::commentaryKeepColours(std::string_view t) {
    box_.addKeepColours(t);
    commentaryDirty_ = true;
}
void GameForm::rewriteCommentary(std::string_view t) {
    box_.rewrite(t);
    commentaryDirty_ = true;
}

// Ends the event loop now running in wait or waitForStart, and does nothing if there is none. It
// merely wakes them: each checks its own conditions again and goes on waiting unless one of these
// has changed.
void GameForm::stopWaiting() {
    if (loop_ != nullptr) loop_->quit();
}

// Holds the match for the given time while the window stays usable. The time is cut to whole
// milliseconds, so 1.5 gives 1500 and 0.0005 gives 0, which takes the fast path below. Once the
// user has left, it returns at once.
void GameForm::wait(double seconds) {
    if (exiting_) return;
    noteInterMoves();
    const qint64 total = static_cast<qint64>(seconds * 1000);
    // The fastest speeds let the queued events run (and the screen repaint)
    // about fifty times a second rather than after every event.
    if (total <= 0 && !paused_) {
        // sinceEvents_ is not valid before the first pass, so that one handles events straight
        // away. After that, calls within 20 ms of the last handling return without touching the
        // screen.
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 20) return;
        flushDisplay();
        QCoreApplication::processEvents();
        sinceEvents_.start();
        // The events just handled may include the Space key. If the match is now paused, control
        // falls through to the loop below, which holds it until the pause ends.
        if (!paused_) return;
    }
    flushDisplay();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    loop_ = &loop;
    // The clock keeps running through a pause. A wait of 2 seconds that is paused after half a
    // second and resumed ten seconds later therefore ends at the next tick and does not wait out
    // the rest.
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (exiting_ || (!paused_ && clock.elapsed() >= total)) loop.quit();
    });
    // Checks at most 50 ms apart, so a pause or an exit is noticed quickly, and closer together
    // for short waits: 2000 ms ticks every 50, 30 ms every 30. The lower bound of 1 stops the
    // timer from firing without a break.
    tick.start(paused_ ? 50 : static_cast<int>(std::clamp<qint64>(total, 1, 50)));
    while (!exiting_ && (paused_ || clock.elapsed() < total)) loop.exec();
    // The loop is a local object, so the pointer must be cleared before it goes out of scope;
    // stopWaiting would otherwise call quit on a destroyed loop.
    loop_ = nullptr;
}

void GameForm::clockShown(int minutes, int seconds) {
    // Seconds are padded to two digits, so 9 minutes and 5 seconds reads 9:05.
    clock_->setText(QString("%1:%2").arg(minutes).arg(seconds, 2, 10, QChar('0')));
}

void GameForm::quarterLabel(std::string_view q) { quarter_->setText(text(q)); }

void GameForm::startButtonShown(bool shown) { start_->setVisible(shown); }

void GameForm::showScores() {
    if (state_ == nullptr) return;
    for (int t = 0; t < 2; ++t) {
        const Score& s = state_->teams[static_cast<std::size_t>(t)].score;
        score_[static_cast<std::size_t>(t * 3)]->setText(QString::number(s.goals));
        score_[static_cast<std::size_t>(t * 3 + 1)]->setText(QString::number(s.behinds));
        score_[static_cast<std::size_t>(t * 3 + 2)]->setText(QString::number(s.total()));
    }
}

// The side is not needed, because showScores rewrites both rows.
void GameForm::scoreChanged(Side) { scoresDirty_ = true; }

void GameForm::ballMoved(const BallMove& m) { field_->ballMoved(m); }

// Fills one side's four bench places from the match state, in the view the field is showing. An
// empty place has its name, injury mark and bar cleared, so nothing of a player who has left it
// stays on screen.
void GameForm::showBench(Side side) {
    if (state_ == nullptr) return;
    const TeamState& t = state_->team(side);
    const auto si = static_cast<std::size_t>(side == Side::Team1 ? 0 : 1);
    const bool names = field_->nameView();
    for (int k = 0; k < 4; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        QLabel* l = bench_[si][kk];
        QLabel* plus = benchInjury_[si][kk];
        auto* bar = static_cast<HealthBar*>(benchBar_[si][kk]);
        const std::optional<int> e = t.slotEntry(kFirstInterSlot + k);
        if (!e) {
            l->clear();
            plus->hide();
            bar->setFitness(std::nullopt);
            continue;
        }
        const PlayerRecord& p = t.player(*e);
        l->setText(names ? QString::fromStdString(shortName(*state_, p)) : "#" + QString::number(p.pno));
        l->setToolTip(QString::fromStdString(p.name) + "\n" + QString::fromStdString(playerTooltip(p)));
        // The number view empties the markers, as it hides the names.
        const bool injured = names && t.benchInjuryMarked[kk];
        plus->setVisible(injured);
        plus->setToolTip(injured && !p.injuries.empty() ? QString::fromStdString(benchInjuryTooltip(p.injuries.back()))
                                                        : QString());
        bar->setFitness(p.fitness);
        // The label's size hint depends on its text, so the bar can be fitted only after the name
        // or number has been set above.
        bar->setFixedWidth(l->sizeHint().width());
    }
}

void GameForm::lineupRefresh(Side side) { benchDirty_[side == Side::Team1 ? 0 : 1] = true; }

// The one place where the dirty flags are acted on and cleared. The interchange panel and the
// field carry no flag here, so they are brought up to date on each call; update merely asks for a
// repaint, which happens when events are handled.
void GameForm::flushDisplay() {
    // Labels change only when the screen can show them, not after every
    // event of the fastest speed.
    if (commentaryDirty_) showCommentary();
    if (scoresDirty_) showScores();
    if (benchDirty_[0]) showBench(Side::Team1);
    if (benchDirty_[1]) showBench(Side::Team2);
    commentaryDirty_ = scoresDirty_ = false;
    benchDirty_ = {false, false};
    showInterchangePanel();
    field_->update();
}

// Brings the whole form over to a new match. The club labels are set first because the menu
// captions below are taken from them, and atFullTime_ is cleared before updateMenus so that the
// strategy menu comes back on.
void GameForm::setupComplete(const MatchState& s) {
    state_ = &s;
    field_->setState(state_);
    names_[0]->setText(QString::fromStdString(s.club(Side::Team1)));
    names_[1]->setText(QString::fromStdString(s.club(Side::Team2)));
    setWindowTitle(QString::fromStdString(versus(s.club(Side::Team1), s.club(Side::Team2))));
    menuAction(GameMenu::PlayerOne)->setText(names_[0]->text());
    menuAction(GameMenu::PlayerTwo)->setText(names_[1]->text());
    menuAction(GameMenu::AutoCoach1)->setText("Auto Coach " + names_[0]->text());
    menuAction(GameMenu::AutoCoach2)->setText("Auto Coach " + names_[1]->text());
    atFullTime_ = false;
    updateMenus();
    goals_->clear();
    showScores();
    showBench(Side::Team1);
    showBench(Side::Team2);
}

// Flushes first so that the last score and commentary are on screen. The flag must be set before
// updateMenus, which reads it to turn off the strategy menu.
void GameForm::fullTime() {
    flushDisplay();
    clock_->hide();
    atFullTime_ = true;
    updateMenus();
}

void GameForm::showAdvancedScoreboard() {
    if (state_ == nullptr) return;
    flushDisplay();
    const bool first = scoreboard_ == nullptr;
    if (first) scoreboard_ = new AdvancedScoreboardForm(*state_, this);
    scoreboard_->refresh();
    if (first) {
        // At the top right of the ground, clear of the benches and the
        // commentary; moved by the player, it stays where he put it.
        const QPoint corner = field_->mapToGlobal(QPoint(field_->width(), 0));
        // The scoreboard's right edge is lined up with the field's: if that is at 1200 and the
        // scoreboard is 400 wide, its left edge goes to 800.
        scoreboard_->move(corner.x() - scoreboard_->width(), corner.y());
    }
    // Asked for again (the menu, Ctrl+C, a quarter's end) it comes forward,
    // wherever it was left.
    scoreboard_->show();
    scoreboard_->raise();
    scoreboard_->activateWindow();
}

// Refreshes the scoreboard if it has been opened before. It neither creates it nor brings it
// forward, so the end of a quarter does not force it on the user.
void GameForm::quarterScoreboard() {
    if (scoreboard_ != nullptr) scoreboard_->refresh();
}

void GameForm::goalsListLine(std::string_view line) { goals_->addLine(text(line)); }

void GameForm::scoreChartReset() {
    // Set-up resets the chart before it reports itself complete.
    if (state_ == nullptr) return;
    chart_->reset(QString::fromStdString(state_->club(Side::Team1)), QString::fromStdString(state_->club(Side::Team2)));
    // The clubs, and so the lines' colours, are new.
    lineColours_.fill(-1);
}

void GameForm::scoreChartPoint(Side side, int quartLength, int minuteInGame, int quarterNum, double score) {
    chart_->addPoint(side, quartLength, minuteInGame, quarterNum, score);
}

// The dialog is modal, so the caller does not go on until the choice has been dealt with. The
// flush beforehand puts the present line-up and commentary behind it, and the bench is redrawn
// afterwards in either case.
void GameForm::compulsoryInterchange(CompulsoryInterchange& choice) {
    if (autoStart_) {
        // Unattended play (tests, continuous runs): the computer chooses.
        choice.close();
    } else {
        flushDisplay();
        CompulsoryInterchangeForm form(choice, this, prompts_);
        form.exec();
    }
    showBench(choice.side());
}

void GameForm::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
        const bool cardOpen = playerCard_ != nullptr && playerCard_->isVisible();
        // The keys are consecutive, so the difference is the table index: 3 gives index 2. With
        // the player card open the speed stays as it is, but the key is still used up.
        if (engine_ != nullptr && !cardOpen) engine_->state().matchDelay = kSpeedKeys[key - Qt::Key_1];
        return;
    }
    if (key == Qt::Key_C) {
        hideInterchangePanel();
        return;
    }
    if (key == Qt::Key_Escape) {
        // As the menu's Exit: the same questions, the same refusal.
        exitMatch();
        return;
    }
    if (key == Qt::Key_Space) {
        if (start_->isVisible()) {
            start_->click();
        } else if (running_) {
            // Just the flag changes here. wait reads it on each pass, so the match stops at its
            // present or next wait and not in the middle of a step.
            paused_ = !paused_;
            pausedLabel_->setVisible(paused_);
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

// Asks whatever the state of the match calls for and then leaves. A second call while leaving is
// ignored. attach sets state_ together with engine_, so the check on engine_ covers the state used
// below.
void GameForm::exitMatch() {
    if (engine_ == nullptr || exiting_) return;
    // clubVotesPending_ may hold no function, and calling an empty std::function throws; the left
    // side of the && prevents that and counts as no votes pending.
    switch (exitDecision(*state_, clubVotesPending_ && clubVotesPending_())) {
    case ExitDecision::Refuse:
        prompts_.inform(this, "Exit", "Can't exit a Career game until it's finished", Prompts::Icon::Information);
        return;
    case ExitDecision::AskVotes: {
        const QString ask =
            "You are yet to give your club best and fairest votes (the form can be found by going to the Player "
            "Stats screen). Press OK to continue and sim the best and fairest votes";
        if (!prompts_.askOkCancel(this, "Sim Best and Fairest Votes?", ask)) return;
        break;
    }
    case ExitDecision::AskQuit: {
        // A finished match has nothing left to lose: it is left at once.
        if (atFullTime_) break;
        if (!prompts_.askYesNo(this, "Exit", "Are you sure you want to quit this match?")) return;
        break;
    }
    case ExitDecision::CloseHidden: break;
    }
    // exiting_ must be set before the waiting loop is woken, as the loops check it to decide
    // whether to go on. Clearing the pause and asking the engine to stop come before that too, so
    // a waking match finds everything in place.
    exiting_ = true;
    paused_ = false;
    if (running_) engine_->requestExit();
    stopWaiting();
    hide();
}

// During a match the close is refused first and exitMatch is asked instead, which hides the form
// itself if the user may leave. With no match running, or once leaving has begun, the window
// closes in the ordinary way.
void GameForm::closeEvent(QCloseEvent* e) {
    // The close box follows the Exit rules; the owner deletes the form.
    if (running_ && !exiting_) {
        e->ignore();
        exitMatch();
        return;
    }
    QWidget::closeEvent(e);
}

// Returns true when the next quarter should begin and false when the user is leaving. Unattended
// play passes straight through without showing the button.
bool GameForm::waitForStart() {
    flushDisplay();
    if (exiting_) return false;
    if (autoStart_) return true;
    start_->show();
    startClicked_ = false;
    // Set only while the loop below runs, so clicks and timer shots at other times are not taken
    // as a start. The old click has just been cleared, or the quarter would begin by itself.
    waitingForStart_ = true;
    QEventLoop loop;
    loop_ = &loop;
    while (!startClicked_ && !exiting_) loop.exec();
    loop_ = nullptr;
    waitingForStart_ = false;
    start_->hide();
    return !exiting_;
}

// Plays quarters until full time, an exit, or a refusal by waitForStart. The outcome begins as
// Exited, so leaving before the first quarter reports that. running_ is set for the whole of it,
// which is what lets Space pause and makes the close box ask first.
QuarterOutcome GameForm::playShownMatch() {
    if (engine_ == nullptr) return QuarterOutcome::Exited;
    running_ = true;
    QuarterOutcome out = QuarterOutcome::Exited;
    while (waitForStart()) {
        out = engine_->playQuarter();
        if (out == QuarterOutcome::FullTime || out == QuarterOutcome::Exited || exiting_) break;
        // Continuous play starts the next quarter by itself after a moment.
        if (state_->continuousMode) timInf_->start();
    }
    // An Exit while the siren's lines are said leaves a finished match.
    if (exiting_ && out != QuarterOutcome::FullTime) out = QuarterOutcome::Exited;
    flushDisplay();
    // From here on the close box closes the window normally and Space no longer pauses, as there
    // is no match left to stop.
    running_ = false;
    // Nothing is swapped any more: the line tells how the match ended, once
    // it has, so nobody acts on a result the match is still saying.
    if (out == QuarterOutcome::FullTime && state_ != nullptr) {
        // Takes over the coaching help's label. Once fullTime has set atFullTime_, switchMode
        // keeps this line visible in the number view as well.
        help_->setText(text(resultInWords(*state_)));
        help_->show();
    }
    return out;
}

}  // namespace quendara
