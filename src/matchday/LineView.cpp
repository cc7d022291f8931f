#include "matchday/LineView.h"

#include <algorithm>

namespace quendara {

const std::array<int, 3>& lineSlots(int line) {
    static constexpr std::array<std::array<int, 3>, kViewLines> kLines = {{
        {14, 15, 16},  // back pocket, full back, back pocket
        {11, 12, 13},  // half-back line
        {6, 7, 10},    // wing, centre, wing
        {4, 3, 5},     // half-forward line
        {2, 0, 1},     // forward pocket, full forward, forward pocket
        {17, 8, 9},    // ruck, ruck-rover, rover
    }};
    // A line outside 0 to 5 is taken as the nearest end, so the index is always within the table.
    return kLines[static_cast<std::size_t>(std::clamp(line, 0, kViewLines - 1))];
}

SlotPosition slotPosition(int slot) {
    static constexpr std::array<SlotPosition, 18> kField = {{
        {"FF", "Full forward"},
        {"FP", "Forward pocket"},
        {"FP", "Forward pocket"},
        {"CHF", "Centre half-forward"},
        {"HFF", "Half-forward flank"},
        {"HFF", "Half-forward flank"},
        {"W", "Wing"},
        {"C", "Centre"},
        {"RR", "Ruck-rover"},
        {"R", "Rover"},
        {"W", "Wing"},
        {"HBF", "Half-back flank"},
        {"CHB", "Centre half-back"},
        {"HBF", "Half-back flank"},
        {"BP", "Back pocket"},
        {"FB", "Full back"},
        {"BP", "Back pocket"},
        {"RK", "Ruck"},
    }};
    // Every number outside 0 to 17, negative ones included, counts as the bench.
    if (slot >= 0 && slot < static_cast<int>(kField.size())) return kField[static_cast<std::size_t>(slot)];
    return {"I", "Interchange"};
}

// Up lowers the index towards the backs at 0; `down` raises it towards the followers at 5.
bool LineView::up() {
    if (line_ <= 0) return false;
    --line_;
    return true;
}

bool LineView::down() {
    if (line_ >= kViewLines - 1) return false;
    ++line_;
    return true;
}

}  // namespace quendara
