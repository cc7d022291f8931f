#pragma once

// Decoded roster lists kept while their files stay as they were read: a
// week reads each club's list many times over, and decoding every player's
// whole injury and report history was most of a read's cost. Any writer may
// replace a file (a staged batch, an editor, a restore), so every read
// checks the file's stamp, and where the stamp alone cannot tell (a file
// changed within the file system's clock tick) its bytes. Each store
// (CareerStore) holds one; the roster functions of TeamList.h use the one
// of the store they are handed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "data/files/FileStamp.h"
#include "data/records/TeamList.h"

namespace quendara {

class RosterCache {
public:
    std::shared_ptr<const TeamListFile> read(const std::filesystem::path& file);

    // A list of the reader's own: the kept one when nobody else holds it
    // (taken out, not copied: its reader changes it and writes it back,
    // which keeps it again), else a copy of it when that is current, else
    // decoded from the file and not kept.
    TeamListFile copy(const std::filesystem::path& file);

    // A list whose bytes are being written to the file: the next read
    // compares the file's bytes with these instead of decoding. Kept with
    // no stamp of its own, as the write may not land and anyone may
    // replace the file after it: the read that finds the bytes takes the
    // file's stamp.
    // `own` is the same list when it was made changeable, so that a reader
    // who alone holds it may take it instead of a copy.
    void writing(const std::filesystem::path& file, std::vector<std::uint8_t> bytes,
                 std::shared_ptr<const TeamListFile> list, TeamListFile* own);

    void forget(const std::filesystem::path& key);

    // One file spelt "a/../a" or relative to the working folder is one
    // entry. Not resolved through links: that cost a look-up per folder on
    // every read, and a file reached through a link is only kept twice, each
    // copy checked against the file as always.
    static std::filesystem::path keyOf(const std::filesystem::path& file);

private:
    // A league's clubs, the rookie crop and a few other folders' lists.
    static constexpr std::size_t kMaxEntries = 48;
    static constexpr std::size_t kMaxBytes = std::size_t{32} << 20;

    // The kept list when it is current; otherwise the file's bytes, read
    // after its stamp (a file replaced during the read is read again next
    // time), and the stamp when the file has one.
    struct Look {
        std::filesystem::path key;
        std::optional<FileStamp> stamp;
        bool settled = false;
        std::shared_ptr<const TeamListFile> kept;
        std::vector<std::uint8_t> bytes;
    };

    Look lookUp(const std::filesystem::path& file);

    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    static Bytes shareBytes(std::vector<std::uint8_t> bytes);

    struct Entry {
        std::filesystem::path key;
        FileStamp stamp;
        bool settled = false;
        Bytes bytes;
        std::shared_ptr<const TeamListFile> list;
        TeamListFile* own = nullptr;  // `list`, where it may be changed
        std::uint64_t lastUse = 0;
    };

    Entry* find(const std::filesystem::path& key);

    std::shared_ptr<const TeamListFile> use(Entry& e);

    void forgetLocked(const std::filesystem::path& key);

    // The least recently read go first; the newest entry always stays.
    void trim();

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace quendara
