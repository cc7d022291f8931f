#pragma once

// A club's leadership group (captain and up to three vice-captains, in its
// club record) and the development points the leaders earn: 400 a zone
// for the captain (three times that in key and non-key), 300 shared by the
// newly appointed vice-captains. A leader earns his points once a season,
// however often the group is saved.

#include <array>
#include <string>
#include <vector>

#include "career/week/WeekTaskTable.h"

namespace quendara {

class Random;

inline constexpr const char* kNoLeader = "N/A";
inline constexpr int kCaptainPoints = 400;
inline constexpr int kVicePoints = 300;

struct LeadershipGroup {
    std::string captain = kNoLeader;
    std::array<std::string, 3> vice{kNoLeader, kNoLeader, kNoLeader};
    bool operator==(const LeadershipGroup&) const = default;
};

// One row of the choosing table: a contracted player, best leader first.
struct LeaderCandidate {
    std::string name;
    std::string age;  // "###0"
    int overall = 0;
    int leadership = 0;
};
std::vector<LeaderCandidate> captainTable(const CareerState& state, const std::string& club);

// The stored group, each leader still at the club and not retired, else "N/A".
LeadershipGroup currentLeaders(const CareerState& state, const std::string& club);

// The warning that refuses a group; empty when it can be saved.
std::string checkLeaders(const LeadershipGroup& group);

// Stores a checked group and gives each leader his points unless he had
// them this season: one unit of Ratings' Plim rows, the marks, the club
// record and the roster file. A leader without a Plim row gets one.
void saveLeaders(const CareerState& state, const std::string& club, const LeadershipGroup& group);

// Whether the club's group was chosen this season: its captain has had his
// points for it.
bool leadersChosenThisSeason(const CareerState& state, const std::string& club);

// Whether a leader of this Overall is replaced on this draw of random(100, 0).
bool leaderReplaced(int overall, int draw);

// The computer's review of one club: leaders not found, or drawn out, are
// replaced from the contracted players by 1.925 x leadership + overall.
// When anyone is replaced the group is stored and the captain and the new
// vice-captains earn their points; otherwise nothing is written. Returns the
// group as stored (empty slots stay empty).
LeadershipGroup autoleader(const CareerState& state, const std::string& club, Random& random);

// Every computer club's review (the user's too when the week is simulated);
// each club one unit with its mark, so a rerun after a stop passes over the
// clubs done.
void ai_leaderAll(WeekContext& context);

}  // namespace quendara
