/*
 * Lists the seasons a history screen can offer and turns a chosen one into the path of its league
 * or player database.
 */
#include "stats/SeasonList.h"

#include <system_error>

#include "data/FileNames.h"

namespace quendara::stats {

// A start year of 2021 and a season year of 2023 give CURRENT, 2021, 2022; in the first season
// only CURRENT is listed.
std::vector<std::string> historySeasonList(const BrowserData& data) {
    std::vector<std::string> list{kCurrentUpper};
    if (data.inCareer())
        for (int y = data.startYear; y <= data.seasonYear - 1; ++y) list.push_back(std::to_string(y));
    return list;
}

int historySeasonOfText(const std::string& text) {
    return text == kCurrentUpper ? kCurrentSeason : BrowserData::seasonOfText(text);
}

namespace {

// The error code overload makes an unreadable path count as missing, so callers get a
// BrowserDataError.
std::filesystem::path existingArchive(const BrowserData& data, int season, const std::string& name) {
    const std::filesystem::path file = pathNoCase(data.historyFolder, name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw BrowserDataError("The archive of the " + std::to_string(season) + " season is missing: " + file.string());
    return file;
}

}  // namespace

// Only archives are checked for existence; the current season's path is returned as it is.
std::filesystem::path leagueDbOf(const BrowserData& data, int season) {
    if (season == kCurrentSeason) return pathNoCase(data.currentDb.parent_path(), kSeasonDataDb);
    return existingArchive(data, season, yearDataDb(season));
}

std::filesystem::path playerDbOf(const BrowserData& data, int season) {
    if (season == kCurrentSeason) return data.currentDb;
    return existingArchive(data, season, yearDb(season));
}

}  // namespace quendara::stats
