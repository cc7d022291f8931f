/*
 * Raises the number errors and parses whole-number text into 64 bits; the header's checkedInt
 * templates then narrow the result to the wanted type.
 */
#include "data/CheckedNumbers.h"

#include <charconv>
#include <cstdio>

namespace quendara {

NumberFieldError::NumberFieldError(std::string_view field, const std::string& what)
    : GameError(std::string(field) + ": " + what), field_(field) {}

namespace detail {

void failNumber(std::string_view field, const std::string& what) { throw NumberFieldError(field, what); }

std::string describeNumber(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::int64_t parseInteger(std::string_view text, std::string_view field) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r' || text[e - 1] == '\n')) --e;
    // std::from_chars accepts a minus but no plus, so a plus is skipped here.
    if (b < e && text[b] == '+') ++b;
    std::int64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // Blank text leaves b equal to e, and "12x" stops at the x, short of the end. An overflowing
    // number is still consumed whole, so it passes on to the range error below.
    if (b == e || ec == std::errc::invalid_argument || ptr != text.data() + e) {
        failNumber(field, "\"" + std::string(text) + "\" is not a whole number");
    }
    if (ec == std::errc::result_out_of_range) {
        failNumber(field, std::string(text.substr(b, e - b)) + " is too large");
    }
    return v;
}

}  // namespace detail
}  // namespace quendara
