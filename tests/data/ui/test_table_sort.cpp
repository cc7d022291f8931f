/*
 * Sorts small tables by one column, either directly or through a heading's click signal, and reads
 * the columns back as text to see the new row order. After a direct sort both columns are checked,
 * so a row split apart would show. The application object that widgets need comes from an
 * environment registered before the tests run.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "data/ui/TableSort.h"
#include "support/QtTestApp.h"

using namespace quendara;

namespace {

// googletest takes ownership of the environment and deletes it. It has to be registered before
// RUN_ALL_TESTS, hence the static initialiser.
const auto* const kApp = ::testing::AddGlobalTestEnvironment(new test::QtAppEnvironment("test_data_ui"));

class TableSortTest : public ::testing::Test {
protected:
    // Rows of a name and a figure; a null name leaves the row without cells.
    static void fill(QTableWidget& t, const std::vector<std::pair<const char*, const char*>>& rows) {
        t.setColumnCount(2);
        t.setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            if (rows[static_cast<std::size_t>(r)].first == nullptr) continue;
            t.setItem(r, 0, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].first));
            t.setItem(r, 1, new QTableWidgetItem(rows[static_cast<std::size_t>(r)].second));
        }
    }
    static std::vector<std::string> column(const QTableWidget& t, int c) {
        std::vector<std::string> out;
        // A missing item reads as an empty string, so a row without cells and a blank figure look
        // the same here.
        for (int r = 0; r < t.rowCount(); ++r) out.push_back(t.item(r, c) ? t.item(r, c)->text().toStdString() : "");
        return out;
    }
};

TEST_F(TableSortTest, SortsWholeRowsByValueAndNamesNaturally) {
    QTableWidget t;
    fill(t, {{"Player10", "1,250"}, {"Player2", "980"}, {"Player1", ""}, {nullptr, nullptr}, {"Player3", "12000"}});
    sortTableRows(&t, 1, Qt::DescendingOrder);
    // Largest first, the blank figure below every figure, the empty row last.
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"12000", "1,250", "980", "", ""}));
    EXPECT_EQ(column(t, 0), (std::vector<std::string>{"Player3", "Player10", "Player2", "Player1", ""}));
    sortTableRows(&t, 0, Qt::AscendingOrder);
    EXPECT_EQ(column(t, 0), (std::vector<std::string>{"Player1", "Player2", "Player3", "Player10", ""}));
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"", "980", "12000", "1,250", ""}));
}

TEST_F(TableSortTest, AHeadingClickSortsInTheGivenOrder) {
    QTableWidget t;
    fill(t, {{"Cats Player9", "3"}, {"Cats Player11", "30"}, {"Cats Player10", "4"}});
    sortOnHeadingClick(&t, Qt::DescendingOrder);
    // Emitting the signal takes the place of a mouse click, so the table need not be shown.
    emit t.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(t, 1), (std::vector<std::string>{"30", "4", "3"}));
    emit t.horizontalHeader()->sectionClicked(0);
    // Compared as plain text, Player9 would come first; here the trailing numbers count as 11, 10
    // and 9.
    EXPECT_EQ(column(t, 0), (std::vector<std::string>{"Cats Player11", "Cats Player10", "Cats Player9"}));
}

}  // namespace
