/*
 * Turns stored round numbers into the ones shown, by way of finalsWeek, which discounts the week
 * off that opens the finals.
 */
#include "data/FinalsWeeks.h"

namespace quendara {

namespace {

bool isFinals(std::string_view type) { return type == seasonPhaseName(SeasonPhase::Finals) || type == "GF"; }

}  // namespace

int finalsWeek(int storedRound) { return storedRound - 1; }

int shownRound(SeasonPhase phase, int storedRound) {
    return phase == SeasonPhase::Finals ? finalsWeek(storedRound) : storedRound;
}

int shownRound(std::string_view type, int storedRound) {
    return isFinals(type) ? finalsWeek(storedRound) : storedRound;
}

int roundOfSeason(std::string_view type, int storedRound, int seasonLength) {
    // With 23 rounds, stored finals round 2 gives 23 + 1 = 24; the week off gives 23, the same
    // number as the last round.
    return isFinals(type) ? seasonLength + finalsWeek(storedRound) : storedRound;
}

std::string roundCaption(SeasonPhase phase, int storedRound) {
    if (phase == SeasonPhase::Season) return "round " + std::to_string(storedRound);
    if (phase == SeasonPhase::Finals && finalsWeek(storedRound) <= 0) return "week off";
    return "week " + std::to_string(shownRound(phase, storedRound));
}

}  // namespace quendara
