// The fixture file from arbitrary bytes: a damaged file must be a
// RecordFileError, never a crash or a huge allocation, and whatever reads
// must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "career/fixture/FixtureFile.h"
#include "career/fixture/MatchDates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const FixtureFile f = decodeFixture(std::span<const std::uint8_t>(data, size), "fuzz.dat");
        const auto once = encodeFixture(f);
        if (encodeFixture(decodeFixture(once, "fuzz.dat")) != once) std::abort();
        // A lookup over whatever shape was read must stay inside it.
        for (const SeasonPhase phase : {SeasonPhase::Pre, SeasonPhase::Season, SeasonPhase::Finals}) {
            for (int r = -1; r <= 6; ++r) (void)getMatchDate(f, phase, r, "Blues");
        }
    } catch (const RecordFileError&) {}
    return 0;
}
