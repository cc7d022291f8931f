#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quendara {

// The settings names of the data folder: every "*.qzx" file by its name
// without the extension, in name order.
std::vector<std::string> listSettingsNames(const std::filesystem::path& dataFolder);

// The name a settings list selects: `current` when given, else "original"
// when listed, else the first name; nothing for an empty list.
std::optional<std::string> chooseSettingsName(const std::vector<std::string>& names,
                                              const std::string& current = {});

}  // namespace quendara
