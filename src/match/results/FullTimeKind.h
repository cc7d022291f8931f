#pragma once

// What kind of career match is being stored, and where the career stands.

#include <optional>
#include <string>
#include <string_view>

#include "data/SeasonPhase.h"
#include "match/engine/MatchKind.h"

namespace quendara {

// The Type text the match tables store: "Season", "Pre" or "Finals".
enum class StoredKind { Season, Pre, Finals };

std::string_view storedKindText(StoredKind k);
// Practice matches store nothing: nullopt.
std::optional<StoredKind> storedKind(MatchStage stage);

// The career's week when the match ended.
struct MatchPlace {
    StoredKind kind = StoredKind::Season;
    int seasonYear = 0;
    int round = 1;                                // round within the phase
    SeasonPhase seasonPhase = SeasonPhase::None;  // the week's phase
    int quarterLength = 20;
};

}  // namespace quendara
