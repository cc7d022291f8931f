/*
 * Converts season phases to their stored names and back; the parser compares its text with the
 * namer's results, so the spellings exist only in the switch.
 */
#include "data/SeasonPhase.h"

namespace quendara {

std::string_view seasonPhaseName(SeasonPhase phase) {
    switch (phase) {
        case SeasonPhase::Break: return "Break";
        case SeasonPhase::Off: return "Off";
        case SeasonPhase::Pre: return "Pre";
        case SeasonPhase::Season: return "Season";
        case SeasonPhase::Finals: return "Finals";
        case SeasonPhase::None: break;
    }
    return "";
}

SeasonPhase parseSeasonPhase(std::string_view text) {
    // A new phase needs adding here too, or its name parses to None.
    for (SeasonPhase p : {SeasonPhase::Break, SeasonPhase::Off, SeasonPhase::Pre, SeasonPhase::Season,
                          SeasonPhase::Finals}) {
        if (seasonPhaseName(p) == text) return p;
    }
    return SeasonPhase::None;
}

}  // namespace quendara
