/*
 * Covers the filling of a player form: scaling and varying ratings, deriving development values,
 * and completing whatever the user left open. A form carries model values in baseValues and
 * results in ratings, with -1 marking an unset rating, while other members use an empty optional.
 * The tests call the single steps first and then autoFillForm, which runs over a whole form and
 * takes its names, places and clubs from an AutoFillContext. Two rules recur: the four disposal
 * shares add up to 100, and given development values survive.
 */
#include <gtest/gtest.h>

#include "data/Random.h"
#include "development/generation/RatingGeneration.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

using test::drawFor;

FactoryInputs modelForm() {
    FactoryInputs form;
    for (int i = 0; i < kRatingBoxes; ++i) {
        // Neighbouring boxes get different values, so a rating written to the wrong box shows up
        // in a comparison.
        form.baseValues[static_cast<std::size_t>(i)] = 40 + i;
    }
    // The four shares replace their running values because they have to add up to 100: 17 + 46 +
    // 32 + 5.
    form.baseValues[boxIndex(RatingBox::ShortKickPer)] = 17;
    form.baseValues[boxIndex(RatingBox::LongKickPer)] = 46;
    form.baseValues[boxIndex(RatingBox::HBallPer)] = 32;
    form.baseValues[boxIndex(RatingBox::RunPer)] = 5;
    form.ratings = form.baseValues;
    return form;
}

int shareSum(const FactoryInputs& f) {
    return f.rating(RatingBox::ShortKickPer) + f.rating(RatingBox::LongKickPer) + f.rating(RatingBox::HBallPer) +
           f.rating(RatingBox::RunPer);
}

// Shares are left out of the box by box comparison, since setRatings only has to keep their sum
// and may move points between them.
bool isShare(std::size_t i) {
    return i == boxIndex(RatingBox::ShortKickPer) || i == boxIndex(RatingBox::LongKickPer) ||
           i == boxIndex(RatingBox::HBallPer) || i == boxIndex(RatingBox::RunPer);
}

TEST(RatingGeneration, NeutralSlidersAndNoVariationKeepTheModel) {
    Random random(4);
    for (int round = 0; round < 50; ++round) {
        FactoryInputs form = modelForm();
        form.variation = 0;
        setRatings(random, form);
        for (std::size_t i = 0; i < form.ratings.size(); ++i) {
            if (!isShare(i)) {
                EXPECT_EQ(form.ratings[i], form.baseValues[i]) << "box " << i;
            }
        }
        EXPECT_EQ(shareSum(form), 100);
    }
}

TEST(RatingGeneration, ChangeRatingsScalesVariesAndCaps) {
    Random none = Random::scripted({0.0, 0.0});
    // An unset rating comes back as -1 even with a slider at 90; scaling it would turn the mark
    // into a value.
    EXPECT_EQ(changeRatings(none, -1, 90, 50, 10), -1);
    // 60 x 1.2 = 72, x 0.9 = 64.8 -> 65; no variation drawn (0), coin 1.
    Random exact = Random::scripted({0.0, 0.0});
    // A slider of 50 is neutral and each point away from it counts one hundredth: 70 gives 1.2 and
    // 40 gives 0.9.
    EXPECT_EQ(changeRatings(exact, 60, 70, 0, 40), 65);
    // Variation 99 can divide by 0.01: the cap redraws 95..100.
    Random wild = Random::scripted({drawFor(99, 99, 0), drawFor(1, 2, 1), drawFor(97, 100, 95)});
    // Coin 1 divides, so 40 / 0.01 = 4000 is far over the top and the third draw supplies the
    // result.
    EXPECT_EQ(changeRatings(wild, 40, 50, 99, 50), 97);
    Random low = Random::scripted({drawFor(99, 99, 0), drawFor(2, 2, 1), drawFor(3, 5, 1)});
    // Coin 2 multiplies instead: 40 x 0.01 = 0.4 is under the lowest rating, and the redraw comes
    // from 1 to 5.
    EXPECT_EQ(changeRatings(low, 40, 50, 99, 50), 3);
}

TEST(RatingGeneration, UnsetRatingsStayUnsetAndKickMaxIsCapped) {
    Random random(8);
    for (int round = 0; round < 100; ++round) {
        FactoryInputs form = modelForm();
        form.baseValues[boxIndex(RatingBox::Crumbs)] = -1;
        // 61 lies just below the cap of 62, so a small upward change is enough to test it.
        form.baseValues[boxIndex(RatingBox::KickMax)] = 61;
        form.skill = 100;
        form.variation = 20;
        setRatings(random, form);
        EXPECT_EQ(form.rating(RatingBox::Crumbs), -1);
        EXPECT_LE(form.rating(RatingBox::KickMax), 62);
        // Shuffling a section is a second chance to overwrite the unset mark, so Crumbs is checked
        // again afterwards.
        shuffleSection(random, form, Section::Skill);
        EXPECT_EQ(form.rating(RatingBox::Crumbs), -1);
    }
}

TEST(RatingGeneration, DevelopmentValuesFromTheForm) {
    Random random(12);
    FactoryInputs form;
    form.key = false;
    form.preferred = "Center";
    form.secondary = "Back";
    form.third = "Forward";
    calcPots(random, form);
    // With no potential or games entered yet, calcPots has to leave every improvement value at its
    // default.
    EXPECT_EQ(form.impr, autofill::ZoneValues{});
    calcInitialPlim(random, form);
    EXPECT_TRUE(form.plim.anyUnset());
    EXPECT_FALSE(form.plim.k.has_value());
    form.potential = 70;
    form.games = 0;
    calcPots(random, form);
    for (int v : form.impr.field) {
        // On the form, improvement runs from 1 to 10, unlike the -100 to 100 of the calcPots that
        // returns its values.
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 10);
    }
    calcInitialPlim(random, form);
    EXPECT_GE(form.plim.field[3], 500);  // centre holds only its base
    EXPECT_LE(form.plim.field[3], 700);
    // A position naming no zone adds to none.
    form.preferred = "Inter";
    form.secondary = "Inter";
    form.third = "Inter";
    // Zone 3 still holds at least 500 from the call before, so the limit of 100 below also shows
    // that old points are replaced, not added to.
    calcInitialPlim(random, form);
    for (const std::optional<double>& v : form.plim.field) {
        // Needed beside the limit check, because an empty optional compares as less than any
        // number and would pass it.
        EXPECT_TRUE(v.has_value());
        EXPECT_LE(v, 100);
    }
}

TEST(RatingGeneration, AutoFillCompletesAnEmptyForm) {
    const NameLists names = test::smallNames();
    const LocationTables locations = test::smallLocations();
    AutoFillContext context;
    // The context keeps plain pointers, so both lists must outlive each autoFillForm call that
    // uses it.
    context.names = &names;
    context.locations = &locations;
    context.slotClubs = {"Cats", "Swans"};
    Random random(31);
    for (int round = 0; round < 200; ++round) {
        FactoryInputs form;
        form.targetYear = 2020;
        autoFillForm(random, form, context);
        EXPECT_TRUE(form.name.has_value());
        EXPECT_EQ(form.key, false);  // chosen before body and positions exist
        EXPECT_NE(form.preferred, "Ruck");
        EXPECT_TRUE(form.third.has_value());
        for (int r : form.ratings) {
            EXPECT_NE(r, -1);
        }
        EXPECT_EQ(shareSum(form), 100);
        EXPECT_LE(form.rating(RatingBox::KickMax), 62);
        EXPECT_FALSE(form.plim.anyUnset());
        EXPECT_NE(form.impr.k, -1);
        EXPECT_GE(form.potential, 1);
        EXPECT_TRUE(form.height.has_value());
        EXPECT_TRUE(form.weight.has_value());
        EXPECT_TRUE(form.year.has_value());
        EXPECT_TRUE(form.state == "VIC" || form.state == "SA");
        EXPECT_TRUE(form.club == "Cats" || form.club == "Swans");
        EXPECT_GE(form.number, 1);
        EXPECT_EQ(form.lineupType, "n");
        EXPECT_GT(form.salary, 0);
        EXPECT_TRUE(form.playerType.has_value());
    }
}

TEST(RatingGeneration, AGivenRunShareStillGetsTheOtherSharesDrawn) {
    const NameLists names = test::smallNames();
    const LocationTables locations = test::smallLocations();
    // The club list and the name check stay empty, and autoFillForm has to cope with both: any
    // name counts as free and no club is chosen.
    AutoFillContext context{&names, &locations, {}, {}};
    Random random(2);
    for (int round = 0; round < 50; ++round) {
        FactoryInputs form = modelForm();
        // Without model values the ratings can't be rebuilt from a base, which leaves the form's
        // own shares to work from.
        form.baseValues.fill(-1);
        form.ratings = modelForm().ratings;
        form.rating(RatingBox::HBallPer) = -1;  // run share given, handball share not
        autoFillForm(random, form, context);
        EXPECT_NE(form.rating(RatingBox::HBallPer), -1);
        // Leaving handball at -1 would make the sum 17 + 46 - 1 + 5 = 67, so 100 shows that the
        // share was really filled in.
        EXPECT_EQ(shareSum(form), 100);
        EXPECT_FALSE(form.club.has_value());  // a list without clubs leaves it
    }
}

// A development value given is kept; only those still unset are drawn.
TEST(RatingGeneration, AutoFillKeepsTheDevelopmentValuesGiven) {
    const NameLists names = test::smallNames();
    const LocationTables locations = test::smallLocations();
    AutoFillContext context{&names, &locations, {}, {}};
    Random random(9);
    for (int round = 0; round < 20; ++round) {
        FactoryInputs form;
        form.plim.field[0] = 12.5;
        // Zero is a given value here. Only an empty optional counts as unset for these points, so
        // a test for zero would wrongly draw over it.
        form.plim.nk = 0;
        form.impr.field[3] = 9;
        form.impr.k = 1;
        autoFillForm(random, form, context);
        EXPECT_EQ(form.plim.field[0], 12.5);
        EXPECT_EQ(form.plim.nk, 0.0);
        EXPECT_EQ(form.impr.field[3], 9);
        EXPECT_EQ(form.impr.k, 1);
        EXPECT_FALSE(form.plim.anyUnset());
        EXPECT_NE(form.impr.field[0], -1);
    }
}

TEST(RatingGeneration, AutoFillDrawsANameThatIsFree) {
    // Two first names and one surname make two full names, and the check below takes one away, so
    // only Tom Smith can be the result.
    const NameLists one{{"Sam", "Tom"}, {"Smith"}};
    AutoFillContext context;
    context.names = &one;
    const LocationTables locations = test::smallLocations();
    context.locations = &locations;
    context.nameTaken = [](const std::string& n) { return n == "Sam Smith"; };
    Random random(1);
    for (int i = 0; i < 20; ++i) {
        FactoryInputs form;
        autoFillForm(random, form, context);
        EXPECT_EQ(form.name, "Tom Smith");
    }
    // With each name taken, the search has to give up with an error; drawing until a free one
    // turns up would never end.
    context.nameTaken = [](const std::string&) { return true; };
    FactoryInputs form;
    EXPECT_THROW(autoFillForm(random, form, context), FactoryError);
}

}  // namespace
}  // namespace quendara
