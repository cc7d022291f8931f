/*
 * Builds empty fixtures, looks up rounds in them and turns them into bytes and back. The format
 * has no field names: the reader and the writer agree only by handling the same lists in the same
 * order, so a change to one must be made in the other. An undimensioned list is kept distinct from
 * a sized one all the way through, and the lookup relies on that to tell an unused round from an
 * empty one.
 */
#include "career/FixtureFile.h"

namespace quendara {

namespace {

// The upper slot is included, so an upper of 4 gives 5 elements and an upper of 0 gives one.
template <class T>
DynamicList<T> sized(int upper, T value) {
    return std::vector<T>(static_cast<std::size_t>(upper) + 1, value);
}

void writeRound(RecordWriter& w, const FixtureRound& r) {
    auto str = [](RecordWriter& o, const std::string& s) { o.str(s); };
    w.dynamicList(r.homeTeams, str);
    w.dynamicList(r.awayTeams, str);
    w.dynamicList(r.matchDates, [](RecordWriter& o, double d) { o.date(d); });
    w.dynamicList(r.venues, str);
    w.dynamicList(r.groupFlags, [](RecordWriter& o, std::int16_t f) { o.i16(f); });
}

// Mirrors writeRound list by list. The number given with each list is the least space one element
// takes: 8 bytes for a date, 2 for the others.
FixtureRound readRound(RecordReader& r) {
    auto str = [](RecordReader& in) { return in.str(); };
    FixtureRound round;
    round.homeTeams = r.dynamicList<std::string>(2, str);
    round.awayTeams = r.dynamicList<std::string>(2, str);
    round.matchDates = r.dynamicList<double>(8, [](RecordReader& in) { return in.date(); });
    round.venues = r.dynamicList<std::string>(2, str);
    round.groupFlags = r.dynamicList<std::int16_t>(2, [](RecordReader& in) { return in.i16(); });
    return round;
}

// An undimensioned round takes five 2-byte descriptors.
constexpr std::size_t kMinRoundBytes = 10;

}  // namespace

int FixtureRound::slotCount() const {
    // The unused slot 0 is taken off, so five home teams mean 4 slots.
    return homeTeams && !homeTeams->empty() ? static_cast<int>(homeTeams->size()) - 1 : 0;
}

FixtureRound emptyRound(int slots, int groupSlots) {
    FixtureRound r;
    r.homeTeams = sized<std::string>(slots, "");
    r.awayTeams = sized<std::string>(slots, "");
    r.matchDates = sized<double>(slots, 0.0);
    r.venues = sized<std::string>(slots, "");
    r.groupFlags = sized<std::int16_t>(groupSlots, 0);
    return r;
}

FixtureFile emptyFixture(int seasonRounds, int matchesPerRound) {
    FixtureFile f;
    // Elements 0 to 4. Element 0 stays undimensioned, so findRound answers null for it.
    f.preseasonRounds = std::vector<FixtureRound>(5);
    (*f.preseasonRounds)[1] = emptyRound(matchesPerRound, matchesPerRound);
    (*f.preseasonRounds)[2] = emptyRound(4, 4);
    (*f.preseasonRounds)[3] = emptyRound(2, 2);
    (*f.preseasonRounds)[4] = emptyRound(1, 1);
    f.seasonRounds = std::vector<FixtureRound>(static_cast<std::size_t>(seasonRounds) + 1);
    for (int r = 1; r <= seasonRounds; ++r) (*f.seasonRounds)[r] = emptyRound(matchesPerRound, 0);
    // Elements 0 and 1 stay undimensioned: week 1 is the week off and has no matches.
    f.finalsRounds = std::vector<FixtureRound>(6);
    (*f.finalsRounds)[2] = emptyRound(4, 0);
    (*f.finalsRounds)[3] = emptyRound(2, 0);
    (*f.finalsRounds)[4] = emptyRound(2, 0);
    (*f.finalsRounds)[5] = emptyRound(1, 0);
    return f;
}

const FixtureRound* findRound(const DynamicList<FixtureRound>& rounds, int round) {
    if (!rounds || round < 0 || round >= static_cast<int>(rounds->size())) return nullptr;
    const FixtureRound& r = (*rounds)[static_cast<std::size_t>(round)];
    // The home teams stand for the whole round: if they were never sized, the round counts as
    // absent.
    return r.homeTeams ? &r : nullptr;
}

FixtureRound* findRound(DynamicList<FixtureRound>& rounds, int round) {
    // The list came in as non-const, so taking const off the result allows no more than the caller
    // already had.
    return const_cast<FixtureRound*>(findRound(static_cast<const DynamicList<FixtureRound>&>(rounds), round));
}

FixtureFile decodeFixture(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    FixtureFile f;
    f.preseasonRounds = r.dynamicList<FixtureRound>(kMinRoundBytes, readRound);
    f.seasonRounds = r.dynamicList<FixtureRound>(kMinRoundBytes, readRound);
    f.finalsRounds = r.dynamicList<FixtureRound>(kMinRoundBytes, readRound);
    return f;
}

std::vector<std::uint8_t> encodeFixture(const FixtureFile& fixture) {
    RecordWriter w;
    w.dynamicList(fixture.preseasonRounds, writeRound);
    w.dynamicList(fixture.seasonRounds, writeRound);
    w.dynamicList(fixture.finalsRounds, writeRound);
    return w.take();
}

FixtureFile readFixtureFile(const std::filesystem::path& file) {
    const auto bytes = readFileBytes(file);
    return decodeFixture(bytes, file.string());
}

void writeFixtureFile(const std::filesystem::path& file, const FixtureFile& fixture) {
    // The fixture is encoded completely before the file is touched.
    const auto bytes = encodeFixture(fixture);
    writeFileAtomic(file, bytes);
}

}  // namespace quendara
