/*
 * Turns club line-ups, club lists and round changes into text lines and back, and replaces the
 * files on disk. Reads look names up without regard to case and pass through one line parser,
 * while writes build the whole text first, put it under the canonical spelling and then clear away
 * other spellings. A save has to read the old 22 before it replaces it, because the IN and OUT
 * names come from comparing the two. One club can be saved directly, or several can be staged in
 * memory and written as one batch. Write failures from the record layer reach callers as
 * LineupFileError.
 */
#include "matchday/LineupFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/TextCodec.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Writers use the canonical spelling; the same name in another letter case
// (a folder made elsewhere) goes, so readers never find a stale twin.
void removeTwins(const fs::path& target) {
    // Clean-up is best effort: a folder that cannot be listed ends the loop, and a twin that
    // cannot be removed is passed over, so neither turns a finished write into an error.
    std::error_code ec;
    const std::string wanted = lowerAscii(target.filename().string());
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path f = it->path().filename();
        if (f != target.filename() && lowerAscii(f.string()) == wanted) {
            std::error_code ignore;
            fs::remove(it->path(), ignore);
        }
    }
}

// The write comes first and the twins go after it. When the write throws, removeTwins is never
// reached, so an older file under another spelling is still there to read.
void replaceClubFile(const fs::path& folder, const std::string& fileName, const std::string& text) {
    const fs::path target = folder / pathFromName(fileName);
    try {
        writeFileAtomic(target, text);
    } catch (const RecordFileError& e) {
        throw LineupFileError(e.what());
    }
    removeTwins(target);
}

// The name is checked before it is joined to the roster folder, so a club that is not a single
// path component never becomes part of a path.
fs::path clubFolderOf(const fs::path& rosterFolder, const std::string& club) {
    checkClubName(club);
    return pathNoCase(rosterFolder, club);
}

// Declared ahead because writeChanges calls it before its definition further down.
std::string changesText(const std::string& club, const LineupChanges& changes);

LineupFile lineupFileFrom(const std::vector<std::string>& lines) {
    LineupFile f;
    if (!lines.empty()) f.title = lines.front();
    f.names = lineupFromLines(lines);
    if (lines.size() > 1 + kLineupSlots) {
        f.extra.assign(lines.begin() + 1 + kLineupSlots, lines.end());
    }
    return f;
}

}  // namespace

void checkClubName(const std::string& club) {
    if (const auto why = checkPathComponent(club)) {
        throw LineupFileError("The club \"" + club + "\" cannot be a folder name: " + *why);
    }
}

fs::path clubFilePath(const fs::path& rosterFolder, const std::string& club, const std::string& fileName) {
    return pathNoCase(clubFolderOf(rosterFolder, club), fileName);
}

std::vector<std::string> readLineupLines(const fs::path& file) {
    // The stream opens a folder and then fails the read by throwing.
    std::error_code ec;
    if (fs::is_directory(file, ec)) throw LineupFileError(file.string() + ": the line-up file is a folder");
    // Binary mode leaves the line ends as stored; the parser strips the CR itself, so files with
    // LF alone read the same.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw LineupFileError(file.string() + ": the line-up file is missing or cannot be read");
    }
    try {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return lineupLinesFromText(text);
    } catch (const std::ios_base::failure& e) {
        throw LineupFileError(file.string() + ": the line-up file cannot be read (" + e.code().message() + ")");
    }
}

// Blank lines are kept as empty entries, because a line's position decides its slot. For example "
// Sam Doe, 12\r\n\r\nKim" gives "Sam Doe", "" and "Kim". Only spaces at the front are dropped, and
// text that ends in a line end adds no extra entry.
std::vector<std::string> lineupLinesFromText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(' ');
        line = first == std::string_view::npos ? std::string_view() : line.substr(first);
        if (const std::size_t comma = line.find(','); comma != std::string_view::npos) line = line.substr(0, comma);
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

std::string lineupText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) {
        text += l;
        text += kLineupLineEnd;
    }
    return text;
}

LineupNames lineupFromLines(const std::vector<std::string>& lines) {
    LineupNames names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The offset of one skips the title. The club list has no title, so it must not be passed
        // through here.
        if (i + 1 < lines.size()) names[i] = lines[i + 1];
    }
    return names;
}

std::vector<std::string> readClubList(const fs::path& rosterFolder, const std::string& club) {
    return readLineupLines(clubFilePath(rosterFolder, club, clubTextFile(club)));
}

void writeClubList(const fs::path& rosterFolder, const std::string& club, const std::vector<std::string>& names) {
    replaceClubFile(clubFolderOf(rosterFolder, club), clubTextFile(club), lineupText(names));
}

std::string current22Title(const std::string& club) { return club + " Current 22"; }
std::string changesTitle(const std::string& club) { return club + " Changes to Team for current round"; }
std::string defaultTitle(const std::string& club) { return club + " Default Team"; }

LineupFile readCurrentLineup(const fs::path& rosterFolder, const std::string& club) {
    return lineupFileFrom(readLineupLines(clubFilePath(rosterFolder, club, clubCurrent22File(club))));
}

LineupFile readDefaultLineup(const fs::path& rosterFolder, const std::string& club) {
    return lineupFileFrom(readLineupLines(clubFilePath(rosterFolder, club, clubDefaultFile(club))));
}

void writeDefaultLineup(const fs::path& rosterFolder, const std::string& club, const LineupNames& names,
                        const std::vector<std::string>& reserves) {
    std::vector<std::string> lines{defaultTitle(club)};
    lines.insert(lines.end(), names.begin(), names.end());
    lines.insert(lines.end(), reserves.begin(), reserves.end());
    replaceClubFile(clubFolderOf(rosterFolder, club), clubDefaultFile(club), lineupText(lines));
}

// Walks the lines with a pointer to the list being filled, starting after the title. Lines before
// the first heading and blank lines are ignored, and OUT lines keep their reason as part of the
// text.
LineupChanges readChanges(const fs::path& rosterFolder, const std::string& club) {
    const std::vector<std::string> lines = readLineupLines(clubFilePath(rosterFolder, club, clubChangesFile(club)));
    LineupChanges changes;
    std::vector<std::string>* section = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A heading word counts only where it can open a section. Once a section is open, a
        // further "IN" is stored as an entry, and so is a second "OUT" within the OUT section.
        if (lines[i] == kChangesInWord && section == nullptr) {
            section = &changes.in;
        } else if (lines[i] == kChangesOutWord && section != &changes.out) {
            section = &changes.out;
        } else if (section != nullptr && !lines[i].empty()) {
            section->push_back(lines[i]);
        }
    }
    return changes;
}

void writeChanges(const fs::path& rosterFolder, const std::string& club, const LineupChanges& changes) {
    replaceClubFile(clubFolderOf(rosterFolder, club), clubChangesFile(club), changesText(club, changes));
}

std::string outReason(const PlayerRecord& player) {
    if (player.name.empty()) return {};
    if (player.available != 0) return std::string(kDroppedReason);
    // Both searches run from the newest entry back and skip those already over. With reports of 2
    // weeks and then 0 weeks, the first one's offence is returned. Any report still running hides
    // every injury.
    for (auto r = player.reports.rbegin(); r != player.reports.rend(); ++r) {
        if (r->reportWeeks > 0) return r->reportType;
    }
    for (auto i = player.injuries.rbegin(); i != player.injuries.rend(); ++i) {
        if (i->injuryEffect > 0) return i->injuryType;
    }
    return std::string(kDroppedReason);
}

std::string outLine(const std::string& name, const std::string& reason) { return name + "  (" + reason + ")"; }

// Names are looked up in the whole 22, so a player who only moves to another slot is in neither
// list. A blank roster record gives an empty reason, and the line then reads "Sam Doe  ()".
LineupChanges compareLineups(const LineupNames& previous, const LineupNames& next, const TeamListFile& roster) {
    auto holds = [](const LineupNames& names, const std::string& n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    LineupChanges changes;
    for (const std::string& n : next) {
        if (!n.empty() && !holds(previous, n)) changes.in.push_back(n);
    }
    for (const std::string& n : previous) {
        if (!n.empty() && !holds(next, n)) changes.out.push_back(outLine(n, outReason(getPlayerFromList(roster, n))));
    }
    return changes;
}

bool listsChanges(int currentRound, SeasonPhase seasonPhase) {
    // Round 1 is left out only outside the finals; round 1 of the finals is listed.
    return currentRound != 1 || seasonPhase == SeasonPhase::Finals;
}

namespace {
std::string changesText(const std::string& club, const LineupChanges& changes) {
    // Both headings are written even when there are no names, so an empty set of changes still
    // replaces the previous round's file with one that readChanges can parse.
    std::vector<std::string> lines{changesTitle(club), std::string(kChangesInWord)};
    for (const std::string& n : changes.in) {
        if (!n.empty()) lines.push_back(n);
    }
    lines.emplace_back(kChangesOutWord);
    for (const std::string& n : changes.out) {
        if (!n.empty()) lines.push_back(n);
    }
    return lineupText(lines);
}

LineupNames previousLineup(const fs::path& folder, const std::string& club) {
    // Only a file that is not found counts as an empty line-up. One that is found but cannot be
    // read throws, which stops the save before anything is written.
    if (const auto old = resolveNoCase(folder, clubCurrent22File(club))) return lineupFromLines(readLineupLines(*old));
    return {};
}

std::string current22Text(const std::string& club, const LineupNames& names) {
    std::vector<std::string> lines{current22Title(club)};
    lines.insert(lines.end(), names.begin(), names.end());
    return lineupText(lines);
}
}  // namespace

// Writes nothing itself. The comparison uses the line-up on disk at this moment, so staging must
// come before the batch is written. The returned changes are complete even when the round does not
// list them and the staged file holds headings only.
StagedLineup stageLineup(const fs::path& rosterFolder, const std::string& club, const LineupNames& names,
                         int currentRound, SeasonPhase seasonPhase, const TeamListFile& roster) {
    const fs::path folder = clubFolderOf(rosterFolder, club);
    StagedLineup staged;
    staged.changes = compareLineups(previousLineup(folder, club), names, roster);
    staged.files.push_back({folder / pathFromName(clubCurrent22File(club)), current22Text(club, names)});
    staged.files.push_back(
        {folder / pathFromName(clubChangesFile(club)),
         changesText(club, listsChanges(currentRound, seasonPhase) ? staged.changes : LineupChanges{})});
    return staged;
}

void writeStagedLineups(const std::vector<StagedLineup>& lineups) {
    std::vector<FileBytes> batch;
    for (const StagedLineup& l : lineups) {
        for (const auto& [file, text] : l.files) {
            // The span points into the caller's text without copying it, so the loops must bind by
            // reference and `lineups` must stay unchanged until the batch is written.
            batch.push_back({file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())});
        }
    }
    try {
        writeFilesAtomic(batch);
    } catch (const RecordFileError& e) {
        throw LineupFileError(e.what());
    }
    // Twins go only once the whole batch has succeeded; a failed batch throws above and leaves
    // them in place.
    for (const FileBytes& f : batch) removeTwins(f.file);
}

LineupChanges saveDefault(const fs::path& rosterFolder, const std::string& club, const LineupNames& names,
                          int currentRound, SeasonPhase seasonPhase, const TeamListFile& roster) {
    const fs::path folder = clubFolderOf(rosterFolder, club);
    // Read before the rename below, which puts the new 22 where the old one was; read later, the
    // comparison would find no changes.
    const LineupNames previous = previousLineup(folder, club);
    const std::string text = current22Text(club, names);
    // The copy sits in the same folder as its target, so the rename does not have to cross file
    // systems.
    const fs::path beside = folder / pathFromName(clubTemp22File(club));
    const fs::path target = folder / pathFromName(clubCurrent22File(club));
    try {
        writeFileAtomic(beside, text);
    } catch (const RecordFileError& e) {
        throw LineupFileError(e.what());
    }
    std::error_code ec;
    fs::rename(beside, target, ec);
    if (ec) {
        std::error_code ignore;
        // Drops the leftover copy; a failure here is ignored so that the rename's own error is the
        // one reported.
        fs::remove(beside, ignore);
        throw LineupFileError(target.string() + ": cannot replace the line-up: " + ec.message());
    }
    syncFolder(folder);
    removeTwins(target);

    const LineupChanges changes = compareLineups(previous, names, roster);
    // By now the new 22 is in place, so an error thrown here means that the changes file failed,
    // not the line-up. In a round that lists no changes, the file is still rewritten with empty
    // sections.
    writeChanges(rosterFolder, club, listsChanges(currentRound, seasonPhase) ? changes : LineupChanges{});
    return changes;
}

LineupChanges saveDefault(const fs::path& rosterFolder, const std::string& club, const LineupNames& names,
                          int currentRound, SeasonPhase seasonPhase) {
    // The other overload checks the club as well, but the roster is read before that call begins,
    // so the name has to be checked here first.
    checkClubName(club);
    return saveDefault(rosterFolder, club, names, currentRound, seasonPhase, readTeamList(nullptr, rosterFolder, club));
}

}  // namespace quendara
