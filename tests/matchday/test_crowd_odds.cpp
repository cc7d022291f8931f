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
    const int draws = derby ? 1 : (clubCrowd(home) ? 1 : 0) + (clubCrowd(away) ? 1 : 0);
    Random low = Random::scripted({});
    Random high = Random::scripted({});
    for (int i = 0; i < draws; ++i) {
        low.script({test::kLowest});
        high.script({kTop});
    }
    const std::pair<int, int> bounds{getCrowd(low, home, away), getCrowd(high, home, away)};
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
        double home;
        double away;
        const char* homeOdds;
        float awayOdds;
    };
    const Case cases[] = {
        {100, 100, "1.80", 1.80f}, {100.5, 100, "1.80", 1.80f}, {100, 100.5, "1.80", 1.80f}, {101, 100, "1.70", 2.00f},
        {100, 105, "2.10", 1.60f}, {108, 100, "1.50", 2.20f},   {112, 100, "1.40", 2.70f},   {100, 115, "3.30", 1.30f},
        {120, 100, "1.20", 3.75f}, {100, 124.9, "3.75", 1.20f}, {100, 125, "5.50", 1.10f},   {200, 0, "1.10", 5.50f},
    };
    for (const Case& c : cases) {
        const MatchOdds odds = oddsFromSums(c.home, c.away);
        EXPECT_EQ(odds.homeOdds, c.homeOdds) << c.home << " v " << c.away;
        EXPECT_FLOAT_EQ(odds.awayOdds, c.awayOdds) << c.home << " v " << c.away;
    }
}

TEST(MatchOdds, OddsTextReadsBackOnlyAsAPlainNumber) {
    EXPECT_DOUBLE_EQ(parseOdds("1.80"), 1.8);
    EXPECT_DOUBLE_EQ(parseOdds("5.50"), 5.5);
    for (const char* bad : {"", "1,80", "1.80x", "odds"}) EXPECT_THROW(parseOdds(bad), GameError) << bad;
}

PlayerRecord player(const std::string& name, float overall) {
    PlayerRecord p;
    p.name = name;
    p.overall = overall;
    return p;
}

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
    writeTeamList(folder, club, list);
    std::ofstream(folder / club / (club + "current22.txt"), std::ios::binary) << text;
}

TEST(MatchOdds, SelectedSidesAreSummedFromTheirLists) {
    test::TempDir dir;
    // Blues 21 x 6 (a stranger in the last slot counts nothing) = 126; Cats 22 x 5 = 110.
    writeClub(dir.path(), "Blues", 6, "Not A Player");
    writeClub(dir.path(), "Cats", 5, "");
    const MatchOdds odds = calcOdds(dir.path(), "Blues", "Cats", "current22");
    EXPECT_EQ(odds.homeOdds, "1.30");
    EXPECT_FLOAT_EQ(odds.awayOdds, 3.30f);
    const MatchOdds reversed = calcOdds(dir.path(), "Cats", "Blues", "current22");
    EXPECT_EQ(reversed.homeOdds, "3.30");
    EXPECT_FLOAT_EQ(reversed.awayOdds, 1.30f);
    EXPECT_THROW(calcOdds(dir.path(), "Blues", "Hawks", "current22"), GameError);
}

}  // namespace
}  // namespace quendara
