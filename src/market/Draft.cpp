/*
 * Runs an off-season draft as a small state machine over one flat list of picks numbered from 1.
 * loadData gathers free agents, list counts and, where the kind needs them, the crop, boards,
 * trades and earlier picks; the constructor then cleans the boards and lays out the order. step()
 * takes one pick at a time: list rules first, then either a wait for the user or computerChoice,
 * with record() storing the outcome. next_ is the pick to be settled and moves on only after
 * record(), while awaiting_ holds the draft still until userDraft or userForfeit answers.
 */
#include "market/Draft.h"

#include <algorithm>
#include <cctype>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "market/DraftFile.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Club names match without regard to case. The sizes are compared first so std::equal cannot run
// past b, and the casts matter because tolower is undefined for negative char values.
bool sameClub(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Counts calendar months and ignores the day: born 31 March, a week date of 1 April already gives
// 1.
int monthsBetween(double from, double to) {
    const CivilDate a = civilFromOle(from);
    const CivilDate b = civilFromOle(to);
    return (b.y - a.y) * 12 + (b.m - a.m);
}

// Limits by overall band (<=30, 31-40, ... 81-90, above 90).
int band(double overall) {
    // Each bound belongs to the lower band, so 30 is band 0 and 30.5 is band 1. The result indexes
    // the eight-entry tables below and must stay within 0 to 7.
    if (overall <= 30) return 0;
    if (overall <= 40) return 1;
    if (overall <= 50) return 2;
    if (overall <= 60) return 3;
    if (overall <= 70) return 4;
    if (overall <= 80) return 5;
    if (overall <= 90) return 6;
    return 7;
}

// Highest draw of random(10, 1) at which an extra is accepted, by band: an overall of 75 is band
// 5, so a draw of 7 or less takes him.
constexpr int kNationalExtraLimit[8] = {1, 2, 3, 4, 5, 7, 8, 9};
constexpr int kPreseasonFirstStage[8] = {1, 1, 2, 2, 3, 3, 5, 7};
constexpr int kRookieExtraLimit[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// Second draw of the pre-season pick, made only after the first stage has passed. Bands 6 and 7
// pass whatever the draw.
bool preseasonSecondStage(int b, int r2) {
    switch (b) {
    case 0: return r2 == 3;
    case 1: return r2 <= 4;
    case 2: return r2 <= 6;
    case 3: return r2 <= 7;
    case 4: return r2 <= 8;
    case 5: return r2 <= 9;
    default: return true;
    }
}

// Gives N for a one-in-N style draw, where 1 means go ahead. Only the front agent is looked at, so
// the pool must keep the best-first order of freeAgents: a leader of 75 gives 6.
int rookieOdds(const std::vector<DraftFreeAgent*>& pool) {
    if (pool.empty()) return 0;
    const double o = pool.front()->overall;
    if (o <= 30) return 10;
    if (o <= 50) return 8;
    if (o <= 70) return 7;
    if (o <= 80) return 6;
    if (o <= 90) return 3;
    if (o <= 95) return 2;
    return 1;
}

fs::path statsPath(const fs::path& careerFolder) { return pathNoCase(careerFolder / kDataFolder, kSeasonStatsDb); }

std::vector<DraftFreeAgent> loadFreeAgents(Database& db, double weekDate) {
    std::vector<DraftFreeAgent> out = marketratings::draftFreeAgents(db);
    for (DraftFreeAgent& a : out) a.ageMonths = monthsBetween(a.dob, weekDate);
    return out;
}

// Keys keep the spelling used in worstFirst, and later lookups by find() are exact; a club without
// an entry there counts as having an empty list.
std::map<std::string, DraftListCounts> loadCounts(Database& db, const std::vector<std::string>& clubs) {
    std::map<std::string, DraftListCounts> out;
    for (const std::string& club : clubs) out[club] = marketratings::draftListCounts(db, club);
    return out;
}

Draft::Data loadData(const DraftSetup& s) {
    Draft::Data d;
    // The pre-season draft offers free agents only, so its crop and boards stay empty.
    const bool usesCrop = s.kind != DraftKind::Preseason;
    Database db(s.store, statsPath(s.careerFolder), OpenMode::ReadOnly);
    d.freeAgents = loadFreeAgents(db, s.weekDate);
    d.counts = loadCounts(db, s.worstFirst);
    if (usesCrop) {
        // Drafting from no crop would leave the lists short for a season:
        // refused, naming the file.
        const fs::path cropFile = teamListPath(s.rosterFolder, rookieClub);
        // With an error_code the check returns false instead of throwing, so a path that cannot be
        // examined ends in the same DraftDataError.
        std::error_code ec;
        if (!fs::is_regular_file(cropFile, ec)) {
            throw DraftDataError("The " + std::string(draftTitle(s.kind)) + " cannot start: the season's rookie crop " +
                                 cropFile.string() + " is missing.");
        }
        d.crop = loadRookieList(s.store, s.rosterFolder);
        // Entry 0 is not a player, here and in the loops that start at 1, so a size of 1 means an
        // empty crop.
        if (d.crop.players.size() < 2) {
            throw DraftDataError("The " + std::string(draftTitle(s.kind)) + " cannot start: the season's rookie crop " +
                                 cropFile.string() + " holds no players.");
        }
        for (const std::string& club : s.worstFirst)
            d.boards[club] = readClubRecord(clubRecordPath(s.rosterFolder, club));
        // A developer's crop rows ("rd") stand for the crop itself, not a signing.
        for (std::size_t i = 1; i < d.crop.players.size(); ++i) {
            const std::string& name = d.crop.players[i].name;
            if (marketratings::signedAnywhere(db, name)) d.inRatings.insert(name);
        }
    }
    if (s.kind == DraftKind::National) {
        const DraftFile picks = readDraftFile(draftPickFilePath(s.careerRoot, s.seasonYear));
        // Trades keep their round and file order, because buildOrder applies them one after
        // another.
        for (int r = 1; r <= kDraftRounds; ++r) {
            for (auto& t : tradedPicks(picks, r)) d.trades.push_back({r, t});
        }
    }
    if (s.kind == DraftKind::Rookie) {
        const DraftFile national = readDraftFile(draftHistoryPath(s.careerRoot, s.seasonYear, DraftKind::National));
        if (national.pickedNames) {
            // Skips entry 0. Blanks and forfeits are still in this list; the constructor filters
            // them out.
            for (std::size_t i = 1; i < national.pickedNames->size(); ++i)
                d.nationalPicks.push_back((*national.pickedNames)[i]);
        }
    }
    return d;
}

}  // namespace

// An out-of-range kind gives 0 rounds, which makes total() 0 and the draft complete from the
// start.
int draftRounds(DraftKind kind) {
    switch (kind) {
    case DraftKind::National: return 5;
    case DraftKind::Preseason: return 1;
    case DraftKind::Rookie: return 6;
    }
    return 0;
}

const char* draftTitle(DraftKind kind) {
    switch (kind) {
    case DraftKind::National: return "National Draft";
    case DraftKind::Preseason: return "Pre-season Draft";
    case DraftKind::Rookie: return "Rookie Draft";
    }
    return "";
}

const char* draftFileTag(DraftKind kind) {
    switch (kind) {
    case DraftKind::National: return kNationalDraftTag.data();
    case DraftKind::Preseason: return kPreseasonDraftTag.data();
    case DraftKind::Rookie: return kRookieDraftTag.data();
    }
    return "";
}

fs::path draftHistoryPath(const fs::path& careerRoot, int year, DraftKind kind) {
    return pathNoCase(careerRoot / kHistoryFolder, draftFile(year, draftFileTag(kind)));
}

// setup must be copied here, not moved: the order in which arguments are evaluated is not fixed,
// so a move could empty it before loadData reads it.
Draft::Draft(DraftSetup setup, Random& random) : Draft(setup, loadData(setup), random) {}

Draft::Draft(DraftSetup setup, Data data, Random& random)
    : setup_(std::move(setup)), data_(std::move(data)), random_(random) {
    // Must be filled before the boards are checked against it, or every prospect would be blanked.
    for (std::size_t i = 1; i < data_.crop.players.size(); ++i) cropNames_.insert(data_.crop.players[i].name);
    // A board name the crop does not hold cannot be drafted: it reads as a
    // blank place.
    for (auto& [club, b] : data_.boards) {
        for (std::size_t k = 1; k < kProspectEntries; ++k) {
            if (!cropNames_.count(b.prospectNames[k])) b.prospectNames[k].clear();
        }
    }
    // National draftees join the names takenBefore() reports, which keeps them from being picked
    // again as prospects in the rookie draft.
    for (const std::string& n : data_.nationalPicks) {
        if (!n.empty() && n != kForfeitPick) data_.inRatings.insert(n);
    }
    buildOrder();
}

int Draft::nextPickOf(const std::string& club) const {
    if (club.empty()) return 0;
    // While the user is being waited on, current_ is still open and counts; otherwise it is
    // settled and the search starts one later. At pick 7 that means from 7 or from 8.
    for (int j = std::max(awaiting_ ? current_ : current_ + 1, 1); j <= total(); ++j) {
        if (order_[static_cast<std::size_t>(j)] == club) return j;
    }
    return 0;
}

// With 16 clubs, pick 16 gives 15 / 16 + 1 = 1 and pick 17 gives 2. The floor of 1 on n avoids
// dividing by zero when there are no clubs.
int Draft::roundOf(int pick) const {
    const int n = std::max(1, clubCount());
    return (pick - 1) / n + 1;
}

void Draft::buildOrder() {
    const int n = clubCount();
    const int rounds = draftRounds(setup_.kind);
    order_.assign(static_cast<std::size_t>(rounds * n + 1), std::string());
    for (int r = 1; r <= rounds; ++r) {
        // Every round repeats the same order. With 16 clubs, the third pick of round 2 lands at 16
        // + 3 = 19.
        for (int j = 1; j <= n; ++j) order_[static_cast<std::size_t>((r - 1) * n + j)] = setup_.worstFirst[j - 1];
    }
    if (setup_.kind == DraftKind::National) {
        // Each traded pick goes to its new holder at the first pick the
        // giving club still holds from that round on.
        for (const auto& [round, trade] : data_.trades) {
            // A round outside the draft would index past order_.
            if (round < 1 || round > rounds) continue;
            // Works on the order as earlier trades left it, so a pick gained in one trade can be
            // handed on by a later one. If the giver holds nothing from this round on, the trade
            // has no effect.
            for (int k = (round - 1) * n + 1; k <= rounds * n; ++k) {
                if (sameClub(order_[static_cast<std::size_t>(k)], trade.first)) {
                    order_[static_cast<std::size_t>(k)] = trade.second;
                    break;
                }
            }
        }
    }
    // Sized like order_ so that one pick number indexes all three lists.
    pickNames_.assign(order_.size(), std::string());
    choices_.assign(order_.size(), std::string());
}

bool Draft::isUser(const std::string& club) const {
    return !setup_.userClub.empty() && sameClub(club, setup_.userClub);
}

// Recounted from the recorded picks on each call and credited to the club now holding the pick,
// not the one that traded it away. Forfeits do not count.
int Draft::drafted(const std::string& club) const {
    int n = 0;
    for (int k = 1; k <= total(); ++k) {
        const std::string& p = pickNames_[static_cast<std::size_t>(k)];
        if (sameClub(order_[static_cast<std::size_t>(k)], club) && !p.empty() && p != kForfeitPick) ++n;
    }
    return n;
}

bool Draft::taken(const std::string& name) const { return takenNames_.count(name) > 0; }

bool Draft::takenBefore(const std::string& name) const { return data_.inRatings.count(name) > 0; }

// Both ends are included: 216 to 276 months, so a player of 23 years and 1 month (277) is out.
bool Draft::agedForRookies(const DraftFreeAgent& a) const { return a.ageMonths >= 18 * 12 && a.ageMonths <= 23 * 12; }

const DraftFreeAgent* Draft::freeAgent(const std::string& name) const {
    for (const DraftFreeAgent& a : data_.freeAgents) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

// Players already taken in this draft are still returned; userMayChoose checks for those itself.
// The pointers lead into data_.freeAgents and last only as long as this Draft.
std::vector<const DraftFreeAgent*> Draft::userFreeAgents() const {
    std::vector<const DraftFreeAgent*> out;
    for (const DraftFreeAgent& a : data_.freeAgents) {
        const bool fits = setup_.kind == DraftKind::National ? a.overall < 85
                          : setup_.kind == DraftKind::Rookie ? agedForRookies(a)
                                                             : true;
        if (fits) out.push_back(&a);
    }
    return out;
}

// Free agents are accepted before the takenBefore test, which applies only to names from the
// user's board. The pre-season draft has no boards, so it stops after the free agents.
bool Draft::userMayChoose(const std::string& name) const {
    if (name.empty() || taken(name)) return false;
    for (const DraftFreeAgent* a : userFreeAgents()) {
        if (a->name == name) return true;
    }
    if (setup_.kind == DraftKind::Preseason) return false;
    const ClubRecord* b = board(setup_.userClub);
    if (b == nullptr || takenBefore(name)) return false;
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        if (b->prospectNames[k] == name) return true;
    }
    return false;
}

// Walks the map instead of using find(), since the keys compare exactly while club names here
// match in any case.
const ClubRecord* Draft::board(const std::string& club) const {
    for (const auto& [c, b] : data_.boards) {
        if (sameClub(c, club)) return &b;
    }
    return nullptr;
}

std::vector<const ClubRecord*> Draft::otherBoards(const std::string& club) const {
    std::vector<const ClubRecord*> out;
    for (const auto& [c, b] : data_.boards) {
        if (!sameClub(c, club)) out.push_back(&b);
    }
    return out;
}

std::vector<DraftListRow> Draft::listRows() const {
    std::vector<DraftListRow> rows;
    const std::vector<std::string>& clubs = setup_.clubs.empty() ? setup_.worstFirst : setup_.clubs;
    for (const std::string& club : clubs) {
        const auto it = data_.counts.find(club);
        const DraftListCounts c = it == data_.counts.end() ? DraftListCounts{} : it->second;
        const int d = drafted(club);
        // The rookies column is filled with the picks made in this draft, not with c.rookies.
        DraftListRow r{club, c.listed + d, c.veterans, d, 0};
        if (setup_.kind == DraftKind::Rookie) {
            // Six places shared by veterans and draftees, cut back where the list would pass 44:
            // with 41 listed, 1 veteran and no picks, 5 becomes 3.
            r.room = 6 - d - c.veterans;
            if (c.listed + r.room > 44) r.room = 44 - c.listed;
        } else {
            // Veterans do not use up the 38 places: 39 listed, 4 of them veterans, and 1 pick made
            // leave 38 + 4 - 39 - 1 = 2.
            r.room = 38 + c.veterans - c.listed - d;
        }
        r.room = std::max(0, r.room);
        rows.push_back(std::move(r));
    }
    return rows;
}

// Clears message_ on every call, so text remains only when the latest check refused the user. It
// may draw a random number, so it should run once per pick.
bool Draft::passesListRules(const std::string& club, bool user) {
    const auto it = data_.counts.find(club);
    const DraftListCounts c = it == data_.counts.end() ? DraftListCounts{} : it->second;
    const int d = drafted(club);
    const int onList = c.listed + d;
    message_.clear();
    if (onList >= 44) {
        if (user) message_ = "Your list is full so you must forfeit your pick";
        return false;
    }
    if (setup_.kind == DraftKind::Rookie) {
        // The user's contracted rookies count against the room; the
        // computer's do not.
        const int used = d + c.veterans + (user ? c.rookies : 0);
        if (used >= 6) {
            if (user)
                message_ = "You already have 6 contracted rookies/veterans for next season so must forfeit your pick";
            return false;
        }
        return true;
    }
    // With 40 listed, 2 drafted and 4 veterans this is 38, and the pick is refused.
    const int nonVeterans = onList - c.veterans;
    if (nonVeterans >= 38) {
        if (user) message_ = "Your list is full so you must forfeit your pick";
        return false;
    }
    // The draw comes last in the condition, so the random sequence advances only when a computer
    // club is at exactly 37 in the national draft.
    if (!user && setup_.kind == DraftKind::National && nonVeterans == 37 && random_.random(2, 1) == 1) return false;
    return true;
}

// An empty outcome and the forfeit text mean the same here. Only real names enter takenNames_, and
// pick must lie within 1 to total().
void Draft::record(int pick, const std::string& outcome) {
    const auto k = static_cast<std::size_t>(pick);
    const bool forfeit = outcome.empty() || outcome == kForfeitPick;
    choices_[k] = forfeit ? std::string(kForfeitPick) : outcome;
    pickNames_[k] =
        forfeit ? (setup_.kind == DraftKind::National ? std::string(kForfeitPick) : std::string()) : outcome;
    if (!forfeit) takenNames_.insert(outcome);
}

std::string Draft::pickExtraNational() {
    for (const DraftFreeAgent& a : data_.freeAgents) {
        if (a.team != "Extras" && !sameClub(a.team, "Extras")) continue;
        if (taken(a.name)) continue;
        // Only the first extra still available gets a draw; if it fails, the search ends rather
        // than moving to the next player.
        const int r = random_.random(10, 1);
        return r <= kNationalExtraLimit[band(a.overall)] ? a.name : std::string();
    }
    return {};
}

std::string Draft::pickExtraPreseason() {
    for (const DraftFreeAgent& a : data_.freeAgents) {
        if (!sameClub(a.team, "Extras") || taken(a.name)) continue;
        const int b = band(a.overall);
        // Failing this draw moves on to the next extra, but failing the second ends the search
        // with nobody. An overall of 45 (band 2) needs 2 or less here, then 6 or less.
        if (random_.random(10, 1) > kPreseasonFirstStage[b]) continue;
        return preseasonSecondStage(b, random_.random(10, 1)) ? a.name : std::string();
    }
    return {};
}

std::string Draft::pickExtraRookie(const std::string& club) {
    std::vector<DraftFreeAgent*> pool;
    for (DraftFreeAgent& a : data_.freeAgents) {
        if (agedForRookies(a)) pool.push_back(&a);
    }
    // An empty pool gives odds of 0, and that draw always comes out 1.
    if (random_.random(rookieOdds(pool), 1) != 1) return {};
    // A draw of 8 or more opens the whole age-eligible pool, with a separate draw for each untaken
    // player. Lower draws look only at the club's own "cr" rookies and take the first one without
    // drawing again.
    if (random_.random(10, 1) >= 8) {
        for (const DraftFreeAgent* a : pool) {
            if (taken(a->name)) continue;
            if (random_.random(10, 1) <= kRookieExtraLimit[band(a->overall)]) return a->name;
        }
        return {};
    }
    for (const DraftFreeAgent* a : pool) {
        if (sameClub(a->team, club) && a->lineupType == "cr" && !taken(a->name)) return a->name;
    }
    return {};
}

// Only picks a name; nothing is marked as taken until step() passes the result to record().
std::string Draft::computerChoice(int round, const std::string& club) {
    const ClubRecord* b = board(club);
    switch (setup_.kind) {
    case DraftKind::National: {
        // 0 can mean "none found" because board entry 0 is never used.
        int idx = 0;
        if (b != nullptr) {
            for (int k = 1; k < kProspectEntries && idx == 0; ++k) {
                const std::string& n = b->prospectNames[static_cast<std::size_t>(k)];
                if (!n.empty() && !taken(n)) idx = k;
            }
        }
        // A board with nobody left would need 200 picks first; forfeit.
        if (idx == 0) return kForfeitPick;
        std::string extra;
        bool forfeit = false;
        // The further down its board a club has to reach, the sooner it considers an extra, and
        // never in round 1. Place 17 qualifies in round 3 (15 or more) but not in round 2 (25 or
        // more).
        if ((round >= 2 && idx >= 25) || (round >= 3 && idx >= 15) || (round >= 4 && idx >= 10)) {
            extra = pickExtraNational();
            // Reached with no extra found; from place 35 on, a draw of 1 gives the pick up instead
            // of using the prospect.
            if (extra.empty() && idx >= 35 && random_.random(3, 1) == 1) forfeit = true;
        }
        if (!extra.empty()) return extra;
        if (forfeit) return kForfeitPick;
        return b->prospectNames[static_cast<std::size_t>(idx)];
    }
    case DraftKind::Preseason: return pickExtraPreseason();
    case DraftKind::Rookie: {
        std::string prospect;
        if (b != nullptr) {
            for (std::size_t k = 1; k < kProspectEntries; ++k) {
                const std::string& n = b->prospectNames[k];
                if (n.empty()) break;
                if (taken(n) || takenBefore(n)) continue;
                prospect = n;
                break;
            }
        }
        // Without a prospect the pick is forfeited before any draw, so a free agent can only
        // replace a prospect, never fill in for a missing one.
        if (prospect.empty()) return {};
        const std::string extra = pickExtraRookie(club);
        return extra.empty() ? prospect : extra;
    }
    }
    return {};
}

Draft::Step Draft::step() {
    // Repeated calls during the user's turn change nothing and do not run the list rules again.
    if (awaiting_) return Step::UserTurn;
    if (complete()) return Step::Complete;
    const int k = next_;
    current_ = k;
    const std::string& club = order_[static_cast<std::size_t>(k)];
    const bool user = isUser(club);
    // Checked before the user is asked, so a full list costs him the pick without a turn.
    if (!passesListRules(club, user)) {
        record(k, kForfeitPick);
        ++next_;
        return Step::ListForfeit;
    }
    if (user) {
        // next_ is left on this pick; the user's answer records it and moves on.
        awaiting_ = true;
        return Step::UserTurn;
    }
    message_.clear();
    record(k, computerChoice(roundOf(k), club));
    ++next_;
    return Step::Picked;
}

// Runs past list forfeits, including the user's own, and the next pick's rule check clears
// message_. A caller that wants to show that message has to use step().
Draft::Step Draft::runToUser() {
    for (;;) {
        const Step s = step();
        if (s == Step::UserTurn || s == Step::Complete) return s;
    }
}

bool Draft::userDraft(const std::string& name) {
    // Everything is checked before any state changes, so after a refusal the draft is still
    // waiting on the same pick.
    if (!awaiting_ || !userMayChoose(name)) return false;
    record(next_, name);
    awaiting_ = false;
    ++next_;
    return true;
}

bool Draft::userForfeit() {
    if (!awaiting_) return false;
    record(next_, kForfeitPick);
    awaiting_ = false;
    ++next_;
    return true;
}

}  // namespace quendara
