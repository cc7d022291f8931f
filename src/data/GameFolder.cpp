/*
 * Chooses the root folder from the environment and derives the other folders from it.
 * fromEnvironment takes the first variable that serves. The path methods only join names and touch
 * no disk, so a folder they return need not exist until ensureCreated has made it, and the folders
 * of single lists and careers are not among those it makes.
 */
#include "data/GameFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameError.h"

namespace quendara {

namespace {

const char* nonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the search moves on to the next one.
    return v != nullptr && *v != '\0' ? v : nullptr;
}

std::filesystem::path sub(const std::filesystem::path& p, std::string_view name) { return p / pathFromName(name); }

// Fixed at start, so a later change of working folder does not move it.
std::filesystem::path absoluteOrAsIs(const std::filesystem::path& p) {
    // With the error code, a failed lookup of the working folder does not throw; the path is then
    // used as given.
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    return ec ? p : abs;
}

}  // namespace

GameFolder::GameFolder(std::filesystem::path root) : root_(std::move(root)) {}

GameFolder GameFolder::fromEnvironment() {
    if (const char* home = nonEmptyEnv("QUENDARA_HOME")) {
        // Unlike XDG_DATA_HOME below, a relative value is accepted here and resolved against the
        // working folder.
        return GameFolder(absoluteOrAsIs(home));
    }
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return GameFolder(std::filesystem::path(xdg) / "quendara");
    }
    if (const char* home = nonEmptyEnv("HOME")) {
        return GameFolder(std::filesystem::path(home) / ".local" / "share" / "quendara");
    }
    throw GameError("Cannot find the game folder: set QUENDARA_HOME or HOME.");
}

std::filesystem::path GameFolder::data() const { return sub(root_, kDataFolder); }
std::filesystem::path GameFolder::lists() const { return sub(root_, kListsFolder); }
std::filesystem::path GameFolder::season() const { return sub(root_, kSeasonFolder); }
std::filesystem::path GameFolder::backup() const { return sub(season(), kBackupFolder); }
std::filesystem::path GameFolder::manual() const { return sub(root_, kManualFolder); }

std::filesystem::path GameFolder::list(std::string_view listName) const { return sub(lists(), listName); }
std::filesystem::path GameFolder::career(std::string_view careerName) const { return sub(season(), careerName); }
std::filesystem::path GameFolder::careerHistory(std::string_view careerName) const {
    return sub(career(careerName), kHistoryFolder);
}
std::filesystem::path GameFolder::careerCurrent(std::string_view careerName) const {
    return sub(career(careerName), kCurrentFolder);
}

void GameFolder::ensureCreated() const {
    for (const auto& folder : {root_, data(), lists(), season(), backup(), manual()}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // Folders already there give no error. The second test catches a path that exists but is
        // no directory when create_directories reports nothing; ec decides which reason the
        // message gives.
        if (ec || !std::filesystem::is_directory(folder)) {
            throw GameError("Cannot create the folder " + folder.string() +
                            (ec ? ": " + ec.message() : ": a file of that name is in the way"));
        }
    }
}

}  // namespace quendara
