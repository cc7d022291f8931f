/*
 * Builds the two SQL texts for a club's whole-list groups by joining fixed wording around the
 * club's name; nothing is run here.
 */
#include "career/records/RecordRatings.h"

#include "data/records/RatingsTable.h"
#include "market/MarketRatings.h"

namespace quendara::recordratings {

using namespace ratings;

// Joins Plim to Ratings by player name, so a player needs a row in both; the 'ret' line-up type is
// left out.
std::string allTrainingGroupQuery(const std::string& club) {
    return "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] as "
           "Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE "
           "(((Plim.Name)=[ratings].[name]) AND ((Ratings.Team)='" +
           club + "') and lineuptype<>'ret') ORDER BY Plim.Name";
}

std::string allContractGroupQuery(const std::string& club) {
    return std::string(marketratings::kContractGroupColumns) + "T From Ratings WHERE ((Ratings.Team)='" + club +
           "' and lineuptype<>'ret') ORDER BY Ratings.Name";
}

}  // namespace quendara::recordratings
