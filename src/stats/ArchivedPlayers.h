#pragma once

// A player's part of a finished season's archive, as the player page shows
// it: whether the season lists him, his matches and his ratings at the
// season's start with their ranks. An archive holds a table per player, and
// SQLite reads the whole schema of a file before its first statement, so a
// page over twenty seasons would spend most of its time there. The year end
// therefore writes every player's part beside the archive it makes
// (`<year>Players.dat`), with the size and hash of the archive; a page
// reads its player's entry from there, and the archive itself only while
// no sound summary of it as it is now lies beside it, which it then writes
// (an archive of an older game, or one changed since).

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "career/week/WeekTaskTable.h"
#include "stats/BrowserData.h"
#include "stats/PlayerGames.h"
#include "stats/RatingsHistory.h"

namespace quendara::stats {

// Games, kicks .. FreeA of the season's totals row, as the player card adds
// them up.
inline constexpr int kArchivedTotals = 15;

struct ArchivedPlayer {
    bool listed = false;                                 // the season's totals list him
    std::array<std::int64_t, kArchivedTotals> totals{};  // his first totals row
    std::vector<PlayerGame> games;                       // when listed: earliest first, pre-season left out
    std::optional<RatingsColumn> startRatings;           // his Ratings_Start column, the year left 0
    bool operator==(const ArchivedPlayer&) const = default;
};

// From the archive's tables, for one player.
ArchivedPlayer readArchivedPlayer(Database& archive, const std::string& player);

// The summary file's bytes: every player the archive's totals or start
// ratings name, by his name folded as the archive compares names (ASCII
// letters without case), with the archive's fingerprint.
std::vector<std::uint8_t> summariseArchive(Database& archive, std::uint64_t archiveSize, std::uint64_t archiveHash);

struct ArchivedPlayersSummary {
    std::uint64_t archiveSize = 0;
    std::uint64_t archiveHash = 0;
    std::map<std::string, ArchivedPlayer> players;  // by folded name
};
std::vector<std::uint8_t> encodeArchivedPlayers(const ArchivedPlayersSummary& summary);
// Throws RecordFileError naming `fileName` when the bytes are damaged.
ArchivedPlayersSummary decodeArchivedPlayers(std::span<const std::uint8_t> bytes, const std::string& fileName);

// One player's entry of the summary file, reading only its index and that
// entry: none when the file is missing, damaged or made from another
// archive than `fingerprint`; an empty entry when it does not name him.
std::optional<ArchivedPlayer> summarisedPlayer(const std::filesystem::path& summary,
                                               const BrowserData::Fingerprint& fingerprint, const std::string& player);

// The player's part of each of `years`' archives (each year's archive must
// be there): from its summary when that was made from the archive as it
// is now, else from the archive, whose summary is then written again.
std::vector<ArchivedPlayer> archivedSeasons(const BrowserData& data, const std::vector<int>& years,
                                            const std::string& player);

// Writes the summary of a finished year's archive (in `historyFolder`)
// beside it, as the first page to read it would: the year end does, so that
// no page pays for it. A summary that cannot be written is left to the page.
void summariseArchivedYear(const std::filesystem::path& historyFolder, int year);

// The task table with its year end writing each archived year's summary.
WeekTaskTable withArchivedPlayers(WeekTaskTable taskTable);

// What the player is told, once a browser, when a season's summary could
// not be written: the page was still read whole from the archive.
std::optional<std::string> summaryFaultNote(const BrowserData& data);

}  // namespace quendara::stats
