#include "match/coach/Matchups.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/Position.h"
#include "match/coach/CoachSwaps.h"
#include "match/engine/MatchState.h"
#include "match/engine/ZoneLists.h"

namespace quendara {

int ratingGapPoints(double d) {
    // Both ends (and a gap that is no number) give -80; between them the
    // bands are (k - 1, k] for whole k, so the band is d rounded up.
    if (!(d > -7 && d <= 6)) return -80;
    static constexpr int kPoints[] = {-50, -35, -22, -10, 5, 10, 20, 15, 10, -10, -22, -35, -50};
    const int t = static_cast<int>(d);
    const int up = t + (d > t ? 1 : 0);
    return kPoints[up + 6];
}

namespace {

using Fitting = std::array<std::optional<Position>, 3>;

// The positions a player should come from to face an opponent of this group,
// best first; nothing where there is none.
Fitting fittingNames(SlotGroup opponentGroup) {
    using P = Position;
    switch (opponentGroup) {
    case SlotGroup::ForwardFifty: return {P::BackFifty, P::Back, std::nullopt};
    case SlotGroup::Forward: return {P::Back, P::BackFifty, P::Center};
    case SlotGroup::Center: return {P::Center, P::Back, P::Forward};
    case SlotGroup::Back: return {P::Forward, P::ForwardFifty, P::Center};
    case SlotGroup::BackFifty: return {P::ForwardFifty, P::Forward, std::nullopt};
    case SlotGroup::Ruck: return {P::Ruck, std::nullopt, std::nullopt};
    case SlotGroup::Inter: break;
    }
    return {};
}

int fitPoints(const std::optional<Position>& position, const Fitting& names, int first, int second, int third) {
    if (!position) return 0;
    if (position == names[0]) return first;
    if (position == names[1]) return second;
    if (position == names[2]) return third;
    return 0;
}

struct Row {
    int entry = -1;
    bool matches = true;  // his key flag equals his opponent's
};

// What the step reads of a player, copied once per run: the records are
// large and the candidate search reads them many times over. A swap moves
// players but changes none of it. No member initialisers: a place is read
// only once filled, and most runs fill none.
struct Rated {
    float overall;
    bool keyPos;
    bool available;  // fitness band above -1
    std::optional<Position> preferred;
};

Rated ratedOf(const PlayerRecord& p) { return {p.overall, p.keyPos, fitnessBand(p) != -1, p.preferredPos.position()}; }
// Of an opponent only his rating and key flag are compared: the rest lies
// on other lines of his record, not worth a miss.
Rated opponentRatedOf(const PlayerRecord& p) { return {p.overall, p.keyPos, false, std::nullopt}; }

// A side's ratings by entry, each read when first asked for.
template <Rated (*read)(const PlayerRecord&)>
class RatedOnce {
public:
    explicit RatedOnce(const TeamState& team) : team_(team) {}

    const Rated& operator()(int e) {
        const std::size_t i = static_cast<std::size_t>(e);
        if ((done_ >> i & 1u) == 0) {
            rated_[i] = read(team_.player(e));
            done_ |= 1u << i;
        }
        return rated_[i];
    }

private:
    const TeamState& team_;
    std::array<Rated, kTeamEntries> rated_;
    std::uint32_t done_ = 0;  // by entry
};

}  // namespace

void z_Matchups(MatchState& s, Side side, std::array<MoveLocks, 2>& locks) {
    // Without a branch per lock, so the loop runs four or eight at a time.
    for (MoveLocks& l : locks) {
        for (int& v : l) v -= static_cast<int>(v > 0);
    }
    TeamState& own = s.team(side);
    const Side oppSide = otherSide(side);
    const TeamState& opp = s.team(oppSide);
    MoveLocks& lock = locks[static_cast<std::size_t>(sideIndex(side))];

    // Both sides' ratings are read once, when a search first needs them:
    // most runs search for nobody.
    RatedOnce<ratedOf> teamMate(own);
    RatedOnce<opponentRatedOf> opponent(opp);

    std::array<Row, kFieldSlots> rows{};
    bool anyMismatch = false;
    for (int slot = 0; slot < kFieldSlots; ++slot) {
        Row& r = rows[static_cast<std::size_t>(slot)];
        r.entry = own.slotEntry(slot).value_or(-1);
        if (r.entry < 0) continue;
        const std::optional<int> o = findOppIndex(s, side, r.entry);
        r.matches = !o || own.player(r.entry).keyPos == opp.player(*o).keyPos;
        anyMismatch |= !r.matches;
    }
    if (!anyMismatch) return;

    std::array<bool, kLineupSlots> noted{};
    for (const Row& row : rows) {
        if (row.entry < 0 || row.matches) continue;
        const int x = row.entry;
        // A locked player is exchanged by no search: it changes nothing.
        if (lock[static_cast<std::size_t>(x)] > 0) continue;
        const Rated& X = teamMate(x);
        const std::optional<int> oi = findOppIndex(s, side, x);
        if (!oi) continue;
        const Rated& O = opponent(*oi);
        if (X.keyPos == O.keyPos) continue;
        const std::optional<SlotGroup> xg = findPos(s, side, x);
        if (!xg || (*xg != SlotGroup::Center && *xg != SlotGroup::Back && *xg != SlotGroup::BackFifty &&
                    *xg != SlotGroup::Ruck)) {
            continue;
        }
        const std::optional<SlotGroup> og = findPos(s, oppSide, *oi);
        if (!og) continue;
        const auto names = fittingNames(*og);

        int best = -1;
        int bestScore = 0;
        for (const Row& cand : rows) {
            const int c = cand.entry;
            if (c < 0) continue;
            const Rated& C = teamMate(c);
            // Both sides leave unavailable players out: an injured player
            // is never brought into a match-up.
            if (C.keyPos != O.keyPos || !C.available) continue;
            int score = 50 + fitPoints(C.preferred, names, 30, 20, 10) + ratingGapPoints(C.overall - O.overall);

            const std::optional<int> o2i = findOppIndex(s, side, c);
            if (o2i) {
                const Rated& O2 = opponent(*o2i);
                const std::optional<SlotGroup> o2g = findPos(s, oppSide, *o2i);
                if (o2g) score += fitPoints(X.preferred, fittingNames(*o2g), 20, 15, 10);
                if (X.keyPos == O2.keyPos) score += 50;
                score += ratingGapPoints(X.overall - O2.overall);
                // The stronger of the two should face the stronger opponent.
                if (O.overall > O2.overall) {
                    if (C.overall > X.overall)
                        score += 30;
                    else if (X.overall > C.overall)
                        score -= 40;
                } else if (O2.overall > O.overall) {
                    if (X.overall > C.overall)
                        score += 30;
                    else if (C.overall > X.overall)
                        score -= 40;
                }
            }
            if (best < 0 || score > bestScore) {
                best = c;
                bestScore = score;
            }
        }
        if (best < 0 || bestScore <= 0) continue;
        if (lock[static_cast<std::size_t>(x)] > 0 || lock[static_cast<std::size_t>(best)] > 0) continue;
        playerSwap(own, x, best);
        noted[static_cast<std::size_t>(x)] = true;
        noted[static_cast<std::size_t>(best)] = true;
    }
    for (int e = 0; e < kLineupSlots; ++e) {
        if (noted[static_cast<std::size_t>(e)]) lock[static_cast<std::size_t>(e)] = kMatchupLock;
    }
}

}  // namespace quendara
