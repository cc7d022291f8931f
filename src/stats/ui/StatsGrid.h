#pragma once

#include <QTableWidget>

#include "stats/StatsTable.h"

class QLabel;

namespace quendara::stats {

// A read-only grid of the browser. A heading click sorts by that column,
// first in the given direction and then alternating; a cell click reports
// its row. An empty table shows its note over the grid.
class StatsGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StatsGrid(QWidget* parent = nullptr);

    void setTable(Grid table);
    const Grid& table() const { return table_; }
    // The direction of the next heading click.
    void setNextSortDescending(bool descending) { nextDescending_ = descending; }
    bool nextSortDescending() const { return nextDescending_; }
    void setSortable(bool sortable) { sortable_ = sortable; }
    // Sorts as a heading click does.
    void clickHeading(int column);
    QString noteText() const;
    // Empties the grid and tells, over it, why or what to choose.
    void showNote(const QString& text);

signals:
    void rowClicked(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeNote();

    Grid table_;
    QLabel* note_;
    bool nextDescending_ = true;
    bool sortable_ = true;
};

}  // namespace quendara::stats
