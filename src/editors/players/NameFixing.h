#pragma once

// Repairing player names in a statistics table so that they meet the names
// of a roster list: similar names are suggested, and a rename changes every
// row of the old name.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

// How alike two texts are, 0 to 1: equal (letter case aside) is 1, an empty
// one 0, otherwise twice the characters the two share in common runs (the
// longest run first, then the same on each side of it) over both lengths.
double searchMatch(const std::string& a, const std::string& b);

// A name is suggested when it is more alike than this.
inline constexpr double kSuggestAbove = 0.8;

// The candidates more alike than kSuggestAbove, in their order.
std::vector<std::string> suggestNames(const std::string& oldName, const std::vector<std::string>& candidates);

// The Name column of `sourceTable` in the list's database, in table order.
std::vector<std::string> candidateNames(const std::filesystem::path& listDb, const std::string& sourceTable);

// Renames every row of `table` whose `column` holds the old name; one
// transaction. Table and column are checked against the file. Returns the
// rows changed.
int fixName(const std::filesystem::path& statsDb, const std::string& table, const std::string& column,
            const std::string& oldName, const std::string& newName);

}  // namespace quendara
