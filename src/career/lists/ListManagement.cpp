/*
 * Sorts a club's players into current, veteran, rookie and injury lists and carries out the moves
 * between them. fillLists pairs each Ratings row with its roster record through listPlace, and the
 * user's moves then check that snapshot before changing anything. Veteran moves write both
 * sources, while rookie and injury moves touch the roster record alone, so Ratings keeps the
 * underlying registration. Storage follows one order: list the new file bytes inside the
 * transaction, commit, then write the files. The computer's nominations share nominate, for one
 * club or for a whole week in one transaction.
 */
#include "career/lists/ListManagement.h"

#include <algorithm>
#include <functional>
#include <set>

#include "career/lists/ListRatings.h"
#include "career/week/WeekCommit.h"
#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterListUpkeep.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

using Kind = ListReply::Kind;

ListReply reply(Kind kind, std::string text, bool changed = false) { return {kind, std::move(text), changed}; }

// Each user move calls this first and returns the reply it finds, so a move on another club ends
// before anything is read or written.
std::optional<ListReply> notInControl(const CareerState& st, const ClubLists& lists) {
    if (lists.club == st.controlledTeam) return std::nullopt;
    return reply(Kind::Information, "You are not in control of the selected team");
}

// A name is kept only when a '|' closes it, and empty parts are dropped: "A||B|" gives A and B.
std::vector<std::string> splitNames(const std::string& joined) {
    std::vector<std::string> names;
    std::string part;
    for (char c : joined) {
        if (c == '|') {
            if (!part.empty()) names.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return names;
}

// One move: the roster record changed (and Ratings when asked) in one unit.
// False when the player is not in the roster file.
bool commitMove(const CareerState& st, const std::string& club, const std::string& name,
                const std::function<bool(PlayerRecord&)>& change, const char* ratingsType = nullptr) {
    // The roster is read afresh here, so the change works on the stored record and not on what the
    // form last showed.
    TeamListFile list = readTeamList(nullptr, st.rosterPath, club);
    // Players count from 1, and 0 means not found.
    const int at = findPlayerIndex(list, name);
    if (at == 0) return false;
    // The change may refuse the record by returning false. Nothing has been stored by then, so the
    // caller can treat a refusal just like a missing player.
    if (!change(list.players[static_cast<std::size_t>(at)])) return false;
    Database stats(weekCommitDb(st.careerRoot));
    {
        Transaction t = stats.transaction();
        // Without a ratingsType only the roster side moves, and listPlace reads the new pair. A
        // promoted rookie, for example, stays "r" in Ratings while his roster record says "pr".
        if (ratingsType) listratings::setLineupType(stats, name, ratingsType);
        listWeekFiles(stats, st.careerRoot, {{teamListPath(st.rosterPath, club), encodeTeamList(list)}});
        t.commit();
    }
    // This must follow the commit: the files on disk may change only once the database holds both
    // the new list and the bytes to write.
    writeWeekFiles(stats, st.careerRoot);
    return true;
}

// The nominations of one club, written into the open transaction's files.
std::vector<std::string> nominate(CareerStore* store, Database& stats, const CareerState& st, const std::string& club,
                                  const std::vector<std::string>& eligible, std::vector<FileToWrite>& files) {
    std::vector<std::string> chosen;
    if (eligible.empty()) return chosen;
    const std::set<std::string> names(eligible.begin(), eligible.end());
    // Veterans already listed keep their places on the list of two.
    int room = kMaxVeterans - listratings::countOnList(stats, club, ratings::list::kVeteran);
    // At most two, even when salaries tie.
    int taken = 0;
    // Candidates come best paid first, then by name. Each eligible one uses up one of the two
    // places looked at, even when he is skipped below. With eligible players on 300000 (already a
    // veteran), 200000 and 180000, the first is passed over, the second is chosen if there is
    // room, and the third is not reached.
    for (const listratings::ListedPlayer& c : listratings::veteranCandidates(stats, club)) {
        if (taken >= kMaxVeterans) break;
        if (!names.contains(c.name)) continue;
        ++taken;
        if (c.salary < kVeteranSalary) continue;
        if (c.lineupType == ratings::list::kVeteran) continue;
        // Room is 2 less the veterans already listed, so one existing veteran leaves space for one
        // more, and zero or less adds nobody.
        if (room-- > 0) chosen.push_back(c.name);
    }
    if (chosen.empty()) return chosen;
    // The roster is read only when somebody was chosen, so a club without nominations adds no file
    // to the unit.
    TeamListFile list = readTeamList(store, st.rosterPath, club);
    for (const std::string& name : chosen) {
        listratings::setLineupType(stats, name, ratings::list::kVeteran);
        const int at = findPlayerIndex(list, name);
        // The "v" must reach both Ratings and the roster, since listPlace counts a veteran only
        // when Ratings says "v".
        if (at > 0) list.players[static_cast<std::size_t>(at)].lineupType = "v";
    }
    files.push_back({teamListPath(st.rosterPath, club), encodeTeamList(list)});
    return chosen;
}

}  // namespace

// Here r is the registered type and p the roster type. The registration decides between current
// and veteran, so "n" with "v" is Current while "v" with "n" is Veteran. A registered rookie
// counts as Current only while his roster type is "pr". Pairs not named here, such as "r" with
// "n", give None and the player shows on no list.
ListPlace listPlace(const std::string& r, const std::string& p) {
    if (r == "n") {
        if (p == "n" || p == "v" || p == "r") return ListPlace::Current;
        if (p == "in" || p == "iv") return ListPlace::Injury;
    } else if (r == "v") {
        if (p == "v" || p == "n") return ListPlace::Veteran;
        if (p == "iv" || p == "in") return ListPlace::Injury;
    } else if (r == "r") {
        if (p == "r") return ListPlace::Rookie;
        if (p == "pr") return ListPlace::Current;
    }
    return ListPlace::None;
}

ClubLists fillLists(const CareerState& st, const std::string& club) {
    ClubLists out;
    out.club = club;
    // The shared pointer must outlive the loop, because the list reference and the records found
    // in it point into its data.
    const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(nullptr, st.rosterPath, club);
    const TeamListFile& list = *shared;
    {
        Database stats(weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
        for (const listratings::ListedPlayer& listed : listratings::listedPlayers(stats, club)) {
            const PlayerRecord* found = findListPlayer(list, listed.name);
            // A Ratings row without a usable roster record is left out of the names and the counts
            // alike.
            if (found == nullptr || found->name.empty() || found->team == "Extras") continue;
            const PlayerRecord& p = *found;
            switch (listPlace(listed.lineupType, p.lineupType)) {
            case ListPlace::Current:
                out.current.push_back(p.name);
                ++out.currentCount;
                break;
            case ListPlace::Veteran:
                // Veterans join the current names but not currentCount. With 36 ordinary players
                // and 2 veterans, the list shows 38 names while currentCount is 36, and that count
                // is the one held against kMaxCurrentList.
                out.current.push_back(p.name);
                ++out.veteranCount;
                break;
            case ListPlace::Rookie:
                out.rookies.push_back(p.name);
                ++out.rookieCount;
                break;
            case ListPlace::Injury:
                out.injured.push_back(p.name);
                ++out.injuryCount;
                break;
            case ListPlace::None: break;
            }
        }
    }
    if (st.seasonPhase == SeasonPhase::Break)
        out.veteranEligible = splitNames(getVeteranNames(st.careerFolder, club, st.seasonYear));
    return out;
}

std::string registeredList(const CareerState& st, const std::string& club, const std::string& name) {
    Database stats(weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
    return listratings::lineupTypeAt(stats, club, name);
}

std::vector<std::string> listClubs(const CareerState& st) {
    std::vector<std::string> clubs;
    std::error_code ec;
    // With the error code given, a roster folder that cannot be opened yields no entries, and the
    // result is empty.
    for (const fs::directory_entry& e : fs::directory_iterator(st.rosterPath, ec)) {
        if (!e.is_directory(ec)) continue;
        const std::string name = e.path().filename().string();
        // The folder names are compared as they stand on disk, before properCase changes them.
        if (name == "coach" || name == "Coach" || name == "extras" || name == "Extras" || name == "rookies") continue;
        clubs.push_back(properCase(name));
    }
    // A directory is walked in no fixed order, so the names are sorted for a stable list.
    std::sort(clubs.begin(), clubs.end());
    return clubs;
}

// Entries are read from index 1, so slot 0 is not looked at. The first with an effect above zero
// wins, even if a later one is longer, and a spent injury with effect 0 is passed over.
InjuryStatus injuryStatus(const PlayerRecord& p) {
    for (std::size_t i = 1; i < p.injuries.size(); ++i) {
        const InjuryEntry& e = p.injuries[i];
        if (e.injuryEffect <= 0) continue;
        return {e.injuryType + "\r\nEst Days Out: " + std::to_string(e.injuryLength) +
                    "\r\nEffect %: " + vbFormat(e.injuryEffect, "###"),
                e.injuryLength};
    }
    return {"Healthy", 0};
}

ListReply makeVeteran(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return reply(Kind::Warning, "No player selected");
    // The limit is tested on the counts in the caller's snapshot, so the lists need filling again
    // after each reply marked changed.
    if (lists.veteranCount >= kMaxVeterans)
        return reply(Kind::Warning, "Already 2 Veterans on the list. You must remove Veteran status first.");
    const bool done = commitMove(
        st, lists.club, name,
        [](PlayerRecord& p) {
            p.lineupType = "v";
            return true;
        },
        "v");
    // This change accepts every record, so a false result means the player is not in the roster
    // file. The reply is then silent, with kind None.
    return done ? reply(Kind::Information, "Veteran nominated...", true) : ListReply{};
}

// Writes "n" to both sources, which moves the player from veteranCount to currentCount at the next
// fillLists.
ListReply removeVeteran(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return reply(Kind::Warning, "No player selected");
    const bool done = commitMove(
        st, lists.club, name,
        [](PlayerRecord& p) {
            p.lineupType = "n";
            return true;
        },
        "n");
    return done ? reply(Kind::Information, "Veteran status removed...", true) : ListReply{};
}

// Undoes a promotion: Ratings still says "r", so setting the roster back to "r" is enough to make
// him a rookie again.
ListReply addToRookieList(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return {};
    const bool done = commitMove(st, lists.club, name, [](PlayerRecord& p) {
        if (p.lineupType != "pr") return false;
        p.lineupType = "r";
        return true;
    });
    if (!done) return reply(Kind::Information, "Can only add to Rookie List if the player is a Promoted Rookie");
    return {Kind::None, {}, true};
}

ListReply addToInjuryList(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return {};
    const bool done = commitMove(st, lists.club, name, [](PlayerRecord& p) {
        if (p.lineupType != "v" && p.lineupType != "n") return false;
        // The injured type remembers where he came from, so addToCurrentList can turn "iv" back
        // into "v" and "in" into "n".
        p.lineupType = p.lineupType == "v" ? "iv" : "in";
        p.onInjuredList = -1;
        p.injuredListWeeks = kInjuryListWeeks;
        return true;
    });
    if (!done) return reply(Kind::Information, "Cannot add this player to the Injury List");
    return {Kind::None, {}, true};
}

ListReply promoteRookie(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return reply(Kind::Warning, "No player selected");
    if (lists.currentCount >= kMaxCurrentList) return reply(Kind::Warning, "Already 38 Players on the current list");
    const bool done = commitMove(st, lists.club, name, [](PlayerRecord& p) {
        // The old type is not tested, so the caller must pass a player from the rookie list.
        p.lineupType = "pr";
        return true;
    });
    return done ? reply(Kind::Information, "Rookie promoted...", true) : ListReply{};
}

ListReply addToCurrentList(const CareerState& st, const ClubLists& lists, const std::string& name) {
    if (auto no = notInControl(st, lists)) return *no;
    if (name.empty()) return {};
    if (lists.currentCount >= kMaxCurrentList)
        return reply(Kind::Warning, "Already 38 Players on the current list. You must demote a rookie first.");
    const bool done = commitMove(st, lists.club, name, [](PlayerRecord& p) {
        // The list keeps him for its minimum weeks.
        if (p.injuredListWeeks != 0 || (p.lineupType != "iv" && p.lineupType != "in")) return false;
        p.lineupType = p.lineupType == "iv" ? "v" : "n";
        p.onInjuredList = 0;
        return true;
    });
    return done ? reply(Kind::Information, "Player added to current list...", true) : ListReply{};
}

std::vector<std::string> autoVet(const CareerState& st, const std::string& club) {
    const std::vector<std::string> eligible = splitNames(getVeteranNames(st.careerFolder, club, st.seasonYear));
    Database stats(weekCommitDb(st.careerRoot));
    std::vector<FileToWrite> files;
    std::vector<std::string> chosen;
    {
        Transaction t = stats.transaction();
        chosen = nominate(nullptr, stats, st, club, eligible, files);
        listWeekFiles(stats, st.careerRoot, files);
        t.commit();
    }
    writeWeekFiles(stats, st.careerRoot);
    return chosen;
}

void ai_vetAll(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    const WeekStepKey key{st.seasonYear, st.weekIndex, "VetAll"};
    Database stats(ctx.store, weekCommitDb(st.careerRoot));
    if (weekStepDone(stats, key)) {
        // A stop may have come after the commit but before the files were written, so the files
        // listed then are still written out here.
        writeWeekFiles(stats, st.careerRoot);
        return;
    }
    const int upper = static_cast<int>(st.teamNames.size());
    std::vector<std::pair<std::string, std::vector<std::string>>> clubs;
    // The first and last entries of teamNames are skipped: with 18 entries, clubs 1 to 16 are
    // visited.
    for (int i = 1; i + 1 < upper; ++i) {
        const std::string& club = st.teamNames[static_cast<std::size_t>(i)];
        if (club.empty() || (club == st.controlledTeam && !st.crazySim)) continue;
        clubs.emplace_back(club, splitNames(getVeteranNames(st.careerFolder, club, st.seasonYear, ctx.store)));
    }
    std::vector<FileToWrite> files;
    {
        Transaction t = stats.transaction();
        int i = 0;
        for (const auto& [club, eligible] : clubs) {
            ctx.observer.status("Generating Next Week", 100 * ++i / upper);
            nominate(ctx.store, stats, st, club, eligible, files);
        }
        // The mark commits together with all nominations, so a stop before the commit leaves
        // neither and the whole step runs again.
        markWeekStep(stats, key);
        listWeekFiles(stats, st.careerRoot, files);
        t.commit();
    }
    writeWeekFiles(stats, st.careerRoot);
}

}  // namespace quendara
