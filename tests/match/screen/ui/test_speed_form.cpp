/*
 * Drives the speed form through its slider, presets and Set button, and checks the delay its onSet
 * handler receives.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "match/screen/ui/SpeedForm.h"

namespace quendara {
namespace {

TEST(SpeedForm, SetHandsOverTheChosenSpeed) {
    SpeedForm form;
    double set = -1;
    form.onSet([&](double s) { set = s; });
    auto* slider = form.findChild<QSlider*>("sliSpeed");
    auto* button = form.findChild<QPushButton*>("cmdSet");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(button, nullptr);

    form.getSpeed(1.95);
    EXPECT_EQ(slider->value(), 30);
    button->click();
    EXPECT_DOUBLE_EQ(set, 1.9);

    form.findChild<QRadioButton*>("optPreset_5")->click();
    EXPECT_EQ(slider->value(), 100);
    button->click();
    EXPECT_DOUBLE_EQ(set, 0.01);

    // The preset left the slider at 100, and setting an equal value signals no change, so it steps
    // to 99 first. The same position then gives 0.00001, not the preset's 0.01.
    slider->setValue(99);
    slider->setValue(100);
    button->click();
    EXPECT_DOUBLE_EQ(set, 0.00001);

    form.getSpeed(1.0);
    EXPECT_TRUE(form.findChild<QRadioButton*>("optPreset_3")->isChecked());
}

}  // namespace
}  // namespace quendara
