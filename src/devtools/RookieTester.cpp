/*
 * Generates trial rookies, keeps each as database rows plus a player file, and ages them through
 * weekly development steps. testerRookieRules supplies the number tables and the functions that
 * the shared generator works with; make only draws, store only writes. advanceYears reads the row
 * and the file back, develops both in memory and writes the result once at the end. Rows and files
 * are found by the player's name, so make draws again when a name is taken.
 */
#include "devtools/RookieTester.h"

#include <cctype>
#include <fstream>
#include <unordered_set>

#include "career/fixture/SeasonCalendar.h"
#include "career/round/RoundRatings.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/db/DatabaseFiles.h"
#include "data/db/DevelopmentTables.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "development/ClubDevelopment.h"
#include "development/DevelopmentRatings.h"
#include "development/generation/PlayerDraws.h"
#include "development/generation/Positions.h"
#include "development/generation/RookieCrop.h"
#include "devtools/DevtoolRatings.h"
#include "devtools/TestRuns.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterRatings.h"

namespace quendara::rookietest {

namespace fs = std::filesystem;

namespace {

// The shipped lists hold far more names than a tester session uses; this
// many clashes in a row means the lists are nearly exhausted.
constexpr int kMaxNameDraws = 1000;

std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char above 127 may be; hence the
    // cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Ignores its argument: the tester uses one band for every call.
KickMaxBand testerKickMax(int) { return {57, 7}; }

// The startDevelopment step of the tester's rules. The calls share one Random, so their order
// decides which numbers each receives; swapping them changes the rookie a given seed yields. The
// improvement values go straight into the record, while the eight starting points are returned,
// six zones first, then k and nk.
std::array<int, 8> testerStartDevelopment(PlayerRecord& p, Random& random) {
    const KeyPlim kp = calcKeyPos(random, p.keyPos, p.height, p.weight);
    const std::array<int, 6> zones =
        calcInitialPlim(random, p.keyPos, p.preferredPos.position(), p.secondaryPos.position(), p.thirdPos.position());
    const std::array<double, 8> v = testerCalcPots(random, p.keyPos, p.preferredPos.position(),
                                                   p.secondaryPos.position(), p.thirdPos.position(), p.potential);
    // The slots follow testerCalcPots: zones 0 to 5, then k in slot 6 and nk in slot 7.
    p.imprR = v[0];
    p.imprBF = v[1];
    p.imprB = v[2];
    p.imprC = v[3];
    p.imprF = v[4];
    p.imprFF = v[5];
    p.imprK = v[6];
    p.imprNK = v[7];
    return {zones[0], zones[1], zones[2], zones[3], zones[4], zones[5], kp.k, kp.nk};
}

double storedAsIs(double value) { return value; }

// What development reads of his Ratings row. The tester keeps tendencies
// as values, not codes: development takes them from his record.
DevelopmentRow developedColumns(Database& db, std::int64_t rowid) {
    // The developed ratings in the order they develop.
    using R = StoredRatings;
    // Entry i fills row.ratings[i], so the order here is a contract with the development code.
    // Moving an entry would develop a rating under another one's weights.
    static constexpr std::array<SqlValue R::*, 28> kDeveloped = {
        &R::crumbs,        &R::clearance,   &R::longKick,    &R::shortKick,   &R::kickMax,   &R::markContest,
        &R::markUncontest, &R::hBall,       &R::tack,        &R::strength,    &R::speed,     &R::agility,
        &R::health,        &R::ho,          &R::goalAccGrnd, &R::goalAccMark, &R::goalSense, &R::freeKickTend,
        &R::discipline,    &R::injTend,     &R::repTend,     &R::defGrnd,     &R::defAir,    &R::defOne,
        &R::shortKickPer,  &R::longKickPer, &R::hballPer,    &R::runPer};
    // This catches a missing or extra entry but not a swapped pair, which would still compile.
    static_assert(kDeveloped.size() == ratingWeightTables.size());
    const std::optional<StoredRatings> stored = playerratings::ratingsAt(db, rowid);
    if (!stored)
        throw GameError("The tester database " + db.file().string() + " has no row " + std::to_string(rowid) + ".");
    DevelopmentRow row;
    for (std::size_t i = 0; i < kDeveloped.size(); ++i) {
        row.ratings[i] = ((*stored).*kDeveloped[i]).toDouble();
    }
    // A null club becomes an empty text.
    row.team = stored->team.isNull() ? std::string() : stored->team.toText();
    row.leadership = stored->leadership.toDouble();
    row.potential = stored->potential.toDouble();
    return row;
}

// His development points start from his Plim row (his file holds none), as
// a list's import gives them to a record.
void startingPoints(Database& db, const std::string& name, PlayerRecord& p) {
    const std::optional<PlimRow> row = developmentratings::plimRowNamed(db, name);
    if (!row) throw GameError(name + " has no Plim row in " + db.file().string() + ".");
    const std::pair<float, std::pair<float*, float*>> zones[] = {
        {row->r, {&p.plimR, &p.prevPlimR}}, {row->bf, {&p.plimBF, &p.prevPlimBF}},
        {row->b, {&p.plimB, &p.prevPlimB}}, {row->c, {&p.plimC, &p.prevPlimC}},
        {row->f, {&p.plimF, &p.prevPlimF}}, {row->ff, {&p.plimFF, &p.prevPlimFF}},
        {row->k, {&p.plimK, &p.prevPlimK}}, {row->nk, {&p.plimNK, &p.prevPlimNK}}};
    // Current and previous points get the same value, so the first simulated week starts with no
    // difference between them.
    for (const auto& [value, points] : zones) *points.first = *points.second = value;
}

// The weeks of a season year whose pass develops the players.
int developmentWeeks(int seasonYear) {
    const SeasonCalendar calendar = buildCalendar(seasonYear);
    int weeks = 0;
    // Weeks count from 1 and index weekPhases directly, so slot 0 is not read here.
    for (int w = 1; w <= SeasonCalendar::kWeeks; ++w) {
        if (calendar.weekPhases[static_cast<std::size_t>(w)] != SeasonPhase::Break) ++weeks;
    }
    return weeks;
}

}  // namespace

int gradeIndex(std::string_view code) {
    for (std::size_t i = 0; i < kGrades.size(); ++i) {
        if (kGrades[i] == code) return static_cast<int>(i);
    }
    return 0;
}

double testerRatingIn(double rating, int kind) {
    // Other kinds, and general ratings up to 80, keep the shared scale; only the top of the
    // general scale is replaced.
    if (kind != ratingKindGeneral || rating <= 80) return convertRatingIn(rating, kind);
    static constexpr double kAbove80[18] = {3.82, 3.84, 3.87, 3.89, 3.90, 3.91, 3.92, 3.93, 3.95,
                                            3.97, 3.98, 3.99, 4.00, 4.03, 4.05, 4.10, 4.13, 4.15};
    for (int i = 0; i < 18; ++i) {
        // Takes the first step whose upper end, 81 + i, reaches the rating: 80.5 and 81 give 3.82,
        // 85 stops at i = 4 with 3.90, 98 gives 4.15, and anything higher falls through to 4.17.
        if (rating <= 81 + i) return kAbove80[i];
    }
    return 4.17;
}

int testerOverall(std::int16_t total) {
    const int t = total;
    if (t < 870) return 10;
    if (t == 870) return 11;
    // Each band adds whole steps from its own start, with integer division, so neighbouring bands
    // meet: 1155 gives 12 + 284 / 15 = 30 and 1156 gives 31; 1235 gives 31 + 79 / 4 = 50 and 1236
    // gives 51. Changing a limit means recomputing the base of the next band.
    if (t <= 1155) return 12 + (t - 871) / 15;
    if (t <= 1235) return 31 + (t - 1156) / 4;
    if (t <= 1360) return 51 + (t - 1236) / 5;
    if (t <= 1580) return 76 + (t - 1361) / 10;
    // 1591..1600 fell between the steps; they stay with the step below.
    if (t <= 1600) return 98;
    return 99;
}

// Makes exactly eight getVal3 calls, two for k and nk and then one per zone, whatever branches are
// taken. The results are not clamped here.
std::array<double, 8> testerCalcPots(Random& random, bool key, std::optional<Position> preferred,
                                     std::optional<Position> secondary, std::optional<Position> third,
                                     double potential) {
    // Both values are drawn for every player, and key only decides which slot gets which. With a
    // potential of 80 the bases are 80 for his own kind and 56 for the other.
    const int own = getVal3(random, potential, 15);
    const int other = getVal3(random, 0.7 * potential, 15);
    std::array<double, 8> v{};
    v[6] = key ? own : other;
    v[7] = key ? other : own;
    for (int zone = 0; zone < 6; ++zone) {
        int value = 0;
        // The first match wins, so a position listed twice counts at its stronger place. With a
        // potential of 80 the bases are 80 for the preferred zone, 68 for the secondary, 56 for
        // the third, 8 for zone 0 of a player who is not key, and 32 for the rest.
        if (zoneOfPosition(preferred) == zone)
            value = getVal3(random, potential, 15);
        else if (zoneOfPosition(secondary) == zone)
            value = getVal3(random, 0.85 * potential, 20);
        else if (zoneOfPosition(third) == zone)
            value = getVal3(random, 0.7 * potential, 20);
        else if (zone == 0 && !key)
            value = getVal3(random, 0.1 * potential, 10);
        else
            value = getVal3(random, 0.4 * potential, 30);
        v[static_cast<std::size_t>(zone)] = value;
    }
    // The draws are on a scale of hundredths: 75 becomes 0.75.
    for (double& x : v) x /= 100.0;
    return v;
}

const RookieRules& testerRookieRules() {
    // Built once, on the first call, and then shared by reference. It starts from the crop's
    // rules, so whatever is not set below follows any change made to the crop.
    static const RookieRules rules = [] {
        RookieRules r = cropRookieRules();
        r.tiers = {{{1280, 60, 82, 93, 80, 19},
                    {1240, 60, 84, 94, 78, 17},
                    {1200, 70, 86, 95, 75, 20},
                    {1140, 70, 88, 95, 75, 17},
                    {1120, 70, 90, 95, 75, 15},
                    {1050, 70, 90, 95, 75, 15},
                    {1000, 70, 90, 95, 70, 20},
                    {960, 70, 92, 95, 60, 20}}};
        // Rows are the first index of shares; the four columns use the same index p as the ranges
        // and mixes below.
        const double shares[6][4] = {
            {0.22, 0.23, 0.22, 0.19}, {0.23, 0.21, 0.22, 0.20}, {0.20, 0.20, 0.21, 0.23},
            {0.10, 0.10, 0.09, 0.10}, {0.09, 0.09, 0.09, 0.10}, {0.16, 0.14, 0.14, 0.15},
        };
        for (int g = 0; g < 6; ++g)
            for (int p = 0; p < 4; ++p) r.shares[g][p] = shares[g][p];
        // Only the long kick's ranges differ from the crop's.
        const PercentRange longKick[4] = {{26, 32}, {25, 30}, {22, 28}, {25, 30}};
        // The three inner entries get the same range, so the tester's long kick does not vary
        // along that index.
        for (int p = 0; p < 4; ++p) r.ranges[0][p] = {longKick[p], longKick[p], longKick[p]};
        const KickMixBase field[5] = {{38, 23, 20}, {36, 18, 28}, {30, 13, 39}, {47, 20, 14}, {34, 16, 34}};
        const KickMixBase ruck[5] = {{58, 8, 25}, {52, 14, 25}, {44, 15, 30}, {40, 12, 40}, {30, 10, 48}};
        // Profiles 0 to 2 share the field mixes; profile 3 alone takes the ruck ones.
        for (int m = 0; m < 5; ++m) {
            for (int p = 0; p < 3; ++p) r.mixes[p][m] = field[m];
            r.mixes[3][m] = ruck[m];
        }
        r.centreWideShort = false;
        // From here functions are replaced as well as values: the generator then rates, totals and
        // starts development on the tester's scales.
        r.ratingIn = testerRatingIn;
        r.overall = testerOverall;
        r.kickMax = testerKickMax;
        r.drawGuernsey = true;
        r.contract = 2;
        r.salary = 30000;
        r.startDevelopment = testerStartDevelopment;
        r.imprColumn = storedAsIs;
        return r;
    }();
    return rules;
}

RookieTester::RookieTester(const fs::path& gameFolder)
    : gameFolder_(gameFolder), folder_(gameFolder / kRookieTestFolder) {
    const fs::path data = gameFolder / "data";
    // Loaded before the folder is made, so a failure to read the lists leaves no new folder
    // behind.
    names_ = storeNames(data);
    locations_ = storeLocations(data);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) throw GameError("The tester folder " + folder_.string() + " could not be made: " + ec.message());
    const fs::path db = database();
    if (!fs::exists(db, ec)) {
        // Made beside its final name so a failed make leaves no half database.
        createDatabaseStaged(db, [](Database& fresh) { schema::createTemplatesDb(fresh); });
    }
    // Runs for a database that was already there as well as for a new one, so a file without these
    // tables is refused now rather than at the first insert.
    Database check(db, OpenMode::ReadOnly);
    for (std::string_view table : {ratings::kTable, ratings::kPlimTable}) {
        if (!check.hasTable(table)) {
            throw GameError("The tester database " + db.string() + " has no table " + std::string(table) + ".");
        }
    }
}

fs::path RookieTester::database() const { return folder_ / kRookieTesterDb; }

TesterRookie RookieTester::make(std::string_view grade, Random& random) const {
    std::unordered_set<std::string> taken;
    {
        // The block closes this connection as soon as the names are copied; the drawing below
        // needs only the set.
        Database db(database(), OpenMode::ReadOnly);
        // Names are kept in lower case, so two that differ only in ASCII case count as the same.
        for (const std::string& name : developmentratings::playerNames(db)) taken.insert(lower(name));
    }
    std::string first, last;
    // Leaves by the break on a free name or by the throw: draws 0 to 999 each try a name, and
    // reaching 1000 gives up.
    for (int draws = 0;; ++draws) {
        if (draws == kMaxNameDraws) {
            throw GameError("No name without a tester row or file came up in " + std::to_string(kMaxNameDraws) +
                            " draws; press Clear or remove files from " + folder_.string() + ".");
        }
        first = getFirstName(names_, random);
        last = getSurname(names_, random);
        const std::string full = first + " " + last;
        std::error_code ec;
        // Both places are checked because clear empties the tables but keeps the files; without
        // the file check a new rookie could later overwrite a leftover one.
        if (taken.count(lower(full)) == 0 &&
            !fs::exists(playerFilePath(gameFolder_, std::string(kRookieTestFolder), full), ec))
            break;
    }
    TesterRookie r;
    // makeRookie returns the record and fills r.plim through its last argument, so the two belong
    // together and must be stored together.
    r.player = makeRookie(testerRookieRules(), first, last, kTesterSeasonYear, gradeIndex(grade), locations_, nullptr,
                          random, r.plim);
    return r;
}

void RookieTester::store(const TesterRookie& rookie) const {
    const fs::path file = playerFilePath(gameFolder_, std::string(kRookieTestFolder), rookie.player.name);
    // Encoded before the database is opened, so a record that cannot be encoded throws before any
    // row is added.
    const std::vector<std::uint8_t> bytes = encodePlayerFile(rookie.player);
    {
        Database db(database(), OpenMode::Existing);
        Transaction work = db.transaction();
        addRookieRows(db, testerRookieRules(), rookie.player, rookie.plim, kTesterSeasonYear);
        work.commit();
    }
    writeFileAtomic(file, bytes);
}

TesterRookie RookieTester::generate(std::string_view grade, Random& random) const {
    TesterRookie r = make(grade, random);
    store(r);
    return r;
}

int RookieTester::advanceYears(const std::string& name, int years, const DevelopmentSettings& settings,
                               Random& random) const {
    // Zero or negative years return before the file or the database is touched.
    if (years <= 0) return 0;
    if (years > kMostSimYears) {
        throw GameError("At most " + std::to_string(kMostSimYears) + " years can be simulated.");
    }
    const fs::path file = playerFilePath(gameFolder_, std::string(kRookieTestFolder), name);
    PlayerRecord player = decodePlayerFile(readFileBytes(file), file.string());
    Database db(database(), OpenMode::Existing);
    // The rowid is kept so that the result goes back to the very row that was read, even when
    // names repeat.
    const SqlValue rowid = devtoolratings::firstRowidNamed(db, name);
    if (rowid.isNull()) throw GameError(name + " has no row in " + database().string() + ".");
    DevelopmentRow row = developedColumns(db, rowid.toInt64());
    const std::string team = row.team;
    // Overwrites the points decoded from the file, so it has to follow the decoding and come
    // before the first week.
    startingPoints(db, name, player);

    int weeks = 0;
    for (int year = 1; year <= years; ++year) {
        // Counting starts at 1, so with a crop year of 2004 the first developed season is 2005.
        // The calendar is built anew each year, as the number of weeks outside the Break may
        // differ.
        const int yearWeeks = developmentWeeks(kTesterSeasonYear + year);
        for (int w = 0; w < yearWeeks; ++w) {
            // The week's points must be in the record before developPlayer reads it.
            testruns::generatePlim(player, random);
            DevelopResult r = developPlayer(row, player, settings, random);
            // Row and record both carry over into the next week, so each week builds on the last.
            // Dropping either assignment would develop from stale values.
            row = std::move(r.row);
            player = std::move(r.player);
        }
        weeks += yearWeeks;
    }

    // The week's step writes the record's club ("Rookie"); the tester's row
    // keeps its crop's year.
    row.team = team;
    // Opened only now: up to 300 years of weeks run in memory first, without holding a transaction
    // open.
    Transaction work = db.transaction();
    writeDevelopmentRow(db, rowid.toInt64(), row, false);
    // Without this setting the row keeps its old potential and improvement columns. The player
    // file is written from the record either way.
    if (settings.usePotential) {
        // The tester keeps tendencies as they are, not as the game's codes.
        rosterratings::updateRowAt(db, ratings::kTable, rowid.toInt64(),
                                   {{"Potential", row.potential},
                                    {"impr_r", player.imprR},
                                    {"impr_bf", player.imprBF},
                                    {"impr_b", player.imprB},
                                    {"impr_c", player.imprC},
                                    {"impr_f", player.imprF},
                                    {"impr_ff", player.imprFF},
                                    {"impr_k", player.imprK},
                                    {"impr_nk", player.imprNK}});
    }
    roundratings::storePlim(db, name, player);
    // Before the commit: a file that cannot be written leaves the rows too.
    writeFileAtomic(file, encodePlayerFile(player));
    work.commit();
    return weeks;
}

void RookieTester::clear() const {
    Database db(database(), OpenMode::Existing);
    // One transaction covers both deletes, so a failure in the second does not leave Plim emptied
    // alone.
    Transaction work = db.transaction();
    devtoolratings::removeAllRows(db);
    work.commit();
}

std::vector<TesterRow> RookieTester::rookies() const {
    Database db(database(), OpenMode::ReadOnly);
    std::vector<TesterRow> rows;
    for (const auto& [rowid, row] : rosterratings::rowsInTableOrder(db)) {
        TesterRow r;
        r.name = row.name;
        r.preferred = row.preferredPos;
        r.secondary = row.secondaryPos;
        r.third = row.thirdPos;
        // The column holds a number; any value other than 0 means a key player.
        r.key = row.keyPos != 0;
        r.height = row.height;
        r.weight = row.weight;
        r.overall = row.overall;
        r.potential = row.potential;
        r.healthLimit = row.healthLimit;
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace quendara::rookietest
