#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "stats/StatsTable.h"

class QLabel;

namespace quendara::stats {

class StatsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setTable(StatsTable table);
    const StatsTable& table() const { return table_; }
    void sortBy(int column, bool descending);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    StatsTable table_;
};

// A read-only grid of a StatsTable. A heading click sorts by that column,
// first in the given direction and then alternating; a cell click reports
// its row. An empty table shows its note over the grid.
class StatsGrid : public QTableView {
    Q_OBJECT
public:
    explicit StatsGrid(QWidget* parent = nullptr);

    void setTable(StatsTable table);
    const StatsTable& table() const { return model_->table(); }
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

    StatsTableModel* model_;
    QLabel* note_;
    bool nextDescending_ = true;
    bool sortable_ = true;
};

}  // namespace quendara::stats
