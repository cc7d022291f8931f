#include "support/CareerInvariants.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "career/lists/ListManagement.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerLineups.h"
#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "market/ContractResign.h"
#include "market/ContractRollOver.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "matchday/LineupFiles.h"

namespace quendara::test {

namespace fs = std::filesystem;

namespace {

// The whole list a club may hold, rookies and veterans included.
constexpr int kMaxWholeList = 44;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool hasTable(Database& db, const std::string& table) {
    return db.scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {table}).toInt() > 0;
}

// Players on a draft contract (lower-case name -> club and salary): the
// drafts' fixed salaries, from the drafts whose contracts can still be
// running.
using DraftContracts = std::map<std::string, std::pair<std::string, double>>;

DraftContracts draftContracts(const fs::path& careerRoot, int year) {
    DraftContracts found;
    const auto add = [&](int y, DraftKind kind, double salary) {
        const fs::path file = draftHistoryPath(careerRoot, y, kind);
        if (!fs::exists(file)) return;
        const DraftFile d = readDraftFile(file);
        if (!d.pickedTeams || !d.pickedNames) return;
        for (std::size_t i = 0; i < d.pickedTeams->size() && i < d.pickedNames->size(); ++i) {
            const std::string& name = (*d.pickedNames)[i];
            if (!name.empty() && name != kForfeitPick) found[lower(name)] = {(*d.pickedTeams)[i], salary};
        }
    };
    for (const DraftKind kind : {DraftKind::National, DraftKind::Preseason}) {
        const DraftTerms terms = draftTerms(kind);
        for (int y = year - terms.contract; y <= year; ++y) add(y, kind, terms.salary);
    }
    return found;
}

// This year's national and pre-season draftees, by lower-case name.
std::set<std::string> draftedThisYear(const fs::path& careerRoot, int year) {
    std::set<std::string> names;
    for (const DraftKind kind : {DraftKind::National, DraftKind::Preseason}) {
        const fs::path file = draftHistoryPath(careerRoot, year, kind);
        if (!fs::exists(file)) continue;
        const DraftFile d = readDraftFile(file);
        if (!d.pickedNames) continue;
        for (const std::string& name : *d.pickedNames)
            if (!name.empty() && name != kForfeitPick) names.insert(lower(name));
    }
    return names;
}

// The cap binds only where a club chooses salary: a trade may not take it
// below its cap room, and a re-signing is refused once the last season of
// its contract has the margin committed over the cap, tested before its own
// salary. A contract running past a season was tested against a later one,
// so several of them may take a season well over; but the contracts a club
// chose that end in one season pass the cap by the margin and one more
// salary at most, whether still pending or already running. The drafts'
// salaries come whatever the payroll, and the roll-over takes signed
// contracts as they are.
void checkPayroll(Database& stats, const std::string& club, const DraftContracts& drafted,
                  std::vector<std::string>& faults) {
    const double cap = Settings{}.salaryCap;
    struct Ending {
        double chosen = 0, highest = 0;
    };
    std::map<int, Ending> bySeason;  // seasons left to the contracts' end -> their salaries
    double total = 0;
    const auto add = [&](int seasons, double salary) {
        Ending& e = bySeason[seasons];
        e.chosen += salary;
        e.highest = std::max(e.highest, salary);
    };
    for (RecordSet rs = stats.query("SELECT Name, Contract, Salary, PendingContract, PendingSalary FROM Ratings "
                                    "WHERE Team = ? AND Contract > 0 AND LineupType <> 'ret' AND LineupType <> 'cr'",
                                    {club});
         !rs.eof(); rs.moveNext()) {
        const int contract = rs.getInt("Contract");
        const double salary = rs.isNull("Salary") ? 0 : rs.getDouble("Salary");
        const int pending = rs.isNull("PendingContract") ? 0 : rs.getInt("PendingContract");
        total += salary;
        if (pending > 0) add(contract + pending, rs.isNull("PendingSalary") ? 0 : rs.getDouble("PendingSalary"));
        const auto d = drafted.find(lower(rs.getText("Name")));
        if (d != drafted.end() && lower(d->second.first) == lower(club) && d->second.second == salary) continue;
        add(contract, salary);
    }
    for (const auto& [seasons, e] : bySeason)
        if (e.chosen >= cap + kResignCapMargin + e.highest)
            faults.push_back(club + ": payroll " + std::to_string(static_cast<long long>(total)) +
                             "; its contracts not from the drafts that end with " + std::to_string(seasons) +
                             " seasons left pay " + std::to_string(static_cast<long long>(e.chosen)) +
                             ", over the cap by more than the margin and one salary");
}

// The list rules of the week the career stands in.
struct ListRules {
    // In the Break and Off weeks a club's former veterans stand on its
    // current list: the year end makes every veteran a normal player again,
    // and the Break's nominations (at most two) or the new lists settle it.
    // From the pre-season on the current list holds 38 at most, as the
    // drafts fill it; but the trades count a pick as a player against their
    // 37 signed, so a club that gave picks for players may stand over 38
    // with nobody drafted onto it.
    int currentAllowance = 0;
    bool tradesMayOverfill = false;
    std::set<std::string> drafted;  // this year's national and pre-season draftees
    // Once the year's drafts are held (pre-season to finals, after the first
    // season) the league holds rookies: drafts with no crop leave none.
    bool rookiesDrafted = false;
    // From the pre-season to the finals the lists are settled: each club's
    // line-up files name only its players and its club list every one.
    // Through the break and the off-season a line-up still names players
    // traded or delisted until the new lists write it again.
    bool listsSettled = true;
    // From the roll-over to the new lists a roster file keeps the players
    // whose contracts lapsed (free agents, or rookies not kept, in Ratings),
    // as no match is played; nobody else of another club.
    bool lapsedMayStay = false;
    // The whole list's limit holds from the roll-over: before it, through
    // the break and the off-season, a club may list players whose contracts
    // lapse at it, and only those who stay past it count.
    bool wholeListHeld = true;
};

ListRules listRules(const SeasonRecord& record) {
    const SeasonPhase phase = record.calendar.weekPhases[static_cast<std::size_t>(record.weekIndex)];
    ListRules rules;
    if (phase == SeasonPhase::Break || phase == SeasonPhase::Off) rules.currentAllowance = kMaxVeterans;
    rules.rookiesDrafted = record.seasonNumber > 1 &&
                           (phase == SeasonPhase::Pre || phase == SeasonPhase::Season || phase == SeasonPhase::Finals);
    rules.tradesMayOverfill = rules.rookiesDrafted;
    rules.listsSettled = phase != SeasonPhase::Break && phase != SeasonPhase::Off;
    rules.lapsedMayStay = phase == SeasonPhase::Off;
    return rules;
}

// A non-veteran of the club's current list came from this year's drafts.
bool draftedOnto(Database& stats, const std::string& club, const std::set<std::string>& drafted) {
    for (RecordSet rs = stats.query("SELECT Name FROM Ratings WHERE Team = ? AND Contract > 0 AND LineupType NOT IN "
                                    "('v', 'r', 'cr', 'ret')",
                                    {club});
         !rs.eof(); rs.moveNext())
        if (drafted.contains(lower(rs.getText("Name")))) return true;
    return false;
}

void checkLists(const fs::path& current, const std::vector<std::string>& clubs, const DraftContracts& drafted,
                const ListRules& rules, std::vector<std::string>& faults) {
    Database stats(current / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    for (RecordSet rs = stats.query("SELECT Name, count(*) AS n FROM Ratings GROUP BY Name HAVING count(*) > 1");
         !rs.eof(); rs.moveNext())
        faults.push_back("Ratings holds " + rs.getText("Name") + " " + std::to_string(rs.getInt("n")) + " times");

    const fs::path lists = current / kListsFolder;
    std::map<std::string, std::string> rosterClub;  // lower-case name -> club of the roster file
    int contracted = 0, leagueRookies = 0;
    for (const std::string& club : clubs) {
        RecordSet c = stats.query(
            "SELECT SUM(LineupType <> 'cr' AND LineupType <> 'ret') AS listed, SUM(LineupType = 'v') AS vets, "
            "SUM(LineupType = 'r') AS rooks, SUM(Salary < 0) AS negative, "
            "SUM(LineupType <> 'cr' AND LineupType <> 'ret' AND (Contract >= 2 OR PendingContract > 0)) AS staying "
            "FROM Ratings WHERE Team = ? AND Contract > 0",
            {club});
        const int listed = c.isNull("listed") ? 0 : c.getInt("listed");
        const int vets = c.isNull("vets") ? 0 : c.getInt("vets");
        const int rookies = c.isNull("rooks") ? 0 : c.getInt("rooks");
        const std::string at = club + ": ";
        contracted += listed;
        leagueRookies += rookies;
        const int held = rules.wholeListHeld ? listed : (c.isNull("staying") ? 0 : c.getInt("staying"));
        if (held > kMaxWholeList) faults.push_back(at + std::to_string(held) + " players listed");
        if (listed - vets - rookies > kMaxCurrentList + std::max(0, rules.currentAllowance - vets) &&
            !(rules.tradesMayOverfill && !draftedOnto(stats, club, rules.drafted)))
            faults.push_back(at + std::to_string(listed - vets - rookies) + " on the current list");
        if (vets > kMaxVeterans) faults.push_back(at + std::to_string(vets) + " veterans");
        if (listed < 22) faults.push_back(at + "only " + std::to_string(listed) + " players listed");
        if (!c.isNull("negative") && c.getInt("negative") > 0) faults.push_back(at + "a negative salary");
        checkPayroll(stats, club, drafted, faults);

        // The roster file agrees with Ratings and names nobody another club holds.
        std::set<std::string> roster;
        std::vector<std::string> rosterNames;
        try {
            const TeamListFile file = readTeamList(nullptr, lists, club);
            for (std::size_t i = 1; i < file.players.size(); ++i) {
                const std::string name = file.players[i].name;
                if (name.empty()) continue;
                const auto [it, fresh] = rosterClub.emplace(lower(name), club);
                if (!fresh) faults.push_back(name + " is on the lists of " + it->second + " and " + club);
                roster.insert(lower(name));
                rosterNames.push_back(name);
                RecordSet row = stats.query("SELECT Team, Contract FROM Ratings WHERE Name = ?", {name});
                const bool theClubs = !row.eof() && !row.isNull("Team") && lower(row.getText("Team")) == lower(club);
                const bool lapsed = !row.eof() && (row.isNull("Contract") || row.getInt("Contract") <= 0);
                if (!theClubs && !(rules.lapsedMayStay && lapsed))
                    faults.push_back(at + name + " is in the roster file but not the club's in Ratings");
            }
        } catch (const std::exception& e) {
            faults.push_back(at + "roster file: " + e.what());
            continue;
        }

        // The line-up: 22 different players of the club.
        try {
            const LineupFile lineup = readCurrentLineup(lists, club);
            std::set<std::string> seen;
            for (const std::string& name : lineup.names) {
                if (name.empty()) {
                    faults.push_back(at + "a line-up slot is empty");
                } else if (!seen.insert(lower(name)).second) {
                    faults.push_back(at + name + " twice in the line-up");
                } else if (rules.listsSettled && !roster.contains(lower(name))) {
                    faults.push_back(at + name + " in the line-up is not on the list");
                }
            }
        } catch (const std::exception& e) {
            faults.push_back(at + "line-up: " + e.what());
        }
        // The club's line-up files as a load finds them: none to be made again.
        const std::pair<const char*, std::string> kinds[] = {{"list", clubTextFile(club)},
                                                             {"current22", clubCurrent22File(club)},
                                                             {"default", clubDefaultFile(club)},
                                                             {"changes", clubChangesFile(club)}};
        for (const auto& [kind, file] : kinds) {
            if (auto problem =
                    lineupFileProblem(clubFilePath(lists, club, file), kind, rosterNames, rules.listsSettled))
                faults.push_back(at + file + ": " + *problem);
        }
    }
    if (rules.rookiesDrafted && leagueRookies == 0)
        faults.push_back("no rookies among the league's " + std::to_string(contracted) +
                         " contracted players after the drafts");
}

// One closed season's archives: they open, the ladder adds up, and the
// players' goals and games equal those of the stored results.
void checkArchive(const fs::path& history, int year, std::vector<std::string>& faults) {
    const std::string at = std::to_string(year) + ": ";
    try {
        Database data(history / yearDataDb(year), OpenMode::ReadOnly);
        Database stats(history / yearDb(year), OpenMode::ReadOnly);
        for (Database* db : {&data, &stats}) {
            const std::string ok = db->scalar("PRAGMA quick_check").toText();
            if (ok != "ok") faults.push_back(at + "archive check: " + ok);
        }
        if (!hasTable(data, "LadderNormal")) {
            faults.push_back(at + "no ladder in the archive");
        } else {
            for (RecordSet rs = data.query("SELECT TeamName, Played, Wins, Losses, Draws FROM LadderNormal"); !rs.eof();
                 rs.moveNext())
                if (rs.getInt("Wins") + rs.getInt("Losses") + rs.getInt("Draws") != rs.getInt("Played"))
                    faults.push_back(at + rs.getText("TeamName") +
                                     " wins, losses and draws do not add up to its matches");
            RecordSet sums = data.query(
                "SELECT SUM(\"For\") AS f, SUM(Against) AS a, SUM(Wins) AS w, SUM(Losses) AS l FROM LadderNormal");
            if (sums.getInt("f") != sums.getInt("a"))
                faults.push_back(at + "points for and against differ over the league");
            if (sums.getInt("w") != sums.getInt("l")) faults.push_back(at + "wins and losses differ over the league");
        }
        if (hasTable(data, "TeamResults") && hasTable(stats, "AllPlayerStats")) {
            // Season statistics count the home-and-away rounds and the
            // finals; the ladder the home-and-away rounds alone.
            const int matches = data.scalar("SELECT count(*) FROM TeamResults WHERE Type <> 'Pre'").toInt();
            const int goals = data.scalar(
                                      "SELECT COALESCE(SUM(HTeamGoalFinal + ATeamGoalFinal), 0) FROM TeamResults "
                                      "WHERE Type <> 'Pre'")
                                  .toInt();
            const int rounds = data.scalar("SELECT count(*) FROM TeamResults WHERE Type = 'Season'").toInt();
            if (hasTable(data, "LadderNormal") &&
                data.scalar("SELECT COALESCE(SUM(Played), 0) FROM LadderNormal").toInt() != 2 * rounds)
                faults.push_back(at + "the ladder's matches differ from the results");
            const int playerGoals = stats.scalar("SELECT COALESCE(SUM(goals), 0) FROM AllPlayerStats").toInt();
            const int games = stats.scalar("SELECT COALESCE(SUM(Games), 0) FROM AllPlayerStats").toInt();
            if (playerGoals != goals)
                faults.push_back(at + "players kicked " + std::to_string(playerGoals) + " goals, the results hold " +
                                 std::to_string(goals));
            if (games != 44 * matches)
                faults.push_back(at + std::to_string(games) + " player games for " + std::to_string(matches) +
                                 " matches");
        }
    } catch (const std::exception& e) {
        faults.push_back(at + e.what());
    }
}

// A whole-number column of Ratings holding a decimal: SQLite keeps a whole
// real as an integer there, so a real left is a value with a fraction,
// which the week's reads of the column refuse.
void checkWholeNumbers(const fs::path& current, std::vector<std::string>& faults) {
    Database stats(current / kDataFolder / kSeasonStatsDb, OpenMode::ReadOnly);
    std::vector<std::string> whole;
    for (RecordSet rs = stats.query("SELECT name, type FROM pragma_table_info('Ratings')"); !rs.eof(); rs.moveNext())
        if (lower(rs.getText("type")) == "integer") whole.push_back(rs.getText("name"));
    for (const std::string& column : whole) {
        const std::string c = quoteIdentifier(column);
        const int n =
            stats.scalar("SELECT COUNT(*) FROM Ratings WHERE typeof(" + c + ") NOT IN ('integer', 'null')").toInt();
        if (n > 0)
            faults.push_back("Ratings: " + std::to_string(n) + " rows hold a value that is not a whole number in " +
                             column);
    }
}

}  // namespace

std::vector<std::string> checkCareerInvariants(const fs::path& careerRoot) {
    std::vector<std::string> faults;
    try {
        const SeasonRecord record = readSeasonRecord(seasonRecordPath(careerRoot));
        ListRules rules = listRules(record);
        if (rules.tradesMayOverfill) rules.drafted = draftedThisYear(careerRoot, record.year);
        if (!rules.listsSettled) rules.wholeListHeld = contractsRolledOver(careerRoot / kCurrentFolder, record.year);
        checkLists(careerRoot / kCurrentFolder, leagueClubs(), draftContracts(careerRoot, record.year), rules, faults);
        checkWholeNumbers(careerRoot / kCurrentFolder, faults);
        for (int year = record.year - record.seasonNumber + 1; year < record.year; ++year)
            checkArchive(careerRoot / kHistoryFolder, year, faults);
    } catch (const std::exception& e) {
        faults.push_back(e.what());
    }
    return faults;
}

}  // namespace quendara::test
