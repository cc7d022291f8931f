/*
 * Adds one match result to the ladder table, one club at a time. seasonLadder() checks the round,
 * reads both clubs' positions before either row changes, then calls addClub() from each club's
 * side with the two scores exchanged.
 */
#include "match/results/LadderUpdate.h"

#include "data/GameError.h"
#include "data/schema/CareerSchemas.h"
#include "match/results/ResultDatabases.h"

namespace quendara {

namespace {

// Ladder position of a club as last numbered (rows ordered by LastRound);
// 0 when it has no row. The name is matched as the row's own lookup does,
// by the column's collation, so "Sea Eagles" finds "Sea Eagles".
int position(ResultDatabases& dbs, const std::string& club) {
    // Fetches the whole table with a match flag instead of filtering by name, because the position
    // is the count of rows up to the hit.
    RecordSet rows =
        dbs.query("SELECT TeamName = ?1 AS Hit FROM " + dbs.data("LadderNormal") + " ORDER BY LastRound", {club});
    int n = 0;
    for (; !rows.eof(); rows.moveNext()) {
        ++n;
        if (rows.getInt("Hit") != 0) return n;
    }
    return 0;
}

// Builds one UPDATE from the parts that apply, then refreshes the percentage. A 90 to 80 home win
// in round 5 over the third-placed club sets the round column to 1 and adds 4 points, and one each
// to Wins, HomeW, Under12W and Top8W.
void addClub(ResultDatabases& dbs, const std::string& club, int own, int opp, bool home, int oppPosition, int round) {
    const int margin = own > opp ? own - opp : opp - own;
    const bool win = own > opp;
    const bool draw = own == opp;
    std::string set = "Played = Played + 1, \"For\" = \"For\" + ?2, Against = Against + ?3";
    set += ", " + quoteIdentifier(schema::ladderRoundColumn(round)) + " = " + (win ? "1" : draw ? "2" : "0");
    if (draw) {
        set += ", Draws = Draws + 1, Points = Points + 2";
    } else {
        const char* wl = win ? "W" : "L";
        set += win ? ", Wins = Wins + 1, Points = Points + 4" : ", Losses = Losses + 1";
        const std::string venue = std::string(home ? "Home" : "Away") + wl;
        set += ", " + venue + " = " + venue + " + 1";
        // Draws are handled above, so this covers margins of 1 to 12; the branch below starts at
        // 60, and 13 to 59 count in neither.
        if (margin < 13) {
            set += std::string(", Under12") + wl + " = Under12" + wl + " + 1";
        } else if (margin > 59) {
            set += std::string(", Over60") + wl + " = Over60" + wl + " + 1";
        }
        // Position 0 means the opponent has no row, hence the lower bound; round 1 results do not
        // count towards the top-eight record.
        if (oppPosition >= 1 && oppPosition <= 8 && round > 1) {
            set += std::string(", Top8") + wl + " = Top8" + wl + " + 1";
        }
    }
    const std::string table = dbs.data("LadderNormal");
    const int changed = dbs.exec("UPDATE " + table + " SET " + set + " WHERE rowid = (SELECT rowid FROM " + table +
                                     " WHERE TeamName = ?1 LIMIT 1)",
                                 {club, own, opp});
    if (changed == 0) throw GameError("The ladder has no row for \"" + club + "\".");
    // A separate statement, because assignments within one UPDATE read the old column values and
    // would miss this match. The cast avoids integer division: 190 for and 200 against give 95,
    // not 0.
    dbs.exec("UPDATE " + table +
                 " SET Percentage = CASE WHEN Against > 0 THEN CAST(\"For\" AS REAL) / Against * 100 ELSE 0 END"
                 " WHERE TeamName = ?1",
             {club});
}

}  // namespace

void seasonLadder(ResultDatabases& dbs, const LadderMatch& m) {
    if (m.round < 1 || m.round > schema::kLadderRounds) {
        throw GameError("The ladder has no column for round " + std::to_string(m.round) + ".");
    }
    const int homePosition = position(dbs, m.homeTeam);
    const int awayPosition = position(dbs, m.awayTeam);
    addClub(dbs, m.homeTeam, m.homeTotal, m.awayTotal, true, awayPosition, m.round);
    addClub(dbs, m.awayTeam, m.awayTotal, m.homeTotal, false, homePosition, m.round);
}

}  // namespace quendara
