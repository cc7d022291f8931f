#pragma once

// Rows of a roster list database: `Ratings`, `Plim` and `Coach` read into
// and written from their plain forms. Values travel as bound parameters, so
// names with apostrophes are safe.

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "editors/roster/RosterCoachFile.h"
#include "editors/roster/RosterRecord.h"

namespace quendara {

// A number column of the current row of a set over `Ratings` (or a table
// like it): null reads as 0; anything else that is no number throws
// DatabaseError naming the player and the column.
double ratingsNumber(const RecordSet& rs, std::string_view column);

// The current row of a set over `Ratings`. A value that cannot be read as
// its column's kind (text in a rating, a date that is no date) throws
// DatabaseError naming the player and the column.
RatingsRow readRatingsRow(const RecordSet& rs);

// Every `Plim` row by its name without regard to case; the first row of a
// name wins, as a lookup by name would find it.
class PlimRows {
public:
    explicit PlimRows(Database& db);
    std::optional<PlimRow> find(const std::string& name) const;

private:
    std::unordered_map<std::string, PlimRow> rows_;
};

// Appends rows through prepared statements (one each per database).
class RosterRowWriter {
public:
    explicit RosterRowWriter(Database& db);
    void addRatings(const RatingsRow& row);
    void addPlim(const PlimRow& row);
    void addCoach(const CoachListEntry& coach);

private:
    SqlStatement ratings_;
    SqlStatement plim_;
    SqlStatement coach_;
};

}  // namespace quendara
