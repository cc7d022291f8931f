#pragma once

// A player's contract mood from week to week, the alternative mood model of
// the developer tools, and his odds for the league medal.

#include <string>

#include "data/SeasonPhase.h"

namespace quendara {

class Random;

// The mood texts, index 0..6.
inline constexpr int kMoodWaiting = 6;  // "Already Waiting on New Contract"
const char* moodText(int mood);

// The week a mood update is worked out for. seasonPercent is how far the
// season has gone; an update sets it, and in "Pre" keeps the last value.
struct MoodWeek {
    SeasonPhase phase = SeasonPhase::None;
    int currentRound = 0;
    int seasonLength = 0;
    int seasonPercent = 0;
};

// Weight of the "Desperate to Sign" chance by overall x 10: better players
// are less likely to become desperate.
double getMoodWeight(int overall10);

// The new mood of a player (contract and pending contract in years).
int updateMood(int mood, int overall10, int contract, double salary, int pendingContract, int ladderPosition,
               const std::string& lineupType, MoodWeek& week, Random& random);

// The mood index 0..5 of the largest weight, the lowest on ties.
int calcMood(int contract, int pendingContract, int overall10, int ladderPosition, SeasonPhase phase, int currentRound,
             int seasonLength);

// Medal odds; overall is the stored 10..99 value. Never above 1001, and a
// price of 0 or below (a long suspension) is the longest price too.
inline constexpr double kLongestOdds = 1001;
double getVorlaneOdds(int overall, int games, int suspensionPenalty, int disp, int marks, int goals, int ho, int clear,
                      int win, int tack, SeasonPhase phase, int currentRound, int seasonLength);

}  // namespace quendara
