#pragma once

// Read-only grids of the statistics screens: widths come from the grid's
// twips (never narrower than their text), and a grid sized to its rows
// needs no scroll.

#include <QLabel>
#include <QTableWidget>

#include "data/ui/GridView.h"

namespace quendara {

QTableWidget* makeResultGrid(QWidget* parent, const QString& name);

// How the view shows them. visibleRows < 0: tall enough for every row;
// otherwise that many rows show and the rest scroll.
GridViewOptions resultLook(int visibleRows = -1);

// A label that reports a click, as the screens' clickable captions do.
class ClickableCaption final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace quendara
