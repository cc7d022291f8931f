#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "market/ContractFinance.h"
#include "market/ContractResign.h"
#include "market/ui/TradeForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTableWidget;
class QGroupBox;
class QHBoxLayout;

#include "data/ui/PlayerScreen.h"

namespace quendara {

// "Player Resign Summary" (frmResignSummary): the computer clubs' signings
// of the week, grouped by club in signing order.
class ResignSummaryForm : public QDialog {
    Q_OBJECT
public:
    explicit ResignSummaryForm(std::vector<ResignEntry> entries, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_ = nullptr;
};

// "Finances" (frmFinances): any club's players and contracts, the payroll
// of six seasons against the cap and a season's salary slots. Read only.
struct FinancesSetup {
    std::filesystem::path careerFolder;
    std::filesystem::path rosterFolder;
    std::vector<std::string> teamNames;  // clubs at 1..n
    std::string userClub;
    int baseYear = 0;  // the season contract years count from
    double weekDate = 0;
    double salaryCap = 6000000;
    // The first season shown, the career's own; 0 shows from baseYear. A
    // later one leaves out the seasons the contracts have passed.
    int firstYear = 0;
};

class FinancesForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = 50;
    explicit FinancesForm(FinancesSetup setup, QWidget* parent = nullptr);

    void loadData(const std::string& club);
    void showSlots(int year);
    QTableWidget* players() const { return flexContracts_; }
    QTableWidget* finance() const { return flexFinance_; }
    QTableWidget* slotGrid() const { return flexSlot_; }

private:
    FinancesSetup setup_;
    std::string club_;
    QComboBox* cmbTeam_ = nullptr;
    QComboBox* cmbYear_ = nullptr;
    QTableWidget* flexContracts_ = nullptr;
    QTableWidget* flexFinance_ = nullptr;
    QTableWidget* flexSlot_ = nullptr;
};

// The club record's contract groups, kept above this layer.
struct ContractGroups {
    std::vector<std::string> names;    // from 0, "ALL"
    std::vector<std::string> queries;  // stored texts; never run
};
struct ContractGroupStore {
    std::function<ContractGroups()> load;
    std::function<void(const ContractGroups&)> save;
};

// "Player Contracts" (frmContracts): the user's club's players coloured by
// mood, a player's current, pending and proposed contract, the payroll of
// six seasons, a season's salary slots and named groups of players.
class ContractsForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = 44;
    ContractsForm(ContractWeek setup, double weekDate, bool lastSigningWeek, ContractGroupStore groups,
                  Prompts& dialogs, QWidget* parent = nullptr);

    int baseYear() const { return baseYear_; }
    void showGroup(int index);
    void showPlayer(const std::string& name);
    void chooseEndYear(int year);
    void acceptContract();
    void saveGroup(const std::string& groupName, const std::vector<std::string>& players);
    void removeGroup(int index);
    void showSlots(int year);
    QTableWidget* grid() const { return flexContracts_; }
    QTableWidget* finance() const { return flexFinance_; }
    QTableWidget* slotGrid() const { return flexSlot_; }
    QComboBox* groupCombo() const { return cmbGroup_; }
    QLabel* newSalary() const { return lblnewSalary_; }
    QPushButton* acceptButton() const { return cmdAccept_; }
    // The shown player's game-by-game statistics, beside his new contract.
    void setPlayerScreen(PlayerScreen open);

    void done(int result) override;

private:
    // The constructor's parts, each building its controls and their wiring.
    QHBoxLayout* buildGroupRow();
    void buildCreateGroup();
    QGroupBox* buildDetails();
    QHBoxLayout* buildYearRow();
    void layOut(QHBoxLayout* groupRow, QGroupBox* details, QHBoxLayout* yearRow);

    void reloadTables();
    void fillFinance();
    void loadGroups();

    ContractWeek setup_;
    double weekDate_ = 0;
    ContractGroupStore store_;
    Prompts& dialogs_;
    int baseYear_ = 0;
    std::vector<ContractDemand> demands_;
    ContractGroups groups_;
    int currentGroup_ = 0;
    std::string shownPlayer_;
    std::int32_t newSalary_ = 0;  // the asking salary shown

    QTableWidget* flexContracts_ = nullptr;
    QTableWidget* flexFinance_ = nullptr;
    QTableWidget* flexSlot_ = nullptr;
    QComboBox* cmbGroup_ = nullptr;
    QComboBox* cmbYear_ = nullptr;
    QGroupBox* framCreateGroup_ = nullptr;
    QLineEdit* txtGroupName_ = nullptr;
    QListWidget* lstGroupAdd_ = nullptr;
    QListWidget* lstGroup_ = nullptr;
    QLabel *lblMood_ = nullptr, *lblcurrentYears_ = nullptr, *lblcurrentSalary_ = nullptr, *lblpendYears_ = nullptr,
           *lblpendSalary_ = nullptr, *lblnewPlayer_ = nullptr, *lblnewYears_ = nullptr, *lblnewSalary_ = nullptr;
    QSpinBox* scrollYears_ = nullptr;
    QLabel* lblSalaryNote_ = nullptr;  // why no salary is asked
    int signedThrough_ = 0;            // the last season the shown player is signed for
    QPushButton* cmdAccept_ = nullptr;
    QPushButton* imgStats_ = nullptr;
    PlayerScreen playerScreen_;
};

}  // namespace quendara
