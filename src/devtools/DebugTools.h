#pragma once

// The developer's one-off repairs behind the debug form's buttons. Each
// works on the database it is given in one transaction: a failure changes
// nothing and throws a GameError saying what failed.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quendara {

class Database;
class Random;
class SqlValue;

namespace debugtools {

// Leadership by career games; nothing for no games count or a negative one.
std::optional<int> leadershipForGames(std::optional<std::int64_t> games);

struct KickShares {
    int longPer = 0;
    int shortPer = 0;
    int hballPer = 0;
    int runPer = 0;
};
// New kick, handball and run shares from a season's kicks and disposals;
// nothing under 60 disposals or without kick shares to split.
std::optional<KickShares> kickHballShares(double kicks, double disposals, double longPer, double shortPer,
                                          double runPer);

// An old tendency (-0.5..0.5) as a code; a value outside that, or none, stays.
std::optional<std::int16_t> oldImprToCode(const SqlValue& value);

struct ImprRow {
    std::optional<double> potential;
    std::optional<int> height;
    std::optional<bool> key;  // "key pos"
    std::string preferred, secondary, third;
};
// impr_r, impr_bf, impr_b, impr_c, impr_f, impr_ff, impr_k, impr_nk; an entry
// left empty keeps its stored code.
std::array<std::optional<std::int16_t>, 8> freshImprCodes(const ImprRow& row, Random& random);

// A roster list's seasonStats.mdb.
int calcLeadership(Database& list);
int calcOverall(Database& list);
int swapNames(Database& list);
int convertImprRatings(Database& list);
int convertImprRatings2(Database& list, Random& random);
// Shares from careerStats' [2004]; returns the players changed.
int setKickHballRatio(Database& list, Database& careerStats);

// careerStats.mdb: empty rounds of every player of [2006] take the round
// after the last one above them.
int findNullRounds(Database& careerStats);
// The names of [2006] into the names database (made when missing).
int addToNameDatabase(Database& careerStats, const std::filesystem::path& namesDb);

// The chosen player of the list folder: his crumbs set to 3.68 in his club's
// roster file.
void playerSaveTest(const std::filesystem::path& listFolder, const std::string& club, const std::string& name);
// Milliseconds for 201 reads of his single-player file <list>/<club>/<name>.qzp
// (none when the list holds no such file), 201 reads of him from his club's
// roster file, and 201 searches of the list read once. Every read takes the
// file's bytes through `readFile` and decodes them: the lists the game keeps
// decoded between reads are not what is timed.
struct LoadTimes {
    std::filesystem::path playerFile;
    std::optional<double> playerFileReads;
    double fileReads = 0;
    double listSearches = 0;
};
using FileReader = std::function<std::vector<std::uint8_t>(const std::filesystem::path&)>;
LoadTimes playerLoadTest(const std::filesystem::path& listFolder, const std::string& club, const std::string& name,
                         const FileReader& readFile);
LoadTimes playerLoadTest(const std::filesystem::path& listFolder, const std::string& club, const std::string& name);

}  // namespace debugtools
}  // namespace quendara
