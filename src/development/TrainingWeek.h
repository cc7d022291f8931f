#pragma once

// The week's training of every club, and the injury countdown that comes
// with it: a club is counted down and trained once a week, however often a
// kill makes the career redo the task.
//
// The computer's pass over the clubs runs in one transaction over the
// league and player databases: every club's Injury rows and Plim rows, the
// new bytes of its roster file, and a mark saying the club has been counted
// down or trained this week. The Training screen's countdown and session
// are such a step for the user's club alone (the session also lists the
// training file). Only after the commit are the files replaced, and then
// the list of files is cleared. A kill before the commit leaves nothing,
// and the step runs again; a kill after it leaves the list, which is
// written when the career is next loaded (or at the next step), and the
// marks keep every club in it from being counted down or trained twice.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"
#include "data/db/PendingFiles.h"
#include "development/Training.h"

namespace quendara {

class CareerStore;

class Random;

// Points of a step, in order; tests stop the step there.
enum class TrainingPoint { Listed, Committed, FilesWritten };

// The week as the training sees it.
struct TrainingWeek {
    std::filesystem::path rosterFolder;   // the career's lists
    std::filesystem::path seasonDataDb;   // Injury
    std::filesystem::path seasonStatsDb;  // Plim
    std::filesystem::path dataFolder;     // the game's tables (injuries.dat)
    std::vector<std::string> teamNames;   // clubs in 1..n-1
    std::string controlledTeam;
    SeasonPhase phase = SeasonPhase::None;
    std::string weekEvent;
    int round = 0;
    std::vector<std::string> finalsTeams;  // from entry 1
    bool crazySim = false;
    bool simRestOfWeek = false;
    double weekDate = 0;
    int year = 0;
    int weekIndex = 0;
    SessionRules rules;

    std::function<void(int)> progress;        // 0..100
    std::function<void(TrainingPoint)> hook;  // tests only

    double today() const { return weekDate + 2; }  // training's day
    // The career's store, keeping what its steps read; none: read afresh.
    CareerStore* store = nullptr;
};

// No club trains in the Break or the Christmas weeks; in the finals only
// the clubs still in them.
bool clubTrains(const TrainingWeek& week, const std::string& club);
// The club the computer leaves to the Training screen: the user's, in a
// week he trains and no simulation runs. The screen opens exactly then.
bool trainedOnScreen(const TrainingWeek& week, const std::string& club);

struct ClubTrainingReport {
    std::string club;
    bool countedDown = false;  // this call did it
    bool trained = false;
    std::vector<TrainingInjuryNews> injuries;
};

// Every club's countdown, and every club's training where it trains (but
// the one left to the screen). Clubs whose step this week is already done
// are passed over.
std::vector<ClubTrainingReport> ai_train(const TrainingWeek& week, Random& random);
// The countdown alone, for every club the user's too.
std::vector<ClubTrainingReport> countDownEveryClub(const TrainingWeek& week, Random& random);

// Writes the files of a step whose databases committed before the program
// stopped; true when there were any.
bool finishPendingTraining(const std::filesystem::path& seasonDataDb, const std::filesystem::path& rosterFolder);
// The rows finishPendingTraining would write, checked whole; nothing is
// written.
std::vector<PendingRow> checkPendingTraining(const std::filesystem::path& seasonDataDb,
                                             const std::filesystem::path& rosterFolder, const PendingBytesCheck& sound);

// A results row of the user's session: the Plim of each zone before and
// after, in the order BF, B, C, F, FF, R, K, NK.
struct TrainingResultRow {
    std::string name;
    std::array<float, 8> before{};
    std::array<float, 8> after{};
};

struct UserSession {
    bool trained = false;                    // false: the club had already trained this week
    std::vector<TrainingResultRow> results;  // roster order
    std::vector<TrainingInjuryNews> injuries;
};

// The user's club on the screen: its countdown when the screen opens
// (false when it was already counted down this week), and its session at
// "START TRAINING", which also saves the choices to its training file.
bool countDownClub(const TrainingWeek& week, const std::string& club, Random& random);
bool trainedThisWeek(const TrainingWeek& week, const std::string& club);
UserSession trainUserClub(const TrainingWeek& week, const std::string& club, TrainingFile& choices, Random& random);

}  // namespace quendara
