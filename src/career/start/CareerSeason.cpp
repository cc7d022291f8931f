/*
 * Binds the game's calendar builder, fixture generator and fixture reader into the three callbacks
 * that make a new career's season, so a caller can hand in others instead.
 */
#include "career/start/CareerSeason.h"

#include "career/fixture/FixtureFile.h"
#include "career/fixture/FixtureGenerator.h"
#include "career/fixture/SeasonCalendar.h"
#include "data/files/RecordIO.h"

namespace quendara {

CareerSeasonMakers standardSeasonMakers() {
    CareerSeasonMakers makers;
    makers.calendar = [](int year) -> CareerCalendar {
        CareerCalendar c{buildCalendar(year), 0};
        c.preseasonStartWeek = findEventWeek(c.calendar, kStartOfPreseason);
        return c;
    };
    makers.fixture = [](const FixtureRequest& r, Random& random) {
        generateSchedule(r.blockbusters, r.file, r.matchesPerRound, r.clubs, r.rounds, *r.calendar, random);
    };
    // A damaged real-life fixture is refused before it becomes the career's.
    makers.copyFixture = [](const std::filesystem::path& source, const std::filesystem::path& target) {
        // The decoded fixture is dropped, as decoding serves only to throw on a damaged file; the
        // bytes read are then written unchanged.
        const std::vector<std::uint8_t> bytes = readFileBytes(source);
        decodeFixture(bytes, source.filename().string());
        writeFileAtomic(target, bytes);
    };
    return makers;
}

}  // namespace quendara
