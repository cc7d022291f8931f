// Line-up files from arbitrary bytes: any text reads, and what reads
// writes back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "matchday/LineupFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto once = lineupLinesFromText(text);
    if (lineupLinesFromText(lineupText(once)) != once) std::abort();
    (void)lineupFromLines(once);
    return 0;
}
