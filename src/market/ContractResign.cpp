/*
 * Records re-signings for the user and for the computer clubs, and works out whether a player
 * accepts one. Both paths meet in signWith, which updates the player's Ratings row and his record
 * in an in-memory roster. A single signing then writes its files at once through signNow, while
 * ai_contracts with a turn set gathers the files of every club and writes them after one shared
 * commit. The database is changed before the files, so a player who already has a pending contract
 * there marks a signing whose files may still need finishing.
 */
#include "market/ContractResign.h"

#include <algorithm>
#include <optional>

#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/TeamList.h"
#include "market/ContractFinance.h"
#include "market/ContractValue.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

fs::path dataDb(const fs::path& careerFolder, std::string_view name) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), name);
}

// None means the player has no Ratings row or no roster record, and nothing was changed. Redone
// means his pending contract was already stored, so only the roster record was updated. Signed
// means a new contract was stored.
enum class Signing { None, Redone, Signed };

// Signs on a seasonStats connection that has seasonData attached as "sd"
// when `log` is set. The player's record in `list` (the club's roster) is
// brought in line; writing it, and the club's re-sign order, is the
// caller's.
Signing signWith(Database& stats, const ContractWeek& setup, TeamListFile& list, const std::string& name, int endYear,
                 std::int32_t salary, const std::optional<ResignEntry>& log) {
    // Both lookups come before any change, so a None result leaves the database and the list as
    // they were. Index 0 is findPlayerIndex's answer for a name that is not in the list.
    const std::optional<marketratings::ContractYears> row = marketratings::contractOf(stats, name);
    if (!row) return Signing::None;
    const int contract = row->contract;
    const int storedPending = row->pendingContract;
    const int at = findPlayerIndex(list, name);
    if (at == 0) return Signing::None;
    PlayerRecord& player = list.players[static_cast<std::size_t>(at)];

    const bool redone = storedPending > 0;
    if (redone) {
        // Signed before a stop: finish the files, sign and log nothing.
        player.pendingContract = static_cast<std::int16_t>(storedPending);
        player.pendingSalary = row->pendingSalary;
    } else {
        const int baseYear = contractBaseYear(setup.week.phase, setup.week.seasonYear, setup.week.rolledOver);
        // The pending years start after the current contract runs out. With one season left and an
        // end year of baseYear + 3, this gives 3 - 1 + 1 = 3 pending years. contractTalk counts
        // back the same way: baseYear + (1 + 3) - 1 is again baseYear + 3.
        player.pendingContract = static_cast<std::int16_t>(endYear - baseYear - contract + 1);
        player.pendingSalary = salary;
        // The Ratings change and the log row commit together, so a stored pending contract always
        // has its log row when one was asked for. That is why the redone branch can skip the log
        // without losing an entry.
        Transaction t = stats.transaction();
        marketratings::setPendingContract(stats, name, static_cast<double>(salary),
                                          static_cast<int>(player.pendingContract));
        if (log)
            stats.exec("INSERT INTO sd.Resign_log (Type, Rnd, PlayerName, Team, Summary) VALUES (?, ?, ?, ?, ?)",
                       {std::string(seasonPhaseName(setup.week.phase)), setup.week.currentRound, log->name, log->team,
                        log->text});
        t.commit();
    }
    // Set on the redone path as well, because the roster file may still hold the mood from before
    // the signing.
    player.mood = kMoodWaitingForContract;
    return redone ? Signing::Redone : Signing::Signed;
}

// One signing stored at once: its rows, then the roster and the order.
Signing signNow(Database& stats, const ContractWeek& setup, const std::string& club, const std::string& name,
                int endYear, std::int32_t salary, const std::optional<ResignEntry>& log) {
    TeamListFile list = readTeamList(setup.store, setup.rosterFolder, club);
    const Signing s = signWith(stats, setup, list, name, endYear, salary, log);
    if (s == Signing::None) return s;
    writeTeamList(setup.store, setup.rosterFolder, club, list);
    if (setup.dropFromPriority) setup.dropFromPriority(club, name);
    return s;
}

}  // namespace

int calcResignChance(int contractValue, double payroll, int length, double salaryCap, double resignAcceptScale) {
    // The cap is a hard stop, not a gradual penalty: at exactly kResignCapMargin over it the base
    // is already 0, and so is the chance for that length.
    const double base = capRoom(salaryCap, payroll) <= -kResignCapMargin ? 0 : cint(0.6 * contractValue);
    // Indexed by length, so entry 0 is only a filler; two years is the favourite. A contract value
    // of 150 gives a base of 90, and with a scale of 0.2 a two-year offer comes to 90 * 1 * 0.2 =
    // 18. Lengths outside 1 to 5 get factor 0.
    static constexpr double factors[] = {0, 0.8, 1, 0.9, 0.7, 0.5};
    const double factor = length >= 1 && length <= 5 ? factors[length] : 0;
    return cint(resignAcceptScale * (base * factor));
}

// Entry 0 of the array is never read. Chances of 5, 7, 7, 0 and 3 for lengths 1 to 5 give the
// order 2, 3, 1, 5; the stable sort is what keeps 2 ahead of 3.
std::vector<int> lengthsByChance(const std::array<int, 6>& chanceByLength) {
    std::vector<int> lengths;
    for (int u = 1; u <= 5; ++u)
        if (chanceByLength[u] > 0) lengths.push_back(u);
    std::stable_sort(lengths.begin(), lengths.end(),
                     [&](int a, int b) { return chanceByLength[a] > chanceByLength[b]; });
    return lengths;
}

std::string resignText(int years, std::int32_t salary) {
    return "Years: " + std::to_string(years) + " Salary/Yr: " + std::to_string(salary);
}

void sortByTeam(std::vector<ResignEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ResignEntry& a, const ResignEntry& b) { return a.team < b.team; });
}

bool signPlayer(const ContractWeek& setup, const std::string& club, const std::string& name, int endYear,
                std::int32_t salary, const std::optional<ResignEntry>& log) {
    Database stats(setup.store, dataDb(setup.careerFolder, kSeasonStatsDb));
    // Needed before signing with a log, since signWith inserts into sd.Resign_log on this same
    // connection.
    if (log) stats.exec("ATTACH DATABASE ?1 AS sd", {dataDb(setup.careerFolder, kSeasonDataDb).string()});
    // False covers both a redone signing and a player who was not found; callers cannot tell the
    // two apart from the result.
    return signNow(stats, setup, club, name, endYear, salary, log) == Signing::Signed;
}

std::vector<ResignEntry> ai_contracts(const ContractWeek& setup, Random& random,
                                      const std::function<void(int, int)>& progress) {
    std::vector<ResignEntry> signings;
    Database stats(setup.store, dataDb(setup.careerFolder, kSeasonStatsDb));
    stats.exec("ATTACH DATABASE ?1 AS sd", {dataDb(setup.careerFolder, kSeasonDataDb).string()});
    const LastSeasonGames lastSeason = LastSeasonGames::load(setup.careerRoot, setup.gameFolder, setup.week.seasonYear,
                                                             setup.week.startYear, setup.store);
    const int baseYear = contractBaseYear(setup.week.phase, setup.week.seasonYear, setup.week.rolledOver);
    const int clubs = static_cast<int>(setup.teamNames.size());
    // As one unit, the turn's signings share one transaction and one batch
    // of files.
    const ContractTurn* turn = setup.turn ? &*setup.turn : nullptr;
    // A turn that was already committed gives an empty result here, although its signings exist;
    // weekResignings reads them back from the log.
    if (turn && turn->done(stats)) return signings;
    std::optional<Transaction> work;
    if (turn) work.emplace(stats.transaction());
    std::vector<FileToWrite> files;

    for (int i = 0; i < clubs; ++i) {
        const std::string& club = setup.teamNames[i];
        // Called before the skip below, so skipped clubs count towards the progress too.
        if (progress) progress(i, clubs);
        if (club.empty() || (club == setup.userClub && !setup.simRestOfWeek)) continue;

        // Read once: nothing is written between the demands and the walk below.
        const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(setup.store, setup.rosterFolder, club);
        const TeamListFile& list = *shared;
        const std::vector<ContractDemand> demands = getContractInfo(stats, list, club, setup.week, lastSeason);
        Payroll payroll = calcFinance(stats, club);
        const std::vector<std::string> order = setup.resignOrder ? setup.resignOrder(club) : std::vector<std::string>{};
        // Copied at the turn's first signing: most clubs sign nobody most weeks.
        std::optional<TeamListFile> changed;
        std::vector<std::string> signedNames;

        for (const ContractDemand& demand : demands) {
            const PlayerRecord* found = findListPlayer(list, demand.playerName);
            // Only moods up to 2 negotiate, the same limit contractTalk applies to the user's
            // players. This also passes over those already waiting on a new contract.
            if (found == nullptr || found->name.empty() || found->mood > 2) continue;
            const PlayerRecord& player = *found;
            const int value = calcContractValue(player.overall, player.potential, player.mood, player.lineupType,
                                                setup.rookieListFactor);
            // Lengths without an asking salary keep chance 0, so lengthsByChance drops them. The
            // payroll looked at is that of the season the new contract would end in, hence u + 1:
            // a five-year offer reads byYear[6].
            std::array<int, 6> chance{};
            for (int u = 1; u <= 5; ++u)
                if (demand.askingSalary[u] > 0)
                    chance[u] =
                        calcResignChance(value, payroll.byYear[u + 1], u, setup.salaryCap, setup.resignAcceptScale);
            for (const int u : lengthsByChance(chance)) {
                // The roll must fall below the chance: with a chance of 18, a roll of 17 accepts
                // and 18 refuses. A refusal moves on to the player's next best length, with a new
                // roll.
                if (random.random(100, 1) >= chance[u]) continue;
                // Counted again for each acceptance, so that signings made earlier in this loop
                // use up places.
                const int signedNext = countListPlayers(stats, club, false);
                // The search starts after the blank entry 0; the min keeps the start inside an
                // empty order. A player who is not in the order gets position 0.
                const auto at =
                    std::find(order.begin() + std::min<std::size_t>(1, order.size()), order.end(), demand.playerName);
                const int position = at == order.end() ? 0 : static_cast<int>(at - order.begin());
                // With 30 players signed for next season, 36 - 30 leaves 6, so positions up to 5
                // pass and position 6 is turned down. Position 0 passes as long as fewer than 36
                // are signed.
                if (position < kResignLimit - signedNext) {
                    const std::int32_t salary = demand.askingSalary[u];
                    ResignEntry entry{demand.playerName, club, resignText(u, salary)};
                    Signing s = Signing::None;
                    if (turn) {
                        if (!changed) changed = list;
                        // Changes go to the club's copy, never to the shared list, which other
                        // readers may hold. Several signings of one club build up in the same copy
                        // and become one file.
                        s = signWith(stats, setup, *changed, demand.playerName, baseYear + u, salary, entry);
                        if (s != Signing::None) signedNames.push_back(demand.playerName);
                    } else {
                        s = signNow(stats, setup, club, demand.playerName, baseYear + u, salary, entry);
                    }
                    // A redone signing is left out of the summary because it was logged when first
                    // stored. After a new one the payroll is worked out again, so the next
                    // player's chances take this salary into account.
                    if (s == Signing::Signed) {
                        signings.push_back(std::move(entry));
                        payroll = calcFinance(stats, club);
                    }
                }
                // An accepted length ends the player's talks even if the list limit refused him;
                // no other length is tried.
                break;
            }
        }
        if (!signedNames.empty()) {
            const fs::path listFile = teamListPath(setup.rosterFolder, club);
            files.push_back({listFile, encodeTeamListFor(setup.store, listFile, std::move(*changed))});
            files.push_back(turn->priorityWithout(club, signedNames));
        }
    }
    // A turn that signed nobody changed nothing: it needs no commit, and
    // run again after a stop it is as new.
    if (turn && !files.empty()) {
        // The order matters. Listing the files inside the transaction means a stop before the
        // commit leaves neither signings nor list, while a stop after it leaves a list from which
        // the files can still be written.
        turn->list(stats, files);
        work->commit();
        turn->write(stats);
    }
    return signings;
}

std::vector<ResignEntry> weekResignings(const fs::path& careerFolder, SeasonPhase phase, int round) {
    std::vector<ResignEntry> rows;
    // The phase name and round must match what signWith stored in Type and Rnd. Sorting by rowid
    // returns the rows in the order they were inserted.
    Database db(dataDb(careerFolder, kSeasonDataDb), OpenMode::ReadOnly);
    for (RecordSet rs = db.query("SELECT PlayerName, Team, Summary FROM Resign_log WHERE Type = ? AND Rnd = ? "
                                 "ORDER BY rowid",
                                 {std::string(seasonPhaseName(phase)), round});
         !rs.eof(); rs.moveNext())
        rows.push_back({rs.value(0).toText(), rs.value(1).toText(), rs.value(2).toText()});
    return rows;
}

}  // namespace quendara
