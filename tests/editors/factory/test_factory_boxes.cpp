// What is typed into the factory's boxes is kept as typed or refused naming
// the box and its range, never cut to fit or drawn afresh.
#include <gtest/gtest.h>

#include "development/generation/RatingGeneration.h"
#include "editors/factory/FactoryBoxes.h"
#include "editors/factory/FactoryChanges.h"

namespace quendara {
namespace {

// Refusals are matched as a substring of the thrown message, so a case may give the whole text or
// just its telling part. A box left unset, typed as nothing or as -1, is an accepted value and not
// a refusal.
TEST(FactoryBoxes, ARatingBoxKeepsAValueOfItsScaleAndRefusesAnythingElse) {
    // Three hundred digits fit no built-in integer type, so this case shows that an overflowing
    // number ends in the ordinary refusal and not in a wrapped value or another exception type.
    const std::string longNumber(300, '9');
    struct Case {
        RatingBox box;
        std::string typed;
        int kept;             // kNotSet: left to the factory
        const char* refusal;  // empty: kept
    };
    // Blanks around a number are dropped, so " 77 " gives 77. The scale depends on the box: 0 is
    // refused for Long Kick, which starts at 1, but kept for the run percentage, which starts at
    // 0.
    const Case cases[] = {
        {RatingBox::LongKick, "", kNotSet, ""},
        {RatingBox::LongKick, " -1 ", kNotSet, ""},
        {RatingBox::LongKick, " 77 ", 77, ""},
        {RatingBox::LongKick, "+1", 1, ""},
        {RatingBox::LongKick, "100", 100, ""},
        {RatingBox::LongKick, "-", 0,
         "Long Kick must be a whole number from 1 to 100, or empty to leave it to the "
         "factory (it reads \"-\")."},
        {RatingBox::LongKick, "abc", 0, "(it reads \"abc\")"},
        {RatingBox::ShortKick, "-5", 0, "Short Kick must be a whole number from 1 to 100"},
        {RatingBox::LongKick, "5000", 0, "(it reads \"5000\")"},
        {RatingBox::LongKick, "0", 0, "from 1 to 100"},
        {RatingBox::LongKick, "101", 0, "from 1 to 100"},
        {RatingBox::LongKick, longNumber, 0, "Long Kick must be a whole number from 1 to 100"},
        {RatingBox::LongKick, "7.5", 0, "(it reads \"7.5\")"},
        {RatingBox::LongKick, "\"", 0, "(it reads \"\"\")"},
        {RatingBox::LongKick, "/", 0, "(it reads \"/\")"},
        {RatingBox::LongKick, "..", 0, "(it reads \"..\")"},
        {RatingBox::RunPer, "0", 0, ""},
        {RatingBox::RunPer, "-", 0, "Run % must be a whole number from 0 to 100"},
        {RatingBox::KickMax, "62", 62, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ratingBoxCaption(c.box)) + " '" + c.typed + "'");
        if (*c.refusal == '\0') {
            EXPECT_EQ(readRatingBox(c.box, c.typed), c.kept);
            continue;
        }
        try {
            (void)readRatingBox(c.box, c.typed);
            ADD_FAILURE() << "kept";
        } catch (const FactoryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
}

// -1 is the unset mark here as well, but other negative numbers are real values: "-5" reads as
// -5.0, where a rating box would refuse it.
TEST(FactoryBoxes, APlimBoxTakesAnyNumberAndRefusesText) {
    EXPECT_EQ(readPlimBox(0, ""), std::nullopt);
    EXPECT_EQ(readPlimBox(0, "-1"), std::nullopt);
    EXPECT_EQ(readPlimBox(0, "12.5"), 12.5);
    EXPECT_EQ(readPlimBox(7, "-5"), -5.0);
    for (const char* typed : {"-", "abc", "1e99", "..", "/"}) {
        try {
            (void)readPlimBox(6, typed);
            ADD_FAILURE() << typed << " kept";
        } catch (const FactoryError& e) {
            EXPECT_NE(std::string(e.what()).find("Plim K must be a number"), std::string::npos) << e.what();
        }
    }
}

// One box refused leaves every value of the form as it was; the lenient
// read leaves only that box unset.
TEST(FactoryBoxes, ARefusedBoxChangesNothingOfTheForm) {
    // Health is the sole bad entry among valid ones, so a rating found in the form after the throw
    // would mean that values were written before all boxes had been checked.
    TypedBoxes typed;
    typed.ratings.fill("50");
    typed.plim.fill("3");
    typed.ratings[boxIndex(RatingBox::Health)] = "5000";
    FactoryInputs form;
    EXPECT_THROW(readTypedBoxes(typed, form), FactoryError);
    EXPECT_EQ(form.rating(RatingBox::LongKick), kNotSet);
    EXPECT_FALSE(form.plim.k.has_value());

    readTypedBoxesLeniently(typed, form);
    EXPECT_EQ(form.rating(RatingBox::LongKick), 50);
    EXPECT_EQ(form.rating(RatingBox::Health), kNotSet);
    EXPECT_EQ(form.plim.nk, 3.0);
    // "5000" yields no value, so it agrees with an unset rating but not with a rating of 60.
    EXPECT_TRUE(ratingBoxShows(RatingBox::Health, "5000", kNotSet)) << "kept on show until a save refuses it";
    EXPECT_FALSE(ratingBoxShows(RatingBox::Health, "5000", 60));
}

TEST(FactoryChanges, OnlyWhatASaveWritesCountsAsAChange) {
    FactorySnapshot before;
    before.boxes.ratings.fill("");
    FactorySnapshot now = before;
    now.form.variation = 40;
    now.form.targetYear = 1999;
    now.form.skill = 80;
    EXPECT_FALSE(savesDiffer(before, now)) << "sliders and the target year are not written";
    EXPECT_TRUE(leavesAllToFactory(now));

    // Each pass changes one thing in a fresh copy, so each is shown to count by itself. A rating
    // text that would be refused, such as "abc", counts as well, because the typed text is
    // compared.
    for (int i = 0; i < 3; ++i) {
        FactorySnapshot typed = before;
        if (i == 0) typed.boxes.ratings[0] = "abc";
        if (i == 1) typed.form.newClub = "Cats";
        if (i == 2) typed.form.town = "Bega";
        EXPECT_TRUE(savesDiffer(before, typed)) << i;
        EXPECT_FALSE(leavesAllToFactory(typed)) << i;
    }
}

}  // namespace
}  // namespace quendara
