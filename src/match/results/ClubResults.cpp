/*
 * Turns a finished match into stored results: the round's statistical leaders, the crowd and the
 * score by quarters. getStatsHi finds the leaders of this match, and storeBestAndCrowd merges them
 * through mergeLeader into one row for each match type and round. storeTeamResult stands apart
 * from that and writes one row with both sides' scores.
 */
#include "match/results/ClubResults.h"

#include "data/NumberRules.h"
#include "match/engine/EngineTables.h"
#include "match/results/ResultDatabases.h"

namespace quendara {

// The order is tied to the case numbers in leaderValue, with the last column taking its default. A
// change to one needs the same change in the other.
const std::array<const char*, kLeaderStats> kLeaderColumns = {"mostGoals", "mostDisp",  "mostMarks", "mostHO",
                                                              "mostClear", "mostIns50", "mostReb",   "mostClng",
                                                              "mostTack",  "mostFant"};

namespace {

double leaderValue(const PlayerRecord& p, int stat) {
    switch (stat) {
    case 0: return p.goals;
    case 1: return static_cast<double>(p.kicks) + p.hballs;
    case 2: return p.marks;
    case 3: return p.hitOuts;
    case 4: return p.clear;
    case 5: return p.ins50;
    case 6: return p.rbnd;
    case 7: return p.cLng;
    case 8: return p.tackles;
    default: return calcMatchScore(p);
    }
}

}  // namespace

// Makes one pass over both sides, keeping a running best for each statistic. Values of 4, 6 and 6
// end with the second and third names joined by "|" and a value of 6.
MatchLeaders getStatsHi(const MatchState& match) {
    MatchLeaders leaders;
    std::array<double, kLeaderStats> best{};
    // Entry 22 holds nobody; it is looked at like the rest so that a
    // statistic nobody recorded ends empty.
    for (int entry = 0; entry < kTeamEntries; ++entry) {
        for (int stat = 0; stat < kLeaderStats; ++stat) {
            for (Side side : {Side::Team1, Side::Team2}) {
                const PlayerRecord& p = match.team(side).player(entry);
                const double v = leaderValue(p, stat);
                Leader& l = leaders[static_cast<std::size_t>(stat)];
                double& b = best[static_cast<std::size_t>(stat)];
                if (v < b) continue;
                // Ties join names only above 0; at 0 the name is simply replaced, so players
                // without a count do not pile up.
                if (v == b && v > 0) {
                    l.names += "|" + p.name;
                } else {
                    l.names = p.name;
                    b = v;
                    // The stored value goes through cint, while players are compared on the
                    // unconverted one.
                    l.value = cint(v);
                }
            }
        }
    }
    return leaders;
}

// The higher value wins and equal values share the place. If the resulting names would be longer
// than kLeaderNamesMax, the stored leader stays, even against a higher value.
Leader mergeLeader(const Leader& stored, const Leader& match) {
    if (match.value < stored.value) return stored;
    if (match.value == stored.value) {
        std::string joined = stored.names + "|" + match.names;
        if (joined.size() > kLeaderNamesMax) return stored;
        return {std::move(joined), stored.value};
    }
    if (match.names.size() > kLeaderNamesMax) return stored;
    return match;
}

// Index 0 holds the whole match and 1 to 4 each quarter alone. Goals of 3 and then 5 at the first
// two breaks give 3 and 2.
std::array<Score, 5> quarterScores(const TeamState& team) {
    const auto& at = team.scoreAtQuarterEnd;
    std::array<Score, 5> q{};
    q[0] = team.score;
    Score before{};
    for (int i = 1; i <= 4; ++i) {
        // The last quarter is measured to the current score, not to an entry in scoreAtQuarterEnd.
        const Score end = i == 4 ? team.score : at[static_cast<std::size_t>(i)];
        q[static_cast<std::size_t>(i)] = {end.goals - before.goals, end.behinds - before.behinds};
        before = end;
    }
    return q;
}

void storeBestAndCrowd(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place, int crowd) {
    // Matches of this kind leave neither leaders nor a crowd behind.
    if (place.kind == StoredKind::Pre) return;
    const std::string type(storedKindText(place.kind));
    const std::string best = dbs.data("best");
    const MatchLeaders leaders = getStatsHi(match);
    RecordSet row =
        dbs.query("SELECT rowid, * FROM " + best + " WHERE Type = ?1 AND Rnd = ?2 LIMIT 1", {type, place.round});
    std::int64_t rowid = 0;
    if (row.eof()) {
        dbs.exec("INSERT INTO " + best + " (Type, Rnd) VALUES (?1, ?2)", {type, place.round});
        rowid = dbs.db().lastInsertRowid();
        // The new row is read back so that the column checks and the merge below work alike for
        // new and existing rows.
        row = dbs.query("SELECT rowid, * FROM " + best + " WHERE rowid = ?1", {rowid});
    } else {
        rowid = row.getInt64("rowid");
    }
    std::string set;
    // The row id takes ?1, so the first statistic binds its names to ?2 and its value to ?3.
    SqlParams params{rowid};
    for (int stat = 0; stat < kLeaderStats; ++stat) {
        const std::string names = kLeaderColumns[static_cast<std::size_t>(stat)];
        const std::string value = names + "Val";
        // Careers begun before the fantasy pair existed lack it.
        if (!row.hasColumn(value) || !row.hasColumn(names)) continue;
        // Nulls count as no names and 0, so in a new row any match value above 0 takes the place.
        const Leader stored{row.isNull(names) ? "" : row.getText(names), row.isNull(value) ? 0 : row.getInt(value)};
        const Leader merged = mergeLeader(stored, leaders[static_cast<std::size_t>(stat)]);
        if (!set.empty()) set += ", ";
        set += quoteIdentifier(names) + " = ?" + std::to_string(params.size() + 1);
        params.emplace_back(merged.names);
        set += ", " + quoteIdentifier(value) + " = ?" + std::to_string(params.size() + 1);
        params.emplace_back(merged.value);
    }
    if (!set.empty()) dbs.exec("UPDATE " + best + " SET " + set + " WHERE rowid = ?1", params);

    dbs.exec(
        "INSERT INTO " + dbs.data("Crowds") + " (Type, Rnd, HomeTeam, AwayTeam, Crowd) VALUES (?1, ?2, ?3, ?4, ?5)",
        {type, place.round, match.homeTeam(), match.awayTeam(), crowd});
}

void storeTeamResult(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place) {
    const auto home = quarterScores(match.team(Side::Team1));
    const auto away = quarterScores(match.team(Side::Team2));
    std::string columns = "Type, Rnd, HomeTeam, AwayTeam";
    SqlParams params{storedKindText(place.kind), place.round, match.homeTeam(), match.awayTeam()};
    // Extends the column list and the parameters together, which keeps each value under its own
    // column.
    auto add = [&](const std::string& stem, const std::string& suffix, const Score& s) {
        columns += ", " + stem + "Goal" + suffix + ", " + stem + "Pt" + suffix + ", " + stem + "Total" + suffix;
        params.emplace_back(s.goals);
        params.emplace_back(s.behinds);
        params.emplace_back(s.total());
    };
    for (int q = 1; q <= 4; ++q) {
        add("HTeam", std::to_string(q), home[static_cast<std::size_t>(q)]);
        add("ATeam", std::to_string(q), away[static_cast<std::size_t>(q)]);
    }
    add("HTeam", "Final", home[0]);
    add("ATeam", "Final", away[0]);
    std::string marks;
    // Numbers one placeholder for each parameter: 4 for the match and 3 for each of 10 scores, so
    // ?1 to ?34.
    for (std::size_t i = 1; i <= params.size(); ++i) marks += (i > 1 ? ", ?" : "?") + std::to_string(i);
    dbs.exec("INSERT INTO " + dbs.data("TeamResults") + " (" + columns + ") VALUES (" + marks + ")", params);
}

}  // namespace quendara
