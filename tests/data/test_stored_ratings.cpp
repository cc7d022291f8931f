#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"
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

// Every database that holds a roster table: the stored row names each of its
// columns, in the table's order, so a column added to the schema and not to
// the row is caught here rather than read as null.
TEST(StoredRatings, ListsEveryColumnOfEachRosterTableInItsOrder) {
    TempDir tmp;
    const struct {
        const char* file;
        void (*create)(Database&);
        const char* table;
    } cases[] = {
        {"season.mdb", schema::createSeasonStatsDb, "Ratings"},
        {"season.mdb", schema::createSeasonStatsDb, "Ratings_Start"},
        {"list.mdb", schema::createRosterListDb, "Ratings"},
        {"templates.mdb", schema::createTemplatesDb, "Ratings"},
    };
    std::vector<std::string> listed;
    for (const StoredColumn& c : storedColumns()) listed.emplace_back(c.name);
    // The games count an imported sheet brings stands last.
    ASSERT_EQ(listed.back(), "Games");
    listed.pop_back();
    for (const auto& c : cases) {
        Database db(tmp.path() / c.file, OpenMode::Create);
        c.create(db);
        EXPECT_EQ(tableColumns(db, c.table), listed) << c.file << " " << c.table;
    }
}

// Lists made elsewhere and old archives: a value is kept as it stands
// (fractions, texts, nulls) and a column the table lacks reads null.
TEST(StoredRatings, KeepsValuesAsStoredAndReadsMissingColumnsAsNull) {
    TempDir tmp;
    Database db(tmp.path() / "old.mdb", OpenMode::Create);
    db.exec("CREATE TABLE Ratings (Name TEXT, crumbs REAL, height, Games INTEGER)");
    db.exec("INSERT INTO Ratings VALUES ('Ann Old', 50.4, 'tall', 120)");
    db.exec("INSERT INTO Ratings VALUES (NULL, NULL, 188, NULL)");

    const std::vector<StoredRatings> rows =
        readStoredRows(db.query("SELECT rowid AS " + std::string(ratings::kRowid) + ", * FROM Ratings ORDER BY rowid"));
    ASSERT_EQ(rows.size(), 2u);
    const StoredRatings& first = rows[0];
    EXPECT_EQ(first.rowid, 1);
    EXPECT_EQ(first.name, SqlValue("Ann Old"));
    EXPECT_EQ(first.crumbs, SqlValue(50.4));
    EXPECT_EQ(first.height, SqlValue("tall"));
    EXPECT_EQ(first.games, SqlValue(120));
    EXPECT_TRUE(first.potential.isNull());
    EXPECT_TRUE(first.team.isNull());

    const StoredRatings& second = rows[1];
    EXPECT_EQ(second.rowid, 2);
    EXPECT_TRUE(second.name.isNull());
    EXPECT_TRUE(second.crumbs.isNull());
    EXPECT_EQ(second.height, SqlValue(188));

    // One row read alone, without the rowid column: the rowid is left 0.
    const StoredRatings alone = readStoredRatings(db.query("SELECT * FROM Ratings"));
    EXPECT_EQ(alone.rowid, 0);
    EXPECT_EQ(alone.name, SqlValue("Ann Old"));
}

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
