/*
 * Prices each contract length a player could sign for. A base salary from his overall is scaled by
 * the shares of games he played, then for each end year by his age and potential in that year and
 * by his mood; two last rules turn some of the lengths into refusals. getContractInfo runs this
 * for a whole club, joining the season statistics, the roster list and last season's games by
 * player name. Last season's games are loaded beforehand and can be shared between loads through
 * the career store.
 */
#include "market/ContractDemands.h"

#include <algorithm>
#include <cmath>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/FileStamp.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Each band includes its upper end: an overall of 5.0 gives 70000, and anything just above it
// 80000. Above 8.5 the last return applies.
double baseSalary(float overall) {
    struct Band {
        float upTo;
        double salary;
    };
    static constexpr Band bands[] = {{3.0f, 40000},  {3.5f, 45000},  {4.0f, 50000},  {4.5f, 60000},  {5.0f, 70000},
                                     {5.5f, 80000},  {5.7f, 100000}, {6.0f, 110000}, {6.5f, 150000}, {7.0f, 160000},
                                     {7.5f, 195000}, {8.0f, 220000}, {8.5f, 250000}};
    for (const Band& b : bands)
        if (overall <= b.upTo) return b.salary;
    return 320000;
}

// The salary is divided by this, so a value under 1 raises it. A recorded share of 0 costs most:
// 70000 / 1.8 is about 38900. A player with no record at all never gets here and keeps his base.
double lastSeasonDivisor(double share) {
    if (share > 0.9) return 0.96;
    if (share > 0.7) return 1;
    if (share > 0.5) return 1.02;
    if (share > 0.3) return 1.04;
    if (share > 0) return 1.1;
    return 1.8;
}

// Gentler than last season's scale at the low end: no games yet divides by 1.16, not 1.8.
double thisSeasonDivisor(double share) {
    if (share > 0.9) return 0.95;
    if (share > 0.7) return 1;
    if (share > 0.5) return 1.04;
    if (share > 0.3) return 1.09;
    if (share > 0) return 1.13;
    return 1.16;
}

// One entry for each age from 18 to 36, so the two checks keep the index inside the table. Age 26
// is index 8, the neutral 0.
float ageScore(int age) {
    static constexpr float scores[] = {4,     3.5f,  3.2f, 2.5f,   2.2f,  1.6f,   1,  0.5f,   0,    -0.2f,
                                       -0.5f, -0.7f, -1,   -1.25f, -1.5f, -1.75f, -2, -2.25f, -2.5f};
    if (age <= 18) return scores[0];
    if (age > 36) return -2.75f;
    return scores[age - 18];
}

float potentialScore(int p) {
    if (p >= 85) return 5;
    if (p >= 75) return 4;
    if (p >= 70) return 3;
    if (p >= 60) return 2;
    if (p >= 50) return 1;
    if (p >= 40) return 0;
    if (p >= 30) return -0.25f;
    if (p >= 20) return -0.5f;
    if (p >= 10) return -1;
    return -2;
}

// Takes the sum of the age and potential scores. A young player of high potential gets a small
// divisor and so asks for more.
double scoreDivisor(float s) {
    if (s >= 8) return 0.65;
    if (s >= 6) return 0.75;
    if (s >= 5) return 0.8;
    if (s >= 4) return 0.85;
    if (s >= 3) return 0.9;
    if (s >= 2) return 0.95;
    if (s >= 1) return 1;
    if (s >= 0) return 1.05;
    if (s >= -1) return 1.1;
    if (s >= -2) return 1.2;
    if (s >= -3) return 1.3;
    if (s >= -4) return 1.4;
    if (s >= -5) return 1.5;
    return 1.6;
}

// The higher the best offer, the closer to it the other lengths must come.
double spreadShare(std::int32_t best) {
    if (best >= 500000) return 0.9;
    if (best >= 400000) return 0.88;
    if (best >= 300000) return 0.85;
    if (best >= 200000) return 0.82;
    if (best >= 100000) return 0.78;
    return 0.75;
}

// Whole years from birth to 1 January of the year, halves up.
int ageOnNewYear(double dob, int year) {
    return static_cast<int>(std::floor(dateDiffMonths(dob, oleFromYmd(year, 1, 1)) / 12.0 + 0.5));
}

}  // namespace

// Break counts from the year before even when the roll-over is done; Off does so only until then.
// For 2010, Off gives 2009 before the roll-over and 2010 after it.
int contractBaseYear(SeasonPhase phase, int seasonYear, bool rolledOver) {
    const bool before = phase == SeasonPhase::Break || (phase == SeasonPhase::Off && !rolledOver);
    return before ? seasonYear - 1 : seasonYear;
}

std::int32_t roundNum(std::int32_t amount) {
    const std::int32_t unit = amount < 100000 ? 100 : 1000;
    return amount / unit * unit;
}

// With a best of 200000 the share is 0.82, so anything under 164000 is refused. Entries already
// refused are ignored in the best, being below 0, and stay refused.
void refuseFarBelowBest(std::array<std::int32_t, 7>& ask, int first) {
    std::int32_t best = 0;
    for (int u = std::max(0, first); u <= 5; ++u) best = std::max(best, ask[u]);
    const double floor = spreadShare(best) * best;
    for (int u = std::max(0, first); u <= 5; ++u)
        if (ask[u] < floor) ask[u] = kRefused;
}

// A refusal is -1 and so counts as cheap as well. A dear year restarts the count only while it is
// below 3: 90000, 90000, 120000, 90000, 90000 loses nothing, but after a third cheap year every
// later cheap one is refused too.
void refuseCheapYears(std::array<std::int32_t, 7>& ask, int first, double potential) {
    if (potential <= 35) return;
    int cheap = 0;
    for (int u = std::max(0, first); u <= 5; ++u) {
        if (ask[u] < 100000) {
            if (++cheap > 2) ask[u] = kRefused;
        } else if (cheap < 3) {
            cheap = 0;
        }
    }
}

std::array<std::int32_t, 7> askingSalaries(const PlayerRecord& player, int baseYear, const GamesShares& shares) {
    std::array<std::int32_t, 7> ask{};
    if (player.mood >= 3) {
        for (int u = 1; u <= 6; ++u) ask[u] = kRefused;
        return ask;
    }
    // The seasons he is already signed for can't be end years. With 2 seasons left and 1 pending,
    // entries 1 and 2 are refused and 3 to 5 are priced.
    const int first = std::max(0, player.contract + player.pendingContract);
    for (int u = 1; u < first && u <= 6; ++u) ask[u] = kRefused;

    double c = baseSalary(player.overall);
    // Each step passes through cint before the next one uses it, so merging the divisions could
    // change the result.
    if (shares.lastSeason) c = cint(c / lastSeasonDivisor(*shares.lastSeason));
    if (shares.thisSeason) c = cint(c / thisSeasonDivisor(*shares.thisSeason));

    for (int u = first; u <= 5; ++u) {
        const float b = ageScore(ageOnNewYear(player.dob, baseYear + u));
        // Potential counts 5 less for each year further out: 80 at entry 3 is 65, which scores 2.
        const float a = potentialScore(cint(player.potential - 5.0 * u));
        // For example, a base of 70000 at age 24 (score 1) with a reduced potential of 65 (score
        // 2) is divided by 0.9, about 77778; with mood 1 it ends as 77700.
        double salary = cint(c / scoreDivisor(b + a));
        if (player.mood == 0)
            salary = cint(salary * 0.9);
        else if (player.mood == 2)
            salary = cint(salary * 1.1);
        // The minimum comes after the mood step, so a contented player's discount can't take an
        // ask below 50000.
        salary = std::max(salary, 50000.0);
        ask[u] = roundNum(static_cast<std::int32_t>(salary));
    }
    // The order matters: lengths refused here count as cheap years in the next rule.
    refuseFarBelowBest(ask, first);
    refuseCheapYears(ask, first, player.potential);
    return ask;
}

namespace {

// Asked by every contract turn of the season, of an archive that stays as
// it is until the next year end: read once while the database is
// unchanged, which its header tells without opening it.
struct LastSeasonKept : KeptWhileUnchanged<std::map<std::string, int>> {
    LastSeasonKept() : KeptWhileUnchanged(1) {}
};

}  // namespace

LastSeasonGames LastSeasonGames::load(const fs::path& careerRoot, const fs::path& gameFolder, int seasonYear,
                                      int startYear, CareerStore* store) {
    LastSeasonGames result;
    const int year = seasonYear - 1;
    fs::path file;
    std::string table;
    // The season before the career began has no archive of its own, so it comes from the
    // historical database, where the table is named after the year.
    if (year < startYear) {
        file = pathNoCase(pathNoCase(gameFolder, kDataFolder), kCareerStatsDb);
        table = std::to_string(year);
    } else {
        file = pathNoCase(pathNoCase(careerRoot, kHistoryFolder), yearDb(year));
        table = "AllPlayerStats";
    }

    if (std::error_code ec; !fs::exists(file, ec)) return result;
    const auto read = [&]() -> std::shared_ptr<const Games> {
        Database db(file, OpenMode::ReadOnly);
        // No table gives a null map, which games() answers with nullopt for everyone.
        if (!db.hasTable(table)) return nullptr;
        auto games = std::make_shared<Games>();
        for (RecordSet rs = db.query("SELECT Name, Games FROM " + quoteIdentifier(table)); !rs.eof(); rs.moveNext()) {
            if (rs.value(0).isNull() || rs.value(1).isNull()) continue;
            // Keeps the first row when a name occurs twice.
            games->try_emplace(rs.value(0).toText(), rs.value(1).toInt());
        }
        return games;
    };
    result.games_ = store != nullptr ? store->kept<LastSeasonKept>().get(file, table, read) : read();
    return result;
}

std::optional<int> LastSeasonGames::games(const std::string& name) const {
    if (!games_) return std::nullopt;
    const auto it = games_->find(name);
    if (it == games_->end()) return std::nullopt;
    return it->second;
}

// Changes a copy, because the current map may be shared with other loads and the store.
void LastSeasonGames::set(const std::string& name, int games) {
    auto changed = games_ ? std::make_shared<Games>(*games_) : std::make_shared<Games>();
    (*changed)[name] = games;
    games_ = std::move(changed);
}

namespace {

struct ContractPlayer {
    std::string name;
    std::optional<int> gamesThisSeason;  // his first AllPlayerStats row, as a lookup by name finds it
};

// The club's players with their games this season, in one statement: a
// query per player cost a lock of the file each.
std::vector<ContractPlayer> contractPlayers(Database& seasonStats, const std::string& club) {
    std::vector<ContractPlayer> players;
    for (const marketratings::NameAndGames& row : marketratings::contractNamesAndGames(seasonStats, club))
        players.push_back({row.name, row.games});
    return players;
}

}  // namespace

std::vector<std::string> contractPlayerNames(Database& seasonStats, const std::string& club) {
    return marketratings::contractNames(seasonStats, club);
}

std::vector<ContractDemand> getContractInfo(Database& seasonStats, const fs::path& rosterFolder,
                                            const std::string& club, const DemandWeek& week,
                                            const LastSeasonGames& lastSeason) {
    return getContractInfo(seasonStats, *readSharedTeamList(nullptr, rosterFolder, club), club, week, lastSeason);
}

std::vector<ContractDemand> getContractInfo(Database& seasonStats, const TeamListFile& list, const std::string& club,
                                            const DemandWeek& week, const LastSeasonGames& lastSeason) {
    const int baseYear = contractBaseYear(week.phase, week.seasonYear, week.rolledOver);
    // Last season then lies before the career, so its share is taken over 22 games, not this
    // career's season length.
    const bool firstSeason = week.seasonYear - 1 < week.startYear;
    const bool inSeason = week.phase == SeasonPhase::Season || week.phase == SeasonPhase::Finals;
    // In the finals the share is taken over the whole season length, not the current round.
    const int rounds = week.phase == SeasonPhase::Finals ? week.seasonLength : week.currentRound;

    std::vector<ContractDemand> demands;
    for (const ContractPlayer& listed : contractPlayers(seasonStats, club)) {
        const std::string& name = listed.name;
        ContractDemand& d = demands.emplace_back();
        d.playerName = name;
        const PlayerRecord* found = findListPlayer(list, name);
        // A player missing from the list keeps his row with all asks 0, so the result still has
        // one row per listed player.
        if (found == nullptr || found->name.empty()) continue;
        const PlayerRecord& player = *found;
        GamesShares shares;
        if (const auto games = lastSeason.games(name))
            shares.lastSeason = *games / static_cast<double>(firstSeason ? 22 : std::max(1, week.seasonLength));
        // A player without a row this season gets no adjustment, as for last season.
        if (inSeason && rounds > 0) {
            if (const auto games = listed.gamesThisSeason) shares.thisSeason = *games / static_cast<double>(rounds);
        }
        d.askingSalary = askingSalaries(player, baseYear, shares);
    }
    return demands;
}

std::string askingSalaryNote(std::int32_t ask, int year, int signedThrough) {
    // Both a refusal and an entry never computed (0) get a note.
    if (ask > 0) return {};
    if (year <= signedThrough)
        return "He is signed until the end of " + std::to_string(signedThrough) + ": choose a later year.";
    return "He will not sign a contract of this length: choose another year.";
}

}  // namespace quendara
