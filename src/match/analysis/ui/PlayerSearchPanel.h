#pragma once

// The player search panel: a drop-down of ratings and season statistics
// and the ranked grid. It floats over its form: the header drags it, the
// arrow folds it to its header and opens it again, and it never leaves the
// form. Running a search is the owner's (which club, which databases).

#include <QFrame>
#include <QPoint>
#include <array>

#include "match/analysis/PlayerSearch.h"
#include "match/engine/Side.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace quendara {

class PlayerSearchPanel : public QFrame {
    Q_OBJECT
public:
    explicit PlayerSearchPanel(QWidget* parent);

    int currentItem() const;

    // The match's club switch above the list (lblT1Search, lblT2Search):
    // the two clubs by name, the chosen one marked, team 1's at first. A
    // click on either chooses its side and asks for the current item again
    // (sideChosen). Not shown until given.
    void showClubSwitch(const QString& club1, const QString& club2);
    Side chosenSide() const { return chosenSide_; }
    // Fills the grid: the header row and one row per player.
    void showRanking(const Grid& ranking);

    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded);
    // Moves the panel to `topLeft`, as near as it can while staying inside
    // its form.
    void moveInside(QPoint topLeft);
    // Keeps it inside after the form changed size.
    void keepInside() { moveInside(pos()); }
    bool movedByUser() const { return movedByUser_; }

    // Where a rectangle of `size` ends up when asked to stand at `topLeft`
    // inside `bounds`: as near as it can, its top-left corner always inside.
    static QPoint placeInside(QPoint topLeft, QSize size, QSize bounds);

signals:
    // An item was chosen in the drop-down (its index in searchItems()).
    void itemChosen(int item);
    // A club of the switch was clicked: list its side.
    void sideChosen(Side side);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tallHeight() const;
    void markChosen(Side side);
    void chooseSide(Side side);

    QLabel* header_ = nullptr;
    QLabel* arrow_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* clubSwitch_ = nullptr;
    std::array<QLabel*, 2> clubs_{};
    Side chosenSide_ = Side::Team1;
    QComboBox* combo_ = nullptr;
    QTableWidget* grid_ = nullptr;
    bool expanded_ = true;
    bool dragging_ = false;
    bool movedByUser_ = false;
    QPoint dragFrom_;
};

}  // namespace quendara
