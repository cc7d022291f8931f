/*
 * Rebuilds a roster list's database from the player and coach files of a source list, either into
 * a new list or over the database of an existing one. exportRosterSlot goes through the club
 * folders, then the coach folder, and writes rows in one transaction. The database is built under
 * a staging name, and a new list's folder is staged as well, so both take their final names only
 * when complete. The result gathers counts along with the names and folders that had to be passed
 * over.
 */
#include "editors/roster/RosterExport.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/RosterRow.h"
#include "data/records/TeamList.h"
#include "data/schema/CareerSchemas.h"
#include "editors/roster/RosterCoachFile.h"
#include "editors/roster/RosterSlot.h"
#include "editors/roster/RosterTables.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// A new list's name is one the player types, so it takes the new-name check.
void checkListName(const std::string& name, bool isNew = false) {
    // A name of an existing list need only be usable as one path component; a new one has to meet
    // the stricter purpose of checkNewListName.
    if (const auto why = isNew ? checkNewListName(name) : checkPathComponent(name)) {
        throw RosterJobError("The roster list name \"" + name + "\" cannot be used: " + *why);
    }
}

bool hasQzpExtension(const fs::path& p) { return lowerAscii(p.extension().string()) == kPlayerFileExtension; }

// The regular files directly in a folder, in a stable order.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        // is_regular_file follows links, so links are ruled out separately.
        if (!e.is_symlink() && e.is_regular_file()) {
            files.push_back(e.path());
        }
    }
    // Directory iteration has no fixed order; sorting gives the rows the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// The players of one club folder: each name of its name list from his own
// player file, or, for a name without one, from the club's roster file (a
// list as the import leaves it holds no player files at all).
void exportClubFolder(const fs::path& folder, const std::string& folderName, RosterRowWriter& writer,
                      RosterExportResult& result) {
    // Without a name list nobody in the folder is exported; the folder is noted and the export
    // goes on.
    const auto nameList = resolveNoCase(folder, clubTextFile(folderName));
    if (!nameList) {
        result.skippedFolders.push_back(folderName);
        return;
    }
    std::optional<TeamListFile> roster;
    for (const std::string& name : readNameList(*nameList)) {
        // A listed name that cannot be a file name is not used to build a path, but can still be
        // found in the roster file.
        const bool plain = !checkPathComponent(name);
        const auto file = plain ? resolveNoCase(folder, name + std::string(kPlayerFileExtension)) : std::nullopt;
        PlayerRecord player;
        if (file) {
            player = decodePlayerFile(readFileBytes(*file), file->string());
        } else {
            // The roster file is read at the first name that needs it and kept for the rest of the
            // club. If there is none, an empty list takes its place, so such names end up among
            // the missing players and the file is not looked for again.
            if (!roster) {
                const auto listFile = resolveNoCase(folder, clubListFile(folderName));
                roster = listFile ? decodeTeamList(readFileBytes(*listFile), listFile->string()) : TeamListFile{};
            }
            const PlayerRecord* listed = findListPlayer(*roster, name);
            if (listed == nullptr) {
                result.missingPlayers.push_back(folderName + "/" + name);
                continue;
            }
            player = *listed;
        }
        writer.addRatings(ratingsRowFromPlayer(player, name));
        writer.addPlim(plimRowFromPlayer(player));
        ++result.players;
    }
}

void exportCoaches(const fs::path& coachFolder, RosterRowWriter& writer, RosterExportResult& result) {
    for (const fs::path& file : filesIn(coachFolder)) {
        if (hasQzpExtension(file)) {
            writer.addCoach(readCoachFile(file));
            ++result.coaches;
        }
    }
}

std::string nothingToExport(const std::string& source, const RosterExportResult& result) {
    std::string text = "The roster slot \"" + source + "\" holds no player to export";
    // Names that were read but led to no player say more than absent name lists, so they are
    // reported first when both occurred.
    if (!result.missingPlayers.empty()) {
        text += " (no name of its name lists has a player file or a place in its club's roster file)";
    } else if (!result.skippedFolders.empty()) {
        text += " (no club folder holds a name list)";
    }
    return text + "; nothing was exported or changed.";
}

}  // namespace

// Copies the files one folder down. Files lying directly in the list folder, its database among
// them, and folders nested deeper are left out.
void copyListFiles(const fs::path& sourceSlot, const fs::path& targetSlot) {
    const std::vector<std::string> folders = listSubfolders(sourceSlot);
    for (const std::string& name : folders) {
        fs::create_directory(targetSlot / pathFromName(name));
    }
    for (const std::string& name : folders) {
        for (const fs::path& file : filesIn(sourceSlot / pathFromName(name))) {
            fs::copy_file(file, targetSlot / pathFromName(name) / file.filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

RosterExportResult exportRosterSlot(const RosterExportRequest& request, Wait& wait, RosterJobObserver& observer) {
    // Both names are checked before a path is built from either.
    checkListName(request.source);
    checkListName(request.target, true);
    const auto sourceDir = resolveNoCase(request.listsFolder, request.source);
    if (!sourceDir || !fs::is_directory(*sourceDir)) {
        throw RosterJobError("The roster list \"" + request.source + "\" does not exist.");
    }
    observer.progress(0);
    wait.waitSeconds(0.2);

    fs::path targetDir = request.listsFolder / pathFromName(request.target);
    std::optional<StagedPath> newList;
    // Compared through resolveNoCase, so a name differing only in letter case counts as taken.
    if (request.newTarget) {
        if (resolveNoCase(request.listsFolder, request.target)) {
            throw RosterJobError("This name already exists, please choose another one");
        }
        // A new list is built under a staging name and appears only when complete.
        newList.emplace(targetDir);
        targetDir = newList->path();
        fs::create_directory(targetDir);
    } else {
        const auto existing = resolveNoCase(request.listsFolder, request.target);
        if (!existing || !fs::is_directory(*existing)) {
            throw RosterJobError("The roster list \"" + request.target + "\" does not exist.");
        }
        // Uses the folder as found on disk, whose letter case may differ from the request.
        targetDir = *existing;
    }

    if (newList) {
        copyListFiles(*sourceDir, targetDir);
    }
    // targetDir is the staging folder for a new list, so the database is then staged inside a
    // folder that is itself staged.
    StagedPath building(pathNoCase(targetDir, kSeasonStatsDb));
    RosterExportResult result;
    {
        {
            // This inner block ends the transaction and closes the database before
            // building.commit() renames the file.
            Database db(building.path(), OpenMode::Create);
            schema::createRosterListDb(db);
            observer.progress(20);
            Transaction rows = db.transaction();
            RosterRowWriter writer(db);
            int percent = 20;
            std::optional<fs::path> coachFolder;
            for (const std::string& name : listSubfolders(*sourceDir)) {
                // The coach folder holds no club, so it is set aside and exported after the clubs.
                if (isCoachFolder(name)) {
                    coachFolder = *sourceDir / pathFromName(name);
                    continue;
                }
                // Five points a club from 20 reach 100 at the sixteenth; further clubs stay there.
                percent = std::min(100, percent + 5);
                observer.progress(percent);
                exportClubFolder(*sourceDir / pathFromName(name), name, writer, result);
            }
            if (coachFolder) {
                exportCoaches(*coachFolder, writer, result);
            }
            // An empty database would take the place of the target's.
            if (result.players == 0 && result.coaches == 0) {
                throw RosterJobError(nothingToExport(request.source, result));
            }
            rows.commit();
        }
        // Only a complete database takes the place of the old one.
        building.commit();
        // Must follow building.commit(): the database needs its final name inside the folder
        // before the folder is moved to its own.
        if (newList) newList->commit();
    }
    observer.progress(100);
    return result;
}

}  // namespace quendara
