#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "career/records/CoachRecord.h"
#include "data/ui/Prompts.h"
#include "stats/CareerFiles.h"
#include "stats/CoachScoreSummary.h"

class QComboBox;
class QLabel;
class QStackedWidget;

namespace quendara::stats {

// Form36, "Coach Score": the user's score season by season, worked out
// from the coach record when the screen opens.
class CoachScoreForm : public QDialog {
    Q_OBJECT
public:
    CoachScoreForm(CareerFiles files, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Shows season k (season year - start year) and the summary.
    void loadData(int k);
    void nextPage();
    void previousPage();

    int page() const;  // 1..7
    QString pageTitle() const;
    QComboBox* seasonList() const { return cmbYear_; }
    QString amountText(int category) const;
    QString scoreText(int category) const;
    QString summary(const char* name) const;  // "This Year", "Total", "Average", "%"
    QString rosterScore() const;

private:
    CareerFiles files_;
    Prompts& prompts_;
    std::optional<CoachRecord> record_;
    CoachSummary summary_;

    QStackedWidget* pages_;
    QComboBox* cmbYear_;
    std::vector<QLabel*> amounts_;
    std::vector<QLabel*> scores_;
    QLabel* lblRosterScore_;
    QLabel* lblYearScore_;
    QLabel* lblTotalScore_;
    QLabel* lblAverageScore_;
    QLabel* lblPerScore_;
};

}  // namespace quendara::stats
