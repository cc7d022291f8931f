#pragma once

// The player editor's work on one roster list: its clubs and players,
// loading a player into the boxes, saving the boxes onto the player that
// was opened (or a new one), deleting players and clubs, and copying the
// whole list.

#include <filesystem>
#include <string>
#include <vector>

#include "data/records/StoredPlim.h"
#include "data/records/StoredRatings.h"
#include "editors/players/PlayerSheet.h"

namespace quendara {

// A player open in the editor: whom a save writes, and what loading put in
// the boxes and read from the rows, so that a box left alone writes its
// stored value back unchanged.
struct OpenPlayer {
    std::string name;
    bool isNew = false;
    PlayerSheet loaded;
    StoredRatings ratings;
    StoredPlim plim;
};

class PlayerEditor {
public:
    // `slotFolder` is lists/<list>/; `thisYear` bounds the year lists.
    PlayerEditor(std::filesystem::path slotFolder, int thisYear);

    int thisYear() const { return thisYear_; }
    // Clubs in table order; a club's players by name.
    std::vector<std::string> clubs() const;
    std::vector<std::string> players(const std::string& club) const;

    // Both rows of the player into the boxes. A player without a Plim row
    // (or no player) throws RosterEditError "Error, name not matching.".
    OpenPlayer load(const std::string& name) const;
    // A new player of the typed name, every box unset, in `club`. The name
    // is checked (and must be free) here and again at the save.
    OpenPlayer create(const std::string& name, const std::string& club) const;

    // Writes the boxes onto the open player's Ratings and Plim rows in one
    // transaction (a new player gets both rows). A missing club, an
    // incomplete birth date, a Plim box holding no number, shares changed to
    // other than 100, a salary off the scale (even as loaded) or a taken
    // name is refused with RosterEditError before anything is written. Returns the
    // overall written. The open player afterwards is the saved one.
    int save(OpenPlayer& open, const PlayerSheet& sheet);

    // Both rows of the player, or of every player of the club, in one
    // transaction, Plim first.
    void deletePlayer(const std::string& name);
    void deleteClub(const std::string& club);

private:
    std::filesystem::path db_;
    int thisYear_;
};

// Copies lists/<slot>/ to lists/<newName>/: the database and every club
// folder (one holding its roster file) with its roster and line-up files.
// Built under a hidden name and renamed into place when complete. Throws
// RosterEditError "List name already exists" when the name is taken.
void copyRosterList(const std::filesystem::path& listsFolder, const std::string& slot, const std::string& newName);

}  // namespace quendara
