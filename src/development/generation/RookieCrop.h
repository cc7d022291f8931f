#pragma once

// The season's crop of 200 draft prospects: made whole in memory (players,
// scouting reports, every club's ranking), then written in one go, so a
// failure leaves last season's crop and rankings as they were.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/db/PendingFiles.h"
#include "data/records/TeamList.h"
#include "development/generation/NameDraws.h"
#include "development/generation/RookieProfile.h"
#include "development/generation/RookieReport.h"

namespace quendara {

class Random;
class Database;
struct ScoutingPhrases;

inline constexpr int kRookieCropSize = 200;

struct RookieCropRequest {
    std::filesystem::path dataFolder;     // the game folder's data/: names, towns, scouting phrases
    std::filesystem::path rosterPath;     // the career's lists; the crop goes to rookies/
    std::filesystem::path seasonStatsDb;  // the career's seasonStats.mdb
    std::filesystem::path historyDb;      // the career's playerHistory.mdb
    int seasonYear = 0;
    std::vector<std::string> clubs;  // every club that ranks the crop
    int homeStateBonus = 12;
    // Developer tools only: every rookie also gets a Ratings and a Plim row.
    bool addToDatabase = false;
    std::function<void(int percent)> progress;
};

struct ClubRanking {
    std::string club;
    ProspectRanking ranking;
};

struct RookieCrop {
    std::vector<CropEntry> entries;  // crop order
    TeamListFile list;               // blank element 0, then the 200 rookies
    std::vector<ClubRanking> rankings;
};

// Draws a crop and every club's ranking; reads the name lists, location
// tables, phrases and the names already taken, writes nothing. Throws a
// GameError naming what failed (among them the name lists when they run out
// of unused names).
RookieCrop makeRookieCrop(const RookieCropRequest& request, Random& random);

// Replaces the crop file rookies/rookies_List.qzp (the folder is made when
// missing; other .qzp files there are removed) and the prospect board of
// every club record, and with addToDatabase adds the Ratings and Plim rows
// in one transaction. Every club record is read and every file staged before
// the first one is replaced. With addToDatabase the files are listed in the
// rows' transaction and written after its commit.
void storeRookieCrop(const RookieCropRequest& request, const RookieCrop& crop);

// Writes the files of a crop whose rows committed before the program
// stopped; true when there were any. Called when a career is opened.
bool finishPendingRookieCrop(const std::filesystem::path& rosterPath, const std::filesystem::path& seasonStatsDb);
// The rows finishPendingRookieCrop would write, checked whole; nothing is
// written.
std::vector<PendingRow> checkPendingRookieCrop(const std::filesystem::path& rosterPath,
                                               const std::filesystem::path& seasonStatsDb,
                                               const PendingBytesCheck& sound);

// One rookie made by the rules: tier -1 draws it as the crop does; without
// phrases he gets no scouting report. plimOut: r, bf, b, c, f, ff, k, nk.
PlayerRecord makeRookie(const RookieRules& rules, const std::string& firstName, const std::string& surname,
                        int seasonYear, int tier, const LocationTables& locations, const ScoutingPhrases* phrases,
                        Random& random, std::array<int, 8>& plimOut);

// His Ratings row (team = the year, lineupType "rd") and Plim row; the
// caller holds the transaction.
void addRookieRows(Database& db, const RookieRules& rules, const PlayerRecord& p, const std::array<int, 8>& plim,
                   int seasonYear);

// A prospect's true rating on the board's scale: his overall x 10, rounded.
int rookieTrueValue(const PlayerRecord& p);

// makeRookieCrop then storeRookieCrop.
RookieCrop generateRookieCrop(const RookieCropRequest& request, Random& random);

}  // namespace quendara
