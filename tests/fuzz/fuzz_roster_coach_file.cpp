// A coach file of a roster list: damage must be an error naming the file,
// and what decodes must encode back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/files/RecordIO.h"
#include "editors/roster/RosterCoachFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const CoachListEntry coach = decodeCoachListEntry(std::span<const std::uint8_t>(data, size), "fuzz.qzp");
        const std::vector<std::uint8_t> again = encodeCoachListEntry(coach);
        if (again.size() > size || !std::equal(again.begin(), again.end(), data)) {
            std::abort();
        }
    } catch (const RecordFileError&) {}
    return 0;
}
