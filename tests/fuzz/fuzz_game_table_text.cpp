// The authored text of the game tables from arbitrary bytes: a bad line must
// be a GameTableError naming it, never a crash or a table that loops.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tables/GameTableAssets.h"
#include "tables/GameTableError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    // The first byte picks the reader, so each is reached from one corpus.
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 5) {
        case 0: parseInjuryText(text, "injuries.txt"); break;
        case 1: parseReportText(text, "reports.txt"); break;
        case 2: parseStateText(text, "states.txt"); break;
        case 3: {
            StateTable states;
            for (const char* code : {"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"}) {
                states.states.push_back({code, 5});
            }
            parseTownText(text, states, "towns.txt");
            break;
        }
        default: parseScoutingText(text, "scouting.txt"); break;
        }
    } catch (const GameTableError&) {}
    return 0;
}
