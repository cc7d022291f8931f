#pragma once

// Trade week with no window: five trading days of three times each, the
// clubs' trade flags, their cap room, the computer clubs' proposals and
// answers, and the end of the week that carries out the accepted trades.
// The trade form drives the same object one trading time at a time;
// runTrade plays the whole week for the computer clubs.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/db/Database.h"
#include "market/DraftFile.h"
#include "market/MarketCareer.h"
#include "market/TradeStore.h"
#include "market/TradeValue.h"

namespace quendara {

class Random;

enum class TradeStatus : int { New = 0, Waiting = 1, Refused = 2, MoreTime = 3, Accepted = 4 };

struct TradeProposal {
    bool userMade = false;
    std::string timeKey;  // "Mon10:00 am"; empty marks a blank record
    int slot = -1;
    std::string team1;            // the club that proposes
    std::string team2;            // the club it is put to
    std::int32_t capChange1 = 0;  // cap room club 1 gains: salaries given minus salaries got
    std::int32_t capChange2 = 0;
    TradeSide items1;  // what club 1 gives
    TradeSide items2;  // what club 2 gives
    TradeStatus status = TradeStatus::New;

    bool blank() const { return timeKey.empty(); }
};

// One club's contracted player as the week sees him.
struct TradeBoardRow {
    std::string name;
    std::string flag;  // "VT", "MT", "NT" at the week's start
    char mark = 0;     // 'P' pending, 'T' traded, 0 free
};

// Monday 10:00 am to Friday 4:00 pm, then "Finished".
class TradeClock {
public:
    static constexpr int kTimes = 15;
    const char* day() const;
    const char* time() const;
    std::string key() const { return std::string(day()) + time(); }
    bool finished() const { return index_ >= kTimes; }
    void advance() {
        if (index_ < kTimes) ++index_;
    }
    int index() const { return index_; }

private:
    int index_ = 0;
};

// A row of a club's player grid.
struct TradeGridRow {
    std::string name;
    int contract = 0;
    std::int32_t salary = 0;
    int overall = 0;  // 10 to 99
    std::string flag;
    bool homeSick = false;
    char mark = 0;
};

// The selected player's panel.
struct TradePlayerInfo {
    std::string name, team, state, pos1, pos2, pos3, flag;
    int age = 0;
    int contract = 0;
    std::int32_t salary = 0;
    int overall = 0;
    bool keyPos = false;
    bool homeSick = false;
};

// What the week needs of a player's Ratings row.
struct TradeRatingsRow {
    std::int32_t salary = 0;
    double overall = 0;             // 10 to 99
    bool signedNextSeason = false;  // counted by the list limit
};

// The career root holds the pick file; its current/ folder holds
// data/seasonStats.mdb.
struct TradeWeekSetup : MarketCareer {
    int seasonYear = 0;
    int seasonLength = 22;
    int tradeFrequency = 9;
    int homesickChance = 16;
    std::int32_t salaryCap = 6000000;
    // A club's captain and vice-captains (from its club record).
    std::function<std::vector<std::string>(const std::string& club)> leaders;
};

// What the end of the week did.
struct TradeWeekResult {
    int proposals = 0;  // proposals made, blank records left out
    int accepted = 0;
    int playersMoved = 0;
    int picksMoved = 0;
    std::string summary;  // "TRADE WEEK SUMMARY:" and every accepted trade
};

class TradeWeek {
public:
    // Opens the career's player database and reads what the week needs of
    // it; no file is written yet.
    TradeWeek(TradeWeekSetup setup, Random& random);

    // The week's start: the pick file is read, every club's flags and
    // homesick marks are set and written to its roster file, the board is
    // filled. `progress` gets each club's position as it is done.
    void start(const std::function<void(int club, int clubs)>& progress = {});

    const TradeWeekSetup& setup() const { return setup_; }
    const TradeClock& clock() const { return clock_; }
    const DraftFile& draftPicks() const { return draftPicks_; }
    const std::vector<TradeProposal>& proposals() const { return proposals_; }
    // The clubs of teamNames, 1..n.
    std::vector<std::string> clubs() const;
    const std::vector<TradeBoardRow>& board(const std::string& club) const;
    // The player's mark on his club's rows; 0 when free or not on the board.
    char markOf(const std::string& club, const std::string& name) const;

    // The trade flag a player gets at the start of the week at a computer
    // club (votes are his club votes of the season).
    static std::string computerFlag(const PlayerRecord& player, bool leader, int seasonLength);

    // A club's contracted players by name, with their flags and marks.
    std::vector<TradeGridRow> gridRows(const std::string& club);
    // Nothing for an empty name or a name not in Ratings.
    std::optional<TradePlayerInfo> playerInfo(const std::string& name, double weekDate);

    // Cap room now, counting the accepted trades not yet stored.
    std::int32_t capFree(const std::string& club);
    // Players signed for next season, counting the accepted trades.
    int signedNextSeason(const std::string& club);
    // The players of `club`'s side who are signed for next season: what a
    // trade moves on the lists the limit counts. A pick names no player
    // until the draft, and a player whose contract ends this season leaves
    // no place for next season.
    int signedIn(const std::string& club, const TradeSide& side) const;
    std::int32_t salaryOf(const std::string& club, const std::string& name);
    // The salaries of the players the user gives and of those he gets from
    // `club`, from each player's own row.
    std::pair<std::int64_t, std::int64_t> salariesMoved(const TradeSide& give, const TradeSide& get,
                                                        const std::string& club);

    // One trading time: blank the empty proposals of the time, let the
    // computer clubs propose, move the clock, let them answer.
    void playTradingTime();
    void cleanTrades(const std::string& timeKey);
    void cpuTrades();
    void advanceTrades();
    // The computer clubs' answers to the proposals waiting on them (the
    // user's own are his to answer): accepted when they still fit and the
    // receiving club likes them, else refused.
    void answerWaitingTrades();

    // The checks a computer proposal must pass; the two cap changes when it
    // passes.
    std::optional<std::pair<std::int32_t, std::int32_t>> tradeValidCPU(const std::string& team1,
                                                                       const std::string& team2, const TradeSide& side1,
                                                                       const TradeSide& side2);
    void addTradeCPU(const std::string& timeKey, const std::string& team1, const std::string& team2,
                     const TradeSide& side1, const TradeSide& side2, std::int32_t capChange1, std::int32_t capChange2);

    // The user's side. `otherSlotClubs` are the clubs of his other slots.
    // The messages of every failed check, in order; empty when it passes.
    std::vector<std::string> tradeValid(const TradeSide& give, const TradeSide& get, const std::string& club,
                                        const std::vector<std::string>& otherSlotClubs);
    // Whether `club` would take what the user gives for what it gives, as
    // it judges a proposal; nothing is stored.
    bool wouldAccept(const TradeSide& give, const TradeSide& get, const std::string& club);
    // Stores (or replaces) the user's trade of this time and slot and marks
    // its players pending.
    void addTrade(int slot, const TradeSide& give, const TradeSide& get, const std::string& club,
                  std::int32_t capChange1, std::int32_t capChange2);
    // Frees the players of the trade of this time and slot and blanks it.
    void clearTrade(int slot);
    // The user's stored trade of this time and slot.
    const TradeProposal* storedTrade(int slot) const;
    // Offers waiting for the user's answer, in order (their indexes).
    std::vector<std::size_t> offers() const;
    // Accepts a waiting offer; false (nothing changes) when it would now
    // take a club over the list limit or the cap.
    bool acceptOffer(std::size_t index);
    void rejectOffer(std::size_t index);
    void setMark(const std::string& club, const std::string& name, char mark);
    // The user's flag of one of his players, written to his roster file.
    bool setUserFlag(const std::string& name, const std::string& flag);

    // Ends the week: the pick file, the moved players in Ratings and in the
    // roster files, all or nothing (see TradeStore.h). After a failure the
    // week is what the disk holds: once its transaction committed the
    // trades are kept, and the files not yet written wait for the task to
    // run again (or the career's next load).
    TradeWeekResult storeTrades(const std::function<void(int percent)>& progress = {});
    // The week's trades are kept on disk.
    bool stored() const { return stored_; }
    // Kept, and every file of the week written.
    bool filesWritten() const { return stored_ && !filesPending_; }
    // "TRADE WEEK SUMMARY:" and every accepted trade, as the end of the
    // week tells it.
    std::string summary() const;
    // Called at each point of the store (tests stop there).
    void setStoreHook(std::function<void(TradeStorePoint)> hook) { storeHook_ = std::move(hook); }

private:
    int clubIndex(const std::string& club) const;
    void reachStore(TradeStorePoint point) const;
    TradeWeekResult storeWeek(const std::function<void(int percent)>& progress);
    void readStoredState();
    void setOppFlags(const std::function<void(int, int)>& progress);
    void markSide(const std::string& club, const TradeSide& side, char mark);
    bool stillFits(const TradeProposal& p);
    void accept(TradeProposal& p);
    std::int32_t payroll(const std::string& club);
    void loadRatings();
    const TradeRatingsRow* ratingsRow(const std::string& club, const std::string& name) const;
    int signedAtStart(const std::string& club);

    // The proposal of one computer club this time; false when it makes none.
    void proposeFor(const std::string& club);

    TradeWeekSetup setup_;
    Random& random_;
    Database stats_;
    TradeClock clock_;
    DraftFile draftPicks_;
    std::vector<TradeProposal> proposals_{TradeProposal{}};
    std::vector<std::vector<TradeBoardRow>> board_;
    std::map<std::string, std::int32_t> payrolls_;
    std::map<std::string, int> signed_;
    std::map<std::pair<std::string, std::string>, TradeRatingsRow> ratings_;
    bool stored_ = false;
    bool filesPending_ = false;
    std::function<void(TradeStorePoint)> storeHook_;
};

// The whole week for the computer clubs, as crazy sim runs it: every club,
// the user's included, trades as a computer club (setup.userClub is
// ignored). Stores the week.
TradeWeekResult runTrade(TradeWeekSetup setup, Random& random);

// The user's week, opened and started for his form. `status` hears
// "Setting up Trade Week" with the share done, club by club.
std::unique_ptr<TradeWeek> startTradeWeek(TradeWeekSetup setup, Random& random,
                                          const std::function<void(const std::string&, int)>& status = {});

}  // namespace quendara
