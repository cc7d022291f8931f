#pragma once

// How a stored match changes the players named in it: potential growth of
// the young, the season form, the medal odds and the development points by
// zone.

#include "data/records/PlayerRecord.h"
#include "match/results/FullTimeKind.h"

namespace quendara {

class Random;

// Age in whole years on 1 January of the season: calendar months from the
// birth month to January, divided by 12, halves up.
int ageAtSeasonStart(double dob, int seasonYear);

// Chance in 100 that a match adds a point of potential; 0 from 24 years or
// above 8 on the overall scale.
int potentialChance(int age, float overall);

// Draws the growth for one player (no draw when the chance is 0).
void growPotential(PlayerRecord& roster, int seasonYear, Random& random);

// kicks + handballs + marks + 3 x goals + 0.25 x hit-outs of the match.
double matchFormPoints(const PlayerRecord& match);

// The form step of a match: the points scaled to 20-minute quarters, then
// banded (-1 .. 2).
double enterSeasonForm(double formPoints, int quarterLength);

// Season form plus the step, kept within -8..8.
float nextSeasonForm(float seasonForm, double step);

// The medal odds after a match with this step: longer after a poor match,
// at most 1000.
double nextMedalOdds(double odds, double step);

// Adds the match minutes by zone and role to the roster copy's Plim
// points: as they are for a season match, twice for finals, half (rounded
// down) for pre-season.
void addPlimPoints(PlayerRecord& roster, const PlayerRecord& match, StoredKind kind);

}  // namespace quendara
