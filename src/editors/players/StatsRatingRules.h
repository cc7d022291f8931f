#pragma once

// The rules that turn a season of match statistics into playing ratings:
// banded statistics, kicking and handball rules and the four play-style
// shares, each with a little random noise.

#include <optional>
#include <string>

#include "data/Position.h"

namespace quendara {

class Random;

// The band tables: a statistic per game to a rating from 37 to 93.
enum class StatBand {
    Crumbs,
    Clearance,
    HitOuts,
    Tackles,
    GoalSense,
    MarkContest,
    MarkUncontest,
    Frees,
    GoalAccuracy,
    Speed,
};

// The rating of the first band the input reaches, without noise.
int bandRating(StatBand band, double x);

// The kicking ratings from metres gained per kick and kick efficiency
// (percent), clamped to 40..92, without noise.
int longKickBase(double kickEfficiency, double disposals, double handballs, double metresGained, double bounces);
int shortKickBase(double kickEfficiency, double disposals, double handballs, double metresGained, double bounces);
// The handball rating from the handball share of disposals, disposal
// efficiency and the preferred position, clamped to 40..94, without noise.
// Disposals must be above 0.
int handballBase(double dispEfficiency, double disposals, double handballs, std::optional<Position> preferredPos);
// The run share from bounces, without noise.
int runPerBase(double bounces);

struct PlayStyle {
    int runPer = 0;
    int hballPer = 0;
    int shortKickPer = 0;
    int longKickPer = 0;
};
// The other three shares from the run share; the handball share is held to
// what the run share leaves, so no kick share is negative. Disposals must
// be above 0.
PlayStyle playStyle(int runPer, double disposals, double handballs, std::optional<Position> preferredPos, bool keyPos);

// One player's statistics as read from the source (per game or totals, as
// the mode says); statistics not mapped read 0.
struct StatLine {
    double disposals = 0, marks = 0, clearances = 0, handballs = 0, tackles = 0, hitOuts = 0, goals = 0, shots = 0,
           points = 0, freesFor = 0, freesAgainst = 0, games = 0, contestMarks = 0, dispEff = 0, kickEff = 0,
           metresGained = 0, bounces = 0;
};

struct ConversionLimits {
    double disposals = 15;  // total disposals must be above it
    double shots = 15;      // goals and points above it give accuracy
    double games = 0;       // games must be above it
    bool totals = false;    // the statistics are season totals, not per game
};

// The new values of the columns a conversion writes; a column left empty
// keeps its stored value.
struct ConvertedRatings {
    std::optional<int> crumbs, clearance, markContest, markUncontest, tack, ho, goalSense, goalAccGrnd, goalAccMark,
        freeKickTend, discipline, longKick, shortKick, hBall, speed;
    PlayStyle style;
};

// nullopt when the player is not converted: no disposals, too few
// disposals or too few games. Draws in the order the ratings are listed.
std::optional<ConvertedRatings> convertStatLine(const StatLine& s, const ConversionLimits& limits,
                                                std::optional<Position> preferredPos, bool keyPos, Random& random);

}  // namespace quendara
