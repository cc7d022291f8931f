#pragma once

// frmPlayerFactory, "List Management": makes players one at a time on a
// model (a player of any roster list or a template), saves them into a
// list or as templates, deletes lists, clubs and players and runs scripts.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/ui/Prompts.h"
#include "development/generation/FactoryInputs.h"
#include "development/generation/NameDraws.h"
#include "editors/factory/FactoryChanges.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QVBoxLayout;

namespace quendara {

class PlayerFactory;
class Random;

class PlayerFactoryForm : public QWidget {
    Q_OBJECT

public:
    PlayerFactoryForm(std::filesystem::path gameFolder, Random& random, QWidget* parent = nullptr,
                      Prompts& prompts = qtPrompts());
    ~PlayerFactoryForm() override;

    // What the controls hold now, and putting a state into them. A rating
    // or Plim box the state would not change keeps its text as typed, unless
    // `keepTyped` is false.
    FactoryInputs formState() const;
    void showState(const FactoryInputs& form, bool keepTyped = true);

protected:
    // Closing asks first when a save would write something typed or chosen
    // since the last load or save.
    void closeEvent(QCloseEvent* event) override;

private:
    // The list a save goes into, as chosen: a list, or "NEW" with its name.
    struct SaveChoice {
        std::string choice;
        std::string newName;
    };

    void buildLeft(QVBoxLayout* column);
    void buildSkills(QVBoxLayout* column);
    void buildDetails(QVBoxLayout* column);
    void buildDevelopment(QVBoxLayout* column);
    void buildSave(QVBoxLayout* column);
    void fillForms();
    void getRosters();
    void getTeams();
    void getPlayers();
    void getTemplates();
    void loadPlayer();
    void applyTemplate();
    void changeState(const std::function<void(FactoryInputs&)>& change);
    void readIntoState(const std::function<std::vector<std::string>(FactoryInputs&)>& read);
    void clearAll();
    void autoFill();
    // The form as a save reads it; throws FactoryError for a box it refuses.
    FactoryInputs checkedState() const;
    TypedBoxes typedBoxes() const;
    // True when the player was saved.
    bool save(bool asTemplate);
    void runScript();
    void deleteList();
    void deleteTeam();
    void deletePlayer();
    void showView();
    std::optional<SaveChoice> saveChoice();
    void warn(const QString& title, const QString& text);
    // Chooses the club in the details panel's list, adding it when the list
    // lacks it.
    void showClub(const std::optional<std::string>& club);
    FactorySnapshot snapshot() const;
    // What a save would write now becomes what closing compares against.
    void rememberSaved();
    bool changed() const;
    // Unsaved changes are saved, dropped or kept, as the player answers;
    // false when he keeps them (or their save was refused).
    bool settledChanges();

    std::filesystem::path gameFolder_;
    Random& random_;
    Prompts& prompts_;
    std::optional<NameLists> names_;
    std::optional<LocationTables> locations_;
    // Why the name lists or town tables could not be read, if they could not.
    std::string tablesProblem_;
    std::unique_ptr<PlayerFactory> factory_;
    // The model's values the sliders scale.
    std::array<int, kRatingBoxes> baseValues_{};
    // The form as last loaded or saved.
    FactorySnapshot saved_;

    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QComboBox* cmbPlayer_ = nullptr;
    QComboBox* cmbTemplates_ = nullptr;
    QCheckBox* chkSkills_ = nullptr;
    QCheckBox* chkDetails_ = nullptr;
    QCheckBox* chkDev_ = nullptr;
    QSlider* slSkill_ = nullptr;
    QSlider* slVar_ = nullptr;
    std::array<QSlider*, kSectionSliders> sections_{};
    std::array<QLineEdit*, kRatingBoxes> ratings_{};
    QSlider* scPotential_ = nullptr;
    QSlider* scGames_ = nullptr;
    std::array<QSlider*, 8> impr_{};
    std::array<QLineEdit*, 8> plim_{};
    QComboBox* cmbPTeam_ = nullptr;
    QLineEdit* txtPTeam_ = nullptr;
    QComboBox* cmbPHeight_ = nullptr;
    QComboBox* cmbPWeight_ = nullptr;
    QComboBox* cmbPDay_ = nullptr;
    QComboBox* cmbPMonth_ = nullptr;
    QComboBox* cmbPYear_ = nullptr;
    QComboBox* cmbLineup_ = nullptr;
    QComboBox* cmbContract_ = nullptr;
    QComboBox* cmbSalary_ = nullptr;
    QComboBox* cmbNo_ = nullptr;
    QComboBox* cmbDebut_ = nullptr;
    QComboBox* cmbState_ = nullptr;
    QLineEdit* txtTown_ = nullptr;
    QComboBox* cmbPType_ = nullptr;
    QComboBox* cmbPPreferred_ = nullptr;
    QComboBox* cmbPSecondary_ = nullptr;
    QComboBox* cmbPThird_ = nullptr;
    QComboBox* cmbPKey_ = nullptr;
    QComboBox* cmbPTargetYear_ = nullptr;
    QComboBox* cmbSaveSlot_ = nullptr;
    QLabel* lblnewslot_ = nullptr;
    QLineEdit* txtSaveSlot_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtTemplate_ = nullptr;
    QCheckBox* chkOverride_ = nullptr;
    QRadioButton* optSkills_ = nullptr;
    QRadioButton* optPlayerDetails_ = nullptr;
    QRadioButton* optDev_ = nullptr;
    QGroupBox* fraSkills_ = nullptr;
    QGroupBox* fraAdvanced_ = nullptr;
    QGroupBox* fraDetails_ = nullptr;
    QGroupBox* fraDev_ = nullptr;
};

}  // namespace quendara
