#include "stats/BrowserData.h"

#include <algorithm>
#include <charconv>
#include <list>
#include <map>
#include <optional>
#include <system_error>

#include "data/FileNames.h"
#include "data/db/Database.h"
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

}  // namespace

class BrowserDatabases {
public:
    Database& open(const std::filesystem::path& file) {
        const std::optional<FileIdentity> id = fileIdentity(file);
        const auto found = open_.find(file);
        if (found != open_.end()) {
            if (id && found->second.id == *id) return found->second.db;
            // A caller may still hold the old one.
            retired_.push_back(std::move(found->second.db));
            open_.erase(found);
        }
        Database db(file, OpenMode::ReadOnly);
        // Kept for the browser's life, a connection holds its file's tables
        // (about 1.5 MB for a season's hundreds); its cache of pages is kept
        // small, as a page reads its few rows of each file once.
        db.exec("PRAGMA cache_size = -256");
        if (!id) return retired_.emplace_back(std::move(db));
        return open_.emplace(file, Kept{*id, std::move(db)}).first->second.db;
    }

private:
    struct Kept {
        FileIdentity id;
        Database db;
    };
    std::map<std::filesystem::path, Kept> open_;
    std::list<Database> retired_;
};

BrowserData::BrowserData() : databases_(std::make_shared<BrowserDatabases>()) {}

Database& BrowserData::database(const std::filesystem::path& file) const { return databases_->open(file); }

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
