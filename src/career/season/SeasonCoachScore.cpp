/*
 * Turns the season and player statistics databases into one season's entries of a coach record.
 * The entries are numbered items, kept per season, which are either counters that grow or flags
 * set to -1. The round pass adds to the counters, so it must run once per round: a second run for
 * the same round would count everything twice. The ladder and finals passes set flags, and nothing
 * here clears one, so they belong after the last result they depend on. Clubs are matched without
 * regard to case when names are compared in code.
 */
#include "career/season/SeasonCoachScore.h"

#include <array>
#include <utility>

#include "career/season/SeasonLadder.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"

namespace quendara {

namespace {

// Item numbers start at 1 and seasons at 0, so item 18 of the first season is seasonItems[17][0].
// Both lookups use at(), which throws std::out_of_range on a bad number or season instead of
// writing elsewhere.
std::int16_t& item(CoachRecord& record, int number, int season) {
    return record.seasonItems.at(static_cast<std::size_t>(number - 1)).at(static_cast<std::size_t>(season));
}

void count(CoachRecord& record, int number, int season, int by = 1) {
    std::int16_t& v = item(record, number, season);
    v = static_cast<std::int16_t>(v + by);
}

// Assigns instead of adding, so flagging the same item again changes nothing.
void flag(CoachRecord& record, int number, int season) { item(record, number, season) = -1; }

bool same(const std::string& a, const std::string& b) {
    // The lengths must match first, because the loop indexes b by a's length.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// (club, total) of the lowest and highest score of one side of the round.
std::pair<std::pair<std::string, int>, std::pair<std::string, int>> extremes(Database& db, const char* team,
                                                                             const char* total, int round) {
    // Column names cannot be bound as SQL parameters, so they are joined into the text; the
    // callers pass literals. Sorting by total and then rowid settles ties: the lowest score goes
    // to the earliest row that has it, the highest to the latest.
    RecordSet r =
        db.query(std::string("SELECT ") + team + " AS Club, " + total +
                     " AS Total FROM TeamResults WHERE Type = 'season' AND Rnd = ? ORDER BY " + total + ", rowid",
                 {round});
    r.moveFirst();
    std::pair<std::string, int> low{r.getText("Club"), r.getInt("Total")};
    r.moveLast();
    std::pair<std::string, int> high{r.getText("Club"), r.getInt("Total")};
    return {low, high};
}

// Splits on '|' and drops empty parts, so "A||B|" gives A and B, and an empty text gives no names.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t bar = text.find('|', from);
        const std::string name = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!name.empty()) names.push_back(name);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return names;
}

// Each listed name counts on its own, so two leaders from the club in one round add 2. A name
// missing from the statistics adds nothing.
int leadersOf(Database& stats, const std::string& names, const std::string& club) {
    int n = 0;
    for (const std::string& name : splitNames(names)) {
        RecordSet r = stats.query("SELECT team FROM AllPlayerStats WHERE Name = ? LIMIT 1", {name});
        if (!r.eof() && same(r.getText("team"), club)) ++n;
    }
    return n;
}

}  // namespace

double clubRatingScore(double rating) {
    // Upper bounds are inclusive and ascending, and the first one that fits wins: 165 scores 100,
    // 165.5 scores 110, and anything over 220 falls through to 400.
    static constexpr std::array<std::pair<double, double>, 12> steps = {{{165, 100},
                                                                         {170, 110},
                                                                         {175, 120},
                                                                         {180, 140},
                                                                         {185, 160},
                                                                         {190, 180},
                                                                         {195, 200},
                                                                         {200, 240},
                                                                         {205, 280},
                                                                         {210, 320},
                                                                         {215, 350},
                                                                         {220, 380}}};
    for (const auto& [upTo, score] : steps)
        if (rating <= upTo) return score;
    return 400;
}

bool scoreCoachRound(CoachRecord& record, int season, Database& seasonData, Database& seasonStats,
                     const std::string& club, int round) {
    // Leaves before the record is touched when the round has no results. It also ensures that
    // extremes() has rows to move to.
    if (!seasonData.query("SELECT 1 FROM TeamResults WHERE Type = 'season' AND Rnd = ? LIMIT 1", {round}).hasCurrent())
        return false;
    const auto home = extremes(seasonData, "HomeTeam", "HTeamTotalFinal", round);
    const auto away = extremes(seasonData, "AwayTeam", "ATeamTotalFinal", round);
    // Equal totals go to the away side.
    const std::string& lowest = home.first.second < away.first.second ? home.first.first : away.first.first;
    const std::string& highest = home.second.second > away.second.second ? home.second.first : away.second.first;
    if (same(lowest, club)) count(record, 18, season);
    if (same(highest, club)) count(record, 17, season);

    // The five rounds ending with this one.
    RecordSet row = seasonData.query("SELECT * FROM LadderNormal WHERE TeamName = ?", {club});
    // The windows overlap, so a longer run counts again each round: wins in rounds 1 to 6 add 1 at
    // round 5 and 1 at round 6.
    if (!row.eof() && round >= 5) {
        int wins = 0, losses = 0;
        for (int r = round - 4; r <= round; ++r) {
            const std::string col = schema::ladderRoundColumn(r);
            // A round without a ladder entry is neither a win nor a loss, so it keeps both tallies
            // below 5 and breaks the run.
            if (!row.hasColumn(col) || row.isNull(col)) continue;
            const int v = row.getInt(col);
            wins += v == 1;
            losses += v == 0;
        }
        if (wins == 5) count(record, 8, season);
        if (losses == 5) count(record, 9, season);
    }

    RecordSet best =
        seasonData.query("SELECT mostGoals, mostDisp FROM best WHERE Type = 'Season' AND Rnd = ?", {round});
    if (!best.eof()) {
        count(record, 15, season, leadersOf(seasonStats, best.getText("mostGoals"), club));
        count(record, 16, season, leadersOf(seasonStats, best.getText("mostDisp"), club));
    }
    return true;
}

// Places count from 1; 0 means the club is not on the ladder, and callers must test for it before
// comparing places.
int ladderPlace(Database& seasonData, const std::string& club) {
    const std::vector<std::string> clubs = ladderClubs(seasonData);
    for (std::size_t i = 0; i < clubs.size(); ++i)
        if (same(clubs[i], club)) return static_cast<int>(i + 1);
    return 0;
}

void scoreCoachLadder(CoachRecord& record, int season, Database& seasonData, Database& seasonStats,
                      const std::string& club) {
    const int n = static_cast<int>(ladderClubs(seasonData).size());
    const int p = ladderPlace(seasonData, club);
    if (p == 0) return;
    // The order of the tests matters, since last place also lies within the bottom four. With 18
    // clubs, places 1 to 8 set item 19, place 18 sets 21, places 15 to 17 set 20, and 9 to 14 set
    // none.
    if (p <= 8)
        flag(record, 19, season);
    else if (p == n)
        flag(record, 21, season);
    else if (p > n - 4)
        flag(record, 20, season);
    RecordSet own = seasonData.query("SELECT Percentage FROM LadderNormal WHERE TeamName = ?", {club});
    if (!own.eof() && own.getDouble("Percentage") >= 100) flag(record, 22, season);

    // First or last of an ordering; ties keep the database's order.
    auto firstLast = [&](Database& db, const std::string& sql) {
        RecordSet r = db.query(sql);
        std::pair<bool, bool> at{false, false};
        if (r.eof()) return at;
        r.moveFirst();
        at.first = same(r.getText(r.columnName(0)), club);
        r.moveLast();
        // A club at both ends counts as first only, which can happen in the player lists, where a
        // club has many rows.
        at.second = !at.first && same(r.getText(r.columnName(0)), club);
        return at;
    };
    // "For" is quoted because it is an SQL keyword. Both orderings descend, so first means most
    // points scored here but most conceded in the Against query below.
    auto [forFirst, forLast] = firstLast(seasonData, "SELECT TeamName FROM LadderNormal ORDER BY \"For\" DESC");
    if (forFirst) flag(record, 23, season);
    if (forLast) flag(record, 25, season);
    auto [againstFirst, againstLast] = firstLast(seasonData, "SELECT TeamName FROM LadderNormal ORDER BY Against DESC");
    if (againstFirst) flag(record, 26, season);
    if (againstLast) flag(record, 24, season);

    // The position in this list sets the item number: 27 + k for the club of the top player, 35 +
    // k for the top club total. "Clear" at k = 6 gives 33 and 41, so reordering the list would
    // move results to other items.
    static constexpr std::array<const char*, 8> columns = {"Disp",  "Marks", "Tack",  "HO",
                                                           "Ins50", "Rebnd", "Clear", "Clng"};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::string c = columns[k];
        const auto individual = firstLast(seasonStats, "SELECT team FROM AllPlayerStats ORDER BY \"" + c + "\" DESC");
        if (individual.first) flag(record, 27 + static_cast<int>(k), season);
        const auto team =
            firstLast(seasonStats, "SELECT team FROM AllPlayerStats GROUP BY team ORDER BY Sum(\"" + c + "\") DESC");
        if (team.first) flag(record, 35 + static_cast<int>(k), season);
        if (c == "Disp" && team.second) flag(record, 43, season);
        if (c == "Tack" && team.second) flag(record, 44, season);
    }
}

FinalsFinish finalsFinish(Database& seasonData, const std::string& club) {
    // Sorted by round descending, so the first row is the club's latest final and alone decides
    // the result.
    RecordSet r = seasonData.query(
        "SELECT Rnd, HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal FROM TeamResults "
        "WHERE Type = 'Finals' AND (HomeTeam = ? OR AwayTeam = ?) ORDER BY Rnd DESC",
        {club, club});
    if (r.eof()) return FinalsFinish::None;
    switch (r.getInt("Rnd")) {
    case 5: {
        const bool homeWon = r.getInt("HTeamTotalFinal") > r.getInt("ATeamTotalFinal");
        return same(homeWon ? r.getText("HomeTeam") : r.getText("AwayTeam"), club) ? FinalsFinish::Premiers
                                                                                   : FinalsFinish::RunnerUp;
    }
    case 4: return FinalsFinish::Week3;
    case 3: return FinalsFinish::Week2;
    case 2: return FinalsFinish::Week1;
    default: return FinalsFinish::None;
    }
}

void scoreCoachFinals(CoachRecord& record, int season, Database& thisYear, Database* lastYear, Database* yearBefore,
                      const std::string& club, double clubRating) {
    record.seasonScore.at(static_cast<std::size_t>(season)) = clubRatingScore(clubRating);
    const int place = ladderPlace(thisYear, club);
    const int lastPlace = lastYear != nullptr ? ladderPlace(*lastYear, club) : 0;
    // Both places must be known: an unlisted club's 0 would otherwise rank ahead of every real
    // place.
    if (place > 0 && lastPlace > 0 && place < lastPlace) flag(record, 52, season);

    const FinalsFinish now = finalsFinish(thisYear, club);
    const bool won1 = lastYear != nullptr && finalsFinish(*lastYear, club) == FinalsFinish::Premiers;
    const bool won2 = yearBefore != nullptr && finalsFinish(*yearBefore, club) == FinalsFinish::Premiers;
    // Sets just one of the three: 55 for a third premiership in a row, 54 for a second, 53
    // otherwise. A win two years ago without one last year still gives 53, as does a missing
    // database for last year.
    if (now == FinalsFinish::Premiers) flag(record, won1 && won2 ? 55 : won1 ? 54 : 53, season);
    if (now == FinalsFinish::RunnerUp)
        flag(record, 56, season);
    else if (now == FinalsFinish::Week3)
        flag(record, 57, season);
}

}  // namespace quendara
