#pragma once

// The redraft: a new roster list holding every player of an existing one,
// dealt out again among the league's clubs by a 44-round draft in a drawn
// club order. The computer picks for every club but the one the user
// manages; at the end each club's veteran and rookie lists are trimmed.
// The list then needs the roster import to build its club folders.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/db/Database.h"

namespace quendara {

class Random;

class RedraftError : public GameError {
public:
    using GameError::GameError;
};

inline constexpr int kRedraftRounds = 44;
// The computer's walk of the pool takes someone within this many draws, or
// the best player left.
inline constexpr int kPoolWalkDraws = 2000;

struct RedraftSettings {
    std::string listName;                    // the new list (checked as a new folder name)
    std::string sourceList;                  // the list whose players are dealt out
    std::optional<std::string> managedClub;  // none: the computer picks for all
    int startYear = 2020;                    // ages in the pool are taken on 15 February of it
};

// One player of the pool as the computer sees it.
struct PoolPlayer {
    std::int64_t rowid = 0;
    std::string name;
    int overall = 0;
};

// How likely the computer is to take a player of this overall on one look:
// a draw of 1..12 below the limit takes him.
int poolTakeLimit(int overall);

// The computer's walk of the pool (best first, round again after the last):
// the index of the player taken. Past `maxDraws` draws the best player is
// taken. The pool must not be empty.
std::size_t walkPool(const std::vector<PoolPlayer>& pool, Random& random, int maxDraws = kPoolWalkDraws);

// The "Show:" list of the available players: 21 entries, the two headings
// (7 and 14) filter nothing.
const std::vector<std::string>& redraftShowEntries();

// A row of the Available Players grid.
struct AvailableRow {
    std::string name;
    std::string position;  // its code: "FF", "F", "C", "B", "BF", "R" or empty
    std::string keyPos;    // "Yes" or "No"
    std::string age;       // on 15 February of the start year
    std::string height;
    std::string weight;
    std::string overall;
};

// A row of the Team List grid.
struct TeamRow {
    std::string name;
    std::string position;
};

// What a pick (or a run of computer picks) did.
struct PickResult {
    std::vector<std::string> picked;  // the names taken, in order
    bool poolEmpty = false;           // a computer pick found no one: the draft ended early
    bool draftEnded = false;          // this call ended the draft
};

class Redraft {
public:
    // Makes lists/<listName>: built beside under a staging name, holding a
    // copy of the source list's database with every player in "Extras",
    // and renamed into place when complete. A name already taken (in any
    // letter case) is refused. Then draws the pick order.
    Redraft(std::filesystem::path listsFolder, const RedraftSettings& settings, Random& random);

    const std::vector<std::string>& draftOrder() const { return order_; }
    int round() const { return round_; }          // 1..44; 45 once ended
    int pickIndex() const { return pickIndex_; }  // in draftOrder
    int picksMade() const;                        // forfeits included
    bool finished() const { return finished_; }
    const std::string& clubOnClock() const { return order_.at(static_cast<std::size_t>(pickIndex_)); }
    bool userOnClock() const;
    const std::string& managedClub() const { return managed_; }
    std::size_t poolSize() const { return pool_.size(); }
    // "Round 3, Pick 5: Cats", or "DRAFT COMPLETE".
    std::string pickText() const;
    const std::filesystem::path& databaseFile() const { return dbFile_; }

    // The club on the clock takes this player of the pool. A name not in
    // the pool takes no one, uses no pick and returns nullopt.
    std::optional<PickResult> pickPlayer(const std::string& name);
    // The club on the clock passes: nobody moves, the pick is used.
    PickResult forfeitPick();
    // Computer picks for the club on the clock: one, or on until the
    // user's club is on the clock (or the draft ends). The run is one
    // transaction.
    PickResult runComputer(Random& random, bool untilUser);

    // The pool as the "Show:" entry filters it, best first; nullopt for the
    // two heading entries (the grid stays as it was).
    std::optional<std::vector<AvailableRow>> available(int showIndex);
    std::vector<TeamRow> teamList(const std::string& club);

private:
    struct State {
        int round = 1;
        int pickIndex = 0;
        bool finished = false;
        std::vector<PoolPlayer> pool;
    };
    // Moves to the next pick; true when that ends the draft.
    bool advance(State& s) const;
    void takeFromPool(State& s, std::size_t index, PickResult& result);
    void balanceLists();
    void commit(State s, Transaction& t);

    std::filesystem::path dbFile_;
    Database db_;
    std::vector<std::string> order_;
    std::string managed_;
    int startYear_;
    int round_ = 1;
    int pickIndex_ = 0;
    bool finished_ = false;
    std::vector<PoolPlayer> pool_;  // best first
};

}  // namespace quendara
