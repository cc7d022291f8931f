/*
 * Builds the preview of one club from its line-up file and its changes file. readPreview does the
 * reading and hands the lines to previewFromLines, which touches no file. Both ask needsChanges,
 * so they agree on when the changes file matters.
 */
#include "matchday/MatchPreview.h"

#include "data/FileNames.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace {

// Entries 0..22: a heading and the 22; a longer file is not read past.
constexpr std::size_t kPreviewEntries = 23;

const std::string& entry(const std::vector<std::string>& lines, std::size_t i) {
    // Static, so the reference returned for an index out of range outlives the call.
    static const std::string kNone;
    return i < lines.size() && i < kPreviewEntries ? lines[i] : kNone;
}

bool needsChanges(SeasonPhase phase, int round) { return !(phase == SeasonPhase::Season && round == 1); }

}  // namespace

PreviewLineup previewFromLines(const std::vector<std::string>& current22,
                               const std::optional<std::vector<std::string>>& changes, SeasonPhase phase, int round) {
    PreviewLineup p;
    // The k + 1 skips the heading; a short file leaves the remaining slots empty.
    for (std::size_t k = 0; k < p.positions.size(); ++k) p.positions[k] = entry(current22, k + 1);
    if (!needsChanges(phase, round) || !changes || round == 1) return p;
    bool out = false;
    // Line 0 is the heading and line 1 "IN".
    for (std::size_t i = 2; i < kPreviewEntries; ++i) {
        const std::string& name = entry(*changes, i);
        // The marker switches lists and is not stored itself: heading, "IN", "Smith", "OUT",
        // "Jones" puts Smith in ins and Jones in outs.
        if (name == "OUT") {
            out = true;
            continue;
        }
        if (name.empty()) continue;
        (out ? p.outs : p.ins).push_back(name);
    }
    return p;
}

PreviewLineup readPreview(const std::filesystem::path& rosterFolder, const std::string& club, SeasonPhase phase,
                          int round) {
    const auto current = readLineupLines(clubFilePath(rosterFolder, club, clubCurrent22File(club)));
    std::optional<std::vector<std::string>> changes;
    if (needsChanges(phase, round)) changes = readLineupLines(clubFilePath(rosterFolder, club, clubChangesFile(club)));
    return previewFromLines(current, changes, phase, round);
}

}  // namespace quendara
