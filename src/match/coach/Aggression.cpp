#include "match/coach/Aggression.h"

#include <cmath>

#include "match/engine/MatchState.h"

namespace quendara {

namespace {

void adjust(PlayerRecord& p, bool adjusted, bool ruck) {
    const double a = p.aggression;
    if (!adjusted || a == 50) {
        p.aggMarkContest = p.markContest;
        p.aggMarkUncontest = p.markUncontest;
        p.aggCrumbs = p.crumbs;
        p.aggDefAir = p.defAir;
        p.aggDefGrnd = p.defGrnd;
        p.aggDefOne = p.defOne;
        return;
    }
    const double k = std::fabs(a - 50) * 0.001;
    if (a > 50) {
        p.aggMarkContest = p.markContest - 5 * k;
        p.aggMarkUncontest = p.markUncontest - 5 * k;
        p.aggCrumbs = p.crumbs - 7 * k;
        p.aggDefAir = static_cast<float>(p.defAir - k);
        p.aggDefGrnd = static_cast<float>(p.defGrnd - k);
        p.aggDefOne = static_cast<float>(p.defOne - k);
    } else {
        const double mark = ruck ? 3 * k : 2 * k;
        p.aggMarkContest = p.markContest + mark;
        p.aggMarkUncontest = p.markUncontest + mark;
        p.aggCrumbs = p.crumbs + 3 * k;
        p.aggDefAir = static_cast<float>(p.defAir + k);
        p.aggDefGrnd = static_cast<float>(p.defGrnd + k);
        p.aggDefOne = static_cast<float>(p.defOne + k);
    }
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

float strengthOf(const PlayerRecord& o, Strength kind) {
    double s = 0;
    switch (kind) {
    case Strength::Crumbs: s = static_cast<double>(o.crumbs) * o.fitness * o.confidence; break;
    case Strength::CrumbsAndMark: {
        const float m = o.keyPos ? o.markContest : o.markUncontest;
        s = (static_cast<double>(o.crumbs) + m) / 2 * o.fitness * o.confidence;
        break;
    }
    case Strength::Ruck: s = (static_cast<double>(o.crumbs) + o.markContest) / 2 * o.fitness * o.confidence; break;
    }
    return static_cast<float>(s);
}

}  // namespace

void setDefaultAggOpp(MatchState& s, Side side) {
    TeamState& own = s.team(side);
    const TeamState& opp = s.team(otherSide(side));
    struct Pass {
        SlotGroup oppGroup;
        Strength strength;
        SlotGroup ownGroup;
    };
    static constexpr Pass kPasses[] = {
        {SlotGroup::Center, Strength::Crumbs, SlotGroup::Center},
        {SlotGroup::Forward, Strength::CrumbsAndMark, SlotGroup::Back},
        {SlotGroup::ForwardFifty, Strength::CrumbsAndMark, SlotGroup::BackFifty},
        {SlotGroup::Ruck, Strength::Ruck, SlotGroup::Ruck},
    };
    double v = 0;  // an empty opponent slot keeps the previous pair's value
    for (const Pass& pass : kPasses) {
        // every own group of the passes is one that is adjusted
        const bool ruck = pass.ownGroup == SlotGroup::Ruck;
        const GroupRange og = groupRange(pass.oppGroup);
        const GroupRange mg = groupRange(pass.ownGroup);
        for (int k = 0; k < og.size && k < mg.size; ++k) {
            if (const std::optional<int> o = opp.slotEntry(og.first + k)) {
                v = getCrumbAgg(strengthOf(opp.player(*o), pass.strength));
            }
            const std::optional<int> m = own.slotEntry(mg.first + k);
            if (!m) continue;
            PlayerRecord& p = own.player(*m);
            // v is a whole number of the table (or 0), which cint keeps
            p.aggression = p.overall > 8 && v > 80 ? 80 : static_cast<int>(v);
            // Every defender plays with the value set for him, not only the
            // centres: the adjusted ratings are what the contests read.
            adjust(p, true, ruck);
        }
    }
}

void setAllDefaultAggression(TeamState& team) {
    for (PlayerRecord& p : team.players) p.aggression = p.defaultAggression;
}

}  // namespace quendara
