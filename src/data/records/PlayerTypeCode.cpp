/*
 * Matches fixed values of a, with b consulted solely when a is 5: (5, 20) gives 3.
 */
#include "data/records/PlayerTypeCode.h"

namespace quendara {

std::int16_t checktype(int a, int b) {
    if (a == 15) return 1;
    if (a == 45) return 2;
    if (a == 5 && b == 20) return 3;
    if (a == 55) return 4;
    if (a == 10) return 5;
    if (a == 25) return 6;
    if (a == 5 && b == 25) return 7;
    return 0;
}

}  // namespace quendara
