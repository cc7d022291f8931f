// The computer clubs' proposals of one trading time.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "market/TradeWeek.h"

namespace quendara {

namespace {

// Enough redraws for any side that can be filled; a side that cannot stops
// with its position empty instead of drawing for ever.
constexpr int kMaxSteps = 60;
// Bounds the redraws when the partner drawn keeps being the proposing club itself.
constexpr int kMaxPartnerDraws = 200;

// The names a club may offer, by flag. A row with a mark set, without a name or with some other
// flag lands in no list and cannot be offered.
struct ClubLists {
    std::vector<std::string> veryTradable, mayTrade, unflagged;
};

ClubLists buildLists(const std::vector<TradeBoardRow>& rows) {
    ClubLists l;
    for (const TradeBoardRow& r : rows) {
        if (r.mark != 0 || r.name.empty()) continue;
        if (r.flag == "VT") {
            l.veryTradable.push_back(r.name);
        } else if (r.flag == "MT") {
            l.mayTrade.push_back(r.name);
        } else if (r.flag.empty()) {
            l.unflagged.push_back(r.name);
        }
    }
    return l;
}

enum class Category { Player, Pick };

// 1-69 very tradable, 70-79 may trade, 80-100 a pick; an empty list asked
// for falls back to the unflagged players.
Category drawCategory(Random& random, const ClubLists& lists, const std::vector<std::string>*& from) {
    // For a pick, `from` is left as it was, so the caller must not follow it then. The fallback
    // list may be empty too, which gives an empty item later.
    const int d = random.random(100, 1);
    if (d >= 80) return Category::Pick;
    from = d < 70 ? &lists.veryTradable : &lists.mayTrade;
    if (from->empty()) from = &lists.unflagged;
    return Category::Player;
}

// 1-79 gives one position, 80-94 two and 95-100 three.
int drawPositions(Random& random) {
    const int d = random.random(100, 1);
    return d < 80 ? 1 : d < 95 ? 2 : 3;
}

// A position of a side; empty while it holds nothing.
using SideItem = std::optional<TradeItem>;

// The upper bound goes first in the draw; the clamp keeps the index inside the list.
SideItem drawFrom(Random& random, const std::vector<std::string>& list) {
    if (list.empty()) return {};
    const int n = static_cast<int>(list.size());
    return TradeItem::player(list[static_cast<std::size_t>(std::clamp(random.random(n - 1, 0), 0, n - 1))]);
}

// The first loop spares the tries when all rounds are traded away. A club with a pick left can
// still come back empty if each try hits a traded round.
SideItem ownPick(Random& random, const DraftFile& picks, const std::string& club, int year) {
    bool any = false;
    for (int r = 1; r <= kDraftRounds; ++r) any = any || !pickTradedAway(picks, r, club);
    if (!any) return {};
    for (int tries = 0; tries < kMaxSteps; ++tries) {
        const int round = random.random(5, 1);
        if (!pickTradedAway(picks, round, club)) return TradeItem::pick(round, year);
    }
    return {};
}

// Positions 1..3 (index 0 unused). A repeat of another position, or an
// empty item before the last, is taken out and drawn again.
struct Side {
    // d is the last position in use; those after it are empty.
    std::array<SideItem, 4> pos;
    int d = 0;

    // Two empty optionals compare equal. An empty item at position 1 or 2 therefore matches the
    // empty ones after it and counts as a repeat, while at position 3 it can stay.
    bool repeatAt() const {
        for (int j = 1; j <= 3; ++j) {
            if (j != d && pos[static_cast<std::size_t>(j)] == pos[static_cast<std::size_t>(d)]) return true;
        }
        return false;
    }
    TradeSide items() const {
        TradeSide out;
        for (int j = 1; j <= 3; ++j) {
            if (pos[static_cast<std::size_t>(j)]) out.push_back(*pos[static_cast<std::size_t>(j)]);
        }
        return out;
    }
};

// Adds to the running total as the proposals do: picks whole, each player
// rounded into the total.
int sideValue(const TradeSide& items, const TeamListFile& list) {
    // Rounding at each step matters: from 10, two players worth 2.4 give 12 and then 14, where
    // rounding once at the end would give 15.
    int total = 0;
    for (const TradeItem& item : items) {
        if (item.isPick()) {
            total += getPickValue(item.round);
        } else {
            total = cint(total + calcTradeValue(list, item.name));
        }
    }
    return total;
}

}  // namespace

// Each club but the user's gets one chance to propose; with no user club set, none is left out.
void TradeWeek::cpuTrades() {
    for (const std::string& club : clubs()) {
        if (!setup_.userClub.empty() && club == setup_.userClub) continue;
        proposeFor(club);
    }
}

void TradeWeek::proposeFor(const std::string& club) {
    // The draw runs from 1 to 50 and must be below the frequency: 11 lets draws 1 to 10 through, 1
    // stops every club and 51 stops none.
    if (random_.random(50, 1) >= setup_.tradeFrequency) return;
    // The shared pointer is held for the whole function because listA refers into it.
    const std::shared_ptr<const TeamListFile> sharedA = readSharedTeamList(setup_.store, setup_.rosterFolder, club);
    const TeamListFile& listA = *sharedA;
    const ClubLists listsA = buildLists(board(club));
    const int positionsA = drawPositions(random_);
    Side a;
    // A repeat is emptied and d steps back, so the next step fills the same position again. The
    // step limit may leave fewer positions than drawn.
    for (int step = 0; a.d < positionsA && step < kMaxSteps; ++step) {
        const std::vector<std::string>* from = nullptr;
        const Category c = drawCategory(random_, listsA, from);
        ++a.d;
        a.pos[static_cast<std::size_t>(a.d)] =
            c == Category::Pick ? ownPick(random_, draftPicks_, club, setup_.seasonYear) : drawFrom(random_, *from);
        if (a.repeatAt()) a.pos[static_cast<std::size_t>(a.d--)].reset();
    }
    const TradeSide sideA = a.items();
    if (sideA.empty()) return;
    const int valueA = sideValue(sideA, listA);

    // Partners come from entries 1 to size - 2, so the first and last names are never drawn: 20
    // names give 1 to 18. Below two candidates there might be no one but the club itself.
    const int c = static_cast<int>(setup_.teamNames.size()) - 2;
    if (c < 2) return;
    std::string partner;
    for (int tries = 0; tries < kMaxPartnerDraws && (partner.empty() || partner == club); ++tries) {
        partner = setup_.teamNames[static_cast<std::size_t>(std::clamp(random_.random(c, 1), 1, c))];
    }
    if (partner.empty() || partner == club) return;
    const std::shared_ptr<const TeamListFile> sharedB = readSharedTeamList(setup_.store, setup_.rosterFolder, partner);
    const TeamListFile& listB = *sharedB;
    const ClubLists listsB = buildLists(board(partner));
    int positionsB = drawPositions(random_);
    Side b;
    // The partner's side is drawn like the first, except that a player in the last position is
    // chosen to bring its value near side A's.
    for (int step = 0; b.d < positionsB && step < kMaxSteps; ++step) {
        const std::vector<std::string>* from = nullptr;
        const Category cat = drawCategory(random_, listsB, from);
        const bool last = b.d + 1 == positionsB;
        SideItem item;
        if (cat == Category::Pick) {
            item = ownPick(random_, draftPicks_, partner, setup_.seasonYear);
        } else if (!last) {
            item = drawFrom(random_, *from);
        } else {
            // What side B still lacks; it is negative when B is already worth more.
            const int gap = valueA - sideValue(b.items(), listB);
            // Close enough already: with A at 50 and B at 35 the gap is 15, so B ends one position
            // short. An empty B always goes on.
            if (gap < 20 && b.d >= 1) {
                positionsB = b.d;
                break;
            }
            // -1 means no candidate yet. For a gap of 30, players worth 22 and 35 are 8 and 5
            // away, so the second wins; on a tie the earlier name stays.
            int best = -1;
            for (const std::string& name : *from) {
                const int distance = std::abs(cint(calcTradeValue(listB, name)) - gap);
                if (best < 0 || distance < best) {
                    best = distance;
                    item = TradeItem::player(name);
                }
            }
        }
        ++b.d;
        b.pos[static_cast<std::size_t>(b.d)] = item;
        if (b.repeatAt()) b.pos[static_cast<std::size_t>(b.d--)].reset();
    }
    const TradeSide sideB = b.items();
    if (const auto caps = tradeValidCPU(club, partner, sideA, sideB)) {
        addTradeCPU(clock_.key(), club, partner, sideA, sideB, caps->first, caps->second);
    }
}

// Tests for a player, then list sizes, cap room and balance, and returns the cap changes of team1
// and team2, which are equal and opposite.
std::optional<std::pair<std::int32_t, std::int32_t>> TradeWeek::tradeValidCPU(const std::string& team1,
                                                                              const std::string& team2,
                                                                              const TradeSide& side1,
                                                                              const TradeSide& side2) {
    if (!hasPlayer(side1) && !hasPlayer(side2)) return std::nullopt;
    // The limit as it stands after the trades accepted so far this week.
    const int a = signedIn(team1, side1);
    const int b = signedIn(team2, side2);
    // Each club loses its own side's count and gains the other's: 36 signed, giving 1 and getting
    // 3, makes 38 and is refused, while exactly 37 passes.
    if (signedNextSeason(team1) - a + b > kTradeListLimit || signedNextSeason(team2) - b + a > kTradeListLimit) {
        return std::nullopt;
    }

    struct Sums {
        std::int64_t salary = 0;
        double worth = 0;
    };
    // Picks add worth but no salary; a player without a ratings row adds neither.
    auto sums = [&](const std::string& club, const TradeSide& side) {
        Sums s;
        for (const TradeItem& item : side) {
            if (item.isPick()) {
                s.worth += 0.65 * getPickValue(item.round);
                continue;
            }
            const TradeRatingsRow* row = ratingsRow(club, item.name);
            if (row == nullptr) continue;
            s.salary += row->salary;
            s.worth += 0.5 * row->overall;
        }
        return s;
    };
    const Sums s1 = sums(team1, side1);
    const Sums s2 = sums(team2, side2);
    // A club gains the room of the salaries it gives and loses that of those it gets. Ending at
    // exactly 0 is allowed.
    if (capFree(team1) + s1.salary - s2.salary < 0 || capFree(team2) + s2.salary - s1.salary < 0) return std::nullopt;
    // The computer offers the user no side much richer than what it asks.
    const std::string& user = setup_.userClub;
    // Only trades involving the user are held to this: a lead of 13 passes, 14 does not.
    if (!user.empty() && team2 == user && s1.worth - s2.worth > 13) return std::nullopt;
    if (!user.empty() && team1 == user && s2.worth - s1.worth > 13) return std::nullopt;
    return std::make_pair(static_cast<std::int32_t>(s1.salary - s2.salary),
                          static_cast<std::int32_t>(s2.salary - s1.salary));
}

}  // namespace quendara
