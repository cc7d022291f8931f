#pragma once

// One value of a column or a bound parameter: null, integer, real or text.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/GameError.h"

namespace quendara {

// A stored value read as a type it does not convert to without loss.
class SqlValueError : public GameError {
public:
    using GameError::GameError;
};

class SqlValue {
public:
    enum class Type { Null, Integer, Real, Text };

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(bool) = delete;  // say -1/0 or 1/0 explicitly
    template <std::integral T>
    SqlValue(T v) : v_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    SqlValue(T v) : v_(static_cast<double>(v)) {}
    SqlValue(std::string v) : v_(std::move(v)) {}
    SqlValue(std::string_view v) : v_(std::string(v)) {}
    SqlValue(const char* v) : v_(std::string(v)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Typed reads. A null, or a value that does not convert without loss
    // (text to a number, a fraction to an integer, an integer out of range),
    // throws SqlValueError. Numbers read as text in their shortest form.
    std::int64_t toInt64() const;
    int toInt() const;
    double toDouble() const;
    std::string toText() const;

    // Equality as the tools look rows up: text without regard to ASCII
    // case, numbers by value (3 == 3.0); null equals nothing.
    bool matches(const SqlValue& other) const;

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

    const std::variant<std::monostate, std::int64_t, double, std::string>& raw() const { return v_; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

// Parameters bound in order to ?1, ?2, ... of a statement.
using SqlParams = std::vector<SqlValue>;

}  // namespace quendara
