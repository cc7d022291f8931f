#include "editors/factory/FactorySaveTarget.h"

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/PlayerFactory.h"

namespace quendara {

SlotChoices refreshSlotChoices(const PlayerFactory& factory, const std::string& previousSave) {
    SlotChoices out;
    out.lists = factory.rosterSlots();
    out.saveSlots.emplace_back(kNewSlotChoice);
    out.saveSlots.insert(out.saveSlots.end(), out.lists.begin(), out.lists.end());
    for (std::size_t i = 0; i < out.saveSlots.size(); ++i) {
        if (!previousSave.empty() && out.saveSlots[i] == previousSave) {
            out.saveIndex = static_cast<int>(i);
        }
    }
    return out;
}

std::string resolveSaveSlot(PlayerFactory& factory, const std::string& choice, const std::string& newName) {
    if (choice.empty()) {
        throw FactoryError("Choose the roster list to save into first.");
    }
    if (choice != kNewSlotChoice) {
        return choice;
    }
    if (newName.empty()) {
        throw FactoryError("Enter a name for the new roster list first.");
    }
    if (const auto bad = checkNewName(newName)) {
        throw FactoryError(*bad);
    }
    factory.createSlot(newName);
    return newName;
}

}  // namespace quendara
