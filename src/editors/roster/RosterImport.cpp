#include "editors/roster/RosterImport.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "data/records/TeamList.h"
#include "editors/roster/RosterRatings.h"
#include "editors/roster/RosterSlot.h"
#include "editors/roster/RosterTables.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

void checkSlotName(const std::string& slot) {
    if (const auto why = checkPathComponent(slot)) {
        throw RosterJobError("The roster list name \"" + slot + "\" cannot be used: " + *why);
    }
}

std::string linesOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) {
        text += l;
        text += kRosterLineEnd;
    }
    return text;
}

// A club folder spelled in another letter case (a list made elsewhere)
// takes the club's spelling, so that one folder serves the club.
fs::path clubFolder(const fs::path& slotDir, const std::string& club) {
    const fs::path wanted = slotDir / pathFromName(club);
    if (const auto found = resolveNoCase(slotDir, club); found && found->filename() != wanted.filename()) {
        fs::rename(*found, wanted);
    }
    std::error_code ec;
    if (!fs::is_directory(wanted, ec)) {
        fs::create_directory(wanted);
    }
    return wanted;
}

// Removes the other spellings of a club file, which would stand for the
// same file where names ignore case.
void removeOtherSpellings(const fs::path& folder, const std::string& canonical) {
    const std::string lower = lowerAscii(canonical);
    std::vector<fs::path> doomed;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string n = nameFromPath(e.path());
        if (n != canonical && lowerAscii(n) == lower && !e.is_directory()) {
            doomed.push_back(e.path());
        }
    }
    for (const fs::path& p : doomed) {
        fs::remove(p);
    }
}

void writeClubFile(const fs::path& folder, const std::string& name, const std::string& text) {
    removeOtherSpellings(folder, name);
    writeFileAtomic(folder / pathFromName(name), text);
}

// Removes the folders of no club, each only when it holds no sub-folder.
void removeForeignFolders(const fs::path& slotDir, const std::vector<std::string>& clubs, RosterJobObserver& observer,
                          RosterImportResult& result) {
    std::vector<std::string> foreign;
    for (const std::string& name : listSubfolders(slotDir)) {
        const bool isClub = std::any_of(clubs.begin(), clubs.end(),
                                        [&](const std::string& c) { return lowerAscii(c) == lowerAscii(name); });
        if (!isClub && !isCoachFolder(name)) {
            foreign.push_back(name);
        }
    }
    if (foreign.empty()) {
        return;
    }
    if (!observer.confirmRemoveFolders(foreign)) {
        result.keptFolders = foreign;
        return;
    }
    for (const std::string& name : foreign) {
        const fs::path dir = slotDir / pathFromName(name);
        std::vector<fs::path> files;
        bool holdsFolder = false;
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            if (!e.is_symlink() && e.is_directory()) {
                holdsFolder = true;
                break;
            }
            files.push_back(e.path());
        }
        if (holdsFolder) {
            result.keptFolders.push_back(name);
            continue;
        }
        for (const fs::path& f : files) {
            fs::remove(f);
        }
        fs::remove(dir);
        result.removedFolders.push_back(name);
    }
}

}  // namespace

std::string clubNameListText(const std::vector<std::string>& names) { return linesOf(names); }

std::string clubChangesText(const std::string& club) {
    return linesOf({club + " Changes to Team for current round", "IN", "OUT"});
}

std::string clubDefaultText(const std::string& club, const std::vector<std::string>& names) {
    return linesOf({club + " Default Team"}) + linesOf(names);
}

std::string clubCurrent22Text(const std::string& club, const std::vector<std::string>& names) {
    return linesOf({club + " Current Team"}) + linesOf(names);
}

namespace {

// Checks the name and the outside database before anything is made.
Database openNewSlotSource(const fs::path& listsFolder, const std::string& slot, const fs::path& sourceDb) {
    if (const auto why = checkNewListName(slot)) {
        throw RosterJobError("The roster list name \"" + slot + "\" cannot be used: " + *why);
    }
    if (resolveNoCase(listsFolder, slot)) {
        throw RosterJobError("This name already exists, please choose another one");
    }
    Database source(sourceDb, OpenMode::ReadOnly);
    if (!source.hasTable(ratings::kTable)) {
        throw RosterJobError("\"" + sourceDb.string() + "\" holds no Ratings table: it is not a roster list database.");
    }
    return source;
}

// The new list's folder under a staging name, holding the database copy.
StagedPath stageNewSlot(const fs::path& listsFolder, const std::string& slot, const Database& source) {
    fs::create_directories(listsFolder);
    StagedPath staged(listsFolder / pathFromName(slot));
    fs::create_directory(staged.path());
    source.backupTo(staged.path() / pathFromName(kSeasonStatsDb));
    return staged;
}

}  // namespace

void createRosterSlot(const fs::path& listsFolder, const std::string& slot, const fs::path& sourceDb) {
    const Database source = openNewSlotSource(listsFolder, slot, sourceDb);
    stageNewSlot(listsFolder, slot, source).commit();
}

RosterImportResult importNewRosterSlot(const fs::path& listsFolder, const std::string& slot, const fs::path& sourceDb,
                                       Wait& wait, RosterJobObserver& observer) {
    const Database source = openNewSlotSource(listsFolder, slot, sourceDb);
    StagedPath staged = stageNewSlot(listsFolder, slot, source);
    RosterImportResult result = importRosterSlot(listsFolder, nameFromPath(staged.path()), wait, observer);
    staged.commit();
    return result;
}

RosterImportResult importRosterSlot(const fs::path& listsFolder, const std::string& slot, Wait& wait,
                                    RosterJobObserver& observer) {
    checkSlotName(slot);
    const fs::path slotDir = listsFolder / pathFromName(slot);
    const auto dbPath = resolveNoCase(slotDir, kSeasonStatsDb);
    if (!dbPath) {
        throw RosterJobError("The roster list \"" + slot + "\" has no " + std::string(kSeasonStatsDb) + ".");
    }
    Database db(*dbPath);

    RosterImportResult result;
    // Clubs in the database's distinct order; a club's rows all go to the
    // spelling it has here, whatever letter case a row uses.
    std::unordered_map<std::string, std::string> clubOf;
    for (const std::string& club : rosterratings::clubsAsStored(db)) {
        if (const auto why = checkNewName(club)) {
            throw RosterJobError("The club \"" + club + "\" cannot be a folder name: " + *why);
        }
        if (clubOf.try_emplace(lowerAscii(club), club).second) {
            result.clubs.push_back(club);
        }
    }

    std::vector<rosterratings::RatingsRowAt> rows = rosterratings::rowsByClub(db);
    observer.progress(0);
    if (rows.empty()) {
        result.outcome = RosterImportResult::Outcome::ListEmpty;
        return result;
    }
    wait.waitSeconds(0.1);

    const PlimRows plims(db);
    std::map<std::string, TeamListFile> rosters;  // by club as spelled in clubs
    const double step = 90.0 / static_cast<double>(rows.size());
    double done = 0;
    Transaction overalls = db.transaction();
    for (auto& [rowid, row] : rows) {
        // A line break or an empty name would break the club's name-list files.
        if (const auto why = checkNameText(row.name)) {
            throw RosterJobError("A player of the club \"" + row.team + "\" has a name the game cannot keep (\"" +
                                 row.name + "\"): " + *why);
        }
        const std::string& club = clubOf.at(lowerAscii(row.team));
        const std::int16_t overall = importOverall(row);
        // A null overall reads 0, below any overall worked out.
        if (row.overall != overall) {
            rosterratings::updateRowAt(db, ratings::kTable, rowid, {{std::string(ratings::col::kOverall), overall}});
        }
        row.overall = overall;
        auto [it, fresh] = rosters.try_emplace(club);
        if (fresh) {
            it->second = newTeamList();
        }
        it->second.players.push_back(playerFromRatingsRow(row, plims.find(row.name)));
        ++result.players;
        done += step;
        observer.progress(static_cast<int>(done));
    }
    for (const std::string& club : result.clubs) {
        const fs::path folder = clubFolder(slotDir, club);
        removeOtherSpellings(folder, clubListFile(club));
        writeTeamList(nullptr, slotDir, club, rosters.at(club));
    }
    overalls.commit();

    removeForeignFolders(slotDir, result.clubs, observer, result);
    observer.progress(90);

    std::map<std::string, std::vector<std::string>> names;
    {
        for (const rosterratings::ClubAndName& row : rosterratings::clubsAndNamesInTableOrder(db)) {
            names[clubOf.at(lowerAscii(row.club))].push_back(row.name);
        }
    }
    for (const std::string& club : result.clubs) {
        const fs::path folder = slotDir / pathFromName(club);
        const std::vector<std::string>& list = names[club];
        writeClubFile(folder, clubTextFile(club), clubNameListText(list));
        writeClubFile(folder, clubChangesFile(club), clubChangesText(club));
        writeClubFile(folder, clubDefaultFile(club), clubDefaultText(club, list));
        writeClubFile(folder, clubCurrent22File(club), clubCurrent22Text(club, list));
    }
    observer.progress(100);
    return result;
}

}  // namespace quendara
