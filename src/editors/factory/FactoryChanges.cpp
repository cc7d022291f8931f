/*
 * Compares form snapshots by what a save would write. Both checks combine the tied form values,
 * the club from saveClub and the raw box texts.
 */
#include "editors/factory/FactoryChanges.h"

#include <algorithm>
#include <tuple>

#include "development/generation/Positions.h"

namespace quendara {

namespace {

// Every value a player save writes but the boxes.
auto written(const FactoryInputs& f) {
    // The tuple holds references, so the form must outlive it. A newly saved value must be added
    // here, or both checks miss it.
    return std::tie(f.name, f.height, f.weight, f.day, f.month, f.year, f.lineupType, f.preferred, f.secondary, f.third,
                    f.key, f.debut, f.state, f.town, f.number, f.playerType, f.potential, f.impr);
}

bool boxUnset(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return true;
    const auto last = text.find_last_not_of(" \t");
    return std::string_view(text).substr(first, last - first + 1) == kUnset;
}

}  // namespace

bool savesDiffer(const FactorySnapshot& before, const FactorySnapshot& now) {
    // Box texts are compared as typed, so "50" changed to "50 " counts as a difference.
    return written(before.form) != written(now.form) || before.form.saveClub() != now.form.saveClub() ||
           before.boxes.ratings != now.boxes.ratings || before.boxes.plim != now.boxes.plim;
}

bool leavesAllToFactory(const FactorySnapshot& now) {
    FactoryInputs blank;
    // The form's impr must equal these value-initialised zones to count as not given.
    blank.impr = autofill::ZoneValues{};
    const FactoryInputs& f = now.form;
    return written(f) == written(blank) && !f.saveClub() &&
           std::all_of(now.boxes.ratings.begin(), now.boxes.ratings.end(), boxUnset) &&
           std::all_of(now.boxes.plim.begin(), now.boxes.plim.end(), boxUnset);
}

}  // namespace quendara
