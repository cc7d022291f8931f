#pragma once

#include <optional>
#include <string_view>

namespace quendara {

// Where the career's year stands. None outside a career (practice matches,
// tools). Stored as its text in records and databases.
enum class SeasonPhase { None, Break, Off, Pre, Season, Finals };

// "Break", "Off", "Pre", "Season", "Finals"; "" for None.
std::string_view seasonPhaseName(SeasonPhase phase);
// The stored text back; "" is None, any other text nothing.
std::optional<SeasonPhase> parseSeasonPhase(std::string_view text);

}  // namespace quendara
