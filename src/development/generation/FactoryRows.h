#pragma once

// One row of a player or template database (`Ratings` or `Plim`) held by
// column name, looked up without regard to case as the databases do.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/db/SqlValue.h"

namespace quendara {

class RecordSet;

class RowValues {
public:
    RowValues() = default;
    // The current row of the set.
    explicit RowValues(const RecordSet& rs);
    // The columns and their values, in this order.
    explicit RowValues(std::vector<std::pair<std::string, SqlValue>> fields) : fields_(std::move(fields)) {}

    bool has(std::string_view column) const;
    // Null when the row has no such column.
    const SqlValue& value(std::string_view column) const;
    // A null or missing value reads as 0 / the empty text; text that is no
    // number reads as 0.
    double number(std::string_view column) const;
    std::string text(std::string_view column) const;

    const std::vector<std::pair<std::string, SqlValue>>& fields() const { return fields_; }

private:
    std::vector<std::pair<std::string, SqlValue>> fields_;
};

}  // namespace quendara
