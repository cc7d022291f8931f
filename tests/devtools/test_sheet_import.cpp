/*
 * Tests the sheet import from its small text helpers up to whole runs against a real database. The
 * name, position and CSV functions are called directly with tables of cases. The fixture tests
 * write a sheet to a temporary folder, import it into a newly created roster list and read the
 * Ratings table back. Rows stay in that database between imports within one test, which is what
 * lets the second run and the row counts after refused sheets mean something.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/SheetImport.h"
#include "support/Draws.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::sheetimport;
using quendara::test::pick;
using quendara::test::TempDir;

// A second given name starting with R or V can set the lineup type and drop out of the name:
// "Smith, John R" and "Smith, John Rory" both give John Smith with r. Otherwise the type is n and
// the given names run together, as in JohnPaul. Surname parts join too, and apostrophes go.
TEST(SheetNames, SurnameCommaGivenNames) {
    const struct {
        const char* text;
        const char* name;
        const char* type;
    } cases[] = {
        {"Smith, John", "John Smith", "n"},      {"Smith, John R", "John Smith", "r"},
        {"Smith, John V", "John Smith", "v"},    {"Smith, John Paul", "JohnPaul Smith", "n"},
        {"Smith, John Rory", "John Smith", "r"}, {"O'Neil, D'Arcy", "DArcy ONeil", "n"},
        {"De Silva, Dan", "Dan DeSilva", "n"},
    };
    for (const auto& c : cases) {
        const auto n = convertName(c.text);
        ASSERT_TRUE(n) << c.text;
        EXPECT_EQ(n->name, c.name) << c.text;
        EXPECT_EQ(n->lineupType, c.type) << c.text;
    }
    EXPECT_FALSE(convertName("John Smith"));
}

// A lone Defender or Forward is settled by one draw out of ten: for Defender, 3 still gives Back
// Fifty and 4 gives Back. Pairs, Midfield and Ruck take no draw. Matching is case-sensitive, so
// "defender" gives the zone "-1".
TEST(SheetNames, PositionTexts) {
    const struct {
        const char* text;
        double draw;
        const char* zone;
        const char* second;
    } cases[] = {
        {"Defender", pick(3, 10), "Back Fifty", ""},
        {"Defender", pick(4, 10), "Back", ""},
        {"Forward", pick(1, 10), "Forward Fifty", ""},
        {"Forward", pick(10, 10), "Forward", ""},
        {"Midfield", -1, "Center", ""},
        {"Ruck", -1, "Ruck", ""},
        {"Forward,Ruck", -1, "Forward", "Ruck"},
        {"Midfield,Forward", -1, "Center", "Forward"},
        {"Defender,Forward", -1, "Back", "Forward"},
        {"Defender,Ruck", -1, "Back", "Ruck"},
        {"Defender,Midfield", -1, "Back", "Center"},
        {"defender", -1, "-1", ""},
    };
    for (const auto& c : cases) {
        Random r = Random::scripted({});
        if (c.draw >= 0) r.script({c.draw});
        const SheetPosition p = convertPos(c.text, r);
        EXPECT_EQ(p.zone, c.zone) << c.text;
        EXPECT_EQ(p.secondary, c.second) << c.text;
        // A draw left in the script means the conversion did not take the one it was given.
        EXPECT_TRUE(r.scriptEmpty()) << c.text;
    }
}

TEST(SheetCsv, QuotedFieldsAndLineNumbers) {
    const auto rows = parseCsv("a,\"b, c\",\"d\nD\"\r\n\"say \"\"hi\"\"\",,\nlast", "x.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"a", "b, c", "d\nD"}));
    EXPECT_EQ(rows[1].line, 3);
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"say \"hi\"", "", ""}));
    EXPECT_EQ(rows[2].line, 4);
    try {
        parseCsv("a\nb,\"open\n", "x.csv");
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_NE(std::string(e.what()).find("x.csv, line 2"), std::string::npos) << e.what();
    }
}

namespace {

class SheetImportTest : public ::testing::Test {
protected:
    SheetImportTest() : list(tmp.path() / "seasonStats.mdb", OpenMode::Create) { schema::createRosterListDb(list); }
    std::filesystem::path sheet(const std::string& text) {
        const auto path = tmp.path() / "clubs.csv";
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the importer opens it. Binary mode keeps the line ends as written, and truncation
        // replaces the sheet of an earlier call.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    int rows() { return static_cast<int>(list.scalar("SELECT COUNT(*) FROM Ratings").toInt64()); }
    // Must stay declared before list: members are built in this order, and the database path comes
    // from this folder.
    TempDir tmp;
    Database list;
};

constexpr const char* kHeader = "NO,name,Team,Position,Origin,date of birth,Height,Weight,GAMES\r\n";

}  // namespace

TEST_F(SheetImportTest, PlayersWithContinuationRowsAndASecondRun) {
    // The leading byte order mark must not become part of the first column name. The last two rows
    // have no number and carry a position in the name column: they continue the player above, so
    // Ben gets Midfield, Ruck and Midfield as first, second and third positions.
    const std::string text = std::string("\xEF\xBB\xBF") + kHeader +
                             "7,\"Smith, John R\",Blues,\"Defender,\nMidfield\", Geelong ,7/3/1999,190cm,102kg,12\r\n"
                             "12,\"M\xC3\xBCller, Ben\",Blues,Midfield,Ballarat,1/12/2000,185cm,85kg,\r\n"
                             ",Ruck,,,,,,,\r\n"
                             ",Midfield,,,,,,,\r\n";
    Random random(1);
    const SheetResult first = importSheet(list, sheet(text), random);
    EXPECT_EQ(first.added, 2);
    RecordSet rs = list.query("SELECT * FROM Ratings ORDER BY rowid");
    EXPECT_EQ(rs.getText("Name"), "John Smith");
    EXPECT_EQ(rs.getText("lineupType"), "r");
    EXPECT_EQ(rs.getInt("pno"), 7);
    EXPECT_EQ(rs.getInt("height"), 190);
    EXPECT_EQ(rs.getInt("weight"), 102);
    EXPECT_EQ(rs.getInt("Games"), 12);
    // Dates are read day first, so 7/3/1999 is 7 March.
    EXPECT_EQ(rs.getText("DOB"), "1999-03-07");
    EXPECT_EQ(rs.getText("Town"), "Geelong");
    // The sheet has no state column; the state is found from the town.
    EXPECT_EQ(rs.getText("State"), "VIC");
    EXPECT_EQ(rs.getText("preferred pos"), "Back");
    EXPECT_EQ(rs.getText("secondary pos"), "Center");
    EXPECT_EQ(rs.getInt("Speed"), 0);
    EXPECT_EQ(rs.getInt("Def One"), 0);
    rs.moveNext();
    EXPECT_EQ(rs.getText("Name"), "Ben M\xFCller");  // Windows-1252
    EXPECT_EQ(rs.getInt("weight"), 85);
    EXPECT_EQ(rs.getText("secondary pos"), "Ruck");
    EXPECT_EQ(rs.getText("third pos"), "Center");
    EXPECT_TRUE(rs.isNull("Games"));

    const SheetResult second = importSheet(list, sheet(text), random);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(second.skipped, 2);
    EXPECT_EQ(rows(), 2);
}

// A bad line is named and nothing of the sheet is added.
TEST_F(SheetImportTest, ABadLineAddsNothing) {
    const struct {
        const char* body;
        const char* says;
    } cases[] = {
        {"1,\"Smith, John\",Blues,Ruck,,,190cm,85kg,1\n2,John Jones,Blues,Ruck,,,190cm,85kg,1\n", "line 3"},
        {"1,\"Smith, John\",Blues,Ruck,,,19xcm,85kg,1\n", "height"},
        {"1,\"Smith, John\",Blues,Ruck,,31/31/1999,190cm,85kg,1\n", "birth date"},
        {",Ruck,,,,,,,\n", "line 2"},
    };
    for (const auto& c : cases) {
        Random random(2);
        try {
            importSheet(list, sheet(std::string(kHeader) + c.body), random);
            ADD_FAILURE() << c.body;
        } catch (const SheetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        EXPECT_EQ(rows(), 0) << c.body;
    }
    Random random(3);
    EXPECT_THROW(importSheet(list, sheet("Name,team\n"), random), SheetError);  // columns missing
}
