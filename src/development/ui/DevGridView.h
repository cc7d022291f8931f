#pragma once

// How the development screens show their grids: the text size the screens
// offer, cells painted by their shade, widths in twips never narrower than
// the text.

#include <QTableWidget>
#include <functional>

#include "data/ui/GridView.h"

namespace quendara {

// "Normal", "Large", "Largest!": text size 8, 10, 12.
int devTextSize(int sizeChoice);

// The view's choices for a development grid; `widthOf(column, twips)` may
// change a width.
GridViewOptions devGridLook(int textSize, std::function<int(int column, int twips)> widthOf = {});

// A grid that only shows: no editing, whole rows selected.
QTableWidget* newDevTable(const char* name);

}  // namespace quendara
