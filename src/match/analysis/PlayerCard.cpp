/*
 * Turns a player's database rows into the ready-made texts of a card: ratings, season averages,
 * last game and a line on his reserves games. The readers build their queries from fixed column
 * lists and take the results back by position, so list order and value order have to agree. When a
 * database, table or row is missing or cannot be read, they return dashes with a short note
 * instead of letting a DatabaseError through. Whether a career is running decides where the
 * averages come from.
 */
#include "match/analysis/PlayerCard.h"

#include <cmath>
#include <optional>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Position.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "match/analysis/AnalysisRatings.h"

namespace quendara {

namespace {

// Entry i ends up in values[i] of the ratings. The first one is treated apart: it is shown as
// stored, not formatted as a number.
constexpr std::array<const char*, kCardRatings> kRatingColumns = {
    "overall",        "crumbs",        "Long Kick",    "Short Kick", "kickMax",  "HBall",    "mark contest",
    "mark uncontest", "tack",          "Strength",     "Speed",      "Agility",  "Health",   "ho",
    "goal acc grnd",  "goal acc mark", "freeKickTend", "discipline", "Inj Tend", "Rep Tend", "leadership",
    "Def Grnd",       "Def Air",       "Def One",      "clearance",  "goalSense"};

constexpr std::array<const char*, kCardStats> kStatCaptions = {
    "kicks",   "handballs",   "marks",      "disposals",  "goals",    "behinds",   "hit outs",
    "tackles", "rebound 50s", "inside 50s", "clearances", "clangers", "frees for", "frees against"};
// The tips say "points" for behinds.
constexpr std::array<const char*, kCardStats> kTipWords = {
    "kicks",   "handballs",   "marks",      "disposals",  "goals",    "points",    "hit outs",
    "tackles", "rebound 50s", "inside 50s", "clearances", "clangers", "frees for", "frees against"};
// The season, history and game tables spell some of the same figures differently, such as "Rebnd"
// and "Rbnd" or "FreeF" and "Free F", so each has its own list. All three must keep the order of
// kStatCaptions.
constexpr std::array<const char*, kCardStats> kSeasonColumns = {"kicks", "hballs", "marks", "disp",  "goals",
                                                                "Pts",   "ho",     "tack",  "Rebnd", "Ins50",
                                                                "clear", "CLng",   "FreeF", "FreeA"};
constexpr std::array<const char*, kCardStats> kHistoryColumns = {"kicks", "hballs", "marks",  "disp",  "goals",
                                                                 "Pts",   "ho",     "tack",   "Rebnd", "Ins50",
                                                                 "clear", "CLng",   "Free F", "Free A"};
constexpr std::array<const char*, kCardStats> kGameColumns = {"kicks", "hballs", "marks", "disp", "goals",
                                                              "Pts",   "ho",     "tack",  "Rbnd", "Ins50",
                                                              "clear", "CLng",   "FreeF", "FreeA"};

// Turns a failed open into a note and an empty result, so callers can show the card without
// figures. Other exceptions pass through.
std::optional<Database> openReadOnly(const std::filesystem::path& file, std::string& note) {
    try {
        return Database(file, OpenMode::ReadOnly);
    } catch (const DatabaseError&) {
        note = "No statistics recorded yet";
        return std::nullopt;
    }
}

// Every name is quoted because some, such as "Free F" or "goal acc grnd", contain a space.
template <std::size_t N>
std::string columnList(const std::array<const char*, N>& columns) {
    std::string list;
    for (const char* c : columns) {
        if (!list.empty()) list += ", ";
        list += quoteIdentifier(c);
    }
    return list;
}

CardStats averages(Database& db, const std::string& table, const std::array<const char*, kCardStats>& columns,
                   const std::string& name) {
    RecordSet rs = db.query(
        "SELECT Games, " + columnList(columns) + " FROM " + quoteIdentifier(table) + " WHERE Name = ?", {name});
    if (!rs.hasCurrent()) return clearedStats("No season figures for " + name);
    // Games is column 0 of the query, which puts figure i in column i + 1. The test below also
    // keeps the division from meeting a zero.
    const double games = rs.value(0).toDouble();
    if (games <= 0) return clearedStats(name + " has played no games");
    // 37 kicks in 2 games show as 18.5, with the tip "37 kicks from 2 games".
    CardStats stats;
    for (std::size_t i = 0; i < kCardStats; ++i) {
        const double total = rs.value(static_cast<int>(i) + 1).toDouble();
        // Every average to one decimal: kicks read as goals do.
        stats.values[i] = vbFormat(total / games, "###0.0");
        stats.tips[i] = vbFormat(total, "###0") + " " + kTipWords[i] + " from " + vbFormat(games, "###0") + " games";
    }
    return stats;
}

}  // namespace

static CardRatings readRatingsRow(const CardSources& sources, const std::string& name, CardRatings& card);

const std::array<const char*, kCardRatings>& cardRatingColumns() { return kRatingColumns; }
const std::array<const char*, kCardStats>& cardStatCaptions() { return kStatCaptions; }

// Text that is no known position gives an empty code, which positionCodes() leaves out.
std::string positionCode(const std::string& position) {
    const auto p = parsePosition(position);
    if (!p) return {};
    // The card writes the back fifty as "FB".
    return *p == Position::BackFifty ? "FB" : std::string(positionCode(*p));
}

// Repeated codes are dropped, and the third is shown only behind a second. With "FB" as both first
// and second, a different third does not appear. Without a first code the second stands alone,
// with no slash before it.
std::string positionCodes(const std::string& preferred, const std::string& secondary, const std::string& third) {
    const std::string p = positionCode(preferred);
    const std::string s = positionCode(secondary);
    const std::string t = positionCode(third);
    std::string codes = p;
    const bool showSecond = !s.empty() && s != p;
    if (showSecond) codes += (codes.empty() ? "" : "/") + s;
    if (showSecond && !t.empty() && t != p && t != s) codes += "/" + t;
    return codes;
}

// Rounds to the nearest year and ignores the day of the month, so this is not the count of
// birthdays. Born in March 2000, a player is 20 in August 2020 (245 / 12 = 20.4) and 21 in October
// (247 / 12 = 20.6).
int cardAge(double dob, double referenceDate) {
    const CivilDate born = civilFromOle(dob);
    const CivilDate at = civilFromOle(referenceDate);
    const int months = 12 * (at.y - born.y) + (at.m - born.m);
    return static_cast<int>(std::floor(months / 12.0 + 0.5));
}

CardStats clearedStats(std::string note) {
    CardStats stats;
    stats.values.fill("-");
    stats.note = std::move(note);
    return stats;
}

// The dashes are set before reading, so an early return with just a note still shows a complete
// card. If reading fails part way, the half-filled card is dropped for a new one.
CardRatings readCardRatings(const CardSources& sources, const std::string& name) {
    CardRatings card;
    card.values.fill("-");
    try {
        return readRatingsRow(sources, name, card);
    } catch (const DatabaseError&) {
        // A player reads a short note; the card shows without figures.
        CardRatings none;
        none.values.fill("-");
        none.note = "His ratings could not be read";
        return none;
    }
}

static CardRatings readRatingsRow(const CardSources& sources, const std::string& name, CardRatings& card) {
    auto db = openReadOnly(sources.cardDb, card.note);
    if (!db) return card;
    if (!db->hasTable(ratings::kTable)) {
        card.note = "No ratings in " + sources.cardDb.filename().string();
        return card;
    }
    // These seven come first, so the ratings start at column 7. Adding one here means moving the +
    // 7 in the loop below and checking the fixed indexes 0 to 6.
    std::vector<std::string> columns{"height",        "weight",    "DOB",    "preferred pos",
                                     "secondary pos", "third pos", "key pos"};
    columns.insert(columns.end(), kRatingColumns.begin(), kRatingColumns.end());
    RecordSet rs = analysisratings::columnsOfPlayer(*db, columns, name);
    if (!rs.hasCurrent()) {
        card.note = "No ratings for " + name;
        return card;
    }
    // Set only once a row is there, so the cards returned earlier with a note do not count as
    // found.
    card.found = true;
    // An empty birth date (the zero date) gives no age, never one of 120.
    const auto dob = oleFromIso(rs.value(2).toText());
    card.attributes = rs.value(0).toText() + "cm " + rs.value(1).toText() + "kg" +
                      (dob && *dob != kEmptyDate ? " " + vbFormat(cardAge(*dob, sources.referenceDate), "###0") + "yr"
                                                 : std::string());
    card.positions = positionCodes(rs.value(3).toText(), rs.value(4).toText(), rs.value(5).toText());
    // A null is tested first and means no key position.
    card.keyPos = !rs.value(6).isNull() && rs.value(6).toInt() != 0;
    for (std::size_t i = 0; i < kCardRatings; ++i) {
        const SqlValue& v = rs.value(static_cast<int>(i) + 7);
        card.values[i] = i == 0 ? v.toText() : vbFormat(v.toDouble(), "#0");
    }
    return card;
}

// The try block spans the whole body, so a failed query in either branch ends in the same note. In
// a career the totals come from the card's own database, otherwise from the history table named
// after the previous year, such as "2019".
CardStats readSeasonAverages(const CardSources& sources, const std::string& name) try {
    std::string note;
    if (sources.career) {
        auto db = openReadOnly(sources.cardDb, note);
        if (!db) return clearedStats(note);
        if (!db->hasTable("AllPlayerStats"))
            return clearedStats("No season totals in " + sources.cardDb.filename().string());
        return averages(*db, "AllPlayerStats", kSeasonColumns, name);
    }
    auto db = openReadOnly(sources.careerStatsDb, note);
    if (!db) return clearedStats(note);
    const std::string year = std::to_string(sources.previousYear);
    if (!db->hasTable(year)) return clearedStats("No statistics of " + year + " in the history");
    return averages(*db, year, kHistoryColumns, name);
} catch (const DatabaseError&) {
    // A table of another shape: the card still shows, without figures.
    return clearedStats("His statistics could not be read");
}

CardStats readLastGame(const CardSources& sources, const std::string& name) try {
    if (!sources.career) return clearedStats("No games outside a career");
    // The name serves as a table name below, so an empty one is turned away first.
    if (name.empty()) return clearedStats();
    std::string note;
    auto db = openReadOnly(sources.cardDb, note);
    if (!db) return clearedStats(note);
    if (!db->hasTable(name)) return clearedStats(name + " has played no games");
    RecordSet rs =
        db->query("SELECT " + columnList(kGameColumns) + " FROM " + quoteIdentifier(name) + " ORDER BY rowid");
    if (!rs.hasCurrent()) return clearedStats(name + " has played no games");
    // Ordered by rowid, the last row is the game with the highest rowid. An empty result has been
    // dealt with above, so there is a row to move to.
    rs.moveLast();
    CardStats stats;
    // Single-game figures are shown as stored, without averaging and without tips.
    for (std::size_t i = 0; i < kCardStats; ++i) stats.values[i] = rs.value(static_cast<int>(i)).toText();
    return stats;
} catch (const DatabaseError&) {
    return clearedStats("His last game could not be read");
}

// Three entries are shown whatever happened: an empty verdict becomes "DNP". Verdicts "good",
// empty and "poor" give "good, DNP, poor".
std::string reservesLine(const std::array<std::string, 3>& lastReserveGames) {
    std::string line;
    for (const auto& verdict : lastReserveGames) {
        if (!line.empty()) line += ", ";
        line += verdict.empty() ? "DNP" : verdict;
    }
    return line;
}

}  // namespace quendara
