// The training file from arbitrary bytes: damage must be a RecordFileError,
// and a record that reads must write back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/files/RecordIO.h"
#include "development/TrainingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const TrainingFile f = decodeTrainingFile(std::span<const std::uint8_t>(data, size), "Cats_Training.dat");
        const auto once = encodeTrainingFile(f);
        if (decodeTrainingFile(once, "Cats_Training.dat") != f) std::abort();
    } catch (const RecordFileError&) {}
    return 0;
}
