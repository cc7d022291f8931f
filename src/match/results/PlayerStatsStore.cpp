/*
 * Writes a finished match into the statistics tables and updates the roster copies passed in.
 * storeGameStats makes two passes over both line-ups: the first adds a game row per player and
 * draws growth, the second adds form, totals and development points for players found on their
 * club's list. Pre-season matches get game rows, growth and development points but no form, totals
 * or coach results. The result is held from team 1's view and turned round for team 2.
 */
#include "match/results/PlayerStatsStore.h"

#include "data/GameError.h"
#include "data/records/RatingsTable.h"
#include "match/results/PlayerChanges.h"
#include "match/results/ResultDatabases.h"
#include "match/results/ResultRatings.h"

namespace quendara {

namespace {

constexpr Side kSides[] = {Side::Team1, Side::Team2};

int sideResult(int result, Side side) { return side == Side::Team1 ? result : -result; }

// A game's figures in the order both the game row and the totals take them.
SqlParams gameFigures(const PlayerRecord& p) {
    // Figures held as floats are cut to whole numbers, and disposals are the sum of the cut kicks
    // and handballs, so the stored columns add up. The order of these 15 values is bound to the
    // parameter numbers in both SQL texts below; a change here must be made in both.
    const auto i = [](float v) { return static_cast<std::int64_t>(v); };
    return {p.gameTime, i(p.kicks),   i(p.marks),   i(p.hballs),  i(p.kicks) + i(p.hballs),
            i(p.goals), i(p.behinds), i(p.hitOuts), i(p.tackles), p.rbnd,
            p.ins50,    p.clear,      p.cLng,       i(p.freeF),   i(p.freeA)};
}

void addGameRow(ResultDatabases& dbs, const PlayerRecord& p, const MatchPlace& place, const std::string& club,
                const std::string& opponent) {
    // Each player has a table of his own, which must exist before the INSERT naming it is
    // prepared.
    dbs.ensurePlayerTable(p.name);
    SqlParams row{storedKindText(place.kind), club, place.seasonYear, place.round, opponent};
    const SqlParams figures = gameFigures(p);
    // Five match columns and 15 figures fill ?1 to ?20.
    row.insert(row.end(), figures.begin(), figures.end());
    // Prepared once per player while the results connection stays open.
    dbs.statement("INSERT INTO " + dbs.stats(p.name) +
                  " (Type, Team, Year, Rnd, Opp, GameTime, Kicks, Marks, HBalls, Disp, Goals, Pts, HO, Tack,"
                  " Rbnd, Ins50, Clear, Clng, FreeF, FreeA)"
                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18,"
                  " ?19, ?20)")
        .run(row);
}

// The additions both totals rows share, after the row's rowid.
SqlParams totals(const PlayerRecord& p, int result) {
    SqlParams t = gameFigures(p);
    t.emplace_back(result > 0 ? 1 : 0);
    t.emplace_back(result < 0 ? 1 : 0);
    return t;
}

// ?19 is left free for the one extra column a caller may append: the odds for the season, the
// debut year for the career.
constexpr std::string_view kAddTotals =
    "Games = Games + 1, gametime = gametime + ?2, kicks = kicks + ?3, marks = marks + ?4, hballs = hballs + ?5,"
    " disp = disp + ?6, goals = goals + ?7, Pts = Pts + ?8, ho = ho + ?9, tack = tack + ?10,"
    " Rebnd = Rebnd + ?11, Ins50 = Ins50 + ?12, clear = clear + ?13, CLng = CLng + ?14, FreeF = FreeF + ?15,"
    " FreeA = FreeA + ?16, win = win + ?17, loss = loss + ?18";

[[noreturn]] void missingRow(const std::string& table, const std::string& name) {
    throw GameError("No row for \"" + name + "\" in " + table + ".");
}

void addSeasonTotals(ResultDatabases& dbs, const PlayerRecord& match, double step, int result) {
    const std::string table = dbs.stats("AllPlayerStats");
    RecordSet row =
        dbs.statement("SELECT rowid, \"Vorlane Odds\" FROM " + table + " WHERE Name = ?1 LIMIT 1").query({match.name});
    if (row.eof()) missingRow("the season's AllPlayerStats", match.name);
    // Missing odds count as 0 and stay 0, since nextMedalOdds only divides them.
    const double odds = row.isNull("Vorlane Odds") ? 0 : row.getDouble("Vorlane Odds");
    SqlParams params = totals(match, result);
    params.insert(params.begin(), row.getInt64("rowid"));
    params.push_back(nextMedalOdds(odds, step));
    dbs.statement("UPDATE " + table + " SET " + std::string(kAddTotals) + ", \"Vorlane Odds\" = ?19 WHERE rowid = ?1")
        .run(params);
}

// True on his first senior match of the career.
bool addCareerTotals(ResultDatabases& dbs, const PlayerRecord& match, int year, int result) {
    const std::string table = dbs.history("AllPlayerStats");
    RecordSet row = dbs.statement("SELECT rowid, Games FROM " + table + " WHERE Name = ?1 LIMIT 1").query({match.name});
    if (row.eof()) missingRow("the career's AllPlayerStats", match.name);
    // Has to be read before the update below raises Games; afterwards a first match could no
    // longer be told from a second.
    const bool debut = row.isNull("Games") || row.getInt("Games") == 0;
    SqlParams params = totals(match, result);
    params.insert(params.begin(), row.getInt64("rowid"));
    std::string sql = "UPDATE " + table + " SET " + std::string(kAddTotals);
    // The year is bound only when the text contains ?19, so the parameters match the statement in
    // both cases.
    if (debut) {
        params.push_back(year);
        sql += ", Debut = ?19";
    }
    dbs.statement(sql + " WHERE rowid = ?1").run(params);
    return debut;
}

// Writes the roster copy's points back, not the match record's, so addPlimPoints must have run
// first. An update that changes no row is an error.
void writePlim(ResultDatabases& dbs, const PlayerRecord& p) {
    const int changed =
        dbs.statement(resultratings::updatePlimSql(dbs.stats(ratings::kPlimTable))).run(resultratings::plimParams(p));
    if (changed == 0) missingRow(std::string(ratings::kPlimTable), p.name);
}

void storeCoachResults(ResultDatabases& dbs, const MatchState& match, SeasonPhase phase, int result) {
    // A drawn match changes no coach row, and neither does a phase other than season or finals.
    if (result == 0) return;
    std::string_view won;
    std::string_view lost;
    if (phase == SeasonPhase::Season) {
        won = "WinsNormal";
        lost = "LossesNormal";
    } else if (phase == SeasonPhase::Finals) {
        won = "WinsFinals";
        lost = "LossesFinals";
    } else {
        return;
    }
    // The home club is found by its team column, the away club by its name.
    const std::pair<Side, std::string_view> rows[] = {{Side::Team1, "team"}, {Side::Team2, "Name"}};
    for (const auto& [side, key] : rows) {
        // Each club reads the result from its own side: with a result of 1 the home club's win
        // column and the away club's loss column go up by one.
        const std::string_view column = sideResult(result, side) > 0 ? won : lost;
        const std::string& club = match.club(side);
        const int changed = dbs.exec("UPDATE " + dbs.stats("AllCoachStats") + " SET " + quoteIdentifier(column) +
                                         " = " + quoteIdentifier(column) + " + 1 WHERE rowid = (SELECT rowid FROM " +
                                         dbs.stats("AllCoachStats") + " WHERE " + std::string(key) + " = ?1 LIMIT 1)",
                                     {club});
        if (changed == 0) missingRow("AllCoachStats", club);
    }
}

}  // namespace

int matchResult(const MatchState& match) {
    const int home = match.team(Side::Team1).score.total();
    const int away = match.team(Side::Team2).score.total();
    return home > away ? 1 : home < away ? -1 : 0;
}

// The rosters are changed in place. A missing totals row throws partway through, and no
// transaction is opened here, so undoing the rows already written is up to the caller.
void storeGameStats(ResultDatabases& dbs, const MatchState& match, const MatchPlace& place,
                    std::array<TeamListFile, 2>& rosters, Random& random) {
    const int result = matchResult(match);
    const bool senior = place.kind != StoredKind::Pre;

    // Game rows and potential growth.
    for (Side side : kSides) {
        const TeamState& team = match.team(side);
        TeamListFile& roster = rosters[static_cast<std::size_t>(sideIndex(side))];
        const std::string& opponent = match.club(otherSide(side));
        for (int entry = 0; entry < kLineupSlots; ++entry) {
            const PlayerRecord& p = team.player(entry);
            if (p.name.empty()) continue;
            addGameRow(dbs, p, place, match.club(side), opponent);
            const int index = findPlayerIndex(roster, p.name);
            // Index 0 or below counts as not on the list. Such a player draws no random number, so
            // the lists also affect the sequence of the draws.
            if (index > 0) growPotential(roster.players[static_cast<std::size_t>(index)], place.seasonYear, random);
        }
    }

    // Form, totals, debut and development points.
    for (Side side : kSides) {
        const TeamState& team = match.team(side);
        TeamListFile& roster = rosters[static_cast<std::size_t>(sideIndex(side))];
        const int clubResult = sideResult(result, side);
        for (int entry = 0; entry < kLineupSlots; ++entry) {
            const PlayerRecord& p = team.player(entry);
            if (p.name.empty()) continue;
            const int index = findPlayerIndex(roster, p.name);
            if (index <= 0) continue;  // named but not on his club's list: his game row only
            PlayerRecord& r = roster.players[static_cast<std::size_t>(index)];
            if (senior) {
                // One step serves both the roster's form and the medal odds in the season totals,
                // so the two follow the same judgement of the match.
                const double step = enterSeasonForm(matchFormPoints(p), place.quarterLength);
                r.seasonForm = nextSeasonForm(r.seasonForm, step);
                addSeasonTotals(dbs, p, step, clubResult);
                // The debut year also goes into the season's ratings table, on the first senior
                // match only.
                if (addCareerTotals(dbs, p, place.seasonYear, clubResult)) {
                    dbs.statement(resultratings::setDebutSql(dbs.stats(ratings::kTable)))
                        .run({p.name, place.seasonYear});
                }
            }
            // Outside the senior block because pre-season minutes count too, at the rate
            // addPlimPoints sets for the kind.
            addPlimPoints(r, p, place.kind);
            writePlim(dbs, r);
        }
    }

    // Runs once per match, after the players, and takes the result from team 1's view.
    if (senior) storeCoachResults(dbs, match, place.seasonPhase, result);
}

}  // namespace quendara
