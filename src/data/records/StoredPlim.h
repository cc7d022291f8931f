#pragma once

// A `Plim` row's values exactly as stored, one named field per column: for
// the editors and the templates, which write a value left alone back as it
// was and read a template's "left to the factory" marks (null, -1, "-1.0")
// that the typed row (PlimRow) would not keep.

#include <array>
#include <cstdint>
#include <string_view>

#include "data/db/Database.h"
#include "data/records/StoredRatings.h"

namespace quendara {

struct StoredPlim {
    std::int64_t rowid = 0;  // 0 when the read carried none
    SqlValue name;
    SqlValue r;
    SqlValue bf;
    SqlValue b;
    SqlValue c;
    SqlValue f;
    SqlValue ff;
    SqlValue k;
    SqlValue nk;
};

using StoredPlimColumn = StoredField<StoredPlim>;

inline constexpr std::size_t kStoredPlimColumns = 9;

// Every column StoredPlim holds, in the table's order.
const std::array<StoredPlimColumn, kStoredPlimColumns>& storedPlimColumns();

// The current row of a set over `Plim`; a column the set lacks reads null,
// the rowid from the column `ratings::kRowid` when the set has it.
StoredPlim readStoredPlim(const RecordSet& rs);

}  // namespace quendara
