#pragma once

#include <QDialog>

#include "data/ui/Prompts.h"
#include "stats/CareerHistory.h"

class QComboBox;
class QLabel;

namespace quendara::stats {

class StatsGrid;

// Form31, "Career History": premiers, medal winners, a club's seasons, past
// drafts, awards, teams of the year and club champions of the career.
class CareerHistoryForm : public QDialog {
    Q_OBJECT
public:
    CareerHistoryForm(CareerFiles files, DraftReader readDraft, Prompts& prompts = qtPrompts(),
                      QWidget* parent = nullptr);

    // Selects a category as the user would; "" is "Premiers".
    void getStat(const QString& category);
    void chooseCategory(const QString& category);
    void chooseInfo(const QString& entry);

    QComboBox* categoryList() const { return cmbData_; }
    QComboBox* infoList() const { return cmbInfo_; }
    QLabel* infoLabel() const { return lblInfo_; }
    StatsGrid* grid() const { return grid_; }

private:
    void show(const HistoryTable& table);

    CareerFiles files_;
    DraftReader readDraft_;
    Prompts& prompts_;
    bool filling_ = false;

    QComboBox* cmbData_;
    QComboBox* cmbInfo_;
    QLabel* lblInfo_;
    StatsGrid* grid_;
};

}  // namespace quendara::stats
