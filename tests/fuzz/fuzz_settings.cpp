// Settings files and the ground outline from arbitrary bytes: damage must be
// a RecordFileError, and a record that reads must write back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/files/RecordIO.h"
#include "data/records/GroundOutline.h"
#include "data/records/SettingsRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const SettingsRecord s = decodeSettings(bytes, "fuzz.qzx");
        const auto once = encodeSettings(s);
        if (encodeSettings(decodeSettings(once, "fuzz.qzx")) != once) std::abort();
    } catch (const RecordFileError&) {}
    try {
        decodeGroundOutline(bytes, "grounds.dat");
    } catch (const RecordFileError&) {}
    return 0;
}
