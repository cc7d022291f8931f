/*
 * Pins down which ground and which day a match gets, mostly at the edges where the answer changes.
 * Scripted draws tell pickHomeGround exactly which number comes up, and getRoundDate is checked as
 * days after a known Monday. The last test generates a fixture, writes it to a temporary file and
 * looks clubs up in it through getMatchDate, where 0 stands for no match.
 */
#include <gtest/gtest.h>

#include "ScheduleFixtures.h"
#include "career/fixture/FixtureGenerator.h"
#include "career/fixture/MatchDates.h"
#include "data/Random.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::drawOf;

namespace {

// The cases stand on both sides of each edge. Blues change at 71 and again at 91, so draws 71 to
// 90 give the MCG and the rest MARVEL STADIUM.
TEST(MatchDates, PickHomeGroundBandEdges) {
    const struct {
        const char* club;
        int d;
        const char* venue;
    } cases[] = {
        {"Blues", 70, "MARVEL STADIUM"},    {"Blues", 71, "MCG"},          {"Blues", 90, "MCG"},
        {"Blues", 91, "MARVEL STADIUM"},    {"Bombers", 65, "MARVEL STADIUM"}, {"Bombers", 66, "MCG"},
        {"Bulldogs", 65, "MARVEL STADIUM"}, {"Bulldogs", 66, "MARS STADIUM"}, {"Bulldogs", 95, "MARS STADIUM"},
        {"Bulldogs", 96, "MCG"},            {"Cats", 55, "GMHBA STADIUM"}, {"Cats", 56, "MARVEL STADIUM"},
        {"Demons", 80, "MCG"},              {"Demons", 81, "MARVEL STADIUM"}, {"Hawks", 70, "MCG"},
        {"Hawks", 71, "MARVEL STADIUM"},    {"Hawks", 80, "MARVEL STADIUM"}, {"Hawks", 81, "UTAS STADIUM"},
        {"Kangaroos", 50, "MARVEL STADIUM"}, {"Kangaroos", 51, "MCG"},   {"Kangaroos", 75, "MCG"},
        {"Kangaroos", 76, "BLUNDSTONE ARENA"}, {"Magpies", 75, "MCG"},   {"Magpies", 76, "MARVEL STADIUM"},
        {"Saints", 85, "MARVEL STADIUM"},   {"Saints", 86, "MCG"},         {"Tigers", 70, "MCG"},
        {"Tigers", 71, "MARVEL STADIUM"},
    };
    for (const auto& c : cases) {
        Random rng = Random::scripted({drawOf(c.d, 100)});
        EXPECT_EQ(pickHomeGround(c.club, rng), c.venue) << c.club << " " << c.d;
    }
    const std::pair<const char*, const char*> fixed[] = {{"Crows", "ADELAIDE OVAL"}, {"Power", "ADELAIDE OVAL"},
                                                         {"Dockers", "OPTUS STADIUM"}, {"Eagles", "OPTUS STADIUM"},
                                                         {"Giants", "GIANTS STADIUM"}, {"Lions", "GABBA"},
                                                         {"Swans", "SCG"}, {"Suns", "METRICON STADIUM"}};
    for (const auto& [club, venue] : fixed) {
        // The script is empty because a club with one ground must not use up a draw; an extra one
        // would shift every later result from the same source.
        Random rng = Random::scripted({});
        EXPECT_EQ(pickHomeGround(club, rng), venue) << "no draw for " << club;
    }
}

TEST(MatchDates, OtherNamesDrawFromTheTableButNeverAdelaide) {
    const char* table[] = {"GABBA",          "MARS STADIUM",   "CANBERRA OVAL", "MCG",
                           "BLUNDSTONE ARENA", "SCG",          "GMHBA STADIUM", "OPTUS STADIUM",
                           "MARVEL STADIUM", "METRICON STADIUM", "UTAS STADIUM", "GIANTS STADIUM"};
    // An empty name is a real input, since empty slots of a fixture get a venue too. The draw
    // picks by position, counted from 1, so a draw of 3 gives CANBERRA OVAL.
    for (int i = 1; i <= 12; ++i) {
        Random rng = Random::scripted({drawOf(i, 12)});
        EXPECT_EQ(pickHomeGround("", rng), table[i - 1]) << i;
    }
    Random rng = Random::scripted({drawOf(3, 12)});
    EXPECT_EQ(pickHomeGround("blues", rng), "CANBERRA OVAL") << "names compare exactly";
}

TEST(MatchDates, GetRoundDateSlotsByMatchCount) {
    const SeasonCalendar cal = buildCalendar(2020);
    const double seasonMonday = seasonStartDate(cal);
    // Days after the round's Monday: 4 Friday, 5 Saturday, 6 Sunday.
    const struct {
        // Each list runs one slot past the match count, and that extra slot falls on Saturday.
        // With 9 matches the slots are one Friday, five Saturdays and three Sundays; with 2 there
        // is no Sunday.
        int matchCount;
        std::vector<int> days;  // slots 1..matchCount + 1
    } cases[] = {{9, {4, 5, 5, 5, 5, 5, 6, 6, 6, 5}},
                 {8, {4, 5, 5, 5, 5, 6, 6, 6, 5}},
                 {4, {4, 5, 5, 6, 5}},
                 {2, {4, 5, 5}}};
    for (const auto& c : cases) {
        for (std::size_t s = 1; s <= c.days.size(); ++s) {
            // Round 3 starts 14 days after the season's Monday, so slot 7 of 9 matches lies 14 + 6
            // = 20 days after it.
            EXPECT_EQ(getRoundDate(cal, SeasonPhase::Season, 3, static_cast<int>(s), c.matchCount) - seasonMonday,
                      14 + c.days[s - 1])
                << c.matchCount << " matches, slot " << s;
        }
    }
    EXPECT_EQ(getRoundDate(cal, SeasonPhase::Pre, 2, 1, 9), preseasonStartDate(cal) + 7 + 4);
    // Round 2 adds no week in this phase: the result is 4, not 7 + 4 = 11.
    EXPECT_EQ(getRoundDate(cal, SeasonPhase::Finals, 2, 1, 9), 4.0) << "other phases count from the zero date";
    // With no start event in the calendar the start counts as 0, which leaves only the slot's own
    // 6 days.
    EXPECT_EQ(getRoundDate(SeasonCalendar{}, SeasonPhase::Season, 1, 7, 9), 6.0) << "a calendar without the season";
}

TEST(MatchDates, GetMatchDateFindsTheClubsMatchOrZero) {
    Random rng(3);
    const SeasonCalendar cal = buildCalendar(2020);
    const FixtureFile f = generateSchedule(false, 9, test::eighteenClubs(), 22, cal, rng);
    test::TempDir dir;
    const auto file = dir.path() / "scheduleData.dat";
    writeFixtureFile(file, f);

    const FixtureRound& r5 = (*f.seasonRounds)[5];
    // The lookup must find a club on either side of a match, so this one asks for an away club and
    // the next for a home club.
    EXPECT_EQ(getMatchDate(file, SeasonPhase::Season, 5, (*r5.awayTeams)[7]), (*r5.matchDates)[7]);
    EXPECT_EQ(getMatchDate(file, SeasonPhase::Pre, 1, (*(*f.preseasonRounds)[1].homeTeams)[2]), preseasonStartDate(cal) + 5);
    // The club missing from bye round 12.
    std::string bye;
    for (const auto& c : test::eighteenClubs()) {
        // Six clubs rest in round 12 and each gives 0 here; the last one found is kept, and any of
        // them would serve.
        if (getMatchDate(f, SeasonPhase::Season, 12, c) == 0.0) bye = c;
    }
    EXPECT_FALSE(bye.empty());
    EXPECT_EQ(getMatchDate(file, SeasonPhase::Season, 12, bye), 0.0) << "a bye";
    EXPECT_EQ(getMatchDate(file, SeasonPhase::Finals, 3, "Blues"), 0.0) << "finals not yet drawn";
    EXPECT_EQ(getMatchDate(file, SeasonPhase::Season, 40, "Blues"), 0.0) << "a round the fixture lacks";
    // These two phases answer before the file is opened, so a missing file does no harm. The same
    // path with a Season round throws, and the failed read must not create the file.
    EXPECT_EQ(getMatchDate(dir.path() / "missing.dat", SeasonPhase::Break, 1, "Blues"), 0.0) << "Break reads nothing";
    EXPECT_EQ(getMatchDate(dir.path() / "missing.dat", SeasonPhase::Off, 3, "Blues"), 0.0) << "Off reads nothing";
    EXPECT_THROW(getMatchDate(dir.path() / "missing.dat", SeasonPhase::Season, 3, "Blues"), RecordFileError);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.dat"));
}

}  // namespace
