#pragma once

// Items of a comma-delimited text file as a free-format read takes them: an
// item ends at a comma or a line end, blanks around it are dropped, and an
// item in double quotes may hold commas and loses its quotes. An empty line
// gives one empty item.

#include <string>
#include <vector>

namespace quendara {

std::vector<std::string> readDelimitedItems(const std::string& text);

}  // namespace quendara
