/*
 * Gets one player's part of finished seasons, from a summary file beside each archive where one
 * matches and from the archive's tables otherwise. The summary is a small binary format with a
 * hash over its head and index and another for each entry, so one entry can be found and checked
 * without reading the rest. A page's request fingerprints the archive, tries the summary, and on a
 * miss reads the database and writes the summary anew. The year end makes the same file ahead of
 * time. The writing and reading functions must agree field by field.
 */
#include "stats/ArchivedPlayers.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <compare>
#include <cstring>

#include "career/season/SeasonAwards.h"
#include "career/season/YearEnd.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/files/ArchiveHash.h"
#include "data/files/CareerPaths.h"
#include "data/files/FileStamp.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace {

// The position in this list is the position in ArchivedPlayer::totals and in the summary file,
// which stores the totals without names. Reordering it would make files already written read
// wrongly unless kVersion changes too.
constexpr std::array<const char*, kArchivedTotals> kTotalsColumns = {"Games", "kicks", "marks", "hballs", "disp",
                                                                     "goals", "Pts",   "ho",    "tack",   "Rebnd",
                                                                     "Ins50", "clear", "CLng",  "FreeF",  "FreeA"};

constexpr const char* kTotalsTable = "AllPlayerStats";

// Reads the row the record set stands on, so the caller must have checked eof() first. A column
// the table lacks counts as 0 instead of failing.
std::array<std::int64_t, kArchivedTotals> totalsOf(const RecordSet& rs) {
    std::array<std::int64_t, kArchivedTotals> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int c = rs.columnIndex(kTotalsColumns[i]);
        out[i] = c < 0 ? 0 : wholeOf(rs.value(c));
    }
    return out;
}

// --- Ranks of every player's start ratings, as one statement per player
// would count them: rows whose value is strictly better, a null counting
// for none and a player's own null ranked as 0; numbers before text.

struct Ordered {
    bool text = false;
    double number = 0;
    std::string bytes;
    // Sorting and the bound searches need an order in which any two values compare. A plain <=> on
    // doubles is only partial, because a NaN compares with nothing, so std::weak_order is used; it
    // still holds -0 and +0 equal. False comes before true, which puts numbers ahead of text.
    std::weak_ordering operator<=>(const Ordered& o) const {
        if (text != o.text) return text <=> o.text;
        if (text) return bytes <=> o.bytes;
        return std::weak_order(number, o.number);
    }
};

// A null becomes the number 0 here. That serves a player's own value only, since startRatingsOf()
// keeps nulls out of the lists he is ranked in.
Ordered orderedOf(const SqlValue& v) {
    if (v.type() == SqlValue::Type::Text) return {true, 0, v.toText()};
    return {false, v.isNull() ? 0 : v.toDouble(), {}};
}

// The value shown, unlike the value ranked: a real number is rounded by cint and text or null
// gives 0, while the ranks compare the unrounded values.
int roundedOf(const SqlValue& v) {
    if (v.type() == SqlValue::Type::Integer) return static_cast<int>(v.toInt64());
    if (v.type() == SqlValue::Type::Real) return cint(v.toDouble());
    return 0;
}

// Works in two passes, because a rank needs every row's value: the first gathers the values of
// each rating and the first row of each name, the second sorts and looks each player up. The
// result is keyed by folded name, and is empty when the archive has no such table.
std::map<std::string, RatingsColumn> startRatingsOf(Database& db) {
    std::map<std::string, RatingsColumn> out;
    if (!db.hasTable(ratings::kStartTable)) return out;
    RecordSet rs = db.query("SELECT * FROM " + quoteIdentifier(ratings::kStartTable) + " ORDER BY rowid");
    const auto& rated = scoutRatings();
    std::array<int, kScoutRatings> cols{};
    for (std::size_t r = 0; r < rated.size(); ++r) cols[r] = rs.columnIndex(rated[r].column);
    const int nameCol = rs.columnIndex("Name");
    std::array<std::vector<Ordered>, kScoutRatings> sorted;
    std::vector<std::pair<std::string, std::array<SqlValue, kScoutRatings>>> firstRows;
    std::map<std::string, bool> seen;
    for (; !rs.eof(); rs.moveNext()) {
        std::array<SqlValue, kScoutRatings> values;
        for (std::size_t r = 0; r < rated.size(); ++r) {
            // A rating whose column is missing stays null for every row. Its list is then empty,
            // and each player gets value 0 and rank 0.
            if (cols[r] >= 0) values[r] = rs.value(cols[r]);
            if (!values[r].isNull()) sorted[r].push_back(orderedOf(values[r]));
        }
        // Stands after the values were gathered, so a row without a name, or one repeating a name,
        // still counts in the ranks of others though it gets no column itself.
        if (nameCol < 0 || rs.value(nameCol).isNull()) continue;
        std::string key = lowerAscii(rs.value(nameCol).toText());
        // Only the first row of a name is kept, by rowid order. The key is copied into `seen`
        // before it is moved into `firstRows`.
        if (seen.emplace(key, true).second) firstRows.emplace_back(std::move(key), std::move(values));
    }
    for (auto& s : sorted) std::sort(s.begin(), s.end());
    for (const auto& [key, values] : firstRows) {
        RatingsColumn col;
        for (std::size_t r = 0; r < rated.size(); ++r) {
            col.values[r] = roundedOf(values[r]);
            const Ordered mine = orderedOf(values[r]);
            const std::vector<Ordered>& s = sorted[r];
            // Counts the strictly better values, so the best rank is 0 and equal values share one.
            // With 70, 80, 80, 90 and high best, 90 gets 0, both 80s get 1 and 70 gets 3; with low
            // best, 70 gets 0, the 80s 1 and 90 gets 3.
            const auto better = rated[r].lowIsBest ? std::lower_bound(s.begin(), s.end(), mine) - s.begin()
                                                   : s.end() - std::upper_bound(s.begin(), s.end(), mine);
            col.ranks[r] = static_cast<int>(better);
        }
        out.emplace(key, col);
    }
    return out;
}

// --- The summary file: a head (tag, version, the archive's fingerprint,
// the index's length), the index (each folded name with its entry's place,
// length and hash, then the hash of everything before), then the entries.

constexpr std::string_view kTag = "Quendara archive players";
// readHead() refuses any other number, and summarisedPlayer() then reports no summary, so raising
// this after a change of layout has old files made again.
constexpr std::int16_t kVersion = 1;
// The tag's length prefix (2), the tag (24), the version (2), the archive's size and hash (8 each)
// and the index's length (4): 48 bytes. It must follow any change to what finish() writes first.
constexpr std::size_t kHeadBytes = 2 + kTag.size() + 2 + 8 + 8 + 4;

// The offset counts from the first entry's start, not from the start of the file, so the entries
// can be written before the index's size is known.
struct IndexEntry {
    std::string name;
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    std::uint64_t hash = 0;
};

// `indexBytes` covers the player count, the index's lines and the eight bytes of hash behind them,
// so the entries begin at kHeadBytes + indexBytes.
struct Head {
    std::uint64_t archiveSize = 0;
    std::uint64_t archiveHash = 0;
    std::uint32_t indexBytes = 0;
};

// readEntry() reads these fields back in this same order. Each optional part follows a byte of 0
// or 1, and an unlisted player's totals and games are not written at all.
void writeEntry(RecordWriter& w, const ArchivedPlayer& p) {
    w.u8(p.listed ? 1 : 0);
    if (p.listed) {
        // Totals are signed; the cast keeps their bits, and readEntry() casts them back to the
        // same number.
        for (const std::int64_t t : p.totals) w.u64(static_cast<std::uint64_t>(t));
        w.i32(static_cast<std::int32_t>(p.games.size()));
        for (const PlayerGame& g : p.games) {
            w.str(g.type);
            w.str(g.team);
            w.str(g.opp);
            w.i32(g.year);
            w.i32(g.rnd);
            w.i32(g.minutes);
            for (const int s : g.stats) w.i32(s);
        }
    }
    w.u8(p.startRatings ? 1 : 0);
    if (p.startRatings) {
        for (const int v : p.startRatings->values) w.i32(v);
        for (const int r : p.startRatings->ranks) w.i32(r);
    }
}

// Entries are added in their names' order and the file put together at the
// end: an archive's players are written one at a time, none kept.
class SummaryWriter {
public:
    void add(const std::string& name, const ArchivedPlayer& p) {
        // All entries go into one buffer, so its size before the write is this entry's offset.
        // With entries of 10 and 7 bytes, the second starts at 10.
        const std::size_t from = entries_.bytes().size();
        writeEntry(entries_, p);
        const std::span<const std::uint8_t> entry = entries_.bytes().subspan(from);
        index_.push_back({name, from, static_cast<std::uint32_t>(entry.size()), archiveHash(entry)});
    }

    std::vector<std::uint8_t> finish(std::uint64_t archiveSize, std::uint64_t archiveHash) {
        RecordWriter w;
        w.str(std::string(kTag));
        w.i16(kVersion);
        w.u64(archiveSize);
        w.u64(archiveHash);
        // The length field's place, 44 bytes in. The length depends on the names still to be
        // written, so a 0 holds its place until then.
        const std::size_t lengthAt = w.bytes().size();
        w.i32(0);  // the index's length, set below
        w.i32(static_cast<std::int32_t>(index_.size()));
        for (const IndexEntry& e : index_) {
            w.str(e.name);
            w.u64(e.offset);
            w.i32(static_cast<std::int32_t>(e.length));
            w.u64(e.hash);
        }
        std::vector<std::uint8_t> out = w.take();
        // The 8 is for the hash appended below, which counts as part of the index. With a single
        // player named "bo", `out` has 48 + 4 + 24 = 76 bytes here, the index is 36 long and the
        // entries start at 84.
        const auto indexBytes = static_cast<std::uint32_t>(out.size() + 8 - kHeadBytes);
        std::memcpy(out.data() + lengthAt, &indexBytes, sizeof indexBytes);
        // Taken after the length is set, since the hash covers the head as well. The name is
        // qualified because the parameter `archiveHash` hides the function.
        const std::uint64_t hash = quendara::archiveHash(out);
        const std::span<const std::uint8_t> e = entries_.bytes();
        out.reserve(out.size() + sizeof hash + e.size());
        const auto* h = reinterpret_cast<const std::uint8_t*>(&hash);
        out.insert(out.end(), h, h + sizeof hash);
        out.insert(out.end(), e.begin(), e.end());
        return out;
    }

private:
    RecordWriter entries_;
    std::vector<IndexEntry> index_;
};

// A byte other than 0 or 1 cannot come from writeEntry(), so it is refused instead of being read
// as true.
bool flag(RecordReader& r) {
    const std::uint8_t b = r.u8();
    if (b > 1) r.fail("flag " + std::to_string(b));
    return b == 1;
}

ArchivedPlayer readEntry(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    ArchivedPlayer p;
    p.listed = flag(r);
    if (p.listed) {
        for (std::int64_t& t : p.totals) t = static_cast<std::int64_t>(r.u64());
        const std::int32_t count = r.i32();
        // A game takes three lengths and seventeen numbers at least.
        constexpr std::size_t kLeastGame = 3 * 2 + (3 + kMatchStats) * 4;
        // Checked before the resize, so a damaged count cannot ask for a huge allocation. At 74
        // bytes a game at least, 148 remaining bytes allow a count of 2 and no more.
        if (count < 0 || static_cast<std::size_t>(count) > r.remaining() / kLeastGame)
            r.fail("game count " + std::to_string(count));
        p.games.resize(static_cast<std::size_t>(count));
        for (PlayerGame& g : p.games) {
            g.type = r.str();
            g.team = r.str();
            g.opp = r.str();
            g.year = r.i32();
            g.rnd = r.i32();
            g.minutes = r.i32();
            for (int& s : g.stats) s = r.i32();
        }
    }
    if (flag(r)) {
        RatingsColumn col;
        for (int& v : col.values) v = r.i32();
        for (int& k : col.ranks) k = r.i32();
        p.startRatings = col;
    }
    // An entry must be used up exactly: leftover bytes mean its length and its content disagree.
    if (r.remaining() != 0) r.fail("bytes after a player's entry");
    return p;
}

Head readHead(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    // The tag and the version come first, so that no later field is read from a file of another
    // kind or layout.
    if (r.str() != kTag) r.fail("not a summary of an archive's players");
    if (const std::int16_t version = r.i16(); version != kVersion) r.fail("summary version " + std::to_string(version));
    Head h;
    h.archiveSize = r.u64();
    h.archiveHash = r.u64();
    h.indexBytes = static_cast<std::uint32_t>(r.i32());
    return h;
}

// The index, its hash checked over the head and itself (`headAndIndex`).
std::vector<IndexEntry> readIndex(std::span<const std::uint8_t> headAndIndex, const std::string& fileName) {
    RecordReader r(headAndIndex.subspan(kHeadBytes), fileName);
    if (headAndIndex.size() < kHeadBytes + 8) r.fail("an index shorter than its hash");
    // The last eight bytes are the stored hash, which cannot cover itself.
    const std::size_t hashed = headAndIndex.size() - 8;
    const std::int32_t count = r.i32();
    // An entry takes its name's length and twenty bytes at least.
    if (count < 0 || static_cast<std::size_t>(count) > r.remaining() / 22)
        r.fail("player count " + std::to_string(count));
    std::vector<IndexEntry> index(static_cast<std::size_t>(count));
    for (IndexEntry& e : index) {
        e.name = r.str();
        e.offset = r.u64();
        e.length = static_cast<std::uint32_t>(r.i32());
        e.hash = r.u64();
    }
    // With every line read, only the hash may be left. This catches a count that does not fit the
    // index's length.
    if (r.remaining() != 8) r.fail("an index of the wrong length");
    if (r.u64() != archiveHash(headAndIndex.first(hashed))) r.fail("a damaged index");
    return index;
}

ArchivedPlayer checkedEntry(std::span<const std::uint8_t> entries, const IndexEntry& e, const std::string& fileName) {
    // The offset is tested first so that the subtraction cannot wrap below zero; adding offset and
    // length instead could overflow.
    if (e.offset > entries.size() || e.length > entries.size() - e.offset)
        RecordReader({}, fileName).fail("an entry past the end of the file");
    const std::span<const std::uint8_t> bytes = entries.subspan(e.offset, e.length);
    // The hash is compared before any parsing, so readEntry() works on bytes that are as they were
    // written.
    if (archiveHash(bytes) != e.hash) RecordReader({}, fileName).fail("a damaged entry for " + e.name);
    return readEntry(bytes, fileName);
}

// `count` bytes of the file from `offset`; none when the file ends first.
std::optional<std::vector<std::uint8_t>> readAt(int fd, std::uint64_t offset, std::size_t count) {
    std::vector<std::uint8_t> out(count);
    std::size_t got = 0;
    while (got < count) {
        // pread may return fewer bytes than asked for, so the loop asks for the rest from where it
        // stopped. It takes its own offset and leaves the file position alone. A read error gives
        // none, just as an early end does.
        const ssize_t n = ::pread(fd, out.data() + got, count - got, static_cast<off_t>(offset + got));
        if (n <= 0) return std::nullopt;
        got += static_cast<std::size_t>(n);
    }
    return out;
}

// Closes the descriptor on every way out, exceptions included. Copying is barred because two
// owners would close the same descriptor twice. A failed open leaves a negative descriptor, which
// the caller must test for.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The player's part of one archive, writing its summary when the archive
// had to be read.
ArchivedPlayer archivedPlayer(const BrowserData& data, const std::filesystem::path& archive,
                              const std::filesystem::path& summary, const std::string& player) {
    // Taken before the archive is opened, to be compared again after the reading: equal
    // fingerprints on both sides tie the summary to the bytes it was made from.
    const std::optional<BrowserData::Fingerprint> before = data.fingerprint(archive);
    if (before)
        if (std::optional<ArchivedPlayer> kept = summarisedPlayer(summary, *before, player)) return *std::move(kept);
    Database db(archive, OpenMode::ReadOnly);
    // A negative cache size is in KiB, which holds SQLite's page cache to about 64 KiB for this
    // connection.
    db.exec("PRAGMA cache_size = -64");
    // No summary can be made while a commit is under way on the archive.
    if (!before) return readArchivedPlayer(db, player);
    const std::vector<std::uint8_t> made = summariseArchive(db, before->size, before->hash);
    // An archive changed while it was read keeps no summary of either.
    const std::optional<BrowserData::Fingerprint> after = data.fingerprint(archive);
    if (after && after->size == before->size && after->hash == before->hash) {
        try {
            writeFileAtomicUnsynced(summary, made);
        } catch (const RecordFileError& e) {
            // The summary only saves later pages a read of the archive: a
            // folder that takes no file costs them that read, not this page,
            // and the page tells it.
            data.noteSummaryFault(e.what());
        }
    }
    // Reads this player from the tables directly, so the page gets its answer whether or not the
    // summary was kept or could be written.
    return readArchivedPlayer(db, player);
}

}  // namespace

ArchivedPlayer readArchivedPlayer(Database& archive, const std::string& player) {
    ArchivedPlayer p;
    if (archive.hasTable(kTotalsTable)) {
        // Names may repeat; the lowest rowid wins, as it does in summariseArchive(), so both ways
        // give the same totals.
        const RecordSet rs = archive.query(
            "SELECT * FROM " + quoteIdentifier(kTotalsTable) + " WHERE Name = ? ORDER BY rowid LIMIT 1", {player});
        if (!rs.eof()) {
            p.listed = true;
            p.totals = totalsOf(rs);
            p.games = careerSeasonGames(archive, player, true);
        }
    }
    // Looked up whether or not the totals list him: a player can have start ratings and no totals
    // row, and then `listed` stays false.
    p.startRatings = ratingsColumnOf(archive, ratings::kStartTable, player);
    return p;
}

std::vector<std::uint8_t> summariseArchive(Database& archive, std::uint64_t archiveSize, std::uint64_t archiveHash) {
    // Each listed player's name as first listed, and his totals.
    std::map<std::string, std::pair<std::string, std::array<std::int64_t, kArchivedTotals>>> listed;
    if (archive.hasTable(kTotalsTable)) {
        for (RecordSet rs = archive.query("SELECT * FROM " + quoteIdentifier(kTotalsTable) + " ORDER BY rowid");
             !rs.eof(); rs.moveNext()) {
            const SqlValue& name = rs.value("Name");
            // try_emplace leaves an existing key alone, so later rows of the same folded name
            // change neither the spelling nor the totals.
            if (!name.isNull()) listed.try_emplace(lowerAscii(name.toText()), name.toText(), totalsOf(rs));
        }
    }
    const std::map<std::string, RatingsColumn> starts = startRatingsOf(archive);
    std::vector<std::string> names;
    for (const auto& entry : listed) names.push_back(entry.first);
    for (const auto& entry : starts) names.push_back(entry.first);
    // The two lists overlap, and unique() drops only neighbours, so the sort has to come first.
    // The rising order is also what decodeArchivedPlayers() demands of the index.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    SummaryWriter w;
    for (const std::string& key : names) {
        ArchivedPlayer p;
        if (const auto it = listed.find(key); it != listed.end()) {
            p.listed = true;
            p.totals = it->second.second;
            // The games are asked for by the name as the archive spells it, not by the folded key.
            p.games = careerSeasonGames(archive, it->second.first, true);
        }
        if (const auto it = starts.find(key); it != starts.end()) p.startRatings = it->second;
        w.add(key, p);
    }
    return w.finish(archiveSize, archiveHash);
}

// The map already yields its names in rising order. They are written as given, so they must be
// folded beforehand: decodeArchivedPlayers() refuses a name with a capital ASCII letter.
std::vector<std::uint8_t> encodeArchivedPlayers(const ArchivedPlayersSummary& summary) {
    SummaryWriter w;
    for (const auto& [name, p] : summary.players) w.add(name, p);
    return w.finish(summary.archiveSize, summary.archiveHash);
}

// Reads and checks the whole file, every entry included, where summarisedPlayer() checks just the
// index and one entry.
ArchivedPlayersSummary decodeArchivedPlayers(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    // The smaller of the two sizes, because first() must not be asked for more bytes than there
    // are.
    const Head head = readHead(bytes.first(std::min(bytes.size(), kHeadBytes)), fileName);
    if (head.indexBytes > bytes.size() - kHeadBytes)
        RecordReader({}, fileName).fail("an index past the end of the file");
    const std::size_t entriesAt = kHeadBytes + head.indexBytes;
    const std::vector<IndexEntry> index = readIndex(bytes.first(entriesAt), fileName);
    ArchivedPlayersSummary out{head.archiveSize, head.archiveHash, {}};
    // Where the next entry has to start. Entries of 10 and 7 bytes must have offsets 0 and 10 and
    // fill exactly 17 bytes, so gaps, overlaps and a tail are all refused.
    std::uint64_t next = 0;
    for (const IndexEntry& e : index) {
        // Entries follow one another in the index's order, names rising.
        if (e.offset != next || (!out.players.empty() && !(out.players.rbegin()->first < e.name)) ||
            lowerAscii(e.name) != e.name)
            RecordReader({}, fileName).fail("an index out of order at " + e.name);
        out.players.emplace(e.name, checkedEntry(bytes.subspan(entriesAt), e, fileName));
        next = e.offset + e.length;
    }
    if (next != bytes.size() - entriesAt) RecordReader({}, fileName).fail("bytes after the last entry");
    return out;
}

std::optional<ArchivedPlayer> summarisedPlayer(const std::filesystem::path& summary,
                                               const BrowserData::Fingerprint& fingerprint, const std::string& player) {
    // Head, index and entry are read through this one descriptor, so they come from one file even
    // if another is put under the same name meanwhile.
    const OpenFile file(summary);
    if (file.fd() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) < kHeadBytes) return std::nullopt;
    const auto fileBytes = static_cast<std::uint64_t>(st.st_size);
    const std::string fileName = summary.string();
    try {
        std::optional<std::vector<std::uint8_t>> bytes = readAt(file.fd(), 0, kHeadBytes);
        if (!bytes) return std::nullopt;
        const Head head = readHead(*bytes, fileName);
        // Settled from the 48 bytes of the head alone, so a summary of another state of the
        // archive costs no read of its index.
        if (head.archiveSize != fingerprint.size || head.archiveHash != fingerprint.hash) return std::nullopt;
        // Nothing is sized from a length the file cannot hold.
        if (head.indexBytes > fileBytes - kHeadBytes) return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> rest = readAt(file.fd(), kHeadBytes, head.indexBytes);
        if (!rest) return std::nullopt;
        // readIndex() checks a hash that covers head and index together, so the two have to lie in
        // one buffer.
        bytes->insert(bytes->end(), rest->begin(), rest->end());
        const std::vector<IndexEntry> index = readIndex(*bytes, fileName);
        const std::string key = lowerAscii(player);
        const auto found = std::find_if(index.begin(), index.end(), [&](const IndexEntry& e) { return e.name == key; });
        // A sound index without the name is an answer in itself: the archive does not know him.
        // Returning none here would send the caller to the archive for nothing.
        if (found == index.end()) return ArchivedPlayer{};
        if (found->offset > fileBytes || found->length > fileBytes - found->offset) return std::nullopt;
        const std::optional<std::vector<std::uint8_t>> entry =
            readAt(file.fd(), kHeadBytes + head.indexBytes + found->offset, found->length);
        if (!entry) return std::nullopt;
        // The buffer holds this entry alone, so the offset handed on is 0; length and hash stay
        // those of the index.
        return checkedEntry(*entry, IndexEntry{found->name, 0, found->length, found->hash}, fileName);
    } catch (const RecordFileError&) {
        // A damaged summary is made again from the archive.
        return std::nullopt;
    }
}

std::vector<ArchivedPlayer> archivedSeasons(const BrowserData& data, const std::vector<int>& years,
                                            const std::string& player) {
    std::vector<std::filesystem::path> files;
    for (const int year : years) files.push_back(data.source(year).file);  // throws when an archive is missing
    // `files` was filled in the order of `years`, so index i means the same season in both. The
    // folded name in the key lets spellings that differ only in case share one kept result.
    return data.keptEach<ArchivedPlayer>(files, "archived\n" + lowerAscii(player), [&](std::size_t i) {
        return archivedPlayer(data, files[i], data.playersSummary(years[i]), player);
    });
}

// Gives up without an error when the archive has no stamp, its content cannot be had or the
// summary cannot be written. A fault while reading the database itself is not caught here.
void summariseArchivedYear(const std::filesystem::path& historyFolder, int year) {
    const std::filesystem::path archive = pathNoCase(historyFolder, yearDb(year));
    // Nothing else writes the archive while the year end runs; a journal
    // beside it would make its bytes other than what SQLite reads.
    if (!databaseStamp(archive)) return;
    // As the page fingerprints it.
    const std::optional<FileContent> content = databaseContent(archive);
    if (!content) return;
    Database db(archive, OpenMode::ReadOnly);
    db.exec("PRAGMA cache_size = -64");
    const std::vector<std::uint8_t> made = summariseArchive(db, content->size, content->hash);
    try {
        writeFileAtomicUnsynced(pathNoCase(historyFolder, yearPlayersFile(year)), made);
    } catch (const RecordFileError&) {
        // The first page to read the archive writes it, or says why not.
    }
}

WeekTaskTable withArchivedPlayers(WeekTaskTable taskTable) {
    // Set before the table is moved into withYearEnd(), which takes it over. The folder is worked
    // out from the context at each call, so the lambda captures nothing and ties the table to no
    // one career.
    taskTable.yearArchived = [](WeekContext& ctx, int year) {
        summariseArchivedYear(CareerPaths(ctx.state.careerRoot).history(), year);
    };
    return withYearEnd(std::move(taskTable));
}

std::optional<std::string> summaryFaultNote(const BrowserData& data) {
    // The fault is taken from the browser's data, and without one there is no note.
    const std::optional<std::string> fault = data.takeSummaryFault();
    if (!fault) return std::nullopt;
    return *fault + "\n\nThe page was read from the season's own file, which later pages will read again.";
}

}  // namespace quendara::stats
