// Every reader of the game table files over arbitrary bytes: each must
// return a table or throw RecordFileError, never read out of bounds.
#include <cstddef>
#include <cstdint>

#include "data/files/RecordIO.h"
#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"
#include "tables/ScoutingPhrases.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    if (size == 0) return 0;
    // The first byte picks the reader, so one corpus serves them all.
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    try {
        switch (data[0] % 5) {
        case 0: decodeInjuryTable(bytes, "injuries.dat"); break;
        case 1: decodeReportTable(bytes, "reports.dat"); break;
        case 2: decodeStateTable(bytes, "states.dat"); break;
        case 3: decodeTownTable(bytes, "towns.dat"); break;
        case 4: decodeScoutingPhrases(bytes, "scouting.dat"); break;
        }
    } catch (const RecordFileError&) {}
    return 0;
}
