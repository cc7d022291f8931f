/*
 * Scores the named players of a roster, enters each in the piles of the positions he lists, and
 * fills the 22 slots one after another from those piles. selectTeam() makes one Picker, walks
 * slotRules() in order and lets fill() take the best unused entry. A placed name is marked used in
 * every pile, so what a slot gets depends on the slots filled before it. Afterwards the players
 * not picked are scored again with the same inputs and given a reason.
 */
#include "matchday/TeamSelection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/Random.h"

namespace quendara {

namespace {

// Rule A stops at a blank entry (a player not in the pile, score 0) and
// sends the slot to its fallback list; rule B passes over blanks.
enum class Rule : std::uint8_t { A, B };
enum class Choice : std::uint8_t { Single, Paired, Draw };

// Entries are one per roster player, and never fewer than 50, so that a
// short roster still has blanks after its players, as the rule above needs.
constexpr std::size_t kMinPileEntries = 50;

// A default Entry is a blank. Its score of 0 lies above kUsableScore, so a blank counts as a
// candidate and sorts ahead of players with negative scores.
struct Entry {
    int player = 0;  // roster index; 0 is a blank entry
    int score = 0;
    bool used = false;
};

using Piles = std::array<std::vector<Entry>, kPileCount>;

// A Single slot uses only `first`. The rule governs the first choice alone, since the fallback
// list is searched under rule B for every slot.
struct SlotRule {
    int slot;
    Choice choice;
    Pile first;   // single pile, or the non-key pile of a pair or draw
    Pile second;  // the key pile of a pair or draw
    Rule rule;
    std::vector<Pile> fallback;
};

using enum Pile;

const std::vector<Pile> kListM{Fn, Bn, FFn, BFn, Fk, FFk, Bk, BFk, R};
const std::vector<Pile> kListK{BFk, Bk, BFn, Bn, C, Fn, FFn, Fk, FFk, R};
const std::vector<Pile> kListP{FFk, FFn, Fn, Fk, Bk, R, BFk, C, BFn, Bn};
const std::vector<Pile> kListH{BFk, BFn, Bn, Bk, C, Fn, Fk, R, FFn, FFk};
const std::vector<Pile> kListI{BFk, FFk, Fk, Bk, Fn, Bn, FFn, BFn, R, C};

// The slots in the order they are filled. The full forward never comes from
// FFn nor the centre half-forward from Fn.
const std::vector<SlotRule>& slotRules() {
    // The table is built on the first call and copies the kList constants above, so it must not be
    // called before those have been initialised. The order of the rows decides who is still free:
    // slot 0 takes the best FFk before slot 1 compares FFn with what remains of FFk.
    static const std::vector<SlotRule> rules{
        {0, Choice::Single, FFk, FFk, Rule::A, {Fk, Fn, Bk, R, BFk, C, BFn, Bn}},
        {3, Choice::Single, Fk, Fk, Rule::A, {FFk, FFn, Bk, R, BFk, C, BFn, Bn}},
        {8, Choice::Single, C, C, Rule::A, kListM},
        {15, Choice::Single, BFk, BFk, Rule::A, kListK},
        {12, Choice::Single, Bk, Bk, Rule::B, {BFk, Bn, Bk, BFn, C, Fn, Fk, R, FFn, FFk}},
        {17, Choice::Single, R, R, Rule::A, {BFk, FFk, Fk, Bk, Fn, Bn, FFn, BFn, C}},
        {7, Choice::Single, C, C, Rule::A, kListM},
        {9, Choice::Single, C, C, Rule::A, kListM},
        {6, Choice::Single, C, C, Rule::A, kListM},
        {4, Choice::Paired, Fn, Fk, Rule::A, kListP},
        {13, Choice::Single, Bn, Bn, Rule::B, kListH},
        {1, Choice::Paired, FFn, FFk, Rule::A, {Fk, Fn, FFn, FFk, Bk, R, BFk, C, BFn, Bn}},
        {16, Choice::Single, BFn, BFn, Rule::A, kListK},
        {10, Choice::Single, C, C, Rule::A, kListM},
        {2, Choice::Paired, Fn, Fk, Rule::A, kListP},
        {11, Choice::Draw, Bn, Bk, Rule::A, kListH},
        {5, Choice::Paired, Fn, Fk, Rule::A, kListP},
        {14, Choice::Draw, Bn, Bk, Rule::A, kListH},
        {18, Choice::Single, C, C, Rule::A, kListI},
        {19, Choice::Paired, Bn, Bk, Rule::B, kListI},
        {20, Choice::Paired, Fn, Fk, Rule::A, kListI},
        {21, Choice::Single, C, C, Rule::A, kListI},
    };
    return rules;
}

// The pile of a position for a key or non-key player.
Pile pileOf(Position zone, bool key) {
    switch (zone) {
    case Position::ForwardFifty: return key ? FFk : FFn;
    case Position::Forward: return key ? Fk : Fn;
    case Position::Center: return C;
    case Position::Back: return key ? Bk : Bn;
    case Position::BackFifty: return key ? BFk : BFn;
    case Position::Ruck: return R;
    }
    // Reached only by a value outside the enumerators.
    return C;
}

// Because the piles are sorted highest first, the first hit is also the best. With scores 35, 0
// (blank) and -5 and the 35 already used, rule A returns the blank and never reaches the -5, while
// rule B passes over the blank and returns the -5.
std::optional<std::size_t> candidate(const std::vector<Entry>& pile, Rule rule) {
    for (std::size_t i = 0; i < pile.size(); ++i) {
        const Entry& e = pile[i];
        if (e.used || e.score < kUsableScore) continue;
        if (rule == Rule::B && e.player == 0) continue;
        return i;
    }
    return std::nullopt;
}

// Holds the piles and their used marks for one team, so a second pick needs a new Picker. The
// roster is kept by reference and must outlive it.
class Picker {
public:
    Picker(const TeamListFile& roster, const SelectionContext& context) : roster_(roster) {
        // Players are numbered from 1 and entry 0 of the roster is not read. The test for an empty
        // roster keeps the unsigned subtraction from wrapping round.
        const std::size_t players = roster.players.empty() ? 0 : roster.players.size() - 1;
        for (auto& pile : piles_) pile.assign(std::max(players, kMinPileEntries), Entry{});
        for (std::size_t k = 1; k <= players; ++k) {
            const PlayerRecord& p = roster.players[k];
            // A row without a name leaves its entry blank in every pile.
            if (p.name.empty()) continue;
            const int score = cint(selectionScore(scoreInputsOf(p, context.seasonPhase, context.matchDate)));
            const bool key = p.keyPos;
            std::vector<Pile> entered;
            for (const StoredPosition* zone : {&p.preferredPos, &p.secondaryPos, &p.thirdPos}) {
                // A text that names no position enters no pile.
                const auto& position = zone->position();
                if (!position) continue;
                const Pile pile = pileOf(*position, key);
                if (std::find(entered.begin(), entered.end(), pile) != entered.end()) continue;
                entered.push_back(pile);
                // Player k has entry k - 1 in each pile he enters, so two players never meet in
                // one entry. The index stops matching the roster once the piles are sorted below.
                piles_[static_cast<std::size_t>(pile)][k - 1] = Entry{static_cast<int>(k), score, false};
            }
        }
        // Highest first; equal scores keep roster order, blanks among the zeros.
        for (auto& pile : piles_) {
            std::stable_sort(pile.begin(), pile.end(),
                             [](const Entry& a, const Entry& b) { return a.score > b.score; });
        }
    }

    // Tries the slot's first choice, then its fallback list. A blank or missing candidate leaves
    // the name empty, and that is what opens the fallback search. If the list has nobody usable
    // either, the pick is returned empty.
    SlotPick fill(const SlotRule& r, Random& random) {
        SlotPick pick;
        std::optional<Pile> pile;
        std::optional<std::size_t> index;
        switch (r.choice) {
        case Choice::Single:
            pile = r.first;
            index = candidate(entries(r.first), r.rule);
            break;
        case Choice::Draw:
            // One number is drawn for each Draw slot whatever the piles hold, so a team uses two
            // draws, for slot 11 and then slot 14. Moving those rows would change the picks made
            // from the same random sequence.
            pile = random.random(2, 1) == 2 ? r.second : r.first;
            index = candidate(entries(*pile), r.rule);
            break;
        case Choice::Paired: {
            const auto plain = candidate(entries(r.first), r.rule);
            const auto key = candidate(entries(r.second), r.rule);
            // A pile without a candidate counts as 0, the score of a blank. With 40 in Fn and 55
            // in Fk the slot takes the 55 from Fk.
            const int plainScore = plain ? entries(r.first)[*plain].score : 0;
            const int keyScore = key ? entries(r.second)[*key].score : 0;
            // Ties go to the key pile.
            if (plainScore > keyScore) {
                pile = r.first;
                index = plain;
            } else {
                pile = r.second;
                index = key;
            }
            break;
        }
        }
        if (index) {
            Entry& e = entries(*pile)[*index];
            // A blank is used up as well, so the next slot on this pile meets the following entry.
            e.used = true;
            if (e.player != 0) place(pick, *pile, e, false);
        }
        if (pick.name.empty()) {
            for (Pile p : r.fallback) {
                // Rule B keeps blanks from ending the search. The first pile with a usable player
                // wins, not the best score in the list: for slot 0 a 10 in Fk is taken before a 60
                // in Fn.
                if (const auto i = candidate(entries(p), Rule::B)) {
                    place(pick, p, entries(p)[*i], true);
                    break;
                }
            }
        }
        return pick;
    }

private:
    std::vector<Entry>& entries(Pile p) { return piles_[static_cast<std::size_t>(p)]; }

    // Serves both first choice and fallback. The entry belongs to piles_, and the loop below
    // changes only used marks, so the reference stays valid.
    void place(SlotPick& pick, Pile pile, const Entry& e, bool fallback) {
        pick.name = roster_.players[static_cast<std::size_t>(e.player)].name;
        pick.pile = pile;
        pick.fallback = fallback;
        pick.score = e.score;
        // Nobody is placed twice: the name is used in every pile, which also
        // keeps a second player of the same name out of the 22.
        for (auto& other : piles_) {
            for (Entry& x : other) {
                if (x.player != 0 && roster_.players[static_cast<std::size_t>(x.player)].name == pick.name) {
                    x.used = true;
                }
            }
        }
    }

    const TeamListFile& roster_;
    Piles piles_;
};

// The first test that holds gives the reason, so a player who is on the injured list and also
// suspended is reported as injured. A score at the floor or above means he could have been picked
// but others filled the slots.
std::string leftOutReason(const PlayerRecord& p, int score, SeasonPhase seasonPhase) {
    if (score >= kUsableScore) return "Not selected";
    if (p.onInjuredList == -1) return "On the injured list";
    if (p.lineupType == "r" && seasonPhase != SeasonPhase::Pre) return "On the rookie list";
    // Read from the back, so the last report with weeks above 0 is the one named.
    for (auto r = p.reports.rbegin(); r != p.reports.rend(); ++r) {
        if (r->reportWeeks > 0) return "Suspended: " + r->reportType;
    }
    for (auto i = p.injuries.rbegin(); i != p.injuries.rend(); ++i) {
        if (i->injuryEffect > 0) return "Injured: " + i->injuryType;
    }
    // Outside a career the score ignores availability, so it cannot be the reason there.
    if (p.available == 0 && seasonPhase != SeasonPhase::None) return "Not fit for selection";
    return "Rating and form too low";
}

}  // namespace

const char* pileCode(Pile pile) {
    // Indexed by the enum's value, so the texts must stay in the order of Pile.
    static constexpr const char* kCodes[] = {"FFk", "FFn", "Fk", "Fn", "C", "Bk", "Bn", "BFk", "BFn", "R"};
    return kCodes[static_cast<std::size_t>(pile)];
}

int selectionAge(double dob, double matchDate) {
    const CivilDate born = civilFromOle(dob);
    const CivilDate at = civilFromOle(matchDate);
    const int months = (at.y * 12 + at.m) - (born.y * 12 + born.m);
    return static_cast<int>(std::floor(months / 12.0 + 0.5));
}

int formPoints(float form) {
    // Form moves in half steps: a form between two whole numbers takes the
    // step of the whole number above it, and the +20 of 6 runs up to 8, so
    // better form never scores less.
    if (form <= -8) return -40;
    // The tests run upwards and the first true one decides: -7 misses the step above and scores
    // -25, and 2.5 passes 2 and scores 10 at the step of 3.
    if (form <= -6) return -25;
    if (form <= -4) return -15;
    if (form <= -3) return -10;
    if (form <= -2) return -5;
    if (form <= -1) return -2;
    if (form <= 0) return 0;
    if (form <= 1) return 2;
    if (form <= 2) return 5;
    if (form <= 3) return 10;
    if (form <= 4) return 15;
    if (form < 8) return 20;
    return 25;
}

// Injuries do not add up. With effects 35, 12 and 0 in list order, the last one above 0 is 12 and
// the result is -20.
int injuryPoints(const PlayerRecord& player) {
    for (auto i = player.injuries.rbegin(); i != player.injuries.rend(); ++i) {
        if (i->injuryEffect > 0) {
            const float effect = i->injuryEffect;
            if (effect >= 30) return -40;
            if (effect >= 20) return -30;
            if (effect >= 10) return -20;
            return -15;
        }
    }
    return 0;
}

// The rating dominates: in the regular season a fit player of overall 6.5 and form 3 scores 65 +
// 10 = 75, and an injury of effect 12 brings him to 55. With overall at most 10, the rest cannot
// lift a score past 145, so one deduction of 500 is enough to put a player under kUsableScore.
double selectionScore(const ScoreInputs& in) {
    const bool career = in.seasonPhase != SeasonPhase::None;
    double score = 0;
    if (!in.available && career) score -= 500;
    if (in.seasonPhase == SeasonPhase::Pre) {
        const int age = selectionAge(in.dob, in.matchDate);
        // An age of 19 earns 20 points, 20 to 23 earns 10, 24 to 27 earns 5, and 28 or more earns
        // nothing.
        score += age < 20 ? 20 : age < 24 ? 10 : age < 28 ? 5 : 0;
    }
    // Rookies can be picked only in the pre-season; outside a career they take this deduction too.
    if (in.lineupType == "r" && in.seasonPhase != SeasonPhase::Pre) score -= 500;
    if (in.onInjuredList) score -= 500;
    score += in.injuryPoints;
    if (career) score += formPoints(in.form);
    score += 10.0 * static_cast<double>(in.overall);
    return score;
}

ScoreInputs scoreInputsOf(const PlayerRecord& player, SeasonPhase seasonPhase, double matchDate) {
    ScoreInputs in;
    in.seasonPhase = seasonPhase;
    in.matchDate = matchDate;
    in.dob = player.dob;
    in.form = player.seasonForm;
    // Availability is true for any value but 0, whereas the injured list counts only when the
    // field is exactly -1.
    in.available = player.available != 0;
    in.overall = player.overall;
    in.lineupType = player.lineupType;
    in.onInjuredList = player.onInjuredList == -1;
    in.injuryPoints = injuryPoints(player);
    return in;
}

LineupNames TeamSelection::names() const {
    LineupNames n;
    for (std::size_t i = 0; i < n.size(); ++i) n[i] = lineSlots[i].name;
    return n;
}

std::array<std::string, kLineupSlots - kFieldSlots> TeamSelection::bench() const {
    std::array<std::string, kLineupSlots - kFieldSlots> b;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = lineSlots[kFieldSlots + i].name;
    return b;
}

std::vector<int> TeamSelection::emptySlots() const {
    std::vector<int> empty;
    for (int i = 0; i < kLineupSlots; ++i) {
        if (lineSlots[static_cast<std::size_t>(i)].name.empty()) empty.push_back(i);
    }
    return empty;
}

TeamSelection selectTeam(const TeamListFile& roster, const SelectionContext& context, Random& random) {
    Picker picker(roster, context);
    TeamSelection selection;
    for (const SlotRule& r : slotRules()) {
        // Stored by slot number, not by filling order, so lineSlots reads 0 to 21 although slot 0
        // is followed by slot 3.
        selection.lineSlots[static_cast<std::size_t>(r.slot)] = picker.fill(r, random);
    }
    const LineupNames picked = selection.names();
    for (std::size_t k = 1; k < roster.players.size(); ++k) {
        const PlayerRecord& p = roster.players[k];
        // Compared by name, so a namesake of a picked player is not listed as left out.
        if (p.name.empty() || std::find(picked.begin(), picked.end(), p.name) != picked.end()) continue;
        const int score = cint(selectionScore(scoreInputsOf(p, context.seasonPhase, context.matchDate)));
        selection.leftOut.push_back({p.name, score, leftOutReason(p, score, context.seasonPhase)});
    }
    return selection;
}

}  // namespace quendara
