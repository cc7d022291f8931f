#pragma once

// How the roster list editors open the roster import.

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace quendara {

// Opens the roster import with a list chosen ("&IMPORT").
using ImportOpener = std::function<void(QWidget* parent, const std::string& slot)>;
ImportOpener rosterImportOpener(std::filesystem::path gameFolder);

}  // namespace quendara
