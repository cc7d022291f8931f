/*
 * Edits two tables that are tied by number: a town holds, as text, the 1-based position of its
 * state in the state table, with 0 for none. The order of the states therefore matters to the
 * towns: states are appended or replaced in place, and removing one changes both tables. Adds and
 * edits pass the typed name and chance through checkEntry() before reading a file, and chanceOf()
 * then converts the accepted text. Exceptions become messages through failure(), except in the
 * fill methods, which return nothing.
 */
#include "editors/tables/LocationEditor.h"

#include <variant>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "editors/EditorSupport.h"
#include "editors/tables/TableRatings.h"

namespace quendara {

namespace {

EditorMessage info(const std::string& text) { return {EditorMessage::Icon::Information, LocationEditor::title, text}; }

EditorMessage warn(const std::string& text) { return {EditorMessage::Icon::Exclamation, LocationEditor::title, text}; }

// Shared by states and towns, which differ only in the empty-name text and the box. When both
// entries are bad, the name is refused first.
EditorOutcome checkEntry(const char* emptyName, const NumberField& chanceField, const std::string& name,
                         const std::string& chance) {
    if (isBlankName(name)) return warn(emptyName);
    const auto read = readNumberField(chanceField, chance);
    if (const auto* why = std::get_if<std::string>(&read)) return warn(*why);
    return std::nullopt;
}

// Needs text that checkEntry() has accepted: for refused text std::get<double> throws. Both boxes
// take whole numbers from 0 to 100, so the cast to 16 bits loses nothing.
std::int16_t chanceOf(const NumberField& field, const std::string& chance) {
    return static_cast<std::int16_t>(std::get<double>(readNumberField(field, chance)));
}

}  // namespace

LocationEditor::LocationEditor(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

EditorOutcome LocationEditor::checkState(const std::string& name, const std::string& chance) {
    return checkEntry("No state name entered", stateChanceField, name, chance);
}

EditorOutcome LocationEditor::checkTown(const std::string& name, const std::string& chance) {
    return checkEntry("No town name entered", townChanceField, name, chance);
}

std::filesystem::path LocationEditor::statesFile() const { return pathNoCase(dataFolder_, kStatesFile); }
std::filesystem::path LocationEditor::townsFile() const { return pathNoCase(dataFolder_, kTownsFile); }

LocationEditor::StateListing LocationEditor::displayStates() const {
    StateListing out;
    try {
        const auto states = readStateFile(statesFile());
        if (!states) {
            out.message = info("No states currently found");
            return out;
        }
        for (const auto& s : states->states) out.names.push_back(s.name);
    } catch (const std::exception& e) {
        out.message = failure(e);
    }
    return out;
}

std::optional<LocationEditor::StateFields> LocationEditor::fillState(int p) const {
    try {
        const auto states = readStateFile(statesFile());
        // p counts from 1, so state 1 sits at index 0, and 0 (nothing selected) is turned away
        // like a position past the end.
        if (!states || p < 1 || p > static_cast<int>(states->states.size())) return std::nullopt;
        const auto& s = states->states[static_cast<std::size_t>(p - 1)];
        return StateFields{s.name, std::to_string(s.chance)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

LocationEditor::TownListing LocationEditor::displayTowns(int statePosition) const {
    TownListing out;
    try {
        const auto towns = readTownFile(townsFile());
        if (!towns || towns->towns.empty()) {
            out.message = info("No towns currently found for this state");
            return out;
        }
        for (std::size_t i = 0; i < towns->towns.size(); ++i) {
            // A town for which townStateNumber() gives no number counts as 0, so it is listed only
            // when statePosition is 0.
            if (townStateNumber(towns->towns[i]).value_or(0) == statePosition) {
                // Keeps the position in the whole table, not in this list: if three towns belong
                // to states 1, 2 and 1, asking for state 1 gives positions 1 and 3, which
                // fillTown(), editTown() and removeTown() take as they are.
                out.towns.push_back({static_cast<int>(i + 1), towns->towns[i].name});
            }
        }
    } catch (const std::exception& e) {
        out.message = failure(e);
    }
    return out;
}

std::optional<LocationEditor::TownFields> LocationEditor::fillTown(int p) const {
    try {
        const auto towns = readTownFile(townsFile());
        if (!towns || p < 1 || p > static_cast<int>(towns->towns.size())) return std::nullopt;
        const auto& t = towns->towns[static_cast<std::size_t>(p - 1)];
        return TownFields{t.name, std::to_string(t.chance), townStateNumber(t).value_or(0)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

EditorOutcome LocationEditor::addState(const std::string& name, const std::string& chance) {
    if (auto refused = checkState(name, chance)) return refused;
    try {
        StateTable states = readStateFile(statesFile()).value_or(StateTable{});
        // Goes at the end, so the numbers that towns already hold still mean the same states.
        states.states.push_back({name, chanceOf(stateChanceField, chance)});
        writeStateFile(statesFile(), states);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::editState(int p, const std::string& name, const std::string& chance) {
    // The selection is checked before the fields, and again below against the table just read,
    // which may hold fewer states than when the list was shown.
    if (p < 1) return info("No state selected");
    if (auto refused = checkState(name, chance)) return refused;
    try {
        auto states = readStateFile(statesFile());
        if (!states || p > static_cast<int>(states->states.size())) return info("No state selected");
        states->states[static_cast<std::size_t>(p - 1)] = {name, chanceOf(stateChanceField, chance)};
        writeStateFile(statesFile(), *states);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::removeState(int p) {
    if (p < 1) return info("No state selected");
    try {
        auto states = readStateFile(statesFile());
        if (!states || p > static_cast<int>(states->states.size())) return info("No state selected");
        // Both tables are read before either is written, so a failed read changes nothing. Without
        // a town table an empty one stands in, and the test on towns below then keeps a town file
        // from being written for it.
        auto towns = readTownFile(townsFile());
        TownTable t = towns.value_or(TownTable{});
        // Removing a state moves those after it down by one: when state 2 goes, state 3 becomes 2,
        // and the numbers in its towns have to follow.
        removeStateAndTowns(*states, t, p);
        // Towns first: a crash in between leaves towns of a state that is
        // still there, never towns pointing at the wrong state.
        if (towns) writeTownFile(townsFile(), t);
        writeStateFile(statesFile(), *states);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::addTown(const std::string& name, const std::string& chance, int statePosition) {
    if (auto refused = checkTown(name, chance)) return refused;
    try {
        TownTable towns = readTownFile(townsFile()).value_or(TownTable{});
        // A negative position, such as -1, is stored as "0", the value for no state.
        towns.towns.push_back(
            {name, chanceOf(townChanceField, chance), std::to_string(statePosition < 0 ? 0 : statePosition)});
        writeTownFile(townsFile(), towns);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::editTown(int p, const std::string& name, const std::string& chance, int statePosition) {
    if (p < 1) return info("No town selected");
    if (auto refused = checkTown(name, chance)) return refused;
    try {
        auto towns = readTownFile(townsFile());
        if (!towns || p > static_cast<int>(towns->towns.size())) return info("No town selected");
        // Replaces the whole entry, so a new statePosition moves the town to another state while
        // its place in the town table stays.
        towns->towns[static_cast<std::size_t>(p - 1)] = {name, chanceOf(townChanceField, chance),
                                                         std::to_string(statePosition < 0 ? 0 : statePosition)};
        writeTownFile(townsFile(), *towns);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::removeTown(int p) {
    if (p < 1) return info("No town selected");
    try {
        auto towns = readTownFile(townsFile());
        if (!towns || p > static_cast<int>(towns->towns.size())) return info("No town selected");
        // Later towns move down by one, so positions from an earlier displayTowns() no longer fit
        // them.
        towns->towns.erase(towns->towns.begin() + (p - 1));
        writeTownFile(townsFile(), *towns);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome LocationEditor::importList(const std::filesystem::path& database) {
    try {
        if (!std::filesystem::exists(database)) {
            return EditorMessage{EditorMessage::Icon::Critical, "",
                                 "Error: the roster list database " + database.string() + " was not found."};
        }
        const StateTable states = readStateFile(statesFile()).value_or(StateTable{});
        TownTable towns = readTownFile(townsFile()).value_or(TownTable{});
        Database db(database, OpenMode::ReadOnly);
        int added = 0;
        int skipped = 0;
        for (const auto& [town, state] : tableratings::townsAndStates(db)) {
            int position = 0;
            // Finds the 1-based position by exact name; the first match wins, and position stays 0
            // when there is none.
            for (std::size_t s = 0; s < states.states.size(); ++s) {
                if (states.states[s].name == state) {
                    position = static_cast<int>(s + 1);
                    break;
                }
            }
            if (isBlankName(town) || position == 0) {
                ++skipped;
                continue;
            }
            towns.towns.push_back({town, 10, std::to_string(position)});
            ++added;
        }
        // One write after the loop: an exception on the way leaves the town file untouched, and so
        // does an import that adds nothing.
        if (added > 0) writeTownFile(townsFile(), towns);
        std::string text = "Done";
        if (skipped > 0) {
            text += "\n\n" + std::to_string(skipped) +
                    " row(s) were skipped: the town was empty or its state is not in the state table.";
        }
        // Success also returns a message here, unlike the adds, edits and removals, where an empty
        // result means success.
        return EditorMessage{EditorMessage::Icon::None, "", text};
    } catch (const std::exception& e) {
        return failure(e);
    }
}

}  // namespace quendara
