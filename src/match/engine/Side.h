#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace quendara {

// Team 1 is the home club and attacks the goal at ground x = 0.
enum class Side : std::uint8_t { Team1 = 0, Team2 = 1 };

constexpr Side otherSide(Side s) { return static_cast<Side>(static_cast<std::uint8_t>(s) ^ 1u); }
constexpr int sideIndex(Side s) { return static_cast<int>(s); }
// The -1/0 flag the analysis records and other subsystems take for a side.
constexpr std::int16_t sideFlag(Side s) { return s == Side::Team1 ? -1 : 0; }
constexpr Side sideFromFlag(int flag) { return flag == -1 ? Side::Team1 : Side::Team2; }

// A player of the match: his side and his entry (0..22) in that side's
// array; no index is nobody.
struct PlayerRef {
    Side side = Side::Team1;
    std::optional<int> index;

    bool valid() const { return index.has_value(); }
    // Without a branch: asked for every player of a zone list.
    bool is(Side s, int entry) const {
        return (static_cast<int>(side == s) & static_cast<int>(index.value_or(kNoEntry) == entry)) != 0;
    }
    static constexpr int kNoEntry = std::numeric_limits<int>::min();
    bool operator==(const PlayerRef&) const = default;
};

}  // namespace quendara
