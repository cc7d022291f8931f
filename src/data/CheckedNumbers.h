#pragma once

// The one way a number from outside (a file, a typed text, a database)
// becomes an integer: checked against the target's range, with an error that
// names the field instead of undefined behaviour or a silent wrap.
//
//   const int games = checkedInt<int>(row.toDouble(), "Games of " + name);
//   const auto n = checkedInt<std::int16_t>(std::string_view("12"), "Chance");

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <string>
#include <string_view>
#include "data/GameError.h"

namespace quendara {

class NumberFieldError : public GameError {
public:
    NumberFieldError(std::string_view field, const std::string& what);
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

// How a fraction becomes whole: dropped (as a plain cast of the old code)
// or rounded halves to even (as cint).
enum class Fraction { Truncate, RoundToEven };

namespace detail {
[[noreturn]] void failNumber(std::string_view field, const std::string& what);
std::string describeNumber(double v);
std::int64_t parseInteger(std::string_view text, std::string_view field);
}  // namespace detail

template <std::integral T>
T checkedInt(double value, std::string_view field, Fraction fraction = Fraction::Truncate) {
    if (!std::isfinite(value)) {
        detail::failNumber(field, "is not a number");
    }
    const double whole = fraction == Fraction::Truncate ? std::trunc(value) : std::nearbyint(value);
    // Compared as doubles: both limits of every integer type up to 32 bits are
    // exact, and for 64 bits the upper bound is excluded below.
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (whole < lo || whole > hi || (sizeof(T) >= 8 && whole >= hi)) {
        detail::failNumber(field, detail::describeNumber(value) + " is outside " +
                                      std::to_string(std::numeric_limits<T>::min()) + " to " +
                                      std::to_string(std::numeric_limits<T>::max()));
    }
    return static_cast<T>(whole);
}

template <std::integral T, std::integral U>
requires(!std::same_as<U, bool>) T checkedInt(U value, std::string_view field) {
    if (!std::in_range<T>(value)) {
        detail::failNumber(field, std::to_string(value) + " is outside " +
                                      std::to_string(std::numeric_limits<T>::min()) + " to " +
                                      std::to_string(std::numeric_limits<T>::max()));
    }
    return static_cast<T>(value);
}

// The whole text must be a decimal integer (an optional sign, digits,
// surrounding blanks allowed) that fits T.
template <std::integral T>
T checkedInt(std::string_view text, std::string_view field) {
    return checkedInt<T>(detail::parseInteger(text, field), field);
}

}  // namespace quendara
