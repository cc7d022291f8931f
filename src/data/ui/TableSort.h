#pragma once

#include <Qt>

class QTableWidget;

namespace quendara {

// Sorts a table's rows by one column in the game's order (numbers by value,
// names with their numbers in counting order), whole rows moved, equal rows
// kept in their order. An empty cell sorts below every other; rows with no
// cell at all stay at the foot.
void sortTableRows(QTableWidget* table, int column, Qt::SortOrder order);

// A click on a heading of the table sorts it by that column in this order.
void sortOnHeadingClick(QTableWidget* table, Qt::SortOrder order);

// Sorts a refilled table as its heading was last clicked, or by `column`
// in `order` when it never was: a refill keeps the player's sort.
void sortAsLastClicked(QTableWidget* table, int column, Qt::SortOrder order);

}  // namespace quendara
