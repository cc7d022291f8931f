#pragma once

// "Game Analysis": the match analysis in four pages (overall tables, one
// player or side, the possessions chart and the goal chart), with per-player
// lists behind the overall tables. It reads the match as it is when a page
// or box is chosen; the match may go on while it is open.

#include <QWidget>
#include <array>
#include <optional>

#include "match/analysis/GameAnalysis.h"
#include "match/engine/MatchState.h"

class QAbstractButton;
class QButtonGroup;
class QBoxLayout;
class QComboBox;
class QLabel;
class QStackedWidget;
class QTableWidget;

namespace quendara {

class AnalysisCanvas;
class MatchEventLog;

class GameAnalysisForm final : public QWidget {
    Q_OBJECT
public:
    enum class Page { Overall, Individual, Possessions, Goals };

    GameAnalysisForm(const MatchState& state, const MatchEventLog& log, QWidget* parent = nullptr);

    // The parent's one screen, made when first asked for.
    static GameAnalysisForm* openGameAnalysis(QWidget* parent, const MatchState& state, const MatchEventLog& log);

    void showPage(Page page);
    Page page() const { return page_; }
    // A choice in a side's box, as the user makes it.
    void choose(Side box, const QString& text);
    void fillOverallStats();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Drill { Zone, Usage, Marking, Running, HitOuts };
    QWidget* buildOverall();
    QWidget* buildDrillDowns();
    void drillDown(Drill kind, bool team1, bool team2);
    void backToTables();
    void fillSummary(int side, const SummaryTables& t);
    void fillIndividual(Side box, const QString& text);
    void boxChosen(Side box);
    // Draws the page from the boxes; the individual page from `box`.
    void redraw(Side box);
    // Says what to choose while a page that needs a choice has none.
    void showChoiceNote();

    const MatchState& state_;
    const MatchEventLog& log_;
    Page page_ = Page::Overall;
    bool sized_ = false;
    // The box chosen last; none before the first choice.
    std::optional<Side> chosen_;
    QStackedWidget* body_ = nullptr;    // tables, drill-downs, possessions, goals
    QStackedWidget* right_ = nullptr;   // team 2's tables or the player view
    QStackedWidget* drills_ = nullptr;  // the three drill-down frames
    QWidget* tables_ = nullptr;
    QBoxLayout* tablesRow_ = nullptr;  // team 1's tables beside the right side
    QButtonGroup* tabs_ = nullptr;
    std::array<QComboBox*, 2> boxes_{};
    std::array<QLabel*, 2> names_{};
    // [side][zone, usage, marking, running, hit-outs]
    std::array<std::array<QTableWidget*, 5>, 2> summary_{};
    std::vector<QWidget*> drillButtons_;
    QWidget* divider_ = nullptr;
    std::array<QTableWidget*, 5> zoneGrids_{};
    std::array<QTableWidget*, 3> usageGrids_{};
    QTableWidget* otherGrid_ = nullptr;
    QTableWidget* compare_ = nullptr;
    AnalysisCanvas* possessions_ = nullptr;
    AnalysisCanvas* goals_ = nullptr;
    AnalysisCanvas* small_ = nullptr;
    QLabel* choiceNote_ = nullptr;
};

}  // namespace quendara
