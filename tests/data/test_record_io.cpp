/*
 * Pins the byte layout that RecordWriter and RecordReader share, then the promises of the file
 * functions built around it. The first tests push one small struct through both directions against
 * literal bytes and feed the reader damaged input. The later ones work in a fresh temporary folder
 * each: they write a file or a batch, make the write fail or stop part way, and read the folder
 * back to see that old contents survive and no extra entry is left. The last ones cover reading
 * things that are not plain files and comparing a file with bytes in memory. Small helpers turn
 * files into text, text into byte spans and folders into entry counts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "data/files/FileHolds.h"
#include "data/files/RecordIO.h"
#include "support/FullDisk.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// One field for each kind of value the record format holds, so a single round trip touches them
// all. A field added here needs a matching line in both encode and decode, at the same place in
// the order.
struct Small {
    std::uint8_t b = 0;
    std::int16_t i = 0;
    bool flag = false;
    std::int32_t l = 0;
    float s = 0;
    double d = 0;
    std::string text;
    std::string fixed[2];
    DynamicList<std::int16_t> list;
    // Left unset by the test, so it covers a list that was never given a size, which is stored as
    // two zero bytes and must come back without a value rather than as an empty list.
    DynamicList<std::string> never;
    VariantString v1, v2;
};

// The order of the calls is the file layout: the format carries no field names or tags for plain
// values, so moving one line shifts every byte after it.
std::vector<std::uint8_t> encode(const Small& x) {
    RecordWriter w;
    w.u8(x.b);
    w.i16(x.i);
    w.bool16(x.flag);
    w.i32(x.l);
    w.f32(x.s);
    w.f64(x.d);
    w.str(x.text);
    for (const auto& f : x.fixed) w.str(f);
    w.dynamicList(x.list, [](RecordWriter& w, std::int16_t v) { w.i16(v); });
    w.dynamicList(x.never, [](RecordWriter& w, const std::string& v) { w.str(v); });
    w.variant(x.v1);
    w.variant(x.v2);
    return w.take();
}

// Mirrors encode call for call. A read of the wrong width would not fail by itself but would make
// the following fields wrong.
Small decode(const std::vector<std::uint8_t>& bytes) {
    RecordReader r(bytes, "small.dat");
    Small x;
    x.b = r.u8();
    x.i = r.i16();
    // A true flag is stored as the 16-bit value -1, bytes FF FF, so the test is against -1 and not
    // against 1.
    x.flag = r.bool16() == -1;
    x.l = r.i32();
    x.s = r.f32();
    x.d = r.f64();
    x.text = r.str();
    for (auto& f : x.fixed) f = r.str();
    x.list = r.dynamicList<std::int16_t>(2, [](RecordReader& r) { return r.i16(); });
    x.never = r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
    x.v1 = r.variant();
    x.v2 = r.variant();
    // Every byte must have been used. A reader that stops short could still return plausible
    // fields, and this is what would show it.
    EXPECT_EQ(r.remaining(), 0u);
    return x;
}

// Checks writing and reading against the same literal bytes instead of against each other, so a
// mistake made alike in both directions cannot cancel out.
TEST(RecordIO, GoldenBytesOfASmallRecord) {
    Small x;
    x.b = 7;
    x.i = -2;
    x.flag = true;
    // Four different bytes, so the stored order 04 03 02 01 proves the low byte comes first.
    x.l = 0x01020304;
    x.s = 1.0f;
    x.d = 2.0;
    x.text = "Jo";
    x.fixed[0] = "";
    x.fixed[1] = "A";
    x.list = std::vector<std::int16_t>{5};
    x.v1 = std::nullopt;
    x.v2 = std::string("O'B");
    // Strings carry a two-byte length and no terminator. The list takes twelve bytes: two for the
    // number of dimensions, four for the count, four for the lower bound and two for the single
    // element 5. A variant starts with a two-byte tag, 0 for empty and 8 for a string, which then
    // follows as length and characters.
    const std::vector<std::uint8_t> expected = {
        0x07,                                                          // u8
        0xFE, 0xFF,                                                    // i16 -2
        0xFF, 0xFF,                                                    // bool16 true
        0x04, 0x03, 0x02, 0x01,                                        // i32
        0x00, 0x00, 0x80, 0x3F,                                        // f32 1.0
        0,    0,    0,    0,    0,   0,    0x00, 0x40,                 // f64 2.0
        0x02, 0x00, 'J',  'o',                                         // string
        0x00, 0x00,                                                    // empty string
        0x01, 0x00, 'A',                                               // fixed list second string
        0x01, 0x00, 0x01, 0,    0,   0,    0,    0,    0, 0, 0x05, 0,  // list: d=1, count 1, lower 0, 5
        0x00, 0x00,                                                    // never sized
        0x00, 0x00,                                                    // Variant Empty
        0x08, 0x00, 0x03, 0x00, 'O', '\'', 'B',                        // Variant String
    };
    EXPECT_EQ(encode(x), expected);
    const Small y = decode(expected);
    EXPECT_EQ(y.text, "Jo");
    EXPECT_EQ(y.fixed[1], "A");
    // ASSERT rather than EXPECT, because the next line dereferences the list.
    ASSERT_TRUE(y.list.has_value());
    EXPECT_EQ(*y.list, std::vector<std::int16_t>{5});
    EXPECT_FALSE(y.never.has_value());
    EXPECT_FALSE(y.v1.has_value());
    EXPECT_EQ(y.v2, std::optional<std::string>("O'B"));
    EXPECT_TRUE(y.flag);
    EXPECT_EQ(y.l, 0x01020304);
}

TEST(RecordIO, DamagedInputIsRejectedNamingTheFile) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The first case claims 16 characters and has one. The two count cases hold 2147483647 and -1,
    // neither of which may lead to an allocation or a loop of that size. The last has one byte
    // where a two-byte number is due.
    const std::vector<Case> cases = {
        {"string longer than the file", {0x10, 0x00, 'a'}},
        {"huge list count", {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"negative list count", {0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
        {"two dimensions", {0x02, 0x00}},
        {"truncated integer", {0x01}},
    };
    for (const auto& c : cases) {
        RecordReader r(c.bytes, "club_List.qzp");
        try {
            // Only the string case starts with 0x10, so it alone goes to str(); the others are
            // read as lists. The size is tested before the first byte is looked at.
            if (c.bytes.size() >= 3 && c.bytes[0] == 0x10) {
                r.str();
            } else {
                r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
            }
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const RecordFileError& e) {
            // The reader only knows the name it was constructed with, and an error must carry it
            // so that a user can tell which file is damaged.
            EXPECT_NE(std::string(e.what()).find("club_List.qzp"), std::string::npos) << c.what;
        }
    }
    // Tag 3 is neither the empty tag 0 nor the string tag 8, so the reader must refuse it instead
    // of guessing how many bytes to skip.
    const std::vector<std::uint8_t> variant = {0x03, 0x00};
    RecordReader r(variant, "SeasonData.dat");
    EXPECT_THROW(r.variant(), RecordFileError);
}

TEST(RecordIO, StringTooLongToEncodeIsRefused) {
    RecordWriter w;
    // The length prefix has 16 bits and so ends at 65535. Writing 70000 modulo 65536 would give
    // 4464 and a file that reads back wrongly, hence the exception. It is a length_error because
    // the value is at fault, not a file.
    EXPECT_THROW(w.str(std::string(70000, 'x')), std::length_error);
}

TEST(RecordIO, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    test::TempDir dir;
    const auto file = dir.path() / "teamdata.dat";
    writeFileAtomic(file, std::string("old contents"));
    // The second text is shorter than the first, so a write that reused the old file without
    // cutting it would leave a tail of "old contents" behind "new".
    writeFileAtomic(file, std::string("new"));
    const auto bytes = readFileBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    // One entry means the data file alone, with no temporary beside it.
    EXPECT_EQ(entries, 1);
}

TEST(RecordIO, FailedWriteLeavesTheOldFileWhole) {
    test::TempDir dir;
    const auto file = dir.path() / "SeasonData.dat";
    writeFileAtomic(file, std::string("season"));
    // A folder where the file should go cannot be replaced: the write fails
    // and must leave the old file as it was.
    const auto blocked = dir.path() / "blocked";
    // The inner folder makes the target non-empty, and its survival shows that the failed write
    // did not clear the way by deleting what was there.
    std::filesystem::create_directories(blocked / "inner");
    EXPECT_THROW(writeFileAtomic(blocked, std::string("x")), RecordFileError);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inner"));
    const auto bytes = readFileBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "season");
    // Writing into a folder that does not exist fails too, without creating it.
    EXPECT_THROW(writeFileAtomic(dir.path() / "missing" / "x.dat", std::string("x")), RecordFileError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

namespace {
std::string textOf(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    return std::string(bytes.begin(), bytes.end());
}
// A view, not a copy: the string has to outlive the call that uses the span. This is why the tests
// keep their texts in named variables.
std::span<const std::uint8_t> spanOf(const std::string& s) {
    return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}
// Walks subfolders too and counts the folders themselves, so expected totals are files plus
// folders.
int entriesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

// A write killed as its bytes are flushed, once they are down or as they
// take the file's name, or one the disk refuses part way, leaves the old
// file's bytes. The flush comes once a write, before the rename.
TEST(RecordIO, AWriteKilledOrRefusedLeavesTheOldBytes) {
    const std::string before = "the season as it was", after = "the season as it is now, a little longer";
    // Each moment gets its own folder, so whatever a killed write leaves there cannot influence
    // the next one.
    for (const char* moment : {"sync", "write", "rename"}) {
        test::TempDir dir;
        const auto file = dir.path() / "SeasonData.dat";
        writeFileAtomic(file, before);
        // The write runs in a child, which lets the test go on after the kill and look at what is
        // on disk.
        const test::ChildRun run = test::runKilledAt([&] { writeFileAtomic(file, after); }, test::killAt(moment, 1));
        EXPECT_TRUE(run.killed) << moment;
        EXPECT_EQ(textOf(file), before) << moment;
        // One moment of each kind in a whole write confirms that killing at the first one covers
        // them all.
        EXPECT_EQ(test::countMoments([&] { writeFileAtomic(file, after); }, moment), 1) << moment;
    }
    test::TempDir dir;
    const auto file = dir.path() / "SeasonData.dat";
    writeFileAtomic(file, before);
    {
        // Kept in its own block so that the limit ends with the object, before the checks below
        // read the folder.
        const test::FullDisk full(8);
        EXPECT_THROW(writeFileAtomic(file, after), RecordFileError);
    }
    EXPECT_EQ(textOf(file), before);
    // A refused write still runs its own cleanup, so here the old file must be the only entry.
    EXPECT_EQ(entriesIn(dir.path()), 1);
}

// A batch over several folders replaces every file whole; a file that
// cannot be written stops the batch before any rename, leaving every old
// file and no staging file behind.
TEST(RecordIO, BatchReplacesEveryFileOrNoneWhenOneCannotBeWritten) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "Blues");
    fs::create_directories(dir.path() / "Cats");
    const fs::path a = dir.path() / "Blues" / "Blues_List.qzp";
    const fs::path b = dir.path() / "Cats" / "Cats_List.qzp";
    const fs::path c = dir.path() / "SeasonData.dat";
    const std::string one = "blues new", two = "cats", three = "season new";
    writeFileAtomic(a, std::string("blues old contents"));
    writeFileAtomic(b, std::string("cats old"));
    // Two files exist and the third does not, so one batch covers both replacing and creating.
    writeFilesAtomic({{a, spanOf(one)}, {b, spanOf(two)}, {c, spanOf(three)}});
    EXPECT_EQ(textOf(a), "blues new");
    EXPECT_EQ(textOf(b), "cats");
    EXPECT_EQ(textOf(c), "season new");
    // Two folders and three files.
    EXPECT_EQ(entriesIn(dir.path()), 5);

    const std::string later = "later";
    // The file that cannot be written stands in the middle: the one before it could already be
    // staged when the failure comes, and must still keep its old contents.
    EXPECT_THROW(
        writeFilesAtomic({{a, spanOf(later)}, {dir.path() / "missing" / "x.dat", spanOf(later)}, {c, spanOf(later)}}),
        RecordFileError);
    EXPECT_EQ(textOf(a), "blues new");
    EXPECT_EQ(textOf(c), "season new");
    EXPECT_EQ(entriesIn(dir.path()), 5);
    // An empty batch is allowed and simply returns; an exception here would fail the test.
    writeFilesAtomic({});
}

// A file already holding its new bytes is left as it is (same inode, no
// rename); one differing only in length or in a byte is replaced.
TEST(RecordIO, BatchLeavesAFileHoldingItsBytesAlone) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    // A rename puts another inode under the name, while an untouched file keeps its own. Contents
    // alone could not tell a file left alone from one replaced by equal bytes.
    auto inode = [](const fs::path& f) {
        struct stat st {};
        ::stat(f.c_str(), &st);
        return st.st_ino;
    };
    const fs::path same = dir.path() / "same.dat", longer = dir.path() / "longer.dat", byte = dir.path() / "byte.dat";
    writeFileAtomic(same, std::string("unchanged"));
    writeFileAtomic(longer, std::string("abc"));
    writeFileAtomic(byte, std::string("abc"));
    const auto before = inode(same);
    const auto longerBefore = inode(longer);
    const std::string unchanged = "unchanged", abcd = "abcd", abd = "abd";
    // The three pairs are equal bytes, a longer text with the same beginning, and a text of the
    // same length whose last byte differs.
    writeFilesAtomic({{same, spanOf(unchanged)}, {longer, spanOf(abcd)}, {byte, spanOf(abd)}});
    EXPECT_EQ(inode(same), before);
    EXPECT_NE(inode(longer), longerBefore);
    EXPECT_EQ(textOf(same), "unchanged");
    EXPECT_EQ(textOf(longer), "abcd");
    EXPECT_EQ(textOf(byte), "abd");
    EXPECT_EQ(entriesIn(dir.path()), 3);
}

// Each file is reported once in place, in order, left-alone ones too; a
// caller stopping at one leaves the later files as they were and no
// staged file behind.
TEST(RecordIO, BatchReportsEachFileInPlaceInOrder) {
    test::TempDir dir;
    const auto a = dir.path() / "a.dat", b = dir.path() / "b.dat", c = dir.path() / "c.dat";
    writeFileAtomic(a, std::string("a0"));
    // Already holds what the batch will ask for, so b is the file that is left alone but still has
    // to be reported.
    writeFileAtomic(b, std::string("b1"));
    writeFileAtomic(c, std::string("c0"));
    const std::string a1 = "a1", b1 = "b1", c1 = "c1";
    std::vector<std::string> seen;
    // The callback gets the index of the file just settled. Throwing at index 1 ends the batch
    // before c, and the caller's own exception comes out unchanged.
    EXPECT_THROW(writeFilesAtomic({{a, spanOf(a1)}, {b, spanOf(b1)}, {c, spanOf(c1)}},
                                  [&](std::size_t i) {
                                      seen.push_back(textOf(a) + textOf(b) + textOf(c));
                                      if (i == 1) throw std::runtime_error("stop");
                                  }),
                 std::runtime_error);
    // At the first report a is already new and c still old. The second reads the same because b
    // never had to change.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1b1c0", "a1b1c0"}));
    EXPECT_EQ(textOf(c), "c0");
    EXPECT_EQ(entriesIn(dir.path()), 3);
}

TEST(RecordIO, ReadingAMissingFileFailsAndCreatesNothing) {
    test::TempDir dir;
    const auto file = dir.path() / "Cats_List.qzp";
    EXPECT_THROW(readFileBytes(file), RecordFileError);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A folder or a pipe by a roster's name is no file: refused at once, never
// waited on for a writer.
TEST(RecordIO, ReadingAFolderOrAPipeFailsAtOnce) {
    test::TempDir dir;
    const auto folder = dir.path() / "Cats_List.qzp";
    std::filesystem::create_directory(folder);
    const auto pipe = dir.path() / "Swans_List.qzp";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so a reader
    // that did not check first would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& file : {folder, pipe}) {
        try {
            (void)readFileBytes(file);
            ADD_FAILURE() << file << " was read";
        } catch (const RecordFileError& e) {
            // The same message covers a folder and a pipe, although something by that name does
            // exist.
            EXPECT_NE(std::string(e.what()).find("file not found"), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

// A file far larger than one read, with a difference placed anywhere in
// it, the last byte too, is told apart from the bytes asked about.
TEST(RecordIO, AFileHoldsItsBytesOnlyWhenEveryByteAgrees) {
    test::TempDir dir;
    const auto file = dir.path() / "Cats_List.qzp";
    std::vector<std::uint8_t> held(70000);
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte
    // 256 is 1792 + 1, which leaves 1. Comparing the wrong stretch of the file would therefore
    // show.
    for (std::size_t i = 0; i < held.size(); ++i) held[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    writeFileAtomic(file, held);
    EXPECT_TRUE(fileHolds(file, held));
    // The first and last bytes, one in the middle, and the two on either side of the 16384 mark.
    for (const std::size_t at :
         {std::size_t{0}, std::size_t{16383}, std::size_t{16384}, std::size_t{50000}, held.size() - 1}) {
        std::vector<std::uint8_t> other = held;
        // Flipping one bit always changes the byte, whatever value the pattern gave it.
        other[at] ^= 0x20;
        EXPECT_FALSE(fileHolds(file, other)) << "a difference at byte " << at;
    }
    // Both agree with the file as far as the shorter of the two goes, so only the length tells
    // them apart.
    std::vector<std::uint8_t> shorter(held.begin(), held.end() - 1), longer = held;
    longer.push_back(0);
    EXPECT_FALSE(fileHolds(file, shorter));
    EXPECT_FALSE(fileHolds(file, longer));
    // A file that does not exist holds no bytes: the answer is false, not an exception.
    EXPECT_FALSE(fileHolds(dir.path() / "Swans_List.qzp", held));
}

}  // namespace
