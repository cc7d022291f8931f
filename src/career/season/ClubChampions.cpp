/*
 * Ranks each club's players by their round nominations, writes the top five and the champion into
 * the club record, and saves the club lists and records together. getClubChampions drives it: for
 * each club countClubVotes fills clubVotes in the list and returns the ranking, which
 * crownClubChampion copies into the record. Both changed files are only collected in memory until
 * the last club is done.
 */
#include "career/season/ClubChampions.h"

#include <algorithm>

#include "career/week/WeekCommit.h"
#include "career/week/WeekTaskTable.h"
#include "data/db/Database.h"

namespace quendara {

std::vector<std::pair<std::string, int>> countClubVotes(TeamListFile& list, const ClubRecord& club, int seasonLength) {
    for (std::size_t i = 1; i < list.players.size(); ++i) list.players[i].clubVotes = 0;
    // Nominations are held for kNominationRounds rounds, so a longer season is cut to that and the
    // column index stays in range. A length of 0 or less counts nothing and leaves the votes at 0.
    const int rounds = std::min(seasonLength, kNominationRounds);
    for (int r = 1; r <= rounds; ++r) {
        for (int k = 0; k < kNominationSlots; ++k) {
            const std::string& name = club.bfVotes[static_cast<std::size_t>(k)][static_cast<std::size_t>(r - 1)];
            if (name.empty()) continue;
            for (std::size_t i = 1; i < list.players.size(); ++i) {
                if (list.players[i].name != name) continue;
                list.players[i].clubVotes = static_cast<std::int16_t>(list.players[i].clubVotes + 8 - k);
                // The first player of that name takes the votes; a second one with the same name
                // gets none.
                break;
            }
        }
    }
    std::vector<std::pair<std::string, int>> ranking;
    for (std::size_t i = 1; i < list.players.size() && ranking.size() < 50; ++i)
        ranking.emplace_back(list.players[i].name, list.players[i].clubVotes);
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return ranking;
}

void crownClubChampion(ClubRecord& club, const std::vector<std::pair<std::string, int>>& ranking, int seasonNumber) {
    for (std::size_t i = 0; i < club.championTop5.size(); ++i)
        club.championTop5[i] = i < ranking.size() ? ranking[i].first : std::string();
    if (!club.championHistory) club.championHistory = std::vector<std::string>{""};
    auto& history = *club.championHistory;
    // Season numbers below 1 share entry 1, which keeps entry 0 free. For season 3 and a history
    // holding only entry 0, the list grows to four entries, with 1 and 2 blank.
    const auto at = static_cast<std::size_t>(std::max(seasonNumber, 1));
    if (history.size() <= at) history.resize(at + 1);
    history[at] = ranking.empty() ? std::string() : ranking.front().first;
}

void getClubChampions(WeekContext& ctx, bool includeHuman, std::string_view step) {
    const CareerState& st = ctx.state;
    Database stats(ctx.store, weekCommitDb(st.careerRoot));
    const WeekStepKey key{st.seasonYear, st.weekIndex, std::string(step)};
    if (!weekStepDone(stats, key)) {
        std::vector<FileToWrite> files;
        for (const std::string& club : st.teamNames) {
            if (club.empty() || (!includeHuman && club == st.controlledTeam)) continue;
            TeamListFile list = readTeamList(ctx.store, st.rosterPath, club);
            const std::filesystem::path recordFile = clubRecordPath(st.rosterPath, club);
            ClubRecord record = readClubRecord(recordFile);
            crownClubChampion(record, countClubVotes(list, record, st.seasonLength), st.seasonNumber);
            files.push_back({recordFile, encodeClubRecord(record)});
            files.push_back({teamListPath(st.rosterPath, club), encodeTeamList(list)});
        }
        // Nothing is marked or listed until all the clubs are encoded, so an exception while
        // reading one club leaves the step open for all of them.
        Transaction t = stats.transaction();
        markWeekStep(stats, key);
        listWeekFiles(stats, st.careerRoot, files);
        t.commit();
    }
    writeWeekFiles(stats, st.careerRoot);
}

}  // namespace quendara
