#pragma once

// The location editor's operations on data/states.dat and data/towns.dat.
// Every operation reads the files it needs and writes back what it changed.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorMessage.h"
#include "editors/tables/NumberFields.h"
#include "tables/Locations.h"

namespace quendara {

class LocationEditor {
public:
    static constexpr const char* title = "Location Editor";

    // What each number box takes, as the home-town draw reads it: a chance
    // is weighed against a draw of 0..100, so 0 is never drawn and 100
    // always accepted.
    static constexpr NumberField stateChanceField{"State Chance", 0, 100, true};
    static constexpr NumberField townChanceField{"Town Chance", 0, 100, true};

    // dataFolder: the game folder's data/.
    explicit LocationEditor(std::filesystem::path dataFolder);

    // Why a typed name and chance would be refused, before any file is
    // read: the draw needs a name in every entry, and the chance's range.
    static EditorOutcome checkState(const std::string& name, const std::string& chance);
    static EditorOutcome checkTown(const std::string& name, const std::string& chance);

    struct StateListing {
        std::vector<std::string> names;  // states 1..n
        EditorOutcome message;
    };
    StateListing displayStates() const;

    struct StateFields {
        std::string name;
        std::string chance;
    };
    std::optional<StateFields> fillState(int statePosition) const;

    struct TownItem {
        int position = 0;  // in the town table, 1..m
        std::string name;
    };
    struct TownListing {
        std::vector<TownItem> towns;
        EditorOutcome message;
    };
    // The towns of state statePosition, in table order.
    TownListing displayTowns(int statePosition) const;

    struct TownFields {
        std::string name;
        std::string chance;
        int statePosition = 0;  // 0: none
    };
    std::optional<TownFields> fillTown(int townPosition) const;

    EditorOutcome addState(const std::string& name, const std::string& chance);
    // statePosition 0: nothing selected.
    EditorOutcome editState(int statePosition, const std::string& name, const std::string& chance);
    // Removes the state and its towns; later states' towns are renumbered.
    EditorOutcome removeState(int statePosition);

    // statePosition 0: no state chosen, stored as "0".
    EditorOutcome addTown(const std::string& name, const std::string& chance, int statePosition);
    // townPosition 0: no town selected.
    EditorOutcome editTown(int townPosition, const std::string& name, const std::string& chance, int statePosition);
    EditorOutcome removeTown(int townPosition);

    // Appends every distinct (town, state) of the roster list database's
    // Ratings table with chance 10, each to the state of that name. Rows
    // whose state is not in the table or whose town is blank are skipped.
    EditorOutcome importList(const std::filesystem::path& database);

    std::filesystem::path statesFile() const;
    std::filesystem::path townsFile() const;

private:
    std::filesystem::path dataFolder_;
};

}  // namespace quendara
