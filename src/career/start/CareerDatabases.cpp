#include "career/start/CareerDatabases.h"

#include <array>
#include <cstdint>

#include "career/fixture/LadderOrder.h"
#include "career/start/RosterCheck.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/RatingScales.h"
#include "data/StoredFlag.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/schema/CareerSchemas.h"
#include "development/ImprovementCodes.h"
#include "development/PlayerTypeCode.h"

namespace quendara {

bool isPoolFolder(const std::string& club) {
    return club == "extras" || club == "Extras" || club == "coach" || club == "Coach";
}

std::optional<int> startingVorlaneOdds(float overall) {
    struct Band {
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

SqlParams ratingsValues(const PlayerRecord& p, bool usePotential) {
    const auto general = [](float v) { return convertRatingOut(v, ratingKindGeneral); };
    const std::int16_t crumbs = general(p.crumbs), clearance = general(p.clearance), longKick = general(p.longKick),
                       shortKick = general(p.shortKick), markContest = general(p.markContest),
                       markUncontest = general(p.markUncontest), hBall = general(p.hBall), tack = general(p.tack),
                       strength = general(p.strength), speed = general(p.speed), agility = general(p.agility),
                       ho = general(p.ho), goalAccGrnd = general(p.goalAccGrnd), freeKickTend = general(p.freeKickTend),
                       discipline = general(p.discipline);
    const std::int16_t health = convertRatingOut(p.health, ratingKindHealth);
    const std::int16_t goalAccMark = convertRatingOut(p.goalAccMark, ratingKindGoalAccMark);
    const std::int16_t defGrnd = convertRatingOut(p.defGrnd, ratingKindDefence);
    const std::int16_t defAir = convertRatingOut(p.defAir, ratingKindDefence);
    const std::int16_t defOne = convertRatingOut(p.defOne, ratingKindDefence);
    // The overall comes from the values as stored in the row.
    const double sum = static_cast<double>(crumbs) + clearance + hBall + tack + ho + strength + speed + agility +
                       health + longKick + shortKick + goalAccGrnd + static_cast<double>(p.goalSense) + goalAccMark +
                       discipline + freeKickTend + markContest + markUncontest + defGrnd + defAir + defOne +
                       p.leadership;
    const int overall = getOverall(static_cast<std::int16_t>(cint(sum)));
    const auto impr = [usePotential](double tendency) -> std::int16_t {
        return usePotential ? encodeImpr(tendency) : 0;
    };
    // In the order of the roster table's new rows.
    return {p.team,
            p.name,
            p.height,
            p.weight,
            isoFromOle(p.dob),
            p.debut,
            p.state,
            p.town,
            p.pno,
            p.lineupType,
            p.preferredPos.text(),
            p.secondaryPos.text(),
            p.thirdPos.text(),
            storedFlag(p.keyPos),
            crumbs,
            clearance,
            longKick,
            shortKick,
            p.kickMax,
            markContest,
            markUncontest,
            hBall,
            tack,
            strength,
            speed,
            agility,
            health,
            ho,
            goalAccGrnd,
            goalAccMark,
            p.goalSense,
            freeKickTend,
            discipline,
            p.injTend,
            p.repTend,
            defGrnd,
            defAir,
            defOne,
            p.shortKickPer,
            p.longKickPer,
            p.hballPer,
            p.runPer,
            p.healthLimit,
            p.leadership,
            checktype(p.defaultAreaFF[4], p.defaultAreaFF[2]),
            p.contract,
            p.salary,
            0,
            0,
            usePotential ? p.potential : 0.0,
            overall,
            impr(p.imprR),
            impr(p.imprBF),
            impr(p.imprB),
            impr(p.imprC),
            impr(p.imprF),
            impr(p.imprFF),
            impr(p.imprNK),
            impr(p.imprK)};
}

template <class F>
void forEachPlayer(const std::vector<CareerClub>& clubs, F&& f) {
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
        historyCoach.run({c.club + "|", c.club, startYear});
    }
    forEachPlayer(clubs, [&](const CareerClub&, const PlayerRecord& p) {
        ratings::insertPlayer(seasonStats, ratingsValues(p, usePotential));
        ratings::insertPlim(seasonStats, p);
    });
    ratings::copyToStart(seasonStats);
}

void addCareerStatsRows(Database& seasonStats, Database& playerHistory, const std::vector<CareerClub>& clubs,
                        const std::function<void()>& clubDone) {
    SqlStatement withOdds = seasonStats.prepare(
        "INSERT INTO AllPlayerStats (team, FirstName, Surname, Name, \"Vorlane Odds\") VALUES (?, ?, ?, ?, ?)");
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
        if (clubDone) clubDone();
    }
}

void addCareerLadder(Database& seasonData, const std::vector<CareerClub>& clubs) {
    for (const CareerClub& c : clubs) {
        if (!isPoolFolder(c.club)) addLadderClub(seasonData, properCase(c.club));
    }
}

}  // namespace quendara
