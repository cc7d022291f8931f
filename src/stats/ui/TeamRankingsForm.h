#pragma once

#include <QDialog>

#include "data/ui/Prompts.h"
#include "stats/CareerFiles.h"

class QComboBox;

namespace quendara::stats {

class StatsGrid;

// frmTeamRankings, "Team Rankings": each club's rank in six groups of
// ratings of its best 25 players, for the running or a finished season.
class TeamRankingsForm : public QDialog {
    Q_OBJECT
public:
    TeamRankingsForm(CareerFiles files, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // 0 for the running season, else a finished one.
    void fillData(int season);

    QComboBox* seasonList() const { return cmbYear_; }
    StatsGrid* grid() const { return grid_; }

private:
    CareerFiles files_;
    Prompts& prompts_;
    QComboBox* cmbYear_;
    StatsGrid* grid_;
};

}  // namespace quendara::stats
