/*
 * Checks the ground outline file from bytes to accepted outline, then a few small helper routines.
 * decodeGroundOutline only turns bytes into 204 signed 16-bit edges, whereas loadGrounds also
 * refuses an outline that checkGroundOutline finds implausible. Tests of odd values therefore
 * decode directly, and tests of refusal go through a file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/files/RecordIO.h"
#include "data/records/GroundOutline.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

TEST(GroundOutline, LoadsTheFixtureIntoAllEntries) {
    // The fixture's values are a byte pattern, not an oval: decoded, not loaded.
    const fs::path file = fs::path(QUENDARA_TEST_DATA_DIR) / "grounds" / "grounds.dat";
    const GroundOutline g = decodeGroundOutline(readFileBytes(file), file.string());
    // Low byte first: 0x2C + 0x01 * 256 = 44 + 256 = 300.
    EXPECT_EQ(g.edges[0], 300);  // bytes 0x2C 0x01
    EXPECT_EQ(g.edges[1], 7);
    // 203 * 7 = 1421, and 1421 % 391 = 248.
    EXPECT_EQ(g.edges[203], (203 * 7) % 391);
}

TEST(GroundOutline, ShortOrMissingFileIsAnErrorNamingIt) {
    test::TempDir dir;
    EXPECT_THROW(loadGrounds(dir.path()), RecordFileError);
    // A failed load must not leave a new file behind.
    EXPECT_FALSE(fs::exists(dir.path() / "grounds.dat"));
    // 204 entries of two bytes need 408, so 407 is the longest length still too short.
    for (std::size_t size : {std::size_t{0}, std::size_t{2}, std::size_t{407}}) {
        std::vector<std::uint8_t> bytes(size, 1);
        writeFileAtomic(dir.path() / "grounds.dat", bytes);
        try {
            loadGrounds(dir.path());
            FAIL() << size;
        } catch (const RecordFileError& e) {
            EXPECT_NE(std::string(e.what()).find("grounds.dat"), std::string::npos);
        }
    }
    // Bytes past the first 408 are ignored, so a longer file still decodes.
    std::vector<std::uint8_t> longer(500, 0);
    longer[0] = 0x2C;
    longer[1] = 0x01;
    // The last entry is bytes 406 and 407, 0x00 and 0x80, which make 0x8000: -32768 as a signed
    // value.
    longer[407] = 0x80;
    const GroundOutline g = decodeGroundOutline(longer, "grounds.dat");
    EXPECT_EQ(g.edges[0], 300);
    EXPECT_EQ(g.edges[203], -32768);
}

namespace {

// An oval as the scan leaves it: columns 4..57 and rows 4..32 scanned.
GroundOutline plausibleOutline() {
    GroundOutline g;
    for (int c = 4; c <= 57; ++c) {
        // The edges lie in four runs: tops by column from 0, bottoms by column from 62, left sides
        // by row from 124 and right sides by row from 164.
        g.edges[static_cast<std::size_t>(c)] = 40;
        g.edges[static_cast<std::size_t>(62 + c)] = 330;
    }
    for (int r = 4; r <= 32; ++r) {
        g.edges[static_cast<std::size_t>(124 + r)] = 20;
        g.edges[static_cast<std::size_t>(164 + r)] = 590;
    }
    return g;
}

}  // namespace

TEST(GroundOutline, OnlyAPlausibleOutlineIsUsed) {
    EXPECT_EQ(checkGroundOutline(plausibleOutline()), std::nullopt);
    const struct {
        const char* what;
        int index;
        int value;
    } damage[] = {
        {"top edge above the picture", 10, -1}, {"bottom edge below the picture", 62 + 10, 380},
        {"top below bottom", 10, 360},          {"left side beyond the picture", 124 + 10, 611},
        {"left right of right", 124 + 10, 595}, {"middle column missing", 30, 0},
        {"middle row missing", 164 + 19, 0},
    };
    // Each case spoils one entry of a good outline, so a refusal can only come from that entry.
    // For example, entry 10 set to 360 puts the top of column 10 below its bottom at 330.
    for (const auto& d : damage) {
        GroundOutline g = plausibleOutline();
        g.edges[static_cast<std::size_t>(d.index)] = static_cast<std::int16_t>(d.value);
        EXPECT_NE(checkGroundOutline(g), std::nullopt) << d.what;
    }
    EXPECT_NE(checkGroundOutline(GroundOutline{}), std::nullopt) << "all zero";

    // 408 random bytes and the byte-pattern fixture are refused at load,
    // naming the file.
    test::TempDir dir;
    std::vector<std::uint8_t> noise(408);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::uint32_t x = 12345;
    for (auto& b : noise) {
        x = x * 1103515245u + 12345u;
        // Takes bits 16 to 23, since the lowest bits of such a generator repeat after very few
        // steps.
        b = static_cast<std::uint8_t>(x >> 16);
    }
    for (const auto& bytes : {noise, readFileBytes(fs::path(QUENDARA_TEST_DATA_DIR) / "grounds" / "grounds.dat")}) {
        writeFileAtomic(dir.path() / "grounds.dat", bytes);
        try {
            loadGrounds(dir.path());
            FAIL();
        } catch (const RecordFileError& e) {
            EXPECT_NE(std::string(e.what()).find("grounds.dat"), std::string::npos) << e.what();
        }
    }
    const GroundOutline good = plausibleOutline();
    std::vector<std::uint8_t> bytes;
    // Writes each edge low byte first, the reverse of the decoding: 330 is 0x014A and becomes 4A
    // 01.
    for (const std::int16_t v : good.edges) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    writeFileAtomic(dir.path() / "grounds.dat", bytes);
    EXPECT_EQ(loadGrounds(dir.path()), good);
}

TEST(SmallRoutines, PointInControlIncludesTheEdges) {
    // Left 100, top 50, width 20, height 10. Both far edges count as inside, so x runs from 100 to
    // 120 and y from 50 to 60; inside is -1 and outside is 0.
    const ControlBounds c{100, 50, 20, 10};
    const std::pair<ControlPoint, int> cases[] = {{{100, 50}, -1}, {{120, 60}, -1}, {{121, 60}, 0},
                                                  {{99, 55}, 0},   {{110, 61}, 0},  {{110, 49}, 0}};
    for (const auto& [p, inside] : cases) EXPECT_EQ(isPointInControl(c, p), inside) << p.x << "," << p.y;
    const ControlPoint centre = getControlCentre({100, 50, 21, 11});
    EXPECT_EQ(centre.x, 110);  // 110.5 to the even neighbour
    EXPECT_EQ(centre.y, 56);   // 55.5 likewise
}

TEST(SmallRoutines, ArraysStringsAndMaxima) {
    EXPECT_EQ(isArrayDimmed(std::vector<int>{}), 0);
    EXPECT_EQ(isArrayDimmed(std::vector<int>{0}), -1);
    // For an optional, what counts is whether it holds a vector, even an empty one; a bare vector
    // counts only when it has elements.
    EXPECT_EQ(isArrayDimmed(std::optional<std::vector<int>>{}), 0);
    EXPECT_EQ(isArrayDimmed(std::optional<std::vector<int>>{std::vector<int>{}}), -1);
    EXPECT_EQ(maxLong(-5, 3), 3);
    EXPECT_EQ(maxLong(7, 7), 7);
    EXPECT_EQ(stripNull("plain"), "plain");
    // The explicit length is needed, as a string built from the literal alone would stop at the
    // null character.
    EXPECT_EQ(stripNull(std::string("\0tail", 5)), "");
    EXPECT_EQ(stripNull(std::string("ab\0cd", 5)), "ab");
}
