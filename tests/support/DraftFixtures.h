/*
 * Builds a small career folder on disk and hands out DraftSetup values that point at it. The
 * constructor makes the folders and databases first, then the crop, the club lists and the boards,
 * and last calls addPlayer, which needs a start club's list file and the statistics tables to be
 * there already. Tests then shape the league through addPlayer and visits, which change the files
 * themselves, so a change must be made before the draft under test reads them. The paths, clubs
 * and dates passed on by setup come from the members, while its ladder order is written out by
 * hand.
 */
#pragma once

// A small league on disk for the drafts: four clubs with empty lists and a
// ladder Tigers (bottom), Cats, Swans, Blues (top); a crop of 40 rookies
// that every club ranks alike; a club-less free agent whose season began at
// the Cats and a young Cats rookie out of contract.

#include <filesystem>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "market/Draft.h"

namespace quendara::test {

struct DraftLeague {
    // Initialised in this order, each path from an earlier one, so careerRoot must stay first and
    // careerFolder ahead of the other two.
    std::filesystem::path careerRoot, careerFolder, rosterPath, stats;
    const std::vector<std::string> clubs = {"Blues", "Cats", "Swans", "Tigers"};
    int seasonYear = 2021;
    double weekDate = *oleFromIso("2021-11-20");

    explicit DraftLeague(const std::filesystem::path& gameRoot)
        : careerRoot(gameRoot / kSeasonFolder / "Draft"),
          careerFolder(careerRoot / kCurrentFolder),
          rosterPath(careerFolder / kListsFolder),
          stats(careerFolder / kDataFolder / kSeasonStatsDb) {
        namespace fs = std::filesystem;
        fs::create_directories(careerFolder / kDataFolder);
        fs::create_directories(careerRoot / kHistoryFolder);
        {
            // The block closes both databases before addPlayer opens the statistics again.
            Database db(stats, OpenMode::Create);
            schema::createSeasonStatsDb(db);
            Database data(careerFolder / kDataFolder / kSeasonDataDb, OpenMode::Create);
            schema::createSeasonDataDb(data);
            int points = 0;
            // Points rise by 8 a row: Tigers 0, Cats 8, Swans 16, Blues 24. Percentage is level,
            // so points alone set the order, which must stay the same as worstFirst in setup.
            for (const char* c : {"Tigers", "Cats", "Swans", "Blues"}) {
                data.exec("INSERT INTO LadderNormal (TeamName, Points, Percentage) VALUES (?, ?, 100)",
                          {std::string(c), points});
                points += 8;
            }
        }
        // The rookies differ in name only, apart from the third one's town, so nothing but a
        // club's board ranks one above another.
        TeamListFile crop = newTeamList();
        for (int i = 1; i <= 40; ++i) {
            PlayerRecord p;
            p.name = "Rookie " + std::to_string(i);
            p.team = rookieClub;
            p.overall = 5.0f;
            p.potential = 70;
            p.imprC = 0.3;
            p.imprB = -0.4;
            p.plimC = 140;
            p.plimR = 20;
            p.height = 188;
            p.weight = 82;
            p.state = "VIC";
            // One town wider than its heading, so a grid shows whether it fits.
            p.town = i == 3 ? "Greensborough" : "Ballarat";
            p.preferredPos = StoredPosition::fromText("Centre");
            p.secondaryPos = Position::Forward;
            p.thirdPos = Position::Back;
            p.dob = *oleFromIso("2003-05-01");
            // Slot 0 stays blank in both lists; the texts fill slots 1 to 3.
            p.scoutStrengths = {"", "Quick hands", "Reads the play", "Long kick"};
            p.scoutWeaknesses = {"", "Light frame", "Slow", "Poor marking"};
            crop.players.push_back(p);
        }
        fs::create_directories(rosterPath / rookieClub);
        writeTeamList(nullptr, rosterPath, rookieClub, crop);
        for (const auto& c : clubs) {
            fs::create_directories(rosterPath / c);
            writeTeamList(nullptr, rosterPath, c, newTeamList());
            ClubRecord r;
            // Board places count from 1 and slot 0 is left alone. Scores fall with the place:
            // Rookie 1 gets 599 and Rookie 40 gets 560, the same for each club.
            for (int i = 1; i <= 40; ++i) {
                r.prospectNames[static_cast<std::size_t>(i)] = "Rookie " + std::to_string(i);
                r.prospectScores[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(600 - i);
            }
            writeClubRecord(clubRecordPath(rosterPath, c), r);
        }
        // Extras is not in clubs, so the loop above gave it neither a folder nor a list.
        fs::create_directories(rosterPath / "Extras");
        writeTeamList(nullptr, rosterPath, "Extras", newTeamList());
        // Must follow the club loop, which writes the Cats an empty list and would wipe both
        // players out.
        addPlayer("Cats", "Extras", "Free Agent", "n", 0, "1995-01-01", 88);
        addPlayer("Cats", "Cats", "Young Kid", "cr", 0, "2002-01-01", 55);
    }

    // A player whose season began at `startClub` (roster file and
    // Ratings_Start) and whom Ratings now lists at `club`.
    void addPlayer(const std::string& startClub, const std::string& club, const std::string& name,
                   const std::string& type, int contract, const std::string& dob, double overall) {
        // Reads the whole list, appends and writes it back, so startClub must already have a list
        // file and its earlier players stay on it.
        TeamListFile list = readTeamList(nullptr, rosterPath, startClub);
        PlayerRecord p;
        p.name = name;
        p.team = startClub;
        // The list file holds a tenth of the Ratings figure: 88 becomes 8.8.
        p.overall = static_cast<float>(overall / 10);
        list.players.push_back(p);
        writeTeamList(nullptr, rosterPath, startClub, list);
        Database db(stats);
        db.exec(
            "INSERT INTO Ratings (team, Name, lineupType, contract, DOB, overall, Salary, pno, \"Long Kick\", "
            "\"preferred pos\", State, Town) VALUES (?, ?, ?, ?, ?, ?, 300000, 12, 77, 'Full Back', 'WA', 'Perth')",
            {club, name, type, contract, dob, overall});
        // Keeps the club the season began at, which may differ from the one in Ratings: the free
        // agent is Cats here and Extras there.
        db.exec("INSERT INTO Ratings_Start (team, Name) VALUES (?, ?)", {startClub, name});
    }

    // Sets a board's visits at its first places.
    void visits(const std::string& club, const std::vector<int>& counts) {
        // The first count goes to place 1, so {3, 1} sets places 1 and 2 and leaves the visits of
        // the rest as they were. Give no more counts than the board has places.
        ClubRecord r = readClubRecord(clubRecordPath(rosterPath, club));
        for (std::size_t i = 0; i < counts.size(); ++i) r.prospectVisits[i + 1] = static_cast<std::int16_t>(counts[i]);
        writeClubRecord(clubRecordPath(rosterPath, club), r);
    }

    // The worst-first order is not read from LadderNormal, so a test that changes the ladder must
    // change it in the result too.
    DraftSetup setup(DraftKind kind, const std::string& user = {}) const {
        DraftSetup s;
        s.kind = kind;
        s.careerRoot = careerRoot;
        s.careerFolder = careerFolder;
        s.rosterFolder = rosterPath;
        s.clubs = clubs;
        s.worstFirst = {"Tigers", "Cats", "Swans", "Blues"};
        s.userClub = user;
        s.seasonYear = seasonYear;
        s.weekIndex = 9;
        s.weekDate = weekDate;
        return s;
    }
};

}  // namespace quendara::test
