/*
 * Orders table cells by what they show. compareSortKeys tries both cells as numbers through
 * sortNumber and compares values when both parse; a lone number goes before text, and two texts
 * fall to compareNatural, which walks them together, case-blind, taking digit runs as whole
 * numbers.
 */
#include "data/SortKey.h"

#include <cctype>
#include <charconv>
#include <string>

namespace quendara {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

// Texts with their digit runs compared by value: leading zeros skipped, a
// longer run is the larger number.
int compareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i;
            std::size_t ej = j;
            while (ei < a.size() && isDigit(a[ei])) ++ei;
            while (ej < b.size() && isDigit(b[ej])) ++ej;
            std::string_view x = a.substr(i, ei - i);
            std::string_view y = b.substr(j, ej - j);
            while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
            while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
            // With zeros stripped, fewer digits means a smaller number, and equal lengths compare
            // correctly as text. No run is converted, so none can overflow: "9" is before "10",
            // and "007" equals "7".
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0) return sign(c);
            i = ei;
            j = ej;
            continue;
        }
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[j]));
        if (x != y) return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is a prefix of the other here; the shorter goes first, so an empty text precedes
    // other texts.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

std::optional<double> sortNumber(std::string_view text) {
    std::string_view s = trimmed(text);
    std::string digits;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // The sign is taken before the "$", so "-$5" reads as -5 while "$-5" stops at the "-" in the
    // loop and stays text.
    if (!s.empty() && s.front() == '$') s.remove_prefix(1);
    if (!s.empty() && s.back() == '%') s.remove_suffix(1);
    bool seenDigit = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (isDigit(c)) {
            seenDigit = true;
            digits.push_back(c);
        } else if (c == ',' && seenDigit && k + 1 < s.size() && isDigit(s[k + 1])) {
            continue;  // a thousands separator
        } else if (c == '.') {
            digits.push_back(c);
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The loop lets several points through; "1.2.3" is turned down here because parsing ends after
    // "1.2". A number too large for a double is also refused and then sorts as text.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -v : v;
}

int compareSortKeys(std::string_view a, std::string_view b) {
    const std::optional<double> x = sortNumber(a);
    const std::optional<double> y = sortNumber(b);
    if (x && y) return *x < *y ? -1 : (*y < *x ? 1 : 0);
    if (x.has_value() != y.has_value()) return x ? -1 : 1;
    return compareNatural(trimmed(a), trimmed(b));
}

}  // namespace quendara
