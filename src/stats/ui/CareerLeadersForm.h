#pragma once

#include <QDialog>

#include "data/ui/Prompts.h"
#include "stats/CareerLeaders.h"

class QComboBox;

namespace quendara::stats {

class StatsGrid;

// frmCareerLeaders, "All Time Player Leaders": the career's players ranked
// by their career totals in one statistic.
class CareerLeadersForm : public QDialog {
    Q_OBJECT
public:
    CareerLeadersForm(CareerFiles files, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Fills the season list and opens on `category`, 100 players, from the
    // first season.
    void seasonBox(const QString& category);
    // Refills the grid from the four lists.
    void refresh();

    QComboBox* categoryList() const { return cmbData_; }
    QComboBox* amountList() const { return cmbFilter_; }
    QComboBox* startList() const { return cmbStartYear_; }
    StatsGrid* grid() const { return grid_; }

private:
    CareerFiles files_;
    Prompts& prompts_;
    bool filling_ = false;

    QComboBox* cmbData_;
    QComboBox* cmbFilter_;
    QComboBox* cmbStartYear_;
    QComboBox* cmbView_;
    StatsGrid* grid_;
};

}  // namespace quendara::stats
