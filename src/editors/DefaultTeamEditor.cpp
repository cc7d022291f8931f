/*
 * Loads and saves a club's default line-up and swaps players within it. Loading takes the
 * positions from the club's line-up file and works out the reserves as the names of the club's
 * list that hold no position. Saving writes a title line, the positions and then the reserves.
 * DefaultTeamSwaps turns pairs of ticks into swaps on a team in memory and writes nothing to disk.
 */
#include "editors/DefaultTeamEditor.h"

#include <algorithm>

#include "data/FileNames.h"
#include "data/RecordIO.h"
#include "editors/RosterEditing.h"
#include "editors/RosterSlot.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

fs::path clubFile(const fs::path& folder, const std::string& name) {
    const auto found = resolveNoCase(folder, name);
    if (!found) {
        throw RosterEditError("The line-up file " + (folder / pathFromName(name)).string() +
                              " is missing: import the roster list first.");
    }
    return *found;
}

// Items of a line-up file, split at line ends and commas, up to `most`.
std::vector<std::string> lineupItems(const fs::path& file, std::size_t most) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    std::vector<std::string> items;
    std::string item;
    // True while characters follow the last separator, so a closing line end adds no empty item.
    // "a,,b" still gives three items, the middle one empty, because positions are counted by
    // place.
    bool pendingEnd = false;
    auto flush = [&] {
        // Lines may end in CR LF: the split is at LF, and the CR left behind would keep a name
        // from matching the name list.
        if (!item.empty() && item.back() == '\r') item.pop_back();
        items.push_back(item);
        item.clear();
    };
    for (std::uint8_t b : bytes) {
        if (items.size() >= most) break;
        if (b == '\n' || b == ',') {
            flush();
            pendingEnd = false;
        } else {
            item.push_back(static_cast<char>(b));
            pendingEnd = true;
        }
    }
    if (pendingEnd && items.size() < most) flush();
    return items;
}

}  // namespace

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
    const fs::path folder = pathNoCase(slot_, club);
    const fs::path defaultFile = clubFile(folder, clubDefaultFile(club));
    const fs::path nameList = clubFile(folder, clubTextFile(club));
    DefaultTeam team;
    team.club = club;
    // One item more than there are slots, because item 0 is the title line. Item 1 goes to
    // position 0, and the limit keeps k - 1 inside the array.
    const std::vector<std::string> items = lineupItems(defaultFile, kLineupSlots + 1);
    for (std::size_t k = 1; k < items.size(); ++k) {
        team.positions[k - 1] = items[k];
    }
    for (const std::string& name : readNameList(nameList)) {
        // The comparison is exact, so a name spelled with other capitals in the two files shows up
        // both as a position and as a reserve.
        if (std::find(team.positions.begin(), team.positions.end(), name) == team.positions.end()) {
            team.reserves.push_back(name);
        }
    }
    return team;
}

void DefaultTeamEditor::save(const DefaultTeam& team) const {
    // The club name becomes part of the folder and file names, so it is checked before a path is
    // built from it.
    if (auto bad = checkPathComponent(team.club)) {
        throw RosterEditError(*bad);
    }
    std::string text = team.club + " Default Team" + std::string(kRosterLineEnd);
    for (const std::string& name : team.positions) text += name + std::string(kRosterLineEnd);
    for (const std::string& name : team.reserves) text += name + std::string(kRosterLineEnd);
    const fs::path folder = pathNoCase(slot_, team.club);
    writeFileAtomic(pathNoCase(folder, clubDefaultFile(team.club)), text);
}

// Returns true only when two players changed places. Ticking slot 3 is remembered and returns
// false; ticking slot 7 next swaps the two, forgets the tick and returns true.
bool DefaultTeamSwaps::position(int slot, bool ticked) {
    if (slot < 0 || slot >= kLineupSlots) return false;
    if (!ticked) {
        // Only unticking the remembered slot forgets it; unticking another one changes nothing.
        if (pendingPosition_ == slot) pendingPosition_.reset();
        return false;
    }
    auto& here = team_.positions[static_cast<std::size_t>(slot)];
    if (pendingReserve_) {
        std::swap(here, team_.reserves[static_cast<std::size_t>(*pendingReserve_)]);
    } else if (pendingPosition_ && *pendingPosition_ != slot) {
        std::swap(here, team_.positions[static_cast<std::size_t>(*pendingPosition_)]);
    } else {
        // Reached by a first tick or by ticking the remembered slot again, which would otherwise
        // swap a player with himself.
        pendingPosition_ = slot;
        return false;
    }
    pendingPosition_.reset();
    pendingReserve_.reset();
    return true;
}

// Mirrors position, but two reserves are never swapped with each other: a second reserve tick
// replaces the first as the one remembered.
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
    pendingReserve_ = index;
    return false;
}

}  // namespace quendara
