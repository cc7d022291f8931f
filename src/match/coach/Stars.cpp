#include "match/coach/Stars.h"

#include <array>
#include <string>

#include "data/Random.h"
#include "match/coach/CoachSwaps.h"
#include "match/engine/MatchState.h"

namespace quendara {

bool z_StarVal(Random& random, float overall) {
    if (overall < 8) return false;
    const int d = random.random(10, 1);
    if (overall >= 9) return d <= 9;
    if (overall >= 8.5f) return d <= 8;
    return d <= 7;
}

namespace {

// The position a slot group stands for; the bench stands for none. Looked
// up: a switch on the group of every slot is a jump the predictor misses.
constexpr std::array<std::optional<Position>, 7> kGroupPositions = {
    Position::ForwardFifty, Position::Forward, Position::Center, Position::Back,
    Position::BackFifty,    Position::Ruck,    std::nullopt};
static_assert(static_cast<int>(SlotGroup::Ruck) == 5 && static_cast<int>(SlotGroup::Inter) == 6);
std::optional<Position> groupPosition(SlotGroup g) { return kGroupPositions[static_cast<std::size_t>(g)]; }

// A listed position names the group; a stored "Inter" names the bench.
bool namesGroup(const StoredPosition* position, SlotGroup g) {
    if (position == nullptr) return false;
    if (const auto gp = groupPosition(g)) return *position == *gp;
    return position->text() == positionName(g);
}

// No member initialisers: a list's unused places are never read, so they
// are left as they are (candidateOf sets every field).
struct Candidate {
    std::array<const StoredPosition*, 3> pos;  // null for a column left out
    SlotGroup group;
    int entry;
    float overall;
    bool taken;

    // An empty text ends the list as a left-out column does.
    bool ends(std::size_t k) const { return pos[k] == nullptr || pos[k]->text().empty(); }
};

Candidate candidateOf(const PlayerRecord& p, int entry, SlotGroup group) {
    Candidate c;
    c.pos = {&p.preferredPos, nullptr, nullptr};
    if (p.secondaryPos != p.preferredPos) {
        c.pos[1] = &p.secondaryPos;
        if (p.thirdPos != p.secondaryPos) c.pos[2] = &p.thirdPos;
    }
    c.group = group;
    c.entry = entry;
    c.overall = p.overall;
    c.taken = false;
    return c;
}

struct CandidateList {
    std::array<Candidate, kLineupSlots> items;
    std::size_t count = 0;
    void push_back(const Candidate& c) { items[count++] = c; }
    std::size_t size() const { return count; }
    Candidate& operator[](std::size_t i) { return items[i]; }
    Candidate* begin() { return items.data(); }
    Candidate* end() { return items.data() + count; }
};

bool listsGroup(const Candidate& c, SlotGroup g) {
    return namesGroup(c.pos[0], g) || namesGroup(c.pos[1], g) || namesGroup(c.pos[2], g);
}

}  // namespace

void z_Star(TeamState& team, Random& random) {
    // The draws first, one per named player from overall 8, in slot order.
    // Most reviews find no star out of his place, and then nothing moves.
    std::array<bool, kLineupSlots> starred{};
    bool anyCandidate = false;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const std::optional<int> slotted = team.slotEntry(slot);
        if (!slotted) continue;
        const PlayerRecord& p = team.player(*slotted);
        // Below 8 no draw is made: the name is read only of a possible star.
        if (p.overall < 8 || p.name.empty() || !z_StarVal(random, p.overall)) continue;
        starred[static_cast<std::size_t>(slot)] = true;
        const SlotGroup g = slotGroup(slot);
        anyCandidate |= g != SlotGroup::Inter ? !playsPosition(p, *groupPosition(g))
                                              : p.fitness >= p.healthLimit && p.available == -1;
    }
    if (!anyCandidate) return;

    // Fixed lists: a hidden match reviews often and allocates nothing.
    CandidateList stars;
    CandidateList others;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const std::optional<int> slotted = team.slotEntry(slot);
        if (!slotted || team.player(*slotted).name.empty()) continue;
        const int e = *slotted;
        const PlayerRecord& p = team.player(e);
        const bool star = starred[static_cast<std::size_t>(slot)];
        const SlotGroup g = slotGroup(slot);
        const Candidate c = candidateOf(p, e, g);
        if (g != SlotGroup::Inter) {
            if (!playsPosition(p, *groupPosition(g)) && star) {
                stars.push_back(c);
            } else {
                others.push_back(c);
            }
        } else if (p.fitness >= p.healthLimit && p.available == -1 && star) {
            stars.push_back(c);
        } else if (p.available != 0) {
            others.push_back(c);
        }
    }

    for (std::size_t si = 0; si < stars.size(); ++si) {
        if (stars[si].taken) continue;
        const Candidate s = stars[si];  // compared as listed, whatever moves follow
        bool exchanged = false;
        for (std::size_t k = 0; k < 3; ++k) {
            for (std::size_t ti = 0; ti < stars.size(); ++ti) {
                if (ti == si) continue;
                Candidate& t = stars[ti];
                if (t.taken) continue;
                if (t.ends(k)) break;
                if (listsGroup(t, s.group) && namesGroup(s.pos[k], t.group)) {
                    playerSwap(team, s.entry, t.entry);
                    stars[si].taken = true;
                    t.taken = true;
                    exchanged = true;
                }
            }
        }
        if (exchanged) continue;
        for (std::size_t k = 0; k < 3 && !stars[si].taken; ++k) {
            for (Candidate& q : others) {
                if (stars[si].taken) break;
                if (q.taken) continue;
                if (q.ends(k)) break;
                if (namesGroup(s.pos[k], q.group) && q.overall < 8) {
                    playerSwap(team, s.entry, q.entry);
                    stars[si].taken = true;
                    q.taken = true;
                }
            }
        }
    }
}

}  // namespace quendara
