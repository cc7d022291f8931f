#pragma once

// The rules every editor and tool that writes a list's players keeps: the
// four ball-use shares and the yearly salary scale.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quendara {

// The yearly contract amounts every editor of a list offers and accepts.
inline constexpr int kLeastSalary = 30000;
inline constexpr int kMostSalary = 800000;
inline constexpr int kSalaryStep = 5000;

// "$30,000 to $800,000".
std::string salaryScaleText();
bool onSalaryScale(double salary);

// One of a player's four shares of play (short kick, long kick, handball,
// run) as an editor holds it; no value while unset.
struct ShareValue {
    std::string_view caption;
    std::optional<double> value;
};

// Nullopt when each share is set, none is below 0 and the four add up to
// 100; else the refusal naming each share with its value, and the sum.
std::optional<std::string> sharesProblem(const std::array<ShareValue, 4>& shares);

}  // namespace quendara
