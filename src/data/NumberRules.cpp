/*
 * Turns numbers into the text that screens show and reads the leading number of a cell back.
 * vbFormat drives the work: parsePattern breaks the pattern into counts and flags, toDigits writes
 * the magnitude out as decimal digits, roundDigits cuts those to the pattern's decimals, and
 * vbFormat then pads, groups and signs the result. Rounding on decimal text rather than on the
 * double keeps binary error out of halves. The money, count and rating texts are fixed patterns
 * over vbFormat, while vbStr goes straight to printf and also serves empty patterns and values
 * that are not finite.
 */
#include "data/NumberRules.h"

#include "data/CheckedNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace quendara {

double vbInt(double value) { return std::floor(value); }

double vbFix(double value) { return std::trunc(value); }

namespace {

bool isPlace(char c) { return c == '0' || c == '#'; }

struct Pattern {
    std::string prefix;
    std::string suffix;
    int minIntDigits = 0;  // digit places from the first '0' to the point
    int decimals = 0;      // digit places after the point
    int minDecimals = 0;   // up to and including the last '0' after the point
    bool point = false;
    bool group = false;
    bool percent = false;
};

// Splits the pattern at its first and last digit place or point: what lies outside becomes prefix
// and suffix, what lies between sets the counts. A pattern with neither a place nor a point throws
// std::invalid_argument.
Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    std::size_t first = pattern.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (isPlace(pattern[i]) || pattern[i] == '.') {
            if (first == pattern.size()) {
                first = i;
            }
            last = i + 1;
        }
    }
    if (first == pattern.size()) {
        throw std::invalid_argument("number pattern without digit places: " + std::string(pattern));
    }
    // A '%' out here only sets the flag; the sign itself stays in the prefix or suffix and is
    // copied from there, so 0.256 with "0%" gives "26%".
    for (std::size_t i = 0; i < first; ++i) {
        if (pattern[i] == '%') p.percent = true;
    }
    for (std::size_t i = last; i < pattern.size(); ++i) {
        if (pattern[i] == '%') p.percent = true;
    }
    p.prefix = std::string(pattern.substr(0, first));
    p.suffix = std::string(pattern.substr(last));

    int intPlaces = 0;
    int firstZero = -1;
    std::size_t i = first;
    for (; i < last && pattern[i] != '.'; ++i) {
        const char c = pattern[i];
        if (isPlace(c)) {
            if (c == '0' && firstZero < 0) firstZero = intPlaces;
            ++intPlaces;
        } else if (c == ',') {
            if (intPlaces > 0) p.group = true;
        } else if (c == '%') {
            p.percent = true;
        }
    }
    // Every place from the first '0' on must show a digit, even a later '#': "0#" gives 2 - 0 = 2,
    // so 7 reads "07", while "#0" gives 2 - 1 = 1.
    p.minIntDigits = firstZero < 0 ? 0 : intPlaces - firstZero;
    if (i < last && pattern[i] == '.') {
        p.point = true;
        for (++i; i < last; ++i) {
            const char c = pattern[i];
            if (isPlace(c)) {
                ++p.decimals;
                // Ends at the last '0' seen, so "0.0#" has decimals 2 and minDecimals 1: 1.25
                // stays "1.25" and 1.5 drops its second place.
                if (c == '0') p.minDecimals = p.decimals;
            } else if (c == '%') {
                p.percent = true;
            }
        }
    }
    return p;
}

// The magnitude as decimal digits with the point after intLen of them,
// taken from 15 significant digits so that 2.675 reads as 2.675.
struct Digits {
    std::string digits;
    int intLen = 0;
};

// Needs a finite magnitude that is not negative, because the text is cut at fixed positions;
// vbFormat sees to both. intLen is at least 1 in every result.
Digits toDigits(double magnitude) {
    Digits d;
    if (magnitude == 0.0) {
        d.digits = "0";
        d.intLen = 1;
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    // buf: d.dddddddddddddde[+-]XX
    std::string text(buf);
    const auto e = text.find('e');
    const int exponent = checkedInt<int>(std::string_view(text).substr(e + 1), "exponent");
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    // With 1234.5 the exponent is 3, so four digits stand before the point; 1E+20 needs 21, so its
    // 15 digits are filled up with six zeros.
    if (exponent >= 0) {
        d.intLen = exponent + 1;
        if (static_cast<int>(mantissa.size()) < d.intLen) {
            mantissa.append(static_cast<std::size_t>(d.intLen) - mantissa.size(), '0');
        }
        d.digits = mantissa;
    } else {
        // Leading zeros put the point after the first digit: 0.05 has exponent -2 and becomes
        // "005..." with intLen 1.
        d.digits = std::string(static_cast<std::size_t>(-exponent), '0') + mantissa;
        d.intLen = 1;
    }
    return d;
}

// Keeps `decimals` digits after the point, rounding the rest half up on the
// magnitude (so halves go away from zero).
void roundDigits(Digits& d, int decimals) {
    // One digit past the kept ones decides: 2.675 to two decimals keeps "267", sees '5' and
    // becomes "268". Digits that are too short are padded, so exactly `decimals` digits follow the
    // point either way.
    const std::size_t keep = static_cast<std::size_t>(d.intLen + decimals);
    if (d.digits.size() <= keep) {
        d.digits.append(keep - d.digits.size(), '0');
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up) return;
    std::size_t i = keep;
    while (i > 0) {
        --i;
        if (d.digits[i] == '9') {
            d.digits[i] = '0';
        } else {
            ++d.digits[i];
            return;
        }
    }
    // Reached only when every kept digit was a 9: 9.96 to one decimal goes from "99" to "00" and
    // then "100", and intLen grows to 2 so that it reads 10.0.
    d.digits.insert(d.digits.begin(), '1');
    ++d.intLen;
}

std::string upperExponent(std::string text) {
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

std::string vbFormat(double value, std::string_view pattern) {
    if (pattern.empty()) {
        return vbStr(value);
    }
    const Pattern p = parsePattern(pattern);
    // Scaled first: a huge value with a percent overflows to infinity.
    if (p.percent && std::isfinite(value)) value *= 100.0;
    // Infinity and NaN have no digits to lay out, so they return as plain text without prefix or
    // suffix.
    if (!std::isfinite(value)) {
        return vbStr(value);
    }

    Digits d = toDigits(std::fabs(value));
    roundDigits(d, p.decimals);

    std::string intPart = d.digits.substr(0, static_cast<std::size_t>(d.intLen));
    std::string fracPart = d.digits.substr(static_cast<std::size_t>(d.intLen));
    // Leading zeros go first and only the pattern's '0' places bring them back, which is why 0
    // with "#" shows nothing.
    const auto nonZero = intPart.find_first_not_of('0');
    intPart = nonZero == std::string::npos ? std::string() : intPart.substr(nonZero);
    if (static_cast<int>(intPart.size()) < p.minIntDigits) {
        intPart.insert(0, static_cast<std::size_t>(p.minIntDigits) - intPart.size(), '0');
    }
    // Judged on the rounded digits, so -0.4 with "0" gives "0" and not "-0".
    const bool allZero = nonZero == std::string::npos && fracPart.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(fracPart.size()) > p.minDecimals && fracPart.back() == '0') {
        fracPart.pop_back();
    }
    if (p.group && intPart.size() > 3) {
        std::string grouped;
        // The first group takes the odd digits: "1250000" has lead 1, with commas before indexes 1
        // and 4. With six digits lead is 0, and i > 0 keeps a comma off the front.
        const std::size_t lead = intPart.size() % 3;
        for (std::size_t i = 0; i < intPart.size(); ++i) {
            if (i >= lead && i > 0 && (i - lead) % 3 == 0) grouped += ',';
            grouped += intPart[i];
        }
        intPart = grouped;
    }

    std::string out;
    if (value < 0.0 && !allZero) out += '-';
    out += p.prefix;
    out += intPart;
    // The point stays even when the fraction was trimmed to nothing: 5 with "0.#" gives "5.".
    if (p.point) {
        out += '.';
        out += fracPart;
    }
    out += p.suffix;
    return out;
}

std::string moneyText(double dollars) {
    const std::string digits = vbFormat(std::fabs(dollars), "#,##0");
    return (dollars < 0.0 && digits != "0" ? "-$" : "$") + digits;
}

std::string countText(double count) { return vbFormat(count, "#,##0"); }

std::string ratingText(double rating) { return vbFormat(rating, "0"); }

std::string vbStr(double value) {
    if (value == 0.0) return "0";  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return upperExponent(buf);
}

std::string vbStr(float value) {
    if (value == 0.0f) return "0";
    char buf[64];
    // Seven digits hide the noise of widening: 0.1f as a double is 0.10000000149..., which reads
    // "0.1" here.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return upperExponent(buf);
}

// from_chars does not skip blanks, hence the loop over leading spaces. It stops at the first
// character that does not fit, so "12 kg" gives 12; a number beyond a double's range gives 0.
double cellNumber(const std::string& text) {
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, v);
    return ec == std::errc() ? v : 0;
}

}  // namespace quendara
