#include <gtest/gtest.h>

#include "app/SettingsEditing.h"

using namespace quendara;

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
    const Case cases[] = {{"300", 300},
                          {" 12 ", 12},
                          {"12.5", 12},
                          {"13.5", 14},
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
    EXPECT_EQ(recordFromFields(f, r.areaTable), r);

    SettingsFields bad = f;
    bad.markShortKick = "40000";
    try {
        recordFromFields(bad, r.areaTable);
        FAIL() << "out of range must fail";
    } catch (const SettingsFieldError& e) {
        EXPECT_NE(std::string(e.what()).find("Mark - short kick"), std::string::npos);
    }
}
