/*
 * Recalculates and repairs stored player ratings, fills gaps in career statistics, feeds the names
 * database and times player reads. The functions without a database turn one row's values into new
 * ones and return an empty optional where nothing is to be written. The table jobs walk the rows,
 * ask those functions or work the value out themselves, and write back by rowid. They check the
 * tables they need first, then write inside a transaction whose commit comes last, so a throw on
 * any row leaves the commit unreached. Two tests at the end work on roster files instead.
 */
#include "devtools/DebugTools.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/RatingsTable.h"
#include "data/records/StoredRatings.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "devtools/DevtoolRatings.h"
#include "editors/roster/RosterRatings.h"

namespace quendara::debugtools {

namespace fs = std::filesystem;

namespace {

// The order is shared by three places: these names, the fields below and the array freshImprCodes
// returns. Entry i must mean the same column in all of them, or codes land in the wrong column.
constexpr const char* kImprColumns[8] = {"impr_r", "impr_bf", "impr_b", "impr_c",
                                         "impr_f", "impr_ff", "impr_k", "impr_nk"};
// The same columns as fields of a stored row.
constexpr SqlValue StoredRatings::*kImprFields[8] = {
    &StoredRatings::imprR, &StoredRatings::imprBF, &StoredRatings::imprB, &StoredRatings::imprC,
    &StoredRatings::imprF, &StoredRatings::imprFF, &StoredRatings::imprK, &StoredRatings::imprNK};

// Keeps null apart from 0, so callers can skip a row, fail or choose a default themselves.
std::optional<double> number(const SqlValue& v) {
    if (v.isNull()) return std::nullopt;
    return v.toDouble();
}

std::string text(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

// A column the table lacks reads like a null one: both give an empty string.
std::string text(const RecordSet& rs, std::string_view column) {
    if (!rs.hasColumn(column) || rs.isNull(column)) return {};
    return rs.getText(column);
}

// The text in `what` opens the error sentence, so it is either "The list" or a database file's
// name.
void requireTable(Database& db, std::string_view table, std::string_view what) {
    if (!db.hasTable(table)) throw GameError(std::string(what) + " has no table " + std::string(table) + ".");
}

// Band 0 is the highest potential and 10 the lowest. The floors fall, so the first one reached
// decides: 72 misses 90, 85 and 80, reaches 70 and gives 3; anything under 10 gives 10. The result
// indexes the eleven rows of the tables below.
int potentialBand(double p) {
    constexpr double kFloors[10] = {90, 85, 80, 70, 60, 50, 40, 30, 20, 10};
    for (int i = 0; i < 10; ++i) {
        if (p >= kFloors[i]) return i;
    }
    return 10;
}

// Upper limits are inclusive: 185 gives 0, 186 gives 1, and all above 200 give 4, the last column
// of the two height tables.
int heightBand(int h) {
    if (h <= 185) return 0;
    if (h <= 190) return 1;
    if (h <= 195) return 2;
    if (h <= 200) return 3;
    return 4;
}

struct KNk {
    std::int16_t k, nk;
};
// Row is the potential band, column the height band; the pair goes to impr_k and impr_nk.
// Potential 72 and height 192 pick row 3, column 2: {7, 6} here for a key player, {6, 7} in
// kOtherTable for another.
constexpr KNk kKeyTable[11][5] = {
    {{7, 10}, {8, 9}, {9, 8}, {10, 7}, {10, 6}}, {{6, 10}, {7, 9}, {9, 7}, {10, 6}, {10, 5}},
    {{6, 9}, {7, 8}, {8, 7}, {9, 6}, {9, 5}},    {{5, 8}, {6, 7}, {7, 6}, {8, 5}, {8, 4}},
    {{4, 7}, {5, 6}, {6, 5}, {7, 4}, {7, 3}},    {{4, 5}, {4, 5}, {5, 4}, {5, 3}, {5, 3}},
    {{4, 4}, {4, 4}, {4, 3}, {4, 3}, {5, 2}},    {{3, 3}, {3, 3}, {3, 2}, {3, 2}, {4, 1}},
    {{2, 2}, {2, 2}, {3, 1}, {3, 1}, {3, 1}},    {{1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
};
constexpr KNk kOtherTable[11][5] = {
    {{6, 10}, {7, 10}, {8, 9}, {9, 8}, {10, 7}}, {{5, 10}, {6, 10}, {7, 9}, {9, 7}, {10, 6}},
    {{5, 9}, {6, 9}, {7, 8}, {8, 7}, {9, 6}},    {{4, 8}, {5, 8}, {6, 7}, {7, 6}, {8, 5}},
    {{3, 7}, {4, 6}, {4, 6}, {6, 4}, {6, 4}},    {{3, 5}, {3, 5}, {4, 5}, {5, 4}, {5, 4}},
    {{2, 5}, {3, 4}, {3, 4}, {4, 4}, {4, 4}},    {{1, 4}, {2, 3}, {2, 3}, {3, 3}, {3, 3}},
    {{1, 3}, {1, 3}, {1, 3}, {2, 2}, {2, 2}},    {{1, 2}, {1, 2}, {1, 2}, {2, 1}, {1, 2}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
};

// Preferred, secondary, third and the fourth rule's fixed code, by band.
constexpr std::int16_t kZoneCodes[11][4] = {{10, 9, 9, 8}, {10, 9, 8, 7}, {9, 8, 8, 7}, {8, 7, 7, 6},
                                            {7, 6, 6, 5},  {6, 5, 5, 4},  {5, 4, 4, 3}, {4, 3, 3, 2},
                                            {3, 2, 2, 2},  {2, 2, 1, 1},  {2, 1, 1, 1}};
// By band, the impr_r code of a key player who does not list Ruck among his positions.
constexpr std::int16_t kRuckFixed[11] = {7, 6, 6, 5, 4, 3, 2, 2, 1, 1, 1};

struct Span {
    int low, high;
};
// The draws when no rule holds: ff, f, b, bf, c, r.
constexpr Span kElse[11][6] = {
    {{2, 6}, {2, 6}, {2, 6}, {2, 6}, {2, 6}, {2, 5}}, {{2, 6}, {2, 6}, {2, 6}, {2, 6}, {2, 6}, {2, 5}},
    {{2, 6}, {2, 6}, {2, 5}, {2, 5}, {2, 5}, {2, 5}}, {{2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 4}},
    {{2, 4}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {1, 3}}, {{2, 3}, {2, 4}, {2, 4}, {2, 4}, {2, 4}, {1, 3}},
    {{1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 2}}, {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}},
    {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 1}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
    {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
};

}  // namespace

// The steps run from most games to fewest, so the first one reached is the right one; a new step
// must keep that order. 160 games miss 175 and reach 150, giving 70. One game gives 30, while a
// count of 0 passes all steps and gives 5.
std::optional<int> leadershipForGames(std::optional<std::int64_t> games) {
    if (!games || *games < 0) return std::nullopt;
    const std::int64_t g = *games;
    constexpr std::pair<int, int> kSteps[] = {{300, 95}, {250, 90}, {220, 85}, {200, 80}, {175, 75}, {150, 70},
                                              {125, 65}, {100, 60}, {85, 55},  {65, 50},  {50, 45},  {1, 30}};
    for (const auto& [least, value] : kSteps) {
        if (g >= least) return value;
    }
    return 5;
}

// Splits what running leaves of 100 by the season's kicks per disposal, then splits the kick part
// in the old ratio of long to short. With 120 kicks in 200 disposals, long 30, short 10 and run
// 20: 0.6 of 80 is 48 for kicks, of which 0.75, or 36, are long and 12 short; handballs get 32 and
// running 20.
std::optional<KickShares> kickHballShares(double kicks, double disposals, double longPer, double shortPer,
                                          double runPer) {
    // Besides dropping small samples, this keeps both divisions below from dividing by zero.
    if (disposals < 60 || longPer + shortPer == 0) return std::nullopt;
    const double k = kicks / disposals;
    const double l = longPer / (shortPer + longPer);
    const int kickShare = cint(k * (100 - runPer));
    // Short kicks and running are taken as remainders, not converted on their own. That way long
    // and short add up to the kick share, and all four shares to exactly 100, whatever the
    // conversion to whole numbers does.
    KickShares s;
    s.longPer = cint(kickShare * l);
    s.shortPer = kickShare - s.longPer;
    s.hballPer = cint((100 - runPer) - kickShare);
    s.runPer = 100 - kickShare - s.hballPer;
    return s;
}

// Because values beyond 0.5 either way are left alone, a column may mix old tendencies and codes:
// 0.3 is encoded, a stored 4 comes back empty and stays.
std::optional<std::int16_t> oldImprToCode(const SqlValue& value) {
    if (value.isNull()) return std::nullopt;
    const double v = value.toDouble();
    // Anything outside the old range is already a code (or unknown): kept.
    if (v < -0.5 || v > 0.5) return std::nullopt;
    return encodeImpr(v);
}

// Potential picks the band that every table is indexed by, so without it all eight entries stay
// empty. Without a height just impr_k and impr_nk stay empty. The other six follow from the listed
// positions, then the key flag or a neighbouring zone, and last a random draw.
std::array<std::optional<std::int16_t>, 8> freshImprCodes(const ImprRow& row, Random& random) {
    std::array<std::optional<std::int16_t>, 8> codes{};
    if (!row.potential) return codes;
    const int band = potentialBand(*row.potential);
    const bool key = row.key.value_or(false);
    if (row.height) {
        const KNk kn = (key ? kKeyTable : kOtherTable)[band][heightBand(*row.height)];
        codes[6] = kn.k;
        codes[7] = kn.nk;
    }
    // The upper bound is the first argument of this call, the lower one the second.
    auto draw = [&](Span s) { return static_cast<std::int16_t>(random.random(s.high, s.low)); };
    // Gives the rank of a zone among the player's positions, which is also the column in
    // kZoneCodes. A zone listed twice counts at its better rank; -1 means not listed and must not
    // be used as an index.
    auto named = [&](std::string_view zone) -> int {
        if (row.preferred == zone) return 0;
        if (row.secondary == zone) return 1;
        if (row.third == zone) return 2;
        return -1;
    };
    auto anyOf = [&](std::string_view zone) { return named(zone) >= 0; };
    // A listed zone takes the code for its rank; failing that, a listed neighbour gives the fixed
    // code in column 3; failing both, the code is drawn. With potential 82 (band 2) and Forward as
    // second position, impr_f gets 8, and impr_ff gets 7 through its neighbour if Forward Fifty is
    // not listed.
    auto paired = [&](std::string_view own, std::string_view neighbour, int elseColumn) -> std::int16_t {
        const int at = named(own);
        if (at >= 0) return kZoneCodes[band][at];
        if (anyOf(neighbour)) return kZoneCodes[band][3];
        return draw(kElse[band][elseColumn]);
    };
    // The draws come in the order the columns are worked out.
    codes[5] = paired("Forward Fifty", "Forward", 0);
    codes[4] = paired("Forward", "Forward Fifty", 1);
    // Center has no neighbour zone. The fixed code needs a key flag that is stored and false; a
    // key player and one whose flag is null both get a draw, so here null is not the same as
    // false.
    const int c = named("Center");
    if (c >= 0)
        codes[3] = kZoneCodes[band][c];
    else if (row.key && !*row.key)
        codes[3] = kZoneCodes[band][3];
    else
        codes[3] = draw(kElse[band][4]);
    codes[2] = paired("Back", "Back Fifty", 2);
    codes[1] = paired("Back Fifty", "Back", 3);
    // Here a null key flag does count as false: the fixed code is for players flagged as key, and
    // the rest are drawn.
    const int r = named("Ruck");
    if (r >= 0)
        codes[0] = kZoneCodes[band][r];
    else if (key)
        codes[0] = kRuckFixed[band];
    else
        codes[0] = draw(kElse[band][5]);
    return codes;
}

int calcLeadership(Database& list) {
    requireTable(list, ratings::kTable, "The list");
    // Only an imported sheet brings a games count; the list's own schema has none.
    if (!devtoolratings::hasColumn(list, "Games")) {
        throw GameError("The list's Ratings has no Games column to work out leadership from.");
    }
    Transaction work = list.transaction();
    int changed = 0;
    for (const StoredRatings& row : rosterratings::storedRowsInTableOrder(list)) {
        // A null games count becomes an empty optional rather than 0, since 0 would write a
        // leadership of 5.
        const std::optional<int> lead =
            leadershipForGames(row.games.isNull() ? std::nullopt : std::optional<std::int64_t>(row.games.toInt64()));
        if (!lead) continue;
        rosterratings::updateRowAt(list, ratings::kTable, row.rowid, {{std::string(ratings::col::kLeadership), *lead}});
        ++changed;
    }
    work.commit();
    return changed;
}

// Adds up the columns storedOverallColumns lists and lets getOverall turn the total into the
// rating. The total must be complete, so one null among them stops the whole job instead of
// counting as 0.
int calcOverall(Database& list) {
    requireTable(list, ratings::kTable, "The list");
    Transaction work = list.transaction();
    int changed = 0;
    for (const StoredRatings& row : rosterratings::storedRowsInTableOrder(list)) {
        double sum = 0;
        for (const StoredColumn& c : storedOverallColumns()) {
            const std::optional<double> v = number(row.*c.field);
            if (!v) {
                throw GameError("No overall was changed: " + text(row.name) + " has no " + std::string(c.name) +
                                " rating.");
            }
            sum += *v;
        }
        // getOverall is given a 16-bit number. Clamping before the cast keeps a large sum at the
        // limit, 40000 becoming 32767, where the bare cast would wrap to a negative.
        const int total = std::clamp(cint(sum), -32768, 32767);
        rosterratings::updateRowAt(
            list, ratings::kTable, row.rowid,
            {{std::string(ratings::col::kOverall), getOverall(static_cast<std::int16_t>(total))}});
        ++changed;
    }
    work.commit();
    return changed;
}

// Moves everything before the first space to the end: "Sam Smith" becomes "Smith Sam", and "Jan
// van Dyk" becomes "van Dyk Jan". A second run turns a two-word name back.
int swapNames(Database& list) {
    requireTable(list, ratings::kTable, "The list");
    requireTable(list, ratings::kPlimTable, "The list");
    Transaction work = list.transaction();
    int changed = 0;
    // Both tables are changed in the one transaction, so a name that can't be split in either
    // keeps the two from ending up with names in different order. The count covers rows of both
    // tables.
    for (std::string_view table : {ratings::kPlimTable, ratings::kTable}) {
        for (const auto& [rowid, name] : rosterratings::namesInTableOrder(list, table)) {
            const auto space = name.find(' ');
            if (space == std::string::npos) {
                throw GameError("No name was swapped: the " + std::string(table) + " name \"" + name +
                                "\" has no space between first name and surname.");
            }
            rosterratings::updateRowAt(
                list, table, rowid,
                {{std::string(ratings::col::kName), name.substr(space + 1) + " " + name.substr(0, space)}});
            ++changed;
        }
    }
    work.commit();
    return changed;
}

// Encodes the old tendencies column by column and counts values changed, not players: one row can
// add up to eight.
int convertImprRatings(Database& list) {
    requireTable(list, ratings::kTable, "The list");
    Transaction work = list.transaction();
    int changed = 0;
    const std::vector<StoredRatings> rows = rosterratings::storedRowsInTableOrder(list);
    for (const char* c : kImprColumns) {
        // All eight columns are checked before the first update. A list without rows skips the
        // check and ends with 0.
        if (!rows.empty() && !devtoolratings::hasColumn(list, c))
            throw GameError(std::string("The list's Ratings has no column ") + c + ".");
    }
    for (const StoredRatings& row : rows) {
        for (std::size_t i = 0; i < std::size(kImprColumns); ++i) {
            // Tests whether a code is present, not its value, so a code of 0 would be written too.
            if (const auto code = oldImprToCode(row.*kImprFields[i])) {
                rosterratings::updateRowAt(list, ratings::kTable, row.rowid, {{kImprColumns[i], *code}});
                ++changed;
            }
        }
    }
    work.commit();
    return changed;
}

int convertImprRatings2(Database& list, Random& random) {
    requireTable(list, ratings::kTable, "The list");
    Transaction work = list.transaction();
    int changed = 0;
    for (const StoredRatings& stored : rosterratings::storedRowsInTableOrder(list)) {
        ImprRow row;
        row.potential = number(stored.potential);
        // The fraction is cut off before the height is banded, so 185.9 counts as 185 and falls in
        // the lowest band.
        if (const auto h = number(stored.height)) row.height = static_cast<int>(*h);
        // Any nonzero value means key. Null leaves the flag empty, which freshImprCodes treats
        // differently from false for Center.
        if (const auto k = number(stored.keyPos)) row.key = *k != 0;
        row.preferred = text(stored.preferredPos);
        row.secondary = text(stored.secondaryPos);
        row.third = text(stored.thirdPos);
        const auto codes = freshImprCodes(row, random);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // An empty entry means keep: the column is left out of the updates rather than set to
            // null.
            if (!codes[i]) continue;
            rosterratings::updateRowAt(list, ratings::kTable, stored.rowid, {{kImprColumns[i], *codes[i]}});
        }
        ++changed;
    }
    work.commit();
    return changed;
}

// Sets each player's shares from his row in [2004], found by name. Players without a row there,
// with null kicks or disposals, or refused by kickHballShares keep their shares and are not
// counted. The transaction is on the list alone, as the career statistics are just queried.
int setKickHballRatio(Database& list, Database& careerStats) {
    requireTable(list, ratings::kTable, "The list");
    requireTable(careerStats, "2004", kCareerStatsDb);
    Transaction work = list.transaction();
    int changed = 0;
    for (const StoredRatings& row : rosterratings::storedRowsInTableOrder(list)) {
        RecordSet season = careerStats.query("SELECT kicks, disp FROM \"2004\" WHERE Name = ?", {text(row.name)});
        // The end test must come first, because the null tests need a current row. Should a name
        // have several rows, the first one returned is used.
        if (season.eof() || season.isNull("disp") || season.isNull("kicks")) continue;
        const auto shares =
            kickHballShares(season.getDouble("kicks"), season.getDouble("disp"), number(row.longKickPer).value_or(0),
                            number(row.shortKickPer).value_or(0), number(row.runPer).value_or(0));
        if (!shares) continue;
        rosterratings::updateRowAt(list, ratings::kTable, row.rowid,
                                   {{"long kick per", shares->longPer},
                                    {"short kick per", shares->shortPer},
                                    {"hball per", shares->hballPer},
                                    {"run per", shares->runPer}});
        ++changed;
    }
    work.commit();
    return changed;
}

// Each player of [2006] has his games in a table bearing his name; those without such a table, or
// whose table has no Rnd column, are passed over.
int findNullRounds(Database& careerStats) {
    requireTable(careerStats, "2006", kCareerStatsDb);
    Transaction work = careerStats.transaction();
    int changed = 0;
    for (RecordSet players = careerStats.query("SELECT Name FROM \"2006\" ORDER BY Name"); !players.eof();
         players.moveNext()) {
        const std::string name = text(players, "Name");
        if (name.empty() || !careerStats.hasTable(name)) continue;
        // The name is data used as a table name, so it has to be quoted as an identifier; it can't
        // be bound like a value. The alias gives the rowid a name to read it by for the update,
        // and the order by rowid settles which rounds count as above.
        RecordSet games = careerStats.query("SELECT rowid AS rid, * FROM " + quoteIdentifier(name) + " ORDER BY rowid");
        if (!games.hasColumn("Rnd")) continue;
        // Each player's rounds start afresh.
        std::int64_t last = 0;
        for (; !games.eof(); games.moveNext()) {
            // Only a stored round moves `last`, so rounds 3, null, null, 5 become 3, 4, 4, 5.
            // Nulls at the top of a table get 1.
            const SqlValue& rnd = games.value("Rnd");
            if (rnd.isNull()) {
                careerStats.exec("UPDATE " + quoteIdentifier(name) + " SET Rnd = ? WHERE rowid = ?",
                                 {last + 1, games.getInt64("rid")});
                ++changed;
            } else {
                last = rnd.toInt64();
            }
        }
    }
    work.commit();
    return changed;
}

int addToNameDatabase(Database& careerStats, const fs::path& namesDb) {
    requireTable(careerStats, "2006", kCareerStatsDb);
    // All names are read and split before the names database is opened, so a name without a space
    // throws before a new file is made.
    std::vector<std::pair<std::string, std::string>> names;
    for (RecordSet rs = careerStats.query("SELECT Name FROM \"2006\""); !rs.eof(); rs.moveNext()) {
        const std::string name = text(rs, "Name");
        // The first space divides: "Jan van Dyk" gives the first name Jan and the surname van Dyk.
        const auto space = name.find(' ');
        if (space == std::string::npos) {
            throw GameError("No name was added: \"" + name +
                            "\" in [2006] has no space between first name and surname.");
        }
        names.emplace_back(name.substr(0, space), name.substr(space + 1));
    }
    std::error_code ec;
    // Must be asked before the next line, since opening with Create makes the file and it would
    // then always seem to exist. Only a new file gets its tables created.
    const bool fresh = !fs::exists(namesDb, ec);
    Database db(namesDb, OpenMode::Create);
    if (fresh) schema::createNamesDb(db);
    Transaction work = db.transaction();
    for (const auto& [first, surname] : names) {
        db.exec("INSERT INTO SurnamesMaster (Surname) VALUES (?)", {surname});
        db.exec("INSERT INTO FirstnamesMaster (FirstName) VALUES (?)", {first});
    }
    work.commit();
    // Counts players, not inserts: three names add six rows and return 3.
    return static_cast<int>(names.size());
}

// Reads the player's whole record, changes one field and writes the record back. A record with an
// empty name means he was not found, and the throw then comes before anything is written.
void playerSaveTest(const fs::path& listFolder, const std::string& club, const std::string& name) {
    PlayerRecord p = readListPlayer(nullptr, listFolder, club, name);
    if (p.name.empty()) throw GameError(name + " is not on the " + club + " roster file.");
    p.crumbs = 3.68f;
    if (!writeListPlayer(nullptr, listFolder, club, name, p))
        throw GameError(name + " is not on the " + club + " roster file.");
}

LoadTimes playerLoadTest(const fs::path& listFolder, const std::string& club, const std::string& name,
                         const FileReader& readFile) {
    using Clock = std::chrono::steady_clock;
    // Converts a steady clock span to fractional milliseconds; that clock doesn't jump when the
    // system time is set.
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    const std::string notListed = name + " is not on the " + club + " roster file.";
    LoadTimes t;
    t.playerFile = playerFilePath(listFolder, club, name);
    std::error_code ec;
    // The single-player file is optional. If it is missing, or its existence can't be determined,
    // playerFileReads stays empty, which tells the caller apart from a time of 0.
    if (fs::exists(t.playerFile, ec)) {
        const auto begin = Clock::now();
        for (int i = 0; i < 201; ++i) decodePlayerFile(readFile(t.playerFile), t.playerFile.string());
        t.playerFileReads = ms(Clock::now() - begin);
    }
    const fs::path listFile = teamListPath(listFolder, club);
    // Every call reads the file and decodes it anew, so the first loop below pays for both 201
    // times.
    auto readList = [&] { return decodeTeamList(readFile(listFile), listFile.string()); };
    auto start = Clock::now();
    for (int i = 0; i < 201; ++i) {
        // The name is checked on each pass, so a player missing from the roster ends the test with
        // an error instead of giving a time for failed searches.
        if (getPlayerFromList(readList(), name).name.empty()) throw GameError(notListed);
    }
    t.fileReads = ms(Clock::now() - start);
    // The clock restarts before the list is loaded, so this figure holds one read and decode
    // besides the 201 searches.
    start = Clock::now();
    const TeamListFile list = readList();
    for (int i = 0; i < 201; ++i) {
        const PlayerRecord copy = getPlayerFromList(list, name);
        if (copy.name.empty()) throw GameError(notListed);
    }
    t.listSearches = ms(Clock::now() - start);
    return t;
}

// Times real file access; the overload above takes the reader as an argument, so a caller can
// supply another source of bytes.
LoadTimes playerLoadTest(const fs::path& listFolder, const std::string& club, const std::string& name) {
    return playerLoadTest(listFolder, club, name, readFileBytes);
}

}  // namespace quendara::debugtools
