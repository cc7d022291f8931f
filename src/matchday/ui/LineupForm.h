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
#include "data/ui/Prompts.h"
#include "match/analysis/PlayerCard.h"
#include "match/analysis/PlayerSearch.h"
#include "matchday/LineView.h"
#include "matchday/LineupEditor.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quendara {

class GroundView;
class LinePicture;
class PlayerCardWidget;
class PlayerSearchPanel;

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
    // Asked before a match is handed on: a message keeps the form open.
    std::function<std::optional<std::string>(const LineupEditor::MatchTeams&)> checkMatch;
    // A match accepted: both 22s go to the match.
    std::function<void(const LineupEditor::MatchTeams&)> startMatch;
    // Opens the statistics browser over the form; `career` is false in a
    // practice match (the roster list's figures). No opener: no button.
    std::function<void(QWidget* owner, bool career)> openStats;
    // How the form tells the player; a test's scripted player reads it.
    Prompts* prompts = &qtPrompts();
};

class LineupForm : public QWidget {
    Q_OBJECT
public:
    explicit LineupForm(LineupFormContext context, QWidget* parent = nullptr);
    ~LineupForm() override;

    const LineupEditor& editor() const { return *editor_; }
    // The accept button: own club saves when valid, a match hands both on.
    void accept();
    // The right button on a player: fills card 3.
    void showCard(const std::string& name);
    const LineView& lineView() const { return lineView_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QString endsText() const;
    void fillList(QVBoxLayout* layout, std::vector<QLabel*>& labels, std::vector<QLabel*>* markers,
                  std::vector<std::array<QLabel*, 4>>& facts, const std::vector<ListEntry>& entries, const char* name,
                  const char* markerName, std::optional<int> selected,
                  const std::function<void(int, Qt::MouseButton)>& click);
    static QHBoxLayout* factsHeading(QWidget* parent);
    void openTab(int tab);
    void runSearch(int item);
    void fillCard(PlayerCardWidget* card, const std::string& name);
    void setZoomedIn(bool in);
    void showLine();
    void placeSearch();
    QHBoxLayout* buildHeading(bool own);
    QWidget* buildGround();
    QHBoxLayout* buildViewButtons();
    QHBoxLayout* buildButtons(bool own);
    QVBoxLayout* buildSide();
    QWidget* buildLists();
    QWidget* buildLineView();
    QWidget* buildStatsPanel();

    LineupFormContext context_;
    std::unique_ptr<LineupEditor> editor_;
    GroundView* ground_ = nullptr;
    std::array<QLabel*, kLineupSlots> slots_{};
    QLabel* lblhometeam_ = nullptr;
    QLabel* lblawayteam_ = nullptr;
    QLabel* lblTeams_ = nullptr;
    QLabel* lbldate_ = nullptr;
    QLabel* lblEnds_ = nullptr;
    std::array<QPushButton*, 3> tabs_{};
    std::array<QWidget*, 3> frames_{};
    std::array<QVBoxLayout*, 3> listLayouts_{};
    std::array<QLabel*, 3> emptyNotes_{};
    std::vector<QLabel*> avail_, availMarkers_, unavail_, unavailMarkers_, rookies_;
    // Position, overall, form and fitness beside each listed name.
    std::vector<std::array<QLabel*, 4>> availFacts_, unavailFacts_, rookieFacts_;
    LineView lineView_;
    QWidget* zoomOut_ = nullptr;
    QWidget* zoomIn_ = nullptr;
    LinePicture* linePicture_ = nullptr;
    QPushButton* zoom_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    std::array<PlayerCardWidget*, 4> cards_{};
    // The view the next fill shows: the last one chosen on card 3.
    bool cardSeasonPage_ = false;
    PlayerSearchPanel* search_ = nullptr;
    QWidget* searchDock_ = nullptr;
};

}  // namespace quendara
