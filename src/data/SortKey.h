#pragma once

#include <optional>
#include <string_view>

namespace quendara {

// The order every sortable table of the game uses for its cells: a cell that
// reads as a number ("1,250,000", "$85,000", "-3", "52.4%") by its value,
// before any text; texts case-blind with their runs of digits taken as
// numbers, so "Player2" comes before "Player10".

// The value of a cell shown as a number, thousands separators, a leading
// "$" and a trailing "%" allowed; nothing for any other text.
std::optional<double> sortNumber(std::string_view text);

// -1, 0 or 1 as a sorts before, with or after b.
int compareSortKeys(std::string_view a, std::string_view b);

}  // namespace quendara
