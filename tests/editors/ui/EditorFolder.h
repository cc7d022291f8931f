#pragma once

// The game folder the list editors work in: a list with the fixture's
// players, the shipped templates and the game tables.

#include <filesystem>

#include "../test_roster_fixture.h"
#include "development/generation/Templates.h"
#include "tables/GameTableAssets.h"

namespace quendara::test {

inline void makeEditorFolder(const std::filesystem::path& root) {
    const std::filesystem::path lists = root / "lists";
    std::filesystem::create_directories(lists / "main");
    createFixtureDb(lists / "main" / "seasonStats.mdb");
    std::filesystem::create_directories(lists / "templates");
    installTemplatesDb(lists / "templates" / "templates.mdb", QUENDARA_ASSETS_DIR);
    installGameTableFiles(root / "data", QUENDARA_ASSETS_DIR);
}

}  // namespace quendara::test
