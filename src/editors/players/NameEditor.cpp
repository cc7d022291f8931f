/*
 * Lists, renames and deletes the clubs and players of one roster list's database. Each public call
 * opens its own connection, read-only for lists and checks, and each change commits a single
 * transaction whose row work is done by the playerratings functions. Names are validated before
 * anything is written, and checkClubRename works out the club list a rename would leave, so that a
 * list New Career accepts is not turned into one it refuses. The two free functions work on a
 * database the caller has opened, so that other editors can use the same name rules.
 */
#include "editors/players/NameEditor.h"

#include "career/start/RosterCheck.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterSlot.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Compares by the database's own value rule, so that the checks here agree with how names match as
// keys.
bool sameIgnoringCase(const std::string& a, const std::string& b) { return SqlValue(a).matches(SqlValue(b)); }

}  // namespace

void checkNewPlayerName(Database& db, const std::string& name, const std::string& currentName) {
    if (auto bad = playerNameProblem(name)) {
        throw RosterEditError("Invalid Player Name: " + *bad);
    }
    // Names are keys (compared without regard to case): a second player of
    // the same name would share the first one's rows.
    if (!currentName.empty() && sameIgnoringCase(name, currentName)) {
        return;
    }
    if (playerratings::nameTaken(db, name)) {
        throw RosterEditError("A player named " + name + " is already in the list.");
    }
}

void renamePlayerRows(Database& db, const std::string& oldName, const std::string& newName) {
    checkNewPlayerName(db, newName, oldName);
    playerratings::renamePlayer(db, oldName, newName);
}

NameEditor::NameEditor(fs::path slotFolder) : db_(slotDatabase(slotFolder)) {}

std::vector<std::string> NameEditor::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    return playerratings::clubsInTableOrder(db);
}

std::vector<std::string> NameEditor::players(const std::string& club) const {
    // No club chosen means no players, and the database is not opened.
    if (club.empty()) {
        return {};
    }
    Database db(db_, OpenMode::ReadOnly);
    return playerratings::namesOfClub(db, club);
}

NameEditor::ClubRename NameEditor::checkClubRename(const std::string& oldName, const std::string& newName) const {
    if (auto bad = clubNameProblem(newName)) {
        throw RosterEditError("Invalid Team Name: " + *bad);
    }
    // Changing only the letter case of a club is no move onto another club, so it skips the
    // reserved names and cannot report a join.
    const bool sameClub = sameIgnoringCase(oldName, newName);
    // Import makes a folder of each club: these two are the list's own.
    if (!sameClub && (isCoachFolder(newName) || sameIgnoringCase(newName, std::string(kExtrasClub)))) {
        throw RosterEditError("A club cannot be named \"" + newName + "\": \"" + std::string(kExtrasClub) +
                              "\" is the list's pool of players without a club and \"Coach\" the folder of its "
                              "coaches.");
    }
    const std::vector<std::string> before = clubs();
    std::vector<std::string> after;
    ClubRename rename;
    for (const std::string& club : before) {
        // `after` is the club list as the rename would leave it. With clubs A, B, C, renaming B to
        // C gives A, C and joins = C, while renaming B to D gives A, C, D.
        if (sameIgnoringCase(club, oldName)) continue;
        if (!sameClub && sameIgnoringCase(club, newName)) rename.joins = club;
        after.push_back(club);
    }
    // On a join the name is already in `after`; adding it again would count one club twice in the
    // check below.
    if (rename.joins.empty()) after.push_back(newName);
    // Only a list that passes now is protected. One that already fails the rule may be renamed
    // freely.
    if (leagueClubsOnly(before) && !leagueClubsOnly(after)) {
        throw RosterEditError("\"" + oldName + "\" cannot be renamed \"" + newName +
                              "\": New Career would then refuse this list, which must hold only the 18 current "
                              "league clubs, each once.");
    }
    return rename;
}

void NameEditor::renameClub(const std::string& oldName, const std::string& newName) {
    // Called for its exceptions alone: a join it reports is dropped here and goes ahead, so the
    // caller must have asked beforehand.
    checkClubRename(oldName, newName);
    Database db(db_);
    Transaction t = db.transaction();
    playerratings::renameClub(db, oldName, newName);
    t.commit();
}

void NameEditor::renamePlayer(const std::string& oldName, const std::string& newName) {
    Database db(db_);
    Transaction t = db.transaction();
    // The name check runs inside the transaction, on the same connection as the rename.
    renamePlayerRows(db, oldName, newName);
    t.commit();
}

void NameEditor::deletePlayer(const std::string& name) {
    Database db(db_);
    Transaction t = db.transaction();
    playerratings::removePlayer(db, name);
    t.commit();
}

void NameEditor::deleteClub(const std::string& club) {
    Database db(db_);
    Transaction t = db.transaction();
    // Takes the club's players with it, not just its name.
    playerratings::removeClub(db, club);
    t.commit();
}

}  // namespace quendara
