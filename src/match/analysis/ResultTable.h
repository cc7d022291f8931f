#pragma once

// How the statistics screens sort their grids: by the figures cells show.

#include <string>
#include <vector>

#include "data/Grid.h"
#include "data/NumberRules.h"

namespace quendara {

// Sorts the rows descending by the value of each key column in turn (the
// first key decides, the next breaks its ties); equal rows keep their order.
void sortRowsDescending(Grid& table, const std::vector<std::size_t>& keys);

// A click on a column heading: columns 0..2 are first put in text order,
// then every column is sorted by number, highest first.
void sortByColumn(Grid& table, std::size_t column);

}  // namespace quendara
