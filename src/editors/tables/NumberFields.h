#pragma once

// The number boxes of the game-table editors: what each box's number may
// be, as the game's readers of the table take it. Each editor keeps one
// table of them.

#include <string>
#include <string_view>
#include <variant>

namespace quendara {

struct NumberField {
    std::string_view caption;  // the box, as a refusal names it
    double low;
    double high;
    // Stored as a whole number: a fraction is refused.
    bool whole;
};

// The number typed into the box, or the refusal naming the box, what it
// takes and what it reads.
std::variant<double, std::string> readNumberField(const NumberField& field, const std::string& typed);

}  // namespace quendara
