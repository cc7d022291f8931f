#pragma once

// The tribunal offences of data/reports.dat. A kind is known by its
// position (1..n), which careers store with every report.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quendara {

struct ReportKind {
    float chance = 0;                  // 1..100 scale, as for injuries
    std::string name;                  // reads after "REPORTED!! for "
    float avgWeeks = 0;                // average weeks of suspension
    std::int16_t playersInvolved = 0;  // 1 alone, 2 with an opponent, 3+ a melee

    bool operator==(const ReportKind&) const = default;
};

struct ReportTable {
    std::vector<ReportKind> kinds;  // kinds[p - 1] is kind p

    bool operator==(const ReportTable&) const = default;
};

std::vector<std::uint8_t> encodeReportTable(const ReportTable& table);
std::optional<ReportTable> decodeReportTable(std::span<const std::uint8_t> bytes, const std::string& fileName);
std::optional<ReportTable> readReportFile(const std::filesystem::path& file);
void writeReportFile(const std::filesystem::path& file, const ReportTable& table);

// The melee kind that the match draws again when too few players are near.
inline constexpr const char* meleeKindName = "melee involvement";

// A kind the match accepts whatever the players near the ball: chance of 1
// or more, at least one player, and not the melee kind that is redrawn.
bool reportKindAlwaysDrawable(const ReportKind& kind);

std::optional<std::string> validateReportTable(const ReportTable& table);

// data/reports.dat of the data folder, checked (see loadInjuryTable).
ReportTable loadReportTable(const std::filesystem::path& dataFolder);

}  // namespace quendara
