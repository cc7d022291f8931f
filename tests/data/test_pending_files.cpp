#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include <zlib.h>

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
            listPendingFiles(
                db, table, root,
                {{root / "lists" / "Swans" / "a.dat", bytesOf(std::string(schema) + " a")}, {root / "b.dat", {}}});
            t.commit();
        }
        int written = 0;
        EXPECT_TRUE(writePendingFiles(db, table, root, [&] { ++written; })) << schema;
        EXPECT_EQ(written, 1);
        EXPECT_EQ(contents(root / "lists" / "Swans" / "a.dat"), std::string(schema) + " a");
        EXPECT_EQ(contents(root / "b.dat"), "");
        EXPECT_FALSE(writePendingFiles(db, table, root)) << schema;
    }
    // A list asked of a database never attached is a fault, not an empty list.
    EXPECT_THROW(writePendingFiles(db, {"Files", "elsewhere"}, root), DatabaseError);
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

namespace {

std::vector<std::uint8_t> roster(std::size_t size) {
    std::vector<std::uint8_t> b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>((i % 97) < 60 ? 0 : i * 7);
    return b;
}

std::vector<std::uint8_t> noise(std::size_t size) {
    std::vector<std::uint8_t> b(size);
    std::uint32_t x = 2463534242u;
    for (auto& v : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = static_cast<std::uint8_t>(x);
    }
    return b;
}

}  // namespace

// A list is kept packed, and what lands is the listed bytes exactly; lists
// staged by older builds (a career stopped mid-step and opened by this one),
// the bytes as they are or deflated, land too.
TEST(PendingFiles, PackedListsAndOlderUnpackedListsLandByteForByte) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"empty.dat", {}},
        {"text.txt", bytesOf("Swans\r\nCats\r\n")},
        {"roster.qzp", roster(40000)},
        {"noise.dat", noise(5000)},
        // the mark's first bytes, then other bytes: a file, not a packed list
        {"near.dat", {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x03, 0xFF, 1, 2, 3}},
    };
    std::size_t total = 0;
    std::vector<FileToWrite> files;
    for (const auto& [name, bytes] : cases) {
        files.push_back({root / name, bytes});
        total += bytes.size();
    }
    {
        Transaction t = db.transaction();
        listPendingFiles(db, {"Files"}, root, files);
        t.commit();
    }
    EXPECT_LT(db.scalar("SELECT SUM(length(Bytes)) FROM Files").toInt64(), static_cast<std::int64_t>(total / 3));
    const std::vector<PendingRow> read = readPendingFiles(db, {"Files"}, root);
    ASSERT_EQ(read.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(read[i].bytes, std::string(cases[i].second.begin(), cases[i].second.end())) << cases[i].first;
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    for (const auto& [name, bytes] : cases) EXPECT_EQ(readFileBytes(root / name), bytes) << name;

    // As an older build listed them: each file's bytes as they are.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::uint8_t> older = cases[i].second;
        older.push_back(static_cast<std::uint8_t>(i));
        db.exec("INSERT INTO Files (Seq, Path, Bytes) VALUES (?1, ?2, CAST(?3 AS BLOB))",
                {static_cast<std::int64_t>(i), cases[i].first, std::string(older.begin(), older.end())});
    }
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::uint8_t> older = cases[i].second;
        older.push_back(static_cast<std::uint8_t>(i));
        EXPECT_EQ(readFileBytes(root / cases[i].first), older) << cases[i].first;
    }

    // Packed by another run of the game (here another thread, which shares
    // nothing it packed): unpacked from the rows alone.
    {
        std::vector<std::string> rows(cases.size());
        std::thread elsewhere([&] {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                std::vector<std::uint8_t> bytes = cases[i].second;
                bytes.push_back(0x5A);
                rows[i] = packPendingBytes(bytes);
            }
        });
        elsewhere.join();
        for (std::size_t i = 0; i < cases.size(); ++i)
            db.exec("INSERT INTO Files (Seq, Path, Bytes) VALUES (?1, ?2, CAST(?3 AS BLOB))",
                    {static_cast<std::int64_t>(i), cases[i].first, rows[i]});
        EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
        for (const auto& [name, bytes] : cases) {
            std::vector<std::uint8_t> expected = bytes;
            expected.push_back(0x5A);
            EXPECT_EQ(readFileBytes(root / name), expected) << name;
        }
    }

    // As the build before this one listed them: deflated behind its mark.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::vector<std::uint8_t>& bytes = cases[i].second;
        uLongf room = compressBound(static_cast<uLong>(bytes.size()));
        std::string row(12 + room, '\0');
        const unsigned char mark[8] = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x01, 0xFF};
        std::memcpy(row.data(), mark, sizeof mark);
        for (std::size_t k = 0; k < 4; ++k) row[8 + k] = static_cast<char>((bytes.size() >> (8 * k)) & 0xFF);
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(row.data() + 12), &room, bytes.data(),
                            static_cast<uLong>(bytes.size()), Z_BEST_SPEED),
                  Z_OK);
        row.resize(12 + room);
        db.exec("INSERT INTO Files (Seq, Path, Bytes) VALUES (?1, ?2, CAST(?3 AS BLOB))",
                {static_cast<std::int64_t>(i), cases[i].first, row});
    }
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    for (const auto& [name, bytes] : cases) EXPECT_EQ(readFileBytes(root / name), bytes) << name;
}

// Packed bytes that do not unpack to their stated size are a damaged list:
// nothing is written, and the list stays to be reported again.
TEST(PendingFiles, DamagedPackedBytesWriteNothing) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    writeFileAtomic(root / "a.dat", std::string("old"));
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    db.exec("CREATE TABLE Files (Seq INTEGER, Path TEXT, Bytes BLOB)");
    const std::string good = packPendingBytes(roster(3000));
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    std::string oversized = good;
    oversized[8] = static_cast<char>(0xFF);  // states a size its stream does not hold
    oversized[11] = static_cast<char>(0x7F);
    const std::pair<std::string, std::string> damaged[] = {{"truncated", good.substr(0, good.size() - 5)},
                                                           {"flipped", flipped},
                                                           {"trailing", good + "x"},
                                                           {"oversized", oversized},
                                                           {"head only", good.substr(0, 10)}};
    for (const auto& [what, bytes] : damaged) {
        db.exec("DELETE FROM Files");
        db.exec("INSERT INTO Files VALUES (0, 'a.dat', CAST(?1 AS BLOB))", {bytes});
        EXPECT_THROW(writePendingFiles(db, {"Files"}, root), RecordFileError) << what;
        EXPECT_EQ(contents(root / "a.dat"), "old") << what;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Files").toInt(), 1) << what;
    }
}
