#include "development/generation/FactoryRows.h"

#include <strings.h>

#include <charconv>
#include <cmath>

#include "data/db/SqlRecordSet.h"

namespace quendara {

namespace {

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

const SqlValue kNull;

}  // namespace

RowValues::RowValues(const RecordSet& rs) {
    for (int i = 0; i < rs.columnCount(); ++i) {
        // A joined row may repeat a name; the first one is what a lookup finds.
        if (!has(rs.columnName(i))) {
            fields_.emplace_back(rs.columnName(i), rs.value(i));
        }
    }
}

bool RowValues::has(std::string_view column) const {
    for (const auto& f : fields_) {
        if (sameNoCase(f.first, column)) {
            return true;
        }
    }
    return false;
}

const SqlValue& RowValues::value(std::string_view column) const {
    for (const auto& f : fields_) {
        if (sameNoCase(f.first, column)) {
            return f.second;
        }
    }
    return kNull;
}

double RowValues::number(std::string_view column) const {
    const SqlValue& v = value(column);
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

std::string RowValues::text(std::string_view column) const {
    const SqlValue& v = value(column);
    return v.isNull() ? std::string() : v.toText();
}

}  // namespace quendara
