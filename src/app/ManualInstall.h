#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendara {

// Copies every file of the shipped manual (assets/manual, sub-folders too)
// that manualFolder lacks; a file that is there is never overwritten, so a
// player's own notes survive. Returns the files written, relative to the
// folder. Throws std::runtime_error naming a file that cannot be read or
// written.
std::vector<std::string> installManual(const std::filesystem::path& manualFolder,
                                       const std::filesystem::path& shippedManual);

// The manual the program was built with.
std::filesystem::path shippedManualFolder();

}  // namespace quendara
