#pragma once

// The injury editor's operations on data/injuries.dat. Every operation reads
// the file, changes it and writes it back; nothing is kept in between.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorMessage.h"
#include "editors/tables/NumberFields.h"
#include "tables/InjuryTable.h"

namespace quendara {

// The fields of the Add or Edit frame, as typed.
struct InjuryFields {
    std::string name;
    std::string avgDays;
    std::string chance;
    std::string levels;
    bool sided = false;

    bool operator==(const InjuryFields&) const = default;
};

class InjuryEditor {
public:
    static constexpr const char* title = "Injury Editor";
    // Why remove() always refuses; the form shows it on the disabled button.
    static constexpr const char* removeRefused =
        "Injuries cannot be removed: careers keep every injury by its place in this list. "
        "To retire an injury, set its Chance to 0 so that it is never drawn.";

    // What each number box takes, as the match, training and the week
    // read it: a chance on the draw's 1..100 scale (0 never drawn); no
    // injury the match or training draws lasts more than 1000 days; past
    // 5 levels the lightest level's days would fall below 0.
    static constexpr NumberField avgDaysField{"Avg Days Out", 0, 1000, true};
    static constexpr NumberField chanceField{"Chance", 0, 100, false};
    static constexpr NumberField levelsField{"Levels", 0, 5, true};

    explicit InjuryEditor(std::filesystem::path file);

    // The names 1..n in order, and the message to show (no table, damage).
    struct Listing {
        std::vector<std::string> names;
        EditorOutcome message;
    };
    Listing displayInjury() const;

    // The Edit fields for list position listIndex (kind listIndex + 1).
    std::optional<InjuryFields> fillInjury(int listIndex) const;

    // Why add() or edit() would refuse the fields themselves, before the
    // file is read; nullopt when they make a kind.
    static EditorOutcome check(const InjuryFields& fields);

    EditorOutcome add(const InjuryFields& fields);
    // listIndex -1: nothing selected.
    EditorOutcome edit(int listIndex, const InjuryFields& fields);
    // Careers keep injuries by position, so a kind is never removed: this
    // only explains how to retire one.
    EditorOutcome remove(int listIndex);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace quendara
