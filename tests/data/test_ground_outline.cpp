#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/GroundOutline.h"
#include "data/RecordIO.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

TEST(GroundOutline, LoadsTheFixtureIntoAllEntries) {
    const GroundOutline g = loadGrounds(fs::path(QUENDARA_TEST_DATA_DIR) / "grounds");
    EXPECT_EQ(g.edges[0], 300);  // bytes 0x2C 0x01
    EXPECT_EQ(g.edges[1], 7);
    EXPECT_EQ(g.edges[203], (203 * 7) % 391);
}

TEST(GroundOutline, ShortOrMissingFileIsAnErrorNamingIt) {
    test::TempDir dir;
    EXPECT_THROW(loadGrounds(dir.path()), RecordFileError);
    EXPECT_FALSE(fs::exists(dir.path() / "grounds.dat"));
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
    std::vector<std::uint8_t> longer(500, 0);
    longer[0] = 0x2C;
    longer[1] = 0x01;
    longer[407] = 0x80;
    const GroundOutline g = decodeGroundOutline(longer, "grounds.dat");
    EXPECT_EQ(g.edges[0], 300);
    EXPECT_EQ(g.edges[203], -32768);
}

TEST(SmallRoutines, PointInControlIncludesTheEdges) {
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
    EXPECT_EQ(isArrayDimmed(std::optional<std::vector<int>>{}), 0);
    EXPECT_EQ(isArrayDimmed(std::optional<std::vector<int>>{std::vector<int>{}}), -1);
    EXPECT_EQ(maxLong(-5, 3), 3);
    EXPECT_EQ(maxLong(7, 7), 7);
    EXPECT_EQ(stripNull("plain"), "plain");
    EXPECT_EQ(stripNull(std::string("\0tail", 5)), "");
    EXPECT_EQ(stripNull(std::string("ab\0cd", 5)), "ab");
}
