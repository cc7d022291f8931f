#include "stats/BrowserData.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "career/season/SeasonAwards.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/files/ArchiveHash.h"
#include "data/files/FileStamp.h"
#include "data/records/RatingsTable.h"
#include "stats/ClubRegistry.h"

namespace quendara::stats {

namespace {

// The league lists of "Current" use a year past every change of clubs.
constexpr int kCurrentLeagueYear = 3000;

void addYears(std::vector<std::string>& list, int from, int to) {
    for (int y = from; y <= to; ++y) list.push_back(std::to_string(y));
}

// A season's connection holds its hundreds of tables (over 2 MB); its cache
// of pages is kept small, as a page reads its few rows of each file once and
// the system keeps the file's bytes anyway.
Database openKept(const std::filesystem::path& file) {
    Database db(file, OpenMode::ReadOnly);
    db.exec("PRAGMA cache_size = -64");
    return db;
}

// None when it cannot be read: the archive itself then names what is wrong.
// Its header's counters left out, a summary still serves the archive restored
// from a backup.
std::shared_ptr<const BrowserData::Fingerprint> hashOfFile(const std::filesystem::path& file) {
    const std::optional<FileContent> c = databaseContent(file);
    if (!c) return nullptr;
    return std::make_shared<const BrowserData::Fingerprint>(BrowserData::Fingerprint{c->size, c->hash});
}

// Most files read side by side: reading a season's tables is all processor,
// and each reader holds one file's tables at a time.
constexpr unsigned kMostReaders = 4;

}  // namespace

class BrowserDatabases {
public:
    // Each archive's fingerprint; the browser shows a few dozen.
    KeptWhileUnchanged<BrowserData::Fingerprint> fingerprints{128};
    // The first summary not written, and whether it was handed out; readers
    // run side by side.
    std::mutex faultLock;
    std::optional<std::string> summaryFault;
    bool summaryFaultTaken = false;

    Database& open(const std::filesystem::path& file) {
        const std::optional<FileIdentity> id = fileIdentity(file);
        if (Database* kept = find(file, id)) return *kept;
        auto db = std::make_unique<Database>(openKept(file));
        if (!id) return *retired_.emplace_back(std::move(db));
        return *open_.emplace(file, Kept{*id, std::move(db)}).first->second.db;
    }

    std::shared_ptr<const void> result(const std::filesystem::path& file, const std::string& what) {
        const auto found = results_.find({file, what});
        if (found == results_.end()) return nullptr;
        if (fileIdentity(file) == found->second.id) return found->second.result;
        results_.erase(found);
        return nullptr;
    }

    void keep(const std::filesystem::path& file, const std::string& what, std::shared_ptr<const void> result) {
        const std::optional<FileIdentity> id = fileIdentity(file);
        if (!id) return;
        // A few pages' worth: browsing player after player keeps no more.
        if (results_.size() >= kMostResults) results_.clear();
        results_.insert_or_assign({file, what}, Result{*id, std::move(result)});
    }

private:
    static constexpr std::size_t kMostResults = 512;

    struct Result {
        FileIdentity id;
        std::shared_ptr<const void> result;
    };
    std::map<std::pair<std::filesystem::path, std::string>, Result> results_;

    // Each connection stays where it is made: a caller holds it by reference.
    struct Kept {
        FileIdentity id;
        std::unique_ptr<Database> db;
    };

    // The kept connection of `file` while it is the same file; one replaced
    // since is retired, as a caller may still hold it.
    Database* find(const std::filesystem::path& file, const std::optional<FileIdentity>& id) {
        const auto found = open_.find(file);
        if (found == open_.end()) return nullptr;
        if (id && found->second.id == *id) return found->second.db.get();
        retired_.push_back(std::move(found->second.db));
        open_.erase(found);
        return nullptr;
    }

    std::map<std::filesystem::path, Kept> open_;
    std::vector<std::unique_ptr<Database>> retired_;
};

BrowserData::BrowserData() : databases_(std::make_shared<BrowserDatabases>()) {}

Database& BrowserData::database(const std::filesystem::path& file) const { return databases_->open(file); }

std::shared_ptr<const void> BrowserData::keptResult(const std::filesystem::path& file, const std::string& what) const {
    return databases_->result(file, what);
}

void BrowserData::keepResult(const std::filesystem::path& file, const std::string& what,
                             std::shared_ptr<const void> result) const {
    databases_->keep(file, what, std::move(result));
}

void BrowserData::runEach(std::size_t count, const std::function<void(std::size_t)>& work) const {
    std::vector<std::exception_ptr> failed(count);
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failed[i] = std::current_exception();
            }
        }
    };
    const unsigned readers = std::min<unsigned>(
        kMostReaders,
        std::min<unsigned>(static_cast<unsigned>(count), std::max(1U, std::thread::hardware_concurrency())));
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < readers; ++t) {
        try {
            threads.emplace_back(take);
        } catch (const std::system_error&) {
            break;  // those started take the rest
        }
    }
    take();
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : failed)
        if (e) std::rethrow_exception(e);
}

void BrowserData::readEach(const std::vector<std::filesystem::path>& files,
                           const std::function<void(std::size_t, Database&)>& read) const {
    runEach(files.size(), [&](std::size_t i) {
        Database db = openKept(files[i]);
        read(i, db);
    });
}

std::optional<BrowserData::Fingerprint> BrowserData::fingerprint(const std::filesystem::path& archive) const {
    const std::shared_ptr<const Fingerprint> kept =
        databases_->fingerprints.get(archive, {}, [&]() -> std::shared_ptr<const Fingerprint> {
            if (!databaseStamp(archive)) return nullptr;
            return hashOfFile(archive);
        });
    if (!kept) return std::nullopt;
    return *kept;
}

void BrowserData::noteSummaryFault(const std::string& message) const {
    const std::lock_guard lock(databases_->faultLock);
    if (!databases_->summaryFault) databases_->summaryFault = message;
}

std::optional<std::string> BrowserData::takeSummaryFault() const {
    const std::lock_guard lock(databases_->faultLock);
    if (databases_->summaryFaultTaken || !databases_->summaryFault) return std::nullopt;
    databases_->summaryFaultTaken = true;
    return databases_->summaryFault;
}

std::filesystem::path BrowserData::playersSummary(int year) const {
    return pathNoCase(historyFolder, yearPlayersFile(year));
}

std::vector<std::string> BrowserData::playersTableSeasons() const {
    std::vector<std::string> list;
    addYears(list, browserFirstYear, browserLastYear);
    if (inCareer()) addYears(list, startYear, seasonYear - 1);
    // The running season is the newest: it reads last, after every year.
    list.emplace_back(kCurrentText);
    return list;
}

std::vector<std::string> BrowserData::playerScreenSeasons() const {
    std::vector<std::string> list;
    addYears(list, browserFirstYear, startYear - 1);
    if (inCareer()) addYears(list, startYear, seasonYear - 1);
    list.emplace_back(kCurrentText);
    return list;
}

namespace {

// Whether a season's table lists anyone; a file or table not there lists no one.
bool listsPlayers(const SeasonSource& s) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(s.file, ec)) return false;
    try {
        Database db(s.file, OpenMode::ReadOnly);
        return db.hasTable(s.playerTable) &&
               !db.query("SELECT 1 FROM " + quoteIdentifier(s.playerTable) + " LIMIT 1").eof();
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace

int BrowserData::openingSeason() const {
    if (inCareer()) return kCurrentSeason;
    // The newest season that lists anyone: the roster list's own, else the
    // latest year of the records that has rows.
    if (listsPlayers(source(kCurrentSeason))) return kCurrentSeason;
    for (int y = browserLastYear; y >= browserFirstYear; --y) {
        if (listsPlayers(source(y))) return y;
    }
    return kCurrentSeason;
}

int BrowserData::seasonOfText(const std::string& text) {
    int year = kCurrentSeason;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (ec != std::errc() || ptr != text.data() + text.size()) return kCurrentSeason;
    return year;
}

std::string BrowserData::textOfSeason(int season) {
    return season == kCurrentSeason ? std::string(kCurrentText) : std::to_string(season);
}

std::filesystem::path BrowserData::archive(int year) const { return pathNoCase(historyFolder, yearDb(year)); }

SeasonSource BrowserData::source(int season) const {
    SeasonSource s;
    s.year = season;
    if (season == kCurrentSeason) {
        s.kind = SeasonKind::Current;
        s.file = currentDb;
        s.playerTable = "AllPlayerStats";
        s.ratingsTable = ratings::kTable;
    } else if (season < startYear || !inCareer()) {
        s.kind = SeasonKind::PreCareer;
        s.file = careerStatsDb;
        s.playerTable = std::to_string(season);
    } else {
        s.kind = SeasonKind::CareerYear;
        s.file = archive(season);
        s.playerTable = "AllPlayerStats";
        s.ratingsTable = ratings::kTable;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(s.file, ec))
            throw BrowserDataError("The archive of the " + std::to_string(season) +
                                   " season is missing: " + s.file.string());
    }
    return s;
}

SeasonSource BrowserData::ratingsSource(int season) const {
    if (inCareer() && season == seasonYear) return source(kCurrentSeason);
    return source(season);
}

std::vector<int> BrowserData::pastSeasons(int yearsBack) const {
    std::vector<int> years;
    if (!inCareer()) return years;
    int first = startYear;
    if (yearsBack != 0) first = std::max(seasonYear - yearsBack + 1, startYear);
    for (int y = first; y <= seasonYear - 1; ++y) years.push_back(y);
    return years;
}

std::vector<std::string> BrowserData::clubs(int season) const {
    if (inCareer() && !teamNames.empty() && (season == kCurrentSeason || season >= startYear)) return teamNames;
    return clubsOfSeason(season == kCurrentSeason ? kCurrentLeagueYear : season);
}

}  // namespace quendara::stats
