#pragma once

// A career begun in 2020 and now in 2023: the browser's small league with a
// third archive (2022), and the league databases of the running season and
// of the three finished ones.

#include <filesystem>
#include <string>

#include "StatsFixture.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "stats/BrowserData.h"

namespace quendara::test {

class HistoryFixture : public StatsFixture {
public:
    HistoryFixture() {
        {
            Database db(archive(2022), OpenMode::Create);
            schema::createSeasonStatsDb(db);
        }
        for (const auto& f : {league(0), league(2020), league(2021), league(2022)}) {
            Database db(f, OpenMode::Create);
            schema::createSeasonDataDb(db);
        }
    }

    // 0: the running season's seasonData.mdb.
    std::filesystem::path league(int year) const {
        if (year == 0) return current().parent_path() / "seasonData.mdb";
        return history() / (std::to_string(year) + "Data.mdb");
    }

    stats::BrowserData career2023() const {
        stats::BrowserData d = career();
        d.seasonYear = 2023;
        return d;
    }

    static void addResult(const std::filesystem::path& file, const std::string& type, int rnd, const std::string& home,
                          int homeTotal, const std::string& away, int awayTotal) {
        Database db(file);
        db.exec(
            "INSERT INTO TeamResults (Type, Rnd, HomeTeam, AwayTeam, HTeamGoalFinal, HTeamPtFinal, "
            "HTeamTotalFinal, ATeamGoalFinal, ATeamPtFinal, ATeamTotalFinal, HTeamTotal2, ATeamTotal2) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {type, rnd, home, away, homeTotal / 6, homeTotal % 6, homeTotal, awayTotal / 6, awayTotal % 6, awayTotal,
             homeTotal / 2, awayTotal / 2});
    }
};

}  // namespace quendara::test
