/*
 * Reads the deciding matches of the cup and the finals from the stored results, and fills the
 * labels of the two knock-out trees from the fixture. The winner names and the premiership count
 * both go through storedResult and StoredResult::winner, so they agree on who won, ties included.
 * Only recordPremiers writes, and it guards its count with the week step mark; the tree functions
 * work on the fixture alone.
 */
#include "career/season/SeasonWinners.h"

#include "career/fixture/FixtureFile.h"
#include "career/week/WeekCommit.h"
#include "data/db/Database.h"

namespace quendara {

namespace {

// Written as the game writes a score everywhere else: goals.behinds (total).
std::string scoreText(int goals, int behinds, int total) {
    // The total is printed as given, not worked out here: 12, 10 and 82 give "12.10 (82)".
    return std::to_string(goals) + "." + std::to_string(behinds) + " (" + std::to_string(total) + ")";
}

}  // namespace

std::string StoredResult::winnerScore() const {
    // Makes the same test as winner(), so name and score belong to the same club even when the
    // totals are level.
    return homeWon() ? scoreText(homeGoals, homeBehinds, homeTotal) : scoreText(awayGoals, awayBehinds, awayTotal);
}

std::string StoredResult::loserScore() const {
    return homeWon() ? scoreText(awayGoals, awayBehinds, awayTotal) : scoreText(homeGoals, homeBehinds, homeTotal);
}

std::optional<StoredResult> storedResult(Database& seasonData, const std::string& type, int round) {
    // If several matches share the type and round, the one with the lowest rowid is taken.
    RecordSet r = seasonData.query(
        "SELECT HomeTeam, AwayTeam, HTeamGoalFinal, HTeamPtFinal, HTeamTotalFinal, ATeamGoalFinal, ATeamPtFinal, "
        "ATeamTotalFinal FROM TeamResults WHERE Type = ? AND Rnd = ? ORDER BY rowid LIMIT 1",
        {type, round});
    if (r.eof()) return std::nullopt;
    StoredResult s;
    s.home = r.getText("HomeTeam");
    s.away = r.getText("AwayTeam");
    s.homeGoals = r.getInt("HTeamGoalFinal");
    s.homeBehinds = r.getInt("HTeamPtFinal");
    s.homeTotal = r.getInt("HTeamTotalFinal");
    s.awayGoals = r.getInt("ATeamGoalFinal");
    s.awayBehinds = r.getInt("ATeamPtFinal");
    s.awayTotal = r.getInt("ATeamTotalFinal");
    return s;
}

std::optional<StoredResult> preseasonFinal(Database& seasonData) { return storedResult(seasonData, "Pre", 4); }
std::optional<StoredResult> grandFinal(Database& seasonData) { return storedResult(seasonData, "Finals", 5); }

std::string preWinnerName(Database& seasonData) {
    const auto r = preseasonFinal(seasonData);
    return r ? r->winner() : kWinnerNotFound;
}

std::string grannyWinnerName(Database& seasonData) {
    const auto r = grandFinal(seasonData);
    return r ? r->winner() : kWinnerNotFound;
}

std::optional<PremiersNews> recordPremiers(Database& seasonData, Database& seasonStats, const WeekStepKey& key) {
    const auto gf = grandFinal(seasonData);
    // Leaves before the step is marked, so a later run can still count the premiership once the
    // result is stored.
    if (!gf) return std::nullopt;
    PremiersNews news;
    news.grandFinal = *gf;
    news.seasonYear = key.year;
    RecordSet votes = seasonData.query("SELECT VotesName3, VotesTeam3 FROM Votes WHERE Type = 'GF' LIMIT 1");
    // Without a votes row the best player stays empty, and the news is still returned.
    if (!votes.eof()) {
        news.bestPlayer = votes.getText("VotesName3");
        news.bestPlayerClub = votes.getText("VotesTeam3");
    }
    // The news is built on every call, but the count is raised only once. Count and mark share one
    // transaction: if the count could be stored without the mark, a rerun would take a club from 3
    // flags to 4 for the same final.
    if (!weekStepDone(seasonStats, key)) {
        Transaction t = seasonStats.transaction();
        seasonStats.exec("UPDATE AllCoachStats SET Flags = Flags + 1 WHERE team = ?", {gf->winner()});
        markWeekStep(seasonStats, key);
        t.commit();
    }
    return news;
}

namespace {

void place(std::map<std::string, std::string>& labels, const std::string& name, const std::string& club) {
    // An empty club adds no entry, so the map holds only labels that have a club to show.
    if (!club.empty()) labels[name] = club;
}

}  // namespace

std::map<std::string, std::string> preseasonTreeLabels(const FixtureFile& fixture) {
    std::map<std::string, std::string> labels;
    for (int round = 1; round <= 4; ++round) {
        const FixtureRound* r = findRound(fixture.preseasonRounds, round);
        if (r == nullptr) continue;
        // Each group counts its own matches, starting again every round, so the index is the place
        // within the group and not the slot. In round 2, slots flagged A, B, A give the home
        // labels lblgroupAHTeamW20, lblgroupBHTeamW20 and lblgroupAHTeamW21.
        int nextA = 0, nextB = 0;
        const std::string week = round == 1 ? "" : "W" + std::to_string(round);
        // Slots count from 1, and entry 0 of the team lists is not read.
        for (int i = 1; i <= r->slotCount(); ++i) {
            const auto s = static_cast<std::size_t>(i);
            const std::string& home = (*r->homeTeams)[s];
            const std::string& away = (*r->awayTeams)[s];
            // An empty slot uses up no index, so later matches move up. A slot with just one club
            // still takes one.
            if (home.empty() && away.empty()) continue;
            // The last round is a single match: its home club goes to the A label and its away
            // club to the B label, without an index, and the first filled slot ends the search.
            if (round == 4) {
                place(labels, "lblgroupAHTeamW4", home);
                place(labels, "lblgroupBHTeamW4", away);
                break;
            }
            // Missing flags, a list too short for the slot, or a value other than -1 all put the
            // match in group B.
            const bool groupA = r->groupFlags && s < r->groupFlags->size() && (*r->groupFlags)[s] == -1;
            const std::string g = groupA ? "A" : "B";
            const std::string index = std::to_string(groupA ? nextA++ : nextB++);
            place(labels, "lblgroup" + g + "HTeam" + week + index, home);
            place(labels, "lblgroup" + g + "ATeam" + week + index, away);
        }
    }
    return labels;
}

std::map<std::string, std::string> finalsTreeLabels(const FixtureFile& fixture) {
    std::map<std::string, std::string> labels;
    // Entries 2 to 5 are shown as weeks 1 to 4, so slot 1 of entry 2 fills lblfinalsW1H0 and
    // lblfinalsW1A0. The index is the slot less one, so an empty slot leaves a gap here, unlike in
    // the cup tree.
    for (int entry = 2; entry <= 5; ++entry) {
        const FixtureRound* r = findRound(fixture.finalsRounds, entry);
        if (r == nullptr) continue;
        const std::string week = "lblfinalsW" + std::to_string(entry - 1);
        for (int j = 1; j <= r->slotCount(); ++j) {
            const auto s = static_cast<std::size_t>(j);
            place(labels, week + "H" + std::to_string(j - 1), (*r->homeTeams)[s]);
            place(labels, week + "A" + std::to_string(j - 1), (*r->awayTeams)[s]);
        }
    }
    return labels;
}

}  // namespace quendara
