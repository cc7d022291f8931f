#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordIO.h"

namespace quendara {

// One round of the fixture: parallel lists by match slot, slot 0 sized but
// never used. groupFlags holds the pre-season cup group (-1 group A, 0 group
// B); season and finals rounds carry the single element 0.
struct FixtureRound {
    DynamicList<std::string> homeTeams;  // "" = empty slot
    DynamicList<std::string> awayTeams;
    DynamicList<double> matchDates;  // OLE days, no time
    DynamicList<std::string> venues;
    DynamicList<std::int16_t> groupFlags;

    // Slots 1..slotCount() hold matches (0 when the round was never sized).
    int slotCount() const;
    friend bool operator==(const FixtureRound&, const FixtureRound&) = default;
};

// A whole fixture (scheduleData.dat and every data/schedules/<name>.dat):
// pre-season rounds (element r = cup round r), season rounds, finals rounds
// (element r = finals week r). Element 0 of each list is never used.
struct FixtureFile {
    DynamicList<FixtureRound> preseasonRounds;
    DynamicList<FixtureRound> seasonRounds;
    DynamicList<FixtureRound> finalsRounds;
    friend bool operator==(const FixtureFile&, const FixtureFile&) = default;
};

// A round of `slots` matches (slots 0..slots), every name empty and every
// date zero; groupSlots is the upper slot of the group flags.
FixtureRound emptyRound(int slots, int groupSlots);

// The shape "Create" makes and the generator fills: season rounds 1..seasonRounds
// of m slots, pre-season round 1 of m slots and the cup rounds of 4, 2 and 1,
// finals weeks 2..5 of 4, 2, 2 and 1 slots.
FixtureFile emptyFixture(int seasonRounds, int matchesPerRound);

// The round `round` of a list, or null when the list does not hold it or it
// was never sized.
const FixtureRound* findRound(const DynamicList<FixtureRound>& rounds, int round);
FixtureRound* findRound(DynamicList<FixtureRound>& rounds, int round);

// Bytes as the file holds them. Bytes after the record (an old file's tail)
// are ignored. A damaged record throws RecordFileError naming fileName.
FixtureFile decodeFixture(std::span<const std::uint8_t> bytes, const std::string& fileName);
std::vector<std::uint8_t> encodeFixture(const FixtureFile& fixture);

// A missing file is an error; nothing is created. Writing replaces the file
// whole and atomically.
FixtureFile readFixtureFile(const std::filesystem::path& file);
void writeFixtureFile(const std::filesystem::path& file, const FixtureFile& fixture);

}  // namespace quendara
