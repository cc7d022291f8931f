#pragma once

// Form66, "Quendara - Practice": one match between two clubs of a roster
// list, outside any career. Begin checks the choices, then hands the match
// to the team selection and the game form; the form hides meanwhile and
// comes back when they have gone.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "data/ui/Prompts.h"
#include "matchday/PracticeSetup.h"
#include "matchday/ui/PracticeFlow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace quendara {

class Random;

struct PracticeFormContext {
    std::filesystem::path gameFolder;
    Settings settings;  // the program's; the chosen file is loaded over a copy
    PracticeOpeners openers;
    // How the form tells the player; a test's scripted player reads it.
    Prompts* prompts = &qtPrompts();
};

class PracticeForm : public QWidget {
    Q_OBJECT
public:
    PracticeForm(PracticeFormContext context, Random& random, QWidget* parent = nullptr);

    // The choices as the controls hold them.
    PracticeChoices choices() const;
    // Begin: checks, set-up, then the team selection.
    void begin();
    // The match Begin set up last.
    const std::optional<PracticeMatch>& lastMatch() const { return match_; }

private:
    QGroupBox* buildTeams();
    QGroupBox* buildMatch();
    void getTeamLists();
    void getTeams();
    void getSettings();
    void showRanks(int side);
    void chooseRandom(int side);
    void comeBack();

    PracticeFormContext context_;
    Random& random_;
    bool ready_ = false;
    std::vector<PracticeClub> clubs_;
    std::vector<std::optional<ClubRanks>> ranks_;
    std::optional<PracticeMatch> match_;

    QComboBox* cmbTeamlist_ = nullptr;
    std::array<QComboBox*, 2> cmbTeam_{};
    QComboBox* ground_ = nullptr;
    QComboBox* sky_ = nullptr;
    QComboBox* temp_ = nullptr;
    QComboBox* wind_ = nullptr;
    QComboBox* cTime_ = nullptr;
    QComboBox* gameType_ = nullptr;
    QComboBox* teamsToCoach_ = nullptr;
    QComboBox* cmbSettings_ = nullptr;
    QCheckBox* chkHealth_ = nullptr;
    QCheckBox* chkConfidence_ = nullptr;
    QCheckBox* chkInjuries_ = nullptr;
    QCheckBox* chkReports_ = nullptr;
    QCheckBox* chkHGround_ = nullptr;
    std::array<std::array<QLabel*, kRankKinds>, 2> rankLabels_{};
};

}  // namespace quendara
