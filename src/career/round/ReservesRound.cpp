#include "career/round/ReservesRound.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "career/round/RoundRatings.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/db/KeptConnections.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace fs = std::filesystem;

WeekStepKey reservesKey(const ReservesWeek& week) { return {week.seasonYear, week.weekIndex, "Reserves"}; }
WeekStepKey userReservesKey(const ReservesWeek& week) { return {week.seasonYear, week.weekIndex, "ReservesGame"}; }

std::vector<std::string> reservesClubs(const ReservesWeek& week) {
    const std::vector<std::string>& from = week.phase == SeasonPhase::Finals ? week.finalsTeams : week.weekTeams;
    std::vector<std::string> clubs;
    for (const std::string& c : from) {
        if (!c.empty() && std::find(clubs.begin(), clubs.end(), c) == clubs.end()) clubs.push_back(c);
    }
    std::sort(clubs.begin(), clubs.end());
    return clubs;
}

bool playedSeniors(Database& stats, const std::string& name, const ReservesWeek& week) {
    return playedSeniors(stats, std::vector<std::string>{name}, week).front();
}

namespace {

// Each player's question over his own game table, prepared once and kept
// with a connection of its own while the season's statistics stay the same
// file: a week asks every fit player of the round, and preparing the
// questions cost more than the rest of the reserves, more every season.
struct SeniorQuestions {
    explicit SeniorQuestions(const fs::path& file) : db(file, OpenMode::ReadOnly) {}

    bool played(const std::string& name, const SqlParams& round) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            it = byName
                     .emplace(name, db.prepare("SELECT EXISTS (SELECT 1 FROM " + quoteIdentifier(name) +
                                               " WHERE Year = ?1 AND Rnd = ?2 AND Type = ?3)"))
                     .first;
        }
        return it->second.query(round).value(0).toInt() != 0;
    }

    Database db;
    std::unordered_map<std::string, SqlStatement> byName;  // after db: finalized first
};

std::string questionsKey(const fs::path& file) { return "senior games " + file.lexically_normal().string(); }

}  // namespace

std::vector<bool> playedSeniors(Database& stats, const std::vector<std::string>& names, const ReservesWeek& week) {
    std::vector<bool> played(names.size(), false);
    // Only this phase's round counts: pre-season round 3 is not season round 3.
    const SqlParams round{week.seasonYear, week.currentRound, seasonPhaseName(week.phase)};
    if (keepingOpen(week.store)) {
        const std::vector<fs::path> files{stats.file()};
        auto questions =
            std::static_pointer_cast<SeniorQuestions>(takeKept(week.store, questionsKey(stats.file()), files));
        if (!questions) questions = std::make_shared<SeniorQuestions>(stats.file());
        {
            // One read for them all: a read each took a lock and looked for
            // a journal, more than the question cost.
            Transaction read = questions->db.transaction();
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (stats.hasTable(names[i])) played[i] = questions->played(names[i], round);
            }
            read.commit();
        }
        keepOpen(week.store, questionsKey(stats.file()), files, std::move(questions));
        return played;
    }
    // Nothing is kept between uses: one statement for them all, as a
    // statement per player (each his own table) costs more to prepare than to run.
    std::string sql;
    std::vector<std::size_t> asked;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!stats.hasTable(names[i])) continue;
        sql += asked.empty() ? "SELECT " : ", ";
        sql += "EXISTS (SELECT 1 FROM " + quoteIdentifier(names[i]) + " WHERE Year = ?1 AND Rnd = ?2 AND Type = ?3)";
        asked.push_back(i);
    }
    if (asked.empty()) return played;
    const RecordSet rs = stats.query(sql, round);
    for (std::size_t k = 0; k < asked.size(); ++k) played[asked[k]] = rs.value(static_cast<int>(k)).toInt() != 0;
    return played;
}

void settleReserves(PlayerRecord& p, Random& random) {
    const double step = getReservesForm(p.overall, random);
    p.lastReserveGames[0] = reservesVerdict(step);
    p.seasonForm = reservesForm(p.seasonForm, step);
    for (int award = 0; award < 2; ++award) {
        const int d = random.random(100, 0);
        const StoredPosition& zone = d <= 50 ? p.preferredPos : d <= 80 ? p.secondaryPos : p.thirdPos;
        static constexpr const char* kZones[] = {"bf", "b", "c", "f", "ff", "bf", "b", "f", "ff", "r"};
        const int category = getTrainingCategory(zone.position(), p.keyPos);
        addPlim(p, kZones[category], 20);
        addPlim(p, category < 5 ? "nk" : "k", 20);
    }
}

namespace {

// Walks the Ratings rows of a club and hands each listed player to `each`
// with whether he plays reserves (fit, no senior match).
template <class F>
void forEachListed(Database& stats, const std::string& club, TeamListFile& list, const ReservesWeek& week, F&& each) {
    std::vector<int> listed;
    std::vector<std::string> fit;
    for (const std::string& name : roundratings::namesInTableOrder(stats, club)) {
        const int index = findPlayerIndex(list, name);
        if (index <= 0) continue;
        listed.push_back(index);
        const PlayerRecord& p = list.players[static_cast<std::size_t>(index)];
        if (p.available == -1) fit.push_back(p.name);
    }
    // Asked before any player is settled: settling writes no senior match.
    const std::vector<bool> seniors = playedSeniors(stats, fit, week);
    std::size_t nextFit = 0;
    for (const int index : listed) {
        PlayerRecord& p = list.players[static_cast<std::size_t>(index)];
        auto& games = p.lastReserveGames;
        games[2] = games[1];
        games[1] = games[0];
        if (p.available != -1) {
            games[0] = kDidNotPlay;
            continue;
        }
        if (!seniors[nextFit++]) each(p);
    }
}

}  // namespace

int playReserves(const ReservesWeek& week, Random& random, const ReservesOptions& options) {
    const fs::path rosterFolder = week.careerRoot / kCurrentFolder / kListsFolder;
    Database stats(week.store, weekCommitDb(week.careerRoot));
    const WeekStepKey key = reservesKey(week);
    if (options.oncePerWeek && weekStepDone(stats, key)) {
        // Files the round committed and could not write yet go out first:
        // a later step's list would drop them.
        writeWeekFiles(stats, week.careerRoot);
        return -1;
    }
    Transaction work = stats.transaction();
    std::vector<FileToWrite> files;
    int played = 0;
    int percent = 0;
    for (const std::string& club : reservesClubs(week)) {
        if (club == week.controlledTeam && !week.simRestOfWeek) continue;
        const fs::path listFile = teamListPath(rosterFolder, club);
        std::error_code ec;
        if (!fs::exists(listFile, ec)) continue;
        TeamListFile list = readTeamList(week.store, rosterFolder, club);
        forEachListed(stats, club, list, week, [&](PlayerRecord& p) {
            settleReserves(p, random);
            writePlimRow(stats, p);
            ++played;
        });
        files.push_back({listFile, encodeTeamListFor(week.store, listFile, std::move(list))});
        if (week.clubCount > 0) percent += 100 / week.clubCount;
        if (options.progress) options.progress(std::min(percent, 100));
    }
    if (options.oncePerWeek) markWeekStep(stats, key);
    listWeekFiles(stats, week.careerRoot, std::move(files), options.count);
    if (options.hook) options.hook(false);
    work.commit();
    if (options.hook) options.hook(true);
    writeWeekFiles(stats, week.careerRoot);
    return played;
}

ReservesSquad userReservesSquad(const ReservesWeek& week) {
    ReservesSquad squad;
    const std::vector<std::string> clubs = reservesClubs(week);
    if (std::find(clubs.begin(), clubs.end(), week.controlledTeam) == clubs.end()) return squad;
    const fs::path rosterFolder = week.careerRoot / kCurrentFolder / kListsFolder;
    Database stats(week.store, weekCommitDb(week.careerRoot), OpenMode::ReadOnly);
    TeamListFile list = readTeamList(week.store, rosterFolder, week.controlledTeam);
    forEachListed(stats, week.controlledTeam, list, week, [&](PlayerRecord& p) {
        squad.push_back({p.name, p.lastReserveGames[0], p.overall});
    });
    return squad;
}

}  // namespace quendara
