#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>

#include <SQLiteCpp/Database.h>

#include "data/CareerStore.h"
#include "data/db/Database.h"
#include "data/files/FileStamp.h"
#include "support/OpenFiles.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    std::filesystem::path file(const char* name) const { return tmp.path() / name; }

    Database makePlayers() {
        Database db(file("players.mdb"), OpenMode::Create);
        db.execScript(
            "CREATE TABLE Players (Name TEXT COLLATE NOCASE, Team TEXT COLLATE NOCASE, Games INTEGER, Rating REAL);"
            "INSERT INTO Players VALUES ('Adam Brown', 'Hawks', 10, 55.5);"
            "INSERT INTO Players VALUES ('Carl Dean', 'Cats', 3, 61.0);"
            "INSERT INTO Players VALUES ('Eric Fox', 'Hawks', NULL, 70.25);");
        return db;
    }

    TempDir tmp;
};

TEST_F(DatabaseTest, ApostropheNameThroughInsertFindUpdateDelete) {
    Database db = makePlayers();
    const std::string name = "Sam O'Brien";

    RecordSet rs = db.openTable("Players");
    rs.addNew();
    rs.set("name", name);  // field names without regard to case
    rs.set("TEAM", "Hawks");
    rs.set("Games", 1);
    rs.update();
    EXPECT_EQ(rs.count(), 4u);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players WHERE Name = ?", {name}).toInt(), 1);

    // find: a fresh set, matching without regard to case
    RecordSet again = db.openTable("Players", "ORDER BY Name");
    ASSERT_TRUE(again.findFirst("Name", "sam o'brien"));
    EXPECT_EQ(again.getText("Name"), name);
    EXPECT_EQ(again.position(), 3);
    EXPECT_FALSE(again.findFirst("Name", "Nobody O'Here"));
    EXPECT_EQ(again.position(), 3);

    again.edit();
    again.set("Games", 2);
    again.set("Name", "Sam O'Brien-Kelly");
    EXPECT_EQ(again.getInt("Games"), 2);  // the pending value reads back
    again.update();
    EXPECT_EQ(again.getText("Name"), "Sam O'Brien-Kelly");
    EXPECT_EQ(db.query("SELECT Games FROM Players WHERE Name = ?", {"Sam O'Brien-Kelly"}).getInt("Games"), 2);

    // action SQL with the quote bound, then a delete through the set
    EXPECT_EQ(db.exec("UPDATE Players SET Name = ? WHERE Name = ?", {name, "Sam O'Brien-Kelly"}), 1);
    RecordSet third = db.openTable("Players", "WHERE Name = ?", {name});
    ASSERT_EQ(third.count(), 1u);
    third.remove();
    EXPECT_FALSE(third.hasCurrent());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players WHERE Name LIKE ?", {"%o'brien%"}).toInt(), 0);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 3);
    EXPECT_EQ(db.exec("UPDATE Players SET Team = 'a;b' WHERE Team = ?", {"Cats"}), 1);
}

TEST_F(DatabaseTest, QuoteIdentifierMakesAndQueriesTablesNamedFromData) {
    EXPECT_EQ(quoteIdentifier("Sam O'Brien"), "\"Sam O'Brien\"");
    EXPECT_EQ(quoteIdentifier("The \"Big\" One"), "\"The \"\"Big\"\" One\"");
    EXPECT_THROW(quoteIdentifier(""), std::invalid_argument);
    EXPECT_THROW(quoteIdentifier(std::string("a\0b", 3)), std::invalid_argument);

    Database db(file("career.mdb"), OpenMode::Create);
    for (const std::string table : {"Sam \"Big\" O'Brien", "2006"}) {
        db.createTable(
            {table, {{"Opponent", SqlType::Text}, {"Kicks", SqlType::Integer16}, {"Rating", SqlType::Real}}});
        db.exec("INSERT INTO " + quoteIdentifier(table) + " (Opponent, Kicks, Rating) VALUES (?, ?, ?)",
                {"St Kilda", 12, 7.5});
        RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE Opponent = ?", {"ST KILDA"});
        ASSERT_EQ(rs.count(), 1u) << table;
        EXPECT_EQ(rs.getInt("kicks"), 12);
        EXPECT_DOUBLE_EQ(rs.getDouble("Rating"), 7.5);
        EXPECT_TRUE(db.hasTable(table));

        RecordSet edit = db.openTable(table);
        edit.edit();
        edit.set("Kicks", 13);
        edit.update();
        EXPECT_EQ(db.scalar("SELECT Kicks FROM " + quoteIdentifier(table)).toInt(), 13);
    }
    EXPECT_FALSE(db.hasTable("Sam O'Brien"));
}

TEST_F(DatabaseTest, MissingFileIsAnErrorNamingItAndIsNotCreated) {
    const auto missing = file("nowhere.mdb");
    for (OpenMode mode : {OpenMode::Existing, OpenMode::ReadOnly}) {
        try {
            Database db(missing, mode);
            FAIL() << "opened a missing file";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("nowhere.mdb"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(missing));
    }

    { std::ofstream(file("junk.mdb")) << "this is not a database file at all, only some text to fill a page"; }
    EXPECT_THROW(Database(file("junk.mdb")), DatabaseError);

    Database made(missing, OpenMode::Create);
    EXPECT_TRUE(std::filesystem::exists(missing));
    made.close();
    EXPECT_FALSE(made.isOpen());
    EXPECT_THROW(made.exec("CREATE TABLE t (a)"), DatabaseError);
}

TEST_F(DatabaseTest, MovesAndExactCountOnEmptyAndFullSets) {
    Database db = makePlayers();

    RecordSet empty = db.query("SELECT * FROM Players WHERE Team = ?", {"Nobody"});
    EXPECT_EQ(empty.count(), 0u);
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.position(), -1);
    for (auto move : {&RecordSet::moveFirst, &RecordSet::moveNext, &RecordSet::moveLast, &RecordSet::movePrevious}) {
        (empty.*move)();
        EXPECT_TRUE(empty.eof() && empty.bof());
    }
    EXPECT_THROW(empty.value("Name"), DatabaseError);
    EXPECT_EQ(empty.columnCount(), 4);  // the columns are known even with no row

    RecordSet rs = db.query("SELECT * FROM Players ORDER BY Name");
    EXPECT_EQ(rs.count(), 3u);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.position(), 0);
    std::vector<std::string> seen;
    for (; !rs.eof(); rs.moveNext()) seen.push_back(rs.getText("Name"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Adam Brown", "Carl Dean", "Eric Fox"}));
    EXPECT_EQ(rs.position(), -1);
    rs.moveNext();  // stays past the end
    EXPECT_TRUE(rs.eof());

    rs.moveLast();
    EXPECT_EQ(rs.position(), 2);
    EXPECT_TRUE(rs.isNull("Games"));
    EXPECT_THROW(rs.getInt("Games"), DatabaseError);   // a null is not a number
    EXPECT_THROW(rs.getInt("Rating"), DatabaseError);  // 70.25 is not whole
    EXPECT_THROW(rs.value("NoSuchField"), DatabaseError);
    rs.movePrevious();
    EXPECT_EQ(rs.getText("Name"), "Carl Dean");
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_FALSE(rs.eof());
    rs.moveFirst();
    EXPECT_EQ(rs.getText("name"), "Adam Brown");
    EXPECT_EQ(rs.getText("Games"), "10");
    EXPECT_DOUBLE_EQ(rs.getDouble("GAMES"), 10.0);

    // A read-only set refuses changes.
    EXPECT_THROW(rs.edit(), DatabaseError);
}

TEST_F(DatabaseTest, DeletingWhileWalkingVisitsEveryRow) {
    Database db = makePlayers();
    RecordSet rs = db.openTable("Players", "ORDER BY Name");
    std::vector<std::string> seen;
    for (; !rs.eof(); rs.moveNext()) {
        seen.push_back(rs.getText("Name"));
        if (rs.getText("Team") == "Hawks") rs.remove();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Adam Brown", "Carl Dean", "Eric Fox"}));
    EXPECT_EQ(rs.count(), 1u);
    EXPECT_EQ(db.scalar("SELECT group_concat(Name) FROM Players").toText(), "Carl Dean");

    // Adding to a set that stands past its end keeps it there; the new row is last.
    rs.addNew();
    rs.set("Name", "Gus Hill");
    rs.update();
    EXPECT_TRUE(rs.eof());
    rs.moveLast();
    EXPECT_EQ(rs.getText("Name"), "Gus Hill");
    EXPECT_TRUE(rs.isNull("Games"));
    EXPECT_EQ(rs.rowid(), db.lastInsertRowid());
}

TEST_F(DatabaseTest, ListsTablesAndViewsWithoutSqliteOwn) {
    Database db = makePlayers();
    db.execScript(
        "CREATE TABLE b_scores (Team TEXT, Points INTEGER PRIMARY KEY AUTOINCREMENT);"  // makes sqlite_sequence
        "CREATE VIEW Hawks AS SELECT * FROM Players WHERE Team = 'Hawks';"
        "CREATE INDEX PlayersByName ON Players (Name);");
    EXPECT_EQ(db.tables(), (std::vector<std::string>{"b_scores", "Players"}));
    EXPECT_EQ(db.views(), (std::vector<std::string>{"Hawks"}));
    EXPECT_EQ(db.query("SELECT * FROM Hawks").count(), 2u);
    EXPECT_TRUE(db.hasTable("PLAYERS"));
    EXPECT_FALSE(db.hasTable("Hawks"));
}

TEST_F(DatabaseTest, TransactionRollsBackOnExceptionAndNests) {
    Database db = makePlayers();
    auto step = [&](bool fail) {
        Transaction t = db.transaction();
        db.exec("DELETE FROM Players WHERE Team = ?", {"Hawks"});
        {
            Transaction inner = db.transaction();
            db.exec("UPDATE Players SET Games = Games + 1");
            inner.commit();
        }
        if (fail) throw std::runtime_error("stop half way");
        t.commit();
    };
    EXPECT_THROW(step(true), std::runtime_error);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 3);
    EXPECT_EQ(db.scalar("SELECT Games FROM Players WHERE Name = ?", {"Carl Dean"}).toInt(), 3);

    step(false);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 1);
    EXPECT_EQ(db.scalar("SELECT Games FROM Players").toInt(), 4);

    Transaction t = db.transaction();
    t.commit();
    EXPECT_THROW(t.commit(), DatabaseError);
}

// A database's stamp must change with every commit, even one that leaves
// the file's size alone within one tick of the clock, and must not be
// taken while a journal says the file is mid-commit.
TEST_F(DatabaseTest, ADatabaseStampChangesWithEveryCommitAndIsNotTakenMidCommit) {
    const std::filesystem::path path = file("players.mdb");
    EXPECT_EQ(databaseStamp(path), std::nullopt);
    Database db = makePlayers();
    const std::optional<DatabaseStamp> before = databaseStamp(path);
    ASSERT_TRUE(before);
    EXPECT_EQ(databaseStamp(path), before);

    Transaction t = db.transaction();
    db.exec("UPDATE Players SET Games = 11 WHERE Games = 10");
    EXPECT_EQ(databaseStamp(path), std::nullopt) << "a journal lies beside it";
    t.commit();
    const std::optional<DatabaseStamp> after = databaseStamp(path);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->file.size, before->file.size);
    EXPECT_NE(after->header, before->header) << "the change counter tells the commit apart";

    // An empty journal is no commit under way.
    std::ofstream{file("players.mdb-journal")}.flush();
    EXPECT_EQ(databaseStamp(path), after);
    std::ofstream{file("players.mdb-journal")} << "left by a crash";
    EXPECT_EQ(databaseStamp(path), std::nullopt);
}

TEST_F(DatabaseTest, StatementsCheckTheirValuesAndReportTheFile) {
    Database db = makePlayers();
    SqlStatement insert = db.prepare("INSERT INTO Players (Name, Games) VALUES (?, ?)");
    for (const char* name : {"Ian O'Neil", "Jo 'Jo' Kane"}) EXPECT_EQ(insert.run({name, 5}), 1);
    EXPECT_THROW(insert.run({"Too few"}), DatabaseError);
    EXPECT_EQ(db.query("SELECT * FROM Players WHERE Games = ?", {5}).count(), 2u);
    try {
        db.exec("SELECT * FROM NoSuchTable");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("players.mdb"), std::string::npos) << e.what();
        EXPECT_EQ(e.sql(), "SELECT * FROM NoSuchTable");
    }
    EXPECT_TRUE(db.scalar("SELECT Name FROM Players WHERE Name = ?", {"Nobody"}).isNull());

    // Only execScript runs several statements; elsewhere a second one is refused, not dropped.
    EXPECT_EQ(db.exec("DELETE FROM Players WHERE Games = 5;  \n"), 2);
    EXPECT_THROW(db.exec("DELETE FROM Players; DROP TABLE Players"), DatabaseError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 3);
    EXPECT_EQ(db.exec("UPDATE Players SET Team = 'a;b' WHERE Team = ?", {"Cats"}), 1);
}

TEST_F(DatabaseTest, AnErrorInAnAttachedDatabaseNamesItsFile) {
    makePlayers();
    {
        Database stats(file("stats.mdb"), OpenMode::Create);
        stats.execScript("CREATE TABLE Games (Name TEXT, Round INTEGER, Notes TEXT)");
        Transaction t = stats.transaction();
        SqlStatement add = stats.prepare("INSERT INTO Games VALUES (?, ?, ?)");
        for (int i = 0; i < 400; ++i) add.run({"Player " + std::to_string(i), i, std::string(200, 'x')});
        t.commit();
    }
    // A page in the middle of the attached file scrambled.
    {
        std::fstream f(file("stats.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(3 * 4096);
        for (int i = 0; i < 4096; ++i) f.put(static_cast<char>((i * 37) & 0xFF));
    }
    const auto failure = [&](const std::string& sql) {
        Database db(file("players.mdb"));
        db.exec("ATTACH DATABASE ? AS st", {file("stats.mdb").string()});
        try {
            db.query(sql);
        } catch (const DatabaseError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    for (const char* sql : {"SELECT count(*), max(Notes) FROM st.Games", "SELECT * FROM st.NoSuchTable"}) {
        const std::string what = failure(sql);
        EXPECT_NE(what.find("stats.mdb"), std::string::npos) << sql << ": " << what;
        EXPECT_EQ(what.find("players.mdb"), std::string::npos) << sql << ": " << what;
    }
    // Without attached files the one file is named as before.
    try {
        Database(file("players.mdb")).exec("SELECT * FROM NoSuchTable");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.file(), file("players.mdb").string());
    }
}

// A list staged for a step's files is deleted once they are written: the
// pages it frees must not be written again (zeroed, and journaled first),
// in the opened file nor in one attached to it.
TEST_F(DatabaseTest, DeletedRowsLeaveThePagesTheyFreeUnwritten) {
    const std::string mark = "freed-page-mark:";
    std::string blob;
    while (blob.size() < 64 * 1024) blob += mark + std::to_string(blob.size());
    const auto marks = [&](const std::filesystem::path& f) {
        std::ifstream in(f, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int n = 0;
        for (std::size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at + 1)) ++n;
        return n;
    };
    for (const bool attached : {false, true}) {
        SCOPED_TRACE(attached ? "attached" : "opened");
        const std::filesystem::path listed = file(attached ? "attached.mdb" : "opened.mdb");
        {
            Database db(listed, OpenMode::Create);
            db.execScript("CREATE TABLE Files (Bytes BLOB)");
            db.exec("INSERT INTO Files VALUES (CAST(? AS BLOB))", {blob});
        }
        const int before = marks(listed);
        ASSERT_GT(before, 1000);
        if (attached) {
            Database db = makePlayers();
            db.exec("ATTACH DATABASE ? AS list", {listed.string()});
            db.exec("DELETE FROM list.Files");
        } else {
            Database(listed).exec("DELETE FROM Files");
        }
        EXPECT_EQ(Database(listed, OpenMode::ReadOnly).scalar("SELECT count(*) FROM Files").toInt(), 0);
        // Only the page that held the row's start is written again.
        EXPECT_GT(marks(listed), before * 9 / 10);
    }
}

// A file made now takes the small pages; one made before keeps its own
// and is read and written as it was.
TEST_F(DatabaseTest, NewFilesTakeSmallPagesAndOldOnesKeepTheirs) {
    Database made = makePlayers();
    EXPECT_EQ(made.scalar("PRAGMA page_size").toInt(), 2048);
    {
        SQLite::Database old(file("old.mdb").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("PRAGMA page_size = 4096");
        old.exec("CREATE TABLE Games (Name TEXT, Round INTEGER)");
        old.exec("INSERT INTO Games VALUES ('Adam Brown', 1)");
    }
    Database old(file("old.mdb"), OpenMode::Create);
    old.exec("INSERT INTO Games VALUES (?, ?)", {"Carl Dean", 2});
    EXPECT_EQ(old.scalar("PRAGMA page_size").toInt(), 4096);
    EXPECT_EQ(old.scalar("SELECT count(*) FROM Games").toInt(), 2);
}

TEST_F(DatabaseTest, BackupCopyOpensWithTheSameRows) {
    Database db = makePlayers();
    std::ofstream(file("copy.mdb")) << "";  // an existing (empty) target is replaced
    db.backupTo(file("copy.mdb"));
    db.exec("DELETE FROM Players");  // the copy is independent

    Database copy(file("copy.mdb"), OpenMode::ReadOnly);
    RecordSet rs = copy.query("SELECT Name, Rating FROM Players ORDER BY Name");
    ASSERT_EQ(rs.count(), 3u);
    rs.moveLast();
    EXPECT_EQ(rs.getText("Name"), "Eric Fox");
    EXPECT_DOUBLE_EQ(rs.getDouble("Rating"), 70.25);
    EXPECT_THROW(copy.exec("DELETE FROM Players"), DatabaseError);  // read-only

    EXPECT_THROW(db.backupTo(file("players.mdb")), DatabaseError);
    EXPECT_THROW(db.backupTo(file("no/such/folder/x.mdb")), DatabaseError);
}

// A connection keeps its statements by text and lends them again: a text
// met again while its statement is still in use, a schema changed under a
// kept statement, and a statement that failed must all behave as a fresh one.
TEST_F(DatabaseTest, KeptStatementsServeNestedUsesSchemaChangesAndFailures) {
    Database db = makePlayers();
    const std::string byTeam = "SELECT Name FROM Players WHERE Team = ? ORDER BY Name";
    SqlStatement outer = db.prepare(byTeam);
    EXPECT_EQ(outer.query({"Hawks"}).count(), 2u);
    // The same text while `outer` holds its statement, and its values not carried over.
    SqlStatement inner = db.prepare(byTeam);
    EXPECT_EQ(inner.query({"Cats"}).count(), 1u);
    for (RecordSet rs = db.query(byTeam, {"Hawks"}); !rs.eof(); rs.moveNext()) {
        EXPECT_EQ(db.query(byTeam, {"Cats"}).getText("Name"), "Carl Dean");
        EXPECT_EQ(outer.query({"Cats"}).count(), 1u);
    }
    EXPECT_EQ(outer.query({"Hawks"}).count(), 2u);

    // A statement read part way (one row of three) holds no lock once done with.
    EXPECT_EQ(db.scalar("SELECT Name FROM Players ORDER BY Name").toText(), "Adam Brown");
    {
        Database writer(file("players.mdb"));
        Transaction t = writer.transaction();
        writer.exec("UPDATE Players SET Games = 1 WHERE Name = ?", {"Carl Dean"});
        EXPECT_NO_THROW(t.commit());
    }

    // Columns changed through this connection and through another one.
    const std::string all = "SELECT * FROM Players WHERE Name = ?";
    EXPECT_EQ(db.query(all, {"Carl Dean"}).columnCount(), 4);
    db.exec("ALTER TABLE Players ADD COLUMN Club TEXT DEFAULT 'x'");
    RecordSet wider = db.query(all, {"Carl Dean"});
    ASSERT_EQ(wider.columnCount(), 5);
    EXPECT_EQ(wider.getText("Club"), "x");
    EXPECT_EQ(wider.getInt("Games"), 1);
    Database(file("players.mdb"))
        .execScript(
            "DROP TABLE Players; CREATE TABLE Players (Name TEXT, Kicks INTEGER);"
            "INSERT INTO Players VALUES ('Carl Dean', 9);");
    RecordSet other = db.query(all, {"Carl Dean"});
    ASSERT_EQ(other.columnCount(), 2);
    EXPECT_EQ(other.getInt("Kicks"), 9);
    EXPECT_EQ(db.openTable("Players", "WHERE Name = ?", {"Carl Dean"}).getInt("Kicks"), 9);
    // A table gone under a kept statement: the error names the file and the SQL.
    db.exec("DROP TABLE Players");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db.query(all, {"Carl Dean"});
            FAIL();
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find("players.mdb"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("no such table"), std::string::npos) << e.what();
            EXPECT_EQ(e.sql(), all);
        }
    }

    // A statement that failed runs again with other values.
    db.execScript("CREATE TABLE Names (Name TEXT UNIQUE)");
    const std::string add = "INSERT INTO Names VALUES (?)";
    SqlStatement insert = db.prepare(add);
    EXPECT_EQ(insert.run({"Gus Hall"}), 1);
    EXPECT_THROW(insert.run({"Gus Hall"}), DatabaseError);
    EXPECT_THROW(db.exec(add, {"Gus Hall"}), DatabaseError);
    EXPECT_EQ(insert.run({"Ian Jones"}), 1);
    EXPECT_EQ(db.exec(add, {"Jo Kane"}), 1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Names").toInt(), 3);
    // A text refused as two statements stays refused.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THROW(db.exec("DELETE FROM Names; DROP TABLE Names"), DatabaseError);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Names").toInt(), 3);
}

// Connections kept open between uses must behave as fresh ones: they see
// what other connections wrote, never serve a file renamed away, and carry
// nothing of their last user.
TEST_F(DatabaseTest, ReusedConnectionsSeeOtherWritesAndNotAFileRenamedOver) {
    CareerStore store;
    const DatabaseReuse reuse(store);
    makePlayers();
    {
        Database a(&store, file("players.mdb"));
        Database b(&store, file("players.mdb"));
        a.scalar("SELECT count(*) FROM Players");
        a.close();  // kept, then b changes rows and tables behind it
        b.exec("INSERT INTO Players (Name) VALUES ('Gus Hall')");
        b.exec("CREATE TABLE Extra (x INTEGER)");
    }
    for (int k = 0; k < 2; ++k) {
        Database c(&store, file("players.mdb"));
        EXPECT_EQ(c.scalar("SELECT count(*) FROM Players").toInt(), 4);
        EXPECT_TRUE(c.hasTable("Extra"));
    }

    {
        Database other(&store, file("other.mdb"), OpenMode::Create);
        other.execScript("CREATE TABLE Players (Name TEXT); INSERT INTO Players VALUES ('Ian Jones');");
    }
    std::filesystem::rename(file("other.mdb"), file("players.mdb"));
    Database d(&store, file("players.mdb"));
    EXPECT_EQ(d.scalar("SELECT count(*) FROM Players").toInt(), 1);
    EXPECT_FALSE(d.hasTable("Extra"));
    d.exec("DELETE FROM Players");
    EXPECT_THROW(Database(&store, file("other.mdb")), DatabaseError);
}

// A file read once into a copy kept elsewhere adds no connection to those
// kept open: one it opened closes, one it took back from them goes back.
TEST_F(DatabaseTest, AFileReadOnceAddsNoConnectionKeptOpen) {
    makePlayers();
    CareerStore store;
    const DatabaseReuse reuse(store);
    const auto players = file("players.mdb");
    const auto read = [&](OpenMode mode, bool once) {
        Database db(&store, players, mode);
        if (once) db.readOnce();
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Players").toInt(), 3);
    };
    const std::tuple<OpenMode, bool, int> reads[] = {
        {OpenMode::Existing, true, 0},   // opened afresh, closed
        {OpenMode::Existing, false, 1},  // kept
        {OpenMode::ReadOnly, true, 1},   // opened afresh beside the kept one
        {OpenMode::Existing, true, 1},   // took the kept one, put it back
        {OpenMode::Existing, false, 1},
    };
    for (const auto& [mode, once, open] : reads) {
        read(mode, once);
        EXPECT_EQ(test::descriptorsOpenOn(players), open) << static_cast<int>(mode) << " " << once;
    }

    Database closed(&store, players);
    closed.close();
    EXPECT_THROW(closed.readOnce(), DatabaseError);
}

TEST_F(DatabaseTest, ReusedConnectionCarriesNothingOfItsLastUser) {
    makePlayers();
    { Database side(file("side.mdb"), OpenMode::Create); }
    auto stateOf = [&](Database& db) {
        // temp counts only by what it holds: a parked connection has looked at it.
        return db.scalar("SELECT count(*) FROM pragma_database_list WHERE name <> 'temp'").toText() + "/" +
               db.scalar("SELECT count(*) FROM temp.sqlite_master").toText() + "/" +
               db.scalar("PRAGMA cache_size").toText();
    };
    Database fresh(file("players.mdb"));
    const std::string plain = stateOf(fresh);
    fresh.close();

    CareerStore store;
    const DatabaseReuse reuse(store);
    const SqlParams none;
    const SqlParams side{file("side.mdb").string()};
    const std::pair<std::string, const SqlParams*> setups[] = {
        {"ATTACH DATABASE ?1 AS side", &side},
        {"CREATE TEMP TABLE Scratch (x INTEGER)", &none},
        {"PRAGMA cache_size = 7", &none},
    };
    for (const auto& [sql, params] : setups) {
        {
            Database used(&store, file("players.mdb"));
            used.exec(sql, *params);
        }
        Database next(&store, file("players.mdb"));
        EXPECT_EQ(stateOf(next), plain) << sql;
        if (params == &side) EXPECT_NO_THROW(next.exec(sql, side));
    }
    // Statements kept on the attached file leave with it.
    {
        Database used(&store, file("players.mdb"));
        used.exec("ATTACH DATABASE ?1 AS side", side);
        used.execScript("CREATE TABLE side.Notes (x INTEGER)");
        EXPECT_EQ(used.query("SELECT * FROM side.Notes").count(), 0u);
    }
    Database next(&store, file("players.mdb"));
    EXPECT_EQ(stateOf(next), plain);
    EXPECT_THROW(next.query("SELECT * FROM side.Notes"), DatabaseError);
}

}  // namespace
