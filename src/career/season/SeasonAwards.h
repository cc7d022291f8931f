#pragma once

// The league's end-of-season awards: the team of the year, the media's best
// player, mark and goal of the year, the disposal and goal leaders, the
// coach of the year and the rising star. Judged once a season, in the week
// off before the finals, into the season and coach records.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/files/ArchiveHash.h"

namespace quendara {

class CareerStore;
class Database;
class Random;
struct CoachRecord;
struct SeasonRecord;

inline constexpr int kTeamOfYearSize = 22;

// One row of the team-of-the-year pass: a player by his media votes.
struct TeamOfYearCandidate {
    std::string team;
    std::string name;
    int votes = 0;
    std::string preferredPos;
    bool keyPos = false;
};

struct TeamOfYear {
    std::array<std::string, kTeamOfYearSize> names;  // in the stored entry order
    int userCount = 0;                               // how many play for the user's club
};

// Places the candidates, most votes first, into the six position groups.
TeamOfYear pickAllAustralian(const std::vector<TeamOfYearCandidate>& byVotes, const std::string& userClub);
// The candidates of a season database, most media votes first.
std::vector<TeamOfYearCandidate> teamOfYearCandidates(Database& seasonStats);

// Coach of the year points of a club by its rating and win percentage.
int coachOfYearPoints(double clubRating, double winPercentage);

struct CoachOfYearClub {
    std::string club;
    int wins = 0;
    int played = 0;
    double clubRating = 0;
};
// The club with the most points; equal points go to the club listed first.
// Empty when there are no clubs.
std::string pickCoachOfYear(const std::vector<CoachOfYearClub>& clubs);

// The games of every player an archived season lists: the rows of his game
// table (none without one), by his name without regard to case, as the
// archive's names and tables are compared.
class ArchivedGames {
public:
    explicit ArchivedGames(Database& archive);
    // Games by name, the names folded as `games` folds them.
    explicit ArchivedGames(const std::map<std::string, int>& byFoldedName);
    // 0 for a name the archive does not list.
    int games(const std::string& name) const;
    std::map<std::string, int> byFoldedName() const;

private:
    // Held end to end rather than as a map: a career keeps every year's,
    // and a long one has thirty.
    struct Entry {
        std::uint32_t end;  // of the name in names_, which starts where the one before ends
        std::int32_t games;
    };
    std::string names_;
    std::vector<Entry> entries_;  // in the names' order
};

// An archive's games as kept beside it (`<year>Games.dat`), with the size
// and a hash of the archive's bytes they were read from: a new process then
// need not open every archive, each with its hundreds of tables, to judge
// one award, and a summary still tells its own archive after a copy.
struct ArchivedGamesSummary {
    std::uint64_t archiveSize = 0;
    std::uint64_t archiveHash = 0;
    ArchivedGames games;
};
std::vector<std::uint8_t> encodeArchivedGamesSummary(const ArchivedGamesSummary& summary);
// Throws RecordFileError naming `fileName` when the bytes are damaged.
ArchivedGamesSummary decodeArchivedGamesSummary(std::span<const std::uint8_t> bytes, const std::string& fileName);

// An archive's games: from its summary when that was made from the archive
// as it is now, else read from the archive and the summary written again.
// Null when there is no archive.
std::shared_ptr<const ArchivedGames> summarisedArchivedGames(const std::filesystem::path& archive,
                                                             const std::filesystem::path& summary);

// An archive's games, kept while its file stays as it was read: an archive
// is made once at its year end, and every later season asks it again.
// Null when there is no such file.
// Kept by `store`, the career's.
std::shared_ptr<const ArchivedGames> keptArchivedGames(CareerStore& store, const std::filesystem::path& archive,
                                                       const std::filesystem::path& summary);

// Where the rising star's earlier games are looked up.
struct EarlierGames {
    Database* careerStats = nullptr;  // the historical seasons; null when absent
    int startYear = 0;                // the career's first season
    int seasonYear = 0;
    // The games of the career's archive of a year, null when there is none.
    std::function<const ArchivedGames*(int year)> archive;
};
// A player's games before this season: his historical games (the latest
// historical season that lists him) and his games in the career's archives.
int earlierGames(const EarlierGames& where, const std::string& name);

struct SeasonAwards {
    TeamOfYear teamOfYear;
    std::string mediaMvpName, mediaMvpTeam;
    std::string markOfYearName;
    std::string goalOfYearName;
    std::string mostDisposalsText;
    std::string mostGoalsText, mostGoalsTeam;
    std::string coachOfYearName, coachOfYearTeam;
    std::string risingStarName, risingStarTeam;
};

struct AwardsInput {
    Database* seasonStats = nullptr;
    Database* seasonData = nullptr;
    std::filesystem::path rosterPath;  // the clubs' teamdata.dat
    std::vector<std::string> clubs;    // the career's clubs in order
    std::string userClub;
    std::string userName;
    EarlierGames earlier;
};

// Every award, drawing mark of the year before goal of the year.
SeasonAwards judgeSeasonAwards(const AwardsInput& in, Random& random);

// Entry `season` (0 = the career's first) of the season record's award
// lists, and that season's award items of the coach record.
void storeSeasonAwards(const SeasonAwards& awards, int season, SeasonRecord& record);
void storeCoachAwards(const SeasonAwards& awards, int season, const std::string& userClub, CoachRecord& coach);

}  // namespace quendara
