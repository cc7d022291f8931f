/*
 * Checks how the outline of an oval is traced from a picture and how it is stored. RectPicture
 * stands in for the picture, so the expected edges follow from its corners by arithmetic. The scan
 * fills one flat array, reached through the index functions for top, bottom, left and right, and
 * the file holds that array as 16-bit values.
 */
#include <gtest/gtest.h>

#include "data/files/RecordIO.h"
#include "support/TempDir.h"
#include "tables/GroundOutlineScan.h"

using namespace quendara;

namespace {

// A white picture with a grey rectangle standing for the oval.
class RectPicture : public PixelSource {
public:
    RectPicture(int w, int h, int left, int top, int right, int bottom)
        : w_(w), h_(h), l_(left), t_(top), r_(right), b_(bottom) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    std::uint32_t pixel(int x, int y) const override {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return outside;
        // All four bounds belong to the shape, so with a right edge of 540 the first white pixel
        // is at 541.
        return (x >= l_ && x <= r_ && y >= t_ && y <= b_) ? 0x808080u : 0xFFFFFFu;
    }

private:
    int w_, h_, l_, t_, r_, b_;
};

}  // namespace

TEST(GroundOutlineScan, RectangleGivesItsEdgesInTheScannedColumnsOnly) {
    // Full-size picture: columns 4..57 and rows 4..32 are scanned.
    const RectPicture pic(610, 391, 60, 30, 540, 350);
    const auto v = scanGroundOutline(pic);
    for (int e = 0; e < groundEdgeColumns; ++e) {
        // Columns 4, 5 and 55 to 57 are scanned too but miss the shape, so they keep 0 like the
        // columns never scanned.
        const bool inside = e >= 6 && e <= 54;  // x = 10 e within 60..540
        EXPECT_EQ(v[static_cast<std::size_t>(topEdgeIndex(e))], inside ? 30 : 0) << e;
        // The stored bottom lies 16 above the last grey row: 350 gives 334. The top is stored
        // unshifted.
        EXPECT_EQ(v[static_cast<std::size_t>(bottomEdgeIndex(e))], inside ? 350 - 16 : 0) << e;
    }
    for (int r = 0; r < groundSideRows; ++r) {
        const bool scanned = r >= 4 && r <= 32;
        const bool inRect = r >= 3 && r <= 35;
        // The sides are stored one pixel outside the shape: 59 for a left edge of 60, 541 for a
        // right edge of 540.
        EXPECT_EQ(v[static_cast<std::size_t>(leftSideIndex(r))], scanned ? (inRect ? 59 : 200) : 0) << r;
        EXPECT_EQ(v[static_cast<std::size_t>(rightSideIndex(r))], scanned ? (inRect ? 541 : 400) : 0) << r;
    }
}

TEST(GroundOutlineScan, AColumnWithNothingInItsHalfStaysZero) {
    // The shape lies in the lower half only.
    const RectPicture pic(610, 391, 100, 250, 300, 300);
    const auto v = scanGroundOutline(pic);
    EXPECT_EQ(v[topEdgeIndex(20)], 0);
    EXPECT_EQ(v[bottomEdgeIndex(20)], 300 - 16);
    // Column 40 is x = 400, right of the shape's edge at 300, while column 20 is x = 200 and
    // crosses it.
    EXPECT_EQ(v[bottomEdgeIndex(40)], 0);
}

TEST(GroundOutlineScan, ProbesAreReportedForTheMarker) {
    const RectPicture pic(610, 391, 60, 30, 540, 350);
    int probes = 0;
    int lastX = -1, lastY = -1;
    scanGroundOutline(pic, [&](int x, int y) {
        ++probes;
        lastX = x;
        lastY = y;
    });
    EXPECT_GT(probes, 100);
    // The last report comes from column 54, the last to meet the shape, at its stored bottom
    // value.
    EXPECT_EQ(lastX, 540);
    EXPECT_EQ(lastY, 350 - 16);
}

TEST(GroundOutlineFile, FormatMatchesTheStartUpReaderAndTheTailIsKept) {
    test::TempDir dir;
    const auto file = dir.path() / "grounds.dat";
    GroundOutlineValues v{};
    v[0] = 300;
    v[203] = -2;
    writeGroundOutlineFile(file, v);
    auto bytes = readFileBytes(file);
    // 204 values of two bytes, low byte first. Value 203 fills bytes 406 and 407, and -2 is FE FF
    // there.
    ASSERT_EQ(bytes.size(), 408u);
    EXPECT_EQ(bytes[0], 0x2C);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[406], 0xFE);
    EXPECT_EQ(bytes[407], 0xFF);
    EXPECT_EQ(readGroundOutlineFile(file), v);

    // A longer file keeps what lies past the record.
    bytes.push_back(7);
    bytes.push_back(9);
    writeFileAtomic(file, bytes);
    v[0] = 1;
    writeGroundOutlineFile(file, v);
    bytes = readFileBytes(file);
    // Writing replaces the first 408 bytes and carries the other two over.
    ASSERT_EQ(bytes.size(), 410u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[408], 7);
    EXPECT_EQ(bytes[409], 9);

    EXPECT_THROW(readGroundOutlineFile(dir.path() / "none.dat"), RecordFileError);
}
