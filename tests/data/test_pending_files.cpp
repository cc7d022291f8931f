#include <gtest/gtest.h>

#include <filesystem>

#include "data/Database.h"
#include "data/PendingFiles.h"
#include "data/RecordIO.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

std::string contents(const fs::path& file) {
    const std::vector<std::uint8_t> b = readFileBytes(file);
    return {b.begin(), b.end()};
}

}  // namespace

// The list lives in an attached database as well as in the main one; what
// was listed is what lands, and the list is empty afterwards.
TEST(PendingFiles, ListedFilesLandOnceAndTheListEmpties) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root / "lists" / "Swans");
    writeFileAtomic(root / "lists" / "Swans" / "a.dat", std::string("old"));
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    Database(dir.path() / "other.mdb", OpenMode::Create).close();
    db.exec("ATTACH DATABASE ?1 AS other", {(dir.path() / "other.mdb").string()});

    for (std::string_view schema : {"main", "other"}) {
        const PendingTable table{"Files", schema};
        EXPECT_FALSE(writePendingFiles(db, table, root)) << schema;  // no list yet
        {
            Transaction t = db.transaction();
            listPendingFiles(db, table, root,
                             {{root / "lists" / "Swans" / "a.dat", bytesOf(std::string(schema) + " a")},
                              {root / "b.dat", {}}});
            t.commit();
        }
        int written = 0;
        EXPECT_TRUE(writePendingFiles(db, table, root, [&] { ++written; })) << schema;
        EXPECT_EQ(written, 1);
        EXPECT_EQ(contents(root / "lists" / "Swans" / "a.dat"), std::string(schema) + " a");
        EXPECT_EQ(contents(root / "b.dat"), "");
        EXPECT_FALSE(writePendingFiles(db, table, root)) << schema;
    }
}

// A damaged list naming a file outside the root writes none of its files
// and stays, so the next load reports it again.
TEST(PendingFiles, ANameOutsideTheRootWritesNothing) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    db.exec("CREATE TABLE Files (Seq INTEGER, Path TEXT, Bytes BLOB)");
    for (const char* bad : {"../escape.dat", "/tmp/abs.dat", ""}) {
        db.exec("DELETE FROM Files");
        db.exec("INSERT INTO Files VALUES (0, 'first.dat', CAST('x' AS BLOB))");
        db.exec("INSERT INTO Files VALUES (1, ?1, CAST('y' AS BLOB))", {std::string(bad)});
        EXPECT_THROW(writePendingFiles(db, {"Files"}, root), RecordFileError) << bad;
        EXPECT_FALSE(fs::exists(root / "first.dat")) << bad;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Files").toInt(), 2) << bad;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escape.dat"));
    EXPECT_THROW(listPendingFiles(db, {"Files"}, root, {{dir.path() / "escape.dat", bytesOf("z")}}), RecordFileError);
}

// A file already holding its new bytes is not listed (its bytes would only
// go through the database and its journal to be left alone); one named
// twice keeps both versions, so the later one lands whatever the disk held.
TEST(PendingFiles, AFileAlreadyHoldingItsBytesIsNotListedUnlessNamedTwice) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    writeFileAtomic(root / "same.dat", std::string("kept"));
    writeFileAtomic(root / "twice.dat", std::string("last"));
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    const PendingTable table{"Files"};
    {
        Transaction t = db.transaction();
        listPendingFiles(db, table, root,
                         {{root / "same.dat", bytesOf("kept")},
                          {root / "twice.dat", bytesOf("first")},
                          {root / "new.dat", bytesOf("new")},
                          {root / "twice.dat", bytesOf("last")}});
        t.commit();
    }
    std::vector<std::string> listed;
    for (const PendingRow& row : readPendingFiles(db, table, root)) listed.push_back(row.file.filename().string());
    EXPECT_EQ(listed, (std::vector<std::string>{"twice.dat", "new.dat", "twice.dat"}));
    EXPECT_TRUE(writePendingFiles(db, table, root));
    EXPECT_EQ(contents(root / "same.dat"), "kept");
    EXPECT_EQ(contents(root / "twice.dat"), "last");
    EXPECT_EQ(contents(root / "new.dat"), "new");
}
