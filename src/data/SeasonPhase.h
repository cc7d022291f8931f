#pragma once

#include <string_view>

namespace quendara {

// The part of the career year a week belongs to; None outside a career.
enum class SeasonPhase { None, Break, Off, Pre, Season, Finals };

// "Break", "Off", "Pre", "Season", "Finals"; "" for None.
std::string_view seasonPhaseName(SeasonPhase phase);
// The stored text back; anything else is None.
SeasonPhase parseSeasonPhase(std::string_view text);

}  // namespace quendara
