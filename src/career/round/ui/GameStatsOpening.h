#pragma once

#include <filesystem>

class QWidget;

namespace quendara {

// Opens "Game Stats" (Form65) modal over `parent` for the career in
// `careerRoot` (season/<career>): at match `match` (0-based, in the order
// played) of round `round` of the current week's phase, or at the latest
// stored match when round is 0 or that match is not stored; `away` shows
// the away club's players first. A career whose record cannot be read shows
// why instead.
void openGameStats(const std::filesystem::path& careerRoot, int round, int match, QWidget* parent, bool away = false);

}  // namespace quendara
