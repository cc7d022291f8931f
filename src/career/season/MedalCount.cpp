/*
 * Adds up the medal votes in the season statistics database and names the winners. There are two
 * ways through: open(), then nextGame() or simRound() until the count is complete, then
 * getWinner(); or simAll(), which does it all in one transaction. Both begin with start(), count
 * through doVotes() and end in stageWinner(), which stores the user's items and marks the week's
 * step. The totals live in the database while the position in the count lives in round_ and
 * match_, so a new object cannot pick up a half-finished count.
 */
#include "career/season/MedalCount.h"

#include <algorithm>
#include <cctype>

#include "career/records/CoachRecord.h"
#include "career/week/WeekCommit.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/UserClub.h"
#include "data/files/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStep = "MedalCount";
constexpr int kShownWinners = 5;

// Names from the reports and from the leaderboard are both put through this before they are
// compared, so a difference in case does not let a suspended player win.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string text(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

Grid tableOf(RecordSet rs) {
    Grid t;
    for (int c = 0; c < rs.columnCount(); ++c) t.headings.push_back(rs.columnName(c));
    for (; !rs.eof(); rs.moveNext()) {
        GridRow row;
        for (int c = 0; c < rs.columnCount(); ++c) row.push_back(text(rs.value(c)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace

// Rounds 12 to 14 have match indexes 0 to 5, the others 0 to 8. The stepping code and simAll both
// take their limits from here, so they visit the same matches.
int medalMatchesInRound(int round) { return round >= 12 && round <= 14 ? 6 : 9; }

std::vector<MedalLeader> medalBoard(Database& seasonStats) {
    std::vector<MedalLeader> rows;
    for (RecordSet rs = seasonStats.query("SELECT team, Name, Votes FROM Leading_Vorlane ORDER BY Votes DESC, Name");
         !rs.eof(); rs.moveNext()) {
        rows.push_back({text(rs.value(0)), text(rs.value(1)), rs.value(2).isNull() ? 0 : rs.value(2).toInt()});
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> medalIneligible(Database& seasonData) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (RecordSet rs = seasonData.query(
             "SELECT DISTINCT PlayerName, TeamName FROM Report WHERE ReportResult = 'Guilty' AND ReportWeeks > 0 "
             "AND NOT (Type = 'Finals' AND Rnd >= 5) ORDER BY TeamName, PlayerName");
         !rs.eof(); rs.moveNext()) {
        rows.emplace_back(text(rs.value(0)), text(rs.value(1)));
    }
    return rows;
}

// With a barred player on 25, then two eligible players on 22 and one on 20, the first goes to
// passedOver, the 22 sets the winning total, both players on it are shown, and the 20 ends the
// loop.
MedalWinners findMedalWinners(const std::vector<MedalLeader>& board, const std::vector<std::string>& ineligible,
                              const std::string& userClub) {
    std::vector<std::string> barred;
    for (const std::string& n : ineligible) barred.push_back(lower(n));
    MedalWinners w;
    std::optional<int> top;
    for (const MedalLeader& row : board) {
        if (std::find(barred.begin(), barred.end(), lower(row.name)) != barred.end()) {
            // Once a winning total is known, barred players further down are skipped without being
            // noted.
            if (!top && static_cast<int>(w.passedOver.size()) < kShownWinners) w.passedOver.push_back(row.name);
            continue;
        }
        if (!top) top = row.votes;
        // The board is in order: the first eligible player below the
        // leader ends the ties.
        if (row.votes != *top) break;
        if (static_cast<int>(w.shown.size()) < kShownWinners) {
            w.shown.push_back(row.name);
            // Looks only at winners who are shown, so a tied player of the user's club beyond the
            // fifth name does not set userWon.
            if (hasUserClub(userClub) && row.team == userClub) w.userWon = true;
        }
    }
    // A separate pass from the top, because the loop above may stop before row five and leaves
    // barred players out.
    for (std::size_t i = 0; i < board.size() && i < kShownWinners; ++i) {
        if (hasUserClub(userClub) && board[i].team == userClub) ++w.userInTopFive;
    }
    return w;
}

// Neither clears old votes nor reads the ineligible players; start() does both, so open() or
// simAll() has to come before the other counting calls.
MedalCount::MedalCount(const CareerState& state)
    : state_(state),
      seasonDataFile_(pathNoCase(state.careerFolder / kDataFolder, kSeasonDataDb)),
      stats_(weekCommitDb(state.careerRoot)),
      record_(readSeasonRecord(seasonRecordPath(state.careerRoot))) {
    // Votes are kept for 23 rounds at most.
    lastRound_ = std::clamp<int>(record_.seasonLength, 0, kVoteRounds);
}

void MedalCount::start() {
    // A count begun again after a stop must not add to what it added before.
    stats_.exec("UPDATE AllPlayerStats SET \"Vorlane Votes Pro\" = 0");
    ineligible_.clear();
    ineligibleRows_.clear();
    Database data(seasonDataFile_, OpenMode::ReadOnly);
    ineligibleRows_ = medalIneligible(data);
    for (const auto& row : ineligibleRows_) ineligible_.push_back(row.first);
    round_ = 1;
    match_ = -1;
    complete_ = false;
    finished_ = false;
}

// The record keeps three parallel name lists, for 3, 2 and 1 votes, and voteIndex gives the same
// position in each. A missing entry becomes an empty name, which doVotes skips.
std::string MedalCount::voteName(int which, int round, int match) const {
    const auto& names = which == 0 ? record_.vote3Names : which == 1 ? record_.vote2Names : record_.vote1Names;
    const VariantString& v = names[static_cast<std::size_t>(voteIndex(round, match))];
    return v ? *v : std::string();
}

std::string MedalCount::matchClubs(int round, int match) const {
    Database data(seasonDataFile_, OpenMode::ReadOnly);
    // The 0-based match serves directly as the row offset, so match 2 of a round is its third
    // stored result.
    RecordSet rows = data.query(
        "SELECT HomeTeam, AwayTeam FROM TeamResults WHERE Type = 'Season' AND Rnd = ? ORDER BY rowid LIMIT 1 OFFSET ?",
        {round, match});
    if (rows.eof()) return {};
    return versus(rows.getText("HomeTeam"), rows.getText("AwayTeam"));
}

// One transaction holds the three votes, so a failure part way does not leave a match half
// counted. Nothing here remembers which matches were added: calling it twice for one match adds
// its votes twice.
MedalMatch MedalCount::doVotes(int round, int match) {
    MedalMatch m{round, match, {}};
    Transaction t = stats_.transaction();
    for (int k = 0; k < 3; ++k) {
        MedalVote& vote = m.votes[static_cast<std::size_t>(k)];
        vote.name = voteName(k, round, match);
        if (vote.name.empty()) continue;
        // The update and the read-back both go by this rowid, so when two rows share a name only
        // the first one gains votes, and the total returned is that row's.
        const SqlValue row =
            stats_.scalar("SELECT rowid FROM AllPlayerStats WHERE Name = ? ORDER BY rowid LIMIT 1", {vote.name});
        if (row.isNull()) continue;
        // k runs from 0 to 2, giving 3, 2 and 1 votes.
        stats_.exec("UPDATE AllPlayerStats SET \"Vorlane Votes Pro\" = \"Vorlane Votes Pro\" + ? WHERE rowid = ?",
                    {3 - k, row.toInt64()});
        vote.total =
            stats_.scalar("SELECT \"Vorlane Votes Pro\" FROM AllPlayerStats WHERE rowid = ?", {row.toInt64()}).toInt();
    }
    t.commit();
    return m;
}

MedalMatch MedalCount::open() {
    start();
    match_ = 0;
    return doVotes(round_, match_);
}

// After round 11, match 8 comes round 12, match 0, and there match 5 is the last. The call that
// returns the last match leaves complete_ false; the next call sets it and returns nothing.
std::optional<MedalMatch> MedalCount::nextGame() {
    if (complete_) return std::nullopt;
    if (match_ == medalMatchesInRound(round_) - 1) {
        match_ = 0;
        if (round_ >= lastRound_) {
            complete_ = true;
            return std::nullopt;
        }
        ++round_;
    } else {
        ++match_;
    }
    return doVotes(round_, match_);
}

bool MedalCount::simRound(const std::function<void(const MedalMatch&)>& each) {
    if (complete_) return false;
    // Starts after the last match counted: in round 12 with match_ at 2 it counts 3, 4 and 5.
    for (int m = match_ + 1; m < medalMatchesInRound(round_); ++m) {
        const MedalMatch counted = doVotes(round_, m);
        if (each) each(counted);
    }
    // Back to -1, so that the next nextGame() raises it to 0 and takes the new round's first
    // match.
    match_ = -1;
    if (round_ < lastRound_) {
        ++round_;
        return true;
    }
    complete_ = true;
    return false;
}

// Opens no transaction of its own. The callers hold one, so the coach record's listing and the
// step's mark are committed together or not at all.
MedalWinners MedalCount::stageWinner() {
    const MedalWinners w = findMedalWinners(medalBoard(stats_), ineligible_, state_.controlledTeam);
    const WeekStepKey key{state_.seasonYear, state_.weekIndex, kStep};
    if (hasUserClub(state_.controlledTeam)) {
        const fs::path file = coachRecordPath(state_.careerRoot, state_.userName);
        CoachRecord coach = readCoachRecord(file);
        const int season = state_.seasonNumber - 1;
        // Seasons are numbered from 1 and the counters from 0. The throw comes before the mark, so
        // a record without room for this season does not leave the step marked as done.
        if (season < 0 || season >= coach.seasons()) {
            throw RecordFileError(file.string(), "no counters for season " + std::to_string(state_.seasonNumber));
        }
        const auto s = static_cast<std::size_t>(season);
        // Written only on a win and not cleared otherwise, while the item after it is overwritten
        // each time.
        if (w.userWon) coach.seasonItems[48][s] = -1;
        coach.seasonItems[49][s] = static_cast<std::int16_t>(w.userInTopFive);
        listWeekFiles(stats_, state_.careerRoot, {{file, encodeCoachRecord(coach)}});
    }
    markWeekStep(stats_, key);
    return w;
}

// start() runs inside the transaction too, so a failure part way also undoes the reset of the old
// totals. The files are written only after the commit.
MedalWinners MedalCount::simAll() {
    Transaction t = stats_.transaction();
    start();
    for (int r = 1; r <= lastRound_; ++r) {
        for (int m = 0; m < medalMatchesInRound(r); ++m) doVotes(r, m);
    }
    complete_ = true;
    const MedalWinners w = stageWinner();
    t.commit();
    writeWeekFiles(stats_, state_.careerRoot);
    finished_ = true;
    return w;
}

MedalWinners MedalCount::getWinner() {
    Transaction t = stats_.transaction();
    const MedalWinners w = stageWinner();
    t.commit();
    writeWeekFiles(stats_, state_.careerRoot);
    finished_ = true;
    return w;
}

// Also repeats the file write, which covers a run that ended between the commit and
// writeWeekFiles.
bool MedalCount::done() {
    if (!weekStepDone(stats_, {state_.seasonYear, state_.weekIndex, kStep})) return false;
    writeWeekFiles(stats_, state_.careerRoot);
    return true;
}

// Finds the column by its heading, since the two leader queries put the name in different places.
// A table without a Name heading comes back unchanged.
Grid MedalCount::marked(Grid table) const {
    const auto name = std::find(table.headings.begin(), table.headings.end(), "Name");
    if (name == table.headings.end()) return table;
    const auto c = static_cast<std::size_t>(name - table.headings.begin());
    std::vector<std::string> barred;
    for (const std::string& n : ineligible_) barred.push_back(lower(n));
    for (auto& row : table.rows) {
        if (c < row.size() && std::find(barred.begin(), barred.end(), lower(row[c].text)) != barred.end())
            row[c].text += kIneligibleMark;
    }
    return table;
}

Grid MedalCount::leaders() {
    return marked(tableOf(stats_.query("SELECT * FROM Leading_Vorlane ORDER BY Votes DESC, Name")));
}

Grid MedalCount::clubLeaders(const std::string& club) {
    return marked(
        tableOf(stats_.query("SELECT Name, \"Vorlane Votes Pro\" AS Votes FROM AllPlayerStats WHERE team = ? "
                             "ORDER BY \"Vorlane Votes Pro\" DESC, rowid",
                             {club})));
}

Grid MedalCount::ineligibleTable() {
    Grid t;
    t.headings = {"PlayerName", "TeamName"};
    for (const auto& [name, club] : ineligibleRows_) t.rows.push_back({name, club});
    return t;
}

}  // namespace quendara
