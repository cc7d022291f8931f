#pragma once

// Rows of a roster list database: `Ratings`, `Plim` and `Coach` read into
// and written from their plain forms. Values travel as bound parameters, so
// names with apostrophes are safe.

#include <string>
#include <string_view>
#include <unordered_map>

#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/records/RosterRow.h"
#include "editors/roster/RosterCoachFile.h"

namespace quendara {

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
    RosterRowInserter rows_;
    SqlStatement coach_;
};

}  // namespace quendara
