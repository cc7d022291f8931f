/*
 * Builds a new roster list from a copy of an existing one and runs the draft over it. The
 * constructor makes the list, opens its database, reads the pool and draws the club order, in that
 * sequence. A pick then works on a State copy inside a database transaction: takeFromPool moves
 * the player, advance steps to the next club, and commit writes the database before it takes the
 * State over into the members. The pool in memory therefore mirrors the rows still held by the
 * extras club, and a pick that throws midway leaves the members as they were.
 */
#include "editors/roster/Redraft.h"

#include <algorithm>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/Random.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "editors/roster/RosterRatings.h"
#include "match/analysis/PlayerCard.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const std::string kPool(kExtrasClub);
// A drawn place already taken is drawn again; past this many draws a club
// takes the first free place.
constexpr int kOrderDraws = 1000;

// Positions as the grids show them.
std::string gridPositionCode(const std::string& position) {
    const auto p = parsePosition(position);
    return p ? std::string(positionCode(*p)) : std::string();
}

// The checks come first, so a refused name or an unusable source leaves nothing on disk. Returns
// the path of the database in the finished folder.
fs::path makeList(const fs::path& listsFolder, const RedraftSettings& settings) {
    if (const auto why = checkNewListName(settings.listName)) {
        throw RedraftError("The list name \"" + settings.listName + "\" cannot be used: " + *why);
    }
    if (resolveNoCase(listsFolder, settings.listName)) {
        throw RedraftError("A roster list named \"" + settings.listName +
                           "\" already exists, please choose another name.");
    }
    const auto sourceFolder = resolveNoCase(listsFolder, settings.sourceList);
    const auto sourceDb = sourceFolder ? resolveNoCase(*sourceFolder, kSeasonStatsDb) : std::nullopt;
    // An empty source name is refused whatever the lookup made of it.
    if (settings.sourceList.empty() || !sourceDb) {
        throw RedraftError("The roster list \"" + settings.sourceList + "\" has no " + std::string(kSeasonStatsDb) +
                           ".");
    }
    const Database source(*sourceDb, OpenMode::ReadOnly);
    if (!source.hasTable(ratings::kTable)) {
        throw RedraftError("\"" + sourceDb->string() + "\" holds no Ratings table: it is not a roster list database.");
    }

    const fs::path target = listsFolder / pathFromName(settings.listName);
    StagedPath staged(target);
    fs::create_directory(staged.path());
    source.backupTo(staged.path() / pathFromName(kSeasonStatsDb));
    {
        // The block closes the copy before the commit below renames the folder that holds it.
        Database copy(staged.path() / pathFromName(kSeasonStatsDb));
        rosterratings::updateEveryRow(copy, {{std::string(ratings::col::kTeam), kPool}});
    }
    staged.commit();
    return target / pathFromName(kSeasonStatsDb);
}

// Gives the clubs, one after another, a random place in the order; an empty string marks a place
// still free.
std::vector<std::string> drawOrder(Random& random) {
    const std::vector<std::string>& clubs = leagueClubs();
    const int n = static_cast<int>(clubs.size());
    std::vector<std::string> order(clubs.size());
    for (const std::string& club : clubs) {
        int place = -1;
        for (int i = 0; i < kOrderDraws && place < 0; ++i) {
            const int p = random.random(n - 1, 0);
            if (order[static_cast<std::size_t>(p)].empty()) place = p;
        }
        if (place < 0) {
            // There are as many places as clubs, so a free one is left for the club in hand and
            // find does not reach the end.
            place = static_cast<int>(std::find(order.begin(), order.end(), std::string()) - order.begin());
        }
        order[static_cast<std::size_t>(place)] = club;
    }
    return order;
}

// A number as the grids show it: as stored, none as empty.
std::string shown(const std::optional<double>& v) { return v ? SqlValue(*v).toText() : std::string(); }

std::vector<PoolPlayer> readPool(Database& db) {
    std::vector<PoolPlayer> pool;
    for (const rosterratings::ClubPlayer& p : rosterratings::clubBestFirst(db, kPool)) {
        // A player without a rating counts as 0 and so gets the lowest take limit.
        pool.push_back({p.rowid, p.name, p.overall ? cint(*p.overall) : 0});
    }
    return pool;
}

}  // namespace

// With draws of 1 to 12, a limit of 2 takes a player on a 1 only, one look in twelve; an overall
// of 95 gives 5, so 1 to 4 take him, one look in three.
int poolTakeLimit(int overall) {
    if (overall <= 70) return 2;
    if (overall <= 80) return 3;
    if (overall <= 90) return 4;
    return 5;
}

std::size_t walkPool(const std::vector<PoolPlayer>& pool, Random& random, int maxDraws) {
    if (pool.empty()) throw RedraftError("The draft pool is empty.");
    for (int d = 0; d < maxDraws; ++d) {
        // The remainder starts the walk over after the last player: in a pool of 30, draw 30 looks
        // at index 0 again.
        const std::size_t i = static_cast<std::size_t>(d) % pool.size();
        if (random.random(12, 1) < poolTakeLimit(pool[i].overall)) return i;
    }
    // Index 0 is the best player only because the pool is kept best first.
    return 0;
}

// The positions of these entries matter, since available() filters by index: 0 is everyone, 1 to 6
// the positions, 8 to 13 the same for key players and 15 to 20 for the others. A change here needs
// the same change there.
const std::vector<std::string>& redraftShowEntries() {
    static const std::vector<std::string> entries = [] {
        const char* positions[] = {"Forward Fifty", "Forward", "Center", "Back", "Back Fifty", "Ruck"};
        std::vector<std::string> e{"All Players"};
        e.insert(e.end(), std::begin(positions), std::end(positions));
        e.push_back("--- Key Position ---");
        e.insert(e.end(), std::begin(positions), std::end(positions));
        e.push_back("--- Non Key Position ---");
        e.insert(e.end(), std::begin(positions), std::end(positions));
        return e;
    }();
    return entries;
}

// dbFile_ must stay declared before db_ in the class: members are initialised in declaration
// order, and db_ opens the file that makeList has just made.
Redraft::Redraft(fs::path listsFolder, const RedraftSettings& settings, Random& random)
    : dbFile_(makeList(listsFolder, settings)), db_(dbFile_), startYear_(settings.startYear) {
    // An empty name stands for no managed club, which userOnClock and runComputer test for.
    managed_ = settings.managedClub.value_or(std::string());
    pool_ = readPool(db_);
    order_ = drawOrder(random);
}

// With 18 clubs, round 3 and index 4 give 2 * 18 + 4 = 40 picks.
int Redraft::picksMade() const { return (round_ - 1) * static_cast<int>(order_.size()) + pickIndex_; }

bool Redraft::userOnClock() const { return !finished_ && !managed_.empty() && clubOnClock() == managed_; }

std::string Redraft::pickText() const {
    if (finished_) return "DRAFT COMPLETE";
    return "Round " + std::to_string(round_) + ", Pick " + std::to_string(pickIndex_ + 1) + ": " + clubOnClock();
}

// Changes only the State passed in. With 18 clubs, index 17 goes to index 0 of the next round;
// leaving round 44 that way makes the round 45 and returns true.
bool Redraft::advance(State& s) const {
    if (s.pickIndex + 1 >= static_cast<int>(order_.size())) {
        s.pickIndex = 0;
        ++s.round;
    } else {
        ++s.pickIndex;
    }
    return s.round > kRedraftRounds;
}

void Redraft::takeFromPool(State& s, std::size_t index, PickResult& result) {
    // Copied, not referenced: the erase below would leave a reference pointing at another player.
    const PoolPlayer p = s.pool[index];
    rosterratings::updateRowAt(db_, ratings::kTable, p.rowid,
                               {{std::string(ratings::col::kTeam), order_[static_cast<std::size_t>(s.pickIndex)]}});
    // Erasing keeps the order of the rest, so the pool stays best first.
    s.pool.erase(s.pool.begin() + static_cast<std::ptrdiff_t>(index));
    result.picked.push_back(p.name);
}

// Runs once, at the end of the draft, within the transaction of the last pick. A club with 5
// veterans and 7 rookies keeps 2 veterans and moves 3 to the senior list; 7 + 2 is 3 over six, so
// 3 rookies move too and 4 stay.
void Redraft::balanceLists() {
    auto toSeniorList = [this](std::int64_t rowid) {
        rosterratings::updateRowAt(db_, ratings::kTable, rowid,
                                   {{std::string(ratings::col::kLineupType), std::string(ratings::list::kSenior)}});
    };
    for (const std::string& club : order_) {
        const std::vector<std::int64_t> veterans =
            rosterratings::rowidsOnList(db_, club, ratings::list::kVeteran, false);
        // The two best stay veterans.
        const std::size_t keptVeterans = std::min<std::size_t>(veterans.size(), 2);
        // The list comes worst first here, so the last two are the ones left alone; the rookies
        // below come best first.
        for (std::size_t i = 0; i + keptVeterans < veterans.size(); ++i) {
            toSeniorList(veterans[i]);
        }
        const std::vector<std::int64_t> rookies = rosterratings::rowidsOnList(db_, club, ratings::list::kRookie, true);
        // Six places between the two lists: the best rookies leave theirs.
        const std::size_t over = rookies.size() + keptVeterans > 6 ? rookies.size() + keptVeterans - 6 : 0;
        for (std::size_t i = 0; i < over; ++i) {
            toSeniorList(rookies[i]);
        }
    }
}

// The members change only after the database commit has succeeded. If balancing or committing
// throws, round, index and pool still describe the draft before the pick.
void Redraft::commit(State s, Transaction& t) {
    if (s.finished) balanceLists();
    t.commit();
    // An ended draft reads round 45 even when the pool ran empty in an earlier round.
    round_ = s.finished ? kRedraftRounds + 1 : s.round;
    pickIndex_ = s.pickIndex;
    finished_ = s.finished;
    pool_ = std::move(s.pool);
}

// Takes the player for whichever club is on the clock. When two players share a name, the first
// match, the better one, is taken.
std::optional<PickResult> Redraft::pickPlayer(const std::string& name) {
    if (finished_) return std::nullopt;
    const auto it = std::find_if(pool_.begin(), pool_.end(),
                                 [&](const PoolPlayer& p) { return SqlValue(p.name).matches(SqlValue(name)); });
    if (it == pool_.end()) return std::nullopt;
    State s{round_, pickIndex_, false, pool_};
    PickResult result;
    Transaction t = db_.transaction();
    // The iterator points into pool_, but its offset holds for s.pool as well, which is an
    // untouched copy.
    takeFromPool(s, static_cast<std::size_t>(it - pool_.begin()), result);
    s.finished = result.draftEnded = advance(s);
    commit(std::move(s), t);
    return result;
}

// On a finished draft this returns an empty result, with draftEnded false because this call did
// not end it.
PickResult Redraft::forfeitPick() {
    PickResult result;
    if (finished_) return result;
    State s{round_, pickIndex_, false, pool_};
    Transaction t = db_.transaction();
    s.finished = result.draftEnded = advance(s);
    commit(std::move(s), t);
    return result;
}

// The first pick is made for the club on the clock even if that is the managed one; the managed
// club is looked for only after a pick. With no managed club, a run until the user goes on to the
// end of the draft.
PickResult Redraft::runComputer(Random& random, bool untilUser) {
    PickResult result;
    if (finished_) return result;
    State s{round_, pickIndex_, false, pool_};
    Transaction t = db_.transaction();
    for (;;) {
        // Tested before walkPool, which throws on an empty pool. Earlier picks of this run are
        // kept and the draft ends here.
        if (s.pool.empty()) {
            result.poolEmpty = true;
            s.finished = true;
            break;
        }
        takeFromPool(s, walkPool(s.pool, random), result);
        if (advance(s)) {
            s.finished = true;
            break;
        }
        if (!untilUser) break;
        if (!managed_.empty() && order_[static_cast<std::size_t>(s.pickIndex)] == managed_) break;
    }
    // Read before the State is moved into commit.
    result.draftEnded = s.finished;
    commit(std::move(s), t);
    return result;
}

std::optional<std::vector<AvailableRow>> Redraft::available(int showIndex) {
    // 7 and 14 are the headings of redraftShowEntries, and 20 is its last index.
    if (showIndex < 0 || showIndex == 7 || showIndex == 14 || showIndex > 20) return std::nullopt;
    rosterratings::ClubFilter filter;
    if (showIndex > 0) {
        // Entry 10 is "Center" in the key block, so it asks for that position with Key; entry 17
        // is the same text with NotKey.
        filter.preferredPos = redraftShowEntries()[static_cast<std::size_t>(showIndex)];
        if (showIndex >= 8 && showIndex <= 13) filter.key = rosterratings::ClubFilter::Key::Key;
        if (showIndex >= 15) filter.key = rosterratings::ClubFilter::Key::NotKey;
    }
    const double reference = oleFromYmd(startYear_, 2, 15);
    std::vector<AvailableRow> rows;
    for (const rosterratings::ClubPlayer& p : rosterratings::clubBestFirst(db_, kPool, filter)) {
        AvailableRow row;
        row.name = p.name;
        row.position = gridPositionCode(p.preferredPos);
        row.keyPos = p.keyPos ? "Yes" : "No";
        const auto dob = oleFromIso(p.dob);
        // A missing or empty birth date shows no age instead of one counted from the empty date.
        row.age = dob && *dob != kEmptyDate ? vbFormat(cardAge(*dob, reference), "###0") : std::string();
        row.height = shown(p.height);
        row.weight = shown(p.weight);
        row.overall = shown(p.overall);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TeamRow> Redraft::teamList(const std::string& club) {
    std::vector<TeamRow> rows;
    for (const rosterratings::ClubPlayer& p : rosterratings::clubBestFirst(db_, club)) {
        rows.push_back({p.name, gridPositionCode(p.preferredPos)});
    }
    return rows;
}

}  // namespace quendara
