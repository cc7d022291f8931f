#pragma once

// "Stats to Ratings" (frmStatstoRatings): chooses a statistics database and
// a table of it, maps its columns, lists the roster list's players the
// statistics miss (repaired with "Fix Names") and converts. Nothing is
// open until "Import Stats". Open it modally.

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"
#include "editors/players/StatsToRatings.h"
#include "editors/ui/FixNamesForm.h"

class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quendara {

class Random;

// Opens the name fixer over the names chosen.
using FixNamesOpener = std::function<void(QWidget* parent, const FixNamesRequest& request)>;

class StatsToRatingsForm : public QDialog {
    Q_OBJECT
public:
    // `defaultList`: the settings' roster list, chosen at start.
    StatsToRatingsForm(std::filesystem::path gameFolder, std::string defaultList, Random& random,
                       QWidget* parent = nullptr, Prompts& prompts = qtPrompts(), FixNamesOpener openFixNames = {});

    const std::filesystem::path& statsDb() const { return statsDb_; }
    // The mapping the 28 lists hold.
    StatMapping mapping() const;
    const std::vector<std::string>& missing() const { return missing_; }

private:
    void buildMapStats(QHBoxLayout* root);
    void buildMapPlayers(QHBoxLayout* root);
    void getRosters();
    void importStats();
    void getTables();
    void fillRatings();
    void fillMapSources();
    void mapPlayers();
    void fixNames();
    void changeRatings();
    void reset(ResetGroup group);
    void updateButtons();
    std::optional<std::filesystem::path> listDb() const;
    void fail(const std::exception& e);
    void tell(const QString& text, Prompts::Icon icon);

    std::filesystem::path gameFolder_;
    Random& random_;
    Prompts& prompts_;
    FixNamesOpener openFixNames_;
    std::filesystem::path statsDb_;  // empty until "Import Stats"
    std::string mappedTable_;        // the table the mapping lists were filled from
    std::vector<std::string> missing_;

    QLabel* lblImportFileName_ = nullptr;
    QComboBox* cmbTable_ = nullptr;
    QComboBox* cmbTeamList_ = nullptr;
    QComboBox* cmbMapIn_ = nullptr;
    QComboBox* cmbMapSource_ = nullptr;
    QPushButton* cmdMatch_ = nullptr;
    QPushButton* cmdMapPlayers_ = nullptr;
    QPushButton* cmdRatings_ = nullptr;
    std::array<QPushButton*, 3> resets_{};
    QGroupBox* framMap_ = nullptr;
    QGroupBox* framMap2_ = nullptr;
    std::array<QComboBox*, kMappedStats> lists_{};
    QLineEdit* txtDispLimit_ = nullptr;
    QLineEdit* txtShotsLimit_ = nullptr;
    QLineEdit* txtGamesLimit_ = nullptr;
    QCheckBox* chkTotals_ = nullptr;
    QListWidget* lstMissingPlayers_ = nullptr;
};

}  // namespace quendara
