#pragma once

// The report editor's operations on data/reports.dat (see InjuryEditor).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorMessage.h"
#include "editors/tables/NumberFields.h"
#include "match/results/MatchReports.h"
#include "tables/ReportTable.h"

namespace quendara {

struct ReportFields {
    std::string name;
    std::string avgWeeks;
    std::string chance;
    std::string players;

    bool operator==(const ReportFields&) const = default;
};

class ReportEditor {
public:
    static constexpr const char* title = "Report Editor";
    // Why remove() always refuses; the form shows it on the disabled button.
    static constexpr const char* removeRefused =
        "Reports cannot be removed: careers keep every report by its place in this list. "
        "To retire an offence, set its Chance to 0 so that it is never drawn.";

    // What each number box takes, as the match and the tribunal read it: a
    // chance on the draw's 1..100 scale (0 never drawn); the longest
    // suspension, 1.6 times the average, must fit a player's 16-bit count
    // of weeks; a melee names at most both sides' field players.
    static constexpr NumberField avgWeeksField{"Avg Weeks Out", 0, 20000, false};
    static constexpr NumberField chanceField{"Chance", 0, 100, false};
    static constexpr NumberField playersField{"Players Involved", 1, kMaxReportPlayers, true};

    explicit ReportEditor(std::filesystem::path file);

    struct Listing {
        std::vector<std::string> names;
        EditorOutcome message;
    };
    Listing displayReport() const;
    std::optional<ReportFields> fillReport(int listIndex) const;

    // Why add() or edit() would refuse the fields themselves (see InjuryEditor).
    static EditorOutcome check(const ReportFields& fields);

    EditorOutcome add(const ReportFields& fields);
    EditorOutcome edit(int listIndex, const ReportFields& fields);
    // Careers keep reports by position: a kind is never removed.
    EditorOutcome remove(int listIndex);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace quendara
