#pragma once

// The round's reserves: every club of the round (in the finals, every club
// still in them) gives its fit players who played no senior match a
// reserves verdict, a step of form and development points. The user's club
// plays its game on the reserves screen unless the week is simulated.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "career/round/ReservesGame.h"
#include "career/week/SeasonWeek.h"
#include "data/SeasonPhase.h"

namespace quendara {

class Database;
class Random;

struct ReservesWeek : SeasonWeek {
    std::vector<std::string> finalsTeams;
    bool simRestOfWeek = false;  // the user's club is settled like the others
    int clubCount = 0;           // for the progress: 100 / count per club
};

struct ReservesOptions {
    std::function<void(int percent)> progress;
    // False for a developer's replay: the week's mark is neither read nor set.
    bool oncePerWeek = true;
    // Called just before the commit and just after it (tests stop there).
    std::function<void(bool committed)> hook;
    // The week's counter, stored with the round's files (WeekCommit).
    StepCount* count = nullptr;
};

// The marks of the two halves of the week's reserves.
WeekStepKey reservesKey(const ReservesWeek& week);
WeekStepKey userReservesKey(const ReservesWeek& week);

// The clubs that play reserves this week, in the order they are settled.
std::vector<std::string> reservesClubs(const ReservesWeek& week);

// True when the player has a senior match of the week's phase and round.
bool playedSeniors(Database& stats, const std::string& name, const ReservesWeek& week);
// The same for many players at once, in their order.
std::vector<bool> playedSeniors(Database& stats, const std::vector<std::string>& names, const ReservesWeek& week);

// Settles every club of the round but the user's (his too under a
// simulation), as one unit. Returns the number of reserves games played;
// -1 when the week's reserves had committed already.
int playReserves(const ReservesWeek& week, Random& random, const ReservesOptions& options = {});

// The user's club's squad: fit players without a senior match, in the
// ratings' order. Empty when his club does not play this week.
ReservesSquad userReservesSquad(const ReservesWeek& week);

// Plays one player's reserves game off the screen: verdict, form and two
// awards of 20 Plim points at positions drawn from his three.
void settleReserves(PlayerRecord& player, Random& random);

}  // namespace quendara
