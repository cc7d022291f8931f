#include "match/coach/Aggression.h"

#include <cmath>

#include "match/engine/MatchState.h"

namespace quendara {

namespace {

// The adjusted values of a defender, without a branch on the side of 50 he
// stands: the coach sets them from the opponents, and no predictor learns
// them. At 50 the step is -0, and x + -0 is x to the bit: the plain values.
void adjustDefender(PlayerRecord& p, bool ruck) {
    const double a = p.aggression;
    const double k = std::fabs(a - 50) * 0.001;
    const bool tighter = a >= 50;
    const double mark = (tighter ? -5 : ruck ? 3 : 2) * k;
    const double crumbs = (tighter ? -7 : 3) * k;
    const double def = tighter ? -k : k;
    p.aggMarkContest = p.markContest + mark;
    p.aggMarkUncontest = p.markUncontest + mark;
    p.aggCrumbs = p.crumbs + crumbs;
    p.aggDefAir = static_cast<float>(p.defAir + def);
    p.aggDefGrnd = static_cast<float>(p.defGrnd + def);
    p.aggDefOne = static_cast<float>(p.defOne + def);
}

void adjust(PlayerRecord& p, bool adjusted, bool ruck) {
    if (adjusted) {
        adjustDefender(p, ruck);
        return;
    }
    p.aggMarkContest = p.markContest;
    p.aggMarkUncontest = p.markUncontest;
    p.aggCrumbs = p.crumbs;
    p.aggDefAir = p.defAir;
    p.aggDefGrnd = p.defGrnd;
    p.aggDefOne = p.defOne;
}

}  // namespace

void calcAgression(PlayerRecord& p, std::string_view posSelected) {
    const bool ruck = posSelected == "Ruck";
    adjust(p, ruck || posSelected == "Center" || posSelected == "Back" || posSelected == "Back Fifty", ruck);
}

void calcAgression(TeamState& team, std::string_view nameSelected, std::string_view posSelected) {
    const int entry = team.findEntry(nameSelected);
    if (entry < 0) return;
    calcAgression(team.player(entry), posSelected);
}

double getCrumbAgg(float aCrumb) {
    // The strength is a single; the bounds are exact decimals, so a single
    // holding 3.3 (just below it) falls in the band under 3.3.
    const double c = aCrumb;
    if (c <= 3.0) return 30;
    // The bands go up by 5 from 35 to 100 at these bounds: counting the
    // bounds passed is the first band below which c falls, without a
    // branch per band (a strength that is no number passes them all).
    static constexpr double kBounds[] = {3.1, 3.2, 3.3, 3.55, 3.6, 3.65, 3.7, 3.75, 3.8, 3.85, 3.9, 3.95, 4.0};
    int passed = 0;
    for (const double b : kBounds) passed += !(c < b);
    return 35 + 5 * passed;
}

namespace {

enum class Strength { Crumbs, CrumbsAndMark, Ruck };

template <Strength kind>
float strengthOf(const PlayerRecord& o) {
    double s = 0;
    if constexpr (kind == Strength::Crumbs) {
        s = static_cast<double>(o.crumbs) * o.fitness * o.confidence;
    } else if constexpr (kind == Strength::CrumbsAndMark) {
        const float m = o.keyPos ? o.markContest : o.markUncontest;
        s = (static_cast<double>(o.crumbs) + m) / 2 * o.fitness * o.confidence;
    } else {
        s = (static_cast<double>(o.crumbs) + o.markContest) / 2 * o.fitness * o.confidence;
    }
    return static_cast<float>(s);
}

// One pass: the own group's defenders against the opponent group's players,
// slot by slot. `v` carries over: an empty opponent slot keeps the previous
// pair's value.
template <SlotGroup oppGroup, Strength strength, SlotGroup ownGroup>
void setPass(TeamState& own, const TeamState& opp, double& v) {
    constexpr bool ruck = ownGroup == SlotGroup::Ruck;
    constexpr GroupRange og = groupRange(oppGroup);
    constexpr GroupRange mg = groupRange(ownGroup);
    for (int k = 0; k < og.size && k < mg.size; ++k) {
        if (const std::optional<int> o = opp.slotEntry(og.first + k)) {
            v = getCrumbAgg(strengthOf<strength>(opp.player(*o)));
        }
        const std::optional<int> m = own.slotEntry(mg.first + k);
        if (!m) continue;
        PlayerRecord& p = own.player(*m);
        // v is a whole number of the table (or 0), which cint keeps
        p.aggression = p.overall > 8 && v > 80 ? 80 : static_cast<int>(v);
        // Every defender plays with the value set for him, not only the
        // centres: the adjusted ratings are what the contests read.
        adjustDefender(p, ruck);
    }
}

}  // namespace

void setDefaultAggOpp(MatchState& s, Side side) {
    TeamState& own = s.team(side);
    const TeamState& opp = s.team(otherSide(side));
    double v = 0;
    setPass<SlotGroup::Center, Strength::Crumbs, SlotGroup::Center>(own, opp, v);
    setPass<SlotGroup::Forward, Strength::CrumbsAndMark, SlotGroup::Back>(own, opp, v);
    setPass<SlotGroup::ForwardFifty, Strength::CrumbsAndMark, SlotGroup::BackFifty>(own, opp, v);
    setPass<SlotGroup::Ruck, Strength::Ruck, SlotGroup::Ruck>(own, opp, v);
}

void setAllDefaultAggression(TeamState& team) {
    for (PlayerRecord& p : team.players) p.aggression = p.defaultAggression;
}

}  // namespace quendara
