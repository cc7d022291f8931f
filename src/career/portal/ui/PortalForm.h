#pragma once

// frmPreparation, "Quendara Career Portal": the week's task panel, the
// simulation switches, the calendar, fixture, ladder, trees, injuries and
// reports panels, and the links to other screens. The week cycle itself
// lives in CareerWeek; this form draws it and forwards clicks.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "career/portal/NotePacing.h"
#include "career/portal/PortalViews.h"
#include "career/tasks/CareerWeek.h"
#include "data/ui/Prompts.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quendara {

class PortalData;
class TaskInputGate;

// Screens the portal links to; an empty opener leaves its button disabled.
struct PortalLinks {
    using Opener = std::function<void(QWidget* portal)>;
    Opener stats, careerHistory, seasonData, leagueLeaders, careerLeaders, best, teamRankings, gameByGame, coachScore,
        teamManage, finances, development, seasonTracking, ladderAbbreviations, resignSummary;
    // The statistics browser over the team selection (its "Stats" button).
    Opener lineupStats;
    // Ends the program as the main menu's Exit does (every window closed,
    // then the event loop left); for the developer buttons that end it.
    Opener endProgram;
};

class PortalForm : public QWidget, public WeekObserver {
    Q_OBJECT
public:
    // Opens state.careerName. A season record or fixture that cannot be
    // read is reported and nothing is opened (nullptr); nothing is written.
    static PortalForm* open(CareerState& state, const std::filesystem::path& gameRoot, Settings& settings,
                            Random& random, WeekTaskTable taskTable, PortalLinks links, Prompts& prompts = qtPrompts(),
                            QWidget* parent = nullptr);

    CareerWeek& week() { return *week_; }
    // Draws the task panel of the week: the one task of the step enabled.
    void displayWeekInfo();
    // The phase's tasks of the week, as displayWeekInfo draws them.
    void showTasks();
    // The week's heading and the window title.
    void showHeading();
    // Refreshes every information panel.
    void loadPanels();
    // The month shown in the calendar panel.
    void loadMonth(const QString& month);
    void fillFixtures(int round);
    void fillFixtures(const FixtureShown& shown);
    // Runs a simulation turn by turn on the event loop until it stops.
    void runSimulation();
    // The milliseconds the step notes are paced by (a steady clock unless set).
    void setNoteClock(std::function<long long()> clock) { noteClock_ = std::move(clock); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PortalForm(CareerState& state, const std::filesystem::path& gameRoot, Settings& settings, Random& random,
               WeekTaskTable taskTable, PortalLinks links, Prompts& prompts, QWidget* parent);

    void build();
    void addProgressParts();
    void fitNotesRoom(int frameWidth);
    void fitNotes();
    QWidget* buildTaskFrames();
    QWidget* buildEvents();
    QWidget* buildFixtures();
    // A tree column: its heading and the labels of its clubs, top down.
    struct TreeColumn {
        QString heading;
        std::vector<std::string> labels;
    };
    QWidget* buildTree(const char* name, const std::vector<TreeColumn>& columns, const char* winner,
                       const QString& note);
    static std::vector<TreeColumn> preTreeColumns();
    static std::vector<TreeColumn> finalsTreeColumns();
    QWidget* buildLadder();
    void reserveLadderRoom(QWidget* column);
    QWidget* buildGrid(const char* panel, const char* grid);
    QWidget* buildGroup(int group, const std::vector<QWidget*>& panels);
    QWidget* buildLinks();
    QWidget* buildTempOnly();

    void clickTask(Task task);
    void clickSim(SeasonPhase phase, bool entire, QWidget* button);
    // Esc: stops the simulation after the task under way, crazy sim included.
    void stopSimulation();
    // A task is over: what Esc or the box asked while it ran takes effect.
    void endTask();
    void runPendingJobs();
    void cycle(int group, int by);
    void selectDay(int index);
    void showDate(double date);
    void turnOnce();
    void showProgress();
    void fillTrees(PortalData& data);
    void inform(const QString& title, const QString& text);
    void pressDeveloper(DeveloperButton button);

    // What the week driver reports, shown in the loading frame.
    void status(std::string_view text, int percent) override;
    void hideStatus() override;
    void message(std::string_view title, std::string_view text) override;
    bool reviewLapsingContracts(const std::vector<std::string>& lapsing) override;
    void weekReached() override;

    CareerState& state_;
    std::filesystem::path gameRoot_;
    PortalLinks links_;
    Prompts& prompts_;
    std::unique_ptr<CareerWeek> week_;
    bool turning_ = false;
    bool inTask_ = false;  // a task or a turn is running: nothing else may start
    // Asked while a task ran, done once it is over: it runs to its end as
    // it began, its commits whole.
    bool stopAsked_ = false;
    std::optional<bool> crazyAsked_;
    bool turnYielded_ = false;  // the input that came during the last task has had its turn

    std::map<SeasonPhase, QGroupBox*> frames_;
    std::map<SeasonPhase, QWidget*> taskParts_;  // a frame's task buttons
    std::map<std::pair<SeasonPhase, Task>, QPushButton*> taskButtons_;
    QLabel* lblWeek_ = nullptr;
    QWidget* notes_ = nullptr;
    QWidget* notesRoom_ = nullptr;  // over the week's tasks while a note shows
    QGroupBox* framLoading_ = nullptr;
    QLabel* lblLoading_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* lblSimProgress_ = nullptr;
    QWidget* framPending_ = nullptr;
    QLabel* lblPending_ = nullptr;
    QCheckBox* chkHyper_ = nullptr;
    TaskInputGate* inputGate_ = nullptr;
    // When the step note paints next.
    std::function<long long()> noteClock_;
    NotePacing notePacing_;

    QComboBox* cmbEvtMonth_ = nullptr;
    QLabel* lblEvtHeading_ = nullptr;
    std::array<QPushButton*, 42> days_{};
    std::array<double, 42> dayDates_{};
    QLabel* lbleventDesc_ = nullptr;
    QLabel* lblEvtWeek_ = nullptr;
    QLabel* lblEvtStatus_ = nullptr;
    QComboBox* cmbSchedRnd_ = nullptr;
    QTableWidget* flexFixturesPanel_ = nullptr;
    QTableWidget* flexInjuryPanel_ = nullptr;
    QTableWidget* flexReportPanel_ = nullptr;
    std::map<std::string, QLabel*> treeLabels_;
    QLabel* lblpreWinner_ = nullptr;
    QLabel* lblGrannyWinner_ = nullptr;
    QGroupBox* ladderPanel_ = nullptr;
    QTableWidget* flexSeason_ = nullptr;
    QTableWidget* flexSeasonAdv_ = nullptr;
    QLabel* advLadderTab_ = nullptr;
    QLabel* ladderTab_ = nullptr;
    std::map<int, std::vector<QWidget*>> groups_;
    long long christmasTold_ = -1;  // the Christmas week last told of
};

}  // namespace quendara
