#include "editors/tables/NumberFields.h"

#include <cmath>

#include "data/NumberRules.h"
#include "tables/FieldText.h"

namespace quendara {

std::variant<double, std::string> readNumberField(const NumberField& field, const std::string& typed) {
    const auto value = parseNumberField(typed);
    // A fraction in a whole box is refused, never rounded: what is stored
    // is what was typed.
    const bool fits = value && (!field.whole || *value == std::floor(*value));
    if (fits && *value >= field.low && *value <= field.high) return *value;
    return std::string(field.caption) + " must be " + (field.whole ? "a whole number" : "a number") + " from " +
           vbStr(field.low) + " to " + vbStr(field.high) +
           (typed.empty() ? std::string(" (the box is empty).") : " (it reads \"" + typed + "\").");
}

}  // namespace quendara
