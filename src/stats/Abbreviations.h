#pragma once

// The Key of the statistics browser: what each short column heading means.

#include <string_view>
#include <utility>
#include <vector>

namespace quendara::stats {

// A heading, or several sharing a meaning ("Kicks, Kick"), and the meaning.
using Abbreviation = std::pair<const char*, const char*>;

// The ratings grid's headings, in the Key's order.
const std::vector<Abbreviation>& ratingsAbbreviations();
// The statistics tables' headings: the players table's totals and
// averages, a player's games, the leaders and the season data.
const std::vector<Abbreviation>& statisticsAbbreviations();
// The player factory's script columns.
const std::vector<Abbreviation>& factoryAbbreviations();

// Whether the Key explains a heading of the ratings or statistics tables.
bool explained(std::string_view heading);

}  // namespace quendara::stats
