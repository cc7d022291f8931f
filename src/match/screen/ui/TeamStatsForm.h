#pragma once

// "Team Stats": the two clubs' totals side by side. Only hidden when
// closed; it refreshes whenever it is shown or activated.

#include <QWidget>
#include <array>

#include "match/engine/MatchState.h"

class QLabel;

namespace quendara {

class TeamStatsForm final : public QWidget {
    Q_OBJECT
public:
    explicit TeamStatsForm(const MatchState& state, QWidget* parent = nullptr);

    // The parent's one form, made when first asked for.
    static TeamStatsForm* openTeamStats(QWidget* parent, const MatchState& state);

    void refresh();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    const MatchState& state_;
    std::array<QLabel*, 2> heads_{};
    std::array<std::array<QLabel*, 14>, 2> values_{};
};

}  // namespace quendara
