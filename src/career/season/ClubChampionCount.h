#pragma once

// The user's club's best-and-fairest count at the end of the year, revealed
// round by round from the club's nominations (slot k worth 8 - k votes), and
// the champion it names. The votes are added to a copy of the club's list
// only: the roster file is not written, and only the champion is stored.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"

namespace quendara {

struct WeekContext;

// Name and votes, best first.
using ChampionRanking = std::vector<std::pair<std::string, int>>;

// One nomination of a round as shown: the player and his total after the
// round (none for an empty slot or a player no longer listed).
struct NominationShown {
    std::string name;
    std::optional<int> total;
};

// Players by rounds: one row per listed player, a cell per round (votes of
// that round, empty when none or not counted yet) and the total.
struct ChampionTableRow {
    std::string name;
    std::vector<std::string> rounds;  // rounds 1..seasonLength
    int total = 0;
};

class ClubChampionCount {
public:
    // Everyone starts at 0, as the computer clubs' count does.
    ClubChampionCount(TeamListFile list, ClubRecord record, int seasonLength);

    int seasonLength() const { return seasonLength_; }
    // The last round counted (0 before the first).
    int roundsCounted() const { return counted_; }

    // Adds round r's votes and returns its eight nominations.
    std::array<NominationShown, kNominationSlots> addRound(int r);

    // Every listed player with the rounds counted so far, most votes first
    // (equal totals in list order).
    std::vector<ChampionTableRow> table() const;

    // The first 50 listed players behind an empty entry with no votes, most
    // votes first with equal totals kept in order: a club where nobody
    // polled has an empty champion.
    ChampionRanking ranking() const;

private:
    TeamListFile list_;
    ClubRecord record_;
    int seasonLength_ = 0;
    int counted_ = 0;
};

// The user's club's count, read from its files.
ClubChampionCount userClubCount(const WeekContext& ctx);

// The top five and this season's champion stored in the user's club record,
// as one step of the week: stored once, a rerun keeps it.
void storeUserChampion(WeekContext& ctx, const ChampionRanking& ranking);
bool userChampionStored(const WeekContext& ctx);

}  // namespace quendara
