/*
 * Runs a match on screen: it shows the engine's progress, takes the user's keys and menu choices,
 * and holds play between quarters. The engine runs on the interface thread inside
 * playShownMatch(), so the window stays alive through the event loops of wait() and
 * waitForStart(). Commentary, score and bench changes mark their part as dirty, and flushDisplay()
 * writes the labels later in one go. Pausing, starting and leaving set flags that those loops
 * test. attach() must come before playShownMatch(), and the engine must outlive its use by the
 * form.
 */
#include "match/results/ui/GameForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "match/engine/ui/SpeedForm.h"
#include "match/results/CompulsoryInterchange.h"
#include "match/results/MatchEventLog.h"
#include "match/results/ui/CompulsoryInterchangeForm.h"
#include "match/results/ui/FieldWidget.h"
#include "match/results/ui/ScoreboardForms.h"
#include "match/results/ui/StatisticsMenu.h"

namespace quendara {

namespace {

// Passes the length along because a string_view need not end in a zero byte.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* label(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

GameForm::GameForm(QWidget* parent) : QWidget(parent) {
    setObjectName("frmGame");
    setWindowTitle("Match");
    setFocusPolicy(Qt::StrongFocus);

    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu("&File");
    file->setObjectName("mnuFile");
    exitAction_ = file->addAction("E&xit");
    exitAction_->setObjectName("mnuExit");
    connect(exitAction_, &QAction::triggered, this, &GameForm::exitMatch);

    QMenu* display = menus->addMenu("&Display");
    display->setObjectName("mnuDisplay");
    QAction* speed = display->addAction("&Speed set (1-6)");
    speed->setObjectName("mnuSpeed");
    connect(speed, &QAction::triggered, this, [this] {
        // The speed window is made on first use and kept, as a child of this form, for later
        // openings.
        if (speedForm_ == nullptr) {
            speedForm_ = new SpeedForm(this);
            speedForm_->onSet([this](double seconds) {
                // The speed is written through the engine because state_ gives read access only.
                if (engine_ != nullptr) engine_->state().matchDelay = seconds;
            });
        }
        speedForm_->getSpeed(state_ != nullptr ? state_->matchDelay : 1);
        speedForm_->show();
    });
    QAction* boardMenu = display->addAction("&Advanced Scoreboard");
    boardMenu->setObjectName("mnuScoreboard");
    connect(boardMenu, &QAction::triggered, this, &GameForm::showAdvancedScoreboard);
    QAction* goalsList = display->addAction("&Goals Scored");
    goalsList->setObjectName("mnuGoals");
    // goals_, and below it chart_ and field_, are created further down; the lambdas read the
    // members when triggered, by which time they are set.
    connect(goalsList, &QAction::triggered, this, [this] { goals_->show(); });
    QAction* chartMenu = display->addAction("Score &Chart");
    chartMenu->setObjectName("mnuChart");
    connect(chartMenu, &QAction::triggered, this, [this] { chart_->show(); });
    QAction* health = display->addAction("&Health bar");
    health->setObjectName("mnuHealth");
    health->setCheckable(true);
    health->setChecked(true);
    connect(health, &QAction::toggled, this, [this](bool on) { field_->setHealthBars(on); });
    QMenu* statistics = menus->addMenu("&Statistics");
    statistics->setObjectName("mnuStatistics");
    // Passes functions rather than pointers, since no match is attached yet; each looks up the
    // current one when called. The cast gives null when the engine's recorder is some other kind
    // than a MatchEventLog.
    addStatisticsEntries(statistics, this, {[this] { return state_; }, [this] {
        return engine_ != nullptr ? dynamic_cast<const MatchEventLog*>(engine_->context().hooks.recorder) : nullptr;
    }});

    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menus);

    auto* board = new QGridLayout;
    const char* scoreNames[6] = {"lblT1Goals", "lblT1Points", "lblT1Total", "lblT2Goals", "lblT2Points", "lblT2Total"};
    names_[0] = label(this, "lblTeam1");
    names_[1] = label(this, "lblTeam2");
    board->addWidget(new QLabel("Goals", this), 0, 1);
    board->addWidget(new QLabel("Points", this), 0, 2);
    board->addWidget(new QLabel("Total", this), 0, 3);
    for (int t = 0; t < 2; ++t) {
        board->addWidget(names_[static_cast<std::size_t>(t)], t + 1, 0);
        for (int c = 0; c < 3; ++c) {
            QLabel* l = label(this, scoreNames[t * 3 + c], "0");
            // Six labels in one row of indices: t * 3 + c, so the away side's behinds are at 1 * 3
            // + 1 = 4. showScores() uses the same order.
            score_[static_cast<std::size_t>(t * 3 + c)] = l;
            board->addWidget(l, t + 1, c + 1);
        }
    }
    clock_ = label(this, "lblTime", "20:00");
    quarter_ = label(this, "lblQuarter", "1");
    // Room for the longest caption, so a change never waits for a relayout.
    quarter_->setMinimumWidth(quarter_->fontMetrics().horizontalAdvance("Extra") + 6);
    pausedLabel_ = label(this, "lblPaused", "Paused (press Space)");
    pausedLabel_->hide();
    start_ = new QPushButton("Start Quarter", this);
    start_->setObjectName("imgStartQ");
    // Without focus on the button, Space reaches keyPressEvent(), which decides between starting a
    // quarter and pausing.
    start_->setFocusPolicy(Qt::NoFocus);
    start_->hide();
    connect(start_, &QPushButton::clicked, this, [this] {
        // The flag is set before the loop is stopped, because waitForStart() tests it as soon as
        // exec() returns.
        startClicked_ = true;
        stopWaiting();
    });
    auto* top = new QHBoxLayout;
    top->addLayout(board);
    top->addStretch();
    top->addWidget(new QLabel("Quarter:", this));
    top->addWidget(quarter_);
    top->addWidget(clock_);
    top->addWidget(pausedLabel_);
    top->addWidget(start_);
    outer->addLayout(top);

    goals_ = new GoalsSummaryForm(this);
    chart_ = new ScoreChartForm(this);
    field_ = new FieldWidget(this);
    outer->addWidget(field_, 1);

    auto* benches = new QGridLayout;
    for (int t = 0; t < 2; ++t) {
        benches->addWidget(new QLabel(t == 0 ? "Home bench:" : "Away bench:", this), t, 0);
        for (int k = 0; k < 4; ++k) {
            const QString name = QString("T%1Inter_%2").arg(t + 1).arg(k + 1);
            QLabel* l = label(this, name.toUtf8().constData());
            bench_[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] = l;
            benches->addWidget(l, t, k + 1);
        }
    }
    outer->addLayout(benches);

    auto* comments = new QVBoxLayout;
    comments->setSpacing(1);
    const char* lineNames[5] = {"lblComment", "lblcomment2", "lblcomment3", "lblcomment4", "lblcomment5"};
    for (int i = CommentaryBox::kLines - 1; i >= 0; --i) {
        QLabel* l = label(this, lineNames[i]);
        l->setAutoFillBackground(true);
        l->setMargin(2);
        lines_[static_cast<std::size_t>(i)] = l;
        comments->addWidget(l);
    }
    outer->addLayout(comments);
    showCommentary();
    resize(900, 700);
}

GameForm::~GameForm() = default;

// Keeps pointers only. Drawing can begin from here, but the club names and the scores are filled
// in by setupComplete().
void GameForm::attach(MatchEngine& engine) {
    engine_ = &engine;
    state_ = &engine.state();
    field_->setState(state_);
}

void GameForm::showCommentary() {
    // Home in blue, away in red, the umpire and the siren in black on grey.
    // Palettes change only with a line's colours: setting one is costly.
    for (int i = 0; i < CommentaryBox::kLines; ++i) {
        const CommentaryLine& line = box_.line(i);
        const auto k = static_cast<std::size_t>(i);
        QLabel* l = lines_[k];
        l->setText(QString::fromStdString(line.text));
        const int colours = static_cast<int>(line.colours);
        // The text above is replaced each time; the palette work below is skipped while the line
        // keeps its colours.
        if (lineColours_[k] == colours) continue;
        lineColours_[k] = colours;
        QPalette pal = l->palette();
        QColor fore = Qt::black;
        QColor back(220, 220, 220);
        if (line.colours == LineColours::Team1) {
            fore = Qt::white;
            back = QColor(20, 40, 160);
        } else if (line.colours == LineColours::Team2) {
            fore = Qt::white;
            back = QColor(170, 20, 20);
        }
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Window, back);
        l->setPalette(pal);
    }
}

// This and the three methods after it change the text box at once but leave the labels alone;
// flushDisplay() shows the result.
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

// Ends the loop that wait() or waitForStart() is running, if there is one. Those methods test
// their conditions again and re-enter the loop when none holds, so callers set their flag first.
void GameForm::stopWaiting() {
    if (loop_ != nullptr) loop_->quit();
}

// Holds the match for the given time while the window goes on handling events, and for as long as
// it is paused. Once the user is leaving it returns at once, so the engine is not held up on its
// way out.
void GameForm::wait(double seconds) {
    if (exiting_) return;
    const qint64 total = static_cast<qint64>(seconds * 1000);
    // The fastest speeds let the queued events run (and the screen repaint)
    // about fifty times a second rather than after every event.
    if (total <= 0 && !paused_) {
        if (sinceEvents_.isValid() && sinceEvents_.elapsed() < 20) return;
        flushDisplay();
        QCoreApplication::processEvents();
        sinceEvents_.start();
        // The events just handled may have included the pause key; in that case go on into the
        // loop below, with a total of 0, until play resumes.
        if (!paused_) return;
    }
    flushDisplay();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    loop_ = &loop;
    // The timer looks regularly whether the wait is over. The clock also runs during a pause: a
    // one-second wait paused for three ends at the first tick after play resumes.
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (exiting_ || (!paused_ && clock.elapsed() >= total)) loop.quit();
    });
    // Ticks come at most 50 ms apart, and sooner for a short wait: 20 ms gives a tick of 20, two
    // seconds a tick of 50.
    tick.start(paused_ ? 50 : static_cast<int>(std::clamp<qint64>(total, 1, 50)));
    while (!exiting_ && (paused_ || clock.elapsed() < total)) loop.exec();
    // The loop is a local object, so the pointer is cleared before it goes, or stopWaiting() would
    // use a dead loop.
    loop_ = nullptr;
}

void GameForm::clockShown(int minutes, int seconds) {
    // Seconds are padded to two digits: 4 and 5 show as "4:05".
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

void GameForm::scoreChanged(Side) { scoresDirty_ = true; }

// update() only asks for a repaint; several moves before the next event handling become one.
void GameForm::ballMoved(const BallMove&) { field_->update(); }

void GameForm::showBench(Side side) {
    if (state_ == nullptr) return;
    const TeamState& t = state_->team(side);
    const auto si = static_cast<std::size_t>(side == Side::Team1 ? 0 : 1);
    for (int k = 0; k < 4; ++k) {
        QLabel* l = bench_[si][static_cast<std::size_t>(k)];
        // The bench labels stand for the four slots from kFirstInterSlot on; a negative entry is
        // an empty place.
        const int e = t.slotEntry(kFirstInterSlot + k);
        if (e < 0) {
            l->clear();
            continue;
        }
        const PlayerRecord& p = t.player(e);
        const bool injured = t.benchInjuryMarked[static_cast<std::size_t>(k)];
        l->setText(QString::fromStdString(p.name) + (injured ? " +" : ""));
        QString tip = QString::fromStdString(playerTooltip(p));
        // Adds the latest injury to the tooltip; the list is tested first because back() on an
        // empty one is undefined.
        if (injured && !p.injuries.empty()) tip += "\n" + QString::fromStdString(benchInjuryTooltip(p.injuries.back()));
        l->setToolTip(tip);
    }
}

// Marks the bench alone; the players on the ground are read afresh at each paint.
void GameForm::lineupRefresh(Side side) { benchDirty_[side == Side::Team1 ? 0 : 1] = true; }

void GameForm::flushDisplay() {
    // Labels change only when the screen can show them, not after every
    // event of the fastest speed.
    if (commentaryDirty_) showCommentary();
    if (scoresDirty_) showScores();
    if (benchDirty_[0]) showBench(Side::Team1);
    if (benchDirty_[1]) showBench(Side::Team2);
    commentaryDirty_ = scoresDirty_ = false;
    benchDirty_ = {false, false};
    field_->update();
}

// Fills the form for a new match. Scores and benches are written directly instead of being marked,
// so they are right before the first flush.
void GameForm::setupComplete(const MatchState& s) {
    state_ = &s;
    field_->setState(state_);
    names_[0]->setText(QString::fromStdString(s.team(Side::Team1).club));
    names_[1]->setText(QString::fromStdString(s.team(Side::Team2).club));
    setWindowTitle(names_[0]->text() + " v " + names_[1]->text());
    goals_->clear();
    showScores();
    showBench(Side::Team1);
    showBench(Side::Team2);
}

void GameForm::fullTime() {
    // Shows what is still marked, so the last score and commentary do not wait for another wait().
    flushDisplay();
    clock_->hide();
}

void GameForm::showAdvancedScoreboard() {
    if (state_ == nullptr) return;
    flushDisplay();
    // Made on first opening because it needs a state to refer to; later openings refresh and show
    // the same window.
    if (scoreboard_ == nullptr) scoreboard_ = new AdvancedScoreboardForm(*state_, this);
    scoreboard_->refresh();
    scoreboard_->show();
}

void GameForm::quarterScoreboard() {
    // Refreshed even while hidden; nothing is made if the user has not opened it yet.
    if (scoreboard_ != nullptr) scoreboard_->refresh();
}

void GameForm::goalsListLine(std::string_view line) { goals_->addLine(text(line)); }

void GameForm::scoreChartReset() {
    // Set-up resets the chart before it reports itself complete.
    if (state_ == nullptr) return;
    chart_->reset(QString::fromStdString(state_->team(Side::Team1).club),
                  QString::fromStdString(state_->team(Side::Team2).club));
}

void GameForm::scoreChartPoint(Side side, int quartLength, int minuteInGame, int quarterNum, double score) {
    chart_->addPoint(side, quartLength, minuteInGame, quarterNum, score);
}

void GameForm::compulsoryInterchange(CompulsoryInterchange& choice) {
    if (autoStart_) {
        // Unattended play (tests, continuous runs): the computer chooses.
        choice.close();
    } else {
        flushDisplay();
        // The dialog runs its own event loop, so the engine, which is waiting further up the call
        // stack, does not go on until the choice is settled.
        CompulsoryInterchangeForm form(choice, this);
        form.exec();
    }
    // Written at once rather than marked, so the bench shows the swap as soon as play goes on.
    showBench(choice.side());
}

void GameForm::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_6 && engine_ != nullptr) {
        // Keys 1 to 6 have consecutive codes, so key 3 picks kSpeedKeys[2]. The new delay is taken
        // up without restarting anything.
        engine_->state().matchDelay = kSpeedKeys[key - Qt::Key_1];
        return;
    }
    if (key == Qt::Key_Space) {
        // While the start button shows, Space presses it; otherwise it toggles the pause, and only
        // during a match. wait() sees the change at its next tick.
        if (start_->isVisible()) {
            start_->click();
        } else if (running_) {
            paused_ = !paused_;
            pausedLabel_->setVisible(paused_);
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

// Leaves the match if the rules allow it and the user agrees. Any question is asked from inside
// the waiting loop, so play stands still until it is answered. A second call after leaving has
// begun does nothing.
void GameForm::exitMatch() {
    if (engine_ == nullptr || exiting_) return;
    switch (exitDecision(*state_, false)) {
    case ExitDecision::Refuse:
        QMessageBox::information(this, "Exit", "Can't exit a Career game until it's finished");
        return;
    case ExitDecision::AskQuit:
    case ExitDecision::AskVotes: {
        // A confirmExit_ function, when set, takes the place of the message box.
        const bool leave = confirmExit_ ? confirmExit_()
                                        : QMessageBox::question(this, "Exit",
                                                                "You are you sure you want to quit this match?") ==
                                              QMessageBox::Yes;
        if (!leave) return;
        break;
    }
    case ExitDecision::CloseHidden: break;
    }
    // Both flags are set before stopWaiting(): otherwise the loops would find nothing changed and
    // start again, and a paused match would stay paused.
    exiting_ = true;
    paused_ = false;
    if (running_) engine_->requestExit();
    stopWaiting();
    // Hidden rather than closed, since playShownMatch() may still be running on this form and has
    // to return first.
    hide();
}

void GameForm::closeEvent(QCloseEvent* e) {
    // The close box follows the Exit rules; the owner deletes the form.
    if (running_ && !exiting_) {
        // Refuses the close first, so the window stays if the user decides against leaving;
        // exitMatch() hides it otherwise.
        e->ignore();
        exitMatch();
        return;
    }
    QWidget::closeEvent(e);
}

// Waits for the start button and returns false when the user leaves instead. With autoStart_ set,
// quarters begin without the button.
bool GameForm::waitForStart() {
    flushDisplay();
    if (exiting_) return false;
    if (autoStart_) return true;
    start_->show();
    // Cleared for each quarter, or the click that started the last one would start this one too.
    startClicked_ = false;
    QEventLoop loop;
    loop_ = &loop;
    while (!startClicked_ && !exiting_) loop.exec();
    loop_ = nullptr;
    start_->hide();
    return !exiting_;
}

// Plays quarter after quarter, each after waitForStart(), until the engine reports full time or an
// exit. Returns Exited when no engine is attached.
QuarterOutcome GameForm::playShownMatch() {
    if (engine_ == nullptr) return QuarterOutcome::Exited;
    // Set before the first wait, so that leaving at the start button already counts as leaving a
    // running match and reaches the engine.
    running_ = true;
    QuarterOutcome out = QuarterOutcome::Exited;
    while (waitForStart()) {
        out = engine_->playQuarter();
        if (out == QuarterOutcome::FullTime || out == QuarterOutcome::Exited || exiting_) break;
    }
    // Leaving takes precedence: if the user exits as the last quarter ends, the result is Exited
    // and not FullTime.
    if (exiting_) out = QuarterOutcome::Exited;
    flushDisplay();
    running_ = false;
    return out;
}

}  // namespace quendara
