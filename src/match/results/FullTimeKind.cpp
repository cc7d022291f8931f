/*
 * Maps stored kinds to their table text, and match stages to stored kinds through finishMode().
 */
#include "match/results/FullTimeKind.h"

namespace quendara {

std::string_view storedKindText(StoredKind k) {
    switch (k) {
    case StoredKind::Season: return "Season";
    case StoredKind::Pre: return "Pre";
    case StoredKind::Finals: return "Finals";
    }
    return "Season";
}

std::optional<StoredKind> storedKind(MatchStage k) {
    // A stage without a finish mode becomes -1 and so ends in the default case.
    switch (finishMode(k).value_or(-1)) {
    case 0: return StoredKind::Season;
    case 1: return StoredKind::Pre;
    case 2: return StoredKind::Finals;
    default: return std::nullopt;
    }
}

}  // namespace quendara
