#pragma once

// Renames and deletes clubs and players of a roster list's database; a
// player's Ratings and Plim rows always change together.

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

class NameEditor {
public:
    // `slotFolder` is lists/<list>/.
    explicit NameEditor(std::filesystem::path slotFolder);

    // The clubs in table order; a club's players by name.
    std::vector<std::string> clubs() const;
    std::vector<std::string> players(const std::string& club) const;

    // What renaming a club would do: `joins` names the club of the list it
    // would be renamed onto (the two become one, which nothing splits
    // again), empty when none. Throws RosterEditError for a name refused:
    // a bad name, the pool's or the coach folder's, or one that leaves a
    // list New Career takes as one it refuses.
    struct ClubRename {
        std::string joins;
    };
    ClubRename checkClubRename(const std::string& oldName, const std::string& newName) const;

    // Each refuses a bad or taken name with RosterEditError before anything
    // is written, and is one transaction. A club renamed onto another club
    // joins it (ask first: checkClubRename).
    void renameClub(const std::string& oldName, const std::string& newName);
    void renamePlayer(const std::string& oldName, const std::string& newName);
    // Plim rows go first, then Ratings.
    void deletePlayer(const std::string& name);
    void deleteClub(const std::string& club);

private:
    std::filesystem::path db_;
};

// Renames a player in Ratings and Plim of an open database, inside the
// caller's transaction, after the name checks.
class Database;
void renamePlayerRows(Database& db, const std::string& oldName, const std::string& newName);
// Throws RosterEditError when the name fails the check or another player
// of the list already has it.
void checkNewPlayerName(Database& db, const std::string& name, const std::string& currentName = {});

}  // namespace quendara
