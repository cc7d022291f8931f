/*
 * Stores players, their injuries and their tribunal reports in the roster format, and prints them
 * for tests. Three field tables are the centre: the write and read functions walk them for the
 * bytes, the static_asserts add up their sizes at build time, and the printers walk them for names
 * and values. The tables nest, so a player's injuries and reports go through the tables of their
 * own types. The place in the data is kept by the reader or writer passed in, so records must be
 * read in the order they were written.
 */
#include "data/records/PlayerRecord.h"

#include <charconv>
#include <iomanip>
#include <ostream>

#include "data/records/RecordFields.h"

namespace quendara {

// A position is held as its text, so that whatever a file holds reads and
// writes back byte for byte.
template <>
struct StoredAs<StoredPosition> : StoredAs<std::string> {
    // The size accounting is inherited from std::string, so a position counts as a string in the
    // checks below.
    static void write(RecordWriter& w, const StoredPosition& v) { w.str(std::string(v.text())); }
    static void read(RecordReader& r, StoredPosition& v) { v = StoredPosition::fromText(r.str()); }
};

// Must stand before its first use, because C++ does not allow a specialisation after the general
// template has been instantiated for the type.
template <>
struct RecordFields<InjuryEntry> {
    // The dates are plain doubles in the struct; the StoredDate argument is what sets them apart
    // from a double such as `salary`.
    static constexpr std::tuple fields{
        field<&InjuryEntry::injuryType>("injuryType"),
        field<&InjuryEntry::injuryDate, StoredDate>("injuryDate"),
        field<&InjuryEntry::injuryRecoverDate, StoredDate>("injuryRecoverDate"),
        field<&InjuryEntry::injuryEffect>("injuryEffect"),
        field<&InjuryEntry::injuryIndex>("injuryIndex"),
        field<&InjuryEntry::injuryLengthStart>("injuryLengthStart"),
        field<&InjuryEntry::injuryLength>("injuryLength"),
    };
};

template <>
struct RecordFields<ReportEntry> {
    static constexpr std::tuple fields{
        field<&ReportEntry::oppName>("oppName"),
        field<&ReportEntry::reportType>("reportType"),
        field<&ReportEntry::reportDate, StoredDate>("reportDate"),
        field<&ReportEntry::reportWeeks>("reportWeeks"),
        field<&ReportEntry::reportIndex>("reportIndex"),
    };
};

// The lists `injuries` and `reports` are empty when never sized.
template <>
struct RecordFields<PlayerRecord> {
    // Entries follow the file and not their meaning: the impr values begin with zone R, the plim
    // values with B. Swapping two members of equal width, such as `speed` and `fitness`, still
    // builds, passes the size checks below and even survives a write and read by this program, yet
    // an existing file's values then land in the wrong members. Adding or dropping an entry shifts
    // everything after it.
    static constexpr std::tuple fields{
        field<&PlayerRecord::spareByte>("spareByte"),
        field<&PlayerRecord::shortKick>("shortKick"),
        field<&PlayerRecord::markContestCopy>("markContestCopy"),
        field<&PlayerRecord::goalAccGrnd>("goalAccGrnd"),
        field<&PlayerRecord::goalAccMark>("goalAccMark"),
        field<&PlayerRecord::speed>("speed"),
        field<&PlayerRecord::fitness>("fitness"),
        field<&PlayerRecord::crumbs>("crumbs"),
        field<&PlayerRecord::defGrnd>("defGrnd"),
        field<&PlayerRecord::defAir>("defAir"),
        field<&PlayerRecord::defOne>("defOne"),
        field<&PlayerRecord::ho>("ho"),
        field<&PlayerRecord::strength>("strength"),
        field<&PlayerRecord::confidence>("confidence"),
        field<&PlayerRecord::agility>("agility"),
        field<&PlayerRecord::hBall>("hBall"),
        field<&PlayerRecord::kickMax>("kickMax"),
        field<&PlayerRecord::longKickFactor>("longKickFactor"),
        field<&PlayerRecord::shortKickFactor>("shortKickFactor"),
        field<&PlayerRecord::shortKickPer>("shortKickPer"),
        field<&PlayerRecord::longKickPer>("longKickPer"),
        field<&PlayerRecord::hballPer>("hballPer"),
        field<&PlayerRecord::runPer>("runPer"),
        field<&PlayerRecord::kicks>("kicks"),
        field<&PlayerRecord::hballs>("hballs"),
        field<&PlayerRecord::marks>("marks"),
        field<&PlayerRecord::goals>("goals"),
        field<&PlayerRecord::behinds>("behinds"),
        field<&PlayerRecord::freeF>("freeF"),
        field<&PlayerRecord::freeA>("freeA"),
        field<&PlayerRecord::hitOuts>("hitOuts"),
        field<&PlayerRecord::tackles>("tackles"),
        field<&PlayerRecord::firstName>("firstName"),
        field<&PlayerRecord::surname>("surname"),
        field<&PlayerRecord::team>("team"),
        field<&PlayerRecord::salary>("salary"),
        field<&PlayerRecord::preferredPos>("preferredPos"),
        field<&PlayerRecord::spareSingle>("spareSingle"),
        field<&PlayerRecord::health>("health"),
        field<&PlayerRecord::defaultAreaFF>("defaultAreaFF"),
        field<&PlayerRecord::defaultAreaF>("defaultAreaF"),
        field<&PlayerRecord::defaultAreaC>("defaultAreaC"),
        field<&PlayerRecord::defaultAreaR>("defaultAreaR"),
        field<&PlayerRecord::area>("area"),
        field<&PlayerRecord::longKick>("longKick"),
        field<&PlayerRecord::seasonForm>("seasonForm"),
        field<&PlayerRecord::keyPos>("keyPos"),
        field<&PlayerRecord::defaultAggression>("defaultAggression"),
        field<&PlayerRecord::aggression>("aggression"),
        field<&PlayerRecord::aggCrumbs>("aggCrumbs"),
        field<&PlayerRecord::aggMarkContest>("aggMarkContest"),
        field<&PlayerRecord::aggDefGrnd>("aggDefGrnd"),
        field<&PlayerRecord::aggDefAir>("aggDefAir"),
        field<&PlayerRecord::aggDefOne>("aggDefOne"),
        field<&PlayerRecord::overall>("overall"),
        field<&PlayerRecord::injTend>("injTend"),
        field<&PlayerRecord::repTend>("repTend"),
        field<&PlayerRecord::storedAreaFF>("storedAreaFF"),
        field<&PlayerRecord::storedAreaF>("storedAreaF"),
        field<&PlayerRecord::storedAreaC>("storedAreaC"),
        field<&PlayerRecord::storedAreaR>("storedAreaR"),
        field<&PlayerRecord::healthLimit>("healthLimit"),
        field<&PlayerRecord::spareInt1>("spareInt1"),
        field<&PlayerRecord::name>("name"),
        field<&PlayerRecord::height>("height"),
        field<&PlayerRecord::weight>("weight"),
        field<&PlayerRecord::dob, StoredDate>("dob"),
        field<&PlayerRecord::secondaryPos>("secondaryPos"),
        field<&PlayerRecord::thirdPos>("thirdPos"),
        field<&PlayerRecord::tack>("tack"),
        field<&PlayerRecord::discipline>("discipline"),
        field<&PlayerRecord::freeKickTend>("freeKickTend"),
        field<&PlayerRecord::markContest>("markContest"),
        field<&PlayerRecord::markUncontest>("markUncontest"),
        field<&PlayerRecord::rbnd>("rbnd"),
        field<&PlayerRecord::ins50>("ins50"),
        field<&PlayerRecord::clear>("clear"),
        field<&PlayerRecord::cLng>("cLng"),
        field<&PlayerRecord::aggMarkUncontest>("aggMarkUncontest"),
        field<&PlayerRecord::playerType>("playerType"),
        field<&PlayerRecord::leadership>("leadership"),
        field<&PlayerRecord::potential>("potential"),
        field<&PlayerRecord::lineupType>("lineupType"),
        field<&PlayerRecord::contract>("contract"),
        field<&PlayerRecord::lastReserveGames>("lastReserveGames"),
        field<&PlayerRecord::clubVotes>("clubVotes"),
        field<&PlayerRecord::onInjuredList>("onInjuredList"),
        field<&PlayerRecord::injuredListWeeks>("injuredListWeeks"),
        field<&PlayerRecord::clearance>("clearance"),
        field<&PlayerRecord::goalSense>("goalSense"),
        field<&PlayerRecord::gameTime>("gameTime"),
        field<&PlayerRecord::debut>("debut"),
        field<&PlayerRecord::state>("state"),
        field<&PlayerRecord::town>("town"),
        field<&PlayerRecord::spareInt2>("spareInt2"),
        field<&PlayerRecord::spareInt3>("spareInt3"),
        field<&PlayerRecord::pno>("pno"),
        field<&PlayerRecord::clearanceCopy>("clearanceCopy"),
        field<&PlayerRecord::goalSenseCopy>("goalSenseCopy"),
        field<&PlayerRecord::injuries>("injuries"),
        field<&PlayerRecord::reports>("reports"),
        field<&PlayerRecord::available>("available"),
        field<&PlayerRecord::prevMarkerX>("prevMarkerX"),
        field<&PlayerRecord::prevMarkerY>("prevMarkerY"),
        field<&PlayerRecord::markerX>("markerX"),
        field<&PlayerRecord::markerY>("markerY"),
        field<&PlayerRecord::imprR>("imprR"),
        field<&PlayerRecord::imprBF>("imprBF"),
        field<&PlayerRecord::imprB>("imprB"),
        field<&PlayerRecord::imprC>("imprC"),
        field<&PlayerRecord::imprF>("imprF"),
        field<&PlayerRecord::imprFF>("imprFF"),
        field<&PlayerRecord::imprK>("imprK"),
        field<&PlayerRecord::imprNK>("imprNK"),
        field<&PlayerRecord::plimB>("plimB"),
        field<&PlayerRecord::plimBF>("plimBF"),
        field<&PlayerRecord::plimC>("plimC"),
        field<&PlayerRecord::plimF>("plimF"),
        field<&PlayerRecord::plimFF>("plimFF"),
        field<&PlayerRecord::plimR>("plimR"),
        field<&PlayerRecord::plimK>("plimK"),
        field<&PlayerRecord::plimNK>("plimNK"),
        field<&PlayerRecord::minutesB>("minutesB"),
        field<&PlayerRecord::minutesBF>("minutesBF"),
        field<&PlayerRecord::minutesC>("minutesC"),
        field<&PlayerRecord::minutesF>("minutesF"),
        field<&PlayerRecord::minutesFF>("minutesFF"),
        field<&PlayerRecord::minutesR>("minutesR"),
        field<&PlayerRecord::minutesKey>("minutesKey"),
        field<&PlayerRecord::minutesNonKey>("minutesNonKey"),
        field<&PlayerRecord::prevPlimB>("prevPlimB"),
        field<&PlayerRecord::prevPlimBF>("prevPlimBF"),
        field<&PlayerRecord::prevPlimC>("prevPlimC"),
        field<&PlayerRecord::prevPlimF>("prevPlimF"),
        field<&PlayerRecord::prevPlimFF>("prevPlimFF"),
        field<&PlayerRecord::prevPlimR>("prevPlimR"),
        field<&PlayerRecord::prevPlimK>("prevPlimK"),
        field<&PlayerRecord::prevPlimNK>("prevPlimNK"),
        field<&PlayerRecord::matchKeyPos>("matchKeyPos"),
        field<&PlayerRecord::mood>("mood"),
        field<&PlayerRecord::pendingSalary>("pendingSalary"),
        field<&PlayerRecord::pendingContract>("pendingContract"),
        field<&PlayerRecord::scoutStrengths>("scoutStrengths"),
        field<&PlayerRecord::scoutWeaknesses>("scoutWeaknesses"),
        field<&PlayerRecord::injured>("injured"),
        field<&PlayerRecord::suspended>("suspended"),
        field<&PlayerRecord::homeSick>("homeSick"),
        field<&PlayerRecord::tradeStatus>("tradeStatus"),
    };
};

// An empty string still takes two bytes. One string, two 8-byte dates, a 4-byte single and three
// 2-byte integers make 2 + 16 + 4 + 6 = 28.
static_assert(storedMinBytes<InjuryEntry> == injuryEntryMinBytes);
// Two empty strings, one date and two integers: 4 + 8 + 4 = 16.
static_assert(storedMinBytes<ReportEntry> == reportEntryMinBytes);
// The sum is 1 for the byte, 260 for 65 floats, 144 for 18 doubles, 90 for nine area sets, 74 for
// 37 single integers and 4 for the two flags, which take two bytes each on disk although they are
// bool here.
static_assert(StoredAs<PlayerRecord>::fixedBytes == playerRecordFixedBytes);
// Three of the 22 are positions and eleven are array elements (3 reserve games, 4 strengths, 4
// weaknesses), as unused slots are stored too.
static_assert(StoredAs<PlayerRecord>::strings == playerRecordStrings);
// 573 + 44 + 4 = 621, where the last 4 bytes stand for the two lists. This check notices a dropped
// list entry, which the two before it would not.
static_assert(storedMinBytes<PlayerRecord> == blankPlayerRecordBytes);

void writeInjuryEntry(RecordWriter& w, const InjuryEntry& e) { writeFields(w, e); }

// Starts from a default entry and fills it from wherever the reader stands. Bytes after the entry
// are not checked here, so entries can be read one after another.
InjuryEntry readInjuryEntry(RecordReader& r) {
    InjuryEntry e;
    readFields(r, e);
    return e;
}

void writeReportEntry(RecordWriter& w, const ReportEntry& e) { writeFields(w, e); }

ReportEntry readReportEntry(RecordReader& r) {
    ReportEntry e;
    readFields(r, e);
    return e;
}

namespace {

// Declared ahead because printFields and printValue call each other. For a std::string or a float,
// argument-dependent lookup does not search this namespace, so the call in printFields would not
// compile without it.
template <class T>
void printValue(std::ostream& os, const T& v);

// Takes its names from the same table as the file layout, so a blank report begins {oppName: "",
// reportType: "", reportDate: 0.
template <DescribedRecord R>
void printFields(std::ostream& os, const R& record) {
    os << "{";
    const char* comma = "";
    // The lambda is generic because the fields differ in type, and it captures by reference so
    // that the new `comma` lasts to the next field.
    forEachField(record, [&](std::string_view name, const auto& value) {
        os << comma << name << ": ";
        printValue(os, value);
        comma = ", ";
    });
    os << "}";
}

// Picks one branch by type at compile time, so a type need only support the operations of its own
// branch. The order matters: bool must come before the integral branch, which would accept it too
// and print 1 or 0. A type that matches no test reaches the list branch and must be iterable.
template <class T>
void printValue(std::ostream& os, const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
        // The quotes make an empty string visible; quotes and backslashes inside the text are
        // escaped.
        os << std::quoted(v);
    } else if constexpr (std::is_same_v<T, StoredPosition>) {
        os << std::quoted(std::string(v.text()));
    } else if constexpr (std::is_same_v<T, bool>) {
        os << (v ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text that reads back as the same value: 5.1f shows
        // as 5.1, a float that only looks like 5.1 does not.
        char text[32];
        // The overload follows T: 0.1f widened to double would print 0.10000000149011612. The
        // shortest form of a double needs at most 24 characters, so 32 are enough.
        const auto end = std::to_chars(std::begin(text), std::end(text), v).ptr;
        // to_chars writes no terminating NUL, so the length comes from its end pointer.
        os << std::string_view(text, static_cast<std::size_t>(end - text));
    } else if constexpr (std::is_integral_v<T>) {
        // A stream would print the std::uint8_t `spareByte` as a character; as a long it shows as
        // a number.
        os << static_cast<long>(v);
    } else if constexpr (DescribedRecord<T>) {
        printFields(os, v);
    } else {
        // Serves std::array and std::vector alike: an empty list prints as [], an area set of
        // zeros as [0, 0, 0, 0, 0].
        os << "[";
        const char* comma = "";
        for (const auto& element : v) {
            os << comma;
            printValue(os, element);
            comma = ", ";
        }
        os << "]";
    }
}

}  // namespace

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stay in the
// namespace of their types and outside the unnamed one above.
void PrintTo(const InjuryEntry& e, std::ostream* os) { printFields(*os, e); }

void PrintTo(const ReportEntry& e, std::ostream* os) { printFields(*os, e); }

void PrintTo(const PlayerRecord& p, std::ostream* os) { printFields(*os, p); }

void writePlayerRecord(RecordWriter& w, const PlayerRecord& p) { writeFields(w, p); }

// A blank record comes back with both lists empty, so element 0, which a built player has, must
// not be assumed after reading.
PlayerRecord readPlayerRecord(RecordReader& r) {
    PlayerRecord p;
    readFields(r, p);
    return p;
}

}  // namespace quendara
