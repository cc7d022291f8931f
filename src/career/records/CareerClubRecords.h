#pragma once

// What the career does with its clubs' records (the format is in
// data/records/ClubRecordFile.h): the club rating, a new career's records and the
// re-signing order.

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"

namespace quendara {

class CareerStore;

// The club's rating: its players' overalls (scale 0..10) best first, the
// best 22 in full and the next eight at half; missing ranks count 0.
double clubRating(const TeamListFile& list);
// The same from the overalls themselves (scale 0..10, any order).
double clubRating(std::vector<double> overalls);

// The record a club starts a career with: its rating, the whole-list
// training and contract groups named "ALL", one empty champion entry and
// its home state. Clubs rated 0 or less start with a cleared record.
ClubRecord newClubRecord(const std::string& club, double rating);

// Stores the club's re-signing order (from the career's Ratings) into its
// record, keeping the other members. Throws when the record or the
// database is missing or damaged.
void storeResignPriority(const std::filesystem::path& careerFolder, const std::filesystem::path& rosterFolder,
                         const std::string& club, double rookieListFactor, CareerStore* store = nullptr);

}  // namespace quendara
