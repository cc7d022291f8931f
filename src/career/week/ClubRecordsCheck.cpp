#include "career/week/ClubRecordsCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/week/WeekRatings.h"
#include "career/week/WeekTasks.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/UserClub.h"
#include "data/db/Database.h"
#include "data/records/ClubRecordFile.h"
#include "market/ContractRollOver.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Fewest players of another club a record must name before it is taken
// for that club's: a leader or two traded away is no sign.
constexpr int kOtherClubsNames = 3;

std::string text(int v) { return std::to_string(v); }

SeasonPhase phaseOf(const SeasonRecord& record) {
    const auto w = static_cast<std::size_t>(record.weekIndex);
    return w < record.calendar.weekPhases.size() ? record.calendar.weekPhases[w] : SeasonPhase::None;
}

// Every player a club record names.
std::vector<std::string> namedPlayers(const ClubRecord& club) {
    std::vector<std::string> names{club.captain};
    names.insert(names.end(), club.viceCaptains.begin(), club.viceCaptains.end());
    for (const auto& slot : club.bfVotes) names.insert(names.end(), slot.begin(), slot.end());
    if (club.resignPriority) names.insert(names.end(), club.resignPriority->begin(), club.resignPriority->end());
    if (club.levelUps.names) names.insert(names.end(), club.levelUps.names->begin(), club.levelUps.names->end());
    return names;
}

// Another club's record copied over this one: its level-up log is of
// another club, or most players it names are another club's.
std::optional<std::string> anotherClubs(const ClubRecord& record, const std::string& club, const fs::path& file,
                                        const std::map<std::string, weekratings::ClubNowAndAtStart>& places) {
    const std::string own = lowerAscii(club);
    if (record.levelUps.teams)
        for (const std::string& team : *record.levelUps.teams)
            if (!team.empty() && lowerAscii(team) != own)
                return "The club record " + file.string() + " is another club's: its log of level-ups is of " + team +
                       ".";
    int ours = 0;
    std::map<std::string, int> others;
    for (const std::string& name : namedPlayers(record)) {
        const auto place = places.find(lowerAscii(name));
        if (name.empty() || place == places.end()) continue;
        if (lowerAscii(place->second.club) == own || lowerAscii(place->second.startClub) == own) {
            ++ours;
        } else {
            ++others[place->second.club];
        }
    }
    for (const auto& [other, n] : others)
        if (n >= kOtherClubsNames && n > ours)
            return "The club record " + file.string() + " is another club's: it names " + text(n) + " players of " +
                   other + " and " + text(ours) + " of " + club + ".";
    return std::nullopt;
}

// From the roll-over to the pre-season a club's re-signing order, made
// again by the roll-over, names only players of the club: one it names
// whom the roll-over took off the club is in an order older than it.
std::optional<std::string> resignOrderAfterRollOver(
    const ClubRecord& record, const std::string& club, const fs::path& file,
    const std::map<std::string, weekratings::ClubNowAndAtStart>& places) {
    if (!record.resignPriority) return std::nullopt;
    for (const std::string& name : *record.resignPriority) {
        const auto place = places.find(lowerAscii(name));
        if (name.empty() || place == places.end() || lowerAscii(place->second.club) == lowerAscii(club)) continue;
        return "The club record " + file.string() +
               " is older than the year's roll-over of contracts: its re-signing order holds " + name +
               ", whom the career lists at " + place->second.club + ". It was replaced by an older copy.";
    }
    return std::nullopt;
}

// Whether the season record has counted the step of the roll-over: the
// re-signing orders are made again within that step, so until it is
// counted (a kill just past the roll-over's commit) they are the old ones.
bool rollOverCounted(const SeasonRecord& record) {
    const auto& events = record.calendar.weekEvents;
    for (std::size_t w = 1; w < events.size(); ++w) {
        if (events[w] != kLastSigningWeek) continue;
        const auto here = static_cast<std::size_t>(record.weekIndex);
        if (here != w) return here > w;
        const WeekKind kind{record.calendar.weekPhases[w], events[w], record.calendar.weekRounds[w]};
        const std::vector<Task> tasks = weekTasks(kind);
        const auto at = std::find(tasks.begin(), tasks.end(), Task::PlayerContracts);
        return at != tasks.end() && record.taskStep > at - tasks.begin();
    }
    return false;
}

// The season rounds each club's results are stored for, by the club's
// name in lower case.
using RoundsPlayed = std::set<std::pair<std::string, int>>;

RoundsPlayed roundsPlayed(Database& seasonData) {
    RoundsPlayed played;
    for (RecordSet r = seasonData.query("SELECT Rnd, HomeTeam, AwayTeam FROM TeamResults WHERE Type = 'Season'");
         !r.eof(); r.moveNext())
        for (const char* side : {"HomeTeam", "AwayTeam"}) played.insert({lowerAscii(r.getText(side)), r.getInt("Rnd")});
    return played;
}

// The club's nominations of each season round, there where its result is.
std::optional<std::string> nominationsAgainstResults(const ClubRecord& record, const std::string& club,
                                                     const fs::path& file, const RoundsPlayed& played,
                                                     const fs::path& dataFile) {
    for (int r = 1; r <= kNominationRounds; ++r) {
        const bool nominated = !record.bfVotes[0][static_cast<std::size_t>(r - 1)].empty();
        const bool stored = played.contains({lowerAscii(club), r});
        if (stored && !nominated)
            return "The club record " + file.string() +
                   " is behind the results: it lacks the nominations of season round " + text(r) +
                   ", whose result of " + club + " " + dataFile.filename().string() +
                   " stores. It was replaced by an older copy.";
        if (nominated && !stored)
            return "The career's database " + dataFile.string() +
                   " is behind the club records: it lacks the result of " + club + " in season round " + text(r) +
                   ", whose nominations " + file.filename().string() +
                   " of the club holds. It was emptied or replaced by an older copy.";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> checkClubRecordsAgainstCareer(const fs::path& careerRoot, const SeasonRecord& record) {
    const fs::path data = careerRoot / kCurrentFolder / kDataFolder;
    const fs::path lists = careerRoot / kCurrentFolder / kListsFolder;
    const fs::path dataFile = pathNoCase(data, kSeasonDataDb);
    Database stats(pathNoCase(data, kSeasonStatsDb), OpenMode::ReadOnly);
    Database seasonData(dataFile, OpenMode::ReadOnly);
    std::map<std::string, weekratings::ClubNowAndAtStart> places;
    for (weekratings::ClubNowAndAtStart& p : weekratings::clubsNowAndAtStart(stats))
        places.emplace(lowerAscii(p.name), std::move(p));
    const RoundsPlayed played = roundsPlayed(seasonData);
    // The new lists empty the results and then the nominations, in two of
    // their steps.
    const bool jobsWait = record.reservedInteger != 0;
    const bool rolledOver = phaseOf(record) == SeasonPhase::Off && rollOverCounted(record) &&
                            contractsRolledOver(careerRoot / kCurrentFolder, record.year);
    for (const std::string& club : *record.teamNames) {
        if (club.empty()) continue;
        const fs::path file = clubRecordPath(lists, club);
        const ClubRecord read = readClubRecord(file);
        if (auto problem = anotherClubs(read, club, file, places)) return problem;
        if (jobsWait) continue;
        if (rolledOver) {
            if (auto problem = resignOrderAfterRollOver(read, club, file, places)) return problem;
        }
        if (auto problem = nominationsAgainstResults(read, club, file, played, dataFile)) return problem;
    }
    return std::nullopt;
}

namespace {

// What a club's senior results of the season add to the coach's counters
// of goals (item 1), quarters won (item 2) and wins (item 3).
std::array<int, 3> coachCounts(Database& seasonData, const std::string& club) {
    std::array<int, 3> counts{};
    for (RecordSet r = seasonData.query(
             "SELECT * FROM TeamResults WHERE Type <> 'Pre' AND (HomeTeam = ?1 OR AwayTeam = ?1)", {club});
         !r.eof(); r.moveNext()) {
        const bool home = lowerAscii(r.getText("HomeTeam")) == lowerAscii(club);
        const std::string own = home ? "HTeam" : "ATeam";
        const std::string opp = home ? "ATeam" : "HTeam";
        counts[0] += r.getInt(own + "GoalFinal");
        for (int q = 1; q <= 4; ++q)
            if (r.getInt(own + "Total" + text(q)) > r.getInt(opp + "Total" + text(q))) ++counts[1];
        if (r.getInt(own + "TotalFinal") > r.getInt(opp + "TotalFinal")) ++counts[2];
    }
    return counts;
}

}  // namespace

std::optional<std::string> checkCoachRecordAgainstResults(const fs::path& careerRoot, const SeasonRecord& record) {
    if (record.userName.empty() || !hasUserClub(record.controlledTeam) || record.reservedInteger != 0)
        return std::nullopt;
    const fs::path file = coachRecordPath(careerRoot, record.userName);
    const CoachRecord coach = readCoachRecord(file);
    // Until the new lists give the coach his new season, the results are
    // the closed season's, counted in his last one.
    const SeasonPhase phase = phaseOf(record);
    const bool closedSeason =
        (phase == SeasonPhase::Break || phase == SeasonPhase::Off) && coach.seasons() < record.seasonNumber;
    const int season = record.seasonNumber - (closedSeason ? 2 : 1);
    if (season < 0 || season >= coach.seasons()) return std::nullopt;
    const fs::path dataFile = pathNoCase(careerRoot / kCurrentFolder / kDataFolder, kSeasonDataDb);
    Database seasonData(dataFile, OpenMode::ReadOnly);
    const std::array<int, 3> counts = coachCounts(seasonData, record.controlledTeam);
    static constexpr std::array<const char*, 3> kItems = {"goals", "quarters won", "wins"};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int held = coach.seasonItems[i][static_cast<std::size_t>(season)];
        if (held < counts[i])
            return "The coach record " + file.string() + " is behind the results: it counts " + text(held) + " " +
                   kItems[i] + " of " + record.controlledTeam + " this season, and the results " +
                   dataFile.filename().string() + " stores give " + text(counts[i]) +
                   ". It was replaced by an older copy.";
    }
    return std::nullopt;
}

}  // namespace quendara
