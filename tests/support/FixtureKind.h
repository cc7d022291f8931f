#pragma once

#include "match/engine/MatchKind.h"

namespace quendara::test {

// What a fixture match counts for and who coaches it; a stage alone is a
// match nobody coaches.
struct Kind {
    MatchStage stage = MatchStage::Season;
    Coaching coaching = Coaching::Nobody;

    Kind() = default;
    Kind(MatchStage s, Coaching c = Coaching::Nobody) : stage(s), coaching(c) {}  // NOLINT: implicit on purpose
};

}  // namespace quendara::test
