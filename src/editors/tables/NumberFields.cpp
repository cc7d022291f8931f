#include "editors/tables/NumberFields.h"

#include "data/NumberRules.h"
#include "tables/FieldText.h"

namespace quendara {

std::variant<double, std::string> readNumberField(const NumberField& field, const std::string& typed) {
    auto value = parseNumberField(typed);
    if (value && field.whole) value = cint(*value);
    if (value && *value >= field.low && *value <= field.high) return *value;
    return std::string(field.caption) + " must be " + (field.whole ? "a whole number" : "a number") + " from " +
           vbStr(field.low) + " to " + vbStr(field.high) +
           (typed.empty() ? std::string(" (the box is empty).") : " (it reads \"" + typed + "\").");
}

}  // namespace quendara
