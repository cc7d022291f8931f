#pragma once

// A career of eighteen clubs whose fixture pairs them in order, in a game
// folder with the game tables and a ground outline, and the career state a
// loaded portal would hold for its week.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "FullTimeFixtures.h"
#include "career/CareerState.h"
#include "career/fixture/FixtureFile.h"
#include "career/start/RosterCheck.h"
#include "data/records/GroundOutline.h"
#include "tables/GameTableAssets.h"

namespace quendara::test {

// Round r of every list: club 2k at home to club 2k+1 (k = 0..8), a week
// apart from 2020-03-07, at "MCG".
inline FixtureFile pairedFixture() {
    FixtureFile f = emptyFixture(22, 9);
    const std::vector<std::string>& clubs = leagueClubs();
    auto fill = [&](FixtureRound* round, int r) {
        if (round == nullptr) return;
        for (int m = 1; m <= round->slotCount(); ++m) {
            const auto s = static_cast<std::size_t>(m);
            (*round->homeTeams)[s] = clubs[static_cast<std::size_t>(2 * (m - 1))];
            (*round->awayTeams)[s] = clubs[static_cast<std::size_t>(2 * (m - 1) + 1)];
            (*round->matchDates)[s] = oleFromYmd(2020, 3, 7) + 7 * r;
            (*round->venues)[s] = "MCG";
        }
    };
    for (int r = 1; r <= 22; ++r) fill(findRound(f.seasonRounds, r), r);
    for (int r = 1; r <= 4; ++r) fill(findRound(f.preseasonRounds, r), r);
    for (int r = 2; r <= 5; ++r) fill(findRound(f.finalsRounds, r), 30 + r);
    return f;
}

struct RoundCareer : FullTimeCareer {
    std::filesystem::path gameRoot;
    CareerState state;
    Settings settings = factoryConfig();
    // The game folder holds no ground outline: rounds are given this one.
    OvalOutline outline = ovalOutline();

    explicit RoundCareer(const std::string& phase = "Season", int round = 3, const std::string& event = "")
        : FullTimeCareer(phase, round) {
        gameRoot = tmp.path();
        const std::filesystem::path data = gameRoot / kDataFolder;
        installGameTableFiles(data);
        // Fit players of every line, so the computer can pick each club.
        static const std::array<const char*, 24> kLines = {
            "Forward Fifty", "Forward Fifty", "Forward",    "Forward", "Forward", "Forward", "Center",  "Center",
            "Center",        "Center",        "Center",     "Center",  "Center",  "Back",    "Back",    "Back",
            "Back",          "Back Fifty",    "Back Fifty", "Ruck",    "Ruck",    "Center",  "Forward", "Back"};
        for (const std::string& club : leagueClubs()) {
            TeamListFile list = readTeamList(nullptr, lists(), club);
            for (std::size_t i = 0; i < list.players.size(); ++i) {
                PlayerRecord& p = list.players[i];
                p.available = -1;
                p.preferredPos = StoredPosition::fromText(kLines[i % kLines.size()]);
                if (p.injuries.empty()) p.injuries = {InjuryEntry{}};
                if (p.reports.empty()) p.reports = {ReportEntry{}};
            }
            writeTeamList(nullptr, lists(), club, list);
        }
        writeFixtureFile(root / kCurrentFolder / "schedule" / kScheduleDataFile, pairedFixture());
        SeasonRecord s = season();
        s.calendar.weekEvents[static_cast<std::size_t>(s.weekIndex)] = event;
        writeSeasonRecord(seasonRecordPath(root), s);
        state.careerName = "Career01";
        state.careerRoot = root;
        state.careerFolder = root / kCurrentFolder;
        state.rosterPath = lists();
        state.controlledTeam = s.controlledTeam;
        state.seasonPhase = parseSeasonPhase(phase).value_or(SeasonPhase::None);
        state.currentRound = round;
        state.weekEvent = event;
        state.seasonYear = s.year;
        state.quarterLength = 5;
    }

    // Sets the week's match counter, as the portal's Advance leaves it.
    void setMatchesPlayed(int n) {
        SeasonRecord s = season();
        s.matchesPlayed = static_cast<std::int16_t>(n);
        writeSeasonRecord(seasonRecordPath(root), s);
    }
};

}  // namespace quendara::test
