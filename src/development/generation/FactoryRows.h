#pragma once

// A value of a player or template row (`Ratings` or `Plim`) as the factory
// and the fill rules read it: lists made elsewhere and templates hold
// nulls and texts where a number is looked for.

#include <string>

#include "data/db/SqlValue.h"

namespace quendara {

// A null reads as 0; text that is no number reads as 0.
double rowNumber(const SqlValue& v);
// A null reads as the empty text.
std::string rowText(const SqlValue& v);

}  // namespace quendara
