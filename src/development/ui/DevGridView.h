#pragma once

// Shows a development table in a grid widget: headings, widths (twips),
// cell colours, and the text size the screens offer.

#include <QTableWidget>
#include <functional>

#include "development/DevelopmentViews.h"

namespace quendara {

// "Normal", "Large", "Largest!": text size 8, 10, 12.
int devTextSize(int sizeChoice);

// Fills `table` from `grid`; `widthOf(column, twips)` may change a width.
void showDevGrid(QTableWidget& table, const DevGrid& grid, int textSize,
                 const std::function<int(int column, int twips)>& widthOf = {});

// A grid that only shows: no editing, whole rows selected.
QTableWidget* newDevTable(const char* name);

}  // namespace quendara
