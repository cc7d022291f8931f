/*
 * Builds file names from years, clubs and other stems, and finds files again on disk. The builders
 * only glue strings: they neither check their parts nor touch the disk. For lookup, pathNoCase
 * asks resolveNoCase, which tries the exact spelling before it lists the folder and compares
 * entries through equalsNoCase. isCareerFileName uses the same comparison on the name alone, first
 * against fixed names and then against the patterns that hold a year.
 */
#include "data/FileNames.h"

#include <system_error>

#include "data/TextCodec.h"

namespace quendara {

namespace {

// A string and a string_view have no operator+ before C++26, hence the copy and append.
std::string join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

// Folds A to Z alone, whatever the locale. Bytes above 127 stay as they are, so accented letters
// that differ in case remain different.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string yearDb(int year) { return std::to_string(year) + ".mdb"; }
std::string yearDataDb(int year) { return std::to_string(year) + "Data.mdb"; }
std::string yearGamesFile(int year) { return join(join(std::to_string(year), "Games"), kRecordExtension); }

std::string yearPlayersFile(int year) { return join(join(std::to_string(year), "Players"), kRecordExtension); }

std::string draftFile(int year, std::string_view tag) {
    return join(join(std::to_string(year), tag), kRecordExtension);
}
std::string scheduleFile(std::string_view name) { return join(name, kRecordExtension); }
std::string yearScheduleFile(int year) { return "schedule" + std::to_string(year) + std::string(kRecordExtension); }
std::string coachRecordFile(std::string_view coach) { return join(coach, kRecordExtension); }

std::string clubListFile(std::string_view club) { return join(club, kClubListEnding); }
std::string clubTrainingFile(std::string_view club) { return join(club, "_Training.dat"); }
std::string clubTextFile(std::string_view club) { return join(club, ".txt"); }
std::string clubCurrent22File(std::string_view club) { return join(club, "current22.txt"); }
std::string clubChangesFile(std::string_view club) { return join(club, "changes.txt"); }
std::string clubDefaultFile(std::string_view club) { return join(club, "default.txt"); }
std::string clubTemp22File(std::string_view club) { return join(club, "temp22.txt"); }
std::string clubLineupFile(std::string_view club, std::string_view lineup) {
    return join(join(club, lineup), kTextExtension);
}

std::string settingsFile(std::string_view name) { return join(name, kSettingsExtension); }
std::string settingsSpareFile(std::string_view name) { return join(name, ".bak"); }

std::filesystem::path pathFromName(std::string_view name) { return std::filesystem::path(cp1252ToUtf8(name)); }

std::string nameFromPath(const std::filesystem::path& path) { return utf8ToCp1252(path.filename().string()); }

std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& folder, std::string_view name) {
    // Joining an empty name would give the folder itself, which would then be returned as a match.
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path exact = folder / pathFromName(name);
    // symlink_status does not follow links, so a link whose target is gone still counts as an
    // entry. An error here reads as not found, and the search goes on to the listing.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) {
        return exact;
    }
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return std::nullopt;
    std::optional<std::filesystem::path> found;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string entry = it->path().filename().string();
        // Entries are UTF-8 on disk while name is Windows-1252, so the entry is converted before
        // the byte comparison.
        if (equalsNoCase(utf8ToCp1252(entry), name)) {
            // Several spellings of one name: take the first in name order, so
            // the choice does not depend on the order the folder lists them.
            if (!found || entry < found->filename().string()) {
                found = it->path();
            }
        }
    }
    return found;
}

std::filesystem::path pathNoCase(const std::filesystem::path& folder, std::string_view name) {
    if (auto found = resolveNoCase(folder, name)) return *found;
    return folder / pathFromName(name);
}

namespace {

bool startsWithNoCase(std::string_view s, std::string_view head) {
    return s.size() >= head.size() && equalsNoCase(s.substr(0, head.size()), head);
}

// Empty text is refused, so "schedule.dat" without a year does not pass as a year's schedule.
bool allDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

bool isCareerFileName(std::string_view fileName) {
    for (const std::string_view own : {kSeasonDataFile, kTeamDataFile, kScheduleDataFile, kInjuriesFile, kReportsFile,
                                       kGroundsFile, kStatesFile, kTownsFile, kScoutingFile}) {
        if (equalsNoCase(fileName, own)) return true;
    }
    // The length test comes first: it keeps the subtraction from wrapping around, and refuses a
    // bare ".dat" with no stem.
    if (fileName.size() <= kRecordExtension.size() ||
        !equalsNoCase(fileName.substr(fileName.size() - kRecordExtension.size()), kRecordExtension)) {
        return false;
    }
    const std::string_view stem = fileName.substr(0, fileName.size() - kRecordExtension.size());
    // schedule<year>
    if (startsWithNoCase(stem, "schedule") && allDigits(stem.substr(8))) return true;
    // <year><tag>
    const std::size_t digits = stem.find_first_not_of("0123456789");
    // Zero means no leading year, npos that nothing follows the digits. For "2021Draft.dat" the
    // stem is "2021Draft", digits is 4 and the rest, "Draft", matches the first tag.
    if (digits == 0 || digits == std::string_view::npos) return false;
    for (const std::string_view tag : {kNationalDraftTag, kRookieDraftTag, kPreseasonDraftTag}) {
        if (equalsNoCase(stem.substr(digits), tag)) return true;
    }
    return false;
}

}  // namespace quendara
