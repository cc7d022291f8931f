#pragma once

// Objects holding open connections (a results connection with its files
// attached and its prepared statements) kept from one use to the next
// while a DatabaseReuse scope is alive on this thread, and closed when it
// ends. An object is handed back only while each of its files is still the
// one it opened (not renamed over since).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quendara {

// True while a scope is alive on this thread: what is handed to keepOpen
// is kept.
bool keepingOpen();

// Kept when a scope is alive; otherwise released here.
void keepOpen(std::string key, const std::vector<std::filesystem::path>& files, std::shared_ptr<void> object);

// The object kept under `key` when its files are unchanged, else null (and
// the stale one released).
std::shared_ptr<void> takeKept(const std::string& key, const std::vector<std::filesystem::path>& files);

}  // namespace quendara
