#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace quendara {

// True when `file` is a regular file holding exactly `bytes`; false when it
// is missing or cannot be read. A writer leaves such a file alone: every
// writer flushed it before renaming it in.
bool fileHolds(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

}  // namespace quendara
