#include "stats/StatsTable.h"

#include <algorithm>

#include "data/SortKey.h"

namespace quendara::stats {

namespace {

// -1, 0, 1 as a sorts before, with or after b.
int compareCells(const StatsCell& a, const StatsCell& b) {
    if (a.number && b.number)
        return *a.number < *b.number ? -1 : (*b.number < *a.number ? 1 : 0);
    if (a.number != b.number)
        return a.number ? -1 : 1;
    return compareSortKeys(a.text, b.text);
}

}  // namespace

std::string fieldHeading(const std::string& field) {
    static const std::pair<const char*, const char*> kShort[] = {
        {"team", "Team"},   {"kicks", "Kicks"}, {"marks", "Marks"}, {"hballs", "HBalls"}, {"disp", "Disp"},
        {"goals", "Goals"}, {"ho", "HO"},       {"tack", "Tack"},   {"clear", "Clear"},   {"CLng", "Clng"},
        {"Free F", "FreeF"}, {"Free A", "FreeA"}, {"gametime", "Min"}, {"Media Votes", "MVotes"},
        {"Rbnd", "Rebnd"},
    };
    for (const auto& [name, heading] : kShort) {
        if (field == name)
            return heading;
    }
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0 && field[i - 1] >= 'a' && field[i - 1] <= 'z')
            out += ' ';
        out += i == 0 && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

void sortRows(StatsTable& table, int column, bool descending) {
    if (column < 0 || column >= table.columnCount())
        return;
    const auto col = static_cast<std::size_t>(column);
    std::stable_sort(table.rows.begin(), table.rows.end(), [&](const auto& a, const auto& b) {
        if (col >= a.size() || col >= b.size())
            return false;
        const int c = compareCells(a[col], b[col]);
        return descending ? c > 0 : c < 0;
    });
}

}  // namespace quendara::stats
