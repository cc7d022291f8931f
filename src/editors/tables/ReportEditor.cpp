/*
 * Keeps the report table by the same steps as the injury editor: typed fields become a ReportKind
 * in toKind(), the kind is put into a freshly read table, and the whole table must pass
 * validateReportTable() before it is written. Listing and filling only read. Refusals and errors
 * come back as messages, except in fillReport(), which just returns nothing.
 */
#include "editors/tables/ReportEditor.h"

#include <variant>

#include "data/NameChecks.h"
#include "editors/EditorSupport.h"
#include "tables/FieldText.h"

namespace quendara {

namespace {

EditorMessage info(const std::string& text) { return {EditorMessage::Icon::Information, ReportEditor::title, text}; }
EditorMessage warn(const std::string& text) { return {EditorMessage::Icon::Exclamation, ReportEditor::title, text}; }

std::variant<ReportKind, EditorMessage> toKind(const ReportFields& f) {
    if (isBlankName(f.name)) return warn("No report name entered");
    const auto weeks = readNumberField(ReportEditor::avgWeeksField, f.avgWeeks);
    const auto chance = readNumberField(ReportEditor::chanceField, f.chance);
    const auto players = readNumberField(ReportEditor::playersField, f.players);
    // Stops at the first refused box in the order weeks, chance, players. Past this loop all three
    // hold numbers, which the std::get<double> calls rely on.
    for (const auto* read : {&weeks, &chance, &players}) {
        if (const auto* why = std::get_if<std::string>(read)) return warn(*why);
    }
    ReportKind k;
    k.name = f.name;
    // Weeks and chance may have a fraction, so 2.5 is kept as typed. The box's limit of 20000
    // gives a longest suspension of 20000 * 1.6 = 32000 weeks, within the 16-bit limit of 32767.
    k.avgWeeks = static_cast<float>(std::get<double>(weeks));
    k.chance = static_cast<float>(std::get<double>(chance));
    k.playersInvolved = static_cast<std::int16_t>(std::get<double>(players));
    return k;
}

}  // namespace

ReportEditor::ReportEditor(std::filesystem::path file) : file_(std::move(file)) {}

EditorOutcome ReportEditor::check(const ReportFields& fields) {
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    return std::nullopt;
}

ReportEditor::Listing ReportEditor::displayReport() const {
    Listing out;
    try {
        const auto table = readReportFile(file_);
        // Having no table differs from having an empty one: a table read without kinds gives an
        // empty list and no message.
        if (!table) {
            out.message = info("No reports currently found");
            return out;
        }
        for (const auto& k : table->kinds) out.names.push_back(k.name);
    } catch (const std::exception& e) {
        out.message = failure(e);
    }
    return out;
}

std::optional<ReportFields> ReportEditor::fillReport(int listIndex) const {
    try {
        const auto table = readReportFile(file_);
        if (!table || listIndex < 0 || listIndex >= static_cast<int>(table->kinds.size())) return std::nullopt;
        const auto& k = table->kinds[static_cast<std::size_t>(listIndex)];
        return ReportFields{k.name, numberText(k.avgWeeks), numberText(k.chance),
                            numberText(static_cast<double>(k.playersInvolved))};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

EditorOutcome ReportEditor::add(const ReportFields& fields) {
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    try {
        // When there is no table yet, the new report goes into an empty one and is written as its
        // first kind.
        ReportTable table = readReportFile(file_).value_or(ReportTable{});
        table.kinds.push_back(std::get<ReportKind>(kind));
        if (auto why = validateReportTable(table)) return warn(*why);
        writeReportFile(file_, table);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome ReportEditor::edit(int listIndex, const ReportFields& fields) {
    auto kind = toKind(fields);
    if (auto* m = std::get_if<EditorMessage>(&kind)) return *m;
    if (listIndex < 0) return info("No report selected");
    try {
        auto table = readReportFile(file_);
        // The table has been read anew, so the index is held against its present size, not against
        // the list the form last showed.
        if (!table || listIndex >= static_cast<int>(table->kinds.size())) return info("No report selected");
        table->kinds[static_cast<std::size_t>(listIndex)] = std::get<ReportKind>(kind);
        if (auto why = validateReportTable(*table)) return warn(*why);
        writeReportFile(file_, *table);
    } catch (const std::exception& e) {
        return failure(e);
    }
    return std::nullopt;
}

EditorOutcome ReportEditor::remove(int listIndex) {
    // The table is not read, so any index from 0 up gets the same explanation.
    if (listIndex < 0) return info("No report selected");
    return warn(removeRefused);
}

}  // namespace quendara
