#pragma once

// The round screen, captioned "Match Screen" (Form61): the week's matches,
// one row each, played one after another. The user's match is coached on the
// game form; every other match plays hidden, a quarter per turn of the event
// loop, while its row fills in. Beside the list: the odds of the week's
// matches, and in the season and the finals the media votes and crowds of
// those played. The round itself (rows, storing, resuming) lives in
// MatchRound.

#include <QDialog>
#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "career/round/MatchRound.h"
#include "career/round/RoundScreenTables.h"
#include "career/week/WeekTaskTable.h"
#include "data/ui/Prompts.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QGroupBox;
class QGridLayout;

namespace quendara {

class RoundScreenForm;

// What the screen opens; each has the game's own by default, tests replace
// them.
struct RoundScreenSeams {
    Prompts* prompts = &qtPrompts();
    // The user's match of `row`: the team selection, then the game form.
    // `done` runs once the game form (or the selection, left unaccepted)
    // has gone; a played match has been stored through round().finish.
    std::function<void(RoundScreenForm&, int row, std::function<void()> done)> userMatch;
    // "Game Stats" from a row's club labels, at that row's match.
    std::function<void(QWidget*, int row, bool away)> gameStats;
    // The preview of a row's match.
    std::function<void(QWidget*, int row)> preview;
    // The ground outline; read from the game folder when not given.
    std::optional<OvalOutline> outline;
    // The statistics browser over the team selection (the picture beside the
    // picked player); without it the picture is not shown.
    std::function<void(QWidget* owner)> openStats;
};

class RoundScreenForm : public QDialog {
    Q_OBJECT
public:
    RoundScreenForm(CareerState& state, std::filesystem::path gameRoot, Settings& settings, Random& random,
                    RoundScreenSeams seams = {}, QWidget* parent = nullptr);
    ~RoundScreenForm() override;

    // Builds the rows and panels for the current week; under a simulation
    // automatic play starts. A week that cannot be read is reported.
    void initMatches();

    MatchRound& round() { return *round_; }
    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    const std::filesystem::path& gameRoot() const { return gameRoot_; }
    const RoundScreenSeams& seams() const { return seams_; }

    // The row's play image.
    void playRow(int row);
    // The sim image: automatic play.
    void simClick();
    // The close image: refused while a match runs.
    void closeClick();

    // Every match of the week played (a week that could not be read is not).
    bool roundComplete() const { return loaded_ && round_->roundComplete(); }
    bool matchRunning() const { return running_; }
    bool autoPlaying() const;
    // The note under the odds grid (files that could not be read).
    QString oddsNote() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillMissingSeams();
    void keepRowColumns();
    void buildRows();
    void showRow(int row);
    void showPlayImages();
    void lockControls();
    void unlockControls();
    void loadPanels();
    void fillGrid(QTableWidget* grid, const Grid& table);
    void hiddenTick();
    void autoTick();
    void matchDone();
    void commitPlayed();
    void showFailure(const std::exception& e, const QString& lead = {});

    struct RowWidgets {
        QWidget* box = nullptr;
        QLabel* home = nullptr;
        QLabel* away = nullptr;
        std::array<QLabel*, 9> homeScores{};  // goals and behinds at each break, then the total
        std::array<QLabel*, 9> awayScores{};
        QPushButton* info = nullptr;
        QPushButton* play = nullptr;
    };

    CareerState& state_;
    std::filesystem::path gameRoot_;
    Settings& settings_;
    Random& random_;
    RoundScreenSeams seams_;
    std::unique_ptr<MatchRound> round_;
    bool loaded_ = false;
    bool running_ = false;

    std::vector<RowWidgets> rows_;
    QGroupBox* panelMatch_ = nullptr;
    QGridLayout* rowGrid_ = nullptr;
    QLabel* lblWeekInfo_ = nullptr;
    QLabel* lblrndInfo_ = nullptr;
    QLabel* lblmatch_ = nullptr;
    QProgressBar* proggamefill_ = nullptr;
    QGroupBox* panelOdds_ = nullptr;
    QGroupBox* panelVotes_ = nullptr;
    QGroupBox* panelCrowds_ = nullptr;
    QTableWidget* flexOddsPanel_ = nullptr;
    QTableWidget* flexVotesPanel_ = nullptr;
    QTableWidget* flexCrowdsPanel_ = nullptr;
    QLabel* oddsNote_ = nullptr;
    QPushButton* imgSimNormal_ = nullptr;
    QPushButton* imgCloseNormal_ = nullptr;
    QTimer* hiddenQuarterTimer_ = nullptr;
    QTimer* autoPlayTimer_ = nullptr;
};

// The "Play Weeks Games" task's user half: the match screen, modal. True
// when every match of the week has been played (the step then counts).
// Under crazy sim the round plays with no window.
UserForm roundScreenTask(RoundScreenSeams seams = {});

}  // namespace quendara
