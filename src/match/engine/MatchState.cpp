#include "match/engine/MatchState.h"

namespace quendara {

int TeamState::findEntry(std::string_view name) const {
    for (int i = 0; i < kTeamEntries; ++i) {
        if (players[static_cast<std::size_t>(i)].name == name) return i;
    }
    return -1;
}

}  // namespace quendara
