#pragma once

// The in-match player card of a coached side: the player's figures of the
// match, his key-position role and three panels (zone presence, defensive
// aggression, kick-outs). It floats over the ground; its header drags it.
// Each control acts only on the user's own click: opening the card and
// loading a panel change nothing in the match.

#include <QFrame>
#include <QPoint>
#include <array>
#include <string>

#include "data/records/PlayerRecord.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/Prompts.h"
#include "match/engine/Side.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QVBoxLayout;

namespace quendara {

struct MatchState;

class PlayerPopUp : public QFrame {
    Q_OBJECT
public:
    enum class Panel { None, Area, Defending, KickOut };

    explicit PlayerPopUp(QWidget* parent, Prompts& prompts = qtPrompts());

    // The match whose players the card changes, and the presets table.
    void setMatch(MatchState* state, const AreaTable* presets) {
        state_ = state;
        presets_ = presets;
    }
    // Shows the card for the player of a slot label: his side, the name on
    // the label and the group's position name ("Inter" for the bench).
    void open(Side side, const std::string& name, const std::string& position);

    const std::string& cardPlayerName() const { return name_; }
    const std::string& cardPosition() const { return position_; }
    Side cardSide() const { return side_; }
    Panel panel() const { return panel_; }

    void openAreaPanel();
    void openDefendingPanel();
    void openKickOutPanel();

    // The ">" caption while the statistics card is closed, "<" while open.
    void setStatsShown(bool shown);

    // The Accept button's box that got the focus when it refused, -1 none.
    int refusedBox() const { return refusedBox_; }

signals:
    // The user changed a player: the side's line-up display is stale.
    void changed(quendara::Side);
    // The ">" button: the statistics card beside the pop-up.
    void statsToggled();
    // The "X": the card and its statistics card close.
    void closed();
    // Dragged by its header.
    void moved();

protected:
    bool eventFilter(QObject*, QEvent*) override;

private:
    QVBoxLayout* buildLeftColumn();
    void buildDefendingPanel();
    void buildAreaPanel();
    void buildKickOutPanel();
    void showPanel(Panel);
    int entry() const;
    void loadAggression();
    void aggressionEdited(const QString&);
    void acceptAggression();
    void loadArea();
    void showPreset();
    void presetChosen(int index);
    void acceptArea();
    std::array<std::string, 5> areaTexts() const;
    void setAreaBoxes(const AreaSet&);
    void keyClicked();
    void kickOutChosen(int which);

    MatchState* state_ = nullptr;
    const AreaTable* presets_ = nullptr;
    std::string name_;
    std::string position_;
    Side side_ = Side::Team1;
    Panel panel_ = Panel::None;
    // Accept stores the boxes as the user's set only while they show his
    // current set or a preset, not after the Default button.
    bool areaPanelDefault_ = true;
    bool syncing_ = false;
    int refusedBox_ = -1;
    Prompts& prompts_;
    bool dragging_ = false;
    QPoint dragFrom_;

    QLabel* header_ = nullptr;
    std::array<QLabel*, 5> counts_{};
    QGroupBox* key_ = nullptr;
    QRadioButton* optKey_ = nullptr;
    QRadioButton* optNoKey_ = nullptr;
    QPushButton* tabArea_ = nullptr;
    QPushButton* tabDefending_ = nullptr;
    QPushButton* tabKickOut_ = nullptr;
    QPushButton* showStats_ = nullptr;
    QFrame* def_ = nullptr;
    QLineEdit* txtAgression_ = nullptr;
    QSlider* sliAgression_ = nullptr;
    QFrame* area_ = nullptr;
    QComboBox* presetsBox_ = nullptr;
    std::array<QLineEdit*, 5> boxes_{};
    QFrame* kickOut_ = nullptr;
};

}  // namespace quendara
