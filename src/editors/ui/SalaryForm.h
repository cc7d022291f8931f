#pragma once

// "Salary Cap Management": sets a club's salaries to the payroll's shape
// under a chosen cap.

#include <QWidget>
#include <filesystem>
#include <memory>

#include "data/ui/Prompts.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

namespace quendara {

class Random;

class SalaryForm : public QWidget {
    Q_OBJECT

public:
    explicit SalaryForm(std::filesystem::path gameFolder, Random& random, QWidget* parent = nullptr,
                        Prompts& prompts = qtPrompts());
    ~SalaryForm() override;

private:
    void getRosters();
    void loadSlot();
    void showTeam();
    void applyTeam();
    void applyAll();
    std::filesystem::path slotFolder() const;

    std::filesystem::path gameFolder_;
    Random& random_;
    Prompts& prompts_;
    // Sum of the salaries shown since the last apply.
    double totalSalary_ = 0;

    QComboBox* cmbTeamList_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QLineEdit* txtSalary_ = nullptr;
    QLineEdit* txtCapPer_ = nullptr;
    QLineEdit* txtVariation_ = nullptr;
    QLineEdit* txtMinValue_ = nullptr;
    QCheckBox* chkRookieMin_ = nullptr;
    QCheckBox* chkYears_ = nullptr;
    QTableWidget* flexSalary_ = nullptr;
};

}  // namespace quendara
