#pragma once

// "Player Stats": one club's 22 with their match statistics and kicks and
// handballs per quarter, or the match's minutes per zone ("Plim"). Opened
// from the game form during and after a match; closing it discards it.

#include <QWidget>
#include <array>
#include <functional>

#include "match/engine/MatchState.h"
#include "match/screen/MatchStatsTables.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace quendara {

class MatchEventLog;
class ClickableCaption;

class PlayerStatsForm final : public QWidget {
    Q_OBJECT
public:
    PlayerStatsForm(const MatchState& state, const MatchEventLog& log, Side side, QWidget* parent = nullptr);

    // Shows the form of the parent for the side, made afresh if none is open.
    static PlayerStatsForm* openPlayerStats(QWidget* parent, const MatchState& state, const MatchEventLog& log,
                                            Side side);

    // What "Give Best and Fairest Votes" opens; the label shows only with
    // one. It can be clicked once `ready` says the votes may be given (the
    // match's result stored); none: at once.
    void setClubVotes(std::function<void()> open, std::function<bool()> ready = {});
    // The link shown and enabled as the match now stands.
    void updateClubVotes();
    void showSide(Side side);
    void refresh();
    Side side() const { return side_; }
    const PlayerStatsTables& tables() const { return tables_; }

private:
    void showStats();
    void showPlim();
    void sortStats(int column);
    void sortPlim(int column);
    void fillStatsGrid();

    const MatchState& state_;
    const MatchEventLog& log_;
    Side side_;
    PlayerStatsTables tables_;
    std::function<void()> clubVotes_;
    std::function<bool()> clubVotesReady_;
    QRadioButton* optPlim_ = nullptr;
    QRadioButton* optStats_ = nullptr;
    QTableWidget* stats_ = nullptr;
    QTableWidget* plim_ = nullptr;
    QWidget* statsPanel_ = nullptr;
    QLabel* team_ = nullptr;
    QLabel* rushed_ = nullptr;
    QWidget* rushedRow_ = nullptr;
    QLabel* votes_ = nullptr;
    QTableWidget* ratings_ = nullptr;
    QWidget* groups_ = nullptr;
    QLabel* disposals_ = nullptr;
    QLabel* frees_ = nullptr;
};

}  // namespace quendara
