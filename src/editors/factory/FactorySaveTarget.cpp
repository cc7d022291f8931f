/*
 * Offers the roster lists a player can be saved into, checks the choice and carries out the save.
 * An existing list is written directly, while a new one is staged, filled and only then given its
 * name. Refusals are thrown as FactoryError with text for the user.
 */
#include "editors/factory/FactorySaveTarget.h"

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/PlayerFactory.h"

namespace quendara {

SlotChoices refreshSlotChoices(const PlayerFactory& factory, const std::string& previousSave) {
    SlotChoices out;
    out.lists = factory.rosterSlots();
    // The new-list entry takes index 0, so list i of lists sits at i + 1 in saveSlots. When the
    // previous choice is empty or gone, saveIndex keeps its default.
    out.saveSlots.emplace_back(kNewSlotChoice);
    out.saveSlots.insert(out.saveSlots.end(), out.lists.begin(), out.lists.end());
    for (std::size_t i = 0; i < out.saveSlots.size(); ++i) {
        if (!previousSave.empty() && out.saveSlots[i] == previousSave) {
            out.saveIndex = static_cast<int>(i);
        }
    }
    return out;
}

void checkSaveSlot(const PlayerFactory& factory, const std::string& choice, const std::string& newName) {
    if (choice.empty()) {
        throw FactoryError("Choose the roster list to save into first.");
    }
    // The name checks below concern a new list only; newName is ignored for an existing one.
    if (choice != kNewSlotChoice) return;
    if (newName.empty()) {
        throw FactoryError("Enter a name for the new roster list first.");
    }
    if (auto bad = checkNewListName(newName)) throw FactoryError(*bad);
    if (auto bad = factory.newSlotProblem(newName)) throw FactoryError(*bad);
}

std::string resolveSaveSlot(PlayerFactory& factory, const std::string& choice, const std::string& newName) {
    // Checked before createSlot, so a refused name creates nothing.
    checkSaveSlot(factory, choice, newName);
    if (choice != kNewSlotChoice) return choice;
    factory.createSlot(newName);
    return newName;
}

SaveOutcome saveIntoList(PlayerFactory& factory, FactoryInputs& form, const std::string& choice,
                         const std::string& newName, const std::function<bool()>& confirmReplace) {
    // Refused before the new list is made, where it can be told.
    checkSaveSlot(factory, choice, newName);
    checkTypedShares(form);
    if (choice != kNewSlotChoice) return factory.savePlayer(form, choice, false, confirmReplace);
    // The new list takes its name only once it holds the player: a kill
    // before leaves a staged folder, which the next start removes.
    StagedPath staged = factory.stageSlot(newName);
    // The player is saved under the staged folder's own name, since newName does not exist as a
    // list until the commit.
    const SaveOutcome outcome = factory.savePlayer(form, nameFromPath(staged.path()), false, confirmReplace);
    // Any other outcome, or a throw, skips the commit, so no list called newName appears.
    if (outcome == SaveOutcome::Saved) staged.commit();
    return outcome;
}

// clubGiven tells whether the user chose a club, and saved is the form after the save. With
// clubGiven false, a club found in saved is therefore reported as the factory's draw.
std::string saveCompleteText(bool clubGiven, const FactoryInputs& saved) {
    std::string text = "Save Complete";
    if (clubGiven) return text;
    const std::string who = saved.name.value_or("The player");
    if (const auto club = saved.saveClub()) {
        return text + "\n\nNo club was chosen for " + who + ": the factory drew the " + *club + ".";
    }
    return text + "\n\nNo club was chosen for " + who +
           " and the list has none to draw from: he is saved without a club.";
}

}  // namespace quendara
