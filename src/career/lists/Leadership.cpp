/*
 * Stores a club's captain and three vice-captains, either as given to saveLeaders or as picked by
 * review. Both end in storeGroup, which adds points to the leaders' player records, marks who has
 * had them this season, and commits this with the new club record and roster as a file list,
 * written out after the commit. The LeaderPoints marks keep a player from earning twice in a year
 * and tell leadersChosenThisSeason whether the captain has had his. In the weekly run a step mark
 * per club lets a rerun pass over clubs already done.
 */
#include "career/lists/Leadership.h"

#include <algorithm>
#include <optional>

#include "career/lists/ListRatings.h"
#include "career/week/WeekCommit.h"
#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace {

constexpr std::string_view kPointsTable = "LeaderPoints";

bool named(const std::string& leader) { return !leader.empty() && leader != kNoLeader; }

// The leader's Overall when he is still at the club and not retired.
std::optional<double> leaderOverall(Database& stats, const std::string& club, const std::string& name) {
    if (!named(name)) return std::nullopt;
    return listratings::overallAtClub(stats, club, name);
}

// Points for one leader inside the open transaction: the roster record,
// his Plim row (added when missing) and the season's mark, unless marked.
void addPlim(Database& stats, TeamListFile& list, const std::string& name, int points, int year) {
    // Players count from 1 here, so 0 means he is not on the list and gets neither points nor
    // mark.
    const int at = findPlayerIndex(list, name);
    if (at == 0) return;
    // A second appointment in the same season earns nothing more. The Name column ignores case, so
    // other capitals match too.
    if (stats
            .scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kPointsTable) + " WHERE Year = ? AND Name = ?",
                    {year, name})
            .toInt() > 0)
        return;
    PlayerRecord& p = list.players[static_cast<std::size_t>(at)];
    const auto add = static_cast<float>(points);
    for (float* zone : {&p.plimR, &p.plimB, &p.plimBF, &p.plimC, &p.plimF, &p.plimFF}) *zone += add;
    // Half of what the six zones gained together: 2 points give 2 in each zone, 12 in all, and 6
    // here.
    p.plimK += add * 6 / 2;
    p.plimNK += add * 6 / 2;
    listratings::storePlimEveryRow(stats, name, p);
    stats.exec("INSERT INTO " + quoteIdentifier(kPointsTable) + " (Year, Name) VALUES (?, ?)", {year, name});
}

// The captain's points and the vice-captains' share, stored with the club
// record in one unit (with the step's mark when given).
void storeGroup(CareerStore* store, const CareerState& st, const std::string& club, const ClubRecord& record,
                const std::string& captain, const std::vector<std::string>& vices,
                const std::optional<WeekStepKey>& key) {
    TeamListFile list = readTeamList(store, st.rosterPath, club);
    Database stats(store, weekCommitDb(st.careerRoot));
    {
        Transaction t = stats.transaction();
        stats.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kPointsTable) +
                   " (Year INTEGER, Name TEXT COLLATE NOCASE)");
        stats.exec("DELETE FROM " + quoteIdentifier(kPointsTable) + " WHERE Year < ?", {st.seasonYear});
        if (named(captain)) addPlim(stats, list, captain, kCaptainPoints, st.seasonYear);
        // The share is divided by the number of names passed in, not by the three seats: two names
        // get half of kVicePoints each, rounded by cint. An empty list skips the loop, so there is
        // no division by zero.
        for (const std::string& vice : vices)
            addPlim(stats, list, vice, cint(static_cast<double>(kVicePoints) / static_cast<double>(vices.size())),
                    st.seasonYear);
        // In the same transaction as the points, so a rerun does not find one without the other.
        if (key) markWeekStep(stats, *key);
        listWeekFiles(stats, st.careerRoot,
                      {{clubRecordPath(st.rosterPath, club), encodeClubRecord(record)},
                       {teamListPath(st.rosterPath, club), encodeTeamList(list)}});
        t.commit();
    }
    writeWeekFiles(stats, st.careerRoot);
}

}  // namespace

bool leadersChosenThisSeason(const CareerState& state, const std::string& club) {
    // The answer rests on the captain's mark alone; the vice-captains are not looked at.
    const std::string captain = readClubRecord(clubRecordPath(state.rosterPath, club)).captain;
    if (!named(captain)) return false;
    Database stats(weekCommitDb(state.careerRoot), OpenMode::ReadOnly);
    if (!stats.hasTable(kPointsTable)) return false;
    return stats
               .scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kPointsTable) + " WHERE Year = ? AND Name = ?",
                       {state.seasonYear, captain})
               .toInt() > 0;
}

namespace {

LeadershipGroup review(CareerStore* store, const CareerState& st, const std::string& club, Random& random,
                       const std::optional<WeekStepKey>& key) {
    ClubRecord record = readClubRecord(clubRecordPath(st.rosterPath, club));
    LeadershipGroup group;
    group.captain = record.captain;
    group.vice = record.viceCaptains;

    struct Pick {
        std::string name;
        double score;
    };
    std::vector<Pick> pool;
    bool captainOut = false;
    std::array<bool, 3> viceOut{};
    {
        Database stats(store, weekCommitDb(st.careerRoot));
        // The step was committed, but a stop may have left its files unwritten. They are written
        // now, before the next club's list replaces them.
        if (key && weekStepDone(stats, *key)) {
            writeWeekFiles(stats, st.careerRoot);
            return group;
        }
        // A vacant seat, or a leader no longer at the club, is out without a draw; a number is
        // drawn only for one who is still there.
        auto out = [&](const std::string& name) {
            const auto overall = leaderOverall(stats, club, name);
            return !overall || leaderReplaced(static_cast<int>(*overall), random.random(100, 0));
        };
        // Captain first, then the seats in order: each check may use a draw, so another order
        // could change the outcome for the same random sequence.
        captainOut = out(group.captain);
        for (std::size_t k = 0; k < 3; ++k) viceOut[k] = out(group.vice[k]);
        if (!captainOut && std::none_of(viceOut.begin(), viceOut.end(), [](bool b) { return b; })) {
            // Nothing changes; the mark keeps a rerun from drawing again.
            if (key) {
                Transaction t = stats.transaction();
                markWeekStep(stats, *key);
                t.commit();
            }
            return group;
        }
        // Leadership weighs nearly double: leadership 40 and overall 60 score 77 + 60 = 137.
        for (const listratings::LeaderCandidate& c : listratings::leadershipCandidates(stats, club))
            pool.push_back({c.name, static_cast<double>(cint(1.925 * c.leadership + c.overall))});
    }
    // Equal scores keep the order read.
    std::stable_sort(pool.begin(), pool.end(), [](const Pick& a, const Pick& b) { return a.score > b.score; });
    auto leave = [&pool](const std::string& name) {
        std::erase_if(pool, [&name](const Pick& p) { return p.name == name; });
    };

    if (captainOut) {
        // Leaders found out are not taken from the pool, so one who is still a candidate can be
        // chosen again.
        group.captain = pool.empty() ? std::string() : pool.front().name;
        // A vice-captain promoted to captain vacates his seat, which is then filled below.
        for (std::size_t k = 0; k < 3; ++k)
            if (named(group.captain) && group.vice[k] == group.captain) viceOut[k] = true;
    }
    // The captain and the vice-captains who stay leave the pool, so that no new pick gives one of
    // them a second seat.
    leave(group.captain);
    for (std::size_t k = 0; k < 3; ++k)
        if (!viceOut[k]) leave(group.vice[k]);
    std::vector<std::string> appointed;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!viceOut[k]) continue;
        // An empty pool leaves the seat blank, and a blank is not added to appointed, whose size
        // sets the share of points.
        group.vice[k] = pool.empty() ? std::string() : pool.front().name;
        if (!pool.empty()) {
            appointed.push_back(group.vice[k]);
            pool.erase(pool.begin());
        }
    }
    record = readClubRecord(clubRecordPath(st.rosterPath, club));
    if (captainOut) record.captain = group.captain;
    for (std::size_t k = 0; k < 3; ++k)
        if (viceOut[k]) record.viceCaptains[k] = group.vice[k];
    // The captain is passed even if he stayed, and his season mark decides whether he gets points;
    // of the vice-captains only those just appointed are passed.
    storeGroup(store, st, club, record, group.captain, appointed, key);
    return group;
}

}  // namespace

std::vector<LeaderCandidate> captainTable(const CareerState& st, const std::string& club) {
    std::vector<LeaderCandidate> rows;
    Database stats(weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
    for (const listratings::LeaderCandidate& c : listratings::captainCandidates(stats, club)) {
        const auto dob = oleFromIso(c.dob);
        const std::string age = vbFormat(dateDiffMonths(dob.value_or(0), st.weekDate) / 12.0, "###0");
        rows.push_back({c.name, age, cint(c.overall), cint(c.leadership)});
    }
    return rows;
}

LeadershipGroup currentLeaders(const CareerState& st, const std::string& club) {
    const ClubRecord record = readClubRecord(clubRecordPath(st.rosterPath, club));
    Database stats(weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
    // A leader who has left or retired shows as kNoLeader; the stored record is not changed.
    auto shown = [&](const std::string& name) {
        return leaderOverall(stats, club, name) ? name : std::string(kNoLeader);
    };
    LeadershipGroup group;
    group.captain = shown(record.captain);
    for (std::size_t k = 0; k < 3; ++k) group.vice[k] = shown(record.viceCaptains[k]);
    return group;
}

std::string checkLeaders(const LeadershipGroup& g) {
    if (!named(g.captain) || !named(g.vice[0])) return "You must have a captain and at least one vice captain";
    // The last pair needs named, since both of those seats may be vacant and would otherwise count
    // as one player chosen twice. The first vice-captain is known to be named by now.
    const bool twice =
        std::any_of(g.vice.begin(), g.vice.end(), [&](const std::string& v) { return v == g.captain; }) ||
        g.vice[0] == g.vice[1] || g.vice[0] == g.vice[2] || (named(g.vice[1]) && g.vice[1] == g.vice[2]);
    return twice ? "A player has been chosen twice" : std::string();
}

void saveLeaders(const CareerState& st, const std::string& club, const LeadershipGroup& group) {
    const std::string refused = checkLeaders(group);
    if (!refused.empty()) throw GameError(refused);
    ClubRecord record = readClubRecord(clubRecordPath(st.rosterPath, club));
    record.captain = group.captain;
    record.viceCaptains = group.vice;
    std::vector<std::string> vices;
    for (const std::string& v : group.vice)
        if (named(v)) vices.push_back(v);
    storeGroup(nullptr, st, club, record, group.captain, vices, std::nullopt);
}

bool leaderReplaced(int overall, int draw) {
    // The highest draw that still keeps a leader, rising with his overall: at 65 a draw of 70
    // keeps him and 71 replaces him. review cuts the overall to a whole number first, so 70.9
    // falls in the band up to 70.
    const int keepUpTo = overall <= 30   ? 5
                         : overall <= 50 ? 20
                         : overall <= 60 ? 60
                         : overall <= 70 ? 70
                         : overall <= 80 ? 80
                         : overall <= 90 ? 90
                                         : 95;
    return draw > keepUpTo;
}

LeadershipGroup autoleader(const CareerState& st, const std::string& club, Random& random) {
    return review(nullptr, st, club, random, std::nullopt);
}

void ai_leaderAll(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    const int upper = static_cast<int>(st.teamNames.size());
    for (int i = 1; i + 1 < upper; ++i) {
        const std::string& club = st.teamNames[static_cast<std::size_t>(i)];
        ctx.observer.status("Simulating CPU Leadership", 100 * i / upper);
        // The controlled club is passed over unless simRestOfWeek or crazySim hands it to the
        // computer as well.
        if (club.empty() || (club == st.controlledTeam && !st.simRestOfWeek && !st.crazySim)) continue;
        // The club's name is part of the step, so clubs are marked one by one and a rerun goes on
        // where the last one stopped.
        review(ctx.store, st, club, ctx.random, WeekStepKey{st.seasonYear, st.weekIndex, "Leadership " + club});
    }
}

}  // namespace quendara
