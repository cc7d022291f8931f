/*
 * Sorts grid rows by the figures read back from their cell texts, using stable sorts so that an
 * earlier order survives as the tie-break of a later one.
 */
#include "match/analysis/ResultTable.h"

#include <algorithm>
#include <charconv>

#include "data/SortKey.h"

namespace quendara {

void sortRowsDescending(Grid& table, const std::vector<std::size_t>& keys) {
    std::stable_sort(table.rows.begin(), table.rows.end(), [&](const auto& a, const auto& b) {
        // Cells are read with at, so a row shorter than a key column throws.
        for (std::size_t k : keys) {
            const double x = cellNumber(a.at(k).text);
            const double y = cellNumber(b.at(k).text);
            if (x != y) return x > y;
        }
        return false;
    });
}

void sortByColumn(Grid& table, std::size_t column) {
    if (table.headings.empty() || column >= table.headings.size()) return;
    if (column <= 2) {
        // Remains visible wherever the numeric sort below finds equal figures.
        std::stable_sort(table.rows.begin(), table.rows.end(), [column](const auto& a, const auto& b) {
            return compareSortKeys(a.at(column).text, b.at(column).text) < 0;
        });
    }
    sortRowsDescending(table, {column});
}

}  // namespace quendara
