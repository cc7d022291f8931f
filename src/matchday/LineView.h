#pragma once

// The selection screen's two views of the ground: the overall view (the 22
// and one card) and the line view (the three players of one line, each on
// a card), stepped from the backs up to the followers.

#include <array>
#include <string_view>

namespace quendara {

inline constexpr int kViewLines = 6;

// The slots of a line, left to right: 0 backs, 1 half-backs, 2 centres,
// 3 half-forwards, 4 forwards, 5 followers.
const std::array<int, 3>& lineSlots(int line);

// The position a slot of the selection ground stands for: its short code
// ("CHF") and its name ("Centre half-forward"); the bench is "I" and
// "Interchange".
struct SlotPosition {
    std::string_view code;
    std::string_view name;
};
SlotPosition slotPosition(int slot);

class LineView {
public:
    bool zoomedIn() const { return zoomedIn_; }
    int line() const { return line_; }
    const std::array<int, 3>& cardSlots() const { return lineSlots(line_); }

    void toggleZoom() { zoomedIn_ = !zoomedIn_; }
    void zoomOut() { zoomedIn_ = false; }
    // Each gives false, and changes nothing, at the end of the ground.
    bool up();
    bool down();

private:
    bool zoomedIn_ = false;
    int line_ = 0;
};

}  // namespace quendara
