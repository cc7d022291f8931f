#include "career/records/RecordRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara::recordratings {

using namespace ratings;

namespace {

// A contract group's columns, as a club record has always kept them.
constexpr std::string_view kContractGroupColumns =
    "SELECT Ratings.Name, Ratings.Contract as Yr, Ratings.Salary as SalYr, Ratings.PendingContract as PYr, "
    "Ratings.PendingSalary as PSalYr, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, "
    "Ratings.[Third Pos] as Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov, LineupType as ";

}  // namespace

std::string allTrainingGroupQuery(const std::string& club) {
    return "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] as "
           "Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE "
           "(((Plim.Name)=[ratings].[name]) AND ((Ratings.Team)='" +
           club + "') and lineuptype<>'ret') ORDER BY Plim.Name";
}

std::string allContractGroupQuery(const std::string& club) {
    return std::string(kContractGroupColumns) + "T From Ratings WHERE ((Ratings.Team)='" + club +
           "' and lineuptype<>'ret') ORDER BY Ratings.Name";
}

}  // namespace quendara::recordratings
