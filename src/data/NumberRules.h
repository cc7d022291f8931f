#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

namespace quendara {

// The game's number rules, kept in one place so every caller rounds and
// formats alike.

// Round to a whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Values beyond the int range saturate; NaN gives 0. Inline: the match's
// coach rounds in its per-player loops.
inline int cint(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    double r = std::floor(value);
    const double diff = value - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) {
        r += 1.0;
    }
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(r);
}

// Round down, towards minus infinity (-1.5 -> -2).
double vbInt(double value);

// Drop the fraction, towards zero (-1.5 -> -1).
double vbFix(double value);

// Format a number with a digit pattern such as "0#", "00", "#0", "###0",
// "#0.0", "###0.0", "#0.00", "###0.00", "#####0.00", "######0", "#", "###"
// or "###,###,###":
//   '0' always shows a digit, '#' shows one only when it means something
//   (so "#" and "###" show nothing for zero), '.' the decimal point,
//   ',' between digit places groups thousands, '%' multiplies by 100.
//   Other characters before or after the digit places are copied.
// Rounding is to the pattern's decimals with halves away from zero, on the
// number's 15 significant decimal digits (so 2.675 with "0.00" is "2.68").
// A value that rounds to zero shows no minus sign. An empty pattern gives
// the plain text of vbStr.
std::string vbFormat(double value, std::string_view pattern);

// Numbers as every screen shows them, so that one reads alike wherever it
// appears. Money in whole dollars with a "$" and thousands separators
// ("$1,250,000", "-$40,000"); a count with separators ("45,123"); a rating
// as a whole number ("78"). Halves round away from zero.
std::string moneyText(double dollars);
std::string countText(double count);
std::string ratingText(double rating);

// A number as plain text, the way it reads when joined into a message:
// up to 15 significant digits for a double, 7 for a single, no trailing
// zeros, "1E+20" for large values.
std::string vbStr(double value);
std::string vbStr(float value);
template <std::integral T>
std::string vbStr(T value) {
    return std::to_string(value);
}

// The value of a cell for a numeric sort: its leading number, 0 for text
// that is not one ("-", a name, empty).
double cellNumber(const std::string& text);

}  // namespace quendara
