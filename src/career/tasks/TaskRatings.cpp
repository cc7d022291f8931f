#include "career/tasks/TaskRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::taskratings {

using namespace ratings;

namespace {

std::vector<ClubRow> clubRows(Database& db, std::string_view order) {
    std::vector<ClubRow> out;
    for (RecordSet rs = db.query("SELECT rowid AS id, IFNULL(team, '') AS team, IFNULL(Name, '') AS Name FROM Ratings "
                                 "ORDER BY " +
                                 std::string(order));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.getInt64("id"), rs.getText("team"), rs.getText("Name")});
    return out;
}

}  // namespace

std::vector<ClubRow> clubsAndNamesByName(Database& db) { return clubRows(db, "team, Name"); }

std::vector<ClubRow> idsClubsAndNames(Database& db) { return clubRows(db, "rowid"); }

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
