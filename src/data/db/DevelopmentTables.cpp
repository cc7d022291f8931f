/*
 * Looks a mood up in moodTexts after checking its range: -1 and 7 throw, 6 gives the last text.
 */
#include "data/db/DevelopmentTables.h"

#include <stdexcept>
#include <string>

namespace quendara {

std::string_view getMoodText(std::int16_t mood) {
    if (mood < 0 || mood >= static_cast<std::int16_t>(moodTexts.size())) {
        throw std::out_of_range("contract mood " + std::to_string(mood) + " is not 0 to 6");
    }
    return moodTexts[static_cast<std::size_t>(mood)];
}

}  // namespace quendara
