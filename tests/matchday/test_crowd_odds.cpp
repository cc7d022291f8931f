/*
 * Checks the crowd a pairing draws and the odds set from the strength of two selected sides. The
 * crowd tests feed getCrowd a scripted generator, once with the lowest and once with the top draw,
 * so both ends of its range are read without sampling. The odds tests build up in steps:
 * oddsFromSums on bare sums in tenths, then sums that lineupStrength takes from rosters in memory,
 * then calcOdds on club files in a temporary folder. Prices are whole hundredths, so 180 stands
 * for 1.80.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/GameError.h"
#include "data/Random.h"
#include "data/records/TeamList.h"
#include "matchday/Crowd.h"
#include "matchday/LineupFiles.h"
#include "matchday/MatchOdds.h"
#include "support/Draws.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// The largest uniform the generator gives: ranges of tens of thousands
// need it to reach their top.
constexpr double kTop = 1.0 - 1.0 / 16777216.0;

// The lowest and the highest crowd a pairing can draw.
std::pair<int, int> crowdBounds(const std::string& home, const std::string& away) {
    const bool derby = derbyRange(home, away).has_value();
    // A derby takes one draw for the whole crowd; any other pairing takes one for each club that
    // has a row of its own, so two unknown clubs take none.
    const int draws = derby ? 1 : (clubCrowd(home) ? 1 : 0) + (clubCrowd(away) ? 1 : 0);
    Random low = Random::scripted({});
    Random high = Random::scripted({});
    for (int i = 0; i < draws; ++i) {
        low.script({test::kLowest});
        high.script({kTop});
    }
    const std::pair<int, int> bounds{getCrowd(low, home, away), getCrowd(high, home, away)};
    // A value left in either script means getCrowd drew fewer times than the count above, and the
    // bounds could then miss part of the range.
    EXPECT_TRUE(low.scriptEmpty() && high.scriptEmpty()) << home << " v " << away;
    return bounds;
}

TEST(Crowd, DerbiesInEitherOrderAndSharesOfEachClub) {
    struct Case {
        const char* home;
        const char* away;
        int low;
        int high;
    };
    // An unknown club adds nothing: Nowhere v Blues gives 4000 to 17000 from the Blues alone. The
    // last row gives the same bounds, so "magpies" in small letters finds neither the derby nor
    // the club's own row.
    const Case cases[] = {
        {"Magpies", "Blues", 60000, 95000}, {"Blues", "Magpies", 60000, 95000},  {"Bombers", "Blues", 60000, 90000},
        {"Crows", "Power", 35000, 45000},   {"Eagles", "Dockers", 35000, 40000}, {"Power", "Bulldogs", 16000, 41000},
        {"Giants", "Blues", 11000, 37000},  {"Giants", "Suns", 8000, 30000},     {"Suns", "Lions", 8000, 31000},
        {"Nowhere", "Blues", 4000, 17000},  {"Nowhere", "Elsewhere", 0, 0},      {"magpies", "Blues", 4000, 17000},
    };
    for (const Case& c : cases) {
        const auto [low, high] = crowdBounds(c.home, c.away);
        EXPECT_EQ(low, c.low) << c.home << " v " << c.away;
        EXPECT_EQ(high, c.high) << c.home << " v " << c.away;
    }
}

TEST(Crowd, EveryClubOfTheLeagueDrawsACrowd) {
    for (const char* club : {"Blues", "Bombers", "Bulldogs", "Cats", "Crows", "Demons", "Dockers", "Eagles", "Giants",
                             "Hawks", "Kangaroos", "Lions", "Magpies", "Power", "Saints", "Suns", "Swans", "Tigers"}) {
        const auto row = clubCrowd(club);
        ASSERT_TRUE(row.has_value()) << club;
        EXPECT_GT(row->home.low, 0) << club;
        EXPECT_LE(row->home.low, row->home.high) << club;
        EXPECT_GT(row->away.low, 0) << club;
        EXPECT_LE(row->away.low, row->away.high) << club;
    }
}

TEST(MatchOdds, BandEdgesGoToTheStrongerSide) {
    struct Case {
        long home;  // tenths
        long away;
        MatchOdds odds;
    };
    // The difference picks the band, and a band starts on its edge. 1000 v 1249 is 24.9 points and
    // still pays 3.75 and 1.20; one tenth more makes 25 and moves to 5.50 and 1.10. Under one
    // point, as in 1005 v 1000, both sides pay 1.80.
    const Case cases[] = {
        {1000, 1000, {180, 180}}, {1005, 1000, {180, 180}}, {1000, 1005, {180, 180}}, {1010, 1000, {170, 200}},
        {1000, 1050, {210, 160}}, {1080, 1000, {150, 220}}, {1120, 1000, {140, 270}}, {1000, 1150, {330, 130}},
        {1200, 1000, {120, 375}}, {1000, 1249, {375, 120}}, {1000, 1250, {550, 110}}, {2000, 0, {110, 550}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oddsFromSums(c.home, c.away), c.odds) << c.home << " v " << c.away;
    }
}

// A side of 22: 21 players of one overall and a last of another.
TeamListFile sideOf(float each, float last, std::vector<std::string>& lineup) {
    TeamListFile list = newTeamList();
    // A heading comes before the names, as in the files writeClub makes, so the names start at
    // index 1.
    lineup = {"Current 22"};
    for (int i = 1; i <= 22; ++i) {
        PlayerRecord p;
        p.name = "P" + std::to_string(i);
        p.overall = i == 22 ? last : each;
        list.players.push_back(p);
        lineup.push_back(p.name);
    }
    return list;
}

// Sums of single-precision tenths that land on a band's edge take that
// band, and one tenth less the band below, whichever side is stronger.
TEST(MatchOdds, FractionalSumsOnEveryBandEdge) {
    struct Case {
        float homeEach, homeLast, awayEach, awayLast;
        int favourite, underdog;
    };
    // Values such as 4.2f have no exact binary form, so a plain float sum could end a hair under
    // an edge. The sums compared are whole tenths: the first row gives 672 and 662, and their
    // difference of 10 is exactly on the first edge.
    const Case cases[] = {
        {3.0f, 4.2f, 3.0f, 3.2f, 170, 200},  // 67.2 v 66.2: 1
        {3.0f, 4.1f, 3.0f, 3.2f, 180, 180},  // 0.9
        {3.0f, 8.2f, 3.0f, 3.2f, 160, 210},  // 5
        {3.0f, 8.1f, 3.0f, 3.2f, 170, 200},  // 4.9
        {6.2f, 4.2f, 6.0f, 3.4f, 160, 210},  // 134.4 v 129.4: 5
        {3.1f, 8.9f, 3.0f, 3.0f, 150, 220},  // 8
        {3.1f, 8.8f, 3.0f, 3.0f, 160, 210},  // 7.9
        {3.3f, 8.7f, 3.0f, 3.0f, 140, 270},  // 12
        {3.3f, 8.6f, 3.0f, 3.0f, 150, 220},  // 11.9
        {3.5f, 7.7f, 3.0f, 3.2f, 130, 330},  // 15
        {3.5f, 7.6f, 3.0f, 3.2f, 140, 270},  // 14.9
        {3.8f, 6.2f, 3.0f, 3.0f, 120, 375},  // 20
        {3.8f, 6.1f, 3.0f, 3.0f, 130, 330},  // 19.9
        {4.0f, 7.2f, 3.0f, 3.2f, 110, 550},  // 25
        {4.0f, 7.1f, 3.0f, 3.2f, 120, 375},  // 24.9
    };
    for (const Case& c : cases) {
        std::vector<std::string> homeLines, awayLines;
        const TeamListFile home = sideOf(c.homeEach, c.homeLast, homeLines);
        const TeamListFile away = sideOf(c.awayEach, c.awayLast, awayLines);
        const long h = lineupStrength(homeLines, home);
        const long a = lineupStrength(awayLines, away);
        const MatchOdds stronger{c.favourite, c.underdog};
        const MatchOdds weaker{c.underdog, c.favourite};
        EXPECT_EQ(oddsFromSums(h, a), stronger) << h << " v " << a;
        EXPECT_EQ(oddsFromSums(a, h), weaker) << a << " v " << h;
    }
}

// oddsText writes two decimals, so 105 keeps its inner zero and does not become 1.5. parseOdds
// accepts a text only if the whole of it is a number: "1.80x" throws despite its good start, and
// so does a decimal comma.
TEST(MatchOdds, OddsTextReadsBackOnlyAsAPlainNumber) {
    for (const int price : {110, 180, 375, 550}) EXPECT_DOUBLE_EQ(parseOdds(oddsText(price)), price / 100.0);
    EXPECT_EQ(oddsText(105), "1.05");
    EXPECT_DOUBLE_EQ(parseOdds("1.80"), 1.8);
    EXPECT_DOUBLE_EQ(parseOdds("5.50"), 5.5);
    for (const char* bad : {"", "1,80", "1.80x", "odds"}) EXPECT_THROW(parseOdds(bad), GameError) << bad;
    // A failed comparison shows the prices, not the bytes.
    EXPECT_EQ(testing::PrintToString(MatchOdds{180, 1005}), "{home 1.80, away 10.05}");
}

PlayerRecord player(const std::string& name, float overall) {
    PlayerRecord p;
    p.name = name;
    p.overall = overall;
    return p;
}

// Writes a club's roster and its selected side. A stranger replaces the 22nd name in the line-up
// file only; the roster keeps the real P22, so the file then names someone the roster cannot rate.
void writeClub(const fs::path& folder, const std::string& club, float overall, const std::string& stranger) {
    fs::create_directories(folder / club);
    TeamListFile list = newTeamList();
    std::string text = club + " Current 22\r\n";
    for (int i = 1; i <= 22; ++i) {
        const std::string name = club + " P" + std::to_string(i);
        list.players.push_back(player(name, overall));
        text += (i == 22 && !stranger.empty() ? stranger : name) + "\r\n";
    }
    // Past the 22: a reserve who is not selected.
    list.players.push_back(player(club + " Reserve", 10));
    text += club + " Reserve\r\n";
    writeTeamList(nullptr, folder, club, list);
    // Binary mode keeps each "\r\n" as written; text mode on Windows would add a second carriage
    // return.
    std::ofstream(folder / club / (club + "current22.txt"), std::ios::binary) << text;
}

TEST(MatchOdds, SelectedSidesAreSummedFromTheirLists) {
    test::TempDir dir;
    // Blues 21 x 6 (a stranger in the last slot counts nothing) = 126; Cats 22 x 5 = 110.
    writeClub(dir.path(), "Blues", 6, "Not A Player");
    writeClub(dir.path(), "Cats", 5, "");
    // 126 v 110 is a difference of 16, in the band from 15 up to 20. Had the Blues' own P22 been
    // counted, 132 v 110 would be 22 and the prices 1.20 and 3.75.
    EXPECT_EQ(calcOdds(nullptr, dir.path(), "Blues", "Cats", "current22"), (MatchOdds{130, 330}));
    EXPECT_EQ(calcOdds(nullptr, dir.path(), "Cats", "Blues", "current22"), (MatchOdds{330, 130}));
    // The Hawks have no files in this folder, and that must throw rather than count as a side of
    // strength nil.
    EXPECT_THROW(calcOdds(nullptr, dir.path(), "Blues", "Hawks", "current22"), GameError);
}

}  // namespace
}  // namespace quendara
