/*
 * Puts each sample text in the second column of a table, lets alignFigures change the cells in
 * place, and compares their horizontal alignment with the expected flag.
 */
#include <gtest/gtest.h>

#include <QTableWidget>

#include "data/ui/GridColumns.h"

using namespace quendara;

namespace {

// The program's application is made once, by the table sort's tests.

TEST(AlignFigures, FiguresAndMoneyReadFromTheRightNamesFromTheLeft) {
    struct Case {
        const char* text;
        bool right;
    };
    // The edges: an empty text and a lone dash count as figures, but a lone dollar sign does not,
    // nor does a digit inside a name.
    const Case cases[] = {
        {"12", true},
        {"0", true},
        {"12.5", true},
        {"45,123", true},
        {"-3", true},
        {"-", true},
        {"", true},
        {"$1,200,000", true},
        {"$0", true},
        {"-$500", true},
        {"Cats Player1", false},
        {"R1-R2", false},
        {"Pick 1", false},
        {"$", false},
        {"$abc", false},
        {"No", false},
    };
    QTableWidget grid(static_cast<int>(std::size(cases)), 2);
    for (int r = 0; r < grid.rowCount(); ++r) {
        grid.setItem(r, 0, new QTableWidgetItem("Name"));
        grid.setItem(r, 1, new QTableWidgetItem(cases[r].text));
    }
    alignFigures(&grid);
    for (int r = 0; r < grid.rowCount(); ++r) {
        SCOPED_TRACE(cases[r].text);
        // The mask drops the vertical flags, which would otherwise spoil the comparison.
        EXPECT_EQ((grid.item(r, 1)->textAlignment() & Qt::AlignHorizontal_Mask) == Qt::AlignRight, cases[r].right);
        // The first column is left as it was given.
        EXPECT_NE(grid.item(r, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

}  // namespace
