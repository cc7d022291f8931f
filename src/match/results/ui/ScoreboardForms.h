#pragma once

// The Advanced Scoreboard (score by quarter, best players, goal kickers)
// and the Goals Scored Summary of a shown match.

#include <QWidget>

#include "match/engine/MatchState.h"

class QListWidget;

namespace quendara {

class AdvancedScoreboardForm final : public QWidget {
    Q_OBJECT
public:
    explicit AdvancedScoreboardForm(const MatchState& state, QWidget* parent = nullptr);
    void refresh();

private:
    const MatchState& state_;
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
