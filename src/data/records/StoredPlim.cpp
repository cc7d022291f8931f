/*
 * Reads one stored row cell by cell, walking a single table that pairs column names with members,
 * so a new column needs only an entry there.
 */
#include "data/records/StoredPlim.h"

#include "data/records/RatingsTable.h"

namespace quendara {

const std::array<StoredPlimColumn, kStoredPlimColumns>& storedPlimColumns() {
    namespace p = ratings::plim;
    static const std::array<StoredPlimColumn, kStoredPlimColumns> columns = {{
        {p::kName, &StoredPlim::name},
        {p::kR, &StoredPlim::r},
        {p::kBF, &StoredPlim::bf},
        {p::kB, &StoredPlim::b},
        {p::kC, &StoredPlim::c},
        {p::kF, &StoredPlim::f},
        {p::kFF, &StoredPlim::ff},
        {p::kK, &StoredPlim::k},
        {p::kNK, &StoredPlim::nk},
    }};
    return columns;
}

StoredPlim readStoredPlim(const RecordSet& rs) {
    StoredPlim row;
    // A negative index means the set lacks the column; the member then keeps its initial value, so
    // sets with fewer columns can be read too.
    if (const int at = rs.columnIndex(ratings::kRowid); at >= 0) row.rowid = rs.value(at).toInt64();
    for (const StoredPlimColumn& c : storedPlimColumns()) {
        if (const int at = rs.columnIndex(c.name); at >= 0) row.*c.field = rs.value(at);
    }
    return row;
}

}  // namespace quendara
