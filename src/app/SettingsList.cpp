/*
 * Picks a settings name by fixed preference; a given current name is returned without being looked
 * up in the list, so it may be unlisted.
 */
#include "app/SettingsList.h"

#include <algorithm>

#include "data/FileNames.h"

namespace quendara {

std::optional<std::string> chooseSettingsName(const std::vector<std::string>& names, const std::string& current) {
    if (!current.empty()) {
        return current;
    }
    if (std::find(names.begin(), names.end(), kOriginalSettings) != names.end()) {
        return std::string(kOriginalSettings);
    }
    if (names.empty()) {
        return std::nullopt;
    }
    return names.front();
}

}  // namespace quendara
