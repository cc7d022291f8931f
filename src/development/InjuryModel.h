#pragma once

// The injury draws that matches and training share: which kind of injury a
// player suffers and how many days it keeps him out. Where the two differ,
// the caller says how through the parameters.

#include <optional>
#include <string>

#include "tables/InjuryTable.h"

namespace quendara {

class Random;

struct InjuryDraw {
    int kind = 0;      // 1..n, position in the table
    int severity = 0;  // -levels..levels
    int days = 0;
    std::string name;  // with "left "/"right " for a sided kind
};

struct ReInjuryDraw {
    int severity = 0;
    int days = 0;
};

// Days out of a new injury of the kind at the given severity level: each
// level moves the range by a fifth of the average days, level 0 is the
// average itself.
int injuryDays(const InjuryKind& kind, int severity, Random& random);
// Days out of a re-injury: the mirror of injuryDays, so that a negative
// level makes it longer than the average and a positive one shorter.
int reInjuryDays(const InjuryKind& kind, int severity, Random& random);

// Draws a kind (uniform position, accepted by its chance), its severity and
// days, then its side. A kind whose days come out above maxDays is drawn
// again, so a minor injury (maxDays 21) is always one of the lighter kinds.
// Throws GameTableError when no kind of the table can satisfy the draw.
InjuryDraw getInjury(const InjuryTable& table, Random& random, int maxDays);

// Days out when an old injury of kind `kind` (1..n) recurs. Training
// stretches a length below previousDays by 10/6..10/9; the match passes
// nothing. Nothing when the kind is not in the table (entries from other
// tables, the blood rule).
std::optional<ReInjuryDraw> getReInjury(const InjuryTable& table, int kind, Random& random,
                                        std::optional<int> previousDays = std::nullopt);

// Points of potential a serious injury of this many days costs: the
// bounds of the draw.
struct PotentialLoss {
    int low = 0;
    int high = 0;
};
PotentialLoss potentialLoss(int days);

// The lowest potential the game lets a player fall to.
inline constexpr double kPotentialFloor = 5;

// Draw attempts before a table that cannot serve a draw is given up on.
inline constexpr int kMaxInjuryDrawTries = 1'000'000;

}  // namespace quendara
