/*
 * Counts one club's champion votes a round at a time on a private copy of its team list, then
 * stores the result as a step of the week. Votes go from the club record's nominations through
 * addRound into each player's clubVotes, which table() and ranking() read back. addRound adds to
 * what is there, so a round must go in once, and in rising order, because table() fills cells from
 * round 1 up to the last round added. storeUserChampion takes the finished ranking and reads the
 * record afresh before changing it.
 */
#include "career/season/ClubChampionCount.h"

#include <algorithm>

#include "career/records/CareerClubRecords.h"
#include "career/season/ClubChampions.h"
#include "career/week/WeekCommit.h"
#include "career/week/WeekTaskTable.h"
#include "data/db/Database.h"

namespace quendara {

namespace {

// Rounds are 1-based for callers and 0-based in the record, so round 1 reads column 0. A round
// outside 1..kNominationRounds gives an empty name and never reaches the array. That name is
// static because the function returns a reference.
const std::string& nominee(const ClubRecord& record, int slot, int round) {
    static const std::string none;
    if (round < 1 || round > kNominationRounds) return none;
    return record.bfVotes[static_cast<std::size_t>(slot)][static_cast<std::size_t>(round - 1)];
}

WeekStepKey userChampionKey(const CareerState& st) { return {st.seasonYear, st.weekIndex, "UserClubChampion"}; }

}  // namespace

ClubChampionCount::ClubChampionCount(TeamListFile list, ClubRecord record, int seasonLength)
    : list_(std::move(list)), record_(std::move(record)), seasonLength_(seasonLength) {
    // Players start at index 1, and the loops here leave entry 0 alone.
    for (std::size_t i = 1; i < list_.players.size(); ++i) list_.players[i].clubVotes = 0;
}

std::array<NominationShown, kNominationSlots> ClubChampionCount::addRound(int r) {
    std::array<NominationShown, kNominationSlots> shown;
    for (int k = 0; k < kNominationSlots; ++k) {
        NominationShown& s = shown[static_cast<std::size_t>(k)];
        s.name = nominee(record_, k, r);
        if (s.name.empty()) continue;
        const int at = findPlayerIndex(list_, s.name);
        // A nominee who has left the list counts for nobody.
        if (at <= 0) continue;
        PlayerRecord& p = list_.players[static_cast<std::size_t>(at)];
        // Slot 0 gives 8 votes and each later slot one less: a player on 12 who is named in slot 2
        // goes to 18.
        p.clubVotes = static_cast<std::int16_t>(p.clubVotes + 8 - k);
        s.total = p.clubVotes;
    }
    counted_ = r;
    return shown;
}

std::vector<ChampionTableRow> ClubChampionCount::table() const {
    std::vector<ChampionTableRow> rows;
    const auto length = static_cast<std::size_t>(std::max(seasonLength_, 0));
    for (std::size_t i = 1; i < list_.players.size(); ++i) {
        const PlayerRecord& p = list_.players[i];
        ChampionTableRow row;
        row.name = p.name;
        row.rounds.resize(length);
        for (int r = 1; r <= counted_ && static_cast<std::size_t>(r) <= length; ++r) {
            for (int k = 0; k < kNominationSlots; ++k) {
                if (p.name.empty() || nominee(record_, k, r) != p.name) continue;
                row.rounds[static_cast<std::size_t>(r - 1)] = std::to_string(8 - k);
                break;
            }
        }
        row.total = p.clubVotes;
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.total > b.total; });
    return rows;
}

ChampionRanking ClubChampionCount::ranking() const {
    ChampionRanking ranking{{std::string(), 0}};
    // The blank entry went in first and the sort is stable, so it stays ahead of players on 0:
    // totals of 0, 9 and 0 rank as the 9, the blank, then the two zeros.
    for (std::size_t i = 1; i < list_.players.size() && i <= 50; ++i)
        ranking.emplace_back(list_.players[i].name, list_.players[i].clubVotes);
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return ranking;
}

ClubChampionCount userClubCount(const WeekContext& ctx) {
    const CareerState& st = ctx.state;
    return ClubChampionCount(readTeamList(ctx.store, st.rosterPath, st.controlledTeam),
                             readClubRecord(clubRecordPath(st.rosterPath, st.controlledTeam)), st.seasonLength);
}

bool userChampionStored(const WeekContext& ctx) {
    Database stats(ctx.store, weekCommitDb(ctx.state.careerRoot), OpenMode::ReadOnly);
    return weekStepDone(stats, userChampionKey(ctx.state));
}

void storeUserChampion(WeekContext& ctx, const ChampionRanking& ranking) {
    const CareerState& st = ctx.state;
    Database stats(ctx.store, weekCommitDb(st.careerRoot));
    const WeekStepKey key = userChampionKey(st);
    if (!weekStepDone(stats, key)) {
        const std::filesystem::path file = clubRecordPath(st.rosterPath, st.controlledTeam);
        ClubRecord record = readClubRecord(file);
        crownClubChampion(record, ranking, st.seasonNumber);
        // The mark and the listed file share one commit, so the step cannot be marked done without
        // its record.
        Transaction t = stats.transaction();
        markWeekStep(stats, key);
        listWeekFiles(stats, st.careerRoot, {{file, encodeClubRecord(record)}});
        t.commit();
    }
    // Runs even when the step was marked earlier, so a run that stopped after its commit still
    // gets to the file write.
    writeWeekFiles(stats, st.careerRoot);
}

}  // namespace quendara
