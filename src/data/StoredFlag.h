#pragma once

#include <cstdint>

namespace quendara {

// Yes/no flags are stored as -1 (yes) and 0 (no) in the record files and
// databases; in memory they are bool.
constexpr std::int16_t storedFlag(bool value) { return value ? -1 : 0; }
constexpr bool flagOf(std::int16_t stored) { return stored != 0; }

}  // namespace quendara
