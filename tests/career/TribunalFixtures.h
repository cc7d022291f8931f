#pragma once

// A career in Season round 3 whose round 2 left charges against two Cats
// players (the first renamed Sam O'Brien), each with a pending report, and a
// report table of two kinds: striking (2.5 weeks) and a fine-only kind.

#include <string>
#include <vector>

#include "RoundFixtures.h"
#include "career/week/WeekTaskTable.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "tables/ReportTable.h"

namespace quendara::test {

// The uniform that makes random(10, 1) give `draw`.
inline double drawOf(int draw) { return (draw - 1) / 10.0 + 0.05; }

inline ReportTable twoKinds() {
    ReportTable t;
    t.kinds = {{5, "striking", 2.5f, 1}, {5, "abusive language", 0.0f, 1}};
    return t;
}

struct TribunalCareer : test::RoundCareer {
    WeekObserver silent;
    Random random{7};
    WeekContext ctx{state, gameRoot, settings, random, silent};
    std::string first, second;

    TribunalCareer() : test::RoundCareer("Season", 3) {
        state.seasonYear = season().year;
        state.weekIndex = season().weekIndex;
        state.seasonLength = 22;
        writeReportFile(gameRoot / "data" / "reports.dat", twoKinds());
        TeamListFile list = readTeamList(nullptr, lists(), "Cats");
        list.players[1].name = "Sam O'Brien";
        first = list.players[1].name;
        second = list.players[2].name;
        for (int i : {1, 2}) {
            ReportEntry pending;
            pending.reportWeeks = -1;
            pending.reportIndex = 1;
            list.players[static_cast<std::size_t>(i)].reports.push_back(pending);
        }
        writeTeamList(nullptr, lists(), "Cats", list);
        Database data(ctx.seasonDataDb());
        for (const std::string& n : {first, second}) charge(data, 2, n, 1);
        charge(data, 1, second, 1);  // an older round stays open
    }
    void charge(Database& data, int round, const std::string& name, int kind) {
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex) "
            "VALUES ('Season', ?, ?, 'Cats', 'striking', ?)",
            {round, name, kind});
    }
    std::vector<std::string> results() {
        Database data(ctx.seasonDataDb(), OpenMode::ReadOnly);
        std::vector<std::string> out;
        RecordSet rs = data.query("SELECT Rnd, ReportResult, ReportWeeks FROM Report ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(std::to_string(rs.getInt("Rnd")) + " " + rs.getText("ReportResult") + " " +
                          std::to_string(rs.getInt("ReportWeeks")));
        return out;
    }
    std::vector<std::uint8_t> cats() { return readFileBytes(teamListPath(lists(), "Cats")); }
};

}  // namespace quendara::test
