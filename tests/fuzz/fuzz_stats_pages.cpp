// Saved statistics pages from arbitrary bytes: every page is read or refused
// with the importer's error, never a crash or a read past a cell.
#include <cstddef>
#include <cstdint>
#include <string>

#include "devtools/StatsPages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara::devtools;
    // The first byte picks the reader, so each is reached from one corpus.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 4) {
        case 0: walkCells(text); break;
        case 1: parseSeasonPage(text, 2003, "page.html"); break;
        case 2: parseMatchPage(text, "page.html"); break;
        default:
            for (const TextLine& line : splitLines(text)) {
                const auto fields = splitFields(line.text);
                if (fields.size() > 4) roundNumber(unquoted(fields[4]), 2019);
            }
            break;
        }
    } catch (const StatsImportError&) {}
    return 0;
}
