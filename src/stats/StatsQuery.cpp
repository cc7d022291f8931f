/*
 * Converts database values into grid cells and whole numbers, so that the readers treat nulls and
 * mixed column types alike.
 */
#include "stats/StatsQuery.h"

#include <cmath>

#include "data/NumberRules.h"
#include "data/db/Database.h"

namespace quendara::stats {

GridCell cellOf(const SqlValue& v) {
    switch (v.type()) {
    case SqlValue::Type::Null: return GridCell::ofText({});
    case SqlValue::Type::Integer:
        return GridCell::ofNumber(static_cast<double>(v.toInt64()), std::to_string(v.toInt64()));
    case SqlValue::Type::Real: return GridCell::ofNumber(v.toDouble(), vbStr(v.toDouble()));
    case SqlValue::Type::Text: break;
    }
    return GridCell::ofText(v.toText());
}

// The cast cuts towards zero, so -3.7 gives -3. Infinity and NaN have no whole value to cast to
// and count as 0.
long long wholeOf(const SqlValue& v) {
    switch (v.type()) {
    case SqlValue::Type::Integer: return v.toInt64();
    case SqlValue::Type::Real: return std::isfinite(v.toDouble()) ? static_cast<long long>(v.toDouble()) : 0;
    default: return 0;
    }
}

bool hasTable(const Database& db, std::string_view name) { return db.hasTable(name); }

}  // namespace quendara::stats
