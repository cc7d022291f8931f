/*
 * Runs the weekly mood and development formulas over many weeks and stores the results in a
 * separate test database. openTestDb supplies that database, and the two runs write to it in one
 * transaction each. The mood run uses a fixed script of weeks, while the ratings run starts from a
 * real player of a list and feeds each week's result into the next. Random numbers come from the
 * caller's Random, so the order of the draws affects the outcome.
 */
#include "devtools/TestRuns.h"

#include <string>

#include "career/week/ContractMood.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/db/DatabaseFiles.h"
#include "data/db/SqlStatement.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "development/ClubDevelopment.h"
#include "development/generation/Positions.h"
#include "devtools/DevtoolRatings.h"
#include "editors/players/PlayerRatings.h"

namespace quendara::testruns {

namespace fs = std::filesystem;

Database openTestDb(const fs::path& gameFolder) {
    const fs::path folder = gameFolder / "rookieTest";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw GameError("The test folder " + folder.string() + " could not be made: " + ec.message());
    const fs::path db = folder / kDebugTestDb;
    // The database is created once and then reused, so rows from earlier runs are still there when
    // it is opened again.
    if (!fs::exists(db, ec)) {
        createDatabaseStaged(db, [](Database& fresh) { schema::createRosterListDb(fresh); });
    }
    return Database(db, OpenMode::Existing);
}

int runMoodScenario(Database& testDb, int players, Random& random) {
    if (!testDb.hasTable("mood")) throw GameError("The test database has no mood table.");
    if (players < 0) throw GameError("The number of test players cannot be negative.");
    Transaction work = testDb.transaction();
    // Emptying inside the transaction means that a run that fails keeps the previous run's rows.
    testDb.exec("DELETE FROM mood");
    SqlStatement insert = testDb.prepare(
        "INSERT INTO mood (testname, teamPos, per, Round, gameType, contractyears, Salary, pendingyears, overall, "
        "startmood, finishmood) VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    int written = 0;
    for (int p = 0; p < players; ++p) {
        // The number is drawn from 100 to 999, so two players of one run can share a name.
        const std::string name = "Test_" + std::to_string(random.random(999, 100));
        int mood = 3;
        MoodWeek week;
        week.seasonLength = 22;
        for (int j = 0; j < kMoodWeeks; ++j) {
            // Weeks 0 to 22 are season rounds 0 to 22, weeks 23 to 26 are finals 1 to 4, and weeks
            // 27 to 34 are break weeks 1 to 8. Week 25, for instance, is final 3.
            if (j <= 22) {
                week.phase = SeasonPhase::Season;
                week.currentRound = j;
            } else if (j <= 26) {
                week.phase = SeasonPhase::Finals;
                week.currentRound = j - 22;
            } else {
                week.phase = SeasonPhase::Break;
                week.currentRound = j - 26;
            }
            const int teamPos = j <= 5 ? 10 : j <= 8 ? 13 : j <= 12 ? 4 : j <= 15 ? 8 : j <= 18 ? 14 : j <= 20 ? 12 : 5;
            // Once the mood is kMoodWaiting it stays so, and the player's remaining rows repeat
            // it. The figures 90, 2, 140000 and 0 are written again in the insert below, so change
            // them in both places.
            if (mood != kMoodWaiting) mood = updateMood(mood, 90, 2, 140000, 0, teamPos, "n", week, random);
            // startmood is the mood before week 0 in all of a player's rows, while finishmood is
            // the mood after this week.
            insert.run({name, teamPos, week.seasonPercent, week.currentRound, std::string(seasonPhaseName(week.phase)),
                        2, 140000.0, 0, 90, moodText(3), moodText(mood)});
            ++written;
        }
    }
    work.commit();
    return written;
}

void generatePlim(PlayerRecord& p, Random& random) {
    // The order must match the index zoneOfPosition returns. A negative index, as for a position
    // that is not set, adds nothing.
    float* zones[6] = {&p.plimR, &p.plimBF, &p.plimB, &p.plimC, &p.plimF, &p.plimFF};
    auto add = [&](std::optional<Position> position, float points) {
        const int z = zoneOfPosition(position);
        if (z >= 0) *zones[z] += points;
    };
    add(p.preferredPos.position(), 25);
    add(p.secondaryPos.position(), 20);
    add(p.thirdPos.position(), 10);
    const int d = random.random(100, 1);
    // Of 100 equally likely draws, 10 go to BackFifty, 30 to Back, 15 to Center, 30 to Forward, 10
    // to ForwardFifty and 5 to Ruck. A draw of 41 gives Center.
    add(d <= 10   ? Position::BackFifty
        : d <= 40 ? Position::Back
        : d <= 55 ? Position::Center
        : d <= 85 ? Position::Forward
        : d <= 95 ? Position::ForwardFifty
                  : Position::Ruck,
        5);
    const int s = random.random(100, 40);
    const bool key = p.keyPos;
    // The two shares add up to 100. With s = 70 a key player gets 70 for k and 30 for nk, and
    // another player gets them the other way round.
    p.plimK += static_cast<float>(key ? s : 100 - s);
    p.plimNK += static_cast<float>(key ? 100 - s : s);
}

std::vector<LevelUp> runTestRatings(const fs::path& listFolder, const std::string& name, int weeks, Database& testDb,
                                    const DevelopmentSettings& settings, Random& random) {
    if (weeks < 0) throw GameError("The number of test weeks cannot be negative.");
    DevelopmentRow row;
    {
        Database list(listFolder / kSeasonStatsDb, OpenMode::ReadOnly);
        const SqlValue rowid = devtoolratings::firstRowidNamed(list, name);
        if (rowid.isNull()) throw GameError(name + " is not in the list's Ratings.");
        row = readDevelopmentRow(list, rowid.toInt64());
        // The development columns come from above; the rest of who he is
        // is carried into every test row.
        const std::optional<StoredRatings> stored = playerratings::ratingsAt(list, rowid.toInt64());
        if (!stored) throw GameError(name + " is not in the list's Ratings.");
        // Empty columns become empty text or 0, so a partly filled Ratings row can still be used.
        auto text = [](const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); };
        auto whole = [](const SqlValue& v) { return v.isNull() ? 0 : v.toInt(); };
        row.team = text(stored->team);
        row.height = whole(stored->height);
        row.weight = whole(stored->weight);
        row.preferredPos = text(stored->preferredPos);
        row.secondaryPos = text(stored->secondaryPos);
        row.thirdPos = text(stored->thirdPos);
        // Any value other than 0 is stored as -1, so a 1 in the list becomes -1 in the test rows.
        row.keyPos = whole(stored->keyPos) != 0 ? -1 : 0;
        row.overall = whole(stored->overall);
        row.playerType = whole(stored->playerType);
        row.healthLimit = stored->healthLimit.isNull() ? 0 : stored->healthLimit.toDouble();
        if (const auto dob = oleFromIso(text(stored->dob))) row.dob = *dob;
    }
    // row.team picks the roster file, so it must have been copied from the Ratings row by now.
    const TeamListFile roster = readTeamList(nullptr, listFolder, row.team);
    PlayerRecord player = getPlayerFromList(roster, name);
    if (player.name.empty()) throw GameError(name + " is not on the " + row.team + " roster file.");

    std::vector<LevelUp> levelUps;
    Transaction work = testDb.transaction();
    for (int week = 1; week <= weeks; ++week) {
        generatePlim(player, random);
        DevelopResult r = developPlayer(row, player, settings, random, DevelopOptions{true, week});
        // The row is inserted before it is moved into row, since r.row must not be read after
        // that. The moved row and player are the starting point of the next week.
        insertDevelopmentRow(testDb, r.row, true);
        row = std::move(r.row);
        player = std::move(r.player);
        levelUps.insert(levelUps.end(), r.levelUps.begin(), r.levelUps.end());
    }
    work.commit();
    return levelUps;
}

}  // namespace quendara::testruns
