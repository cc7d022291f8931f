/*
 * Maps codes to tendencies and back; codes 1 to 10 survive the round trip, while 0 decodes to -0.5
 * and encodes as 1.
 */
#include "data/records/ImprovementCodes.h"

namespace quendara {

double decodeImpr(std::int16_t code) {
    if (code < 0 || code > 10) {
        return 0.0;
    }
    return (code - 5) / 10.0;
}

std::int16_t encodeImpr(double tendency) {
    static constexpr double kUpper[] = {-0.4, -0.3, -0.2, -0.1, 0.0, 0.1, 0.2, 0.3, 0.4};
    std::int16_t code = 1;
    for (double upper : kUpper) {
        // The bounds are inclusive: 0.0 gives 5 and 0.05 gives 6.
        if (tendency <= upper) {
            return code;
        }
        ++code;
    }
    return 10;
}

}  // namespace quendara
