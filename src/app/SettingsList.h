#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quendara {

// The name a settings list selects: `current` when given, else "original"
// when listed, else the first name; nothing for an empty list.
std::optional<std::string> chooseSettingsName(const std::vector<std::string>& names, const std::string& current = {});

}  // namespace quendara
