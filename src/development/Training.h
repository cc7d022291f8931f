#pragma once

// A club's weekly training session: each player's intensity and one or two
// categories become Plim points, and the session may injure him or bring
// an old injury back. Also the computer's own choice for a player.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"
#include "data/records/PlayerRecord.h"
#include "data/records/TeamList.h"
#include "development/TrainingFile.h"
#include "tables/InjuryTable.h"

namespace quendara {

class Random;

// Points of one session: 80 x factor on one category, 40 x factor on each
// of two. Any intensity but Low and Med is High.
float intensityFactor(int intensity);

// The upper bound of the session's injury draw at an intensity: Low is the
// safest (chance x factor), High the riskiest (chance / factor).
int injuryChanceBound(int intensity, int injuryChance, int trainingInjuryFactor);

// Adds the points of one choice to the player's Plim members. A category
// of -1 adds nothing; a lone category (second -1) takes the full points.
void addTrainingPoints(PlayerRecord& player, int intensity, int category1, int category2);

// An Injury row the session adds.
struct NewInjuryRow {
    std::string playerName;
    std::string teamName;
    InjuryEntry entry;
};

// The Injury row of an entry a re-injury replaced: closed on `recoverDate`.
struct EndedInjuryRow {
    std::string playerName;
    std::string injuryType;
    double injuryDate = 0;
    double recoverDate = 0;
};

struct TrainingInjuryNews {
    std::string playerName;
    std::string injuryType;
    int days = 0;
    bool reInjury = false;
    // "<name> has injured himself training!" with the injury and days out.
    std::string text() const;
};

struct SessionRules {
    int injuryChance = 160;
    int trainingInjuryFactor = 6;
};

struct SessionOutcome {
    std::vector<NewInjuryRow> newRows;
    std::vector<EndedInjuryRow> endedRows;
    std::vector<TrainingInjuryNews> news;
};

// One player's injury checks at the chance bound: the re-injury scan, then
// a new injury when nothing recurred. Appends to `out` and marks the
// player injured. `today` is training's day.
void trainingInjuryChecks(PlayerRecord& player, int chanceBound, const InjuryTable& table, double today, Random& random,
                          SessionOutcome& out);

// Trains every player of the list (in place) by his choice. A player with
// no choice trains at the default (Low, Back Fifty and Back). A player the
// session injures is marked injured in the choices. Players the club no
// longer has (named in `gone`: retired, or out of contract since the
// roll-over) stay on the list until the new season's lists but train no
// more.
SessionOutcome trainList(TeamListFile& list, TrainingFile& choices, const InjuryTable& table, const SessionRules& rules,
                         double today, Random& random, const std::set<std::string>& gone = {});

// The computer's choice for one player (his record as it stood before this
// week's countdown): Low while any injury still has an effect, else an
// intensity drawn by phase, age and whether he played in the reserves;
// categories drawn from his three positions.
struct AutoChoice {
    std::int16_t intensity = kLowIntensity;
    std::int16_t category1 = 0;
    std::int16_t category2 = kNoCategory;
};
AutoChoice autoTrain_calc(const PlayerRecord& player, SeasonPhase phase, double today, Random& random);

// Whole years from the birth date to `today` as the game counts them:
// calendar month changes over 12, halves up.
int trainingAge(double dob, double today);

}  // namespace quendara
