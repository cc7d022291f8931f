/*
 * Assigns grounds and days to matches and looks stored days up again. A ground comes from a
 * weighted draw per club, while a day is computed from the phase's start in the calendar, the
 * round and the slot, without a draw. The lookups search a round's slots for a club and return the
 * date stored there, so they need no calendar. The overload taking a path reads the fixture and
 * passes it to the in-memory one.
 */
#include "career/MatchDates.h"

#include <array>

#include "data/NumberRules.h"
#include "data/Random.h"

namespace quendara {

namespace {

constexpr std::array<std::string_view, 13> kVenues = {
    "ADELAIDE OVAL", "GABBA",         "MARS STADIUM",   "CANBERRA OVAL",    "MCG",
    "BLUNDSTONE ARENA", "SCG",        "GMHBA STADIUM",  "OPTUS STADIUM",    "MARVEL STADIUM",
    "METRICON STADIUM", "UTAS STADIUM", "GIANTS STADIUM"};

// Must accept the same phases as the list choice in getMatchDate, or the file overload would
// return 0 for a phase the in-memory one can answer.
bool hasMatches(SeasonPhase phase) {
    return phase == SeasonPhase::Pre || phase == SeasonPhase::Season || phase == SeasonPhase::Finals;
}

}  // namespace

// Clubs with a single ground take no draw, so they leave the random sequence where it was.
std::string pickHomeGround(std::string_view club, Random& random) {
    auto d = [&] { return random.random(100, 1); };
    std::string_view v;
    if (club == "Blues") {
        const int x = d();
        // Draws 71 to 90 give the MCG, 20 chances in 100; a draw of 95 gives the other ground.
        v = x >= 71 && x <= 90 ? "MCG" : "MARVEL STADIUM";
    } else if (club == "Bombers") {
        v = d() > 65 ? "MCG" : "MARVEL STADIUM";
    } else if (club == "Bulldogs") {
        const int x = d();
        v = x <= 65 ? "MARVEL STADIUM" : x >= 96 ? "MCG" : "MARS STADIUM";
    } else if (club == "Cats") {
        v = d() > 55 ? "MARVEL STADIUM" : "GMHBA STADIUM";
    } else if (club == "Crows" || club == "Power") {
        v = "ADELAIDE OVAL";
    } else if (club == "Demons") {
        v = d() > 80 ? "MARVEL STADIUM" : "MCG";
    } else if (club == "Dockers" || club == "Eagles") {
        v = "OPTUS STADIUM";
    } else if (club == "Giants") {
        v = "GIANTS STADIUM";
    } else if (club == "Hawks") {
        const int x = d();
        v = x <= 70 ? "MCG" : x > 80 ? "UTAS STADIUM" : "MARVEL STADIUM";
    } else if (club == "Kangaroos") {
        const int x = d();
        v = x <= 50 ? "MARVEL STADIUM" : x > 75 ? "BLUNDSTONE ARENA" : "MCG";
    } else if (club == "Lions") {
        v = "GABBA";
    } else if (club == "Magpies") {
        v = d() > 75 ? "MARVEL STADIUM" : "MCG";
    } else if (club == "Saints") {
        v = d() > 85 ? "MCG" : "MARVEL STADIUM";
    } else if (club == "Swans") {
        v = "SCG";
    } else if (club == "Suns") {
        v = "METRICON STADIUM";
    } else if (club == "Tigers") {
        v = d() > 70 ? "MARVEL STADIUM" : "MCG";
    } else {
        v = kVenues[static_cast<std::size_t>(random.random(12, 1))];
    }
    return std::string(v);
}

double getRoundDate(const SeasonCalendar& calendar, SeasonPhase phase, int round, int matchNo,
                    int matchCount) {
    // A Monday when the calendar has the phase's start week, which is what makes the offsets 4, 5
    // and 6 below Friday, Saturday and Sunday. Round 3 starts 14 days after round 1.
    double start = 0.0;
    if (phase == SeasonPhase::Pre) {
        start = preseasonStartDate(calendar) + 7.0 * (round - 1);
    } else if (phase == SeasonPhase::Season) {
        start = seasonStartDate(calendar) + 7.0 * (round - 1);
    }
    // With 8 matches d is 5 and e is 6: slots 2 to 5 fall on the Saturday and 6 to 8 on the
    // Sunday. A slot past the count gets the Saturday.
    const int b = matchCount;
    const int d = cint(b / 2.0 + 1);
    const int e = cint(b / 2.0 + 2);
    const int s = matchNo;
    if (s == 1) return start + 4;
    if ((s < 2 || s > d) && s >= e && s <= b) return start + 6;
    return start + 5;
}

double getMatchDate(const FixtureFile& fixture, SeasonPhase phase, int round, std::string_view club) {
    const DynamicList<FixtureRound>* list = phase == SeasonPhase::Season ? &fixture.seasonRounds
                                            : phase == SeasonPhase::Pre  ? &fixture.preseasonRounds
                                            : phase == SeasonPhase::Finals ? &fixture.finalsRounds
                                                                : nullptr;
    if (!list) return 0.0;
    const FixtureRound* r = findRound(*list, round);
    if (!r || !r->awayTeams || !r->matchDates) return 0.0;
    const int slots = r->slotCount();
    for (int s = 1; s <= slots; ++s) {
        const auto i = static_cast<std::size_t>(s);
        // Ends the search at the shorter of the away and date lists, even when slotCount gives
        // more.
        if (i >= r->awayTeams->size() || i >= r->matchDates->size()) break;
        if ((*r->homeTeams)[i] == club || (*r->awayTeams)[i] == club) return (*r->matchDates)[i];
    }
    return 0.0;
}

double getMatchDate(const std::filesystem::path& fixtureFile, SeasonPhase phase, int round,
                    std::string_view club) {
    if (!hasMatches(phase)) return 0.0;
    return getMatchDate(readFixtureFile(fixtureFile), phase, round, club);
}

}  // namespace quendara
