/*
 * Walks a game folder, pairs each record file with the decoder and encoder of its kind, and checks
 * that decoding and encoding again yields the same bytes. Most kinds are told by file name, but a
 * coach record can only be told by its path, so those paths are gathered from the season records
 * before the main walk. A file that fails becomes a line in the problems and the walk goes on, so
 * one run reports on the whole folder.
 */
#include "support/RecordFileRoundTrip.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <span>

#include "career/fixture/FixtureFile.h"
#include "career/records/ArchiveChecks.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonAwards.h"
#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "development/TrainingFile.h"
#include "market/DraftFile.h"
#include "stats/ArchivedPlayers.h"
#include "tables/InjuryTable.h"
#include "tables/Locations.h"
#include "tables/ReportTable.h"
#include "tables/ScoutingPhrases.h"

namespace quendara::test {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Span = std::span<const std::uint8_t>;
using WriteBack = std::function<Bytes(Span, const std::string&)>;

// Hides the record type between the two calls, so that kinds with unrelated types can share the
// one WriteBack signature. The functions are captured by value because the result outlives this
// call.
template <class Decode, class Encode>
WriteBack through(Decode decode, Encode encode) {
    return [decode, encode](Span bytes, const std::string& name) { return encode(decode(bytes, name)); };
}

// The game tables read as nothing when they hold no table: such a file
// must hold no bytes at all to come back alike.
template <class Decode, class Encode>
WriteBack throughTable(Decode decode, Encode encode) {
    // An absent table turns into empty bytes, which equal the file's bytes only when the file is
    // empty too. A file with content that the decoder takes for no table is therefore reported.
    return [decode, encode](Span bytes, const std::string& name) {
        auto table = decode(bytes, name);
        return table ? encode(*table) : Bytes{};
    };
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char outside ASCII may have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool endsWith(const std::string& s, std::string_view end) {
    // The size test must come first, or the subtraction would wrap round for a name shorter than
    // the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The coach record of each career is named by the coach its season record
// names.
std::set<fs::path> coachRecords(const fs::path& root) {
    // The error code keeps the walk itself from throwing: on an error the loop ends with the paths
    // found so far, and a root that cannot be opened gives an empty set.
    std::set<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename() != kSeasonDataFile) continue;
        const SeasonRecord season = readSeasonRecord(it->path());
        files.insert(coachRecordPath(it->path().parent_path(), season.userName));
    }
    return files;
}

}  // namespace

RecordFilesWrittenBack writeBackRecordFiles(const fs::path& root) {
    const std::set<fs::path> coaches = coachRecords(root);
    // nullopt for a record file of no kind known here.
    const auto kindOf = [&](const fs::path& file) -> std::optional<std::pair<std::string, WriteBack>> {
        // The first test that fits wins, so a new kind must go before any broader ending that
        // would also take its name. Case is levelled first: "2020Games.dat" becomes
        // "2020games.dat" and, if no earlier test takes it, counts as archive games.
        const std::string name = lower(file.filename().string());
        if (endsWith(name, lower(std::string(kClubListEnding))))
            return {{"roster list", through(decodeTeamList, [](const TeamListFile& l) { return encodeTeamList(l); })}};
        if (endsWith(name, kPlayerFileExtension))
            return {{"player", through(decodePlayerFile, [](const PlayerFile& p) { return encodePlayerFile(p); })}};
        if (endsWith(name, kSettingsExtension) || name == settingsSpareFile(kOriginalSettings))
            return {{"settings", through(decodeSettings, encodeSettings)}};
        if (name == lower(std::string(kTeamDataFile)))
            return {{"club record", through(decodeClubRecord, encodeClubRecord)}};
        if (name == lower(std::string(kSeasonDataFile)))
            return {{"season record", through(decodeSeasonRecord, encodeSeasonRecord)}};
        if (name == lower(std::string(kScheduleDataFile))) return {{"fixture", through(decodeFixture, encodeFixture)}};
        if (name == kInjuriesFile) return {{"injury table", throughTable(decodeInjuryTable, encodeInjuryTable)}};
        if (name == kReportsFile) return {{"report table", throughTable(decodeReportTable, encodeReportTable)}};
        if (name == kScoutingFile)
            return {{"scouting phrases", throughTable(decodeScoutingPhrases, encodeScoutingPhrases)}};
        if (name == kStatesFile) return {{"state table", throughTable(decodeStateTable, encodeStateTable)}};
        if (name == kTownsFile) return {{"town table", throughTable(decodeTownTable, encodeTownTable)}};
        if (name == lower(std::string(kArchiveChecksFile)))
            return {{"archive checks", through(decodeArchiveStamps, encodeArchiveStamps)}};
        if (endsWith(name, "draft.dat")) return {{"draft", through(decodeDraftFile, encodeDraftFile)}};
        if (endsWith(name, "games.dat"))
            return {{"archive games", through(decodeArchivedGamesSummary, encodeArchivedGamesSummary)}};
        if (endsWith(name, "players.dat"))
            return {{"archive players", through(stats::decodeArchivedPlayers, stats::encodeArchivedPlayers)}};
        if (endsWith(name, "_training.dat")) return {{"training", through(decodeTrainingFile, encodeTrainingFile)}};
        // Compared by whole path, not by name. This works because both walks start from the same
        // root, so their paths begin with the same spelling.
        if (coaches.contains(file)) return {{"coach record", through(decodeCoachRecord, encodeCoachRecord)}};
        return std::nullopt;
    };
    // Deliberately wider than kindOf: it goes by extension, plus the one spare settings file. A
    // file that passes here but has no kind is reported below, so a new record format cannot go
    // unnoticed; files that fail here are skipped without a count.
    const auto isRecordFile = [](const fs::path& file) {
        const std::string name = lower(file.filename().string());
        return endsWith(name, kRecordExtension) || endsWith(name, kPlayerFileExtension) ||
               endsWith(name, kSettingsExtension) || name == settingsSpareFile(kOriginalSettings);
    };

    RecordFilesWrittenBack result;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path& file = entry.path();
        if (!isRecordFile(file)) continue;
        const auto kind = kindOf(file);
        if (!kind) {
            result.problems.push_back(file.string() + ": a record file of no kind known here");
            continue;
        }
        // Caught for each file, so a decoder that throws costs one entry and not the rest of the
        // walk.
        try {
            const Bytes bytes = readFileBytes(file);
            if (kind->second(bytes, file.string()) == bytes) {
                // The entry is created at its first match, so a kind missing from the map means
                // that no file of that kind came back alike.
                ++result.checked[kind->first];
            } else {
                result.problems.push_back(file.string() + ": written back as other bytes");
            }
        } catch (const std::exception& e) {
            result.problems.push_back(file.string() + ": " + e.what());
        }
    }
    return result;
}

}  // namespace quendara::test
