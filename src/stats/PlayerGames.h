#pragma once

// One player's matches over every season the browser holds: the current
// season, the career's finished seasons and his real seasons before the
// career. The game-by-game grid shows them; the season lines add them up.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

// Kicks, Marks, HBalls, Disp, Goals, Pts, HO, Tack, Rbnd, Ins50, Clear,
// Clng, FreeF, FreeA.
inline constexpr int kMatchStats = 14;
using MatchStats = std::array<int, kMatchStats>;

// 3 kicks + 2 handballs + 3 marks + 4 tackles + 6 goals + behinds + frees
// for - 3 frees against + hit-outs.
int fantasyScore(const MatchStats& s);

struct PlayerGame {
    bool preCareer = false;
    std::string type;  // "Season" or "Finals"; empty for a real match
    std::string team;
    std::string opp;
    int year = 0;
    int rnd = 0;
    int minutes = 0;  // none for a real match
    MatchStats stats{};
    bool operator==(const PlayerGame&) const = default;
};

// What the loading found, for the season and scouting views.
struct PlayerFlags {
    bool preCareerFound = false;  // a real season lists him
    bool pastListed = false;      // a finished career season lists him
    bool pastPlayed = false;      // ... and holds one of his matches
    bool currentListed = false;   // the current database lists him
    bool currentPlayed = false;   // the current season holds one of his matches
};

struct PlayerGames {
    std::string player;
    bool earlyFirst = false;  // "Display Early Games First"
    int seasonLength = 22;
    // Each block in its own order (earliest first when earlyFirst).
    std::vector<PlayerGame> current;
    std::map<int, std::vector<PlayerGame>> past;  // by year
    std::vector<PlayerGame> preCareer;
    PlayerFlags flags;

    // The grid: the three blocks in display order; finals rounds follow the
    // home-and-away rounds; career clubs by name and code.
    Grid gameTable() const;
};

// A career season's matches of the player, pre-season left out, earliest
// or latest first; none without his game table.
std::vector<PlayerGame> careerSeasonGames(Database& db, const std::string& player, bool earlyFirst);

// Reads everything for one player. A missing per-player table is no
// matches; a missing archive of a finished season throws BrowserDataError.
PlayerGames loadPlayerGames(const BrowserData& data, const BrowserOptions& options, const std::string& player,
                            bool earlyFirst);

// The players of one club in a season choice, as the player list shows
// them. On a roster list "Current" lists its Ratings.
std::vector<std::string> playersOfClub(const BrowserData& data, int season, const std::string& club);

}  // namespace quendara::stats
