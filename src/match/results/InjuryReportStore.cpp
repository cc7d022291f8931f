/*
 * Carries what a match added to its players' injury and report lists into the roster records and
 * the season tables. Both functions walk the line-up entries of the two sides and find the roster
 * record by the player's name. List length is the link between the two copies: match entries at or
 * beyond the roster list's length are new. Element 0 is a blank placeholder, so a list of size 1
 * holds nothing to store.
 */
#include "match/results/InjuryReportStore.h"

#include <algorithm>

#include "data/OleDate.h"
#include "data/Random.h"
#include "match/results/ResultDatabases.h"

namespace quendara {

namespace {

constexpr Side kSides[] = {Side::Team1, Side::Team2};

}  // namespace

void seasonInjuries(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                    std::array<TeamListFile, 2>& rosters, Random& random) {
    const std::string table = dbs.data("Injury");
    for (Side side : kSides) {
        TeamListFile& roster = rosters[static_cast<std::size_t>(sideIndex(side))];
        for (int entry = 0; entry < kLineupSlots; ++entry) {
            const PlayerRecord& p = match.team(side).player(entry);
            if (p.injuries.size() <= 1 || p.name.empty()) continue;
            const int index = findPlayerIndex(roster, p.name);
            // An index of 0 or below counts as not found, and nothing is stored for that player.
            if (index <= 0) continue;
            PlayerRecord& r = roster.players[static_cast<std::size_t>(index)];
            if (r.injuries.empty()) r.injuries.emplace_back();  // the blank element 0
            // The match copy was loaded from this record: entries up to
            // here are the same injuries, later ones are the match's.
            const std::size_t known = std::min(r.injuries.size(), p.injuries.size());
            // The start index is read once and the bound is the match list, so the roster list may
            // grow inside the loop. With 3 roster elements and 5 in the match, entries 3 and 4 are
            // new, and known stays 3 for the loop further down.
            for (std::size_t i = r.injuries.size(); i < p.injuries.size(); ++i) {
                const InjuryEntry& e = p.injuries[i];
                // Flare-ups and minor injuries carry -1 and the blood rule -2, or 0 once the
                // player has come back, so this test drops them.
                if (e.injuryLength <= 0) continue;
                r.injuries.push_back(e);
                const PotentialLoss loss = potentialLoss(e.injuryLength);
                // Each stored injury takes its own draw off the potential, from a range chosen by
                // its length, and the result does not end below kPotentialFloor.
                r.potential = std::max(kPotentialFloor, r.potential - random.random(loss.high, loss.low));
                dbs.exec(
                    "INSERT INTO " + table +
                        " (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength, InjuryDate,"
                        " InjuryRecoverDate, InjuryEffect) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                    {storedKindText(place.kind), place.round, p.name, p.team, e.injuryType, e.injuryLength,
                     isoFromOle(e.injuryDate), isoFromOle(e.injuryRecoverDate), static_cast<double>(e.injuryEffect)});
            }
            // An old injury the match replaced by a re-injury ends in the
            // roster and in the table.
            for (std::size_t j = 1; j < known; ++j) {
                InjuryEntry& old = r.injuries[j];
                const InjuryEntry& now = p.injuries[j];
                // The changed effect is the sign of a re-injury: checkPlayer() lowers the old
                // entry's effect and sets its recovery date to the match date. Entries with the
                // same effect in both copies need no update.
                if (old.injuryEffect == now.injuryEffect) continue;
                const std::string oldDate = isoFromOle(old.injuryDate);
                old.injuryEffect = now.injuryEffect;
                old.injuryRecoverDate = now.injuryRecoverDate;
                // The subquery limits the change to one row, even when a player has two injuries
                // of the same type and date.
                dbs.exec("UPDATE " + table +
                             " SET InjuryEffect = 0, InjuryLength = 0, InjuryRecoverDate = ?4"
                             " WHERE rowid = (SELECT rowid FROM " +
                             table + " WHERE PlayerName = ?1 AND InjuryDate = ?2 AND InjuryType = ?3 LIMIT 1)",
                         {p.name, oldDate, old.injuryType, isoFromOle(old.injuryRecoverDate)});
            }
        }
    }
}

// Uses the same length comparison as seasonInjuries(), but without a second pass: reports already
// in the roster are not compared or changed.
void seasonReports(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                   std::array<TeamListFile, 2>& rosters) {
    const std::string table = dbs.data("Report");
    for (Side side : kSides) {
        TeamListFile& roster = rosters[static_cast<std::size_t>(sideIndex(side))];
        const std::string& otherClub = match.club(otherSide(side));
        for (int entry = 0; entry < kLineupSlots; ++entry) {
            const PlayerRecord& p = match.team(side).player(entry);
            if (p.reports.size() <= 1 || p.name.empty()) continue;
            const int index = findPlayerIndex(roster, p.name);
            if (index <= 0) continue;
            PlayerRecord& r = roster.players[static_cast<std::size_t>(index)];
            if (r.reports.empty()) r.reports.emplace_back();
            for (std::size_t i = r.reports.size(); i < p.reports.size(); ++i) {
                const ReportEntry& e = p.reports[i];
                if (e.reportType.empty()) continue;
                ReportEntry pending = e;
                // The -1 is set on a copy, so the match's own entry keeps its weeks; the table row
                // gets 0 weeks beside its 'NA' result.
                pending.reportWeeks = -1;
                r.reports.push_back(pending);
                dbs.exec("INSERT INTO " + table +
                             " (Type, Rnd, PlayerName, TeamName, OppName, OppTeam, ReportType, ReportResult,"
                             " ReportWeeks, reportIndex) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'NA', 0, ?8)",
                         {storedKindText(place.kind), place.round, p.name, p.team, e.oppName, otherClub, e.reportType,
                          e.reportIndex});
            }
        }
    }
}

}  // namespace quendara
