#pragma once

// A grid of text the career's panels show (ladder, medal count, injuries,
// reports): kept below the rooms, which all hand it to their forms.

#include <string>
#include <vector>

namespace quendara {

// A grid of text with a header row; an empty result is one row "No data
// for this round" under an empty header.
struct PanelTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
};

}  // namespace quendara
