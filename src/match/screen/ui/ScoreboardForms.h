#pragma once

// The Advanced Scoreboard (score by quarter, best players, goal kickers)
// and the Goals Scored Summary of a shown match.

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "match/engine/MatchState.h"
#include "match/screen/MatchDisplay.h"

class QBoxLayout;
class QLabel;
class QListWidget;

namespace quendara {

// The "Refresh" and "Close" row at the foot of the match's statistics panels.
void addRefreshHideRow(QWidget* form, QBoxLayout* outer, const std::function<void()>& refresh);

class AdvancedScoreboardForm final : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedScoreboardForm(const MatchState& state, QWidget* parent = nullptr);
    void refresh();

private:
    const MatchState& state_;
};

// Each club's score against match time.
class ScoreChartForm final : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChartForm(QWidget* parent = nullptr);
    void reset(const QString& home, const QString& away);
    void addPoint(Side, int quartLength, int minuteInGame, int quarterNum, double score);
    const std::vector<QPoint>& points(Side s) const { return points_[s == Side::Team1 ? 0 : 1]; }
    QColor lineColour(Side s) const { return colours_[s == Side::Team1 ? 0 : 1]; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<QLabel*, 2> names_{};
    std::array<ScoreChartLine, 2> lines_{};
    std::array<std::vector<QPoint>, 2> points_;
    std::array<QColor, 2> colours_{QColor(20, 40, 160), QColor(170, 20, 20)};
};

class GoalsSummaryForm final : public QWidget {
    Q_OBJECT
public:
    explicit GoalsSummaryForm(QWidget* parent = nullptr);
    void addLine(const QString& line);
    void clear();

private:
    QListWidget* list_ = nullptr;
};

}  // namespace quendara
