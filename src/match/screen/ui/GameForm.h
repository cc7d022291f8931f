#pragma once

// The game form, where one match is watched and coached: the ground, the
// commentary box, the scoreboards and the clock. (The round's list of
// matches, captioned "Match Screen", is RoundScreenForm.) It is the engine's
// observer; a wait runs a nested event loop so the user acts only between
// events. Exit only ends the running quarter; whoever owns the form deletes
// it after play returns.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "data/ui/Prompts.h"
#include "match/engine/MatchEngine.h"
#include "match/engine/MatchObserver.h"
#include "match/screen/MatchDisplay.h"
#include "match/screen/ui/FieldWidget.h"

class QLabel;
class QPushButton;
class QAction;
class QEventLoop;
class QFrame;
class QGridLayout;
class QMenu;
class QMenuBar;
class QTimer;
class QVBoxLayout;

namespace quendara {

class ComputerCoach;
class FieldWidget;
class PictureButton;
class SpeedForm;
class AdvancedScoreboardForm;
class GoalsSummaryForm;
class ScoreChartForm;

// Menu entries whose screens or logic live with other parts of the game.
// Each stays disabled until its owner connects it (GameForm::connectMenu);
// the strategy entries are then enabled only for the sides the user coaches.
enum class GameMenu : std::uint8_t {
    PlayerOne,     // Statistics, "Player One" (renamed to the home club)
    PlayerTwo,     // Statistics, "Player Two" (the away club)
    Team,          // Statistics, "Team"
    GameAnalysis,  // Statistics, "Game Analysis"
    Conditions,    // Conditions, "&Show"
    AutoCoach1,    // Strategy, "Auto Coach <home club>"
    AutoCoach2,    // Strategy, "Auto Coach <away club>"
    SetAllA1,      // Defensive Aggression entries
    SetAllA1User,
    SetAllA2,
    SetAllA2User,
    SetBothA,
    SetBothAUser,
    SetDefault1,  // Area Configurations entries
    SetUser1,
    SetDefault2,
    SetUser2,
    SetBoth,
    SetBothUser,
};
inline constexpr int kGameMenuCount = 19;

class GameForm final : public QWidget, public MatchObserver {
    Q_OBJECT
public:
    explicit GameForm(QWidget* parent = nullptr, Prompts& prompts = qtPrompts());
    ~GameForm() override;

    // The engine whose match this form shows; set before setupGame().
    void attach(MatchEngine& engine);
    // The computer coach of the match: its opposition moves are shown in
    // the interchange panel while "Show Opposition Interchange Moves" is on.
    void attachCoach(ComputerCoach& coach);
    // Deletes the form once the user leaves it (the close box, or Exit,
    // which only hides it); for a form whose play has returned.
    void deleteOnLeave();
    // The player card, when one is open the number keys do nothing and the
    // number view closes it.
    void setPlayerCard(QWidget* card) { playerCard_ = card; }
    QWidget* playerCard() const { return playerCard_; }
    // Shows the side's line-up again at once (a swap between events).
    void refreshLineup(Side side);
    // The picked slot's label in red; -1 clears the side's pick.
    void setPicked(Side side, int slot);
    // The line that tells how to coach on the ground.
    void showCoachingHelp();

    // Hands a menu entry to its owner: a click calls `onTrigger`. The
    // entry's QAction (menuAction) can be made checkable or renamed.
    void connectMenu(GameMenu, std::function<void()> onTrigger);
    QAction* menuAction(GameMenu m) const { return menuActions_[static_cast<std::size_t>(m)]; }

    // Name labels (true) or guernsey numbers on the field and bench.
    void switchMode(bool managerMode);
    // The diagnostic field scan: ball positions down the ground's middle.
    void scanField();
    void setContinuousMode(bool on);
    // Plays quarter after quarter, each begun by the start button (or at
    // once when autoStart is on), until full time or Exit.
    QuarterOutcome playShownMatch();
    void setAutoStart(bool on) { autoStart_ = on; }
    // Whether the user's club votes of the match are still to be given; a
    // finished season match then asks before leaving.
    void setClubVotesPending(std::function<bool()> pending) { clubVotesPending_ = std::move(pending); }
    // The Exit menu's rules.
    void exitMatch();
    // How the form and the cards over it ask and tell the player.
    Prompts& prompts() const { return prompts_; }
    bool paused() const { return paused_; }
    bool interchangePanelShown() const;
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

signals:
    // A click on a player's label, on the ground or the bench.
    void slotClicked(quendara::SlotRef, Qt::MouseButton);

protected:
    bool eventFilter(QObject*, QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void showCommentary();
    void showScores();
    void buildMenus();
    QGridLayout* buildScoreboard();
    void buildControls();
    void buildTopRow(QVBoxLayout* outer, QGridLayout* board);
    void buildInterchangePanel();
    QVBoxLayout* buildBenches();
    void updateMenus();
    void showBench(Side);
    void noteInterMoves();
    void showInterchangePanel();
    void hideInterchangePanel();
    void flushDisplay();
    bool waitForStart();
    void stopWaiting();

    Prompts& prompts_;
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
    std::array<std::array<QLabel*, 4>, 2> benchInjury_{};
    std::array<std::array<QWidget*, 4>, 2> benchBar_{};
    std::array<QWidget*, 2> benchFrame_{};
    QLabel* clock_ = nullptr;
    QLabel* quarter_ = nullptr;
    QLabel* pausedLabel_ = nullptr;
    PictureButton* start_ = nullptr;
    QPushButton* switch_ = nullptr;
    QLabel* alert_ = nullptr;
    QLabel* help_ = nullptr;
    QPushButton* continuous_ = nullptr;
    QPushButton* scan_ = nullptr;
    QTimer* timInf_ = nullptr;
    QFrame* inter_ = nullptr;
    QLabel* interMoves_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* interMovesAction_ = nullptr;
    QMenu* strategy_ = nullptr;
    std::array<QAction*, kGameMenuCount> menuActions_{};
    std::array<bool, kGameMenuCount> menuConnected_{};
    ComputerCoach* coach_ = nullptr;
    QWidget* playerCard_ = nullptr;
    std::string latestMoves_;
    QEventLoop* loop_ = nullptr;
    QElapsedTimer sinceEvents_;
    std::function<bool()> clubVotesPending_;
    bool autoStart_ = false;
    bool paused_ = false;
    bool exiting_ = false;
    bool running_ = false;
    bool startClicked_ = false;
    bool waitingForStart_ = false;
    bool healthShown_ = true;
    bool coachingHelp_ = false;
    bool atFullTime_ = false;
    bool commentaryDirty_ = false;
    bool scoresDirty_ = false;
    std::array<bool, 2> benchDirty_{};
};

}  // namespace quendara
