#pragma once

// "Development": one club at a time, its players' Plim points and levels,
// their ratings against the season's start, and the week's level-ups by
// level, beside the table of level targets. Only reads.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "development/DevelopmentViews.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace quendara {

class DevelopmentForm final : public QDialog {
    Q_OBJECT
public:
    explicit DevelopmentForm(DevelopmentSource source, QWidget* parent = nullptr);
    ~DevelopmentForm() override;

    QString club() const;
    void chooseClub(const QString& club);

private:
    void drawView();
    void showPlim();
    void showRatings();
    void showLevelUps();
    void applySize();
    void showOnly(QTableWidget* grid);
    void openSummary();
    int sizeChoice() const;

    DevelopmentSource source_;
    std::unique_ptr<DevelopmentFigures> figures_;
    Grid plim_, ratings_, levelUps_;
    QComboBox* cmbTeam_ = nullptr;
    QRadioButton* optPlim_ = nullptr;
    QRadioButton* optRatings_ = nullptr;
    QRadioButton* optLevelUps_ = nullptr;
    QCheckBox* chkShowImpr_ = nullptr;
    QComboBox* cmbSize_ = nullptr;
    QPushButton* cmdLevelUps_ = nullptr;
    QTableWidget* flexDisplay_ = nullptr;
    QTableWidget* flexRatings_ = nullptr;
    QTableWidget* flexLevelUps_ = nullptr;
    QTableWidget* flexPlim_ = nullptr;
    QLabel* lblMessage_ = nullptr;
    QStackedWidget* grids_ = nullptr;
    QTableWidget* current_ = nullptr;  // the grid of the view shown
};

}  // namespace quendara
