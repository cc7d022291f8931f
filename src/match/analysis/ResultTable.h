#pragma once

// A grid of text as the statistics screens show it: a heading row, column
// widths in twips (15 to a pixel) and the data rows.

#include <string>
#include <vector>

#include "data/NumberRules.h"

namespace quendara {

struct ResultTable {
    std::vector<std::string> captions;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;

    const std::string& cell(std::size_t row, std::size_t col) const { return rows.at(row).at(col); }
};


// Sorts the rows descending by the value of each key column in turn (the
// first key decides, the next breaks its ties); equal rows keep their order.
void sortRowsDescending(ResultTable& table, const std::vector<std::size_t>& keys);

// A click on a column heading: columns 0..2 are first put in text order,
// then every column is sorted by number, highest first.
void sortByColumn(ResultTable& table, std::size_t column);

}  // namespace quendara
