#include <gtest/gtest.h>

#include <filesystem>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "market/ContractDemands.h"
#include "support/TempDir.h"

using namespace quendara;
namespace fs = std::filesystem;

namespace {

using Table = std::array<std::int32_t, 7>;

// Overall 8.5 (base 250,000), one year left; with base year 2020 his fourth
// end year (2024) meets him at 24 with potential score 0, divisor 1.
PlayerRecord star() {
    PlayerRecord p;
    p.name = "Sam Star";
    p.overall = 8.5f;
    p.potential = 60;
    p.mood = 1;
    p.contract = 4;
    p.dob = oleFromYmd(2000, 1, 1);
    return p;
}

}  // namespace

TEST(ContractDemands, RoundNumKeepsThreeDigits) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{54321, 54300}, {98765, 98700},   {123456, 123000},
                                                           {50000, 50000}, {320000, 320000}, {99999, 99900}};
    for (const auto& [in, out] : cases) EXPECT_EQ(roundNum(in), out) << in;
}

TEST(ContractDemands, GamesSharesDivideTheBaseSalary) {
    struct Case {
        std::optional<double> last, now;
        std::int32_t ask4;
    } cases[] = {
        {std::nullopt, std::nullopt, 250000},  // no row: no adjustment
        {0.0, std::nullopt, 138000},           // / 1.8
        {1.0 / 22, std::nullopt, 227000},      // / 1.1
        {0.9, std::nullopt, 250000},           // not above 0.9
        {0.95, std::nullopt, 260000},          // / 0.96
        {std::nullopt, 0.0, 215000},           // / 1.16
        {std::nullopt, 0.95, 263000},          // / 0.95
        {0.0, 0.0, 119000},                    // each step rounds: 138,889 / 1.16
    };
    for (const auto& c : cases) {
        const Table t = askingSalaries(star(), 2020, {c.last, c.now});
        EXPECT_EQ(t[4], c.ask4) << c.last.value_or(-1) << " " << c.now.value_or(-1);
        EXPECT_EQ(t[3], kRefused);
    }
}

TEST(ContractDemands, MoodAndYearsLeftDecideWhatIsOffered) {
    for (std::int16_t mood = 3; mood <= 6; ++mood) {
        PlayerRecord p = star();
        p.mood = mood;
        const Table t = askingSalaries(p, 2020, {});
        for (int u = 1; u <= 6; ++u) EXPECT_EQ(t[u], kRefused) << "mood " << mood << " year " << u;
    }
    PlayerRecord p = star();
    p.contract = 2;
    Table t = askingSalaries(p, 2020, {});
    EXPECT_EQ(t[1], kRefused);
    EXPECT_GT(t[2], 0);
    EXPECT_EQ(t[0], 0);

    // Mood scales the amount: 0 by 0.9, 2 by 1.1, 1 not at all.
    p = star();
    p.mood = 0;
    EXPECT_EQ(askingSalaries(p, 2020, {})[4], 225000);
    p.mood = 2;
    EXPECT_EQ(askingSalaries(p, 2020, {})[4], 275000);

    // A pending contract counts as covered seasons too.
    p = star();
    p.contract = 1;
    p.pendingContract = 2;
    t = askingSalaries(p, 2020, {});
    EXPECT_EQ(t[2], kRefused);
    EXPECT_GT(t[3], 0);
}

TEST(ContractDemands, FloorOfFiftyThousand) {
    PlayerRecord p = star();
    p.overall = 2.0f;  // base 40,000
    p.potential = 5;
    p.dob = oleFromYmd(1985, 1, 1);
    p.contract = 0;
    const Table t = askingSalaries(p, 2020, {});
    for (int u = 0; u <= 5; ++u) EXPECT_EQ(t[u], 50000) << u;
}

TEST(ContractDemands, SpreadRuleRefusesFarBelowTheBest) {
    // Best 250,000: the floor is 0.82 x 250,000 = 205,000.
    Table t{0, kRefused, 250000, 205000, 204900, 150000, 0};
    refuseFarBelowBest(t, 2);
    EXPECT_EQ(t, (Table{0, kRefused, 250000, 205000, kRefused, kRefused, 0}));
    // Below 100,000 the share is 0.75.
    t = Table{0, 80000, 60000, 59900, 70000, 75000, 0};
    refuseFarBelowBest(t, 1);
    EXPECT_EQ(t, (Table{0, 80000, 60000, kRefused, 70000, 75000, 0}));
}

TEST(ContractDemands, CheapYearsRule) {
    const Table asks{0, 95000, 96000, 97000, 120000, 98000, 0};
    Table t = asks;
    refuseCheapYears(t, 1, 40);
    EXPECT_EQ(t, (Table{0, 95000, 96000, kRefused, 120000, kRefused, 0}));
    t = asks;
    refuseCheapYears(t, 1, 35);
    EXPECT_EQ(t, asks);
    // A refused length counts as cheap; a dear one before the third resets.
    t = Table{0, kRefused, 90000, 150000, 90000, 90000, 0};
    refuseCheapYears(t, 1, 60);
    EXPECT_EQ(t, (Table{0, kRefused, 90000, 150000, 90000, 90000, 0}));
    t = Table{0, kRefused, 90000, 90000, 150000, 90000, 0};
    refuseCheapYears(t, 1, 60);
    EXPECT_EQ(t, (Table{0, kRefused, 90000, kRefused, 150000, kRefused, 0}));
}

TEST(ContractDemands, BaseYearFollowsThePhase) {
    EXPECT_EQ(contractBaseYear(SeasonPhase::Break, 2021), 2020);
    EXPECT_EQ(contractBaseYear(SeasonPhase::Off, 2021), 2020);
    EXPECT_EQ(contractBaseYear(SeasonPhase::Pre, 2021), 2021);
    EXPECT_EQ(contractBaseYear(SeasonPhase::Season, 2021), 2021);
    EXPECT_EQ(contractBaseYear(SeasonPhase::Finals, 2021), 2021);
    // After this year's roll-over the off-season counts from the new season.
    EXPECT_EQ(contractBaseYear(SeasonPhase::Off, 2021, true), 2021);
    EXPECT_EQ(contractBaseYear(SeasonPhase::Break, 2021, true), 2020);
}

#include "market/ContractFinance.h"

TEST(ContractFinance, AverageFreeCap) {
    EXPECT_EQ(averageFreeCap(6000000, 5800000, 43), "$200,000");
    EXPECT_EQ(averageFreeCap(6000000, 5800000, 44), "$0");
    EXPECT_EQ(averageFreeCap(6000000, 6600000, 42), "-$300,000");
}

// Last season's games are read once a season, from an archive that must
// never be answered for from memory once its file has changed or gone.
TEST(ContractDemands, LastSeasonGamesFollowTheArchiveFile) {
    const test::TempDir dir;
    const fs::path career = dir.path() / "career", game = dir.path() / "game";
    fs::create_directories(career / kHistoryFolder);
    fs::create_directories(game / kDataFolder);
    const fs::path archive = career / kHistoryFolder / yearDb(2020);
    const auto store = [](const fs::path& file, const std::string& table, int games) {
        Database db(file, OpenMode::Create);
        db.exec("DROP TABLE IF EXISTS " + quoteIdentifier(table));
        db.exec("CREATE TABLE " + quoteIdentifier(table) + " (Name TEXT, Games INTEGER)");
        db.exec("INSERT INTO " + quoteIdentifier(table) + " VALUES ('Sam Star', ?1)", {games});
    };
    CareerStore kept;
    const auto games = [&](int seasonYear, int startYear) {
        return LastSeasonGames::load(career, game, seasonYear, startYear, &kept).games("Sam Star");
    };
    store(archive, "AllPlayerStats", 10);
    store(game / kDataFolder / kCareerStatsDb, "2020", 3);
    store(game / kDataFolder / kCareerStatsDb, "2019", 4);
    EXPECT_EQ(games(2021, 2020), 10);
    EXPECT_EQ(games(2021, 2020), 10);
    // The first season reads the year's table of the game's own history.
    EXPECT_EQ(games(2021, 2021), 3);
    EXPECT_EQ(games(2020, 2021), 4);
    EXPECT_EQ(games(2021, 2020), 10);
    store(archive, "AllPlayerStats", 12);
    EXPECT_EQ(games(2021, 2020), 12);
    fs::remove(archive);
    EXPECT_EQ(games(2021, 2020), std::nullopt);
    store(archive, "AllPlayerStats", 7);
    EXPECT_EQ(games(2021, 2020), 7);
    // Commits within one second, one keeping the file's size.
    for (const int n : {8, 9, 19}) {
        store(archive, "AllPlayerStats", n);
        EXPECT_EQ(games(2021, 2020), n);
    }
    // Replaced by another database made alike.
    const fs::path other = dir.path() / "other.mdb";
    store(other, "AllPlayerStats", 5);
    fs::rename(other, archive);
    EXPECT_EQ(games(2021, 2020), 5);
}
