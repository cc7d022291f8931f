#pragma once

// The factory form's roster list choices: the lists refilled after a save or
// a delete, and the list a save or a script run goes into.

#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class PlayerFactory;

inline constexpr std::string_view kNewSlotChoice = "NEW";

struct SlotChoices {
    std::vector<std::string> lists;      // every roster list once
    std::vector<std::string> saveSlots;  // "NEW", then the lists
    // The save list's entry to select: the previous choice while it still
    // exists, else none (-1).
    int saveIndex = -1;
};

// The lists as they are now on disk; `previousSave` is what the save list
// showed before the refresh.
SlotChoices refreshSlotChoices(const PlayerFactory& factory, const std::string& previousSave);

// The roster list to save into: the chosen one, or for "NEW" the list named
// `newName`, created now. Throws FactoryError with the message to show when
// nothing is chosen, the new name is missing or unusable, or taken.
std::string resolveSaveSlot(PlayerFactory& factory, const std::string& choice, const std::string& newName);

}  // namespace quendara
