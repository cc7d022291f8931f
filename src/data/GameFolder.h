#pragma once

#include <filesystem>
#include <string_view>

namespace quendara {

// The folder the game installs into and keeps its careers in:
// $QUENDARA_HOME when set, else $XDG_DATA_HOME/quendara, else
// ~/.local/share/quendara.
class GameFolder {
public:
    explicit GameFolder(std::filesystem::path root);

    // Throws GameError when no variable gives a folder.
    static GameFolder fromEnvironment();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path data() const;
    std::filesystem::path lists() const;
    std::filesystem::path season() const;
    std::filesystem::path backup() const;  // season/backup
    std::filesystem::path manual() const;

    // lists/<list>, season/<career>, season/<career>/history and
    // season/<career>/current. The names are Windows-1252 as the logic keeps
    // them and must have passed checkPathComponent.
    std::filesystem::path list(std::string_view listName) const;
    std::filesystem::path career(std::string_view careerName) const;
    std::filesystem::path careerHistory(std::string_view careerName) const;
    std::filesystem::path careerCurrent(std::string_view careerName) const;

    // Creates the root and its folders where they are missing; what is there
    // stays untouched. Throws GameError naming the folder that
    // cannot be made (or that exists as a file).
    void ensureCreated() const;

private:
    std::filesystem::path root_;
};

}  // namespace quendara
