#include "data/TeamList.h"

#include <algorithm>
#include <mutex>

#include "data/FileHolds.h"
#include "data/FileNames.h"
#include "data/FileStamp.h"
#include "data/NameChecks.h"
#include "data/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Club and player names become folder and file names: one component only.
void checkComponent(const std::string& part, const fs::path& where) {
    if (auto problem = checkPathComponent(part)) {
        throw RecordFileError((where / part).string(), *problem);
    }
}

PlayerRecord blankRecord() { return PlayerRecord{}; }

// Decoded roster lists kept while their files stay as they were read: a
// week reads each club's list many times over, and decoding every player's
// whole injury and report history was most of a read's cost. Any writer may
// replace a file (a staged batch, an editor, a restore), so every read
// checks the file's stamp, and where the stamp alone cannot tell (a file
// changed within the file system's clock tick) its bytes.
class RosterCache {
public:
    std::shared_ptr<const TeamListFile> read(const fs::path& file) {
        Look look = lookUp(file);
        if (look.kept) return look.kept;
        auto list = std::make_shared<TeamListFile>(decodeTeamList(look.bytes, file.string()));
        if (!look.stamp) return list;
        const std::lock_guard lock(mutex_);
        forgetLocked(look.key);
        entries_.push_back(
            {look.key, *look.stamp, look.settled, shareBytes(std::move(look.bytes)), list, list.get(), ++uses_});
        bytes_ += entries_.back().bytes->size();
        trim();
        return list;
    }

    // A list of the reader's own: the kept one when nobody else holds it
    // (taken out, not copied: its reader changes it and writes it back,
    // which keeps it again), else a copy of it when that is current, else
    // decoded from the file and not kept.
    TeamListFile copy(const fs::path& file) {
        Look look = lookUp(file);
        if (!look.kept) return decodeTeamList(look.bytes, file.string());
        {
            const std::lock_guard lock(mutex_);
            Entry* e = find(look.key);
            // Held by the entry and by `look` alone.
            if (e && e->list == look.kept && e->own != nullptr && look.kept.use_count() == 2) {
                TeamListFile taken = std::move(*e->own);
                forgetLocked(look.key);
                return taken;
            }
        }
        return *look.kept;
    }

    // A list whose bytes are being written to the file: the next read
    // compares the file's bytes with these instead of decoding. Kept with
    // no stamp of its own, as the write may not land and anyone may
    // replace the file after it: the read that finds the bytes takes the
    // file's stamp.
    // `own` is the same list when it was made changeable, so that a reader
    // who alone holds it may take it instead of a copy.
    void writing(const fs::path& file, std::vector<std::uint8_t> bytes, std::shared_ptr<const TeamListFile> list,
                 TeamListFile* own) {
        const fs::path key = keyOf(file);
        const std::lock_guard lock(mutex_);
        forgetLocked(key);
        entries_.push_back({key, FileStamp{}, false, shareBytes(std::move(bytes)), std::move(list), own, ++uses_});
        bytes_ += entries_.back().bytes->size();
        trim();
    }

    void forget(const fs::path& key) {
        const std::lock_guard lock(mutex_);
        forgetLocked(key);
    }

    // One file spelt "a/../a" or relative to the working folder is one
    // entry. Not resolved through links: that cost a look-up per folder on
    // every read, and a file reached through a link is only kept twice, each
    // copy checked against the file as always.
    static fs::path keyOf(const fs::path& file) {
        std::error_code ec;
        fs::path key = fs::absolute(file, ec);
        return ec ? file : key.lexically_normal();
    }

private:
    // A league's clubs, the rookie crop and a few other folders' lists.
    static constexpr std::size_t kMaxEntries = 48;
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

    // The kept list when it is current; otherwise the file's bytes, read
    // after its stamp (a file replaced during the read is read again next
    // time), and the stamp when the file has one.
    struct Look {
        fs::path key;
        std::optional<FileStamp> stamp;
        bool settled = false;
        std::shared_ptr<const TeamListFile> kept;
        std::vector<std::uint8_t> bytes;
    };

    Look lookUp(const fs::path& file) {
        Look look{keyOf(file)};
        const timespec takenAt = stampClock();
        look.stamp = fileStamp(file);
        if (!look.stamp) {
            forget(look.key);
            // Names the missing file as an uncached read does.
            look.bytes = readFileBytes(file);
            return look;
        }
        look.settled = stampSettled(*look.stamp, takenAt);
        Bytes expected;
        {
            const std::lock_guard lock(mutex_);
            if (Entry* e = find(look.key); e && e->stamp == *look.stamp && e->settled) {
                look.kept = use(*e);
                return look;
            } else if (e) {
                expected = e->bytes;
            }
        }
        // The file compared in place first: most often it holds the kept
        // bytes (a list just written), and no copy of it is needed.
        const bool holds = expected && fileHolds(file, *expected);
        if (!holds) look.bytes = readFileBytes(file);
        const std::lock_guard lock(mutex_);
        Entry* e = find(look.key);
        if (e && (holds ? e->bytes == expected : *e->bytes == look.bytes)) {
            e->stamp = *look.stamp;
            e->settled = look.settled;
            look.kept = use(*e);
        } else if (e) {
            forgetLocked(look.key);
        }
        if (!look.kept && holds) look.bytes = *expected;
        return look;
    }

    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    static Bytes shareBytes(std::vector<std::uint8_t> bytes) {
        return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    }

    struct Entry {
        fs::path key;
        FileStamp stamp;
        bool settled = false;
        Bytes bytes;
        std::shared_ptr<const TeamListFile> list;
        TeamListFile* own = nullptr;  // `list`, where it may be changed
        std::uint64_t lastUse = 0;
    };

    Entry* find(const fs::path& key) {
        // Keys are normal and absolute: equal paths are equal text, a far
        // cheaper test than comparing them part by part.
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return e.key.native() == key.native(); });
        return it == entries_.end() ? nullptr : &*it;
    }

    std::shared_ptr<const TeamListFile> use(Entry& e) {
        e.lastUse = ++uses_;
        return e.list;
    }

    void forgetLocked(const fs::path& key) {
        if (Entry* e = find(key)) {
            bytes_ -= e->bytes->size();
            entries_.erase(entries_.begin() + (e - entries_.data()));
        }
    }

    // The least recently read go first; the newest entry always stays.
    void trim() {
        while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
            const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                                 [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            bytes_ -= oldest->bytes->size();
            entries_.erase(oldest);
        }
    }

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

RosterCache& rosterCache() {
    static RosterCache cache;
    return cache;
}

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

std::shared_ptr<const TeamListFile> readSharedTeamListAt(const fs::path& file) { return rosterCache().read(file); }

std::shared_ptr<const TeamListFile> readSharedTeamList(const fs::path& rosterFolder, const std::string& club) {
    return readSharedTeamListAt(teamListPath(rosterFolder, club));
}

TeamListFile readTeamList(const fs::path& rosterFolder, const std::string& club) {
    return rosterCache().copy(teamListPath(rosterFolder, club));
}

std::vector<std::uint8_t> encodeTeamListFor(const fs::path& file, std::shared_ptr<TeamListFile> list) {
    std::vector<std::uint8_t> bytes = encodeTeamList(*list);
    TeamListFile* own = list.get();
    rosterCache().writing(file, bytes, std::move(list), own);
    return bytes;
}

std::vector<std::uint8_t> encodeTeamListFor(const fs::path& file, TeamListFile&& list) {
    return encodeTeamListFor(file, std::make_shared<TeamListFile>(std::move(list)));
}

std::vector<std::uint8_t> encodeTeamListFor(const fs::path& file, const TeamListFile& list) {
    return encodeTeamListFor(file, std::make_shared<TeamListFile>(list));
}

void writeTeamList(const fs::path& rosterFolder, const std::string& club, const TeamListFile& list) {
    const fs::path path = teamListPath(rosterFolder, club);
    writeFileAtomic(path, encodeTeamListFor(path, list));
}

int findPlayerIndex(const TeamListFile& list, const std::string& name) {
    for (std::size_t i = 1; i < list.players.size(); ++i) {
        if (list.players[i].name == name) return static_cast<int>(i);
    }
    return 0;
}

const PlayerRecord* findListPlayer(const TeamListFile& list, const std::string& name) {
    const int i = findPlayerIndex(list, name);
    return i > 0 ? &list.players[static_cast<std::size_t>(i)] : nullptr;
}

PlayerRecord getPlayerFromList(const TeamListFile& list, const std::string& name) {
    const PlayerRecord* p = findListPlayer(list, name);
    return p ? *p : blankRecord();
}

PlayerRecord readListPlayer(const fs::path& rosterFolder, const std::string& club, const std::string& name) {
    return getPlayerFromList(*readSharedTeamList(rosterFolder, club), name);
}

bool writeListPlayer(const fs::path& rosterFolder, const std::string& club, const std::string& name,
                     const PlayerRecord& player) {
    TeamListFile list = readTeamList(rosterFolder, club);
    const int i = findPlayerIndex(list, name);
    if (i == 0) return false;
    list.players[static_cast<std::size_t>(i)] = player;
    writeTeamList(rosterFolder, club, list);
    return true;
}

TeamListFile loadRookieList(const fs::path& rosterFolder) { return readTeamList(rosterFolder, rookieClub); }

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
    default: return;
    }
    p.pendingContract = 0;
    p.pendingSalary = 0;
    p.lineupType = kind == ContractKind::Rookie ? "r" : "n";
}

}  // namespace

void moveBetweenLists(std::map<std::string, TeamListFile>& lists, const fs::path& rosterFolder, const std::string& name,
                      const std::string& from, const std::string& to) {
    auto list = [&](const std::string& club) -> TeamListFile& {
        auto found = lists.find(club);
        if (found == lists.end()) found = lists.emplace(club, readTeamList(rosterFolder, club)).first;
        return found->second;
    };
    TeamListFile& source = list(from);
    const int index = findPlayerIndex(source, name);
    if (index == 0) return;
    PlayerRecord moved = source.players[static_cast<std::size_t>(index)];
    moved.team = to;
    TeamListFile& destination = list(to);
    source.players.erase(source.players.begin() + index);
    if (destination.players.empty()) destination.players.resize(1);
    destination.players.push_back(std::move(moved));
}

bool transferPlayer(const fs::path& rosterFolder, const std::string& name, const std::string& source,
                    const std::string& destination, ContractKind kind, TeamListFile& rookiePool) {
    const bool fromCrop = source == rookieClub;
    TeamListFile sourceList = fromCrop ? rookiePool : readTeamList(rosterFolder, source);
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
        writeTeamList(rosterFolder, source, sourceList);
        if (fromCrop) rookiePool = std::move(sourceList);
        return true;
    }

    // Read the destination before writing anything, and write it first: a
    // failure must never leave the player in neither list.
    TeamListFile destinationList = readTeamList(rosterFolder, destination);
    if (destinationList.players.empty()) destinationList.players.resize(1);
    destinationList.players.push_back(std::move(moved));
    writeTeamList(rosterFolder, destination, destinationList);
    writeTeamList(rosterFolder, source, sourceList);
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
