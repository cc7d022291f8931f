/*
 * Checks four line-up files of each club and writes damaged ones again from the club's roster.
 * mendCareerLineups goes through the files in a fixed order, asks lineupFileProblem about each,
 * and returns one note per file found damaged. A new selection is made at most once per club and
 * shared by the current and the default line-up. Picking the current 22 again also empties the
 * changes file, so the order of the files matters.
 */
#include "career/start/CareerLineups.h"

#include <algorithm>
#include <set>

#include "career/start/StartRatings.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"
#include "matchday/LineupFiles.h"
#include "matchday/TeamSelection.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClubList = "list";
constexpr std::string_view kCurrent22 = "current22";
constexpr std::string_view kDefault = "default";
constexpr std::string_view kChanges = "changes";

// Any kind other than the first three is taken as the changes file.
std::string fileOf(std::string_view kind, const std::string& club) {
    if (kind == kClubList) return clubTextFile(club);
    if (kind == kCurrent22) return clubCurrent22File(club);
    if (kind == kDefault) return clubDefaultFile(club);
    return clubChangesFile(club);
}

}  // namespace

// Returns nullopt for a sound file, otherwise a clause beginning with "it" that mendCareerLineups
// sets in brackets in its note. How strict the name checks are depends on listsSettled.
std::optional<std::string> lineupFileProblem(const fs::path& file, std::string_view kind,
                                             const std::vector<std::string>& rosterNames, bool listsSettled,
                                             const std::set<std::string>& careerNames) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readFileBytes(file);
    } catch (const RecordFileError&) {
        return std::string("it is missing");
    }
    // Only control bytes are refused. Bytes from 0x80 up pass, since accented names need them,
    // while a file filled with zero bytes fails at its first byte.
    for (const std::uint8_t b : bytes) {
        if ((b < 0x20 && b != '\r' && b != '\n' && b != '\t') || b == 0x7F) {
            return std::string("it holds bytes that are no text of names");
        }
    }
    if (bytes.empty()) return std::string("it is empty");
    const std::vector<std::string> lines =
        lineupLinesFromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Names are compared in lower case throughout, so a different spelling of the capitals is no
    // damage.
    std::set<std::string> onRoster;
    for (const std::string& name : rosterNames) onRoster.insert(lowerAscii(name));
    if (kind == kClubList) {
        // Every player of the club, once the off-season's moves are
        // settled: a name short hides a player from selection.
        if (!listsSettled) return std::nullopt;
        // Compared as sets in both directions: first for roster names the file lacks, then for
        // names the roster lacks. Order and repeated names do not matter.
        std::set<std::string> listed;
        for (const std::string& name : lines)
            if (!name.empty()) listed.insert(lowerAscii(name));
        for (const std::string& name : rosterNames)
            if (!name.empty() && !listed.contains(lowerAscii(name)))
                return "it lacks " + name + ", who is on the club's roster";
        for (const std::string& name : lines)
            if (!name.empty() && !onRoster.contains(lowerAscii(name)))
                return "it names " + name + ", who is not on the club's roster";
        return std::nullopt;
    }
    if (kind == kChanges) {
        // The title, the IN line and, after the names that came in, the OUT
        // line: a file cut short lacks it.
        const auto in = std::find(lines.begin(), lines.end(), kChangesInWord);
        // The search for OUT starts at the IN line, so an OUT line standing before it does not
        // count.
        if (in == lines.end() || std::find(in, lines.end(), kChangesOutWord) == lines.end())
            return std::string("it is cut short: it lacks its IN or OUT line");
        return std::nullopt;
    }
    // A line-up: its title, then the 22 (a pick yet to be made leaves them
    // out); each player once, and from the pre-season on one of the club's.
    // The default line-up names all 22, or the whole club when it is smaller.
    if (kind == kDefault) {
        // Only the default line-up is held to a full count. With 40 players on the roster and 21
        // named, it reports 21 of the 22; a club of 19 needs just 19.
        const LineupNames names = lineupFromLines(lines);
        const auto named = std::count_if(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
        const auto club =
            std::count_if(rosterNames.begin(), rosterNames.end(), [](const std::string& n) { return !n.empty(); });
        const auto wanted = std::min<std::ptrdiff_t>(kLineupSlots, club);
        if (named < wanted)
            return "it is cut short: it names " + std::to_string(named) + " of the " + std::to_string(wanted);
    }
    std::set<std::string> seen;
    // Index 0 is the title. Lines after the last line-up slot are not examined, so names further
    // down can't cause a complaint.
    for (std::size_t i = 1; i < lines.size() && i <= static_cast<std::size_t>(kLineupSlots); ++i) {
        const std::string& name = lines[i];
        if (name.empty()) continue;
        // insert reports false in `second` if the name was already there, which also catches a
        // repeat in other capitals.
        if (!seen.insert(lowerAscii(name)).second) return "it names " + name + " twice";
        const std::string key = lowerAscii(name);
        // Once the lists are settled, a name must be on this club's roster. Before that, any
        // player the career knows will do, and with careerNames empty this test is left out.
        if (listsSettled && !onRoster.contains(key)) {
            return "it names " + name + ", who is not on the club's roster";
        }
        // A name cut short is nobody's.
        if (!listsSettled && !careerNames.empty() && !onRoster.contains(key) && !careerNames.contains(key))
            return "it names " + name + ", whom the career does not hold";
    }
    return std::nullopt;
}

std::vector<std::string> mendCareerLineups(const LineupCheck& check, Random& random) {
    std::vector<std::string> notes;
    // In these two phases players may still change clubs, so a line-up may rightly name someone
    // who is no longer on the roster.
    const bool settled = check.seasonPhase != SeasonPhase::Break && check.seasonPhase != SeasonPhase::Off;
    std::set<std::string> careerNames;
    // The names are loaded only when the looser check needs them. Without a database path the set
    // stays empty, which turns that check off.
    if (!settled && !check.seasonStatsDb.empty()) {
        Database stats(check.seasonStatsDb, OpenMode::ReadOnly);
        careerNames = startratings::playerNames(stats);
    }
    for (const std::string& club : check.clubs) {
        if (club.empty()) continue;
        // `shared` must live as long as `roster`, which is only a reference into it.
        const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(check.store, check.rosterFolder, club);
        const TeamListFile& roster = *shared;
        std::vector<std::string> names;
        for (std::size_t i = 1; i < roster.players.size(); ++i) names.push_back(roster.players[i].name);
        std::optional<TeamSelection> pick;
        // Selects on first use and then returns the same result. A club with sound line-ups draws
        // nothing from random, and a club with both line-ups damaged gets the same 22 in each.
        const auto picked = [&]() -> const TeamSelection& {
            if (!pick) pick = selectTeam(roster, {check.seasonPhase, check.weekDate}, random);
            return *pick;
        };
        bool lineupMade = false;
        // The current line-up must come before the changes, because lineupMade has to be set by
        // the time the changes file is reached.
        for (const std::string_view kind : {kClubList, kCurrent22, kDefault, kChanges}) {
            const std::string fileName = fileOf(kind, club);
            const fs::path file = clubFilePath(check.rosterFolder, club, fileName);
            const auto problem = lineupFileProblem(file, kind, names, settled, careerNames);
            // The changes of a line-up picked again are none.
            if (!problem && !(kind == kChanges && lineupMade)) continue;
            const std::string shown = utf8ToCp1252(file.string());
            if (kind == kClubList) {
                writeClubList(check.rosterFolder, club, names);
                notes.push_back("The club list " + shown + " was damaged (" + *problem +
                                "); it has been written again from the club's roster.");
            } else if (kind == kCurrent22) {
                saveDefault(check.rosterFolder, club, picked().names(), check.currentRound, check.seasonPhase, roster);
                lineupMade = true;
                notes.push_back("The line-up " + shown + " was damaged (" + *problem +
                                "); the club's 22 have been picked again.");
            } else if (kind == kDefault) {
                const LineupNames chosen = picked().names();
                std::vector<std::string> reserves;
                // The reserves are all roster players outside the 22, in roster order. Exact
                // comparison is enough if the selection keeps the roster's spelling.
                for (const std::string& name : names) {
                    if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) reserves.push_back(name);
                }
                writeDefaultLineup(check.rosterFolder, club, chosen, reserves);
                notes.push_back("The default line-up " + shown + " was damaged (" + *problem +
                                "); it has been picked again.");
            } else {
                writeChanges(check.rosterFolder, club, {});
                // The file may have been sound and emptied only because the 22 were picked again.
                // Then there is no problem to quote and no note is added.
                if (problem) {
                    notes.push_back("The changes file " + shown + " was damaged (" + *problem +
                                    "); it has been emptied.");
                }
            }
        }
    }
    return notes;
}

}  // namespace quendara
