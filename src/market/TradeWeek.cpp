/*
 * Runs a trade week from the first flags to the stored result. start flags the players and resets
 * the clock; each playTradingTime then tidies the proposals, moves the clock on and answers those
 * that wait. An accepted trade lives only in proposals_ and draftPicks_ until storeTrades moves
 * the players in the database and passes the new files to the trade store. Until then cap room and
 * signed counts are the figures loaded at construction, corrected by the accepted proposals. The
 * board's marks follow the proposals: 'P' when proposed, 'T' when accepted, 0 when refused or
 * cleared.
 */
#include "market/TradeWeek.h"

#include <algorithm>
#include <cmath>

#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/Random.h"
#include "data/db/PendingFiles.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/TeamList.h"
#include "development/DevelopmentRatings.h"
#include "market/ContractFinance.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace {

constexpr const char* kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
constexpr const char* kTimeNames[] = {"10:00 am", "1:00 pm", "4:00 pm"};

// Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4. The
// value has to fit 32 bits.
std::int32_t toLong(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

int itemCount(const TradeSide& side) { return static_cast<int>(side.size()); }

}  // namespace

// Three times a day over five days: index 7 is 7 / 3 = 2, "Wed", and 7 % 3 = 1, "1:00 pm". The
// finished test comes first because past index 14 there is no day to read.
const char* TradeClock::day() const { return finished() ? "Finished" : kDayNames[index_ / 3]; }
const char* TradeClock::time() const { return finished() ? "4:00 pm" : kTimeNames[index_ % 3]; }

// stats_ takes its path from setup_, since the parameter has been moved from by then; setup_ must
// therefore stay declared before stats_ in the class. loadRatings needs the open database, so it
// runs in the body.
TradeWeek::TradeWeek(TradeWeekSetup setup, Random& random)
    : setup_(std::move(setup)), random_(random), stats_(setup_.careerFolder / kDataFolder / kSeasonStatsDb) {
    // One list of rows for each entry of teamNames, so a clubIndex serves as the board's index
    // too.
    board_.resize(setup_.teamNames.size());
    loadRatings();
}

std::vector<std::string> TradeWeek::clubs() const {
    std::vector<std::string> out;
    // The first and last entries of teamNames are not clubs: of 20 entries, 1 to 18 are looked at.
    // clubIndex and setOppFlags keep to the same range, and the three must change together.
    for (std::size_t i = 1; i + 1 < setup_.teamNames.size(); ++i) {
        if (!setup_.teamNames[i].empty()) out.push_back(setup_.teamNames[i]);
    }
    return out;
}

int TradeWeek::clubIndex(const std::string& club) const {
    for (std::size_t i = 1; i + 1 < setup_.teamNames.size(); ++i) {
        if (!club.empty() && setup_.teamNames[i] == club) return static_cast<int>(i);
    }
    // 0 can stand for "no such club" because the search starts at 1.
    return 0;
}

const std::vector<TradeBoardRow>& TradeWeek::board(const std::string& club) const {
    static const std::vector<TradeBoardRow> none;
    const int i = clubIndex(club);
    return i == 0 ? none : board_[static_cast<std::size_t>(i)];
}

// 0 means either no mark or no such player on the club's board; callers cannot tell the two apart.
char TradeWeek::markOf(const std::string& club, const std::string& name) const {
    for (const TradeBoardRow& row : board(club)) {
        if (!name.empty() && row.name == name) return row.mark;
    }
    return 0;
}

void TradeWeek::setMark(const std::string& club, const std::string& name, char mark) {
    const int i = clubIndex(club);
    if (i == 0 || name.empty()) return;
    for (TradeBoardRow& row : board_[static_cast<std::size_t>(i)]) {
        if (row.name == name) {
            row.mark = mark;
            return;
        }
    }
}

// Picks have no row on the board, so they are passed over. An unknown club or player is ignored by
// setMark.
void TradeWeek::markSide(const std::string& club, const TradeSide& side, char mark) {
    for (const TradeItem& item : side) {
        if (item.isPlayer()) setMark(club, item.name, mark);
    }
}

std::string TradeWeek::computerFlag(const PlayerRecord& p, bool leader, int seasonLength) {
    if (leader || p.salary == 0 || p.salary == 50000 || p.lineupType == "v" || p.lineupType == "iv") return "NT";
    // Votes scaled to a 22-round season.
    const double v = p.clubVotes * 22.0 / std::max(1, seasonLength);
    // The limits are inclusive. With vtUpTo at 0 only a player without votes is "VT"; above
    // overall 8.0 up to 5 votes still are. A player of overall 6.0 with 30 scaled votes is "MT",
    // since 0 < 30 <= 45, and with 46 he is "NT".
    double vtUpTo = 0, mtUpTo = 20;
    if (p.overall > 8.0f) {
        vtUpTo = 5;
        mtUpTo = 55;
    } else if (p.overall > 5.0f) {
        mtUpTo = 45;
    }
    if (v <= vtUpTo) return "VT";
    return v <= mtUpTo ? "MT" : "NT";
}

void TradeWeek::start(const std::function<void(int, int)>& progress) {
    draftPicks_ = readDraftFile(draftPickFilePath(setup_.careerRoot, setup_.seasonYear));
    // The list starts with one blank entry, and storeWeek counts on it when it takes size() - 1 as
    // the number of proposals. So start has to run before a week is stored.
    proposals_.assign(1, TradeProposal{});
    clock_ = TradeClock{};
    setOppFlags(progress);
}

void TradeWeek::setOppFlags(const std::function<void(int, int)>& progress) {
    const int upper = static_cast<int>(setup_.teamNames.size()) - 1;
    for (int a = 1; a < upper; ++a) {
        const std::string& club = setup_.teamNames[static_cast<std::size_t>(a)];
        std::vector<TradeBoardRow>& rows = board_[static_cast<std::size_t>(a)];
        // Cleared before the empty name is skipped, so an entry without a club keeps no rows from
        // an earlier start.
        rows.clear();
        if (club.empty()) continue;
        const std::vector<std::string> names = marketratings::signedNames(stats_, club);
        const bool user = club == setup_.userClub;
        std::vector<std::string> leaders;
        // The user's own players are all flagged "MT" below, so his club's leaders are not asked
        // for.
        if (!user && setup_.leaders) leaders = setup_.leaders(club);
        TeamListFile list = readTeamList(setup_.store, setup_.rosterFolder, club);
        const std::string clubState = getClubState(club);
        for (const std::string& name : names) {
            PlayerRecord p = getPlayerFromList(list, name);
            const bool leader = !p.name.empty() && std::find(leaders.begin(), leaders.end(), p.name) != leaders.end();
            p.tradeStatus = user ? "MT" : computerFlag(p, leader, setup_.seasonLength);
            const bool away = clubState != p.state;
            // The draw is made only for a player away from his home state. Swapping the two
            // conditions would use up more draws and change every later random result.
            // calcTradeValue and the grid test for exactly -1.
            p.homeSick = away && random_.random(setup_.homesickChance, 1) == 1 ? -1 : 0;
            // Position 0 is not taken as a player, so a name the list does not hold changes
            // nothing in it.
            if (const int at = findPlayerIndex(list, p.name); at > 0) list.players[static_cast<std::size_t>(at)] = p;
            rows.push_back({p.name, p.tradeStatus, 0});
        }
        // Written once the whole club is flagged. The valuation of trades, gridRows and playerInfo
        // read flag and homesickness from this list, not from the board.
        writeTeamList(setup_.store, setup_.rosterFolder, club, list);
        if (progress) progress(a, upper);
    }
}

// Runs once, from the constructor, and is not repeated after the week is stored. The maps go on
// showing the clubs as they were before it, which is why accepted proposals are still added on
// top.
void TradeWeek::loadRatings() {
    // Ratings do not change during the week: every club's payroll, signed
    // count and the players' salaries are read once, in three queries.
    for (const marketratings::ClubPayroll& pay : marketratings::payrolls(stats_)) payrolls_[pay.club] = toLong(pay.pay);
    for (const std::string& club : clubs()) signed_[club] = countListPlayers(stats_, club, false);
    for (const marketratings::PlayerTerms& p : marketratings::salariesAndOveralls(stats_))
        ratings_[{p.club, p.name}] = {toLong(p.salary), p.overall, p.signedNext};
}

int TradeWeek::signedIn(const std::string& club, const TradeSide& side) const {
    int n = 0;
    for (const TradeItem& item : side) {
        if (!item.isPlayer()) continue;
        // A player without a row under this club counts as not signed.
        const TradeRatingsRow* row = ratingsRow(club, item.name);
        if (row && row->signedNextSeason) ++n;
    }
    return n;
}

std::int32_t TradeWeek::payroll(const std::string& club) {
    const auto found = payrolls_.find(club);
    return found == payrolls_.end() ? 0 : found->second;
}

std::int32_t TradeWeek::capFree(const std::string& club) {
    // Held in 64 bits while the changes are applied, and narrowed only with the result.
    std::int64_t pay = payroll(club);
    for (const TradeProposal& p : proposals_) {
        if (p.blank() || p.status != TradeStatus::Accepted) continue;
        if (p.team1 == club) {
            // A cap change is room gained, so it lowers the payroll: 5,000,000 with a change of
            // 200,000 becomes 4,800,000. Proposals that still wait reserve no room, hence the
            // second check in stillFits.
            pay -= p.capChange1;
        } else if (p.team2 == club) {
            pay -= p.capChange2;
        }
    }
    return static_cast<std::int32_t>(capRoom(setup_.salaryCap, static_cast<double>(pay)));
}

int TradeWeek::signedAtStart(const std::string& club) {
    const auto found = signed_.find(club);
    return found == signed_.end() ? 0 : found->second;
}

int TradeWeek::signedNextSeason(const std::string& club) {
    int n = signedAtStart(club);
    // Accepted trades are not in Ratings until the week is stored.
    for (const TradeProposal& p : proposals_) {
        if (p.blank() || p.status != TradeStatus::Accepted) continue;
        // What comes in less what goes out: a club with 35 signed that gets 3 signed players for 1
        // stands at 37. Each side is looked up under the club that gives it, because ratings_ is
        // keyed by the club a player had when loaded.
        if (p.team1 == club) n += signedIn(p.team2, p.items2) - signedIn(p.team1, p.items1);
        if (p.team2 == club) n += signedIn(p.team1, p.items1) - signedIn(p.team2, p.items2);
    }
    return n;
}

const TradeRatingsRow* TradeWeek::ratingsRow(const std::string& club, const std::string& name) const {
    const auto found = ratings_.find({club, name});
    return found == ratings_.end() ? nullptr : &found->second;
}

std::int32_t TradeWeek::salaryOf(const std::string& club, const std::string& name) {
    const TradeRatingsRow* row = ratingsRow(club, name);
    return row ? row->salary : 0;
}

std::pair<std::int64_t, std::int64_t> TradeWeek::salariesMoved(const TradeSide& give, const TradeSide& get,
                                                               const std::string& club) {
    std::int64_t given = 0, got = 0;
    for (const TradeItem& item : give) {
        if (item.isPlayer()) given += salaryOf(setup_.userClub, item.name);
    }
    for (const TradeItem& item : get) {
        // Before a club is chosen there is nowhere to look a salary up, so the side he gets counts
        // as 0.
        if (item.isPlayer() && !club.empty()) got += salaryOf(club, item.name);
    }
    return {given, got};
}

// The order matters. cleanTrades needs the key of the time that is ending, so it comes before the
// clock moves. advanceTrades turns new proposals into waiting ones just before the answers, so a
// trade proposed in one time is answered as the next begins; the other way round it would wait a
// whole time longer.
void TradeWeek::playTradingTime() {
    if (clock_.finished()) return;
    cleanTrades(clock_.key());
    cpuTrades();
    clock_.advance();
    advanceTrades();
    answerWaitingTrades();
}

void TradeWeek::cleanTrades(const std::string& timeKey) {
    for (TradeProposal& p : proposals_) {
        if (p.blank() || p.timeKey != timeKey) continue;
        // Blanked where it stands, not erased, so the positions handed out by offers keep pointing
        // at the same proposals.
        if (itemCount(p.items1) == 0 || itemCount(p.items2) == 0) p = TradeProposal{};
    }
}

void TradeWeek::advanceTrades() {
    for (TradeProposal& p : proposals_) {
        if (!p.blank() && p.status == TradeStatus::New) p.status = TradeStatus::Waiting;
    }
}

// Must be asked before accept: the totals leave this proposal out while it is not accepted, so its
// own effect is added by hand here. With 36 signed, giving 1 and getting 3 makes 38, too many for
// a limit of 37. Cap room may fall to exactly 0.
bool TradeWeek::stillFits(const TradeProposal& p) {
    // Trades accepted since this one was checked may have used up the room.
    const int a = signedIn(p.team1, p.items1);
    const int b = signedIn(p.team2, p.items2);
    if (signedNextSeason(p.team1) - a + b > kTradeListLimit || signedNextSeason(p.team2) - b + a > kTradeListLimit ||
        capFree(p.team1) + p.capChange1 < 0 || capFree(p.team2) + p.capChange2 < 0) {
        return false;
    }
    // A pick that went in another trade meanwhile cannot go twice.
    auto picksHeld = [&](const TradeSide& side, const std::string& club) {
        return std::none_of(side.begin(), side.end(), [&](const TradeItem& item) {
            return item.isPick() && pickTradedAway(draftPicks_, item.round, club);
        });
    };
    return picksHeld(p.items1, p.team1) && picksHeld(p.items2, p.team2);
}

// Changes only what is in memory. The status makes capFree and signedNextSeason count the trade,
// and the picks are noted at once so that the next stillFits sees them as gone.
void TradeWeek::accept(TradeProposal& p) {
    p.status = TradeStatus::Accepted;
    for (const TradeItem& item : p.items1) {
        if (item.isPick()) appendTradedPick(draftPicks_, item.round, p.team1, p.team2);
    }
    for (const TradeItem& item : p.items2) {
        if (item.isPick()) appendTradedPick(draftPicks_, item.round, p.team2, p.team1);
    }
    markSide(p.team1, p.items1, 'T');
    markSide(p.team2, p.items2, 'T');
}

void TradeWeek::answerWaitingTrades() {
    for (TradeProposal& p : proposals_) {
        if (p.blank() || p.status != TradeStatus::Waiting) continue;
        // Offers to the user stay waiting until acceptOffer or rejectOffer settles them.
        if (!setup_.userClub.empty() && p.team2 == setup_.userClub) continue;
        // Proposals are settled in list order, so one accepted here takes room from those after
        // it. stillFits stands first so that a trade that cannot go through costs no random draw.
        if (stillFits(p) && evaluateTrade(p.items1, p.items2, p.team1, p.team2, setup_.userClub, setup_.store,
                                          setup_.rosterFolder, random_)) {
            accept(p);
        } else {
            p.status = TradeStatus::Refused;
            markSide(p.team1, p.items1, 0);
            markSide(p.team2, p.items2, 0);
        }
    }
}

void TradeWeek::addTradeCPU(const std::string& timeKey, const std::string& team1, const std::string& team2,
                            const TradeSide& side1, const TradeSide& side2, std::int32_t capChange1,
                            std::int32_t capChange2) {
    markSide(team1, side1, 'P');
    markSide(team2, side2, 'P');
    TradeProposal p;
    p.timeKey = timeKey;
    p.slot = 0;
    p.team1 = team1;
    p.team2 = team2;
    p.capChange1 = capChange1;
    p.capChange2 = capChange2;
    p.items1 = side1;
    p.items2 = side2;
    proposals_.push_back(std::move(p));
}

// The first three checks each return at once with a single message, as the sums below mean little
// for such a trade. The signed counts and cap checks are gathered, so the user sees all of those
// failures together.
std::vector<std::string> TradeWeek::tradeValid(const TradeSide& give, const TradeSide& get, const std::string& club,
                                               const std::vector<std::string>& otherSlotClubs) {
    if (itemCount(give) == 0 || itemCount(get) == 0)
        return {"Both teams must offer at least one player or draft pick."};
    auto firstThreeHavePlayer = [](const TradeSide& side) {
        // The min keeps the range inside a side of fewer than three items.
        return hasPlayer(TradeSide(side.begin(), side.begin() + std::min<std::ptrdiff_t>(3, std::ssize(side))));
    };
    if (!firstThreeHavePlayer(give) && !firstThreeHavePlayer(get))
        return {"At least one player must be involved in a trade."};
    if (!club.empty() && std::find(otherSlotClubs.begin(), otherSlotClubs.end(), club) != otherSlotClubs.end()) {
        return {
            "Can't have two possible trades with the same club in a given time. You must clear the other trade "
            "first."};
    }
    std::vector<std::string> messages;
    const std::string& user = setup_.userClub;
    const int a = signedIn(user, give);
    const int b = club.empty() ? 0 : signedIn(club, get);
    if (signedNextSeason(user) + b - a > kTradeListLimit) {
        messages.emplace_back(
            "This trade is invalid because it would give YOU more than 37 signed players for the next season");
    }
    if (!club.empty() && signedNextSeason(club) + a - b > kTradeListLimit) {
        messages.emplace_back(
            "This trade is invalid because it would give the OPPOSITION team more than 37 signed players for the next "
            "season");
    }
    const auto [given, got] = salariesMoved(give, get, club);
    // With 100,000 free, 300,000 given and 450,000 got, the room is -50,000 and the message names
    // 50000. A room of exactly 0 passes.
    const std::int64_t userRoom = capFree(user) + given - got;
    if (userRoom < 0) {
        messages.push_back("This trade is invalid because it would put your team over the salary cap by " +
                           std::to_string(-userRoom));
    }
    const std::int64_t otherRoom = (club.empty() ? 0 : capFree(club)) + got - given;
    if (otherRoom < 0) {
        messages.push_back("This trade is invalid because it would put the opposition team over the salary cap by " +
                           std::to_string(-otherRoom));
    }
    return messages;
}

// Draws from the week's own generator, so asking twice can give two answers and shifts the later
// draws.
bool TradeWeek::wouldAccept(const TradeSide& give, const TradeSide& get, const std::string& club) {
    return evaluateTrade(give, get, setup_.userClub, club, setup_.userClub, setup_.store, setup_.rosterFolder, random_);
}

void TradeWeek::addTrade(int slot, const TradeSide& give, const TradeSide& get, const std::string& club,
                         std::int32_t capChange1, std::int32_t capChange2) {
    markSide(setup_.userClub, give, 'P');
    markSide(club, get, 'P');
    TradeProposal p;
    p.userMade = true;
    p.timeKey = clock_.key();
    p.slot = slot;
    p.team1 = setup_.userClub;
    p.team2 = club;
    p.capChange1 = capChange1;
    p.capChange2 = capChange2;
    p.items1 = give;
    p.items2 = get;
    // One stored trade for each slot and trading time: storing the slot again overwrites the
    // earlier one in place. The return has to follow, since p is moved from by then.
    for (TradeProposal& old : proposals_) {
        if (!old.blank() && old.userMade && old.timeKey == p.timeKey && old.slot == slot) {
            old = std::move(p);
            return;
        }
    }
    proposals_.push_back(std::move(p));
}

const TradeProposal* TradeWeek::storedTrade(int slot) const {
    for (const TradeProposal& p : proposals_) {
        // The key is that of the current time, so once the clock moves on the slots no longer find
        // their earlier trades, though these stay in proposals_.
        if (!p.blank() && p.userMade && p.timeKey == clock_.key() && p.slot == slot) return &p;
    }
    return nullptr;
}

void TradeWeek::clearTrade(int slot) {
    for (TradeProposal& p : proposals_) {
        if (!p.blank() && p.userMade && p.timeKey == clock_.key() && p.slot == slot) {
            // The marks go first, because the sides they are taken from vanish when the proposal
            // is blanked.
            markSide(p.team1, p.items1, 0);
            markSide(p.team2, p.items2, 0);
            p = TradeProposal{};
        }
    }
}

// Gives positions in proposals_, the form acceptOffer and rejectOffer take. Empty when the user
// has no club.
std::vector<std::size_t> TradeWeek::offers() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < proposals_.size(); ++i) {
        const TradeProposal& p = proposals_[i];
        if (!p.blank() && p.status == TradeStatus::Waiting && !setup_.userClub.empty() && p.team2 == setup_.userClub)
            out.push_back(i);
    }
    return out;
}

bool TradeWeek::acceptOffer(std::size_t index) {
    if (index >= proposals_.size()) return false;
    TradeProposal& p = proposals_[index];
    // Once the week is stored an accepted trade would reach no file.
    if (stored_ || p.blank() || p.status != TradeStatus::Waiting) return false;
    // An offer that no longer fits stays waiting, unlike in answerWaitingTrades, so it can be
    // tried again if room appears.
    if (!stillFits(p)) return false;
    accept(p);
    return true;
}

void TradeWeek::rejectOffer(std::size_t index) {
    if (index >= proposals_.size()) return;
    TradeProposal& p = proposals_[index];
    if (stored_ || p.blank() || p.status != TradeStatus::Waiting) return;
    p.status = TradeStatus::Refused;
    markSide(p.team1, p.items1, 0);
    markSide(p.team2, p.items2, 0);
}

// The flag goes straight to the club's roster list, where gridRows and the valuation of trades
// read it. False when the user has no club or the list has no such player.
bool TradeWeek::setUserFlag(const std::string& name, const std::string& flag) {
    if (setup_.userClub.empty()) return false;
    PlayerRecord p = readListPlayer(setup_.store, setup_.rosterFolder, setup_.userClub, name);
    if (p.name.empty()) return false;
    p.tradeStatus = flag;
    return writeListPlayer(setup_.store, setup_.rosterFolder, setup_.userClub, name, p);
}

std::vector<TradeGridRow> TradeWeek::gridRows(const std::string& club) {
    std::vector<TradeGridRow> rows;
    if (club.empty()) return rows;
    const std::vector<marketratings::PlayerTerms> players = marketratings::tradeGrid(stats_, club);
    // One reading of the list serves every row. The pointer must live as long as the reference
    // taken from it below.
    const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(setup_.store, setup_.rosterFolder, club);
    const TeamListFile& list = *shared;
    for (const marketratings::PlayerTerms& terms : players) {
        TradeGridRow row;
        row.name = terms.name;
        row.contract = terms.contract;
        row.salary = toLong(terms.salary);
        row.overall = toLong(terms.overall);
        const PlayerRecord p = getPlayerFromList(list, row.name);
        row.flag = p.tradeStatus;
        row.homeSick = p.homeSick == -1;
        row.mark = markOf(club, row.name);
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

std::string positionCode(const std::string& zone) {
    const auto position = parsePosition(zone);
    // The qualified name reaches the overload that takes a Position; a bare call would find this
    // function itself. Text that names no position shows as "N/A".
    return position ? std::string(quendara::positionCode(*position)) : std::string("N/A");
}

}  // namespace

std::optional<TradePlayerInfo> TradeWeek::playerInfo(const std::string& name, double weekDate) {
    if (name.empty()) return std::nullopt;
    const std::optional<RatingsRow> row = developmentratings::rowNamed(stats_, name);
    if (!row) return std::nullopt;
    TradePlayerInfo info;
    info.name = row->name;
    info.team = row->team;
    info.state = row->state;
    info.contract = row->contract;
    info.salary = toLong(row->salary);
    info.overall = row->overall;
    info.pos1 = positionCode(row->preferredPos);
    info.pos2 = positionCode(row->secondaryPos);
    info.pos3 = positionCode(row->thirdPos);
    info.keyPos = row->keyPos != 0;
    // Whole months to the week's date, in years.
    if (row->dob != kEmptyDate && isValidOle(weekDate)) {
        const CivilDate born = civilFromOle(row->dob);
        const CivilDate now = civilFromOle(weekDate);
        // Days are ignored and the result is rounded to the nearest year: from June 1990 to March
        // 2015 is 25 * 12 - 3 = 297 months, or 24.75 years, shown as 25.
        const int months = (now.y - born.y) * 12 + (now.m - born.m);
        info.age = static_cast<int>(std::floor(months / 12.0 + 0.5));
    }
    const PlayerRecord p = readListPlayer(setup_.store, setup_.rosterFolder, info.team, info.name);
    info.flag = p.tradeStatus;
    info.homeSick = p.homeSick == -1;
    return info;
}

TradeWeekResult runTrade(TradeWeekSetup setup, Random& random) {
    // Without a user's club no offer is held back for an answer, so answerWaitingTrades settles
    // every waiting proposal and the loop needs nobody.
    setup.userClub.clear();
    TradeWeek week(std::move(setup), random);
    week.start();
    while (!week.clock().finished()) week.playTradingTime();
    return week.storeTrades();
}

void TradeWeek::reachStore(TradeStorePoint point) const {
    if (storeHook_) storeHook_(point);
}

std::string TradeWeek::summary() const {
    std::string text = "TRADE WEEK SUMMARY:\r\n\r\n";
    for (const TradeProposal& p : proposals_) {
        if (p.blank() || p.status != TradeStatus::Accepted) continue;
        // What each club gets: club 2 what club 1 gives, then the other way.
        for (const auto& [to, items] : {std::pair{&p.team2, &p.items1}, std::pair{&p.team1, &p.items2}}) {
            text += *to + " get:\r\n";
            for (const TradeItem& item : *items) text += item.text() + "\r\n";
        }
        text += std::string(46, '-') + "\r\n";
    }
    return text;
}

// A failure may come before or after the commit. The state is therefore read back from the
// database before the error goes on, so stored_ tells whether the week counts.
TradeWeekResult TradeWeek::storeTrades(const std::function<void(int)>& progress) {
    try {
        return storeWeek(progress);
    } catch (const std::exception&) {
        readStoredState();
        throw;
    }
}

void TradeWeek::readStoredState() {
    try {
        stored_ = tradeWeekStored(setup_.careerRoot, setup_.seasonYear);
        // Files are looked for only when the year is marked stored, so a list without that mark
        // does not count as this week's.
        filesPending_ = stored_ && tradeFilesPending(setup_.careerRoot);
    } catch (const std::exception&) {
        // Unread, the week stands as far as the store got; the store's own
        // failure is the one reported.
    }
}

TradeWeekResult TradeWeek::storeWeek(const std::function<void(int)>& progress) {
    TradeWeekResult result;
    // Each roster list touched, shared by all moves, so a club in several trades gathers its
    // changes in one copy. The lists become bytes only after the last move.
    std::map<std::string, TeamListFile> lists;
    const std::filesystem::path& root = setup_.careerRoot;
    // A week the program stopped in the middle of storing comes first.
    prepareTradeStore(stats_, root);
    {
        Transaction work = stats_.transaction();
        const std::size_t n = proposals_.size() - 1;
        // n leaves out the blank entry from start. With n at 0 the loop is skipped, which also
        // avoids the division by zero. For n = 4 the third entry reports 10 + 90 / 4 * 2 = 55.
        for (std::size_t i = 0; i <= n && n > 0; ++i) {
            if (progress) progress(static_cast<int>(10 + 90.0 / static_cast<double>(n) * static_cast<double>(i)));
            const TradeProposal& p = proposals_[i];
            if (p.blank()) continue;
            ++result.proposals;
            if (p.status != TradeStatus::Accepted) continue;
            ++result.accepted;
            auto carry = [&](const TradeSide& items, const std::string& from, const std::string& to) {
                for (const TradeItem& item : items) {
                    if (item.isPick()) {
                        // Only counted: accept has already entered the pick in draftPicks_, which
                        // is written whole below.
                        ++result.picksMoved;
                    } else {
                        ++result.playersMoved;
                        marketratings::moveToClub(stats_, item.name, to);
                        if (from != to) moveBetweenLists(setup_.store, lists, setup_.rosterFolder, item.name, from, to);
                    }
                }
            };
            carry(p.items1, p.team1, p.team2);
            carry(p.items2, p.team2, p.team1);
        }
        std::vector<FileToWrite> files;
        // The pick file is listed even when no pick moved; roster files only for clubs in lists.
        files.push_back({draftPickFilePath(root, setup_.seasonYear), encodeDraftFile(draftPicks_)});
        for (const auto& [club, teamList] : lists)
            files.push_back({teamListPath(setup_.rosterFolder, club), encodeTeamList(teamList)});
        // Has to be inside the transaction, so that the moved players, the listed files and the
        // year's mark commit or vanish together.
        listTradeStore(stats_, root, setup_.seasonYear, files, draftPicks_);
        reachStore(TradeStorePoint::Listed);
        work.commit();
    }
    // Committed: the trades are kept, whatever befalls the files.
    stored_ = true;
    // Stays true until writeTradeFiles returns. If that throws, storeTrades reads from the
    // database whether files still wait.
    filesPending_ = true;
    reachStore(TradeStorePoint::Committed);
    writeTradeFiles(stats_, root, storeHook_);
    filesPending_ = false;
    reachStore(TradeStorePoint::Done);
    result.summary = summary();
    return result;
}

std::unique_ptr<TradeWeek> startTradeWeek(TradeWeekSetup setup, Random& random,
                                          const std::function<void(const std::string&, int)>& status) {
    const auto report = [&status](int percent) {
        if (status) status("Setting up Trade Week", percent);
    };
    report(0);
    auto week = std::make_unique<TradeWeek>(std::move(setup), random);
    // With 17 as the total the last club reports 10 + 90 * 16 / 17 = 94 in whole numbers, so the
    // 100 is reported separately. The max guards against a total of 0.
    week->start([&report](int club, int clubs) { report(10 + 90 * club / std::max(1, clubs)); });
    report(100);
    return week;
}

}  // namespace quendara
