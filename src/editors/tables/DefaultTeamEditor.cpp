/*
 * Loads a club's default line-up, swaps names as boxes are ticked, and writes a team back. Loading
 * splits the club's names into positions and reserves. DefaultTeamSwaps changes only the team it
 * holds, so no swap reaches the file until that team is given to save. At most one tick waits at a
 * time, either a position or a reserve.
 */
#include "editors/tables/DefaultTeamEditor.h"

#include <algorithm>

#include "editors/roster/RosterEditing.h"
#include "editors/roster/RosterSlot.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace fs = std::filesystem;

DefaultTeamEditor::DefaultTeamEditor(fs::path slotFolder) : slot_(std::move(slotFolder)) {}

std::vector<std::string> DefaultTeamEditor::clubs() const {
    std::vector<std::string> out;
    for (const std::string& f : listSubfolders(slot_)) {
        if (f == "coach" || f == "Coach" || f == "extras" || f == "Extras" || f.starts_with('.')) continue;
        out.push_back(f);
    }
    return out;
}

DefaultTeam DefaultTeamEditor::load(const std::string& club) const {
    DefaultTeam team;
    team.club = club;
    try {
        team.positions = readDefaultLineup(slot_, club).names;
        for (const std::string& name : readClubList(slot_, club)) {
            // The comparison is exact, letter case included.
            if (std::find(team.positions.begin(), team.positions.end(), name) == team.positions.end()) {
                team.reserves.push_back(name);
            }
        }
    } catch (const LineupFileError& e) {
        throw RosterEditError(std::string(e.what()) + " Import the roster list first.");
    }
    return team;
}

void DefaultTeamEditor::save(const DefaultTeam& team) const {
    writeDefaultLineup(slot_, team.club, team.positions, team.reserves);
}

bool DefaultTeamSwaps::position(int slot, bool ticked) {
    if (slot < 0 || slot >= kLineupSlots) return false;
    if (!ticked) {
        // Only unticking the waiting box ends the wait; unticking another one changes nothing.
        if (pendingPosition_ == slot) pendingPosition_.reset();
        return false;
    }
    auto& here = team_.positions[static_cast<std::size_t>(slot)];
    if (pendingReserve_) {
        // Swaps never change the number of reserves, so the remembered index is still in range.
        std::swap(here, team_.reserves[static_cast<std::size_t>(*pendingReserve_)]);
    } else if (pendingPosition_ && *pendingPosition_ != slot) {
        // With slot 3 waiting, ticking slot 7 swaps the two names and ends the wait; ticking 3
        // again just keeps it waiting.
        std::swap(here, team_.positions[static_cast<std::size_t>(*pendingPosition_)]);
    } else {
        pendingPosition_ = slot;
        return false;
    }
    pendingPosition_.reset();
    pendingReserve_.reset();
    return true;
}

bool DefaultTeamSwaps::reserve(int index, bool ticked) {
    if (index < 0 || index >= static_cast<int>(team_.reserves.size())) return false;
    if (!ticked) {
        if (pendingReserve_ == index) pendingReserve_.reset();
        return false;
    }
    if (pendingPosition_) {
        std::swap(team_.reserves[static_cast<std::size_t>(index)],
                  team_.positions[static_cast<std::size_t>(*pendingPosition_)]);
        pendingPosition_.reset();
        pendingReserve_.reset();
        return true;
    }
    // Two reserves are not swapped with each other: a second tick replaces the waiting index.
    pendingReserve_ = index;
    return false;
}

}  // namespace quendara
