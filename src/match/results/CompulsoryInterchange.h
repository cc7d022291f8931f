#pragma once

// The compulsory interchange: a player of the side the user coaches was
// injured on the ground, and the user picks the bench player who takes his
// field slot. The injured player goes to the chosen bench slot, marked "+".
// The form shows this object and forwards the user's choice to done().

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct MatchState;

inline constexpr std::string_view kInvalidSwapTitle = "Invalid swap";
inline constexpr std::string_view kChooseSwapMessage = "Please choose a player to swap";
inline constexpr std::string_view kInjuredSwapMessage = "Can't replace this player because they are injured";

class CompulsoryInterchange {
public:
    enum class Outcome {
        Accepted,      // the form closes (swapped() tells whether a swap was made)
        NoneSelected,  // "Please choose a player to swap"; the form stays
        BenchInjured,  // "Can't replace this player because they are injured"; the form stays
    };

    // The injured player is `entry` of `side`; injuryType is his new
    // entry's type ("blood rule", a drawn injury name).
    CompulsoryInterchange(MatchState& state, Side side, int entry, std::string injuryType);

    Side side() const { return side_; }
    const std::string& injuredName() const { return injuredName_; }
    const std::string& injuryType() const { return injuryType_; }
    // The four bench players' names, bench slot 1..4 at list index 0..3,
    // also the ones marked injured.
    const std::array<std::string, 4>& benchNames() const { return benchNames_; }
    // The line and slot (as the line counts, from 1) the injured player
    // stands in; nothing when he is in no field slot.
    std::optional<SlotGroup> injuredGroup() const { return injuredGroup_; }
    int injuredSlot() const { return injuredSlot_; }

    // "Done" with the list index chosen (0..3), or nothing selected.
    Outcome done(std::optional<int> listIndex);
    // The window's close box: the computer chooses for the user (the
    // fittest bench player not marked injured), so the injured player never
    // stays on the ground while a legal choice exists. With all four bench
    // slots marked the form closes with the line-up unchanged.
    Outcome close();
    // The list index the computer would choose; nothing when all are marked.
    std::optional<int> computerChoice() const;
    bool swapped() const { return swapped_; }

private:
    MatchState& state_;
    Side side_;
    std::string injuredName_;
    std::string injuryType_;
    std::array<std::string, 4> benchNames_;
    std::optional<SlotGroup> injuredGroup_;
    int injuredSlot_ = 0;
    int fieldSlot_ = -1;
    bool swapped_ = false;
};

}  // namespace quendara
