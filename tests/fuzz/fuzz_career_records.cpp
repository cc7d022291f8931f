// The career's season, club and coach records, the summaries of an
// archive's games and of its players and the archives' check stamps, from
// arbitrary bytes: damage must be a RecordFileError, and a record that
// reads must write back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "career/records/ArchiveChecks.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonAwards.h"
#include "data/files/RecordIO.h"
#include "stats/ArchivedPlayers.h"

namespace {

template <class Decode, class Encode>
void roundTrip(std::span<const std::uint8_t> bytes, Decode decode, Encode encode) {
    try {
        const auto once = encode(decode(bytes, "fuzz.dat"));
        if (encode(decode(once, "fuzz.dat")) != once) std::abort();
    } catch (const quendara::RecordFileError&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    const std::span<const std::uint8_t> bytes(data, size);
    roundTrip(bytes, decodeSeasonRecord, encodeSeasonRecord);
    roundTrip(bytes, decodeClubRecord, encodeClubRecord);
    roundTrip(bytes, decodeCoachRecord, encodeCoachRecord);
    roundTrip(bytes, decodeArchivedGamesSummary, encodeArchivedGamesSummary);
    roundTrip(bytes, decodeArchiveStamps, encodeArchiveStamps);
    roundTrip(bytes, stats::decodeArchivedPlayers, stats::encodeArchivedPlayers);
    return 0;
}
