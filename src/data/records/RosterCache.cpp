/*
 * Keeps decoded team lists in memory beside the bytes they came from, keyed by normalised path.
 * Both read and copy go through lookUp, which trusts a kept entry on a matching settled stamp and
 * otherwise compares the file's content. The entries, their byte total and the use counter are
 * shared under mutex_, which is released during file access and decoding, so entries must be found
 * again after relocking.
 */
#include "data/records/RosterCache.h"

#include <algorithm>

#include "data/files/FileHolds.h"
#include "data/files/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

std::shared_ptr<const TeamListFile> RosterCache::read(const fs::path& file) {
    Look look = lookUp(file);
    if (look.kept) return look.kept;
    auto list = std::make_shared<TeamListFile>(decodeTeamList(look.bytes, file.string()));
    if (!look.stamp) return list;
    const std::lock_guard lock(mutex_);
    // Another thread may have stored this path during decoding; dropping its entry keeps one per
    // key and the byte total right.
    forgetLocked(look.key);
    entries_.push_back(
        {look.key, *look.stamp, look.settled, shareBytes(std::move(look.bytes)), list, list.get(), ++uses_});
    bytes_ += entries_.back().bytes->size();
    trim();
    return list;
}

TeamListFile RosterCache::copy(const fs::path& file) {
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

void RosterCache::writing(const fs::path& file, std::vector<std::uint8_t> bytes,
                          std::shared_ptr<const TeamListFile> list, TeamListFile* own) {
    const fs::path key = keyOf(file);
    const std::lock_guard lock(mutex_);
    forgetLocked(key);
    // Being unsettled, the entry makes the next lookUp compare the file with these bytes before
    // the list is served.
    entries_.push_back({key, FileStamp{}, false, shareBytes(std::move(bytes)), std::move(list), own, ++uses_});
    bytes_ += entries_.back().bytes->size();
    trim();
}

void RosterCache::forget(const fs::path& key) {
    const std::lock_guard lock(mutex_);
    forgetLocked(key);
}

// Purely textual: "a/../b" and "b" share a key, but two routes through a symbolic link do not.
fs::path RosterCache::keyOf(const fs::path& file) {
    std::error_code ec;
    fs::path key = fs::absolute(file, ec);
    return ec ? file : key.lexically_normal();
}

RosterCache::Look RosterCache::lookUp(const fs::path& file) {
    Look look;
    look.key = keyOf(file);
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
            // Sharing the buffer keeps it alive for the unlocked comparison even if the entry is
            // erased meanwhile.
            expected = e->bytes;
        }
    }
    // The file compared in place first: most often it holds the kept
    // bytes (a list just written), and no copy of it is needed.
    const bool holds = expected && fileHolds(file, *expected);
    if (!holds) look.bytes = readFileBytes(file);
    const std::lock_guard lock(mutex_);
    Entry* e = find(look.key);
    // After an in-place match, the same buffer proves the entry unchanged; otherwise the bytes
    // just read decide. A match takes the new stamp, so later calls can skip the comparison once
    // it is settled.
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

RosterCache::Bytes RosterCache::shareBytes(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

RosterCache::Entry* RosterCache::find(const fs::path& key) {
    // Keys are normal and absolute: equal paths are equal text, a far
    // cheaper test than comparing them part by part.
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key.native() == key.native(); });
    return it == entries_.end() ? nullptr : &*it;
}

std::shared_ptr<const TeamListFile> RosterCache::use(Entry& e) {
    e.lastUse = ++uses_;
    return e.list;
}

// The caller must hold mutex_. Erasing shifts the vector, so Entry pointers obtained earlier must
// not be used afterwards.
void RosterCache::forgetLocked(const fs::path& key) {
    if (Entry* e = find(key)) {
        bytes_ -= e->bytes->size();
        entries_.erase(entries_.begin() + (e - entries_.data()));
    }
}

void RosterCache::trim() {
    // The last entry stays even when it alone exceeds kMaxBytes. A newly added one has the highest
    // lastUse, so it outlives the others.
    while (entries_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                             [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        bytes_ -= oldest->bytes->size();
        entries_.erase(oldest);
    }
}

}  // namespace quendara
