#pragma once

// What a save of the player factory would take from the form, to tell
// whether closing it drops anything the user typed or chose.

#include "editors/factory/FactoryBoxes.h"

namespace quendara {

// The form as a save reads it: the values it writes and the rating and
// Plim boxes as typed (a box holding text the save refuses is still typed).
struct FactorySnapshot {
    FactoryInputs form;
    TypedBoxes boxes;
};

// True when a save now would write something other than at `before`. The
// sliders, the target year and the save choices are not written, so they
// are no change.
bool savesDiffer(const FactorySnapshot& before, const FactorySnapshot& now);

// True when nothing is given: every value a save writes is left to the
// factory, so a save would draw the whole player.
bool leavesAllToFactory(const FactorySnapshot& now);

}  // namespace quendara
