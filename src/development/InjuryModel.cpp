/*
 * Turns an injury table and a run of random draws into the kind, severity and length of an injury,
 * and a length into the potential it costs. getInjury first makes sure through canServe that some
 * kind can meet the limit, then draws until one does, with the days from injuryDays. getReInjury
 * starts from a known kind and uses reInjuryDays instead. Nothing is kept between calls but the
 * state of the caller's Random, so the order of the draws is part of the result.
 */
#include "development/InjuryModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/NumberRules.h"
#include "data/Random.h"
#include "tables/GameTableError.h"

namespace quendara {

namespace {

// The lowest number of days the kind can give at any level; a lower bound
// is enough to tell a table that can never serve maxDays.
double lowestDays(const InjuryKind& kind) {
    // With 20 average days and 2 levels the lowest range starts at 20 - 8, so the result is 12.
    // Flooring both ends keeps it a lower bound when they are fractions.
    const double m = kind.avgDays;
    double lowest = m;
    for (int s = -kind.levels; s <= kind.levels; ++s) {
        if (s == 0) continue;
        const double a = s < 0 ? m + 0.2 * m * s : m + 0.2 * m * (s - 1);
        const double b = s < 0 ? m + 0.2 * m * (s + 1) : m + 0.2 * m * s;
        lowest = std::min({lowest, std::floor(a), std::floor(b)});
    }
    return lowest;
}

bool canServe(const InjuryKind& kind, int maxDays) { return kind.chance >= 1 && lowestDays(kind) <= maxDays; }

}  // namespace

// An average of 20 gives 12 to 16 days at level -2 and 24 to 28 at level 2.
int injuryDays(const InjuryKind& kind, int severity, Random& random) {
    const double m = kind.avgDays;
    const int s = severity;
    if (s < 0) return random.random(m + 0.2 * m * (s + 1), m + 0.2 * m * s);
    if (s > 0) return random.random(m + 0.2 * m * s, m + 0.2 * m * (s - 1));
    return kind.avgDays;
}

int reInjuryDays(const InjuryKind& kind, int severity, Random& random) {
    const double m = kind.avgDays;
    const int s = severity;
    if (s < 0) return random.random(m - 0.2 * m * (s + 1), m - 0.2 * m * s);
    if (s > 0) return random.random(m - 0.2 * m * s, m - 0.2 * m * (s - 1));
    return kind.avgDays;
}

InjuryDraw getInjury(const InjuryTable& table, Random& random, int maxDays) {
    const int n = static_cast<int>(table.kinds.size());
    // Without this check an empty table would reach the position draw with n = 0, and one that
    // cannot serve would run through the whole try limit before failing.
    bool servable = false;
    for (const InjuryKind& k : table.kinds) servable = servable || canServe(k, maxDays);
    if (!servable) {
        throw GameTableError("The injury table has no kind that can be drawn with at most " + std::to_string(maxDays) +
                             " days out.");
    }
    for (int tries = 0; tries < kMaxInjuryDrawTries; ++tries) {
        const int a = random.random(n, 1);
        if (random.random(100, 1) > table.kinds[static_cast<std::size_t>(a - 1)].chance) continue;
        const InjuryKind& kind = table.kinds[static_cast<std::size_t>(a - 1)];
        InjuryDraw d;
        d.kind = a;
        d.severity = random.random(kind.levels, -kind.levels);
        d.days = injuryDays(kind, d.severity, random);
        // The next try draws position, chance and severity afresh. The side is drawn only for an
        // accepted injury.
        if (d.days > maxDays) continue;
        if (kind.sided) {
            d.name = random.random(2, 1) == 1 ? "left " : "right ";
        }
        d.name += kind.name;
        return d;
    }
    throw GameTableError("No injury could be drawn from the injury table in " + std::to_string(kMaxInjuryDrawTries) +
                         " tries.");
}

std::optional<ReInjuryDraw> getReInjury(const InjuryTable& table, int kind, Random& random,
                                        std::optional<int> previousDays) {
    if (kind < 1 || kind > static_cast<int>(table.kinds.size())) return std::nullopt;
    const InjuryKind& k = table.kinds[static_cast<std::size_t>(kind - 1)];
    ReInjuryDraw d;
    d.severity = random.random(k.levels, -k.levels);
    d.days = reInjuryDays(k, d.severity, random);
    // A drawn 12 below the previous length becomes 20 when r is 6 and 13 when r is 9.
    if (previousDays && d.days < *previousDays) {
        const int r = random.random(9, 6);
        d.days = cint(d.days / (r / 10.0));
    }
    return d;
}

PotentialLoss potentialLoss(int days) {
    struct Band {
        double weeks;
        PotentialLoss loss;
    };
    static constexpr Band kBands[] = {{1, {0, 1}},   {3, {0, 2}},   {5, {1, 2}},  {7, {1, 3}},
                                      {10, {2, 4}},  {12, {3, 5}},  {15, {4, 7}}, {18, {4, 8}},
                                      {20, {5, 10}}, {25, {6, 12}}, {30, {8, 15}}};
    // Band ends are inclusive: 21 days is exactly 3 weeks and costs 0 to 2, while 22 days falls in
    // the next band and costs 1 to 2.
    const double weeks = days / 7.0;
    for (const Band& b : kBands) {
        if (weeks <= b.weeks) return b.loss;
    }
    return {8, 17};
}

}  // namespace quendara
