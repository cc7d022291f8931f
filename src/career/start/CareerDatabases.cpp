/*
 * Writes the first rows of a new career's databases from the roster lists already in memory. The
 * ratings, the statistics and the ladder are separate passes over the same clubs, and their tables
 * must exist beforehand. Pool folders get no coach or ladder row, but their players get ratings
 * and statistics like the rest. Nothing is committed here, so the caller's transactions decide
 * when the rows count.
 */
#include "career/start/CareerDatabases.h"

#include <array>
#include <cstdint>

#include "career/fixture/LadderOrder.h"
#include "career/start/RosterCheck.h"
#include "career/start/StartRatings.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "data/schema/CareerSchemas.h"

namespace quendara {

// The comparison is case-sensitive, so no spelling other than these four is recognised.
bool isPoolFolder(const std::string& club) {
    return club == "extras" || club == "Extras" || club == "coach" || club == "Coach";
}

// Both ends of a band belong to it: 7.0 and 7.49 give 100, while 7.495 lies in a gap and gives
// nullopt, as does anything below 0 or above 15.
std::optional<int> startingVorlaneOdds(float overall) {
    struct Band {
        // The limits must stay float. As a double, 3.9f is slightly more than 3.9, so an overall
        // of exactly 3.9 would miss its band.
        float low;
        float high;
        int odds;
    };
    static constexpr std::array<Band, 14> bands = {{{0.0f, 3.9f, 500},
                                                    {4.0f, 4.49f, 430},
                                                    {4.5f, 4.9f, 350},
                                                    {5.0f, 5.49f, 250},
                                                    {5.5f, 5.9f, 200},
                                                    {6.0f, 6.49f, 165},
                                                    {6.5f, 6.9f, 130},
                                                    {7.0f, 7.49f, 100},
                                                    {7.5f, 7.9f, 70},
                                                    {8.0f, 8.49f, 50},
                                                    {8.5f, 8.9f, 35},
                                                    {9.0f, 9.49f, 25},
                                                    {9.5f, 9.9f, 17},
                                                    {10.0f, 15.0f, 10}}};
    for (const Band& b : bands) {
        if (overall >= b.low && overall <= b.high) return b.odds;
    }
    return std::nullopt;
}

namespace {

// A new career's row (overall by importOverall, with leadership); the
// potential and the improvement codes only when the career uses them.
RatingsRow careerRow(const PlayerRecord& p, bool usePotential) {
    RatingsRow row = ratingsRowFromPlayer(p);
    // Pending deals in the source list are not carried into the career.
    row.pendingContract = 0;
    row.pendingSalary = 0;
    if (!usePotential) {
        row.potential = 0;
        row.imprR = row.imprBF = row.imprB = row.imprC = row.imprF = row.imprFF = row.imprK = row.imprNK = 0;
    }
    return row;
}

template <class F>
void forEachPlayer(const std::vector<CareerClub>& clubs, F&& f) {
    // Starts at index 1, as entry 0 of a list is not treated as a player; an empty list is simply
    // skipped.
    for (const CareerClub& c : clubs) {
        for (std::size_t i = 1; i < c.list.players.size(); ++i) f(c, c.list.players[i]);
    }
}

}  // namespace

void exportCareerRatings(Database& seasonStats, Database& playerHistory, const std::vector<CareerClub>& clubs,
                         int startYear, bool usePotential) {
    SqlStatement coach = seasonStats.prepare("INSERT INTO AllCoachStats (team, Name) VALUES (?, ?)");
    SqlStatement historyCoach = playerHistory.prepare("INSERT INTO AllCoachStats (team, Name, Debut) VALUES (?, ?, ?)");
    for (const CareerClub& c : clubs) {
        if (isPoolFolder(c.club)) continue;
        coach.run({c.club, c.club});
        // In the history database the team carries a trailing bar, so "Blues" is stored as
        // "Blues|", while the season's row keeps the plain name.
        historyCoach.run({c.club + "|", c.club, startYear});
    }
    RosterRowInserter rows(seasonStats);
    forEachPlayer(clubs, [&](const CareerClub&, const PlayerRecord& p) {
        rows.addRatings(careerRow(p, usePotential));
        rows.addPlim(plimRowFromPlayer(p));
    });
    // Must come last, after all the rating rows have been added, for the copy to take them in.
    startratings::copyToStart(seasonStats);
}

void addCareerStatsRows(Database& seasonStats, Database& playerHistory, const std::vector<CareerClub>& clubs,
                        const std::function<void()>& clubDone) {
    SqlStatement withOdds = seasonStats.prepare(
        "INSERT INTO AllPlayerStats (team, FirstName, Surname, Name, \"Vorlane Odds\") VALUES (?, ?, ?, ?, ?)");
    // Used when startingVorlaneOdds has no band for the player: the odds column is not named, so
    // it keeps its default.
    SqlStatement withoutOdds =
        seasonStats.prepare("INSERT INTO AllPlayerStats (team, FirstName, Surname, Name) VALUES (?, ?, ?, ?)");
    SqlStatement history = playerHistory.prepare(
        "INSERT INTO AllPlayerStats (team, Debut, FirstName, Surname, Name) VALUES (?, 0, ?, ?, ?)");
    for (const CareerClub& c : clubs) {
        for (std::size_t i = 1; i < c.list.players.size(); ++i) {
            const PlayerRecord& p = c.list.players[i];
            if (const auto odds = startingVorlaneOdds(p.overall)) {
                withOdds.run({p.team, p.firstName, p.surname, p.name, *odds});
            } else {
                withoutOdds.run({p.team, p.firstName, p.surname, p.name});
            }
            history.run({p.team + "|", p.firstName, p.surname, p.name});
            schema::ensurePlayerGameTable(seasonStats, p.name);
        }
        // Called for pool folders too, so the caller gets one call per entry of clubs. An empty
        // std::function would throw if called, hence the test.
        if (clubDone) clubDone();
    }
}

void addCareerLadder(Database& seasonData, const std::vector<CareerClub>& clubs) {
    for (const CareerClub& c : clubs) {
        if (!isPoolFolder(c.club)) addLadderClub(seasonData, properCase(c.club));
    }
}

}  // namespace quendara
