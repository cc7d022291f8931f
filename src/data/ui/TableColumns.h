#pragma once

class QTableView;

namespace quendara {

// Widens every column of a table that is narrower than its heading or one
// of its cells, so that no number or name is shown cut; a column is never
// narrowed. For tables whose columns start at set widths.
void widenColumnsToFit(QTableView* table);

}  // namespace quendara
