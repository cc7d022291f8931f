#pragma once

// What the player reads when something built under a working name (a new
// list, a new career) fails: its own name, never the working one.

#include <exception>
#include <filesystem>
#include <string>

namespace quendara {

// Why building `finalPath` in `staged` failed: the system's reason for a
// file system error; else the error's words, after the file it names first
// when that file lies in `staged`, and with `staged` read as `finalPath`
// elsewhere. No full stop at the end.
std::string stagedFailureReason(const std::exception& e, const std::filesystem::path& staged,
                                const std::filesystem::path& finalPath);

// " Nothing was made." when `finalPath` is not there after the failure (the
// working copy went with it); empty when it is.
std::string nothingMadeNote(const std::filesystem::path& finalPath);

}  // namespace quendara
