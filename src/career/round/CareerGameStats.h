#pragma once

// The career as the Game Stats screen reads it, and which match of the
// current week's phase a round and match number point at.

#include <filesystem>

#include "match/analysis/GameStats.h"

namespace quendara {

// From the career's season record; RecordFileError when it is missing or
// damaged.
GameStatsCareer gameStatsCareer(const std::filesystem::path& careerRoot);

// The year entry and type of the current week: its phase in the season,
// or the finals of the year before in the "Off" and "Break" phases.
struct GameStatsWeek {
    std::string year;
    std::string type;
};
GameStatsWeek gameStatsWeek(const GameStatsCareer& career);

}  // namespace quendara
