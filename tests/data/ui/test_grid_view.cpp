#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "data/ui/GameLook.h"
#include "data/ui/GridView.h"

using namespace quendara;

namespace {

// The program's application object is made by the table sort's tests.

// A name, a figure the logic counted, a figure shown as text, a yes/no and a dash.
Grid sample() {
    Grid g;
    g.headings = {"Name", "Kicks", "Disp", "Key", "Eff"};
    g.widths = {1500, 300, 300, 300, 300};
    g.rows.push_back(
        {GridCell("Tom Fresh"), GridCell::ofNumber(12, "12"), GridCell("20"), GridCell("Yes"), GridCell("-")});
    return g;
}

bool right(const QTableWidget& t, int c) { return (t.item(0, c)->textAlignment() & Qt::AlignRight) != 0; }

TEST(GridView, FiguresReadFromTheRightByTheChosenRule) {
    struct Case {
        GridViewOptions options;
        std::vector<bool> right;  // per column
    };
    const std::vector<Case> cases = {
        {{.align = FigureAlign::ByRule}, {false, true, true, false, true}},
        {{.align = FigureAlign::ByRule, .figuresFrom = 2}, {false, false, true, false, true}},
        {{.align = FigureAlign::ByNumber}, {false, true, false, false, false}},
        {{.align = FigureAlign::AllButFirst}, {false, true, true, true, true}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        QTableWidget t;
        showGrid(&t, sample(), cases[k].options);
        ASSERT_EQ(t.columnCount(), 5);
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(right(t, c), cases[k].right[static_cast<std::size_t>(c)]) << k << " " << c;
    }
}

TEST(GridView, HeadingsWidthsAndShades) {
    QTableWidget t;
    Grid g = sample();
    g.rows[0][0].text = "A name much wider than fifteen hundred twips allow";
    g.rows[0][1].shade = CellShade::Caution;
    g.rows[0][2].setColour(0x102030);
    showGrid(&t, g, {.widths = ColumnWidths::Twips});
    EXPECT_EQ(t.horizontalHeaderItem(1)->text(), "Kicks");
    EXPECT_GT(t.columnWidth(0), 100);  // widened to the name
    EXPECT_GE(t.columnWidth(4), 20);   // never narrower than its twips
    EXPECT_EQ(t.item(0, 1)->background().color(), cautionCell());
    EXPECT_EQ(t.item(0, 2)->background().color(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(t.item(0, 3)->background().style(), Qt::NoBrush);  // plain cells keep the style's
    showGrid(&t, g, {.paintCells = true});
    EXPECT_EQ(t.item(0, 3)->background().color(), QColor(255, 255, 255));

    // No caption: no heading bar, unless the grid keeps it; a row longer than
    // the headings shows whole where the grid asks for it.
    Grid blank;
    blank.headings = {""};
    blank.rows = {{GridCell("No data for this round"), GridCell("x")}};
    showGrid(&t, blank);
    EXPECT_TRUE(t.horizontalHeader()->isHidden());
    EXPECT_EQ(t.columnCount(), 1);
    showGrid(&t, blank, {.widestRow = true});
    EXPECT_EQ(t.columnCount(), 2);
    // A lone message says why the grid is empty, in the notes' look.
    blank.rows = {{GridCell("No data for this round")}};
    showGrid(&t, blank, {.paintCells = true});
    EXPECT_TRUE(t.item(0, 0)->font().italic());
    EXPECT_EQ(t.item(0, 0)->foreground().color(), t.palette().color(QPalette::Dark));
    showGrid(&t, sample());
    EXPECT_FALSE(t.horizontalHeader()->isHidden());
}

// A cell of club codes names the clubs when pointed at; other text, and a
// figure, say nothing.
TEST(GridView, ACellOfClubCodesNamesItsClubs) {
    Grid g;
    g.headings = {"Team", "Clubs", "Name", "Pts"};
    g.rows.push_back({GridCell("BOM"), GridCell("CAT, SWA"), GridCell("Bombers"), GridCell::ofNumber(4, "4")});
    g.rows.push_back({GridCell("XYZ"), GridCell("CAT, XYZ"), GridCell("BOMB"), GridCell("-")});
    QTableWidget t;
    showGrid(&t, g);
    const std::vector<std::vector<QString>> tips = {{"BOM = Bombers", "CAT = Cats, SWA = Swans", "", ""},
                                                    {"", "", "", ""}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t.item(r, c)->toolTip(), tips[r][c]) << r << "," << c;
    }
}

TEST(GridView, AGridFittedToItsRowsShowsThoseAsked) {
    QTableWidget t;
    t.verticalHeader()->setDefaultSectionSize(20);
    Grid g = sample();
    for (int k = 0; k < 9; ++k) g.rows.push_back(g.rows.front());
    showGrid(&t, g, {.fit = GridFit::Rows, .visibleRows = 4});
    const int frame = 2 * t.frameWidth();
    EXPECT_EQ(t.height(), t.horizontalHeader()->sizeHint().height() + 4 * 20 + frame);
    showGrid(&t, g, {.fit = GridFit::Rows});
    EXPECT_EQ(t.height(), t.horizontalHeader()->sizeHint().height() + 10 * 20 + frame);
    EXPECT_EQ(t.width(), t.horizontalHeader()->length() + frame);
}

}  // namespace
