/*
 * Converts the state and town tables between their files and memory, checks that the pair can
 * serve a draw, and deletes a state together with its towns. Reading goes from file bytes through
 * parallel lists to one entry per position, and writing takes the same path backwards. The tables
 * are tied only by the state number each town keeps as text, so a change of state positions has to
 * be carried into the towns. Both the check and the removal interpret that text through
 * townStateNumber.
 */
#include "tables/Locations.h"

#include <cmath>

#include "data/files/RecordIO.h"
#include "tables/FieldText.h"
#include "tables/TableLists.h"

namespace quendara {

namespace {
void putStr(RecordWriter& w, const std::string& v) { w.str(v); }
void putI16(RecordWriter& w, std::int16_t v) { w.i16(v); }
std::string getStr(RecordReader& r) { return r.str(); }
std::int16_t getI16(RecordReader& r) { return r.i16(); }
}  // namespace

std::vector<std::uint8_t> encodeStateTable(const StateTable& t) {
    RecordWriter w;
    // The lists carry no label, so decodeStateTable tells them apart by this order alone: names,
    // then chances. Two states give two lists of three elements.
    writeBlankFirstList<std::string>(
        w, t.states, [](const StateEntry& s) { return s.name; }, putStr);
    writeBlankFirstList<std::int16_t>(
        w, t.states, [](const StateEntry& s) { return s.chance; }, putI16);
    return w.take();
}

std::vector<std::uint8_t> encodeTownTable(const TownTable& t) {
    RecordWriter w;
    writeBlankFirstList<std::string>(
        w, t.towns, [](const TownEntry& s) { return s.name; }, putStr);
    writeBlankFirstList<std::int16_t>(
        w, t.towns, [](const TownEntry& s) { return s.chance; }, putI16);
    // The text goes out as held, without passing through townStateNumber, so writing does not
    // reject a malformed number.
    writeBlankFirstList<std::string>(
        w, t.towns, [](const TownEntry& s) { return s.stateNumber; }, putStr);
    return w.take();
}

std::optional<StateTable> decodeStateTable(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.empty()) return std::nullopt;
    RecordReader r(bytes, fileName);
    auto names = r.dynamicList<std::string>(2, getStr);
    auto chances = r.dynamicList<std::int16_t>(2, getI16);
    const std::size_t n = tableEntryCount(r, names, {listSize(chances)});
    // noTable is the largest size_t and means the lists are null, so this return must come before
    // the reserve and the loop.
    if (n == noTable) return std::nullopt;
    StateTable t;
    t.states.reserve(n);
    // Starting at 1 steps over the blank element, which puts list position p at states[p - 1].
    for (std::size_t p = 1; p <= n; ++p) t.states.push_back({(*names)[p], (*chances)[p]});
    return t;
}

std::optional<TownTable> decodeTownTable(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.empty()) return std::nullopt;
    RecordReader r(bytes, fileName);
    auto names = r.dynamicList<std::string>(2, getStr);
    auto chances = r.dynamicList<std::int16_t>(2, getI16);
    auto states = r.dynamicList<std::string>(2, getStr);
    const std::size_t n = tableEntryCount(r, names, {listSize(chances), listSize(states)});
    if (n == noTable) return std::nullopt;
    TownTable t;
    t.towns.reserve(n);
    for (std::size_t p = 1; p <= n; ++p) t.towns.push_back({(*names)[p], (*chances)[p], (*states)[p]});
    return t;
}

std::optional<StateTable> readStateFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto bytes = readFileBytes(file);
    return decodeStateTable(bytes, file.string());
}

std::optional<TownTable> readTownFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto bytes = readFileBytes(file);
    return decodeTownTable(bytes, file.string());
}

void writeStateFile(const std::filesystem::path& file, const StateTable& table) {
    writeFileAtomic(file, encodeStateTable(table));
}

void writeTownFile(const std::filesystem::path& file, const TownTable& table) {
    writeFileAtomic(file, encodeTownTable(table));
}

std::optional<int> townStateNumber(const TownEntry& town) {
    const auto v = parseNumberField(town.stateNumber);
    // The upper bound keeps the cast to int in range. A parsed 6.5, -1 or 40000 is refused, while
    // 0 is accepted although no state has that position.
    if (!v || *v != std::floor(*v) || *v < 0 || *v > 32767) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<std::string> validateLocations(const StateTable& states, const TownTable& towns) {
    for (std::size_t i = 0; i < towns.towns.size(); ++i) {
        if (!townStateNumber(towns.towns[i])) {
            return "Town " + std::to_string(i + 1) + " (\"" + towns.towns[i].name + "\") has the state number \"" +
                   towns.towns[i].stateNumber + "\", which is not a number.";
        }
    }
    bool anyState = false;
    for (std::size_t s = 0; s < states.states.size(); ++s) {
        if (states.states[s].chance < 1) continue;
        anyState = true;
        bool hasTown = false;
        for (const auto& t : towns.towns) {
            // Index s is state s + 1 in the towns' numbering, so states[5] needs a town numbered
            // 6. A town numbered 0 or past the last state raises no error; it just counts for no
            // state.
            if (t.chance >= 1 && townStateNumber(t) == static_cast<int>(s + 1)) {
                hasTown = true;
                break;
            }
        }
        if (!hasTown) {
            return "The state \"" + states.states[s].name +
                   "\" can be drawn but has no town with a chance of 1 or more.";
        }
    }
    if (!anyState) return std::string("The state table needs at least one state with a chance of 1 or more.");
    return std::nullopt;
}

void removeStateAndTowns(StateTable& states, TownTable& towns, int position) {
    if (position < 1 || position > static_cast<int>(states.states.size())) return;
    states.states.erase(states.states.begin() + (position - 1));
    std::vector<TownEntry> kept;
    kept.reserve(towns.towns.size());
    for (auto& t : towns.towns) {
        const auto n = townStateNumber(t);
        // An unreadable number is an empty optional and never equals position, so that town is
        // kept with its text unchanged.
        if (n == position) continue;
        // After state 3 is removed, a town of "5" becomes "4", while "2" and "0" stay as they are.
        if (n && *n > position) t.stateNumber = std::to_string(*n - 1);
        kept.push_back(std::move(t));
    }
    towns.towns = std::move(kept);
}

}  // namespace quendara
