#pragma once

// The player editor's auto-fill buttons ("A") and its "Fill Empty" and
// "Fill All": each button reads the boxes its rule needs, calls the shared
// auto-fill rule and puts the answer into its boxes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editors/players/PlayerSheet.h"

namespace quendara {

class Random;
struct LocationTables;
struct TemplateRecord;

// The seven template sliders, 1..100, 50 neutral.
struct FillSliders {
    int overall = 50;
    int kicking = 50;
    int athleticism = 50;
    int skill = 50;
    int mark = 50;
    int defence = 50;
    int misc = 50;
};

struct FillContext {
    Random& random;
    const TemplateRecord* model = nullptr;      // the chosen template; none chosen: null
    const LocationTables* locations = nullptr;  // the state and town tables, when they loaded
    std::string locationsError;                 // why they did not, when known
    FillSliders sliders;
    int targetYear = 2020;
    int thisYear = 2020;
};

// Why a button did nothing, and the box that gets the focus.
struct FillRefusal {
    std::string message;  // shown titled "Auto Stat"
    SheetField focus;
    bool operator==(const FillRefusal&) const = default;
};

// The 41 buttons in form order, each keyed by the box beside which it
// stands (the first of the boxes it fills).
const std::vector<SheetField>& fillButtons();

// Runs the button of that box.
std::optional<FillRefusal> autoFill(SheetField button, PlayerSheet& sheet, FillContext& context);

// "Fill Empty" (all false: only boxes reading "-1") and "Fill All", in the
// editor's fill order. Needs a template.
std::optional<FillRefusal> fillStats(bool fillAll, PlayerSheet& sheet, FillContext& context);

}  // namespace quendara
