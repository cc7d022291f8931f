#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <zlib.h>
#include <zstd.h>

#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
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

// A row as the build before listed a file: its bytes packed with zstd
// behind a mark and their size.
std::string zstdRow(const std::vector<std::uint8_t>& bytes) {
    const unsigned char mark[8] = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x02, 0xFF};
    std::string row(reinterpret_cast<const char*>(mark), sizeof mark);
    for (std::size_t k = 0; k < 4; ++k) row.push_back(static_cast<char>((bytes.size() >> (8 * k)) & 0xFF));
    std::string frame(ZSTD_compressBound(bytes.size()), '\0');
    ZSTD_CCtx* cctx = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(cctx, ZSTD_c_checksumFlag, 1);
    const std::size_t n = ZSTD_compress2(cctx, frame.data(), frame.size(), bytes.data(), bytes.size());
    ZSTD_freeCCtx(cctx);
    if (ZSTD_isError(n)) throw std::runtime_error("zstd");
    return row + frame.substr(0, n);
}

// Files under a pending name in `folder`.
std::vector<std::string> pendingIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (isPendingStageName(e.path().filename().string())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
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

// A list names files staged beside the listed ones, and what lands is the
// listed bytes exactly; lists by older builds (a career stopped mid-step
// and opened by this one) land too: the bytes as they are, deflated, or
// packed with zstd.
TEST(PendingFiles, StagedListsAndOlderListsLandByteForByte) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"empty.dat", {}},
        {"text.txt", bytesOf("Swans\r\nCats\r\n")},
        {"roster.qzp", roster(40000)},
        {"noise.dat", noise(5000)},
        // a mark's first bytes, then other bytes: a file, not a list's row
        {"near.dat", {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x07, 0xFF, 1, 2, 3}},
    };
    std::vector<FileToWrite> files;
    for (const auto& [name, bytes] : cases) files.push_back({root / name, bytes});
    {
        Transaction t = db.transaction();
        listPendingFiles(db, {"Files"}, root, files);
        t.commit();
    }
    // The database holds names, not bytes.
    EXPECT_LT(db.scalar("SELECT MAX(length(Bytes)) FROM Files").toInt64(), 64);
    EXPECT_EQ(pendingIn(root).size(), cases.size());
    const std::vector<PendingRow> read = readPendingFiles(db, {"Files"}, root);
    ASSERT_EQ(read.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(read[i].staged.parent_path(), root) << cases[i].first;
        EXPECT_EQ(readFileBytes(read[i].staged), cases[i].second) << cases[i].first;
        EXPECT_FALSE(fs::exists(root / cases[i].first)) << cases[i].first;
    }
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    for (const auto& [name, bytes] : cases) EXPECT_EQ(readFileBytes(root / name), bytes) << name;
    EXPECT_TRUE(pendingIn(root).empty());

    // Each older kind of row, with a byte added so that every file changes.
    const std::vector<std::pair<std::string, std::function<std::string(const std::vector<std::uint8_t>&)>>> older = {
        {"as they are", [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }},
        {"zstd", zstdRow},
        {"deflated",
         [](const std::vector<std::uint8_t>& bytes) {
             uLongf room = compressBound(static_cast<uLong>(bytes.size()));
             std::string row(12 + room, '\0');
             const unsigned char mark[8] = {0xFF, 0xFF, 'Q', 'z', 'P', 'k', 0x01, 0xFF};
             std::memcpy(row.data(), mark, sizeof mark);
             for (std::size_t k = 0; k < 4; ++k) row[8 + k] = static_cast<char>((bytes.size() >> (8 * k)) & 0xFF);
             if (compress2(reinterpret_cast<Bytef*>(row.data() + 12), &room, bytes.data(),
                           static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK)
                 throw std::runtime_error("deflate");
             row.resize(12 + room);
             return row;
         }},
    };
    std::uint8_t added = 0;
    for (const auto& [kind, rowOf] : older) {
        ++added;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            std::vector<std::uint8_t> bytes = cases[i].second;
            bytes.push_back(added);
            db.exec("INSERT INTO Files (Seq, Path, Bytes) VALUES (?1, ?2, CAST(?3 AS BLOB))",
                    {static_cast<std::int64_t>(i), cases[i].first, rowOf(bytes)});
        }
        EXPECT_TRUE(writePendingFiles(db, {"Files"}, root)) << kind;
        for (const auto& [name, bytes] : cases) {
            std::vector<std::uint8_t> expected = bytes;
            expected.push_back(added);
            EXPECT_EQ(readFileBytes(root / name), expected) << kind << ": " << name;
        }
        for (const auto& e : fs::directory_iterator(root))
            EXPECT_FALSE(isStagingName(e.path().filename().string())) << kind << ": " << e.path();
    }
}

// A step that fails before its commit leaves no staged file behind; one
// rolled back inside a step that commits takes only its own. Files staged
// with no transaction open belong to the rows at once.
TEST(PendingFiles, StagedFilesGoWithARolledBackStep) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    {
        Transaction t = db.transaction();
        listPendingFiles(db, {"Files"}, root, {{root / "a.dat", bytesOf("a")}});
        EXPECT_EQ(pendingIn(root).size(), 1u);
    }
    EXPECT_TRUE(pendingIn(root).empty());
    EXPECT_FALSE(writePendingFiles(db, {"Files"}, root));
    {
        Transaction outer = db.transaction();
        listPendingFiles(db, {"Files"}, root, {{root / "a.dat", bytesOf("a")}});
        {
            Transaction inner = db.transaction();
            stagePendingFiles(db, {{root / "b.dat", std::span<const std::uint8_t>()}});
            EXPECT_EQ(pendingIn(root).size(), 2u);
        }
        EXPECT_EQ(pendingIn(root).size(), 1u);
        {
            Transaction inner = db.transaction();
            stagePendingFiles(db, {{root / "c.dat", std::span<const std::uint8_t>()}});
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(pendingIn(root).size(), 2u);  // the list's, and one its rows never named
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    EXPECT_EQ(contents(root / "a.dat"), "a");
    EXPECT_EQ(pendingIn(root).size(), 1u);
    listPendingFiles(db, {"Files"}, root, {{root / "d.dat", bytesOf("d")}});
    {
        Transaction later = db.transaction();
        later.rollback();
    }
    EXPECT_EQ(pendingIn(root).size(), 2u);
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    EXPECT_EQ(contents(root / "d.dat"), "d");

    // What no list names is removed once every list has landed; nothing
    // else is, a start-up staging name included.
    fs::create_directories(root / "lists" / "Cats");
    for (const char* other : {"~Cats_List.qzp.tmp123456", "Cats_List.qzp", "~Cats_List.qzp.pend12345"})
        writeFileAtomic(root / "lists" / "Cats" / other, std::string("x"));
    writeFileAtomic(root / "lists" / "Cats" / "~Cats_List.qzp.pend123456", std::string("x"));
    removeUnlistedPendingFiles(root);
    EXPECT_TRUE(pendingIn(root).empty());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root / "lists" / "Cats")) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left,
              (std::vector<std::string>{"Cats_List.qzp", "~Cats_List.qzp.pend12345", "~Cats_List.qzp.tmp123456"}));
}

// A list whose staged files were renamed in before a stop (some or all)
// lands the rest; a row naming anything but a file staged beside its own,
// or a staged file of another size, is a damaged list: nothing is written
// and it stays.
TEST(PendingFiles, AListLandsAfterAStopAmongItsRenamesAndRefusesDamagedRows) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root / "sub");
    writeFileAtomic(root / "a.dat", std::string("old a"));
    writeFileAtomic(root / "b.dat", std::string("old b"));
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    const std::vector<FileToWrite> files = {
        {root / "a.dat", bytesOf("a1")}, {root / "b.dat", bytesOf("b1")}, {root / "a.dat", bytesOf("a2")}};
    for (std::size_t renamedBefore = 0; renamedBefore <= files.size(); ++renamedBefore) {
        listPendingFiles(db, {"Files"}, root, files);
        const std::vector<PendingRow> rows = readPendingFiles(db, {"Files"}, root);
        ASSERT_EQ(rows.size(), files.size());
        for (std::size_t k = 0; k < renamedBefore; ++k) fs::rename(rows[k].staged, rows[k].file);
        std::vector<std::size_t> landed;
        writePendingRows(readPendingFiles(db, {"Files"}, root), [&](std::size_t k) { landed.push_back(k); });
        clearPendingFiles(db, {"Files"});
        EXPECT_EQ(landed, (std::vector<std::size_t>{0, 1, 2})) << renamedBefore;
        EXPECT_EQ(contents(root / "a.dat"), "a2") << renamedBefore;
        EXPECT_EQ(contents(root / "b.dat"), "b1") << renamedBefore;
        EXPECT_TRUE(pendingIn(root).empty()) << renamedBefore;
        writeFileAtomic(root / "b.dat", std::string("old b"));
    }

    listPendingFiles(db, {"Files"}, root, {{root / "b.dat", bytesOf("b2")}});
    const std::string good = db.scalar("SELECT CAST(Bytes AS BLOB) FROM Files").toText();
    // The mark, the size and the CRC, then the staged file's name.
    const std::string staged = good.substr(16);
    std::string longer = good;
    longer[8] = static_cast<char>(longer[8] + 1);
    const std::string head = good.substr(0, 16);
    const std::pair<std::string, std::string> damaged[] = {
        {"stated size", longer},
        {"another file's name", head + "~a.dat" + staged.substr(6)},
        {"a path", head + "sub/" + staged},
        {"up a folder", head + "../" + staged},
        {"a start-up name", head + "~b.dat.tmp123456"},
        {"no name", head},
        {"a short head", good.substr(0, 10)},
    };
    for (const auto& [what, row] : damaged) {
        db.exec("UPDATE Files SET Bytes = CAST(?1 AS BLOB)", {row});
        EXPECT_THROW(writePendingFiles(db, {"Files"}, root), RecordFileError) << what;
        EXPECT_EQ(contents(root / "b.dat"), "old b") << what;
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Files").toInt(), 1) << what;
    }
    db.exec("UPDATE Files SET Bytes = CAST(?1 AS BLOB)", {good});
    EXPECT_TRUE(writePendingFiles(db, {"Files"}, root));
    EXPECT_EQ(contents(root / "b.dat"), "b2");
}

// Killed just past a step's commit, a list whose staged file was lost, or
// swapped for other bytes of the same size, is a damaged career: it is
// named, nothing is written and the list stays. A staged file that is
// missing because it was renamed in is taken as in place only when the
// file there is the one staged; a list of an older build keeps its staged
// file's size alone, and is held to that.
TEST(PendingFiles, ALostOrChangedStagedFileIsNamedUnlessTheFileInPlaceIsIt) {
    test::TempDir dir;
    const fs::path root = dir.path() / "career";
    fs::create_directories(root);
    Database db(dir.path() / "main.mdb", OpenMode::Create);
    const std::string fresh = "new roster of the round";
    const std::string old = "old roster of the round";  // the same size
    ASSERT_EQ(fresh.size(), old.size());
    // A row as an older build listed it: the mark, the size, the name.
    const auto olderRow = [](const std::string& row) {
        std::string r = row.substr(0, 12) + row.substr(16);
        r[6] = 0x03;
        return r;
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path& staged)> harm;
        bool older;
        bool lands;
    };
    const auto scramble = [](const fs::path& f) {
        std::string b = contents(f);
        std::reverse(b.begin(), b.end());
        writeFileAtomic(f, b);
    };
    const auto renamedIn = [&](const fs::path& f) { fs::rename(f, root / "a.dat"); };
    const auto digitChanged = [](const fs::path& f) {
        std::string name = f.filename().string();
        char& digit = name[name.find_last_of("0123456789")];
        digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
        fs::rename(f, f.parent_path() / name);
    };
    const Case cases[] = {
        {"deleted", [](const fs::path& f) { fs::remove(f); }, false, false},
        {"a digit of its name changed", digitChanged, false, false},
        {"scrambled, its size kept", scramble, false, false},
        {"cut short", [](const fs::path& f) { writeFileAtomic(f, std::string("new")); }, false, false},
        {"renamed in", renamedIn, false, true},
        {"older list, deleted, a file of the same size in place", [](const fs::path& f) { fs::remove(f); }, true, true},
        {"older list, cut short", [](const fs::path& f) { writeFileAtomic(f, std::string("new")); }, true, false},
        {"older list, renamed in", renamedIn, true, true},
    };
    for (const Case& k : cases) {
        writeFileAtomic(root / "a.dat", old);
        {
            Transaction t = db.transaction();
            listPendingFiles(db, {"Files"}, root, {{root / "a.dat", bytesOf(fresh)}});
            t.commit();
        }
        const fs::path stagedFile = readPendingFiles(db, {"Files"}, root).at(0).staged;
        if (k.older) {
            db.exec("UPDATE Files SET Bytes = CAST(?1 AS BLOB)",
                    {olderRow(db.scalar("SELECT CAST(Bytes AS BLOB) FROM Files").toText())});
        }
        k.harm(stagedFile);
        const std::string before = contents(root / "a.dat");
        if (k.lands) {
            EXPECT_TRUE(writePendingFiles(db, {"Files"}, root)) << k.what;
            EXPECT_EQ(contents(root / "a.dat"), before) << k.what;
        } else {
            try {
                writePendingFiles(db, {"Files"}, root);
                ADD_FAILURE() << k.what << ": landed";
            } catch (const RecordFileError& e) {
                EXPECT_NE(std::string(e.what()).find("a.dat"), std::string::npos) << k.what << ": " << e.what();
            }
            EXPECT_EQ(contents(root / "a.dat"), before) << k.what;
            EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Files").toInt(), 1) << k.what << ": the list stays";
        }
        db.exec("DROP TABLE IF EXISTS Files");
        removeUnlistedPendingFiles(root);
    }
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
    const std::string good = zstdRow(roster(3000));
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
