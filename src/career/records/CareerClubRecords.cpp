/*
 * Rates a club from its players' overalls, builds the record a club starts with, and refreshes the
 * re-sign priority inside a stored record. The list overload of clubRating only gathers the
 * overalls; the vector overload does the arithmetic.
 */
#include "career/records/CareerClubRecords.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "career/records/RecordRatings.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/records/RatingsTable.h"
#include "market/ResignPriority.h"

namespace quendara {

double clubRating(const TeamListFile& list) {
    std::vector<double> overalls;
    // Entry 0 is left out of the rating; an empty list gives 0.
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        overalls.push_back(list.players[i].overall);
    }
    return clubRating(std::move(overalls));
}

double clubRating(std::vector<double> overalls) {
    std::sort(overalls.begin(), overalls.end(), std::greater<>());
    double rating = 0;
    // The best 22 count in full and the next 8 by half. With 25 players at 80: 22 * 80 + 3 * 40 =
    // 1880.
    for (std::size_t rank = 1; rank <= 30 && rank <= overalls.size(); ++rank) {
        const double overall = overalls[rank - 1];
        rating += rank <= 22 ? overall : overall / 2;
    }
    return rating;
}

ClubRecord newClubRecord(const std::string& club, double rating) {
    ClubRecord c;
    // Without a positive rating the record stays at its defaults, home state and groups included.
    if (rating <= 0) {
        return c;
    }
    c.clubRating = rating;
    c.championHistory = std::vector<std::string>{""};
    c.trainingGroupQueries = std::vector<std::string>{recordratings::allTrainingGroupQuery(club)};
    c.trainingGroupNames = std::vector<std::string>{"ALL"};
    c.contractGroupQueries = std::vector<std::string>{recordratings::allContractGroupQuery(club)};
    c.contractGroupNames = std::vector<std::string>{"ALL"};
    c.homeState = getClubState(club);
    return c;
}

void storeResignPriority(const std::filesystem::path& careerFolder, const std::filesystem::path& rosterFolder,
                         const std::string& club, double rookieListFactor, CareerStore* store) {
    const std::filesystem::path file = clubRecordPath(rosterFolder, club);
    ClubRecord record = readClubRecord(file);
    // Worked out before the write, so an exception here leaves the stored record as it was.
    record.resignPriority = resignPriority(careerFolder, rosterFolder, club, rookieListFactor, store);
    writeClubRecord(file, record);
}

}  // namespace quendara
