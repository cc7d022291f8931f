/*
 * Runs a training session over a team list and picks sessions for players without a choice of
 * their own. For each player trainList looks up his choice, adds points through addTrainingPoints,
 * then lets trainingInjuryChecks draw for a recurring or a new injury. The player records are
 * changed in place, while the rows and news to pass on gather in one SessionOutcome.
 * autoTrain_calc stands apart: it only reads a player and returns an intensity and categories.
 */
#include "development/Training.h"

#include <algorithm>
#include <cmath>

#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "development/InjuryModel.h"

namespace quendara {

// A value that is neither low nor medium counts as high.
float intensityFactor(int intensity) {
    if (intensity == kLowIntensity) return 0.1f;
    if (intensity == kMedIntensity) return 0.3f;
    return 0.5f;
}

// The result is the top of a roll that must come out at or below a small gate, so a larger bound
// means fewer injuries. With injuryChance 100 and factor 2 the bounds are 200, 100 and 50 from low
// to high.
int injuryChanceBound(int intensity, int injuryChance, int trainingInjuryFactor) {
    if (intensity == kLowIntensity) return injuryChance * trainingInjuryFactor;
    if (intensity == kMedIntensity) return injuryChance;
    return trainingInjuryFactor == 0 ? injuryChance : cint(static_cast<double>(injuryChance) / trainingInjuryFactor);
}

namespace {

// The zone member and the key or non-key member a category feeds.
void addCategory(PlayerRecord& p, int category, float points) {
    // Categories 0 to 4 feed the non-key points and 5 to 9 the key points, each together with one
    // zone. Center appears only as non-key and ruck only as key.
    switch (category) {
    case 0:
        p.plimBF += points;
        p.plimNK += points;
        break;
    case 1:
        p.plimB += points;
        p.plimNK += points;
        break;
    case 2:
        p.plimC += points;
        p.plimNK += points;
        break;
    case 3:
        p.plimF += points;
        p.plimNK += points;
        break;
    case 4:
        p.plimFF += points;
        p.plimNK += points;
        break;
    case 5:
        p.plimBF += points;
        p.plimK += points;
        break;
    case 6:
        p.plimB += points;
        p.plimK += points;
        break;
    case 7:
        p.plimF += points;
        p.plimK += points;
        break;
    case 8:
        p.plimFF += points;
        p.plimK += points;
        break;
    case 9:
        p.plimR += points;
        p.plimK += points;
        break;
    default: break;
    }
}

void losePotential(PlayerRecord& p, int days, Random& random) {
    const PotentialLoss loss = potentialLoss(days);
    // A loss of 22 days costs 1 or 2 points, and the result never goes below the floor.
    p.potential = std::max(kPotentialFloor, p.potential - random.random(loss.high, loss.low));
}

void markInjured(PlayerRecord& p) {
    p.injured = -1;
    p.available = 0;
}

}  // namespace

void addTrainingPoints(PlayerRecord& player, int intensity, int category1, int category2) {
    const float factor = intensityFactor(intensity);
    // Medium intensity gives 24 points to a single category or 12 to each of two. The second
    // addCategory call relies on kNoCategory lying outside 0 to 9, where nothing is added.
    const float points = category2 == kNoCategory ? 80 * factor : 40 * factor;
    addCategory(player, category1, points);
    addCategory(player, category2, points);
}

std::string TrainingInjuryNews::text() const {
    return playerName + (reInjury ? " has re-injured himself training!" : " has injured himself training!") +
           "\r\nInjury: " + injuryType + "\r\nEst Days Out: " + std::to_string(days);
}

void trainingInjuryChecks(PlayerRecord& p, int bound, const InjuryTable& table, double today, Random& random,
                          SessionOutcome& out) {
    if (p.injuries.empty()) p.injuries.emplace_back();  // the blank element 0
    // The gate: how easily an injury comes, from the last entry examined.
    int gate = 1;
    for (std::size_t i = 1; i < p.injuries.size(); ++i) {
        // A copy, because the entry is changed and the vector may reallocate before the old values
        // are used for the ended row.
        const InjuryEntry old = p.injuries[i];
        // An entry already replaced by a re-injury neither recurs nor sets the gate.
        if (old.injuryEffect <= -20) continue;
        gate = old.injuryEffect >= 20 ? 4 : old.injuryEffect >= 10 ? 3 : 2;
        if (random.random(bound, 1) > gate) continue;
        // Passes injTend times in 100.
        if (p.injTend < random.random(100, 1)) continue;
        const bool recurs =
            random.random(10, 1) >= 4 && old.injuryRecoverDate - old.injuryDate > 21 && old.injuryIndex >= 1;
        // The search ends here, not just this entry: the player goes on to the new-injury draws
        // with the gate of this entry.
        if (!recurs) break;
        // Training passes the new entry's own days, still 0: only a length
        // drawn below 0 is stretched.
        const auto again = getReInjury(table, old.injuryIndex, random, 0);
        if (!again) break;
        InjuryEntry e;
        e.injuryLength = static_cast<std::int16_t>(again->days);
        e.injuryLengthStart = e.injuryLength;
        e.injuryDate = today;
        e.injuryEffect = 100;
        e.injuryRecoverDate = kEmptyDate;
        e.injuryType = old.injuryType;
        e.injuryIndex = old.injuryIndex;
        // Together with the skip at the top of the loop this keeps the old entry from recurring
        // again next to its successor.
        p.injuries[i].injuryEffect = -20;  // replaced by the re-injury
        p.injuries[i].injuryRecoverDate = today;
        p.injuries.push_back(e);
        markInjured(p);
        losePotential(p, again->days, random);
        out.endedRows.push_back({p.name, old.injuryType, old.injuryDate, today});
        out.newRows.push_back({p.name, p.team, e});
        out.news.push_back({p.name, e.injuryType, again->days, true});
        // One call gives a player at most one injury.
        return;
    }
    if (random.random(bound, 1) > gate) return;
    if (p.injTend < random.random(100, 1)) return;
    // Lets 46 in 100 through. With bound 100, gate 1 and injTend 50, a new injury comes in 0.01 *
    // 0.5 * 0.46 = 0.23 percent of calls.
    if (random.random(100, 1) <= 54) return;
    // The limit of 1000 days also keeps the length within the 16-bit field.
    const InjuryDraw d = getInjury(table, random, 1000);
    InjuryEntry e;
    e.injuryLength = static_cast<std::int16_t>(d.days);
    e.injuryLengthStart = e.injuryLength;
    e.injuryDate = today;
    e.injuryEffect = 100;
    e.injuryRecoverDate = kEmptyDate;
    e.injuryType = d.name;
    // The 1-based table position, which getReInjury needs if this injury recurs.
    e.injuryIndex = static_cast<std::int16_t>(d.kind);
    p.injuries.push_back(e);
    markInjured(p);
    losePotential(p, d.days, random);
    out.newRows.push_back({p.name, p.team, e});
    out.news.push_back({p.name, e.injuryType, d.days, false});
}

SessionOutcome trainList(TeamListFile& list, TrainingFile& choices, const InjuryTable& table, const SessionRules& rules,
                         double today, Random& random, const std::set<std::string>& gone) {
    SessionOutcome out;
    // Element 0 of the list is not trained.
    for (std::size_t j = 1; j < list.players.size(); ++j) {
        PlayerRecord& p = list.players[j];
        if (p.name.empty() || gone.count(p.name) > 0) continue;
        // Without a stored choice the player trains lightly in categories 0 and 1, for 4 points
        // each.
        std::int16_t intensity = kLowIntensity;
        std::int16_t a = 0;
        std::int16_t b = 1;
        const auto at = choices.find(p.name);
        if (at) {
            intensity = choices.intensity[*at];
            a = choices.category1[*at];
            b = choices.category2[*at];
        }
        addTrainingPoints(p, intensity, a, b);
        // The checks return nothing, so growth of the news list shows that this player was hurt.
        const std::size_t before = out.news.size();
        trainingInjuryChecks(p, injuryChanceBound(intensity, rules.injuryChance, rules.trainingInjuryFactor), table,
                             today, random, out);
        if (at && out.news.size() > before) choices.injured[*at] = -1;
    }
    return out;
}

int trainingAge(double dob, double today) {
    const CivilDate from = civilFromOle(dob);
    const CivilDate to = civilFromOle(today);
    const int months = (to.y - from.y) * 12 + (to.m - from.m);
    // Counts calendar months without the day and rounds halves up: 234 months is 19.5 and gives
    // 20, 246 is 20.5 and gives 21, where rounding to even would give 20.
    return static_cast<int>(std::floor(months / 12.0 + 0.5));
}

namespace {

int categoryOfDraw(const PlayerRecord& p, int draw) {
    // The caller draws 0 to 100, so 51 values lead to the preferred position, 30 to the second and
    // 20 to the third.
    const StoredPosition& zone = draw <= 50 ? p.preferredPos : draw <= 80 ? p.secondaryPos : p.thirdPos;
    return getTrainingCategory(zone.position(), p.keyPos);
}

}  // namespace

AutoChoice autoTrain_calc(const PlayerRecord& p, SeasonPhase phase, double today, Random& random) {
    AutoChoice c;
    const bool hurt =
        std::any_of(p.injuries.begin(), p.injuries.end(), [](const InjuryEntry& e) { return e.injuryEffect > 0; });
    // A player with an injury still in effect keeps the default intensity, and no intensity draw
    // is spent on him.
    if (!hurt) {
        int low = 1;
        int med = 3;
        int high = 2;
        switch (phase) {
        case SeasonPhase::Off:
            med += 2;
            high += 4;
            break;
        case SeasonPhase::Pre:
            med += 2;
            high += 3;
            break;
        case SeasonPhase::Season: med += 1; break;
        case SeasonPhase::Finals:
            low += 3;
            med += 1;
            break;
        default: break;
        }
        // Without two valid dates he is weighted as a 25-year-old.
        const int age = isValidOle(p.dob) && isValidOle(today) ? trainingAge(p.dob, today) : 25;
        if (age < 20) {
            med += 2;
            high += 3;
        } else if (age <= 25) {
            med += 2;
        } else if (age <= 29) {
            low += 1;
            med += 2;
        } else {
            low += 2;
            med += 1;
        }
        if (p.lastReserveGames[0] != "DNP") high += 2;
        const int r = random.random(low + med + high, 0);
        // In season, at 22 and with a last reserve entry other than DNP, the weights are 1, 6 and
        // 4: r runs from 0 to 11, 0 is low, 1 to 6 medium and the rest high.
        c.intensity = r < low ? kLowIntensity : r < low + med ? kMedIntensity : kHighIntensity;
    }
    const int first = categoryOfDraw(p, random.random(100, 0));
    const int second = categoryOfDraw(p, random.random(100, 0));
    c.category1 = static_cast<std::int16_t>(first);
    // A repeated category is dropped, and addTrainingPoints then gives the first one the full
    // share.
    c.category2 = static_cast<std::int16_t>(second == first ? kNoCategory : second);
    return c;
}

}  // namespace quendara
