#pragma once

// The three drafts of the off-season (national, pre-season, rookie) as one
// engine with a mode. A draft is set up from the career's files, then run
// one pick at a time: computer clubs choose at once, the user's club waits
// for his answer. Nothing is written while it runs; the results are stored
// whole by the caller (see writeDraftResults).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"

namespace quendara {

class CareerStore;

class Database;
class Random;

enum class DraftKind { National, Preseason, Rookie };

inline constexpr const char* kForfeitPick = "Forfeit Pick";

int draftRounds(DraftKind kind);
// "National Draft", "Pre-season Draft", "Rookie Draft": the titles of the
// draft's messages.
const char* draftTitle(DraftKind kind);
// The task's step name, also the history file's suffix: "draft", "predraft",
// "rookiedraft".
const char* draftFileTag(DraftKind kind);

// The fixed contract a draftee signs: seasons, salary and list type.
struct DraftTerms {
    int contract;
    double salary;
    const char* lineupType;
};
DraftTerms draftTerms(DraftKind kind);

struct DraftSetup {
    DraftKind kind = DraftKind::National;
    std::filesystem::path careerRoot;     // season/<career>: pick and history files
    std::filesystem::path careerFolder;   // current/: data/seasonStats.mdb
    std::filesystem::path rosterFolder;   // current/lists
    std::vector<std::string> clubs;       // the career's clubs, in their order
    std::vector<std::string> worstFirst;  // one round's order: the ladder bottom up
    std::string userClub;                 // empty: the computer picks for every club
    int seasonYear = 0;
    int weekIndex = 0;
    double weekDate = 0;  // OLE date: ages are taken on it
    bool usePotential = true;
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

// A player of Ratings a draft may offer: a club-less player ("Extras") or a
// rookie out of contract ("cr").
struct DraftFreeAgent {
    std::string name, team, lineupType, startTeam;
    double overall = 0;
    double dob = 0;
    std::string pos1, pos2, pos3;
    bool keyPos = false;
    int height = 0, weight = 0;
    std::string state, town;
    int ageMonths = 0;  // calendar months from birth to the week's date
};

struct DraftListCounts {
    int listed = 0, veterans = 0, rookies = 0;
};

// One row of the list-numbers grid.
struct DraftListRow {
    std::string club;
    int players = 0, veterans = 0, rookies = 0, room = 0;
};

// The data a draft needs is missing or damaged; the message names the file.
class DraftDataError : public GameError {
public:
    using GameError::GameError;
};

class Draft {
public:
    // Reads the ladder order given, the pick file (national), every club's
    // board and the crop (national, rookie), the free agents, the list counts
    // and (rookie) the national draft's history file. Throws DraftDataError
    // when the crop a draft needs is missing or holds nobody.
    Draft(DraftSetup setup, Random& random);

    // The same with everything handed in, for tests and the benchmark.
    struct Data {
        TeamListFile crop;
        std::map<std::string, ClubRecord> boards;  // by club
        std::vector<DraftFreeAgent> freeAgents;    // best overall first
        std::map<std::string, DraftListCounts> counts;
        std::vector<std::string> nationalPicks;
        std::set<std::string> inRatings;  // crop names that already have a Ratings row
        std::vector<std::pair<int, std::pair<std::string, std::string>>> trades;  // (round, (from, to))
    };
    Draft(DraftSetup setup, Data data, Random& random);

    enum class Step {
        Picked,       // a computer club chose (or forfeited by its own choice)
        ListForfeit,  // a club broke a list rule; for the user, message() says why
        UserTurn,     // waiting for the user's answer
        Complete,
    };

    // Runs the next pick; at the user's turn returns UserTurn until he answers.
    Step step();
    // Steps until the user's turn or the end.
    Step runToUser();

    bool awaitingUser() const { return awaiting_; }
    // The user's answer. False (nothing changes) when it is not his turn or
    // the name is taken or not his to choose.
    bool userDraft(const std::string& name);
    bool userForfeit();
    // Why the user's last pick was forfeited by the list rules.
    const std::string& message() const { return message_; }

    bool complete() const { return next_ > total(); }
    int total() const { return static_cast<int>(order_.size()) - 1; }
    int clubCount() const { return static_cast<int>(setup_.worstFirst.size()); }
    // The pick being made or last made (1-based); 0 before the first.
    int current() const { return current_; }
    int roundOf(int pick) const;
    // The club's next pick still to be made (its pick now, while the draft
    // waits on it); 0 when it has none left or no club is named.
    int nextPickOf(const std::string& club) const;

    const DraftSetup& setup() const { return setup_; }
    // Entries 1..total(): the club of each pick; entry 0 unused.
    const std::vector<std::string>& order() const { return order_; }
    // What is stored of each pick: a name, "Forfeit Pick" (national draft
    // only), or empty.
    const std::vector<std::string>& pickNames() const { return pickNames_; }
    // What the order grid shows: a name or "Forfeit Pick" once made.
    const std::vector<std::string>& choices() const { return choices_; }

    int drafted(const std::string& club) const;
    bool taken(const std::string& name) const;
    // Whether the user may choose this player at all in this draft.
    bool userMayChoose(const std::string& name) const;
    // National picks and crop rookies already in Ratings (rookie draft).
    bool takenBefore(const std::string& name) const;

    std::vector<DraftListRow> listRows() const;
    // The free agents the user sees (the draft's own pool).
    std::vector<const DraftFreeAgent*> userFreeAgents() const;
    const DraftFreeAgent* freeAgent(const std::string& name) const;
    const TeamListFile& crop() const { return data_.crop; }
    const ClubRecord* board(const std::string& club) const;
    std::vector<const ClubRecord*> otherBoards(const std::string& club) const;

    // The computer's choices, exposed for tests: a name, "Forfeit Pick" or
    // empty (a forfeit in the pre-season and rookie drafts).
    std::string computerChoice(int round, const std::string& club);
    std::string pickExtraNational();
    std::string pickExtraPreseason();
    std::string pickExtraRookie(const std::string& club);

private:
    void buildOrder();
    // Whether the club may pick under the list rules; draws for the
    // computer's 37th place in the national draft.
    bool passesListRules(const std::string& club, bool user);
    void record(int pick, const std::string& outcome);
    bool isUser(const std::string& club) const;
    bool agedForRookies(const DraftFreeAgent& a) const;

    DraftSetup setup_;
    Data data_;
    Random& random_;
    std::vector<std::string> order_, pickNames_, choices_;
    std::set<std::string> takenNames_;
    std::set<std::string> cropNames_;
    int next_ = 1;
    int current_ = 0;
    bool awaiting_ = false;
    std::string message_;
};

// A file the save replaces once its database work has committed.
struct DraftFileOut {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
};

// <careerRoot>/history/<year><tag>.dat
std::filesystem::path draftHistoryPath(const std::filesystem::path& careerRoot, int year, DraftKind kind);

// The finished draft into the league, inside the caller's transaction on
// seasonStats.mdb: each drafted player's Ratings row (new for a crop
// rookie, with his Plim row), and the new bytes of every roster file that
// changed and of the year's history file, which the caller writes after
// the commit. Throws GameError naming a pick that cannot be stored.
std::vector<DraftFileOut> writeDraftResults(Database& stats, const Draft& draft);

}  // namespace quendara
