#pragma once

// The report editor's operations on data/reports.dat (see InjuryEditor).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editors/EditorMessage.h"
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

    explicit ReportEditor(std::filesystem::path file);

    struct Listing {
        std::vector<std::string> names;
        EditorOutcome message;
    };
    Listing displayReport() const;
    std::optional<ReportFields> fillReport(int listIndex) const;

    EditorOutcome add(const ReportFields& fields);
    EditorOutcome edit(int listIndex, const ReportFields& fields);
    // Careers keep reports by position: a kind is never removed.
    EditorOutcome remove(int listIndex);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace quendara
