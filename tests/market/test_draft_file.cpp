/*
 * Checks the traded-picks file through its whole life: a reset shape, picks appended per round,
 * encoding to bytes, decoding back, and reading or clearing it on disk. The lists of givers and
 * receivers run in parallel, so entry k of one belongs with entry k of the other. Decoding is
 * where damaged input is caught, with a RecordFileError.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "market/DraftFile.h"
#include "support/TempDir.h"

using namespace quendara;

TEST(DraftFile, ResetShapesAndRoundTrip) {
    DraftFile f = resetDraftFile(19);  // 18 clubs at 1..18, the last entry blank
    ASSERT_TRUE(f.reservedList && f.pickedNames && f.pickedTeams);
    // 19 entries for each of the five rounds give 95.
    EXPECT_EQ(f.reservedList->size(), 95u);
    EXPECT_EQ(f.pickedTeams->size(), 95u);
    for (int r = 0; r < kDraftRounds; ++r) {
        // Each round starts with one blank entry, so real trades begin at index 1.
        EXPECT_EQ(f.roundFrom[static_cast<std::size_t>(r)], std::vector<std::string>(1));
        EXPECT_EQ(f.roundTo[static_cast<std::size_t>(r)], std::vector<std::string>(1));
    }
    appendTradedPick(f, 2, "Crows", "Eagles");
    appendTradedPick(f, 6, "Crows", "Eagles");  // no such round: skipped
    const auto bytes = encodeDraftFile(f);
    EXPECT_EQ(decodeDraftFile(bytes, "x"), f);
    // Member 1: a dimension count of 1, 95 elements from 0, each a 0 length.
    EXPECT_EQ(bytes[0], 1);
    // The low byte of the element count, straight after the two-byte dimension count.
    EXPECT_EQ(bytes[2], 95);
    EXPECT_EQ(tradedPicks(f, 2), (std::vector<std::pair<std::string, std::string>>{{"Crows", "Eagles"}}));
    // The lookup goes by the club that gave the pick away, so the receiving Eagles do not match.
    EXPECT_TRUE(pickTradedAway(f, 2, "Crows"));
    EXPECT_FALSE(pickTradedAway(f, 2, "Eagles"));
    EXPECT_FALSE(pickTradedAway(f, 1, "Crows"));
}

TEST(DraftFile, MissingOrNeverSizedReadsEmpty) {
    test::TempDir tmp;
    const auto file = draftPickFilePath(tmp.path(), 2021);
    EXPECT_EQ(file.filename(), "2021draft.dat");
    EXPECT_EQ(readDraftFile(file), DraftFile{});
    EXPECT_FALSE(std::filesystem::exists(file));  // reading never makes it
    // Thirteen members never dimensioned: the file an empty open leaves.
    std::ofstream(file, std::ios::binary) << std::string(26, '\0');
    DraftFile f = readDraftFile(file);
    EXPECT_EQ(f, DraftFile{});
    EXPECT_FALSE(pickTradedAway(f, 1, "Crows"));
    appendTradedPick(f, 1, "Crows", "Eagles");
    // A round never sized gets its blank entry 0 first, so the pick still lands at 1.
    EXPECT_EQ(*f.roundFrom[0], (std::vector<std::string>{"", "Crows"}));
    EXPECT_EQ(*f.roundTo[0], (std::vector<std::string>{"", "Eagles"}));
}

TEST(DraftFile, ClearEmptiesTradedPicksAndDamageIsAnError) {
    test::TempDir tmp;
    DraftFile f = resetDraftFile(3);
    appendTradedPick(f, 3, "Cats", "Lions");
    writeDraftFile(draftPickFilePath(tmp.path(), 2022), f);
    clearDraftFile(tmp.path(), 2022, 3);
    EXPECT_EQ(readDraftFile(draftPickFilePath(tmp.path(), 2022)), resetDraftFile(3));
    // A count larger than the file, and a pair of unequal lengths.
    const std::vector<std::uint8_t> huge = {1, 0, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0};
    // The count claims 2147483647 elements with none behind it.
    EXPECT_THROW(decodeDraftFile(huge, "bad.dat"), RecordFileError);
    DraftFile uneven;
    uneven.roundFrom[0] = std::vector<std::string>{"", "Cats"};
    uneven.roundTo[0] = std::vector<std::string>{""};
    // Encoding accepts the uneven pair; decoding refuses it.
    EXPECT_THROW(decodeDraftFile(encodeDraftFile(uneven), "bad.dat"), RecordFileError);
}
