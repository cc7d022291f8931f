/*
 * Reads and writes one round's column of a club record's votes, where the first index is the slot
 * and the second the round. Both functions check the round first, so a bad one throws before the
 * record is opened.
 */
#include "career/records/ClubVotesRecord.h"

#include "career/records/CareerClubRecords.h"

namespace quendara {

namespace {

// Rounds count from 1 and columns from 0: round 1 gives 0 and round 23 gives 22.
std::size_t roundIndex(int round) {
    if (round < 1 || round > kNominationRounds) {
        throw GameError("Club votes are kept for rounds 1 to " + std::to_string(kNominationRounds) + ", not round " +
                        std::to_string(round) + ".");
    }
    return static_cast<std::size_t>(round - 1);
}

}  // namespace

ClubVotes storedClubVotes(const std::filesystem::path& rosterFolder, const std::string& club, int round) {
    const std::size_t r = roundIndex(round);
    const ClubRecord record = readClubRecord(clubRecordPath(rosterFolder, club));
    ClubVotes votes;
    for (std::size_t k = 0; k < votes.size(); ++k) votes[k] = record.bfVotes[k][r];
    return votes;
}

void saveClubVotes(const std::filesystem::path& rosterFolder, const std::string& club, int round,
                   const ClubVotes& votes) {
    const std::size_t r = roundIndex(round);
    if (!validClubVotes(votes)) throw GameError(std::string(kInvalidVoteText));
    const std::filesystem::path file = clubRecordPath(rosterFolder, club);
    // The record is read whole and written back whole, so its other rounds and members survive the
    // save.
    ClubRecord record = readClubRecord(file);
    for (std::size_t k = 0; k < votes.size(); ++k) record.bfVotes[k][r] = votes[k];
    writeClubRecord(file, record);
}

}  // namespace quendara
