#pragma once

// The league medal's count in the grand final week: the three, two and one
// votes of every home-and-away match, added match by match to each player's
// season total, then the winner among the players the tribunal did not
// suspend. The count form steps through it; a simulation runs it whole.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerState.h"
#include "career/records/SeasonRecord.h"
#include "data/Grid.h"
#include "data/db/Database.h"

namespace quendara {

// Rounds 12 to 14 have six matches, every other round nine.
int medalMatchesInRound(int round);

struct MedalVote {
    std::string name;
    std::optional<int> total;  // his total after the match; none for an empty or unknown name
};

struct MedalMatch {
    int round = 0;
    int match = 0;                   // 0-based
    std::array<MedalVote, 3> votes;  // the 3, 2 and 1 vote
};

struct MedalLeader {
    std::string team, name;
    int votes = 0;
};

struct MedalWinners {
    std::vector<std::string> shown;  // the winners named, at most five
    bool userWon = false;            // one of them plays for the user's club
    int userInTopFive = 0;           // the user's players among the board's first five, eligible or not
    // Ineligible players who polled more than the winners, most first.
    std::vector<std::string> passedOver;
};

// Beside an ineligible player's name in the count's tables.
inline constexpr const char* kIneligibleMark = " (ineligible)";

// The medal leaderboard of a season's statistics database, most votes
// first.
std::vector<MedalLeader> medalBoard(Database& seasonStats);

// The players a guilty report with a suspension has made ineligible, as
// (name, club), by club. Reports of the grand final, heard after the
// count, are left out, so that a finished season's results name the same
// players the count saw.
std::vector<std::pair<std::string, std::string>> medalIneligible(Database& seasonData);

// The eligible leader and everyone tied with him win; nobody when nobody is
// eligible. `board` is the leaderboard, most votes first.
MedalWinners findMedalWinners(const std::vector<MedalLeader>& board, const std::vector<std::string>& ineligible,
                              const std::string& userClub);

class MedalCount {
public:
    explicit MedalCount(const CareerState& state);

    // Begins the count again: every player's medal total back to 0, the
    // ineligible players read. Round 1 is next, nothing counted yet.
    void start();

    // Adds one match's votes.
    MedalMatch doVotes(int round, int match);

    // Step by step, as the count form goes: the round and the last match
    // counted in it (-1 before its first).
    int round() const { return round_; }
    int lastMatch() const { return match_; }
    int lastRound() const { return lastRound_; }
    bool complete() const { return complete_; }
    bool finished() const { return finished_; }
    // Opening the count counts round 1's first match.
    MedalMatch open();
    // The next match; none when the count was complete (the winner is then
    // due: getWinner()).
    std::optional<MedalMatch> nextGame();
    // Counts what is left of the round, each match through `each`, and moves
    // to the next round with none of it counted. False when that was the
    // last round.
    bool simRound(const std::function<void(const MedalMatch&)>& each = {});

    // The whole count without stopping, in one unit with the winner.
    MedalWinners simAll();
    // Names the winner and stores the user's medal items with the step's
    // mark; a second call stores the same.
    MedalWinners getWinner();
    // Whether this week's count was finished already.
    bool done();

    // "home v away" of a counted match, from the round's results in the
    // order they were stored (the order its votes were kept); empty when
    // the result is not there.
    std::string matchClubs(int round, int match) const;

    // The leaders so far; an ineligible player's name carries kIneligibleMark.
    Grid leaders();
    Grid clubLeaders(const std::string& club);
    Grid ineligibleTable();
    const std::vector<std::string>& ineligible() const { return ineligible_; }

private:
    MedalWinners stageWinner();
    Grid marked(Grid table) const;
    std::string voteName(int which, int round, int match) const;

    CareerState state_;
    std::filesystem::path seasonDataFile_;
    Database stats_;
    SeasonRecord record_;
    int lastRound_ = 0;
    int round_ = 1;
    int match_ = -1;
    bool complete_ = false;  // every match counted
    bool finished_ = false;  // the winner named
    std::vector<std::string> ineligible_;
    std::vector<std::pair<std::string, std::string>> ineligibleRows_;  // name and club
};

}  // namespace quendara
