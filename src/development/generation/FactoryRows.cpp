#include "development/generation/FactoryRows.h"

#include <charconv>
#include <cmath>

namespace quendara {

double rowNumber(const SqlValue& v) {
    switch (v.type()) {
    case SqlValue::Type::Null: return 0.0;
    case SqlValue::Type::Integer:
    case SqlValue::Type::Real: return v.toDouble();
    case SqlValue::Type::Text: {
        const std::string t = v.toText();
        double d = 0.0;
        const auto res = std::from_chars(t.data(), t.data() + t.size(), d);
        // Text that is not wholly a number is no value, not its leading digits.
        return res.ec == std::errc() && res.ptr == t.data() + t.size() && std::isfinite(d) ? d : 0.0;
    }
    }
    return 0.0;
}

std::string rowText(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

}  // namespace quendara
