/*
 * Finds, decodes, searches, changes and writes club roster files, and does the same more simply
 * for files of a single player. A roster read goes from club name to path to the store's cache,
 * and a write encodes the list, hands list and bytes to that cache, then replaces the file.
 * Searches and moves work on decoded lists in memory, where element 0 is a blank that must stay in
 * front. Single-player files pass by the cache.
 */
#include "data/records/TeamList.h"

#include <algorithm>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/files/RecordIO.h"
#include "data/records/RosterCache.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Club and player names become folder and file names: one component only.
void checkComponent(const std::string& part, const fs::path& where) {
    // The check gives back a description of the problem, or nothing when the name will do. The
    // error carries the whole path, so a bad subfolder is told from a bad file name.
    if (auto problem = checkPathComponent(part)) {
        throw RecordFileError((where / part).string(), *problem);
    }
}

PlayerRecord blankRecord() { return PlayerRecord{}; }

}  // namespace

TeamListFile newTeamList() {
    TeamListFile list;
    list.players.resize(1);
    return list;
}

fs::path teamListPath(const fs::path& rosterFolder, const std::string& club) {
    checkComponent(club, rosterFolder);
    // The exact spelling first: one look-up where the folder and then the
    // file take two, for a path asked many times a week.
    const fs::path exact = rosterFolder / pathFromName(club) / pathFromName(clubListFile(club));
    std::error_code ec;
    // The status is taken of the entry itself, so a symbolic link counts as found even when its
    // target is missing. An error lands in `ec` instead of being thrown and reads as not found,
    // which leads on to the look-up without regard to case.
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    return pathNoCase(pathNoCase(rosterFolder, club), clubListFile(club));
}

fs::path playerFilePath(const fs::path& folder, const std::string& subfolder, const std::string& name) {
    checkComponent(subfolder, folder);
    checkComponent(name, folder / subfolder);
    return pathNoCase(pathNoCase(folder, subfolder), name + std::string(kPlayerFileExtension));
}

std::vector<std::uint8_t> encodeTeamList(const TeamListFile& list) {
    RecordWriter w;
    if (list.players.empty()) {
        // A list never sized is these two bytes alone. A list of 41 elements starts with 1, 41 and
        // 0, which take 2 + 4 + 4 = 10 bytes, the 10 in the reserve above; the count includes the
        // blank element.
        w.i16(0);
    } else {
        // About what a player with some history takes: one growth at most.
        w.reserve(10 + list.players.size() * 1152);
        w.i16(1);
        w.i32(static_cast<std::int32_t>(list.players.size()));
        w.i32(0);
        for (const PlayerRecord& p : list.players) writePlayerRecord(w, p);
    }
    return w.take();
}

TeamListFile decodeTeamList(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    TeamListFile list;
    // Every writer writes at least the list's descriptor: no bytes at all is
    // a file cut short, never a list with nobody on it.
    if (bytes.empty()) {
        throw RecordFileError(fileName, "the roster file is empty");
    }
    RecordReader r(bytes, fileName);
    auto players = r.dynamicList<PlayerRecord>(blankPlayerRecordBytes, readPlayerRecord);
    // No list comes back for a descriptor without dimensions, and the vector then stays empty, so
    // encoding it again gives the same kind of file.
    if (players) list.players = std::move(*players);
    return list;
}

std::vector<std::uint8_t> encodePlayerFile(const PlayerFile& player) {
    RecordWriter w;
    writePlayerRecord(w, player);
    return w.take();
}

PlayerFile decodePlayerFile(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    return readPlayerRecord(r);
}

namespace {

// With no store, a cache of the read's own: decoded afresh, kept nowhere.
template <class F>
auto throughRosters(CareerStore* store, F&& f) {
    if (store != nullptr) return f(store->kept<RosterCache>());
    // This cache ends with the call, so `f` must return something that owns its data, as the
    // shared pointer and the copy below do. Both returns must also have the same type.
    RosterCache once;
    return f(once);
}

}  // namespace

std::shared_ptr<const TeamListFile> readSharedTeamListAt(CareerStore* store, const fs::path& file) {
    return throughRosters(store, [&](RosterCache& lists) { return lists.read(file); });
}

std::shared_ptr<const TeamListFile> readSharedTeamList(CareerStore* store, const fs::path& rosterFolder,
                                                       const std::string& club) {
    return readSharedTeamListAt(store, teamListPath(rosterFolder, club));
}

TeamListFile readTeamList(CareerStore* store, const fs::path& rosterFolder, const std::string& club) {
    return throughRosters(store, [&](RosterCache& lists) { return lists.copy(teamListPath(rosterFolder, club)); });
}

std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const fs::path& file,
                                            std::shared_ptr<TeamListFile> list) {
    std::vector<std::uint8_t> bytes = encodeTeamList(*list);
    // Taken before the call, because the arguments may be evaluated in any order and the pointer
    // could already have been moved from. `list` must not be null, with or without a store.
    TeamListFile* own = list.get();
    if (store != nullptr) store->kept<RosterCache>().writing(file, bytes, std::move(list), own);
    return bytes;
}

std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const fs::path& file, TeamListFile&& list) {
    if (store == nullptr) return encodeTeamList(list);
    return encodeTeamListFor(store, file, std::make_shared<TeamListFile>(std::move(list)));
}

std::vector<std::uint8_t> encodeTeamListFor(CareerStore* store, const fs::path& file, const TeamListFile& list) {
    if (store == nullptr) return encodeTeamList(list);
    return encodeTeamListFor(store, file, std::make_shared<TeamListFile>(list));
}

void writeTeamList(CareerStore* store, const fs::path& rosterFolder, const std::string& club,
                   const TeamListFile& list) {
    const fs::path path = teamListPath(rosterFolder, club);
    // The path that names the list in the cache must be the one written to. The encoding, an
    // argument here, is complete before the file is touched.
    writeFileAtomic(path, encodeTeamListFor(store, path, list));
}

int findPlayerIndex(const TeamListFile& list, const std::string& name) {
    // Starting at 1 keeps the blank out, so a search for an empty name does not find it, and
    // leaves 0 free to mean absent. On an empty vector the loop never runs.
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        if (list.players[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

const PlayerRecord* findListPlayer(const TeamListFile& list, const std::string& name) {
    const int i = findPlayerIndex(list, name);
    // The pointer leads into the list's own vector: adding or erasing players may leave it
    // dangling.
    return i > 0 ? &list.players[static_cast<std::size_t>(i)] : nullptr;
}

PlayerRecord getPlayerFromList(const TeamListFile& list, const std::string& name) {
    const PlayerRecord* p = findListPlayer(list, name);
    return p ? *p : blankRecord();
}

PlayerRecord readListPlayer(CareerStore* store, const fs::path& rosterFolder, const std::string& club,
                            const std::string& name) {
    // The shared list lives to the end of this statement, and the record is copied out before
    // then.
    return getPlayerFromList(*readSharedTeamList(store, rosterFolder, club), name);
}

bool writeListPlayer(CareerStore* store, const fs::path& rosterFolder, const std::string& club, const std::string& name,
                     const PlayerRecord& player) {
    TeamListFile list = readTeamList(store, rosterFolder, club);
    const int i = findPlayerIndex(list, name);
    if (i == 0) return false;
    // The whole record is replaced, name included: a record with another name renames the player,
    // who is then no longer found under `name`.
    list.players[static_cast<std::size_t>(i)] = player;
    writeTeamList(store, rosterFolder, club, list);
    return true;
}

TeamListFile loadRookieList(CareerStore* store, const fs::path& rosterFolder) {
    return readTeamList(store, rosterFolder, rookieClub);
}

namespace {

void applyContract(PlayerRecord& p, ContractKind kind) {
    switch (kind) {
    case ContractKind::TwoYears:
        p.contract = 2;
        p.salary = 50000;
        break;
    case ContractKind::OneYear:
        p.contract = 1;
        p.salary = 100000;
        break;
    case ContractKind::Rookie:
        p.contract = 1;
        p.salary = 0;
        break;
    // Leaves the function, not just the switch, so pending terms and lineup type also stay as they
    // were. The three kinds above go on: TwoYears ends with 2 years at 50000, nothing pending and
    // type "n".
    default: return;
    }
    p.pendingContract = 0;
    p.pendingSalary = 0;
    p.lineupType = kind == ContractKind::Rookie ? "r" : "n";
}

}  // namespace

void moveBetweenLists(CareerStore* store, std::map<std::string, TeamListFile>& lists, const fs::path& rosterFolder,
                      const std::string& name, const std::string& from, const std::string& to) {
    auto list = [&](const std::string& club) -> TeamListFile& {
        auto found = lists.find(club);
        // A club already in the map is not read again, so earlier moves in the same map are kept.
        // Adding to a std::map leaves references to its other elements valid, which `source` below
        // needs when the destination is added.
        if (found == lists.end()) found = lists.emplace(club, readTeamList(store, rosterFolder, club)).first;
        return found->second;
    };
    TeamListFile& source = list(from);
    const int index = findPlayerIndex(source, name);
    if (index == 0) return;
    PlayerRecord moved = source.players[static_cast<std::size_t>(index)];
    moved.team = to;
    // Fetched before the erase: if this read throws, the source list still holds the player. With
    // `from` equal to `to` both names mean one list, and he simply goes to its end.
    TeamListFile& destination = list(to);
    source.players.erase(source.players.begin() + index);
    // Without the blank in front he would land at index 0, where no search looks.
    if (destination.players.empty()) destination.players.resize(1);
    destination.players.push_back(std::move(moved));
}

bool transferPlayer(CareerStore* store, const fs::path& rosterFolder, const std::string& name,
                    const std::string& source, const std::string& destination, ContractKind kind,
                    TeamListFile& rookiePool) {
    const bool fromCrop = source == rookieClub;
    // Works on a copy, so the caller's pool changes only after the writes below have succeeded.
    TeamListFile sourceList = fromCrop ? rookiePool : readTeamList(store, rosterFolder, source);
    const int index = findPlayerIndex(sourceList, name);
    if (index == 0) return false;

    PlayerRecord moved = sourceList.players[static_cast<std::size_t>(index)];
    moved.team = destination;
    applyContract(moved, kind);

    if (fromCrop) {
        sourceList.players[static_cast<std::size_t>(index)] = moved;
    } else if (destination != source) {
        sourceList.players.erase(sourceList.players.begin() + index);
    }

    if (destination == source) {
        writeTeamList(store, rosterFolder, source, sourceList);
        if (fromCrop) rookiePool = std::move(sourceList);
        return true;
    }

    // Read the destination before writing anything, and write it first: a
    // failure must never leave the player in neither list.
    TeamListFile destinationList = readTeamList(store, rosterFolder, destination);
    if (destinationList.players.empty()) destinationList.players.resize(1);
    destinationList.players.push_back(std::move(moved));
    writeTeamList(store, rosterFolder, destination, destinationList);
    writeTeamList(store, rosterFolder, source, sourceList);
    if (fromCrop) rookiePool = std::move(sourceList);
    return true;
}

PlayerFile readPlayerFile(const fs::path& folder, const std::string& subfolder, const std::string& name) {
    const fs::path path = playerFilePath(folder, subfolder, name);
    const auto bytes = readFileBytes(path);
    return decodePlayerFile(bytes, path.string());
}

void writePlayerFile(const fs::path& folder, const std::string& subfolder, const std::string& name,
                     const PlayerFile& player) {
    writeFileAtomic(playerFilePath(folder, subfolder, name), encodePlayerFile(player));
}

}  // namespace quendara
