/*
 * Checks that rowNumber turns stored text into a number only when the whole text is one: trailing
 * letters, empty text and an overflowing exponent such as 1e999 each give 0.
 */
#include <gtest/gtest.h>

#include "data/db/Database.h"
#include "development/generation/FactoryRows.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

TEST(FactoryRows, TextIsANumberOnlyWhenWhollyOne) {
    test::TempDir dir;
    Database db(dir.path() / "t.mdb", OpenMode::Create);
    // Without a declared type the column keeps the text as bound.
    db.execScript("CREATE TABLE T (v)");
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12", 12}, {"12abc", 0}, {"4.5", 4.5}, {"", 0}, {"1e999", 0}, {"x", 0}};
    for (const auto& c : cases) {
        db.exec("DELETE FROM T");
        db.exec("INSERT INTO T VALUES (?)", {std::string(c.text)});
        RecordSet rs = db.query("SELECT v FROM T");
        EXPECT_EQ(rowNumber(rs.value("v")), c.value) << c.text;
    }
}

}  // namespace
