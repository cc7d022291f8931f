/*
 * Sets the mood to 0 for listed players whose contract is about to run out and who have no new one
 * pending. Names are gathered by club from the statistics database, so each roster file is read
 * and encoded once however many of its players change. The changed files are listed in one commit
 * and written after it.
 */
#include "career/season/MoodReset.h"

#include <map>
#include <string>
#include <vector>

#include "career/CareerState.h"
#include "career/season/SeasonRatings.h"
#include "career/week/WeekCommit.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace fs = std::filesystem;

int processAllPlayers(const CareerState& st) {
    Database stats(weekCommitDb(st.careerRoot));
    std::map<std::string, std::vector<std::string>> names;  // club -> players, in row order
    for (const seasonratings::ClubAndName& row : seasonratings::namedClubsAndNames(stats))
        names[row.club].push_back(row.name);

    int changed = 0;
    std::vector<FileToWrite> files;
    for (const auto& [club, players] : names) {
        const fs::path file = teamListPath(st.rosterPath, club);
        std::error_code ec;
        // Free agents and a developer's crop have no roster file.
        if (club.empty() || !fs::is_regular_file(file, ec)) continue;
        TeamListFile list = readTeamList(nullptr, st.rosterPath, club);
        int here = 0;
        for (const std::string& name : players) {
            const int i = findPlayerIndex(list, name);
            if (i <= 0) continue;
            PlayerRecord& p = list.players[static_cast<std::size_t>(i)];
            // Testing the mood as well keeps players already at 0 out of the count. A second run,
            // or a name listed twice, therefore changes nothing more.
            if (p.contract == 1 && p.pendingContract == 0 && p.mood != 0) {
                p.mood = 0;
                ++here;
            }
        }
        // A roster with no change is not rewritten.
        if (here == 0) continue;
        changed += here;
        files.push_back({file, encodeTeamList(list)});
    }
    // No step is marked here; a rerun works from the roster files themselves and finds again
    // whoever was not yet written.
    if (files.empty()) return 0;
    Transaction t = stats.transaction();
    listWeekFiles(stats, st.careerRoot, files);
    t.commit();
    writeWeekFiles(stats, st.careerRoot);
    return changed;
}

}  // namespace quendara
