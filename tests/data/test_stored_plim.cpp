#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/StoredPlim.h"
#include "data/schema/CareerSchemas.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

std::vector<std::string> tableColumns(Database& db, const char* table) {
    std::vector<std::string> names;
    for (RecordSet rs = db.query("SELECT name FROM pragma_table_info(?)", {table}); !rs.eof(); rs.moveNext())
        names.push_back(rs.getText("name"));
    return names;
}

}  // namespace

// Every database that holds a Plim table: the stored row names each of its
// columns, in the table's order.
TEST(StoredPlim, ListsEveryColumnOfEachPlimTableInItsOrder) {
    TempDir tmp;
    const struct {
        const char* file;
        void (*create)(Database&);
    } cases[] = {
        {"season.mdb", schema::createSeasonStatsDb},
        {"list.mdb", schema::createRosterListDb},
        {"templates.mdb", schema::createTemplatesDb},
    };
    std::vector<std::string> listed;
    for (const StoredPlimColumn& c : storedPlimColumns()) listed.emplace_back(c.name);
    for (const auto& c : cases) {
        Database db(tmp.path() / c.file, OpenMode::Create);
        c.create(db);
        EXPECT_EQ(tableColumns(db, "Plim"), listed) << c.file;
    }
}

// A template's marks and a list made elsewhere: values are kept as they
// stand (fractions, the text "-1.0", nulls) and a column the table lacks
// reads null.
TEST(StoredPlim, KeepsValuesAsStoredAndReadsMissingColumnsAsNull) {
    TempDir tmp;
    Database db(tmp.path() / "old.mdb", OpenMode::Create);
    db.exec("CREATE TABLE Plim (Name TEXT, r, bf REAL, k)");
    db.exec("INSERT INTO Plim VALUES ('Ann Old', 55.4, NULL, '-1.0')");

    const StoredPlim row =
        readStoredPlim(db.query("SELECT rowid AS " + std::string(ratings::kRowid) + ", * FROM Plim"));
    EXPECT_EQ(row.rowid, 1);
    EXPECT_EQ(row.name, SqlValue("Ann Old"));
    EXPECT_EQ(row.r, SqlValue(55.4));
    EXPECT_TRUE(row.bf.isNull());
    EXPECT_EQ(row.k, SqlValue("-1.0"));
    EXPECT_TRUE(row.nk.isNull());

    EXPECT_EQ(readStoredPlim(db.query("SELECT * FROM Plim")).rowid, 0);
}
