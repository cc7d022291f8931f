#pragma once

// The season history screens the career portal opens: season data (Form69),
// league leaders (Form71) and best performances (frmBest). Each reads one
// season of the career chosen from the shared season list.

#include <QDialog>
#include <array>
#include <string>

#include "data/ui/Prompts.h"
#include "stats/BrowserData.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace quendara::stats {

class StatsGrid;

class SeasonDataForm : public QDialog {
    Q_OBJECT
public:
    explicit SeasonDataForm(BrowserData data, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Fills the season list and opens on "CURRENT", every club and type,
    // and `category` ("Game Results" when empty).
    void seasonBox(const std::string& category);

    // What the controls do.
    void choose(QComboBox* list, const QString& text);
    void chooseQuarter(int quarter);  // 1-4, 0 the final score, -1 "All"
    void refresh();

    QComboBox* clubList() const { return cmbTeam_; }
    QComboBox* seasonList() const { return cmbYear_; }
    QComboBox* dataList() const { return cmbData_; }
    QComboBox* typeList() const { return cmbView_; }
    StatsGrid* grid() const { return grid_; }
    QGroupBox* scoresFrame() const { return frmScores_; }
    QGroupBox* crowdFrame() const { return frmCrowd_; }
    QLabel* injuryNote() const { return lblinjury_; }
    // Summary labels: total, average, high, low; For then Against.
    const std::array<QLabel*, 8>& scoreLabels() const { return scores_; }
    const std::array<QLabel*, 2>& scoreHeadings() const { return scoreHeads_; }
    // Total, average, high, low.
    const std::array<QLabel*, 4>& crowdLabels() const { return crowdValues_; }

private:
    BrowserData data_;
    Prompts& prompts_;
    bool loading_ = false;
    int quarter_ = 0;
    bool allColumns_ = false;

    QComboBox* cmbTeam_;
    QComboBox* cmbYear_;
    QComboBox* cmbData_;
    QComboBox* cmbView_;
    QGroupBox* frmScores_;
    QGroupBox* frmCrowd_;
    QLabel* lblinjury_;
    StatsGrid* grid_;
    std::array<QLabel*, 8> scores_{};
    std::array<QLabel*, 2> scoreHeads_{};
    std::array<QLabel*, 4> crowdValues_{};
};

class LeadersForm : public QDialog {
    Q_OBJECT
public:
    explicit LeadersForm(BrowserData data, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Opens on "CURRENT", "Player Totals", the top 50 and `category`
    // ("Goals" when empty).
    void seasonBox(const std::string& category);
    void choose(QComboBox* list, const QString& text);
    void refresh();

    QComboBox* typeList() const { return cmbTeam_; }
    QComboBox* seasonList() const { return cmbYear_; }
    QComboBox* dataList() const { return cmbData_; }
    QComboBox* amountList() const { return cmbView_; }
    StatsGrid* grid() const { return grid_; }

private:
    BrowserData data_;
    Prompts& prompts_;
    bool loading_ = false;
    QComboBox* cmbTeam_;
    QComboBox* cmbYear_;
    QComboBox* cmbData_;
    QComboBox* cmbView_;
    StatsGrid* grid_;
};

class BestForm : public QDialog {
    Q_OBJECT
public:
    explicit BestForm(BrowserData data, Prompts& prompts = qtPrompts(), QWidget* parent = nullptr);

    // Opens on "CURRENT" and `category` ("Goals" when empty).
    void seasonBox(const std::string& category);
    void choose(QComboBox* list, const QString& text);
    void refresh();

    QComboBox* seasonList() const { return cmbStartYear_; }
    QComboBox* dataList() const { return cmbData_; }
    StatsGrid* grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPlayers();

    BrowserData data_;
    Prompts& prompts_;
    bool loading_ = false;
    QComboBox* cmbStartYear_;
    QComboBox* cmbData_;
    StatsGrid* grid_;
    // What the players' column needs on one line.
    int playersWidth_ = 0;
};

}  // namespace quendara::stats
