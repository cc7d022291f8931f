/*
 * Supplies the focus cards with their lists, particulars, ratings and career statistics. The
 * season decides the source: the current database, a finished career year's archive, or the career
 * statistics file with a table per real year. Particulars and ratings come from one Ratings row
 * copied into a FocusInfo; statistics come from one row, or for "All" from sums over the sources,
 * written into fifteen labels. Both are filled in place and can leave parts as they were, so a new
 * card should start from the cleared values.
 */
#include "stats/PlayerFocus.h"

#include <cstdint>
#include <system_error>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "stats/ArchivedPlayers.h"
#include "stats/ClubRegistry.h"
#include "stats/PlayerGames.h"
#include "stats/PlayersTable.h"
#include "stats/StatsQuery.h"
#include "stats/StatsRatings.h"

namespace quendara::stats {

namespace {

// Any year past the last change of clubs lists today's league.
constexpr int kTodaysLeague = 3000;
constexpr const char* kFallbackClub = "Blues";

// The member pointer ties a caption to its field, so one loop can fill the whole grid and a row is
// added or moved in the table alone.
struct RatingRow {
    const char* caption;
    SqlValue StoredRatings::*field;
};

// The grid's rows; an archive's grid starts at "Crumbs".
constexpr std::array<RatingRow, kFocusRatingRows> kRatingRows = {{
    {"Overall", &StoredRatings::overall},
    {"Crumbs", &StoredRatings::crumbs},
    {"L Kick", &StoredRatings::longKick},
    {"S Kick", &StoredRatings::shortKick},
    {"KickMax", &StoredRatings::kickMax},
    {"Mrk Con", &StoredRatings::markContest},
    {"Mrk Uncon", &StoredRatings::markUncontest},
    {"Tack", &StoredRatings::tack},
    {"HBall", &StoredRatings::hBall},
    {"Strength", &StoredRatings::strength},
    {"Speed", &StoredRatings::speed},
    {"Agility", &StoredRatings::agility},
    {"Health", &StoredRatings::health},
    {"HO", &StoredRatings::ho},
    {"GAcc Grn", &StoredRatings::goalAccGrnd},
    {"GAcc Mrk", &StoredRatings::goalAccMark},
    {"Free Tend", &StoredRatings::freeKickTend},
    {"Disc", &StoredRatings::discipline},
    {"Inj Tend", &StoredRatings::injTend},
    {"Rep Tend", &StoredRatings::repTend},
    {"Def Grnd", &StoredRatings::defGrnd},
    {"Def Air", &StoredRatings::defAir},
    {"Def One", &StoredRatings::defOne},
    {"Leader", &StoredRatings::leadership},
    {"SKick Per", &StoredRatings::shortKickPer},
    {"LKick Per", &StoredRatings::longKickPer},
    {"HBall Per", &StoredRatings::hballPer},
    {"Run Per", &StoredRatings::runPer},
}};

// Games, then kicks .. tack (the early statistics), then the six later ones.
constexpr std::array<const char*, kFocusStats> kCareerColumns = {"Games", "kicks", "marks", "hballs", "disp",
                                                                 "goals", "Pts",   "ho",    "tack",   "Rebnd",
                                                                 "Ins50", "clear", "CLng",  "FreeF",  "FreeA"};
// The real seasons' tables spell the last two columns with a space. Each slot must mean the same
// statistic as in kCareerColumns, since sums and labels are indexed by slot whichever list was
// read.
constexpr std::array<const char*, kFocusStats> kRealColumns = {"Games", "kicks", "marks", "hballs", "disp",
                                                               "goals", "Pts",   "ho",    "tack",   "Rebnd",
                                                               "Ins50", "clear", "CLng",  "Free F", "Free A"};
// Slots 0 to 8, Games to tack; the later statistics start at slot 9.
constexpr int kEarlyStats = 9;
// A finished season's totals come in the career columns' order.
static_assert(kArchivedTotals == kFocusStats);

// A column the table lacks reads as null, so callers need no check of their own. The null is
// static because a reference to it is returned.
const SqlValue& columnValue(const RecordSet& rs, std::string_view column) {
    static const SqlValue null;
    const int i = rs.columnIndex(column);
    return i < 0 ? null : rs.value(i);
}

std::string storedText(const SqlValue& v) { return cellOf(v).text; }

std::string storedText(const RecordSet& rs, std::string_view column) { return storedText(columnValue(rs, column)); }

// Null gives an empty text and stored text passes unchanged; a number is formatted without
// decimals.
std::string wholeText(const SqlValue& v) {
    if (v.isNull()) return {};
    if (v.type() == SqlValue::Type::Text) return v.toText();
    return vbFormat(v.toDouble(), "###0");
}

// The error code overload makes an unreadable path count as no file instead of throwing.
bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

// The player's first row of a season table, if the table and row exist.
std::optional<RecordSet> firstRow(Database& db, const std::string& table, const std::string& name) {
    if (!db.hasTable(table)) return std::nullopt;
    // The name is bound as a parameter, but a table name can't be, so it is quoted. Ordering by
    // rowid settles which row is taken when two players share a name.
    RecordSet rs =
        db.query("SELECT * FROM " + quoteIdentifier(table) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {name});
    if (rs.eof()) return std::nullopt;
    return rs;
}

using Sums = std::array<std::int64_t, kFocusStats>;

// Adds to what the sums already hold, so the caller must start them at zero. Without the later
// statistics, slots 9 to 14 are left untouched.
void addRow(const RecordSet& rs, const std::array<const char*, kFocusStats>& columns, bool later, Sums& sums) {
    const int count = later ? kFocusStats : kEarlyStats;
    for (int i = 0; i < count; ++i)
        sums[static_cast<std::size_t>(i)] += wholeOf(columnValue(rs, columns[static_cast<std::size_t>(i)]));
}

// Slot 0 holds the games and is shown as a count; the other slots are divided by it, so 396 kicks
// in 22 games show as "18.0".
void writeAverages(const std::array<double, kFocusStats>& values, bool later, FocusStatsLabels& labels) {
    labels[0] = vbStr(values[0]);
    if (values[0] <= 0) return;  // no games: the other labels keep what they showed
    const int count = later ? kFocusStats : kEarlyStats;
    for (int i = 1; i < count; ++i)
        labels[static_cast<std::size_t>(i)] = vbFormat(values[static_cast<std::size_t>(i)] / values[0], "###0.0");
}

}  // namespace

// With a first browser year of 1995, a career begun in 2000 and now in 2002, the list runs 1995 to
// 1999, then 2000 and 2001, then "Current". Outside a career it ends at 1999.
std::vector<std::string> focusSeasons(const BrowserData& data) {
    std::vector<std::string> list;
    for (int y = data.browserFirstYear; y <= data.startYear - 1; ++y) list.push_back(std::to_string(y));
    if (data.inCareer()) {
        // Oldest first: the running season after its finished years.
        for (int y = data.startYear; y <= data.seasonYear - 1; ++y) list.push_back(std::to_string(y));
        list.emplace_back(kCurrentText);
    }
    return list;
}

std::vector<std::string> focusCardSeasons(const BrowserData& data) {
    std::vector<std::string> list = focusSeasons(data);
    list.emplace_back(kAllSeasonsText);
    return list;
}

std::vector<std::string> focusClubs(int season) {
    return clubsOfSeason(season == kCurrentSeason ? kTodaysLeague : season);
}

std::string focusClubAfter(const std::vector<std::string>& clubs, const std::string& shown) {
    if (!shown.empty())
        for (const auto& c : clubs)
            if (c == shown) return c;
    // The fallback is returned without looking for it in the list, so it also answers an empty
    // list.
    return kFallbackClub;
}

std::vector<std::string> focusPlayers(const BrowserData& data, int season, const std::string& club) {
    return playersOfClub(data, season, club);
}

std::string focusEmptyNote(const BrowserData& data, int season, const std::string& club) {
    std::string note = "No players are listed for " + (club.empty() ? std::string("any club") : club) + " in " +
                       (season == kCurrentSeason ? std::string("the current season") : std::to_string(season)) + ".";
    // The history hint is added on a second line for seasons before the career, where the missing
    // history may be the reason.
    if (data.source(season).kind == SeasonKind::PreCareer) note += "\n" + std::string(kEmptyHistoryNote);
    return note;
}

FocusInfo FocusInfo::cleared() {
    FocusInfo info;
    // Names and values are both set for each of the 28 rows, as the struct's own defaults leave
    // the grid blank.
    for (std::size_t r = 0; r < kRatingRows.size(); ++r) {
        info.ratingNames[r] = kRatingRows[r].caption;
        info.ratingValues[r] = kNotAvailable;
    }
    return info;
}

// Ask this before readFocusInfo, which doesn't check it: a season refused here is looked for there
// as an archive, and a missing archive throws.
bool focusHasRatings(const BrowserData& data, int season) {
    if (season == kCurrentSeason) return true;
    if (data.inCareer()) return season >= data.startYear;
    return season == data.startYear - 1;
}

std::string focusPositionCode(const std::string& position) {
    const auto p = parsePosition(position);
    if (!p) return {};
    return *p == Position::BackFifty ? "FB" : std::string(quendara::positionCode(*p));
}

// Dividing by 12.0 keeps the fraction until the format drops the decimals. Born in June 1980 and
// seen in May 2002, a player has 263 months, or 21.9 years, shown as "22".
std::string focusAge(double dob, double reference) { return vbFormat(dateDiffMonths(dob, reference) / 12.0, "###0"); }

bool readFocusInfo(const BrowserData& data, const std::string& name, int season, FocusInfo& info) {
    std::filesystem::path file;
    bool fromArchive = false;
    // Outside a career the year before the start year is the roster list's own, so it is read from
    // the current database like "Current".
    if (season == kCurrentSeason || (!data.inCareer() && season == data.startYear - 1)) {
        file = data.currentDb;
    } else {
        file = data.archive(season);
        fromArchive = true;
        if (!fileExists(file))
            throw BrowserDataError("The archive of the " + std::to_string(season) +
                                   " season is missing: " + file.string());
    }
    Database& db = data.database(file);
    if (!db.hasTable(ratings::kTable)) return false;
    const std::optional<StoredRatings> row = statsratings::firstRowNamed(db, ratings::kTable, name);
    // The exits that return false all come before the first write to info, which keeps the promise
    // that a card without a row is left alone.
    if (!row) return false;
    const StoredRatings& rs = *row;

    info.height = storedText(rs.height);
    info.weight = storedText(rs.weight);
    info.lineup = storedText(rs.lineupType);
    info.contractYr = storedText(rs.contract);
    // A numeric salary is shown as money; a null or text one goes through as stored.
    if (const SqlValue& salary = rs.salary; !salary.isNull() && salary.type() != SqlValue::Type::Text)
        info.contractSum = moneyText(salary.toDouble());
    else
        info.contractSum = storedText(rs.salary);

    // Ages are taken on 5 May of the season. For "Current" the career's own week date replaces it
    // once that is set, with 0 meaning not set.
    double reference = oleFromYmd(season == kCurrentSeason ? data.effectiveYear() : season, 5, 5);
    if (season == kCurrentSeason && data.weekDate != 0) reference = data.weekDate;
    const SqlValue& dobValue = rs.dob;
    // A birth date that is null or can't be read as an ISO date shows "N/A".
    const std::optional<double> dob = dobValue.isNull() ? std::nullopt : oleFromIso(dobValue.toText());
    info.age = dob ? focusAge(*dob, reference) : std::string(kNotAvailable);

    std::array<std::string*, 3> positions = {&info.pos1, &info.pos2, &info.pos3};
    const std::array<const SqlValue*, 3> posColumns = {&rs.preferredPos, &rs.secondaryPos, &rs.thirdPos};
    for (std::size_t p = 0; p < 3; ++p) {
        const std::string code = focusPositionCode(storedText(*posColumns[p]));
        // A blank or unknown position leaves the earlier text in place, so "N/A" appears here if
        // info came from cleared().
        if (!code.empty()) *positions[p] = code;
    }
    info.keyPos = wholeOf(rs.keyPos) != 0 ? "Yes" : "No";

    // An archive's grid has no overall: its rows move up one, and the last
    // shows "N/A" rather than an earlier card's value.
    const std::size_t first = fromArchive ? 1 : 0;
    // From an archive, row 0 takes entry 1, "Crumbs", and row 27 would take entry 28, one past the
    // end, so it gets a blank name and "N/A".
    for (std::size_t r = 0; r < kFocusRatingRows; ++r) {
        const std::size_t src = r + first;
        if (src >= kRatingRows.size()) {
            info.ratingNames[r].clear();
            info.ratingValues[r] = kNotAvailable;
            continue;
        }
        info.ratingNames[r] = kRatingRows[src].caption;
        // The overall keeps its stored form, while the other ratings are shown as whole numbers.
        info.ratingValues[r] =
            src == 0 ? storedText(rs.*kRatingRows[src].field) : wholeText(rs.*kRatingRows[src].field);
    }
    return true;
}

FocusStatsLabels clearedFocusStats() {
    FocusStatsLabels labels;
    labels.fill(kNotAvailable);
    return labels;
}

// "All" is handled first and returns, because the rest expects a choice that stands for a single
// season. Both paths end in totals or in writeAverages, which divides by the games in slot 0.
void refreshFocusStats(const BrowserData& data, const std::string& name, const std::string& choice, bool averages,
                       FocusStatsLabels& labels) {
    if (choice == kAllSeasonsText) {
        Sums sums{};
        // Without the career statistics file the real seasons add nothing and the rest is still
        // summed.
        if (fileExists(data.careerStatsDb)) {
            Database& real = data.database(data.careerStatsDb);
            for (int y = data.browserFirstYear; y <= data.startYear - 1; ++y)
                if (auto rs = firstRow(real, std::to_string(y), name))
                    addRow(*rs, kRealColumns, y >= kLaterStatsFrom, sums);
        }
        if (data.inCareer()) {
            // A current database that is already archived is passed over, so its season isn't
            // counted from both places.
            if (!data.currentIsArchived() && fileExists(data.currentDb)) {
                Database& db = data.database(data.currentDb);
                if (auto rs = firstRow(db, "AllPlayerStats", name)) addRow(*rs, kCareerColumns, true, sums);
            }
            // A finished season whose archive is gone adds nothing.
            std::vector<int> years;
            for (int y = data.startYear; y <= data.seasonYear - 1; ++y)
                if (fileExists(data.archive(y))) years.push_back(y);
            for (const ArchivedPlayer& season : archivedSeasons(data, years, name)) {
                // A year in which he isn't listed has no totals to add.
                if (!season.listed) continue;
                for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += season.totals[i];
            }
        }
        if (!averages) {
            for (std::size_t i = 0; i < sums.size(); ++i) labels[i] = std::to_string(sums[i]);
            return;
        }
        std::array<double, kFocusStats> values{};
        for (std::size_t i = 0; i < sums.size(); ++i) values[i] = static_cast<double>(sums[i]);
        writeAverages(values, true, labels);
        return;
    }

    const int season = BrowserData::seasonOfText(choice);
    // "Current" is season 0, so the comparison with 1998 alone would take it for an early season.
    const bool early = season != kCurrentSeason && season < kLaterStatsFrom;
    std::optional<RecordSet> row;
    const std::array<const char*, kFocusStats>* columns = &kCareerColumns;
    if (season == kCurrentSeason) {
        Database& db = data.database(data.currentDb);
        row = firstRow(db, "AllPlayerStats", name);
    } else if (data.inCareer() && season >= data.startYear) {
        const SeasonSource src = data.source(season);  // throws when the archive is missing
        Database& db = data.database(src.file);
        row = firstRow(db, "AllPlayerStats", name);
    } else {
        // Real seasons sit in tables named by their year and use the other column spelling, so the
        // list must change together with the file.
        columns = &kRealColumns;
        if (fileExists(data.careerStatsDb)) {
            Database& db = data.database(data.careerStatsDb);
            row = firstRow(db, std::to_string(season), name);
        }
    }
    if (!row) {
        // No row resets all fifteen labels. A row with no games differs: in averages it changes
        // the Games label and leaves the other eight or fourteen, apart from the early seasons'
        // "N/A" below.
        labels = clearedFocusStats();
        return;
    }
    const int count = early ? kEarlyStats : kFocusStats;
    if (!averages) {
        // A single season's totals are shown as stored, without passing through the whole-number
        // sums that "All" uses.
        for (int i = 0; i < count; ++i)
            labels[static_cast<std::size_t>(i)] = storedText(*row, (*columns)[static_cast<std::size_t>(i)]);
    } else {
        std::array<double, kFocusStats> values{};
        for (int i = 0; i < count; ++i)
            values[static_cast<std::size_t>(i)] =
                static_cast<double>(wholeOf(columnValue(*row, (*columns)[static_cast<std::size_t>(i)])));
        writeAverages(values, !early, labels);
    }
    // Seasons before the later statistics were kept show none.
    if (early)
        for (int i = kEarlyStats; i < kFocusStats; ++i) labels[static_cast<std::size_t>(i)] = kNotAvailable;
}

}  // namespace quendara::stats
