/*
 * Turns text box contents into numbers and back. parseNumberField reads a double, which toWhole16
 * or toSingle can then narrow; a refusal at either stage is nullopt, so a caller can tell it from
 * a real 0.
 */
#include "tables/FieldText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace quendara {

std::optional<double> parseNumberField(const std::string& text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    bool negative = false;
    // from_chars takes no leading plus, so the sign is handled here.
    if (text[b] == '+' || text[b] == '-') {
        negative = text[b] == '-';
        ++b;
    }
    if (b == e) return std::nullopt;
    // Only digits, one point and an exponent: no hex, inf or nan.
    for (std::size_t i = b; i < e; ++i) {
        const char c = text[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' ||
              c == '-')) {
            return std::nullopt;
        }
    }
    double v = 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    auto [ptr, ec] = std::from_chars(first, last, v);
    // ptr must reach the end: "1.2.3" stops after "1.2" and is refused.
    if (ec != std::errc() || ptr != last || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<std::int16_t> toWhole16(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double r = std::nearbyint(value);  // default rounding: halves to even
    // Tested after rounding and before the cast, which is undefined out of range: 32767.4 passes
    // as 32767, while 32767.5 becomes 32768 and fails.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(r);
}

std::optional<float> toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::string numberText(double value) { return fmt::format("{}", value); }
// A separate overload keeps 0.1f as "0.1"; widened to double it would print 0.10000000149011612.
std::string numberText(float value) { return fmt::format("{}", value); }

}  // namespace quendara
