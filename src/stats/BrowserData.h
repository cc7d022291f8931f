#pragma once

// Where the statistics browser finds each season's data. The opener builds
// one BrowserData from plain values (mode, files, years, phase); every view
// asks it which file and table a season choice names, so the players table
// and the player screen always read the same list.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "data/SeasonPhase.h"

namespace quendara {
class Database;
}

namespace quendara::stats {

class BrowserDatabases;

// The game's mode when the browser was opened.
enum class BrowserMode : std::int16_t { RosterList = 0, Practice = 1, Career = 2 };

// A season choice: 0 is "Current", anything else a year.
inline constexpr int kCurrentSeason = 0;
inline constexpr const char* kCurrentText = "Current";
inline constexpr const char* kAllPlayers = "ALL PLAYERS";

enum class SeasonKind {
    Current,     // the mode's current database
    CareerYear,  // a finished season of the running career: its archive
    PreCareer,   // a real season before the career: the historical database
};

// The file and tables of one season choice.
struct SeasonSource {
    SeasonKind kind = SeasonKind::Current;
    int year = kCurrentSeason;
    std::filesystem::path file;
    // The season's player totals: "AllPlayerStats" or the year's table.
    std::string playerTable;
    // The ratings table, empty when the season has none (a real season).
    std::string ratingsTable;
};

// A file the browser needs is not there; the message names it.
class BrowserDataError : public GameError {
public:
    using GameError::GameError;
};

struct BrowserData {
    BrowserData();

    BrowserMode mode = BrowserMode::RosterList;
    // The mode's current database: the roster list's seasonStats.mdb outside
    // a career, the career's current/data/seasonStats.mdb in one.
    std::filesystem::path currentDb;
    std::filesystem::path careerStatsDb;  // data/careerStats.mdb
    std::filesystem::path historyFolder;  // season/<career>/history; empty outside a career
    int startYear = 2020;
    int seasonYear = 0;  // 0 while no career runs
    int browserFirstYear = 1994;
    int browserLastYear = 2019;
    SeasonPhase seasonPhase = SeasonPhase::None;
    int seasonLength = 22;               // home-and-away rounds: finals follow them
    double weekDate = 0;                 // the career's today (OLE date), 0 outside one
    std::vector<std::string> teamNames;  // the career's clubs, in stored order

    bool inCareer() const { return mode == BrowserMode::Career; }
    // The running season's year, or startYear before a career runs.
    int effectiveYear() const { return seasonYear != 0 ? seasonYear : startYear; }
    // From the year's roll-over until the new lists are made (Christmas
    // Break Week 1) the current database still holds the finished season,
    // which its archive holds too: views that add seasons up leave it out.
    bool currentIsArchived() const { return seasonPhase == SeasonPhase::Off || seasonPhase == SeasonPhase::Break; }

    // Season lists: the players table's and the player screen's, as text.
    std::vector<std::string> playersTableSeasons() const;
    std::vector<std::string> playerScreenSeasons() const;
    // The choice the players table opens on: a career's current season;
    // from the menu the newest season that lists anyone ("Current" when none
    // does).
    int openingSeason() const;

    // "Current" -> 0, "2005" -> 2005.
    static int seasonOfText(const std::string& text);
    static std::string textOfSeason(int season);

    // The file and tables of a choice. A career year's archive that is
    // missing throws BrowserDataError naming it.
    SeasonSource source(int season) const;
    // A season equal to the running one counts as "Current" for ratings.
    SeasonSource ratingsSource(int season) const;
    std::filesystem::path archive(int year) const;

    // The finished career seasons the player screen reads for its past
    // seasons: startYear.. seasonYear - 1, cut to the last yearsBack - 1.
    std::vector<int> pastSeasons(int yearsBack) const;

    // Clubs of a season's list (without "ALL PLAYERS"): the running career's
    // own clubs for "Current" and its years, else the league of that year.
    std::vector<std::string> clubs(int season) const;

    // The file opened read-only, its connection kept while any copy of
    // this data lives (the browser's screens), so that a page does not
    // read again the hundreds of tables of each season it shows. A file
    // replaced since is opened afresh. Missing: DatabaseError.
    Database& database(const std::filesystem::path& file) const;
    // Calls `read` with each of `files` (and its index) opened read-only,
    // side by side on a few threads; each file is opened for the call alone
    // and closed after it, as a long career's page reads a file for each
    // season and each holds its hundreds of tables. `read` touches only its
    // own index's results. The first file's failure, in their order, is
    // thrown once all are done.
    void readEach(const std::vector<std::filesystem::path>& files,
                  const std::function<void(std::size_t, Database&)>& read) const;
    // Calls `work` with each index below `count`, side by side on the same
    // few threads; the first index's failure is thrown once all are done.
    void runEach(std::size_t count, const std::function<void(std::size_t)>& work) const;
    // What `read` returns for each of `files` (by its index), kept for the
    // browser's life under `what` while its file is unchanged; `read` runs
    // side by side as runEach's work and opens what it needs itself.
    template <class T>
    std::vector<T> keptEach(const std::vector<std::filesystem::path>& files, const std::string& what,
                            const std::function<T(std::size_t)>& read) const {
        std::vector<T> out(files.size());
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (std::shared_ptr<const void> k = keptResult(files[i], what))
                out[i] = *static_cast<const T*>(k.get());
            else
                at.push_back(i);
        }
        runEach(at.size(), [&](std::size_t i) { out[at[i]] = read(at[i]); });
        for (const std::size_t i : at) keepResult(files[i], what, std::make_shared<const T>(out[i]));
        return out;
    }
    // An archive's size and the hash of its bytes, worked out once while
    // the file stays as it was; none while it is missing or a journal lies
    // beside it (its bytes are then not what SQLite reads).
    struct Fingerprint {
        std::uint64_t size = 0;
        std::uint64_t hash = 0;
    };
    std::optional<Fingerprint> fingerprint(const std::filesystem::path& archive) const;
    // The summary of each player's part of a finished year's archive.
    std::filesystem::path playersSummary(int year) const;
    // A summary that could not be written costs later pages a read of its
    // archive, not this one: the first such failure is kept (from any
    // reader) and handed out once, for the page to tell the player.
    void noteSummaryFault(const std::string& message) const;
    std::optional<std::string> takeSummaryFault() const;
    // The same, what `read` returns kept for the browser's life under `what`
    // (the reading and its arguments) while its file is unchanged: the same
    // page shown again opens no file.
    template <class T>
    std::vector<T> readEachKept(const std::vector<std::filesystem::path>& files, const std::string& what,
                                const std::function<T(Database&)>& read) const {
        std::vector<T> out(files.size());
        std::vector<std::filesystem::path> missing;
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (std::shared_ptr<const void> k = keptResult(files[i], what)) {
                out[i] = *static_cast<const T*>(k.get());
            } else {
                missing.push_back(files[i]);
                at.push_back(i);
            }
        }
        readEach(missing, [&](std::size_t i, Database& db) { out[at[i]] = read(db); });
        for (std::size_t i = 0; i < missing.size(); ++i)
            keepResult(missing[i], what, std::make_shared<const T>(out[at[i]]));
        return out;
    }

private:
    std::shared_ptr<const void> keptResult(const std::filesystem::path& file, const std::string& what) const;
    void keepResult(const std::filesystem::path& file, const std::string& what,
                    std::shared_ptr<const void> result) const;

    std::shared_ptr<BrowserDatabases> databases_;
};

}  // namespace quendara::stats
