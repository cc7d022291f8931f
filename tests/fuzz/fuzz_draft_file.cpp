// Draft pick and draft history files from arbitrary bytes: a damaged file
// must be a RecordFileError, never a crash or a huge allocation, and what
// reads must write back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "market/DraftFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const DraftFile file = decodeDraftFile(std::span<const std::uint8_t>(data, size), "fuzzdraft.dat");
        const auto once = encodeDraftFile(file);
        if (!(decodeDraftFile(once, "fuzzdraft.dat") == file)) std::abort();
        if (encodeDraftFile(decodeDraftFile(once, "fuzzdraft.dat")) != once) std::abort();
    } catch (const RecordFileError&) {}
    return 0;
}
