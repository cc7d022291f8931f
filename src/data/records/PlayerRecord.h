#pragma once

// One player of the league as the roster files hold him. Members keep the
// on-disk order and widths: float for singles, double for doubles and dates,
// int16_t for integers; the -1/0 flags of the files are bool here and the
// positions StoredPosition.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "data/StoredPosition.h"

namespace quendara {

class RecordReader;
class RecordWriter;

// One injury of a player.
struct InjuryEntry {
    std::string injuryType;        // "left "/"right " prefix for sided kinds
    double injuryDate = 0;         // OLE date
    double injuryRecoverDate = 0;  // OLE date; 0 while still injured
    float injuryEffect = 0;        // percent; above 30 injured, -20/-30 retired entries
    std::int16_t injuryIndex = 0;  // 1-based kind in the injury table; below 1 cannot recur
    std::int16_t injuryLengthStart = 0;
    std::int16_t injuryLength = 0;

    bool operator==(const InjuryEntry&) const = default;
};

// One tribunal report of a player.
struct ReportEntry {
    std::string oppName;           // empty, a name, or "multiple"
    std::string reportType;        // offence name from the report table
    double reportDate = 0;         // OLE date
    std::int16_t reportWeeks = 0;  // -1 pending, 0 fine, above 0 weeks left
    std::int16_t reportIndex = 0;

    bool operator==(const ReportEntry&) const = default;
};

// Area percentages for ground zones 1..5.
using AreaSet = std::array<std::int16_t, 5>;

// The lists `injuries` and `reports` are empty when never sized (the blank
// record of a roster file); a built player holds the blank element 0 in each
// and real entries from 1 upward. Members marked (match) are working values
// of a match copy.
struct PlayerRecord {
    std::uint8_t spareByte = 0;
    float shortKick = 0;
    float markContestCopy = 0;  // (match)
    float goalAccGrnd = 0;
    float goalAccMark = 0;
    float speed = 0;
    float fitness = 0;  // (match)
    float crumbs = 0;
    float defGrnd = 0;
    float defAir = 0;
    float defOne = 0;
    float ho = 0;
    float strength = 0;
    float confidence = 0;  // (match)
    float agility = 0;
    float hBall = 0;
    float kickMax = 0;
    float longKickFactor = 0;
    float shortKickFactor = 0;
    float shortKickPer = 0;
    float longKickPer = 0;
    float hballPer = 0;
    float runPer = 0;
    float kicks = 0;    // (match)
    float hballs = 0;   // (match)
    float marks = 0;    // (match)
    float goals = 0;    // (match)
    float behinds = 0;  // (match)
    float freeF = 0;    // (match)
    float freeA = 0;    // (match)
    float hitOuts = 0;  // (match)
    float tackles = 0;  // (match)
    std::string firstName;
    std::string surname;
    std::string team;
    double salary = 0;
    StoredPosition preferredPos;
    float spareSingle = 0;
    float health = 0;
    AreaSet defaultAreaFF{};
    AreaSet defaultAreaF{};
    AreaSet defaultAreaC{};
    AreaSet defaultAreaR{};
    AreaSet area{};  // (match)
    float longKick = 0;
    float seasonForm = 0;
    bool keyPos = false;
    double defaultAggression = 0;
    double aggression = 0;      // (match)
    double aggCrumbs = 0;       // (match)
    double aggMarkContest = 0;  // (match)
    float aggDefGrnd = 0;       // (match)
    float aggDefAir = 0;        // (match)
    float aggDefOne = 0;        // (match)
    float overall = 0;
    std::int16_t injTend = 0;
    float repTend = 0;
    AreaSet storedAreaFF{};
    AreaSet storedAreaF{};
    AreaSet storedAreaC{};
    AreaSet storedAreaR{};
    double healthLimit = 0;
    std::int16_t spareInt1 = 0;
    std::string name;  // the key of every lookup; empty marks a blank record
    std::int16_t height = 0;
    std::int16_t weight = 0;
    double dob = 0;  // OLE date
    StoredPosition secondaryPos;
    StoredPosition thirdPos;
    float tack = 0;
    float discipline = 0;
    float freeKickTend = 0;
    float markContest = 0;
    float markUncontest = 0;
    std::int16_t rbnd = 0;        // (match)
    std::int16_t ins50 = 0;       // (match)
    std::int16_t clear = 0;       // (match)
    std::int16_t cLng = 0;        // (match)
    double aggMarkUncontest = 0;  // (match)
    std::int16_t playerType = 0;
    std::int16_t leadership = 0;
    double potential = 0;
    std::string lineupType;
    std::int16_t contract = 0;
    std::array<std::string, 3> lastReserveGames;  // element 0 newest
    std::int16_t clubVotes = 0;
    std::int16_t onInjuredList = 0;
    std::int16_t injuredListWeeks = 0;
    float clearance = 0;
    float goalSense = 0;
    std::int16_t gameTime = 0;  // (match)
    std::int16_t debut = 0;
    std::string state;
    std::string town;
    std::int16_t spareInt2 = 0;
    std::int16_t spareInt3 = 0;
    std::int16_t pno = 0;
    float clearanceCopy = 0;  // (match)
    float goalSenseCopy = 0;  // (match)
    std::vector<InjuryEntry> injuries;
    std::vector<ReportEntry> reports;
    std::int16_t available = 0;
    std::int16_t prevMarkerX = 0;
    std::int16_t prevMarkerY = 0;
    std::int16_t markerX = 0;
    std::int16_t markerY = 0;
    double imprR = 0;
    double imprBF = 0;
    double imprB = 0;
    double imprC = 0;
    double imprF = 0;
    double imprFF = 0;
    double imprK = 0;
    double imprNK = 0;
    float plimB = 0;
    float plimBF = 0;
    float plimC = 0;
    float plimF = 0;
    float plimFF = 0;
    float plimR = 0;
    float plimK = 0;
    float plimNK = 0;
    std::int16_t minutesB = 0;       // (match)
    std::int16_t minutesBF = 0;      // (match)
    std::int16_t minutesC = 0;       // (match)
    std::int16_t minutesF = 0;       // (match)
    std::int16_t minutesFF = 0;      // (match)
    std::int16_t minutesR = 0;       // (match)
    std::int16_t minutesKey = 0;     // (match)
    std::int16_t minutesNonKey = 0;  // (match)
    float prevPlimB = 0;
    float prevPlimBF = 0;
    float prevPlimC = 0;
    float prevPlimF = 0;
    float prevPlimFF = 0;
    float prevPlimR = 0;
    float prevPlimK = 0;
    float prevPlimNK = 0;
    bool matchKeyPos = false;  // (match)
    std::int16_t mood = 0;     // index into the mood texts
    double pendingSalary = 0;
    std::int16_t pendingContract = 0;
    std::array<std::string, 4> scoutStrengths;   // 1..3 used
    std::array<std::string, 4> scoutWeaknesses;  // 1..3 used
    std::int16_t injured = 0;
    std::int16_t suspended = 0;
    std::int16_t homeSick = 0;
    std::string tradeStatus;  // "VT", "MT", "NT"

    bool operator==(const PlayerRecord&) const = default;
};

// Bytes of the fixed-width members; a serialised record is at least this
// plus two bytes per string and per list.
inline constexpr std::size_t playerRecordFixedBytes = 573;
inline constexpr std::size_t playerRecordStrings = 22;
// The smallest serialised record: the blank one, every string empty and
// both lists never sized.
inline constexpr std::size_t blankPlayerRecordBytes = playerRecordFixedBytes + playerRecordStrings * 2 + 2 * 2;

inline constexpr std::size_t injuryEntryMinBytes = 2 + 26;
inline constexpr std::size_t reportEntryMinBytes = 2 + 2 + 12;

void writeInjuryEntry(RecordWriter& w, const InjuryEntry& e);
InjuryEntry readInjuryEntry(RecordReader& r);
void writeReportEntry(RecordWriter& w, const ReportEntry& e);
ReportEntry readReportEntry(RecordReader& r);

void writePlayerRecord(RecordWriter& w, const PlayerRecord& p);
PlayerRecord readPlayerRecord(RecordReader& r);

// Each field by name, in file order, for test failures that show which
// member differs.
void PrintTo(const InjuryEntry& e, std::ostream* os);
void PrintTo(const ReportEntry& e, std::ostream* os);
void PrintTo(const PlayerRecord& p, std::ostream* os);

}  // namespace quendara
