/*
 * Turns a player record into a flat run of values and back, with the injury and report entries
 * that hang on it. Nothing written here names a field, so a value is known only by its place:
 * writePlayerRecord and readPlayerRecord must go through the same fields in the same order with
 * matching types. The entry functions form such pairs too, and reach the record through writeList
 * and readList, which put a small header before the elements. A change to one side of a pair needs
 * the same change to the other, and records already stored keep the old layout.
 */
#include "data/PlayerRecord.h"

#include <utility>

#include "data/RecordIO.h"
#include "data/StoredFlag.h"

namespace quendara {

// The three closing numbers share one type, so swapping two of them here or in readInjuryEntry
// would still read without complaint and merely exchange their values.
void writeInjuryEntry(RecordWriter& w, const InjuryEntry& e) {
    w.str(e.injuryType);
    w.date(e.injuryDate);
    w.date(e.injuryRecoverDate);
    w.f32(e.injuryEffect);
    w.i16(e.injuryIndex);
    w.i16(e.injuryLengthStart);
    w.i16(e.injuryLength);
}

// Takes the values in the order writeInjuryEntry put them. readPlayerRecord passes this function
// to readList along with injuryEntryMinBytes, so a changed set of fields has to be checked against
// that constant as well.
InjuryEntry readInjuryEntry(RecordReader& r) {
    InjuryEntry e;
    e.injuryType = r.str();
    e.injuryDate = r.date();
    e.injuryRecoverDate = r.date();
    e.injuryEffect = r.f32();
    e.injuryIndex = r.i16();
    e.injuryLengthStart = r.i16();
    e.injuryLength = r.i16();
    return e;
}

// Two strings come first, then the date, then two numbers; readReportEntry depends on the
// opponent's name preceding the report type, as both are plain strings.
void writeReportEntry(RecordWriter& w, const ReportEntry& e) {
    w.str(e.oppName);
    w.str(e.reportType);
    w.date(e.reportDate);
    w.i16(e.reportWeeks);
    w.i16(e.reportIndex);
}

// Each value is read in a statement of its own, which fixes the order; as arguments of one
// function call the reads could run in any order.
ReportEntry readReportEntry(RecordReader& r) {
    ReportEntry e;
    e.oppName = r.str();
    e.reportType = r.str();
    e.reportDate = r.date();
    e.reportWeeks = r.i16();
    e.reportIndex = r.i16();
    return e;
}

namespace {

// An empty vector stands for a list that was never sized; the files never
// hold a sized list without elements.
template <class T, class F>
void writeList(RecordWriter& w, const std::vector<T>& list, F&& writeElement) {
    // A filled list gets the header 1, count, 0 and then its elements, so two injuries give 1, 2,
    // 0 and two entries. An empty one is the single number 0, with neither count nor third value
    // after it.
    if (!list.empty()) {
        w.i16(1);
        w.i32(static_cast<std::int32_t>(list.size()));
        w.i32(0);
        for (const T& e : list) writeElement(w, e);
    } else {
        w.i16(0);
    }
}

// Reverses writeList. The element type must be named by the caller, since it can't be deduced from
// the arguments, and minBytes is handed on to dynamicList.
template <class T, class F>
std::vector<T> readList(RecordReader& r, std::size_t minBytes, F&& readElement) {
    auto list = r.dynamicList<T>(minBytes, std::forward<F>(readElement));
    // A list that comes back unset becomes an empty vector, which writeList turns into the lone 0
    // again. A set one is moved out, sparing a copy of its entries.
    return list ? std::move(*list) : std::vector<T>{};
}

// No count is written, so the number of values is whatever AreaSet holds; a different size would
// shift everything stored after it.
void writeArea(RecordWriter& w, const AreaSet& a) {
    for (std::int16_t v : a) w.i16(v);
}

// Fills the set in place, reading exactly as many values as it has elements.
void readArea(RecordReader& r, AreaSet& a) {
    for (std::int16_t& v : a) v = r.i16();
}

}  // namespace

// The order below is the storage layout, not a grouping by meaning: related fields can lie far
// apart. Keep a new or moved field in step with readPlayerRecord.
void writePlayerRecord(RecordWriter& w, const PlayerRecord& p) {
    // Spare fields are carried through like the others, because leaving one out would move each
    // later value out of its place.
    w.u8(p.spareByte);
    w.f32(p.shortKick);
    // Stored separately from markContest, which follows much later; neither is derived from the
    // other here.
    w.f32(p.markContestCopy);
    w.f32(p.goalAccGrnd);
    w.f32(p.goalAccMark);
    w.f32(p.speed);
    w.f32(p.fitness);
    w.f32(p.crumbs);
    w.f32(p.defGrnd);
    w.f32(p.defAir);
    w.f32(p.defOne);
    w.f32(p.ho);
    w.f32(p.strength);
    w.f32(p.confidence);
    w.f32(p.agility);
    w.f32(p.hBall);
    w.f32(p.kickMax);
    w.f32(p.longKickFactor);
    w.f32(p.shortKickFactor);
    w.f32(p.shortKickPer);
    w.f32(p.longKickPer);
    w.f32(p.hballPer);
    w.f32(p.runPer);
    w.f32(p.kicks);
    w.f32(p.hballs);
    w.f32(p.marks);
    w.f32(p.goals);
    w.f32(p.behinds);
    w.f32(p.freeF);
    w.f32(p.freeA);
    w.f32(p.hitOuts);
    w.f32(p.tackles);
    w.str(p.firstName);
    w.str(p.surname);
    w.str(p.team);
    w.f64(p.salary);
    // Positions are stored as text rather than as an enum number, which leaves room for texts that
    // are no Position, such as \"Inter\".
    w.str(std::string(p.preferredPos.text()));
    w.f32(p.spareSingle);
    w.f32(p.health);
    writeArea(w, p.defaultAreaFF);
    writeArea(w, p.defaultAreaF);
    writeArea(w, p.defaultAreaC);
    writeArea(w, p.defaultAreaR);
    writeArea(w, p.area);
    w.f32(p.longKick);
    w.f32(p.seasonForm);
    // Written through bool16 but read as an i16 that flagOf turns into a bool, so the two sides
    // look different while taking up the same place.
    w.bool16(p.keyPos);
    w.f64(p.defaultAggression);
    w.f64(p.aggression);
    w.f64(p.aggCrumbs);
    w.f64(p.aggMarkContest);
    // The type changes from f64 to f32 within this group, and aggMarkUncontest comes later as an
    // f64. Making the types uniform would break the layout.
    w.f32(p.aggDefGrnd);
    w.f32(p.aggDefAir);
    w.f32(p.aggDefOne);
    w.f32(p.overall);
    w.i16(p.injTend);
    w.f32(p.repTend);
    writeArea(w, p.storedAreaFF);
    writeArea(w, p.storedAreaF);
    writeArea(w, p.storedAreaC);
    writeArea(w, p.storedAreaR);
    w.f64(p.healthLimit);
    w.i16(p.spareInt1);
    w.str(p.name);
    w.i16(p.height);
    w.i16(p.weight);
    w.date(p.dob);
    w.str(std::string(p.secondaryPos.text()));
    w.str(std::string(p.thirdPos.text()));
    w.f32(p.tack);
    w.f32(p.discipline);
    w.f32(p.freeKickTend);
    w.f32(p.markContest);
    w.f32(p.markUncontest);
    w.i16(p.rbnd);
    w.i16(p.ins50);
    w.i16(p.clear);
    w.i16(p.cLng);
    w.f64(p.aggMarkUncontest);
    w.i16(p.playerType);
    w.i16(p.leadership);
    w.f64(p.potential);
    w.str(p.lineupType);
    w.i16(p.contract);
    // The strings follow one another without a count; the reader loops over the same member and
    // relies on its size.
    for (const auto& s : p.lastReserveGames) w.str(s);
    w.i16(p.clubVotes);
    w.i16(p.onInjuredList);
    w.i16(p.injuredListWeeks);
    w.f32(p.clearance);
    w.f32(p.goalSense);
    w.i16(p.gameTime);
    w.i16(p.debut);
    w.str(p.state);
    w.str(p.town);
    w.i16(p.spareInt2);
    w.i16(p.spareInt3);
    w.i16(p.pno);
    w.f32(p.clearanceCopy);
    w.f32(p.goalSenseCopy);
    // Here the record's length starts to vary with the number of entries, so later fields have no
    // fixed offset.
    writeList(w, p.injuries, writeInjuryEntry);
    writeList(w, p.reports, writeReportEntry);
    w.i16(p.available);
    w.i16(p.prevMarkerX);
    w.i16(p.prevMarkerY);
    w.i16(p.markerX);
    w.i16(p.markerY);
    // This group runs R, BF, B, C, F, FF, K, NK, unlike the limits and minutes below, which start
    // with B and put R after FF.
    w.f64(p.imprR);
    w.f64(p.imprBF);
    w.f64(p.imprB);
    w.f64(p.imprC);
    w.f64(p.imprF);
    w.f64(p.imprFF);
    w.f64(p.imprK);
    w.f64(p.imprNK);
    w.f32(p.plimB);
    w.f32(p.plimBF);
    w.f32(p.plimC);
    w.f32(p.plimF);
    w.f32(p.plimFF);
    w.f32(p.plimR);
    w.f32(p.plimK);
    w.f32(p.plimNK);
    w.i16(p.minutesB);
    w.i16(p.minutesBF);
    w.i16(p.minutesC);
    w.i16(p.minutesF);
    w.i16(p.minutesFF);
    w.i16(p.minutesR);
    w.i16(p.minutesKey);
    w.i16(p.minutesNonKey);
    // Same order as the plim group above. All sixteen values are f32, so a mix-up between the
    // groups would go unnoticed when read.
    w.f32(p.prevPlimB);
    w.f32(p.prevPlimBF);
    w.f32(p.prevPlimC);
    w.f32(p.prevPlimF);
    w.f32(p.prevPlimFF);
    w.f32(p.prevPlimR);
    w.f32(p.prevPlimK);
    w.f32(p.prevPlimNK);
    w.bool16(p.matchKeyPos);
    w.i16(p.mood);
    w.f64(p.pendingSalary);
    w.i16(p.pendingContract);
    for (const auto& s : p.scoutStrengths) w.str(s);
    for (const auto& s : p.scoutWeaknesses) w.str(s);
    w.i16(p.injured);
    w.i16(p.suspended);
    w.i16(p.homeSick);
    w.str(p.tradeStatus);
}

// Builds the record field by field in the order of writePlayerRecord. A read that is dropped,
// added or given another type makes the following ones start at the wrong place.
PlayerRecord readPlayerRecord(RecordReader& r) {
    PlayerRecord p;
    p.spareByte = r.u8();
    p.shortKick = r.f32();
    p.markContestCopy = r.f32();
    p.goalAccGrnd = r.f32();
    p.goalAccMark = r.f32();
    p.speed = r.f32();
    p.fitness = r.f32();
    p.crumbs = r.f32();
    p.defGrnd = r.f32();
    p.defAir = r.f32();
    p.defOne = r.f32();
    p.ho = r.f32();
    p.strength = r.f32();
    p.confidence = r.f32();
    p.agility = r.f32();
    p.hBall = r.f32();
    p.kickMax = r.f32();
    p.longKickFactor = r.f32();
    p.shortKickFactor = r.f32();
    p.shortKickPer = r.f32();
    p.longKickPer = r.f32();
    p.hballPer = r.f32();
    p.runPer = r.f32();
    p.kicks = r.f32();
    p.hballs = r.f32();
    p.marks = r.f32();
    p.goals = r.f32();
    p.behinds = r.f32();
    p.freeF = r.f32();
    p.freeA = r.f32();
    p.hitOuts = r.f32();
    p.tackles = r.f32();
    p.firstName = r.str();
    p.surname = r.str();
    p.team = r.str();
    p.salary = r.f64();
    p.preferredPos = StoredPosition::fromText(r.str());
    p.spareSingle = r.f32();
    p.health = r.f32();
    readArea(r, p.defaultAreaFF);
    readArea(r, p.defaultAreaF);
    readArea(r, p.defaultAreaC);
    readArea(r, p.defaultAreaR);
    readArea(r, p.area);
    p.longKick = r.f32();
    p.seasonForm = r.f32();
    // flagOf receives the stored number itself, so the rule for which numbers count as true lies
    // there and not in this function.
    p.keyPos = flagOf(r.i16());
    p.defaultAggression = r.f64();
    p.aggression = r.f64();
    p.aggCrumbs = r.f64();
    p.aggMarkContest = r.f64();
    p.aggDefGrnd = r.f32();
    p.aggDefAir = r.f32();
    p.aggDefOne = r.f32();
    p.overall = r.f32();
    p.injTend = r.i16();
    p.repTend = r.f32();
    readArea(r, p.storedAreaFF);
    readArea(r, p.storedAreaF);
    readArea(r, p.storedAreaC);
    readArea(r, p.storedAreaR);
    p.healthLimit = r.f64();
    p.spareInt1 = r.i16();
    p.name = r.str();
    p.height = r.i16();
    p.weight = r.i16();
    p.dob = r.date();
    p.secondaryPos = StoredPosition::fromText(r.str());
    p.thirdPos = StoredPosition::fromText(r.str());
    p.tack = r.f32();
    p.discipline = r.f32();
    p.freeKickTend = r.f32();
    p.markContest = r.f32();
    p.markUncontest = r.f32();
    p.rbnd = r.i16();
    p.ins50 = r.i16();
    p.clear = r.i16();
    p.cLng = r.i16();
    p.aggMarkUncontest = r.f64();
    p.playerType = r.i16();
    p.leadership = r.i16();
    p.potential = r.f64();
    p.lineupType = r.str();
    p.contract = r.i16();
    for (auto& s : p.lastReserveGames) s = r.str();
    p.clubVotes = r.i16();
    p.onInjuredList = r.i16();
    p.injuredListWeeks = r.i16();
    p.clearance = r.f32();
    p.goalSense = r.f32();
    p.gameTime = r.i16();
    p.debut = r.i16();
    p.state = r.str();
    p.town = r.str();
    p.spareInt2 = r.i16();
    p.spareInt3 = r.i16();
    p.pno = r.i16();
    p.clearanceCopy = r.f32();
    p.goalSenseCopy = r.f32();
    // The minimum size must belong to the same entry type as the reading function beside it.
    p.injuries = readList<InjuryEntry>(r, injuryEntryMinBytes, readInjuryEntry);
    p.reports = readList<ReportEntry>(r, reportEntryMinBytes, readReportEntry);
    p.available = r.i16();
    p.prevMarkerX = r.i16();
    p.prevMarkerY = r.i16();
    p.markerX = r.i16();
    p.markerY = r.i16();
    // R, BF, B is the stored order here; sorting these lines to match the plim group would swap
    // values silently.
    p.imprR = r.f64();
    p.imprBF = r.f64();
    p.imprB = r.f64();
    p.imprC = r.f64();
    p.imprF = r.f64();
    p.imprFF = r.f64();
    p.imprK = r.f64();
    p.imprNK = r.f64();
    p.plimB = r.f32();
    p.plimBF = r.f32();
    p.plimC = r.f32();
    p.plimF = r.f32();
    p.plimFF = r.f32();
    p.plimR = r.f32();
    p.plimK = r.f32();
    p.plimNK = r.f32();
    p.minutesB = r.i16();
    p.minutesBF = r.i16();
    p.minutesC = r.i16();
    p.minutesF = r.i16();
    p.minutesFF = r.i16();
    p.minutesR = r.i16();
    p.minutesKey = r.i16();
    p.minutesNonKey = r.i16();
    p.prevPlimB = r.f32();
    p.prevPlimBF = r.f32();
    p.prevPlimC = r.f32();
    p.prevPlimF = r.f32();
    p.prevPlimFF = r.f32();
    p.prevPlimR = r.f32();
    p.prevPlimK = r.f32();
    p.prevPlimNK = r.f32();
    p.matchKeyPos = flagOf(r.i16());
    p.mood = r.i16();
    p.pendingSalary = r.f64();
    p.pendingContract = r.i16();
    for (auto& s : p.scoutStrengths) s = r.str();
    for (auto& s : p.scoutWeaknesses) s = r.str();
    p.injured = r.i16();
    p.suspended = r.i16();
    p.homeSick = r.i16();
    p.tradeStatus = r.str();
    return p;
}

}  // namespace quendara
