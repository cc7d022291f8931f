#include "app/SettingsList.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "data/FileNames.h"

namespace quendara {

namespace {

std::string lower(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

}  // namespace

std::vector<std::string> listSettingsNames(const std::filesystem::path& dataFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dataFolder, ec);
    if (ec) {
        return names;
    }
    for (const auto& entry : it) {
        std::error_code typeEc;
        if (!entry.is_regular_file(typeEc)) {
            continue;
        }
        const auto& p = entry.path();
        if (lower(p.extension().string()) == kSettingsExtension && !p.stem().empty()) {
            names.push_back(nameFromPath(p.stem()));
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a);
        const std::string lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::optional<std::string> chooseSettingsName(const std::vector<std::string>& names,
                                              const std::string& current) {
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
