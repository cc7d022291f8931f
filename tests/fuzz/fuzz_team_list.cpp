// Roster and single-player files from arbitrary bytes: a damaged file must
// be a RecordFileError, never a crash or a huge allocation, and whatever
// reads must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto once = encodeTeamList(decodeTeamList(bytes, "fuzz_List.qzp"));
        const auto twice = encodeTeamList(decodeTeamList(once, "fuzz_List.qzp"));
        if (once != twice) std::abort();
    } catch (const RecordFileError&) {}
    try {
        const auto once = encodePlayerFile(decodePlayerFile(bytes, "fuzz.qzp"));
        if (encodePlayerFile(decodePlayerFile(once, "fuzz.qzp")) != once) std::abort();
    } catch (const RecordFileError&) {}
    return 0;
}
