#pragma once

// The best value of a contest's rating loop and the entry holding it. Who
// leads is the draws' doing, which no branch predictor guesses, so each
// offer is taken or left by a mask, not a branch. A later equal value wins,
// as the loops always had it.

#include <bit>
#include <cstdint>
#include <optional>

namespace quendara {

struct BestPick {
    double value;
    int entry = -1;  // -1 nobody

    void offer(double v, int e) {
        const std::uint64_t mask = 0 - static_cast<std::uint64_t>(v >= value);
        value = std::bit_cast<double>((std::bit_cast<std::uint64_t>(v) & mask) |
                                      (std::bit_cast<std::uint64_t>(value) & ~mask));
        const auto m = static_cast<int>(mask);
        entry = (e & m) | (entry & ~m);
    }

    std::optional<int> holder() const { return entry >= 0 ? std::optional<int>(entry) : std::nullopt; }
};

}  // namespace quendara
