/*
 * Bundles the functions a season is made with into one value, each a lambda without captures.
 */
#include "career/CareerSeason.h"

#include <stdexcept>

#include "data/RecordIO.h"

namespace quendara {

CareerSeasonMakers standardSeasonMakers() {
    CareerSeasonMakers makers;
    makers.calendar = [](int) -> CareerCalendar {
        throw std::runtime_error("The season calendar is not available yet.");
    };
    makers.fixture = [](const FixtureRequest&, Random&) {
        throw std::runtime_error("The fixture generator is not available yet.");
    };
    // The source is read in full before the target is written, so a read that throws leaves the
    // target alone.
    makers.copyFixture = [](const std::filesystem::path& source, const std::filesystem::path& target) {
        writeFileAtomic(target, readFileBytes(source));
    };
    return makers;
}

}  // namespace quendara
