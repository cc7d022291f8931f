/*
 * Moves a player between three shapes: the database row, the plain RatingsRow and PlimRow with
 * values on the stored scale, and the PlayerRecord with ratings on the internal scale. On import,
 * readRatingsRow and readPlimRow check and read the columns, and playerFromRatingsRow scales them
 * and fills in what a row doesn't hold. On export, ratingsRowFromPlayer and plimRowFromPlayer go
 * back the other way, and RosterRowInserter binds the result to two prepared inserts. The import
 * reads columns by name but the inserts bind by position, so the column lists and the bound values
 * must keep the same order. Scale kinds must agree in both directions, or a player changes by
 * being exported and imported.
 */
#include "data/records/RosterRow.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/CheckedNumbers.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/RatingScales.h"
#include "data/StoredFlag.h"
#include "data/TextCodec.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/PlayerTypeCode.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterAreaPresets.h"

namespace quendara {

namespace {

// Given to each of the eight zones when a player has no plim row at all.
constexpr float kNoPlimPoints = 100.0f;

// Stored scale to internal scale; `kind` picks the conversion. `out` is its partner, and a field
// must use the same kind in both.
float in(double stored, int kind) { return static_cast<float>(convertRatingIn(stored, kind)); }

std::int16_t out(float internal, int kind) { return convertRatingOut(internal, kind); }

// Each zone's improvement tendency: the player's field and the row's coded one.
using ImprField = std::pair<double PlayerRecord::*, double RatingsRow::*>;
// Both directions loop over this table, so a pair entered here is decoded on import and encoded on
// export. The column names are listed separately in insertColumns and readRatingsRow.
constexpr std::array<ImprField, 8> kImprovements = {{{&PlayerRecord::imprR, &RatingsRow::imprR},
                                                     {&PlayerRecord::imprBF, &RatingsRow::imprBF},
                                                     {&PlayerRecord::imprB, &RatingsRow::imprB},
                                                     {&PlayerRecord::imprC, &RatingsRow::imprC},
                                                     {&PlayerRecord::imprF, &RatingsRow::imprF},
                                                     {&PlayerRecord::imprFF, &RatingsRow::imprFF},
                                                     {&PlayerRecord::imprK, &RatingsRow::imprK},
                                                     {&PlayerRecord::imprNK, &RatingsRow::imprNK}}};

// Builds one message for every unreadable value, such as: Ratings row "X", column "ho": out of
// range. Callers rely on it not returning, as they have no fallback value after the call.
[[noreturn]] void badValue(const RecordSet& rs, std::string_view column, const std::string& why) {
    // The row's name when it has one; the error is thrown either way.
    std::string who;
    // Without a current row, a Name column or a name in it, the quotes in the message stay empty.
    if (rs.hasCurrent() && rs.hasColumn("Name") && !rs.isNull("Name")) who = rs.value("Name").toText();
    throw DatabaseError({}, "Ratings row \"" + who + "\", column \"" + std::string(column) + "\": " + why);
}

// Reads a column as a 16-bit number, null giving 0. The range is tested on the rounded value, not
// the raw one: 32767.4 rounds to 32767 and passes, while 32768 is refused.
std::int16_t int16(const RecordSet& rs, std::string_view column) {
    const double d = ratingsNumber(rs, column);
    // A real column read into a 16-bit field rounds as the game rounds.
    const double whole = std::nearbyint(d);
    // Written as "not inside" rather than "outside" because comparisons with NaN are false: this
    // way NaN ends in the error too and never reaches the cast.
    if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max())) {
        badValue(rs, column, "out of range");
    }
    return static_cast<std::int16_t>(cint(d));
}

// An improvement column as stored: a code, or a tester's drawn value, in
// the range of the 16-bit field it once was.
double improvement(const RecordSet& rs, std::string_view column) {
    (void)int16(rs, column);
    // The 16-bit read above serves only as a check and its result is dropped. The value returned
    // is the unrounded one, so a stored 2.5 stays 2.5 in the row; playerFromRatingsRow rounds it
    // later.
    return ratingsNumber(rs, column);
}

// Null gives 0 and a text throws, as in ratingsNumber; there is no range check, and digits beyond
// float precision are lost.
float single(const RecordSet& rs, std::string_view column) { return static_cast<float>(ratingsNumber(rs, column)); }

// Null and empty text become the same empty string, so a row read and inserted again holds empty
// text where it had null.
std::string text(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    return v.isNull() ? std::string() : v.toText();
}

// Accepts the forms a date may be stored in: null or empty text is the empty date, other text must
// be an ISO date, and a value of another type is taken as an OLE day number.
double date(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.isNull()) {
        return kEmptyDate;
    }
    if (v.type() == SqlValue::Type::Text) {
        const std::string t = v.toText();
        if (t.empty()) {
            return kEmptyDate;
        }
        if (const auto ole = oleFromIso(t)) {
            return *ole;
        }
        // Text that isn't a date throws rather than turning into the empty date, which would
        // silently lose a birthday.
        badValue(rs, column, "not a date");
    }
    return v.toDouble();
}

// Gives -1 for yes and 0 for no. Text is compared in lower case, so "Yes" and "TRUE" count as yes,
// and text outside the four accepted words is no, without an error. For other types null is 0 and
// any non-zero number is yes, so 1 becomes -1.
std::int16_t yesNo(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.type() == SqlValue::Type::Text) {
        const std::string t = lowerAscii(v.toText());
        return (t == "yes" || t == "true" || t == "-1" || t == "1") ? -1 : 0;
    }
    return ratingsNumber(rs, column) != 0.0 ? -1 : 0;
}

// The empty date is stored as the zero date, as the lists' schema has it.
SqlValue dateValue(double ole) { return SqlValue(isoFromOle(ole)); }

// A new row's columns, in the order RosterRowInserter binds them.
const std::vector<std::string>& insertColumns() {
    using namespace ratings::col;
    // Laid out five to a line like the value list in addRatings, so the two can be compared line
    // by line: 59 names here, 59 values there. A name moved in one list alone would store values
    // under the wrong columns, often without an error, as neighbours tend to share a type.
    static constexpr std::string_view kColumns[] = {
        kTeam,           kName,         "height",        "weight",        kDob,
        kLineupType,     kPreferredPos, kSecondaryPos,   kThirdPos,       kKeyPos,
        "crumbs",        "Long Kick",   "Short Kick",    "mark contest",  "mark uncontest",
        "HBall",         "tack",        "Strength",      "Speed",         "Agility",
        "Health",        "ho",          "goal acc grnd", "goal acc mark", "freeKickTend",
        "discipline",    "clearance",   "Def Grnd",      "Def Air",       "Def One",
        "kickMax",       "goalSense",   "Inj Tend",      "Rep Tend",      "short kick per",
        "long kick per", "hball per",   "run per",       "healthLimit",   kLeadership,
        kPotential,      "PlayerType",  kContract,       kSalary,         kPendingContract,
        kPendingSalary,  kDebut,        "State",         "Town",          kPno,
        "impr_r",        "impr_bf",     "impr_b",        "impr_c",        "impr_f",
        "impr_ff",       "impr_k",      "impr_nk",       kOverall};
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> columns(std::begin(kColumns), std::end(kColumns));
    return columns;
}

// The order is that of PlimRow's own fields, which addPlim binds and the brace-initialised
// PlimRows in this code follow as well.
const std::vector<std::string>& plimColumns() {
    using namespace ratings::plim;
    static const std::vector<std::string> columns = {std::string(kName), std::string(kB), std::string(kBF),
                                                     std::string(kC),    std::string(kF), std::string(kFF),
                                                     std::string(kR),    std::string(kK), std::string(kNK)};
    return columns;
}

}  // namespace

// Splits at the first space only: "A B C" gives "A" and "B C". A name without a space is wholly
// the first name, with an empty surname.
NameParts splitPlayerName(const std::string& name) {
    const auto space = name.find(' ');
    if (space == std::string::npos) {
        return {name, {}};
    }
    return {name.substr(0, space), name.substr(space + 1)};
}

// Works out the overall from the 22 ratings on the stored scale, so it must be given a RatingsRow
// whose fields are already converted, not internal values.
std::int16_t importOverall(const RatingsRow& row) {
    const double sum = static_cast<double>(row.crumbs) + row.clearance + row.hBall + row.tack + row.ho + row.strength +
                       row.speed + row.agility + row.health + row.longKick + row.shortKick + row.goalAccGrnd +
                       static_cast<double>(row.goalSense) + row.goalAccMark + row.discipline + row.freeKickTend +
                       row.markContest + row.markUncontest + row.defGrnd + row.defAir + row.defOne + row.leadership;
    // Goal sense is a real number, so the sum may have a fraction. It is rounded once, on the
    // total, with halves going to the even number: 1500.5 becomes 1500 and 1501.5 becomes 1502.
    // Only then does getOverall turn the sum into the overall.
    return static_cast<std::int16_t>(
        getOverall(checkedInt<std::int16_t>(sum, "overall of " + row.name, Fraction::RoundToEven)));
}

// The same sum as in importOverall less leadership, 21 ratings, and returned as it is without
// getOverall. A rating added to one of the two sums has to be considered for the other.
std::int16_t ratingSumWithoutLeadership(const RatingsRow& row) {
    const double sum = static_cast<double>(row.crumbs) + row.clearance + row.hBall + row.tack + row.ho + row.strength +
                       row.speed + row.agility + row.health + row.longKick + row.shortKick + row.goalAccGrnd +
                       static_cast<double>(row.goalSense) + row.goalAccMark + row.discipline + row.freeKickTend +
                       row.markContest + row.markUncontest + row.defGrnd + row.defAir + row.defOne;
    return checkedInt<std::int16_t>(sum, "rating sum of " + row.name, Fraction::RoundToEven);
}

// Converts the overall the record carries. ratingsRowFromPlayer instead sums the ratings anew, so
// the two may differ once single ratings have changed.
std::int16_t recordOverall(const PlayerRecord& player) { return out(player.overall, ratingKindOverall); }

// Builds a full record from one row. What the row lacks (form points without a plim row, injuries,
// reports, playing areas, mood) gets a starting value here, so the result needs no further set-up
// for those fields.
PlayerRecord playerFromRatingsRow(const RatingsRow& row, const std::optional<PlimRow>& plim) {
    PlayerRecord p;
    p.team = row.team;
    const NameParts parts = splitPlayerName(row.name);
    p.firstName = parts.firstName;
    p.surname = parts.surname;
    // The whole text stays the key, also for a name without a space.
    p.name = row.name;
    p.height = row.height;
    p.weight = row.weight;
    p.dob = row.dob;
    p.preferredPos = StoredPosition::fromText(row.preferredPos);
    p.secondaryPos = StoredPosition::fromText(row.secondaryPos);
    p.thirdPos = StoredPosition::fromText(row.thirdPos);
    // The stored yes/no number becomes the record's flag; storedFlag in ratingsRowFromPlayer turns
    // it back.
    p.keyPos = flagOf(row.keyPos);

    // Kind 1 serves most ratings; health, goalAccMark and the three def ratings have kinds of
    // their own. Changing a kind here means changing it in ratingsRowFromPlayer as well.
    p.crumbs = in(row.crumbs, 1);
    p.longKick = in(row.longKick, 1);
    p.shortKick = in(row.shortKick, 1);
    p.markContest = in(row.markContest, 1);
    p.markUncontest = in(row.markUncontest, 1);
    p.hBall = in(row.hBall, 1);
    p.tack = in(row.tack, 1);
    p.strength = in(row.strength, 1);
    p.speed = in(row.speed, 1);
    p.agility = in(row.agility, 1);
    p.ho = in(row.ho, 1);
    p.goalAccGrnd = in(row.goalAccGrnd, 1);
    p.freeKickTend = in(row.freeKickTend, 1);
    p.discipline = in(row.discipline, 1);
    p.clearance = in(row.clearance, 1);
    p.health = in(row.health, 2);
    p.goalAccMark = in(row.goalAccMark, 3);
    p.defGrnd = in(row.defGrnd, 4);
    p.defAir = in(row.defAir, 4);
    p.defOne = in(row.defOne, 4);
    // Taken from the record's converted kicks, not from the row, so these two lines must stay
    // below those that set shortKick and longKick. The factors aren't exported; the next import
    // derives them again.
    p.shortKickFactor = static_cast<float>(convertRatingIn(p.shortKick, 6));
    p.longKickFactor = static_cast<float>(convertRatingIn(p.longKick, 7));
    // The row's overall column is trusted as it stands, even where it differs from the sum of the
    // ratings.
    p.overall = in(row.overall, 5);

    // From here on the values are the same in row and record and are copied without scaling.
    p.kickMax = row.kickMax;
    p.goalSense = row.goalSense;
    p.injTend = row.injTend;
    p.repTend = row.repTend;
    p.shortKickPer = row.shortKickPer;
    p.longKickPer = row.longKickPer;
    p.hballPer = row.hballPer;
    p.runPer = row.runPer;
    p.healthLimit = row.healthLimit;
    p.leadership = row.leadership;
    p.playerType = row.playerType;
    p.potential = row.potential;
    p.lineupType = row.lineupType;
    p.contract = row.contract;
    p.salary = row.salary;
    p.pendingContract = row.pendingContract;
    p.pendingSalary = row.pendingSalary;
    p.debut = row.debut;
    p.state = row.state;
    p.town = row.town;
    p.pno = row.pno;

    // decodeImpr takes a whole code, so a fraction that improvement let through is rounded off
    // here.
    for (const auto& [record, stored] : kImprovements)
        p.*record = decodeImpr(static_cast<std::int16_t>(cint(row.*stored)));

    // The 100s apply only when there is no plim row. A row that exists but holds nulls has already
    // been read as 0 by readPlimRow, and keeps those zeros.
    const PlimRow points = plim.value_or(PlimRow{row.name, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints,
                                                 kNoPlimPoints, kNoPlimPoints, kNoPlimPoints, kNoPlimPoints});
    // The previous points start equal to the current ones, so a fresh player shows no change
    // between the two.
    p.plimB = p.prevPlimB = points.b;
    p.plimBF = p.prevPlimBF = points.bf;
    p.plimC = p.prevPlimC = points.c;
    p.plimF = p.prevPlimF = points.f;
    p.plimFF = p.prevPlimFF = points.ff;
    p.plimR = p.prevPlimR = points.r;
    p.plimK = p.prevPlimK = points.k;
    p.plimNK = p.prevPlimNK = points.nk;

    p.defaultAggression = 50;
    p.spareInt1 = 50;
    p.lastReserveGames = {"DNP", "DNP", "DNP"};
    // Injuries and reports begin with one blank entry rather than as empty lists.
    p.injuries.assign(1, InjuryEntry{});
    p.reports.assign(1, ReportEntry{});
    p.available = -1;
    p.mood = 3;

    // The areas come from the row's player type, and the default and stored sets start out equal.
    // The export reads the type back from defaultAreaFF, so these presets also decide what type is
    // written later.
    const AreaPresets areas = importAreaPresets(row.playerType);
    p.defaultAreaFF = p.storedAreaFF = areas.ff;
    p.defaultAreaF = p.storedAreaF = areas.f;
    p.defaultAreaC = p.storedAreaC = areas.c;
    p.defaultAreaR = p.storedAreaR = areas.r;
    return p;
}

// The inverse of playerFromRatingsRow for the fields a row holds. The row is named by
// `listedName`, which may differ from the record's own name; the record itself isn't changed.
RatingsRow ratingsRowFromPlayer(const PlayerRecord& p, const std::string& listedName) {
    RatingsRow row;
    row.team = p.team;
    row.name = listedName;
    row.height = p.height;
    row.weight = p.weight;
    row.dob = p.dob;
    row.lineupType = p.lineupType;
    row.preferredPos = p.preferredPos.text();
    row.secondaryPos = p.secondaryPos.text();
    row.thirdPos = p.thirdPos.text();
    row.keyPos = storedFlag(p.keyPos);

    // Each rating goes back with the kind it came in by. These lines must precede importOverall,
    // which sums the converted values.
    row.crumbs = out(p.crumbs, 1);
    row.longKick = out(p.longKick, 1);
    row.shortKick = out(p.shortKick, 1);
    row.markContest = out(p.markContest, 1);
    row.markUncontest = out(p.markUncontest, 1);
    row.hBall = out(p.hBall, 1);
    row.tack = out(p.tack, 1);
    row.strength = out(p.strength, 1);
    row.speed = out(p.speed, 1);
    row.agility = out(p.agility, 1);
    row.ho = out(p.ho, 1);
    row.goalAccGrnd = out(p.goalAccGrnd, 1);
    row.freeKickTend = out(p.freeKickTend, 1);
    row.discipline = out(p.discipline, 1);
    row.clearance = out(p.clearance, 1);
    row.health = out(p.health, 2);
    row.goalAccMark = out(p.goalAccMark, 3);
    row.defGrnd = out(p.defGrnd, 4);
    row.defAir = out(p.defAir, 4);
    row.defOne = out(p.defOne, 4);

    row.kickMax = p.kickMax;
    row.goalSense = p.goalSense;
    row.injTend = p.injTend;
    row.repTend = p.repTend;
    row.shortKickPer = p.shortKickPer;
    row.longKickPer = p.longKickPer;
    row.hballPer = p.hballPer;
    row.runPer = p.runPer;
    row.healthLimit = p.healthLimit;
    row.leadership = p.leadership;
    row.potential = p.potential;
    // The type is worked out from two entries of the default forward area, not copied from
    // p.playerType, so a player whose areas were changed is exported with the type that fits them.
    row.playerType = checktype(p.defaultAreaFF[4], p.defaultAreaFF[2]);
    row.contract = p.contract;
    row.salary = p.salary;
    row.pendingContract = p.pendingContract;
    row.pendingSalary = p.pendingSalary;
    row.debut = p.debut;
    row.state = p.state;
    row.town = p.town;
    row.pno = p.pno;

    // The tendencies go back too, so that an export and a new import keep
    // them rather than the blank list's defaults.
    for (const auto& [record, stored] : kImprovements) row.*stored = encodeImpr(p.*record);

    // Has to stay last: it reads the ratings, goal sense and leadership set above. The record's
    // own overall plays no part.
    row.overall = importOverall(row);
    return row;
}

// For the usual case where the player is listed under his own name.
RatingsRow ratingsRowFromPlayer(const PlayerRecord& player) { return ratingsRowFromPlayer(player, player.name); }

// Only the current points are written. The previous ones are dropped, and a later import sets them
// equal to the current ones.
PlimRow plimRowFromPlayer(const PlayerRecord& p) {
    return {p.name, p.plimB, p.plimBF, p.plimC, p.plimF, p.plimFF, p.plimR, p.plimK, p.plimNK};
}

// The numeric reader beneath int16, single and yesNo. Null counts as 0, but a value that is
// neither integer nor real throws, so even the text "12" is refused rather than converted.
double ratingsNumber(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.isNull()) {
        return 0.0;
    }
    if (v.type() != SqlValue::Type::Integer && v.type() != SqlValue::Type::Real) {
        badValue(rs, column, "not a number");
    }
    return v.toDouble();
}

// Columns are found by name, so their order in the query doesn't matter. The first unreadable
// value throws, so a caller never gets a half-filled row.
RatingsRow readRatingsRow(const RecordSet& rs) {
    RatingsRow r;
    r.team = text(rs, ratings::col::kTeam);
    r.name = text(rs, ratings::col::kName);
    r.height = int16(rs, "height");
    r.weight = int16(rs, "weight");
    r.dob = date(rs, ratings::col::kDob);
    r.lineupType = text(rs, ratings::col::kLineupType);
    r.preferredPos = text(rs, ratings::col::kPreferredPos);
    r.secondaryPos = text(rs, ratings::col::kSecondaryPos);
    r.thirdPos = text(rs, ratings::col::kThirdPos);
    r.keyPos = yesNo(rs, ratings::col::kKeyPos);
    r.crumbs = int16(rs, "crumbs");
    r.longKick = int16(rs, "Long Kick");
    r.shortKick = int16(rs, "Short Kick");
    r.markContest = int16(rs, "mark contest");
    r.markUncontest = int16(rs, "mark uncontest");
    r.hBall = int16(rs, "HBall");
    r.tack = int16(rs, "tack");
    r.strength = int16(rs, "Strength");
    r.speed = int16(rs, "Speed");
    r.agility = int16(rs, "Agility");
    r.health = int16(rs, "Health");
    r.ho = int16(rs, "ho");
    r.goalAccGrnd = int16(rs, "goal acc grnd");
    r.goalAccMark = int16(rs, "goal acc mark");
    r.freeKickTend = int16(rs, "freeKickTend");
    r.discipline = int16(rs, "discipline");
    r.clearance = int16(rs, "clearance");
    r.defGrnd = int16(rs, "Def Grnd");
    r.defAir = int16(rs, "Def Air");
    r.defOne = int16(rs, "Def One");
    r.kickMax = single(rs, "kickMax");
    r.goalSense = single(rs, "goalSense");
    r.injTend = int16(rs, "Inj Tend");
    r.repTend = single(rs, "Rep Tend");
    r.shortKickPer = single(rs, "short kick per");
    r.longKickPer = single(rs, "long kick per");
    r.hballPer = single(rs, "hball per");
    r.runPer = single(rs, "run per");
    // The health limit, potential and the two salaries are read as full doubles, neither rounded
    // to whole numbers nor narrowed to float.
    r.healthLimit = ratingsNumber(rs, "healthLimit");
    r.leadership = int16(rs, ratings::col::kLeadership);
    r.potential = ratingsNumber(rs, ratings::col::kPotential);
    r.playerType = int16(rs, "PlayerType");
    r.contract = int16(rs, ratings::col::kContract);
    r.salary = ratingsNumber(rs, ratings::col::kSalary);
    r.pendingContract = int16(rs, ratings::col::kPendingContract);
    r.pendingSalary = ratingsNumber(rs, ratings::col::kPendingSalary);
    r.debut = int16(rs, ratings::col::kDebut);
    r.state = text(rs, "State");
    r.town = text(rs, "Town");
    r.pno = int16(rs, ratings::col::kPno);
    // The improvements keep their fractions but must still fit the 16-bit range.
    r.imprR = improvement(rs, "impr_r");
    r.imprBF = improvement(rs, "impr_bf");
    r.imprB = improvement(rs, "impr_b");
    r.imprC = improvement(rs, "impr_c");
    r.imprF = improvement(rs, "impr_f");
    r.imprFF = improvement(rs, "impr_ff");
    r.imprK = improvement(rs, "impr_k");
    r.imprNK = improvement(rs, "impr_nk");
    r.overall = int16(rs, ratings::col::kOverall);
    return r;
}

// Null points are read as 0, which is not the same as having no row: only the latter gets the
// starting points in playerFromRatingsRow.
PlimRow readPlimRow(const RecordSet& rs) {
    PlimRow p;
    p.name = text(rs, ratings::plim::kName);
    p.b = single(rs, ratings::plim::kB);
    p.bf = single(rs, ratings::plim::kBF);
    p.c = single(rs, ratings::plim::kC);
    p.f = single(rs, ratings::plim::kF);
    p.ff = single(rs, ratings::plim::kFF);
    p.r = single(rs, ratings::plim::kR);
    p.k = single(rs, ratings::plim::kK);
    p.nk = single(rs, ratings::plim::kNK);
    return p;
}

// Both statements are prepared once and run again for each player. No transaction is opened here,
// so grouping many inserts into one is up to the caller.
RosterRowInserter::RosterRowInserter(Database& db)
    : ratings_(db.prepare(ratings::insertSql(ratings::kTable, insertColumns()))),
      plim_(db.prepare(ratings::insertSql(ratings::kPlimTable, plimColumns()))) {}

// Values are bound by position and must follow insertColumns exactly. The birth date is written as
// ISO text, the form that date() parses when the row is read again.
void RosterRowInserter::addRatings(const RatingsRow& r) {
    ratings_.run({r.team,          r.name,         r.height,       r.weight,      dateValue(r.dob),
                  r.lineupType,    r.preferredPos, r.secondaryPos, r.thirdPos,    r.keyPos,
                  r.crumbs,        r.longKick,     r.shortKick,    r.markContest, r.markUncontest,
                  r.hBall,         r.tack,         r.strength,     r.speed,       r.agility,
                  r.health,        r.ho,           r.goalAccGrnd,  r.goalAccMark, r.freeKickTend,
                  r.discipline,    r.clearance,    r.defGrnd,      r.defAir,      r.defOne,
                  r.kickMax,       r.goalSense,    r.injTend,      r.repTend,     r.shortKickPer,
                  r.longKickPer,   r.hballPer,     r.runPer,       r.healthLimit, r.leadership,
                  r.potential,     r.playerType,   r.contract,     r.salary,      r.pendingContract,
                  r.pendingSalary, r.debut,        r.state,        r.town,        r.pno,
                  r.imprR,         r.imprBF,       r.imprB,        r.imprC,       r.imprF,
                  r.imprFF,        r.imprK,        r.imprNK,       r.overall});
}

void RosterRowInserter::addPlim(const PlimRow& p) { plim_.run({p.name, p.b, p.bf, p.c, p.f, p.ff, p.r, p.k, p.nk}); }

namespace {

// "name: value" pairs in the row's order, texts quoted.
class FieldPrinter {
public:
    // The opening brace is written at once and the closing one by the destructor, so the output is
    // complete only when the printer goes out of scope.
    explicit FieldPrinter(std::ostream& os) : os_(os) { os_ << "{"; }
    ~FieldPrinter() { os_ << "}"; }
    // A copy would write a second closing brace when destroyed.
    FieldPrinter(const FieldPrinter&) = delete;
    FieldPrinter& operator=(const FieldPrinter&) = delete;

    // Returns itself so that calls can be chained: f("b", 1)("c", 2) gives {b: 1, c: 2}.
    template <class T>
    FieldPrinter& operator()(const char* name, const T& value) {
        os_ << (first_ ? "" : ", ") << name << ": ";
        first_ = false;
        // Quoting also escapes quotes and backslashes inside a text, so the end of a value stays
        // clear. Real numbers use the stream's own precision, by default six significant digits:
        // 1234567.0 prints as 1.23457e+06, so two rows may print alike and still differ.
        if constexpr (std::is_same_v<T, std::string>)
            os_ << std::quoted(value);
        else if constexpr (std::is_same_v<T, std::int16_t>)
            os_ << static_cast<int>(value);
        else
            os_ << value;
        return *this;
    }

private:
    std::ostream& os_;
    bool first_ = true;
};

}  // namespace

// `os` must not be null. Values are shown on the stored scale, and the birth date as its day
// number rather than ISO text. A field added to RatingsRow appears only once it is listed here.
void PrintTo(const RatingsRow& r, std::ostream* os) {
    FieldPrinter f(*os);
    f("team", r.team)("name", r.name)("height", r.height)("weight", r.weight)("dob", r.dob);
    f("lineupType", r.lineupType)("preferredPos", r.preferredPos)("secondaryPos", r.secondaryPos);
    f("thirdPos", r.thirdPos)("keyPos", r.keyPos)("crumbs", r.crumbs)("longKick", r.longKick);
    f("shortKick", r.shortKick)("markContest", r.markContest)("markUncontest", r.markUncontest)("hBall", r.hBall);
    f("tack", r.tack)("strength", r.strength)("speed", r.speed)("agility", r.agility)("health", r.health);
    f("ho", r.ho)("goalAccGrnd", r.goalAccGrnd)("goalAccMark", r.goalAccMark)("freeKickTend", r.freeKickTend);
    f("discipline", r.discipline)("clearance", r.clearance)("defGrnd", r.defGrnd)("defAir", r.defAir);
    f("defOne", r.defOne)("kickMax", r.kickMax)("goalSense", r.goalSense)("injTend", r.injTend)("repTend", r.repTend);
    f("shortKickPer", r.shortKickPer)("longKickPer", r.longKickPer)("hballPer", r.hballPer)("runPer", r.runPer);
    f("healthLimit", r.healthLimit)("leadership", r.leadership)("potential", r.potential);
    f("playerType", r.playerType)("contract", r.contract)("salary", r.salary);
    f("pendingContract", r.pendingContract)("pendingSalary", r.pendingSalary)("debut", r.debut);
    f("state", r.state)("town", r.town)("pno", r.pno)("imprR", r.imprR)("imprBF", r.imprBF)("imprB", r.imprB);
    f("imprC", r.imprC)("imprF", r.imprF)("imprFF", r.imprFF)("imprK", r.imprK)("imprNK", r.imprNK);
    f("overall", r.overall);
}

void PrintTo(const PlimRow& p, std::ostream* os) {
    FieldPrinter f(*os);
    f("name", p.name)("b", p.b)("bf", p.bf)("c", p.c)("f", p.f)("ff", p.ff)("r", p.r)("k", p.k)("nk", p.nk);
}

}  // namespace quendara
