/*
 * Turns the typed fields of the injury frames into a stored kind, and a stored kind back into text
 * for them. add() and edit() share one path: toKind() converts or refuses the fields, then the
 * table is read, changed in memory, validated as a whole and written. A step that refuses returns
 * its message before the write, and an exception becomes a message through failure(). From these
 * two an empty result means success.
 */
#include "editors/tables/InjuryEditor.h"

#include <variant>

#include "data/NameChecks.h"
#include "editors/EditorSupport.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

EditorMessage info(const std::string& text) { return {EditorMessage::Icon::Information, InjuryEditor::title, text}; }
EditorMessage warn(const std::string& text) { return {EditorMessage::Icon::Exclamation, InjuryEditor::title, text}; }

// Empty name, then the numbers in the frame's order, as the frames check them.
std::variant<InjuryKind, EditorMessage> toKind(const InjuryFields& f) {
    if (isBlankName(f.name)) return warn("No injury name entered");
    const auto days = readNumberField(InjuryEditor::avgDaysField, f.avgDays);
    const auto chance = readNumberField(InjuryEditor::chanceField, f.chance);
    const auto levels = readNumberField(InjuryEditor::levelsField, f.levels);
    // All three boxes are read before this loop, yet the first refusal in frame order is the one
    // shown. The loop must come before the std::get<double> calls below, which throw when a
    // variant holds the refusal text instead of a number.
    for (const auto* read : {&days, &chance, &levels}) {
        if (const auto* why = std::get_if<std::string>(read)) return warn(*why);
    }
    InjuryKind k;
    k.name = f.name;
    k.sided = f.sided;
    k.avgDays = static_cast<std::int16_t>(std::get<double>(days));
    k.chance = static_cast<float>(std::get<double>(chance));
    k.levels = static_cast<std::int16_t>(std::get<double>(levels));
    return k;
}

}  // namespace

InjuryEditor::InjuryEditor(std::filesystem::path file) : file_(std::move(file)) {}

EditorOutcome InjuryEditor::check(const InjuryFields& fields) {
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    return std::nullopt;
}

InjuryEditor::Listing InjuryEditor::displayInjury() const {
    Listing out;
    try {
        const auto table = readInjuryFile(file_);
        if (!table) {
            out.message = info("No injuries currently found");
            return out;
        }
        for (const auto& k : table->kinds) out.names.push_back(k.name);
    } catch (const std::exception& e) {
        out.message = failure(e);
    }
    return out;
}

std::optional<InjuryFields> InjuryEditor::fillInjury(int listIndex) const {
    try {
        const auto table = readInjuryFile(file_);
        // listIndex counts from 0, so a table of 3 kinds takes 0 to 2; an index of -1, for no
        // selection, gives no fields.
        if (!table || listIndex < 0 || listIndex >= static_cast<int>(table->kinds.size())) return std::nullopt;
        const auto& k = table->kinds[static_cast<std::size_t>(listIndex)];
        return InjuryFields{k.name, numberText(static_cast<double>(k.avgDays)), numberText(k.chance),
                            numberText(static_cast<double>(k.levels)), k.sided};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

EditorOutcome InjuryEditor::add(const InjuryFields& fields) {
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    try {
        InjuryTable table = readInjuryFile(file_).value_or(InjuryTable{});
        table.kinds.push_back(std::get<InjuryKind>(kind));
        // Checks the table with the new kind already in it. Only the copy in memory has changed,
        // so a refusal here leaves the file as it was.
        if (auto why = validateInjuryTable(table)) return warn(*why);
        writeInjuryFile(file_, table);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome InjuryEditor::edit(int listIndex, const InjuryFields& fields) {
    // The fields are judged before the selection: a blank name with nothing selected is answered
    // with the refusal of the name.
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    if (listIndex < 0) return info("No injury selected");
    try {
        auto table = readInjuryFile(file_);
        if (!table || listIndex >= static_cast<int>(table->kinds.size())) return info("No injury selected");
        // Overwrites in place, so this kind and all the others keep their positions.
        table->kinds[static_cast<std::size_t>(listIndex)] = std::get<InjuryKind>(kind);
        if (auto why = validateInjuryTable(*table)) return warn(*why);
        writeInjuryFile(file_, *table);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome InjuryEditor::remove(int listIndex) {
    if (listIndex < 0) return info("No injury selected");
    return warn(removeRefused);
}

}  // namespace quendara
