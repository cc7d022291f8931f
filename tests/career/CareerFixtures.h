#pragma once

// A small roster list for building careers: 18 clubs of a few players each,
// an O'Brien among them, with the five files of every club folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "career/start/CareerSeason.h"
#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "editors/roster/RosterImport.h"

namespace quendara::test {

inline constexpr int kFixturePlayersPerClub = 3;

inline PlayerRecord fixturePlayer(const std::string& club, int index) {
    PlayerRecord p;
    p.firstName = index == 1 && club == "Cats" ? "Sam" : club + "First";
    p.surname = index == 1 && club == "Cats" ? "O'Brien" : "Player" + std::to_string(index);
    p.name = p.firstName + " " + p.surname;
    p.team = club;
    p.lineupType = "n";
    p.contract = static_cast<std::int16_t>(index);
    p.salary = 100000.0 * index;
    p.overall = 3.0f + static_cast<float>(index);  // 4, 5, 6: each in an odds band
    for (float* rating : {&p.crumbs, &p.clearance, &p.longKick, &p.shortKick, &p.markContest, &p.markUncontest,
                          &p.hBall, &p.tack, &p.strength, &p.speed, &p.agility, &p.ho, &p.goalAccGrnd, &p.freeKickTend,
                          &p.discipline, &p.health, &p.goalAccMark}) {
        *rating = 1.0f;
    }
    p.defGrnd = p.defAir = p.defOne = 1.0f;
    p.potential = 70;
    p.imprC = 0.3;
    p.plimC = 12.5f;
    p.defaultAreaFF = {0, 0, 20, 0, 5};  // player type 3
    return p;
}

// The text files of a club folder as a roster list holds them: the club
// list, the changes, the default and current line-ups of every player.
inline void writeClubTexts(const std::filesystem::path& clubFolder, const std::string& folder, const std::string& club,
                           const TeamListFile& list) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < list.players.size(); ++i) names.push_back(list.players[i].name);
    const std::pair<std::string, std::string> files[] = {{clubTextFile(folder), clubNameListText(names)},
                                                         {clubChangesFile(folder), clubChangesText(club)},
                                                         {clubDefaultFile(folder), clubDefaultText(club, names)},
                                                         {clubCurrent22File(folder), clubCurrent22Text(club, names)}};
    for (const auto& [file, text] : files) std::ofstream(clubFolder / file, std::ios::binary) << text;
}

// Writes lists/<list>/<folder>/... for each folder name (clubs as spelt).
inline void writeFixtureClub(const std::filesystem::path& listFolder, const std::string& folder,
                             const std::string& club) {
    std::filesystem::create_directories(listFolder / folder);
    TeamListFile list = newTeamList();
    for (int i = 1; i <= kFixturePlayersPerClub; ++i) list.players.push_back(fixturePlayer(club, i));
    writeTeamList(nullptr, listFolder, folder, list);
    writeClubTexts(listFolder / folder, folder, club, list);
}

inline std::filesystem::path writeFixtureList(const std::filesystem::path& gameRoot, const std::string& listName,
                                              const std::vector<std::string>& folders = leagueClubs()) {
    const std::filesystem::path list = gameRoot / kListsFolder / listName;
    for (const std::string& folder : folders) writeFixtureClub(list, folder, properCase(folder));
    return list;
}

// A calendar and fixture that need no generator: weeks dated 7 days apart,
// the pre-season starting in week 20; the fixture file records the request.
struct FixtureCalls {
    std::vector<FixtureRequest> requests;
};

inline CareerSeasonMakers stubSeasonMakers(FixtureCalls& calls) {
    CareerSeasonMakers makers = standardSeasonMakers();
    makers.calendar = [](int year) {
        CareerCalendar c;
        for (int w = 0; w <= kCalendarWeeks; ++w) {
            c.calendar.weekDates[static_cast<std::size_t>(w)] = 43738.0 + 7 * w + (year - 2020) * 364;
            c.calendar.weekPhases[static_cast<std::size_t>(w)] = w < 20 ? SeasonPhase::Off : SeasonPhase::Pre;
            c.calendar.weekRounds[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(w);
            c.calendar.weekEvents[static_cast<std::size_t>(w)] = w == 20 ? "Start of Preseason" : "";
        }
        c.preseasonStartWeek = 20;
        return c;
    };
    makers.fixture = [&calls](const FixtureRequest& r, Random&) {
        calls.requests.push_back(r);
        writeFileAtomic(r.file, std::string("fixture"));
    };
    return makers;
}

}  // namespace quendara::test
