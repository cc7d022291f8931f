#include "editors/roster/RosterImport.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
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

// The folders of no club that the user lets go, each only when it holds no
// sub-folder; asked before anything is written.
std::vector<std::string> foldersToRemove(const fs::path& slotDir, const std::vector<std::string>& clubs,
                                         RosterJobObserver& observer, RosterImportResult& result) {
    std::vector<std::string> foreign;
    for (const std::string& name : listSubfolders(slotDir)) {
        const bool isClub = std::any_of(clubs.begin(), clubs.end(),
                                        [&](const std::string& c) { return lowerAscii(c) == lowerAscii(name); });
        if (!isClub && !isCoachFolder(name) && !parseWorkingName(name)) {
            foreign.push_back(name);
        }
    }
    if (foreign.empty()) {
        return {};
    }
    if (!observer.confirmRemoveFolders(foreign)) {
        result.keptFolders = foreign;
        return {};
    }
    for (const std::string& name : foreign) {
        bool holdsFolder = false;
        for (const fs::directory_entry& e : fs::directory_iterator(slotDir / pathFromName(name))) {
            holdsFolder = holdsFolder || (!e.is_symlink() && e.is_directory());
        }
        (holdsFolder ? result.keptFolders : result.removedFolders).push_back(name);
    }
    return result.removedFolders;
}

// Renamed away first, so that a kill leaves the folder whole or under a
// staging name, which the next start removes.
void removeFolder(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(dir, ec))) return;
    const fs::path doomed = stagingPath(dir);
    fs::rename(dir, doomed, ec);
    if (ec) throw RosterJobError("The folder " + dir.string() + " could not be removed: " + ec.message());
    discardStaged(doomed);
}

// The import's files wait beside their places, listed in the list's own
// database in the transaction that stores the overalls, with the folders
// to remove: a stop after that commit is finished at the next start.
constexpr std::string_view kImportFilesTable = "ImportFiles";
constexpr std::string_view kImportDropTable = "ImportDropFolders";

void listDroppedFolders(Database& db, const std::vector<std::string>& folders) {
    const std::string table = quoteIdentifier(kImportDropTable);
    db.exec("CREATE TABLE IF NOT EXISTS " + table + " (Name TEXT)");
    db.exec("DELETE FROM " + table);
    for (const std::string& f : folders) db.exec("INSERT INTO " + table + " (Name) VALUES (?)", {f});
}

std::vector<std::string> droppedFolders(Database& db, const fs::path& slotDir) {
    std::vector<std::string> out;
    if (!db.hasTable(kImportDropTable)) return out;
    for (RecordSet rs = db.query("SELECT Name FROM " + quoteIdentifier(kImportDropTable)); !rs.eof(); rs.moveNext()) {
        const std::string name = rs.getText("Name");
        if (checkPathComponent(name)) {
            throw RecordFileError(db.file().string(), "the list of folders to remove names no folder of " +
                                                          slotDir.string() + ": \"" + name + "\"");
        }
        out.push_back(name);
    }
    return out;
}

// Puts the listed files in place, removes the listed folders and drops
// both lists; false when nothing was waiting.
bool landImport(Database& db, const fs::path& slotDir) {
    if (!db.hasTable(kImportFilesTable) && !db.hasTable(kImportDropTable)) return false;
    const std::vector<PendingRow> rows = readPendingFiles(db, {kImportFilesTable}, slotDir);
    const std::vector<std::string> folders = droppedFolders(db, slotDir);
    writePendingRows(rows);
    for (const PendingRow& row : rows) removeOtherSpellings(row.file.parent_path(), nameFromPath(row.file));
    for (const std::string& name : folders) removeFolder(slotDir / pathFromName(name));
    // The staged names differ from run to run: zeroed as they go, so that a
    // list imported twice from the same rows is the same file.
    db.exec("PRAGMA secure_delete = ON");
    Transaction t = db.transaction();
    db.exec("DROP TABLE IF EXISTS " + quoteIdentifier(kImportFilesTable));
    db.exec("DROP TABLE IF EXISTS " + quoteIdentifier(kImportDropTable));
    t.commit();
    return !rows.empty() || !folders.empty();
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

namespace {

// What an import writes, worked out before anything is: each player's
// overall where it changes, and every file of every club.
struct ImportPlan {
    std::vector<std::pair<std::int64_t, std::int16_t>> overalls;  // by rowid
    std::vector<FileToWrite> files;
};

void planRosterFiles(Database& db, std::vector<rosterratings::RatingsRowAt>& rows,
                     const std::unordered_map<std::string, std::string>& clubOf, const fs::path& slotDir,
                     RosterJobObserver& observer, RosterImportResult& result, ImportPlan& plan) {
    const PlimRows plims(db);
    std::map<std::string, TeamListFile> rosters;  // by club as spelled in clubs
    const double step = 90.0 / static_cast<double>(rows.size());
    double done = 0;
    for (auto& [rowid, row] : rows) {
        // A line break or an empty name would break the club's name-list files.
        if (const auto why = checkNameText(row.name)) {
            throw RosterJobError("A player of the club \"" + row.team + "\" has a name the game cannot keep (\"" +
                                 row.name + "\"): " + *why);
        }
        const std::string& club = clubOf.at(lowerAscii(row.team));
        const std::int16_t overall = importOverall(row);
        // A null overall reads 0, below any overall worked out.
        if (row.overall != overall) plan.overalls.emplace_back(rowid, overall);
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
        plan.files.push_back(
            {slotDir / pathFromName(club) / pathFromName(clubListFile(club)), encodeTeamList(rosters.at(club))});
    }
}

void planLineupFiles(Database& db, const std::unordered_map<std::string, std::string>& clubOf, const fs::path& slotDir,
                     const RosterImportResult& result, ImportPlan& plan) {
    std::map<std::string, std::vector<std::string>> names;
    for (const rosterratings::ClubAndName& row : rosterratings::clubsAndNamesInTableOrder(db)) {
        names[clubOf.at(lowerAscii(row.club))].push_back(row.name);
    }
    const auto text = [](const fs::path& file, const std::string& t) {
        return FileToWrite{file, std::vector<std::uint8_t>(t.begin(), t.end())};
    };
    for (const std::string& club : result.clubs) {
        const fs::path folder = slotDir / pathFromName(club);
        const std::vector<std::string>& list = names[club];
        plan.files.push_back(text(folder / pathFromName(clubTextFile(club)), clubNameListText(list)));
        plan.files.push_back(text(folder / pathFromName(clubChangesFile(club)), clubChangesText(club)));
        plan.files.push_back(text(folder / pathFromName(clubDefaultFile(club)), clubDefaultText(club, list)));
        plan.files.push_back(text(folder / pathFromName(clubCurrent22File(club)), clubCurrent22Text(club, list)));
    }
}

// The overalls, the files and the folders to remove are stored in one
// commit, then put in place.
void storeImport(Database& db, const fs::path& slotDir, const ImportPlan& plan, const std::vector<std::string>& dropped,
                 const std::vector<std::string>& clubs) {
    for (const std::string& club : clubs) clubFolder(slotDir, club);
    Transaction t = db.transaction();
    for (const auto& [rowid, overall] : plan.overalls) {
        rosterratings::updateRowAt(db, ratings::kTable, rowid, {{std::string(ratings::col::kOverall), overall}});
    }
    listPendingFiles(db, {kImportFilesTable}, slotDir, plan.files);
    listDroppedFolders(db, dropped);
    t.commit();
    try {
        landImport(db, slotDir);
        // Files that already held their bytes were not listed.
        for (const FileToWrite& f : plan.files) removeOtherSpellings(f.file.parent_path(), nameFromPath(f.file));
    } catch (const std::exception& e) {
        throw RosterJobError(std::string("The import is stored, but its files could not all be written (") + e.what() +
                             "). They are written when the game is next started.");
    }
}

}  // namespace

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

    ImportPlan plan;
    planRosterFiles(db, rows, clubOf, slotDir, observer, result, plan);
    planLineupFiles(db, clubOf, slotDir, result, plan);
    const std::vector<std::string> dropped = foldersToRemove(slotDir, result.clubs, observer, result);
    observer.progress(90);
    storeImport(db, slotDir, plan, dropped, result.clubs);
    observer.progress(100);
    return result;
}

std::vector<std::string> finishCutShortImports(const fs::path& listsFolder) {
    std::vector<std::string> notes;
    std::error_code ec;
    for (fs::directory_iterator it(listsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string slot = nameFromPath(it->path());
        std::error_code typeEc;
        if (!it->is_directory(typeEc) || parseWorkingName(slot) || lowerAscii(slot) == kTemplatesFolder) continue;
        const auto dbPath = resolveNoCase(it->path(), kSeasonStatsDb);
        if (!dbPath) continue;
        std::optional<Database> db;
        try {
            db.emplace(*dbPath);
            (void)db->hasTable(kImportFilesTable);
        } catch (const GameError&) {
            continue;  // a damaged list database is named by the start-up's check
        }
        try {
            if (landImport(*db, it->path())) {
                notes.push_back("The import into the roster list \"" + slot +
                                "\" was cut short; it has now been finished.");
            }
        } catch (const std::exception& e) {
            notes.push_back("The import into the roster list \"" + slot +
                            "\" was cut short and could not be finished (" + std::string(e.what()) +
                            "). It is tried again at the next start.");
            continue;
        }
        // Staged before a commit that never came: the list is as it was.
        removeUnlistedPendingFiles(it->path());
    }
    return notes;
}

}  // namespace quendara
