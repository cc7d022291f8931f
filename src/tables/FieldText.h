#pragma once

// Numbers typed into the editors' text boxes.

#include <cstdint>
#include <optional>
#include <string>

namespace quendara {

// The whole text (blanks around it allowed) reads as a decimal number.
std::optional<double> parseNumberField(const std::string& text);

// A whole-number field: rounded to the nearest whole number, halves to even.
// nullopt when the result does not fit 16 bits.
std::optional<std::int16_t> toWhole16(double value);

// A Single field; nullopt when the value does not fit a float.
std::optional<float> toSingle(double value);

// A number as its plain decimal text ("50", "12.5").
std::string numberText(double value);
std::string numberText(float value);

}  // namespace quendara
