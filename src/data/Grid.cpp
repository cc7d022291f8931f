/*
 * Makes grid rows from plain texts and sorts a grid by one column, with two numbers compared by
 * value and two texts by their sort keys.
 */
#include "data/Grid.h"

#include <algorithm>

#include "data/SortKey.h"

namespace quendara {

namespace {

// -1, 0, 1 as a sorts before, with or after b.
int compareCells(const GridCell& a, const GridCell& b) {
    if (a.number && b.number) return *a.number < *b.number ? -1 : (*b.number < *a.number ? 1 : 0);
    // A number sorts before a text; in descending order this too is reversed.
    if (a.number.has_value() != b.number.has_value()) return a.number ? -1 : 1;
    return compareSortKeys(a.text, b.text);
}

}  // namespace

GridRow textRow(std::vector<std::string> texts) {
    GridRow row;
    row.reserve(texts.size());
    for (std::string& t : texts) row.emplace_back(std::move(t));
    return row;
}

void sortRows(Grid& grid, int column, bool descending) {
    if (column < 0 || column >= grid.columnCount()) return;
    const auto col = static_cast<std::size_t>(column);
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const GridRow& a, const GridRow& b) {
        if (col >= a.size() || col >= b.size()) return false;
        const int c = compareCells(a[col], b[col]);
        // Flipping the test, rather than reversing the sorted rows, keeps rows with equal cells in
        // their former order both ways.
        return descending ? c > 0 : c < 0;
    });
}

}  // namespace quendara
