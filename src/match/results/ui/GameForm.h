#pragma once

// The match screen: the ground, the commentary box, the scoreboards and the
// clock of a shown match. It is the engine's observer; a wait runs a nested
// event loop so the user acts only between events. Exit only ends the
// running quarter; whoever owns the form deletes it after play returns.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "match/engine/MatchDisplay.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchObserver.h"

class QLabel;
class QPushButton;
class QAction;
class QEventLoop;

namespace quendara {

class FieldWidget;
class SpeedForm;
class AdvancedScoreboardForm;
class GoalsSummaryForm;
class ScoreChartForm;

class GameForm final : public QWidget, public MatchObserver {
    Q_OBJECT
public:
    explicit GameForm(QWidget* parent = nullptr);
    ~GameForm() override;

    // The engine whose match this form shows; set before setupGame().
    void attach(MatchEngine& engine);
    // Plays quarter after quarter, each begun by the start button (or at
    // once when autoStart is on), until full time or Exit.
    QuarterOutcome playShownMatch();
    void setAutoStart(bool on) { autoStart_ = on; }
    // Asked before leaving; true to leave. Defaults to a Yes/No box.
    void setExitConfirm(std::function<bool()> confirm) { confirmExit_ = std::move(confirm); }
    // The Exit menu's rules.
    void exitMatch();
    bool paused() const { return paused_; }
    const CommentaryBox& commentaryBox() const { return box_; }
    FieldWidget* field() const { return field_; }
    SpeedForm* speedForm() const { return speedForm_; }
    AdvancedScoreboardForm* scoreboard() const { return scoreboard_; }
    GoalsSummaryForm* goalsSummary() const { return goals_; }
    ScoreChartForm* scoreChart() const { return chart_; }

    // MatchObserver
    void commentary(LineColours, std::string_view) override;
    void commentaryScrollOnly(LineColours) override;
    void commentaryKeepColours(std::string_view) override;
    void rewriteCommentary(std::string_view) override;
    void wait(double seconds) override;
    void clockShown(int minutes, int seconds) override;
    void quarterLabel(std::string_view) override;
    void startButtonShown(bool) override;
    void scoreChanged(Side) override;
    void ballMoved(const BallMove&) override;
    void lineupRefresh(Side) override;
    void setupComplete(const MatchState&) override;
    void fullTime() override;
    void showAdvancedScoreboard() override;
    void quarterScoreboard() override;
    void goalsListLine(std::string_view) override;
    void scoreChartReset() override;
    void scoreChartPoint(Side, int quartLength, int minuteInGame, int quarterNum, double score) override;
    void compulsoryInterchange(CompulsoryInterchange&) override;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void showCommentary();
    void showScores();
    void showBench(Side);
    void flushDisplay();
    bool waitForStart();
    void stopWaiting();

    MatchEngine* engine_ = nullptr;
    const MatchState* state_ = nullptr;
    CommentaryBox box_;
    FieldWidget* field_ = nullptr;
    SpeedForm* speedForm_ = nullptr;
    AdvancedScoreboardForm* scoreboard_ = nullptr;
    GoalsSummaryForm* goals_ = nullptr;
    ScoreChartForm* chart_ = nullptr;
    std::array<QLabel*, CommentaryBox::kLines> lines_{};
    std::array<int, CommentaryBox::kLines> lineColours_{-1, -1, -1, -1, -1};
    std::array<QLabel*, 6> score_{};  // goals, points, total of team 1 then team 2
    std::array<QLabel*, 2> names_{};
    std::array<std::array<QLabel*, 4>, 2> bench_{};
    QLabel* clock_ = nullptr;
    QLabel* quarter_ = nullptr;
    QLabel* pausedLabel_ = nullptr;
    QPushButton* start_ = nullptr;
    QAction* exitAction_ = nullptr;
    QEventLoop* loop_ = nullptr;
    QElapsedTimer sinceEvents_;
    std::function<bool()> confirmExit_;
    bool autoStart_ = false;
    bool paused_ = false;
    bool exiting_ = false;
    bool running_ = false;
    bool startClicked_ = false;
    bool commentaryDirty_ = false;
    bool scoresDirty_ = false;
    std::array<bool, 2> benchDirty_{};
};

}  // namespace quendara
