/*
 * Gives a test a working PlayerFactory over a temporary folder, with a seeded random source and
 * name and place tables small enough to check by eye. FactoryFolder owns all that the factory is
 * built from, and its constructor puts the templates in place before making the factory and one
 * slot.
 */
#pragma once

#include <filesystem>
#include <string>

#include "data/Random.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Templates.h"
#include "editors/factory/PlayerFactory.h"
#include "support/Draws.h"
#include "support/TempDir.h"

namespace quendara::test {

inline NameLists smallNames() {
    return NameLists{{"Sam", "Tom", "Jack", "Liam", "Noah", "Owen", "Zac", "Max"},
                     {"O'Brien", "Smith", "Walker", "Hughes", "Reid", "Cole", "Shaw", "Price"}};
}

inline LocationTables smallLocations() {
    LocationTables t;
    t.states.states = {{"VIC", 100}, {"SA", 50}};
    t.towns.towns = {{"Geelong", 100, "1"}, {"Ballarat", 60, "1"}, {"Mount Gambier", 100, "2"}};
    return t;
}

// A game folder's lists/ with the shipped templates and one empty list.
class FactoryFolder {
public:
    explicit FactoryFolder(std::uint64_t seed = 7) : random(seed), names(smallNames()), locations(smallLocations()) {
        lists = dir.path() / "lists";
        std::filesystem::create_directories(lists);
        installTemplatesDb(lists / "templates" / "templates.mdb", QUENDARA_ASSETS_DIR);
        factory =
            std::make_unique<PlayerFactory>(lists, dir.path() / "data" / "careerStats.mdb", random, &names, &locations);
        factory->createSlot("test2020");
    }

    // The order matters: members are destroyed last to first, so the factory goes before the
    // tables it points to, and the folder goes last.
    TempDir dir;
    std::filesystem::path lists;
    Random random;
    NameLists names;
    LocationTables locations;
    std::unique_ptr<PlayerFactory> factory;
};

}  // namespace quendara::test
