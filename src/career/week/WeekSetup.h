#pragma once

// The part of a week's set-up that every pass over the clubs takes from
// the career state alike.

#include "career/CareerState.h"
#include "career/week/SeasonWeek.h"
#include "market/MarketCareer.h"

namespace quendara {

void setSeasonWeek(SeasonWeek& week, const CareerState& state);
void setMarketCareer(MarketCareer& career, const CareerState& state);

}  // namespace quendara
