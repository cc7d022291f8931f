/*
 * Lists, renames and deletes clubs and players in a slot's database. Player names link the Ratings
 * and Plim tables, while the club is looked up in Ratings alone. Each method opens the database
 * for itself, the two listings read-only. The changing methods work in a transaction and commit
 * last, so an exception on the way skips the commit.
 */
#include "editors/NameEditor.h"

#include "data/Database.h"
#include "editors/RosterEditing.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Reads the set to its end, giving an empty string for a null so that no row is dropped.
std::vector<std::string> firstColumn(RecordSet rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        out.push_back(rs.value(0).isNull() ? std::string() : rs.value(0).toText());
    }
    return out;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) { return SqlValue(a).matches(SqlValue(b)); }

}  // namespace

void checkNewPlayerName(Database& db, const std::string& name, const std::string& currentName) {
    if (auto bad = playerNameProblem(name)) {
        throw RosterEditError("Invalid Player Name: " + *bad);
    }
    // Names are keys (compared without regard to case): a second player of
    // the same name would share the first one's rows.
    if (!currentName.empty() && sameIgnoringCase(name, currentName)) {
        // A change of capitals alone, "smith" to "Smith", has to leave here: the lookup below
        // would find the player's own row and refuse it.
        return;
    }
    // The query selects a constant 1, so a non-null answer means that a row exists. Both tables
    // are asked because a name may be in just one of them.
    const bool taken = !db.scalar("SELECT 1 FROM Ratings WHERE Name = ?", {name}).isNull() ||
                       !db.scalar("SELECT 1 FROM Plim WHERE Name = ?", {name}).isNull();
    if (taken) {
        throw RosterEditError("A player named " + name + " is already in the list.");
    }
}

// Opens no transaction itself. The caller must hold one, so that both tables take the new name
// together.
void renamePlayerRows(Database& db, const std::string& oldName, const std::string& newName) {
    checkNewPlayerName(db, newName, oldName);
    db.exec("UPDATE Ratings SET Name = ? WHERE Name = ?", {newName, oldName});
    db.exec("UPDATE Plim SET Name = ? WHERE Name = ?", {newName, oldName});
}

NameEditor::NameEditor(fs::path slotFolder) : db_(slotDatabase(slotFolder)) {}

std::vector<std::string> NameEditor::clubs() const {
    Database db(db_, OpenMode::ReadOnly);
    // Clubs come in the order of their first row in the table, not by alphabet.
    return firstColumn(db.query("SELECT team FROM Ratings GROUP BY team ORDER BY MIN(rowid)"));
}

std::vector<std::string> NameEditor::players(const std::string& club) const {
    if (club.empty()) {
        return {};
    }
    Database db(db_, OpenMode::ReadOnly);
    return firstColumn(db.query("SELECT Name FROM Ratings WHERE team = ? ORDER BY Name", {club}));
}

void NameEditor::renameClub(const std::string& oldName, const std::string& newName) {
    if (auto bad = clubNameProblem(newName)) {
        throw RosterEditError("Invalid Team Name: " + *bad);
    }
    Database db(db_);
    Transaction t = db.transaction();
    db.exec("UPDATE Ratings SET team = ? WHERE team = ?", {newName, oldName});
    t.commit();
}

void NameEditor::renamePlayer(const std::string& oldName, const std::string& newName) {
    Database db(db_);
    Transaction t = db.transaction();
    renamePlayerRows(db, oldName, newName);
    t.commit();
}

void NameEditor::deletePlayer(const std::string& name) {
    Database db(db_);
    Transaction t = db.transaction();
    db.exec("DELETE FROM Plim WHERE Name = ?", {name});
    db.exec("DELETE FROM Ratings WHERE Name = ?", {name});
    t.commit();
}

void NameEditor::deleteClub(const std::string& club) {
    Database db(db_);
    Transaction t = db.transaction();
    // Must run before the Ratings rows go, since those are what tell which Plim names belong to
    // the club.
    db.exec("DELETE FROM Plim WHERE Name IN (SELECT Name FROM Ratings WHERE team = ?)", {club});
    db.exec("DELETE FROM Ratings WHERE team = ?", {club});
    t.commit();
}

}  // namespace quendara
