/*
 * Turns a season of match statistics in one database into playing ratings written to the Ratings
 * table of another, and offers the steps around that: listing tables and columns, proposing a
 * mapping, finding unmatched names and resetting ratings. A conversion reads the whole source into
 * memory keyed by lower-cased player name, then walks the rating rows, lets convertStatLine work
 * out new values and updates each row by rowid. Table and column names from the caller go through
 * requireTable and requireColumn, which return the file's own spelling, before they are quoted
 * into SQL. The mapping, its definitions and the enum MappedStat share one index order, so they
 * must change together.
 */
#include "editors/players/StatsToRatings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "data/NumberRules.h"
#include "data/RatingScales.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

bool sameName(const std::string& a, const std::string& b) { return lowerAscii(a) == lowerAscii(b); }

// The file's own spelling of a table or view, found without regard to case.
std::optional<std::string> findTable(const Database& db, const std::string& name, bool withViews) {
    // Tables come before views in the search list, and the first name that matches is returned.
    std::vector<std::string> names = db.tables();
    if (withViews) {
        const std::vector<std::string> views = db.views();
        names.insert(names.end(), views.begin(), views.end());
    }
    for (const std::string& n : names) {
        if (sameName(n, name)) return n;
    }
    return std::nullopt;
}

std::vector<std::string> columnsOf(Database& db, const std::string& table) {
    std::vector<std::string> columns;
    RecordSet rs = db.query("PRAGMA table_info(" + quoteIdentifier(table) + ")");
    for (; !rs.eof(); rs.moveNext()) columns.push_back(rs.getText("name"));
    return columns;
}

// An empty name gets its own message because it means nothing was chosen, not that the file lacks
// something. Callers must go on with the returned spelling, which may differ from the argument in
// letter case.
std::string requireTable(const Database& db, const std::string& table, bool withViews) {
    if (table.empty()) throw StatsToRatingsError("Choose a table first.");
    const auto found = findTable(db, table, withViews);
    if (!found) {
        throw StatsToRatingsError("\"" + db.file().filename().string() + "\" has no table \"" + table + "\".");
    }
    return *found;
}

// The table is used for the message alone; the search runs over the columns passed in, so they
// must have been read from that same table.
std::string requireColumn(const std::vector<std::string>& columns, const std::string& column,
                          const std::string& table) {
    const auto it =
        std::find_if(columns.begin(), columns.end(), [&](const std::string& c) { return sameName(c, column); });
    if (it == columns.end()) throw StatsToRatingsError("The table \"" + table + "\" has no column \"" + column + "\".");
    return *it;
}

// A statistic as a number: null or text that is no number count as 0.
double number(const SqlValue& v) {
    switch (v.type()) {
    case SqlValue::Type::Integer:
    case SqlValue::Type::Real: return v.toDouble();
    case SqlValue::Type::Text: {
        const std::string t = v.toText();
        char* end = nullptr;
        const double d = std::strtod(t.c_str(), &end);
        // strtod leaves end at the start when it read nothing, which tells "no number" from a real
        // 0. Trailing text is ignored: "85%" gives 85, while "-" gives 0.
        return end != t.c_str() ? d : 0;
    }
    case SqlValue::Type::Null: break;
    }
    return 0;
}

// Null becomes an empty string, so a row without a name is keyed and compared as "".
std::string text(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

// The statistics the conversion reads, with where each goes.
struct ReadStat {
    // The member pointer lets one loop in changeRatings fill any StatLine field without a switch
    // over the statistics.
    MappedStat stat;
    double StatLine::*field;
};
// The order here is the order of the selected columns after the name. Player is absent because
// changeRatings selects it separately as column 0; a mapped statistic without an entry here is not
// read by the conversion.
constexpr ReadStat kReadStats[] = {
    {MappedStat::Disposals, &StatLine::disposals},
    {MappedStat::Marks, &StatLine::marks},
    {MappedStat::Clearances, &StatLine::clearances},
    {MappedStat::Handballs, &StatLine::handballs},
    {MappedStat::Tackles, &StatLine::tackles},
    {MappedStat::HitOuts, &StatLine::hitOuts},
    {MappedStat::Goals, &StatLine::goals},
    {MappedStat::ShotsAtGoal, &StatLine::shots},
    {MappedStat::Points, &StatLine::points},
    {MappedStat::FreesFor, &StatLine::freesFor},
    {MappedStat::FreesAgainst, &StatLine::freesAgainst},
    {MappedStat::Games, &StatLine::games},
    {MappedStat::ContestMarks, &StatLine::contestMarks},
    {MappedStat::DispPer, &StatLine::dispEff},
    {MappedStat::KickPer, &StatLine::kickEff},
    {MappedStat::MetresGain, &StatLine::metresGained},
    {MappedStat::Bounces, &StatLine::bounces},
};

// The enum value is the index, so an empty result means that no column was chosen for the
// statistic.
const std::string& mapped(const StatMapping& m, MappedStat s) { return m[static_cast<std::size_t>(s)]; }

// The 22 ratings the overall is the sum of.
using R = StoredRatings;
// The positions matter: changeRatings overlays new values by index into this list, for example 9
// for speed and 12 for ho. Moving or inserting an entry means renumbering its table of changed
// values.
constexpr SqlValue R::*kOverallColumns[] = {
    &R::crumbs,  &R::clearance,   &R::longKick,    &R::shortKick, &R::markContest,  &R::markUncontest,
    &R::hBall,   &R::tack,        &R::strength,    &R::speed,     &R::agility,      &R::health,
    &R::ho,      &R::goalAccGrnd, &R::goalAccMark, &R::goalSense, &R::freeKickTend, &R::discipline,
    &R::defGrnd, &R::defAir,      &R::defOne,      &R::leadership};

// The columns a conversion writes, in the order they are bound.
constexpr const char* kWrittenColumns[] = {
    "crumbs",         "clearance", "Long Kick", "Short Kick",     "HBall",         "Speed",         "mark contest",
    "mark uncontest", "tack",      "ho",        "goalSense",      "goal acc grnd", "goal acc mark", "freeKickTend",
    "discipline",     "run per",   "hball per", "short kick per", "long kick per", "overall"};

}  // namespace

std::string checkedTable(const Database& db, const std::string& table, bool withViews) {
    return requireTable(db, table, withViews);
}

// The table itself is not looked up here. One the file lacks yields no columns and so fails with
// the message about the column; pass the spelling checkedTable returned.
std::string checkedColumn(Database& db, const std::string& table, const std::string& column) {
    return requireColumn(columnsOf(db, table), column, table);
}

// Entries must stand in the order of MappedStat, since captions are fetched by enum value and
// proposeMapping stores its finds at the same index. An alias is compared whole, including any
// blank after a comma.
const std::array<MappedStatDef, kMappedStats>& mappedStatDefs() {
    static const std::array<MappedStatDef, kMappedStats> defs = {{
        {"cmbDisposals", "Disposals", "Disposals,Disp"},
        {"cmbMarks", "Marks", "Marks,Mrks"},
        {"cmbClearances", "Clearances", "Clearances,Clear,Clr,totalClearances"},
        {"cmbHandballs", "Handballs", "HBalls,HB,Handballs,HBall,Handball"},
        {"cmbTackles", "Tackles", "Tackles,Tack,T,Tck,Tckl"},
        {"cmbHitOuts", "Hit Outs", "HO,Hit Outs,Hit_Outs,HitOuts"},
        {"cmbGoals", "Goals", "Goals,Gls"},
        {"cmbScoreInvolvements", "Score Involve", "scoreInvolvements"},
        {"cmbShotsAtGoal", "Shots", "shotsAtGoal"},
        {"cmbPoints", "Points", "Points,Pts,Pt,behinds"},
        {"cmbFF", "Frees For", "FF,Frees For,Frees_For,Frees_For,Free F,freesFor"},
        {"cmbFA", "Frees Ag", "FA,Frees Ag,Frees Against,Frees_Ag,Frees_Against,Free A,freesAgainst"},
        {"cmbGames", "Games", "Games,G,Gms,Gm,gamesPlayed"},
        {"cmbPlayer", "Name", "Player,Name,Plyr,Player Name,Fullname,Player_Name"},
        {"cmbCMark", "Contest Mrk", "Contest Mrk,CMark,CM,Contested Mark,contestedMarks"},
        {"cmbCPoss", "Contest Pos", "Contest Pos,CP,Contested Poss,Contested Pos,contestedPossessions"},
        {"cmbUCPoss", "Uncontest", "Uncontest Pos,UCP,Uncontested Poss,Uncontested Pos,uncontestedPossessions"},
        {"cmbPlayOn", "Play On", "Play On"},
        {"cmbDispPer", "Eff Disp%", "%Eff Disp,Eff Disp,Eff Disp%,disposalEfficiency"},
        {"cmbKickPer", "Eff Kick%", "kickEfficiency"},
        {"cmbTackPer", "Eff Tack%", "%Eff Tack,Eff Tack,Eff Tack%"},
        {"cmbClearPer", "Eff Clear%", "%Eff Clear,Eff Clear,Eff Clear%"},
        {"cmbHOPer", "Eff HO%", "%Eff Ho,Eff Ho,Eff Ho%"},
        {"cmbIns50", "Ins 50", "Ins50, I50, Ins 50, Inside 50,inside50s"},
        {"cmbReb50", "Rebnd 50", "Rebnd, Rebnd 50, Reb 50, Rebound 50,rebound50s"},
        {"cmbMetresGain", "Metres Gain", "metresGained"},
        {"cmbKicks", "Kicks", "kicks"},
        {"cmbBounces", "Bounces", "bounces"},
    }};
    return defs;
}

bool isMatch(const std::string& column, const std::string& aliases) {
    const std::string c = lowerAscii(column);
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = aliases.find(',', start);
        // For the last alias comma is npos, and the huge count that results is cut by substr at
        // the end of the string. With "Goals,Gls" the first pass compares "goals" (0 to 5), the
        // second starts at 6 and compares "gls", then the search ends.
        if (lowerAscii(aliases.substr(start, comma - start)) == c) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

StatMapping proposeMapping(const std::vector<std::string>& columns) {
    StatMapping m;
    for (const std::string& column : columns) {
        for (std::size_t i = 0; i < kMappedStats; ++i) {
            // There is no break, so one column may be proposed for several statistics, and a later
            // matching column replaces an earlier one.
            if (isMatch(column, mappedStatDefs()[i].aliases)) m[i] = column;
        }
    }
    return m;
}

double limitFromText(const std::string& text) {
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    // Only a plain decimal number: no hexadecimal, no infinity.
    std::size_t n = 0;
    // One sign is accepted, then digits and points. Copying just this run keeps strtod from seeing
    // more: "0x10" is cut to "0" and gives 0, where strtod on the full text would read 16. An
    // exponent is cut too, so "1e3" gives 1.
    if (begin[n] == '-' || begin[n] == '+') ++n;
    while ((begin[n] >= '0' && begin[n] <= '9') || begin[n] == '.') ++n;
    const std::string digits(begin, n);
    char* end = nullptr;
    const double d = std::strtod(digits.c_str(), &end);
    // A run such as "1.2.3" passes the scan whole, but strtod stops at the second point and gives
    // 1.2. An empty run or a lone sign converts nothing and gives 0.
    return end != digits.c_str() ? d : 0;
}

std::vector<std::string> statsTables(const fs::path& statsDb, bool withViews) {
    const Database db(statsDb, OpenMode::ReadOnly);
    std::vector<std::string> names;
    auto add = [&](const std::vector<std::string>& list) {
        for (const std::string& n : list) {
            // A name shorter than four characters is compared as it is, since substr from 0 cannot
            // go out of range. Views pass through the same filter.
            if (lowerAscii(n.substr(0, 4)) != "msys") names.push_back(n);
        }
    };
    add(db.tables());
    if (withViews) add(db.views());
    return names;
}

std::vector<std::string> statsColumns(const fs::path& statsDb, const std::string& table) {
    Database db(statsDb, OpenMode::ReadOnly);
    return columnsOf(db, requireTable(db, table, true));
}

// Both names are looked up among tables, not views; the final query orders by rowid, which a view
// does not offer. All lookups come first, so a wrong name throws before any player is read.
std::vector<std::string> missingPlayers(const fs::path& statsDb, const std::string& checkTable,
                                        const std::string& nameColumn, const fs::path& listDb,
                                        const std::string& sourceTable) {
    Database stats(statsDb, OpenMode::ReadOnly);
    const std::string table = requireTable(stats, checkTable, false);
    const std::string column = requireColumn(columnsOf(stats, table), nameColumn.empty() ? "Name" : nameColumn, table);
    Database list(listDb, OpenMode::ReadOnly);
    const std::string source = requireTable(list, sourceTable, false);
    const std::string sourceName = requireColumn(columnsOf(list, source), "Name", source);

    // Used as a set: the key's presence is what counts, and the stored true is not read.
    std::unordered_map<std::string, bool> known;
    {
        RecordSet rs = list.query("SELECT " + quoteIdentifier(sourceName) + " FROM " + quoteIdentifier(source));
        for (; !rs.eof(); rs.moveNext()) known[lowerAscii(text(rs.value(0)))] = true;
    }
    std::vector<std::string> missing;
    RecordSet rs =
        stats.query("SELECT " + quoteIdentifier(column) + " FROM " + quoteIdentifier(table) + " ORDER BY rowid");
    for (; !rs.eof(); rs.moveNext()) {
        const std::string name = text(rs.value(0));
        // A name standing in several rows of the checked table is reported once for each row. The
        // spelling returned is that of the statistics, not the lower-cased key.
        if (!known.contains(lowerAscii(name))) missing.push_back(name);
    }
    return missing;
}

// Works in two halves: the source is checked and read completely before the list is opened, so an
// error in the mapping or the source leaves the list untouched. Draws from random follow the
// list's table order, so the ratings a given generator state yields depend on that order.
ConversionResult changeRatings(const fs::path& listDb, const fs::path& statsDb, const ConversionRequest& request,
                               Random& random) {
    Database stats(statsDb, OpenMode::ReadOnly);
    const std::string table = requireTable(stats, request.table, true);
    const std::vector<std::string> columns = columnsOf(stats, table);
    for (MappedStat required : {MappedStat::Player, MappedStat::Disposals, MappedStat::Games}) {
        if (mapped(request.mapping, required).empty()) {
            throw StatsToRatingsError(std::string("Map a column to \"") +
                                      mappedStatDefs()[static_cast<std::size_t>(required)].caption +
                                      "\" first (Map Stats).");
        }
    }
    // Every column read, checked against the source before it is quoted.
    std::string select = quoteIdentifier(requireColumn(columns, mapped(request.mapping, MappedStat::Player), table));
    // Runs parallel to the selected columns, one behind because column 0 is the name. With just
    // disposals and games mapped, read[0] is disposals from column 1 and read[1] is games from
    // column 2.
    std::vector<const ReadStat*> read;
    for (const ReadStat& r : kReadStats) {
        const std::string& column = mapped(request.mapping, r.stat);
        // Skipping leaves the StatLine field at its default of 0.
        if (column.empty()) continue;
        select += ", " + quoteIdentifier(requireColumn(columns, column, table));
        read.push_back(&r);
    }

    // The first row of each name, as a lookup by name would find it.
    std::unordered_map<std::string, StatLine> lines;
    {
        RecordSet rs = stats.query("SELECT " + select + " FROM " + quoteIdentifier(table));
        for (; !rs.eof(); rs.moveNext()) {
            const std::string key = lowerAscii(text(rs.value(0)));
            // Later rows of a name are dropped, not added up. The query has no ORDER BY, so the
            // first row is the first one SQLite returns.
            if (lines.contains(key)) continue;
            StatLine line;
            for (std::size_t i = 0; i < read.size(); ++i)
                line.*(read[i]->field) = number(rs.value(static_cast<int>(i) + 1));
            lines.emplace(key, line);
        }
    }

    Database list(listDb);
    if (!list.hasTable(ratings::kTable)) {
        throw StatsToRatingsError("\"" + listDb.string() + "\" holds no Ratings table.");
    }
    // The rows are held in memory before the first update, so the loop does not read from a table
    // it is changing.
    const std::vector<StoredRatings> rows = rosterratings::storedRowsInTableOrder(list);
    // Columns a conversion leaves alone are bound null and keep their value.
    SqlStatement update = playerratings::prepareUpdateAtKeepingNulls(
        list, std::vector<std::string>(std::begin(kWrittenColumns), std::end(kWrittenColumns)));

    // Each row of the list raises exactly one of the three counters, so their sum is the number of
    // rows.
    ConversionResult result;
    Transaction t = list.transaction();
    for (const StoredRatings& row : rows) {
        // Several list players with the same name share one StatLine, but each is converted
        // separately with his own position and his own random draws.
        const auto it = lines.find(lowerAscii(text(row.name)));
        if (it == lines.end()) {
            ++result.unmatched;
            continue;
        }
        const auto pos = parsePosition(text(row.preferredPos));
        const bool keyPos = number(row.keyPos) != 0;
        const auto c = convertStatLine(it->second, request.limits, pos, keyPos, random);
        if (!c) {
            ++result.skipped;
            // Leaves before update.run, so the row keeps its ratings, its play-style shares and
            // its overall.
            continue;
        }
        // Stored values of the overall's columns, then the new ones over them.
        std::array<double, std::size(kOverallColumns)> v{};
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = number(row.*kOverallColumns[i]);
        // Indexes into kOverallColumns. The gaps 8, 10, 11 and 18 to 21 are strength, agility,
        // health, the three defence columns and leadership, which a conversion does not set; they
        // enter the sum with their stored values.
        const std::pair<std::size_t, std::optional<int>> changed[] = {
            {0, c->crumbs},      {1, c->clearance},     {2, c->longKick},     {3, c->shortKick},
            {4, c->markContest}, {5, c->markUncontest}, {6, c->hBall},        {7, c->tack},
            {9, c->speed},       {12, c->ho},           {13, c->goalAccGrnd}, {14, c->goalAccMark},
            {15, c->goalSense},  {16, c->freeKickTend}, {17, c->discipline}};
        for (const auto& [i, value] : changed) {
            // Must agree with the null binding below: an empty rating keeps the stored value in
            // the row, so the sum has to count that value as well. With a stored speed of 60, an
            // empty result adds 60 and a new 72 adds 72.
            if (value) v[i] = *value;
        }
        double sum = 0;
        for (double x : v) sum += x;
        // The clamp keeps the narrowing cast from wrapping: a sum of 40000 from odd stored values
        // becomes 32767 and not a negative number.
        const int overall = getOverall(static_cast<std::int16_t>(std::clamp(cint(sum), -32768, 32767)));
        auto value = [](const std::optional<int>& n) { return n ? SqlValue(*n) : SqlValue(); };
        // Values are bound by position and must follow kWrittenColumns exactly, with the rowid
        // last to pick the row. The four shares and the overall are plain numbers, so they are
        // written for every converted player.
        update.run({value(c->crumbs),
                    value(c->clearance),
                    value(c->longKick),
                    value(c->shortKick),
                    value(c->hBall),
                    value(c->speed),
                    value(c->markContest),
                    value(c->markUncontest),
                    value(c->tack),
                    value(c->ho),
                    value(c->goalSense),
                    value(c->goalAccGrnd),
                    value(c->goalAccMark),
                    value(c->freeKickTend),
                    value(c->discipline),
                    c->style.runPer,
                    c->style.hballPer,
                    c->style.shortKickPer,
                    c->style.longKickPer,
                    overall,
                    row.rowid});
        ++result.converted;
    }
    // The sole commit, after the last row; an exception in the loop never reaches it, so a part of
    // the list is not committed alone.
    t.commit();
    return result;
}

void resetRatings(const fs::path& statsDb, ResetGroup group) {
    // The same twenty columns as kWrittenColumns, in another order and letter case. Neither
    // matters, since each is set by name and add looks up the file's spelling; a column added to
    // the conversion belongs in both lists.
    static const std::vector<std::string> mappedColumns = {
        "Crumbs",         "Clearance",     "Long Kick", "Short Kick",   "Mark Contest",
        "Mark Uncontest", "HBall",         "Tack",      "Speed",        "HO",
        "Goal Acc Grnd",  "Goal Acc Mark", "GoalSense", "FreeKickTend", "Discipline",
        "Short Kick Per", "Long Kick Per", "HBall Per", "Run Per",      "Overall"};
    static const std::vector<std::string> otherColumns = {
        "KickMax", "Strength", "Agility", "Health", "HealthLimit", "Leadership", "PlayerType", "Potential",
        "Impr_R",  "Impr_BF",  "Impr_B",  "Impr_C", "Impr_F",      "Impr_FF",    "Impr_K",     "Impr_NK"};
    Database db(statsDb);
    const std::string table = requireTable(db, std::string(ratings::kTable), false);
    const std::vector<std::string> columns = columnsOf(db, table);
    ratings::ColumnValues set;
    auto add = [&](const std::string& column, int value) {
        // Collects the assignment without writing. A column the table lacks throws here, before
        // the transaction begins, so nothing has been reset by then.
        set.emplace_back(requireColumn(columns, column, table), value);
    };
    // Testing for the one group left out lets Both pass this condition and the next, and so reset
    // both lists.
    if (group != ResetGroup::NotMapped) {
        for (const std::string& c : mappedColumns) add(c, -1);
    }
    if (group != ResetGroup::Mapped) {
        for (const std::string& c : otherColumns) add(c, -1);
        add("PendingContract", 0);
        add("PendingSalary", 0);
    }
    Transaction t = db.transaction();
    // One set of values goes to all rows, so the reset covers the whole table and not chosen
    // players.
    rosterratings::updateEveryRow(db, set);
    t.commit();
}

}  // namespace quendara
