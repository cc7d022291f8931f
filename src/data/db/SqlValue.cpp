#include "data/db/SqlValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace quendara {

namespace {
const char* typeName(SqlValue::Type t) {
    switch (t) {
    case SqlValue::Type::Null: return "null";
    case SqlValue::Type::Integer: return "an integer";
    case SqlValue::Type::Real: return "a real";
    case SqlValue::Type::Text: return "text";
    }
    return "?";
}

[[noreturn]] void cannot(SqlValue::Type from, const char* to) {
    throw SqlValueError(std::string("cannot read ") + typeName(from) + " as " + to);
}

// Bytes outside A-Z pass unchanged, so accented letters in UTF-8 must match exactly.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::int64_t SqlValue::toInt64() const {
    switch (type()) {
    case Type::Integer: return std::get<std::int64_t>(v_);
    case Type::Real: {
        // 2.5 fails because its floor is 2; NaN fails because it never equals itself; infinities
        // equal their floor but fail the range test. -2^63 itself is accepted.
        double d = std::get<double>(v_);
        // 2^63 is exactly representable; anything at or above it is not an int64.
        if (d != std::floor(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
            throw SqlValueError("cannot read the real " + toText() + " as an integer");
        }
        return static_cast<std::int64_t>(d);
    }
    default: cannot(type(), "an integer");
    }
}

int SqlValue::toInt() const {
    std::int64_t v = toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        throw SqlValueError("integer " + std::to_string(v) + " is out of range");
    }
    return static_cast<int>(v);
}

double SqlValue::toDouble() const {
    switch (type()) {
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::Real: return std::get<double>(v_);
    default: cannot(type(), "a number");
    }
}

std::string SqlValue::toText() const {
    switch (type()) {
    case Type::Text: return std::get<std::string>(v_);
    case Type::Integer: return std::to_string(std::get<std::int64_t>(v_));
    case Type::Real: {
        char buf[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // double: 0.1 gives "0.1" and 3.0 gives "3". That needs at most 24 characters.
        auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
        return std::string(buf, r.ptr);
    }
    default: cannot(type(), "text");
    }
}

bool SqlValue::matches(const SqlValue& other) const {
    if (isNull() || other.isNull()) {
        return false;
    }
    // Text never matches a number, so "3" does not find 3.
    bool textA = type() == Type::Text, textB = other.type() == Type::Text;
    if (textA != textB) {
        return false;
    }
    if (textA) {
        const auto& a = std::get<std::string>(v_);
        const auto& b = std::get<std::string>(other.v_);
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
    // Integers are compared as integers because a double cannot tell 2^53 from 2^53 + 1.
    if (type() == Type::Integer && other.type() == Type::Integer) {
        return std::get<std::int64_t>(v_) == std::get<std::int64_t>(other.v_);
    }
    return toDouble() == other.toDouble();
}

}  // namespace quendara
