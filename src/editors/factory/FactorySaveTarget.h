#pragma once

// The factory form's roster list choices: the lists refilled after a save or
// a delete, and the list a save or a script run goes into.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/factory/PlayerFactory.h"

namespace quendara {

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

// Throws FactoryError, as resolveSaveSlot would, when nothing is chosen or
// the new list's name is missing, unusable or taken; makes nothing.
void checkSaveSlot(const PlayerFactory& factory, const std::string& choice, const std::string& newName);

// The roster list to save into: the chosen one, or for "NEW" the list named
// `newName`, created now. Throws FactoryError with the message to show when
// nothing is chosen, the new name is missing or unusable, or taken.
std::string resolveSaveSlot(PlayerFactory& factory, const std::string& choice, const std::string& newName);

// Saves the form as a player of the list chosen (as resolveSaveSlot takes
// it). A list made for "NEW" is kept only when the player is saved: a
// refused, cancelled or failed save leaves no list behind.
SaveOutcome saveIntoList(PlayerFactory& factory, FactoryInputs& form, const std::string& choice,
                         const std::string& newName, const std::function<bool()>& confirmReplace = {});

// What is said once a player is saved: "Save Complete", and, when no club
// was given (`clubGiven` false), the club the factory drew, or that the
// list had none to draw from.
std::string saveCompleteText(bool clubGiven, const FactoryInputs& saved);

}  // namespace quendara
