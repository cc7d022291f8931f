#pragma once

// frmLineup, "Team Selection": the shown club's 22 on the ground, its three
// lists, the player card and the player search. Every rule lives in
// LineupEditor; this form shows it and forwards clicks.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/SeasonPhase.h"
#include "match/results/PlayerCard.h"
#include "match/results/PlayerSearch.h"
#include "matchday/LineupEditor.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace quendara {

class GroundView;

struct LineupFormContext {
    LineupEditorSetup setup;
    std::filesystem::path rosterFolder;
    CardSources card;
    SeasonPhase seasonPhase = SeasonPhase::None;
    int currentRound = 1;
    std::string matchDateText;
    // Replaces the files as the clubs' source (tests).
    LineupEditor::SourceOf source;
    // The computer's pick of a club (the "Auto" button).
    std::function<LineupNames(const std::string& club)> autoPick;
    // A match accepted: both 22s go to the match.
    std::function<void(const LineupEditor::MatchTeams&)> startMatch;
    // Shows a message box; tests record it.
    std::function<void(QWidget*, const QString& title, const QString& text, bool warning)> message;
};

class LineupForm : public QWidget {
    Q_OBJECT
public:
    explicit LineupForm(LineupFormContext context, QWidget* parent = nullptr);
    ~LineupForm() override;

    const LineupEditor& editor() const { return *editor_; }
    // The accept button: own club saves when valid, a match hands both on.
    void accept();
    // The right button on a player: fills the card.
    void showCard(const std::string& name);

private:
    void refresh();
    void fillList(QVBoxLayout* layout, std::vector<QLabel*>& labels, std::vector<QLabel*>* markers,
                  const std::vector<ListEntry>& entries, const char* name, const char* markerName,
                  std::optional<int> selected, const std::function<void(int, Qt::MouseButton)>& click);
    void openTab(int tab);
    void runSearch(int item);
    QWidget* buildCard();
    QWidget* buildLists();
    QWidget* buildSearch();

    LineupFormContext context_;
    std::unique_ptr<LineupEditor> editor_;
    GroundView* ground_ = nullptr;
    std::array<QLabel*, kLineupSlots> slots_{};
    QLabel* lblhometeam_ = nullptr;
    QLabel* lblawayteam_ = nullptr;
    QLabel* lblTeams_ = nullptr;
    QLabel* lbldate_ = nullptr;
    std::array<QPushButton*, 3> tabs_{};
    std::array<QWidget*, 3> frames_{};
    std::array<QVBoxLayout*, 3> listLayouts_{};
    std::vector<QLabel*> avail_, availMarkers_, unavail_, unavailMarkers_, rookies_;
    QLabel* cardName_ = nullptr;
    QLabel* cardPositions_ = nullptr;
    QLabel* cardAttrib_ = nullptr;
    QLabel* cardKey_ = nullptr;
    QLabel* cardNote_ = nullptr;
    QLabel* cardSeconds_ = nullptr;
    QLabel* seasonSwitch_ = nullptr;
    QLabel* currentSwitch_ = nullptr;
    bool cardSeasonPage_ = false;  // the card shows the last game first
    std::array<QLabel*, kCardRatings> ratings_{};
    std::array<QLabel*, kCardStats> stats_{};
    QComboBox* cmbSearch_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

}  // namespace quendara
