#pragma once

// The player factory's arithmetic: scaling a model's ratings by the skill
// sliders with a random variation, generating every value still unset, and
// drawing the improvement values and starting Plim points.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameError.h"
#include "development/generation/FactoryInputs.h"

namespace quendara {

class Random;
struct NameLists;
struct LocationTables;

// A player the factory cannot complete; the message says why.
class FactoryError : public GameError {
public:
    using GameError::GameError;
};

// The factory's own banded draw: four in five land on or above the middle.
int factoryGetVal3(Random& random, double middle, double spread);

// One rating scaled by the overall skill and its section's slider (50
// neutral) and varied by up to `variation` percent; -1 stays -1.
int changeRatings(Random& random, int rating, int skill, int variation, int section);

// Typed shares are the user's: when all four are set and do not make 100
// (or one is below 0), throws FactoryError naming each and the sum; they are
// refused, never bent to fit.
void checkTypedShares(const FactoryInputs& form);

// Moves the four shares a little, keeping their sum at 100 and none below
// 0; unset shares stay unset. These three and autoFillForm throw
// FactoryError, changing nothing, when the four shares are set and break
// the list's share rule.
void changeRatingsPer(Random& random, FactoryInputs& form);

// Every rating from the model's base values and the sliders.
void setRatings(Random& random, FactoryInputs& form);

// Redraws one section with the current sliders ("Shuffle").
void shuffleSection(Random& random, FactoryInputs& form, Section section);

// Improvement values ("Generate Impr") and starting Plim points ("Generate
// Plim") from the key position, the positions and the potential / games.
void calcPots(Random& random, FactoryInputs& form);
void calcInitialPlim(Random& random, FactoryInputs& form);

struct AutoFillContext {
    const NameLists* names = nullptr;           // needed when the name is unset
    const LocationTables* locations = nullptr;  // needed when state or town is unset
    std::vector<std::string> slotClubs;         // for an unset club
    // True when the name is already used where the player will be saved; a
    // drawn name is drawn again until it is free.
    std::function<bool(const std::string&)> nameTaken;
};

// Fills every value still unset ("Auto Fill"); the sliders then scale
// every rating. Throws FactoryError when a name or a home town is needed
// and no lists were given, no free name can be drawn, or the typed shares
// do not make 100.
void autoFillForm(Random& random, FactoryInputs& form, const AutoFillContext& context);

// The overall (10..99) of the 21 ratings that set it, as the form shows it
// (leadership left out).
int formOverall(const FactoryInputs& form);

}  // namespace quendara
