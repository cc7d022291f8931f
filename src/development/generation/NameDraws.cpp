/*
 * Loads the name lists and the state and town tables, then draws full names and home towns from
 * them. Checking is done while loading: a missing file or a list without names throws, and the two
 * location tables must pass validateLocations together. The name draws rely on that, since an
 * empty list has no valid index. Positions are drawn from 1 and lowered by one to index a vector.
 */
#include "development/generation/NameDraws.h"

#include <fstream>
#include <sstream>

#include "data/FileNames.h"
#include "data/Random.h"
#include "tables/DelimitedText.h"
#include "tables/GameTableError.h"

namespace quendara {

namespace {

// Enough tries that a table which passed the check never runs out.
constexpr int maxDrawTries = 1'000'000;

std::vector<std::string> readNameFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GameTableError("The name list " + file.string() + " is missing or cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> names;
    for (auto& item : readDelimitedItems(text.str())) {
        if (!item.empty()) names.push_back(std::move(item));
    }
    // A file holding only blank items fails here, at load time, so drawName can count on at least
    // one entry.
    if (names.empty()) throw GameTableError("The name list " + file.string() + " holds no name.");
    return names;
}

const std::string& drawName(const std::vector<std::string>& list, Random& random) {
    const int i = random.random(static_cast<double>(list.size()), 1);
    return list[static_cast<std::size_t>(i - 1)];
}

}  // namespace

NameLists storeNames(const std::filesystem::path& dataFolder) {
    NameLists lists;
    lists.surnames = readNameFile(pathNoCase(dataFolder, kSurnamesFile));
    lists.firstNames = readNameFile(pathNoCase(dataFolder, kFirstNamesFile));
    return lists;
}

std::string getFirstName(const NameLists& names, Random& random) { return drawName(names.firstNames, random); }
std::string getSurname(const NameLists& names, Random& random) { return drawName(names.surnames, random); }

std::string drawFullName(const NameLists& names, Random& random) {
    std::string name = getFirstName(names, random);
    return name + " " + getSurname(names, random);
}

LocationTables storeLocations(const std::filesystem::path& dataFolder) {
    const auto statesPath = pathNoCase(dataFolder, kStatesFile);
    const auto townsPath = pathNoCase(dataFolder, kTownsFile);
    auto states = readStateFile(statesPath);
    if (!states) throw GameTableError("The state table " + statesPath.string() + " is missing or empty.");
    auto towns = readTownFile(townsPath);
    if (!towns) throw GameTableError("The town table " + townsPath.string() + " is missing or empty.");
    // Checked as a pair because a town names its state by number, so neither table can be judged
    // alone.
    if (auto why = validateLocations(*states, *towns)) {
        throw GameTableError(*why + " (" + statesPath.string() + ", " + townsPath.string() + ")");
    }
    return {std::move(*states), std::move(*towns)};
}

std::string getLocation(const LocationTables& tables, Random& random) {
    const auto& states = tables.states.states;
    if (states.empty()) throw GameTableError("No home state can be drawn: the state table is empty.");
    int s = 0;
    for (int tries = 0;; ++tries) {
        if (tries == maxDrawTries) throw GameTableError("No home state can be drawn: no state has a chance above 0.");
        const int k = random.random(static_cast<double>(states.size()), 1);
        const int r = random.random(100, 0);
        // The roll has 101 values, 0 to 100: a chance of 25 keeps the state on 0..24, and a chance
        // of 0 never keeps it. After a refusal both the position and the roll are drawn again.
        if (r < states[static_cast<std::size_t>(k - 1)].chance) {
            s = k;
            break;
        }
    }
    std::vector<const TownEntry*> towns;
    for (const auto& t : tables.towns.towns) {
        // The kept state number still counts from 1, which is how townStateNumber is compared; it
        // is lowered only to index the state vector.
        if (townStateNumber(t) == s) towns.push_back(&t);
    }
    const std::string& stateName = states[static_cast<std::size_t>(s - 1)].name;
    if (towns.empty()) throw GameTableError("No home town can be drawn: the state \"" + stateName + "\" has no town.");
    for (int tries = 0; tries < maxDrawTries; ++tries) {
        const int k = random.random(static_cast<double>(towns.size()), 1);
        const int r = random.random(100, 0);
        const TownEntry& t = *towns[static_cast<std::size_t>(k - 1)];
        // The bar is the separator at which fillHomeTown cuts the answer back into state and town.
        if (r < t.chance) return stateName + "|" + t.name;
    }
    throw GameTableError("No home town can be drawn: no town of \"" + stateName + "\" has a chance above 0.");
}

}  // namespace quendara
