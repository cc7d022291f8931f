/*
 * Pins how settings move between the record, the text of the edit boxes and the slider positions.
 * A record becomes text fields and is parsed back, and text that doesn't fit its field raises an
 * error that names the box. The slider tests cover both directions of each scale, the parser tests
 * single texts, and the last two tests whole records.
 */
#include <gtest/gtest.h>

#include "app/SettingsEditing.h"

using namespace quendara;

// A tendency of 6 is one slider step, so 330 / 6 = 55, and a tie goes to the even neighbour: 327
// gives 54.5 and then 54. Accuracy moves one step per 0.01 around 50, so position 43 is (43 - 50)
// / 100 = -0.07.
TEST(SettingsSliders, PositionFiftyIsTheNeutralValue) {
    EXPECT_EQ(reportTendencyToSlider(300), 50);
    EXPECT_EQ(reportTendencyToSlider(330), 55);
    EXPECT_EQ(reportTendencyToSlider(327), 54) << "54.5 rounds to even";
    EXPECT_EQ(reportTendencyToSlider(333), 56) << "55.5 rounds to even";
    EXPECT_EQ(sliderToReportTendency(55), 330);
    EXPECT_EQ(goalAccuracyToSlider(0), 50);
    EXPECT_EQ(goalAccuracyToSlider(0.12), 62);
    EXPECT_EQ(settingsDecimalText(sliderToGoalAccuracy(62)), "0.12");
    EXPECT_EQ(settingsDecimalText(sliderToGoalAccuracy(43)), "-0.07");
    EXPECT_EQ(settingsDecimalText(sliderToGoalAccuracy(50)), "0");
}

TEST(SettingsFieldsText, NumbersAsTheFileHoldsThem) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> whole;
    };
    // The value decides, not the spelling: "12.0" and "1e3" are whole and pass. The limits are
    // those of a 16-bit integer, so 32767 passes and 32768 doesn't.
    const Case cases[] = {{"300", 300},
                          {" 12 ", 12},
                          {"12.5", std::nullopt},  // a fraction is never rounded to a whole number
                          {"13.5", std::nullopt},
                          {"12.0", 12},
                          {"-32768", -32768},
                          {"32767", 32767},
                          {"32768", std::nullopt},
                          {"abc", std::nullopt},
                          {"", std::nullopt},
                          {"0x10", std::nullopt},
                          {"nan", std::nullopt},
                          {"1e3", 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(parseSettingsInteger(c.text), c.whole) << c.text;
    }
    EXPECT_EQ(parseSettingsDecimal("0.1"), 0.1);
    EXPECT_EQ(parseSettingsDecimal("-2.5"), -2.5);
    EXPECT_EQ(parseSettingsDecimal("inf"), std::nullopt);
}

TEST(SettingsFieldsText, RoundTripAndNamedErrors) {
    SettingsRecord r = factorySettings();
    r.goalAccGround = 0.12;
    const SettingsFields f = fieldsFromRecord(r);
    EXPECT_EQ(f.goalAccGround, "0.12");
    // The area table has no text field here, so it is handed over separately to get an equal
    // record back.
    EXPECT_EQ(recordFromFields(f, r.areaTable), r);

    SettingsFields bad = f;
    // Well-formed, but above the 16-bit maximum of 32767.
    bad.markShortKick = "40000";
    try {
        recordFromFields(bad, r.areaTable);
        FAIL() << "out of range must fail";
    } catch (const SettingsFieldError& e) {
        EXPECT_NE(std::string(e.what()).find("Mark - short kick"), std::string::npos);
    }
}

// A fraction in a whole-number box is refused naming the box, as the table
// editors refuse one; nothing is rounded into the record.
TEST(SettingsFieldsText, AFractionInAWholeNumberBoxIsRefusedNamingIt) {
    const SettingsRecord r = factorySettings();
    const struct {
        // A pointer to member lets one loop type into a different box for each case.
        std::string SettingsFields::*field;
        const char* typed;
        const char* message;
    } cases[] = {
        {&SettingsFields::startYear, "2030.7", "\"Start career year\" must be a whole number from "},
        {&SettingsFields::browserFirstYear, "1990.5", "\"Stat Gorlick first year\" must be a whole number from "},
        {&SettingsFields::browserLastYear, "2000.25", "\"Stat Gorlick last year\" must be a whole number from "},
        {&SettingsFields::reportTendency, "300.5", "\"Report tendency\" must be a whole number from "},
        {&SettingsFields::markLongKick, "10.5", "\"Mark - long kick\" must be a whole number from "},
        {&SettingsFields::markShortKick, "-0.5", "\"Mark - short kick\" must be a whole number from "},
    };
    for (const auto& c : cases) {
        // Fresh fields for each case, so the box under test is the only bad one.
        SettingsFields f = fieldsFromRecord(r);
        f.*c.field = c.typed;
        try {
            recordFromFields(f, r.areaTable);
            ADD_FAILURE() << c.typed << " was kept";
        } catch (const SettingsFieldError& e) {
            const std::string what = e.what();
            // Finding the text at position 0 makes this a prefix check; the limits that follow
            // "from" are left open.
            EXPECT_EQ(what.rfind(c.message, 0), 0u) << what;
            EXPECT_NE(what.find(std::string("(it reads \"") + c.typed + "\")."), std::string::npos) << what;
        }
    }
    // A whole number written with a point is still that number.
    SettingsFields f = fieldsFromRecord(r);
    f.markLongKick = "10.0";
    EXPECT_EQ(recordFromFields(f, r.areaTable).markLongKick, 10);
}
