/*
 * Takes a practice match from the choices on the form to a filled engine state. checkPractice
 * comes first, because it refuses unusable names and loads the settings that setUpPractice is then
 * given. setUpPractice draws the conditions into a PracticeMatch, and applyPractice copies that
 * into a MatchState before the line-ups are loaded. checkPracticeTeams runs those same last steps
 * on a state of its own to find out whether both sides load.
 */
#include "matchday/PracticeSetup.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "match/engine/Conditions.h"
#include "match/engine/EngineTables.h"
#include "match/engine/MatchState.h"
#include "matchday/LineupEditor.h"
#include "matchday/LineupFiles.h"
#include "matchday/TeamSelection.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRankedNames = 50;

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required, since std::tolower is undefined for negative values
    // other than EOF, which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool sameLetters(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

// Sub-folder names that can be one path component, in letter order.
std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code overloads a missing or unreadable folder throws nothing: the loop ends
    // and the names gathered so far are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code, so that one entry whose kind cannot be read is skipped without ending
        // the loop.
        std::error_code kind;
        if (!it->is_directory(kind)) continue;
        std::string name = nameFromPath(it->path());
        // Hidden folders are the game's own work in progress.
        if (name.empty() || name.front() == '.' || checkPathComponent(name)) continue;
        names.push_back(std::move(name));
    }
    // The exact spelling breaks ties between names that differ only in case, so "Bombers" comes
    // before "bombers" whatever order the disk returns them in.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

}  // namespace

std::vector<std::string> practiceRosterLists(const fs::path& listsFolder) {
    std::vector<std::string> lists = folderNames(listsFolder);
    std::erase_if(lists, [](const std::string& n) { return sameLetters(n, "templates"); });
    return lists;
}

std::vector<PracticeClub> practiceClubs(const fs::path& listFolder) {
    std::vector<PracticeClub> clubs;
    // Maps the lower-case playing name to the club's index in clubs. An index stays valid when the
    // vector grows, where a pointer might not.
    std::map<std::string, std::size_t> taken;
    for (std::string& folder : folderNames(listFolder)) {
        if (sameLetters(folder, "coach") || sameLetters(folder, "extras")) continue;
        std::string name = clubNickname(folder);
        if (name.empty()) name = properCase(folder);
        // clubs.size() is the index the new club gets from the push_back below, so nothing may be
        // added in between.
        const auto [at, added] = taken.emplace(lower(name), clubs.size());
        if (!added) {
            // One club in two spellings: the folder spelled as the club
            // plays is the one the resolver finds first anyway.
            if (folder == name) clubs[at->second].folder = folder;
            continue;
        }
        clubs.push_back({std::move(folder), std::move(name)});
    }
    return clubs;
}

ClubAverages clubAverages(const std::vector<std::string>& clubList, const TeamListFile& roster) {
    const std::size_t count = std::min(clubList.size(), kRankedNames);
    ClubAverages sums{};
    int overall = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PlayerRecord p = getPlayerFromList(roster, clubList[i]);
        // The running total is rounded at each step, which can differ from rounding once: two
        // players of 7.4 give 7 and then 14, not 15.
        overall = cint(static_cast<double>(overall) + p.overall);
        sums[1] += p.crumbs;
        sums[2] += p.markContest;
        sums[3] += p.defOne;
        // The two kicking factors are added, not averaged, so this figure runs on a wider scale
        // than either alone. Only its order between clubs matters for the ranks.
        sums[4] += static_cast<double>(p.longKickFactor) + p.shortKickFactor;
    }
    sums[0] = static_cast<double>(overall);
    // Returning here avoids 0 / 0, whose NaN would give rankClubs values that cannot be sorted
    // consistently.
    if (count == 0) return ClubAverages{};
    for (double& s : sums) s /= static_cast<double>(count);
    return sums;
}

// Each kind is ranked on its own by sorting club indexes, not the averages. Averages of 6, 8 and 7
// sort to the order 0, 2, 1, which gives the clubs ranks 3, 1 and 2; for defence the same values
// give 1, 3 and 2.
std::vector<ClubRanks> rankClubs(const std::vector<ClubAverages>& averages) {
    const int n = static_cast<int>(averages.size());
    std::vector<ClubRanks> ranks(averages.size());
    for (int k = 0; k < kRankKinds; ++k) {
        std::vector<int> order(averages.size());
        for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
        // The sort must be stable, or clubs with equal averages could change places.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return averages[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)] <
                   averages[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
        });
        for (int index = 0; index < n; ++index) {
            const int rank = k == static_cast<int>(RankKind::Defence) ? index + 1 : n - index;
            ranks[static_cast<std::size_t>(order[static_cast<std::size_t>(index)])][static_cast<std::size_t>(k)] = rank;
        }
    }
    return ranks;
}

std::vector<std::optional<ClubRanks>> practiceRankings(const fs::path& listFolder,
                                                       const std::vector<PracticeClub>& clubs) {
    std::vector<ClubAverages> averages;
    // Holds, for each row of averages, the index of its club. If only clubs 0 and 2 can be read,
    // the second row of ranks goes back to club 2.
    std::vector<std::size_t> ranked;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        try {
            const auto names = readClubList(listFolder, clubs[i].folder);
            // Both reads finish before anything is added, so a throw leaves averages and ranked
            // the same length.
            averages.push_back(clubAverages(names, *readSharedTeamList(nullptr, listFolder, clubs[i].folder)));
            ranked.push_back(i);
        } catch (const GameError&) {
            // A club whose files cannot be read shows no ranks; Begin names
            // the missing file.
        }
    }
    const std::vector<ClubRanks> ranks = rankClubs(averages);
    std::vector<std::optional<ClubRanks>> out(clubs.size());
    for (std::size_t r = 0; r < ranked.size(); ++r) out[ranked[r]] = ranks[r];
    return out;
}

// The early checks return at once, because the later ones build paths from the names they test.
// The roster check instead goes through both clubs, so one pass can report a problem with each.
std::vector<PracticeRefusal> checkPractice(const PracticeChoices& c, Settings& settings) {
    if (auto problem = checkPathComponent(c.rosterList)) {
        return {{"Practice", "The roster list \"" + c.rosterList + "\" cannot be used: " + *problem}};
    }
    if (c.home.folder.empty() || c.away.folder.empty()) return {{"Error", std::string(kNoTeamsMessage)}};
    for (const PracticeClub* club : {&c.home, &c.away}) {
        if (auto problem = checkPathComponent(club->folder)) {
            return {{"Invalid Team", "The club \"" + club->folder + "\" cannot be used: " + *problem}};
        }
    }
    // Folders are compared without regard to case, as two spellings can lead to the same folder on
    // some file systems.
    if (c.home.name == c.away.name || sameLetters(c.home.folder, c.away.folder)) {
        return {{"Team Select", "Please choose different teams"}};
    }
    const fs::path listFolder = c.gameFolder / "lists" / pathFromName(c.rosterList);
    std::vector<PracticeRefusal> refusals;
    for (const PracticeClub* club : {&c.home, &c.away}) {
        try {
            if (readClubList(listFolder, club->folder).size() < static_cast<std::size_t>(kLineupSlots)) {
                refusals.push_back(
                    {"Invalid Team", club->name + " do not have 22 players on its roster so cannot be chosen"});
            }
        } catch (const GameError& e) {
            refusals.push_back({"Invalid Team", e.what()});
        }
    }
    if (!refusals.empty()) return refusals;
    // Loaded last, so a refusal over the list or the clubs leaves the caller's settings untouched.
    const SettingsLoad load = loadSettings(c.gameFolder, c.settingsName, settings);
    if (load.status != SettingsLoad::Loaded) return {{"Settings Editor", load.message}};
    return {};
}

// A named choice narrows its draw or skips it, so the number of draws depends on the choices: a
// "Clear" sky and a wind of "None" leave only the temperature draw.
MatchConditions practiceConditions(const PracticeChoices& c, Random& random) {
    MatchConditions m;
    m.venueCaption = c.ground;
    m.groundWidth = getGroundWidth(c.ground);
    m.groundLength = getGroundLength(c.ground);
    m.homeGroundAdvantage = c.homeGround ? getHomeGroundAdvantage(c.ground, isInterstate(c.away.name)) : 0.0f;

    m.rainAmount = 0;
    if (c.sky == "Random") {
        drawSky(random, m);
    } else {
        m.weatherText = c.sky;
        if (c.sky == "Pouring") m.rainAmount = random.random(25, 15);
        if (c.sky == "Raining") m.rainAmount = random.random(15, 5);
    }

    // The named bands meet without a gap from 2 to 35, the range used for "Random" and for any
    // other word.
    if (c.temperature == "Very Hot")
        m.temperature = random.random(35, 25);
    else if (c.temperature == "Warm")
        m.temperature = random.random(24, 19);
    else if (c.temperature == "Medium")
        m.temperature = random.random(18, 14);
    else if (c.temperature == "Cold")
        m.temperature = random.random(13, 8);
    else if (c.temperature == "Freezing")
        m.temperature = random.random(7, 2);
    else
        m.temperature = random.random(35, 2);

    m.windText = c.wind;
    if (c.wind == "Random") {
        // One signed draw covers the whole range here, unlike setUpConditions, which picks a band
        // first. The label must follow from the drawn strength, so it replaces the word "Random".
        m.windStrength = random.random(25, -25);
        m.windText = std::string(windLabel(m.windStrength));
    } else if (c.wind == "None") {
        m.windStrength = 0;
    } else {
        // The direction is drawn before the size, and a 2 makes the strength negative: "Windy"
        // with a size of 20 becomes -20. The shown text stays the chosen word either way.
        const bool against = random.random(2, 1) == 2;
        int size = 0;
        if (c.wind == "Windy")
            size = random.random(25, 15);
        else if (c.wind == "Breezy")
            size = random.random(15, 5);
        else
            size = random.random(5, 0);
        m.windStrength = against ? -size : size;
    }
    return m;
}

PracticeMatch setUpPractice(const PracticeChoices& c, Settings settings, Random& random) {
    PracticeMatch m;
    m.rosterFolder = c.gameFolder / "lists" / pathFromName(c.rosterList);
    m.dataFolder = c.gameFolder / "data";
    m.home = c.home;
    m.away = c.away;
    // The chosen side counts only when the user coaches; otherwise it is ignored.
    m.coaching = c.coach ? c.coachSide : Coaching::Nobody;
    m.quarterLength = c.quarterLength;
    m.fatigue = c.fatigue;
    m.confidence = c.confidence;
    m.injuries = c.injuries;
    m.reports = c.reports;
    m.conditions = practiceConditions(c, random);
    m.settings = std::move(settings);
    return m;
}

LineupNames practicePick(const fs::path& rosterFolder, const std::string& club, Random& random) {
    // A practice match belongs to no season, so the pick uses no phase and today's date.
    return computerPick(rosterFolder, club, SeasonPhase::None, todayOle(), random);
}

std::optional<std::string> checkPracticeTeams(const PracticeMatch& m, const LineupNames& home,
                                              const LineupNames& away) {
    if (!validTeam(home) || !validTeam(away)) return "Invalid players currently selected on team";
    // A local state takes the trial load, so a side that fails halfway leaves nothing behind in
    // the state the match will use.
    MatchState trial;
    // Must run before the loads, as the clubs' names have to be in the state by then.
    applyPractice(m, trial);
    try {
        // The home side loads first, so its message is the one returned when both sides are
        // faulty.
        loadTeamFromFile(trial, Side::Team1, m.rosterFolder, home, m.settings);
        loadTeamFromFile(trial, Side::Team2, m.rosterFolder, away, m.settings);
    } catch (const GameError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// The settings are not copied into the state here; they reach the engine through loadTeamFromFile,
// as in checkPracticeTeams.
void applyPractice(const PracticeMatch& m, MatchState& s) {
    s.club(Side::Team1) = m.home.name;
    s.club(Side::Team2) = m.away.name;
    s.stage = MatchStage::Practice;
    s.coaching = m.coaching;
    s.seasonPhase = SeasonPhase::None;
    s.matchQuarterLength = m.quarterLength;
    s.practiceHealth = m.fatigue;
    s.practiceConfidence = m.confidence;
    s.injuriesOn = m.injuries;
    s.reportsOn = m.reports;
    s.matchStarted = false;
    applyConditions(m.conditions, s);
}

}  // namespace quendara
