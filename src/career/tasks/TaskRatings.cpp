#include "career/tasks/TaskRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::taskratings {

using namespace ratings;

RecordSet clubsAndNamesByName(Database& db) {
    return db.query("SELECT IFNULL(team, '') AS team, IFNULL(Name, '') AS Name FROM Ratings ORDER BY team, Name");
}

RecordSet idsClubsAndNames(Database& db) {
    return db.query(
        "SELECT rowid AS id, IFNULL(team, '') AS team, IFNULL(Name, '') AS Name FROM Ratings ORDER BY rowid");
}

void setImprovement(Database& db, std::int64_t rowid, const std::array<std::int16_t, 8>& codes, double potential) {
    SqlParams values(codes.begin(), codes.end());
    values.push_back(potential);
    values.push_back(rowid);
    db.exec(
        "UPDATE Ratings SET impr_b = ?, impr_bf = ?, impr_c = ?, impr_f = ?, impr_ff = ?, impr_k = ?, impr_nk = ?, "
        "impr_r = ?, Potential = ? WHERE rowid = ?",
        values);
}

}  // namespace quendara::taskratings
