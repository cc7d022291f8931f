/*
 * Picks the line-ups of a round's clubs, leaving out the user's own unless the rest of the week is
 * simulated. For each club ai_lineup reads the roster, selects a side and stages its files, and
 * one call after the loop writes them all. An error during the loop therefore leaves before that
 * write is reached.
 */
#include "matchday/RoundLineups.h"

#include <algorithm>

#include "data/records/TeamList.h"

namespace quendara {

std::vector<ClubLineup> ai_lineup(const RoundLineupRequest& request, Random& random) {
    std::vector<ClubLineup> done;
    std::vector<StagedLineup> staged;
    if (request.progress) request.progress(0);
    const std::size_t count = request.teamNames.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& club = request.teamNames[i];
        const bool plays = !club.empty() && std::find(request.weekTeams.begin(), request.weekTeams.end(), club) !=
                                                request.weekTeams.end();
        const bool userClub = club == request.controlledTeam && !request.simRestOfWeek;
        if (plays && !userClub) {
            // Checked before the name is used to find the club's files.
            checkClubName(club);
            ClubLineup pick;
            pick.club = club;
            pick.matchDate = request.matchDateOf ? request.matchDateOf(club) : 0;
            // This pointer keeps the list alive for as long as the roster reference is used.
            const std::shared_ptr<const TeamListFile> shared =
                readSharedTeamList(request.store, request.rosterFolder, club);
            const TeamListFile& roster = *shared;
            pick.selection = selectTeam(roster, {request.seasonPhase, pick.matchDate}, random);
            // The reference is good only until the next emplace_back, which may move the elements,
            // so the changes are copied out straight away.
            StagedLineup& files = staged.emplace_back(stageLineup(request.rosterFolder, club, pick.selection.names(),
                                                                  request.currentRound, request.seasonPhase, roster));
            pick.changes = files.changes;
            done.push_back(std::move(pick));
        }
        // Skipped clubs count too, so the figure reaches 100: the ninth of 18 clubs reports 50.
        if (request.progress) request.progress(static_cast<int>(100 * (i + 1) / count));
    }
    // The round's line-ups are flushed together, not a club at a time.
    writeStagedLineups(staged);
    return done;
}

}  // namespace quendara
