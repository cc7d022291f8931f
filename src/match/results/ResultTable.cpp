/*
 * Sorts the rows of a result table whose cells are text, reading numbers out of them when the
 * order is numeric. The sorts are stable, so rows that tie keep the order they had before.
 */
#include "match/results/ResultTable.h"

#include <algorithm>
#include <charconv>

#include "data/SortKey.h"

namespace quendara {

// Reads the number at the front of a cell and ignores what follows: "  12.5%" gives 12.5, while ""
// and "abc" give 0. Spaces are skipped by hand because from_chars does not accept leading blanks.
double cellNumber(const std::string& text) {
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() ? v : 0;
}

// Earlier keys weigh more: with keys {4, 1}, column 1 is compared where column 4 ties. A row too
// short for a key throws through at().
void sortRowsDescending(ResultTable& table, const std::vector<std::size_t>& keys) {
    std::stable_sort(table.rows.begin(), table.rows.end(), [&](const auto& a, const auto& b) {
        for (std::size_t k : keys) {
            const double x = cellNumber(a.at(k));
            const double y = cellNumber(b.at(k));
            if (x != y) return x > y;
        }
        return false;
    });
}

void sortByColumn(ResultTable& table, std::size_t column) {
    if (table.captions.empty() || column >= table.captions.size()) return;
    if (column <= 2) {
        std::stable_sort(table.rows.begin(), table.rows.end(),
                         [column](const auto& a, const auto& b) { return compareSortKeys(a.at(column), b.at(column)) < 0; });
    }
    sortRowsDescending(table, {column});
}

}  // namespace quendara
