/*
 * Turns the draft record into bytes and back, and keeps the lists of traded picks inside it. The
 * layout is purely positional: the reserved list, a from and a to list for each round, then picked
 * names and picked clubs, so encoding and decoding must follow the same order. A trade is a pair
 * held at one index of a round's two lists, which the functions that add and read trades rely on.
 * A member may also be unsized, which the readers treat as empty.
 */
#include "market/DraftFile.h"
#include "data/files/CareerPaths.h"

#include <algorithm>
#include <system_error>

#include "data/FileNames.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

void writeMember(RecordWriter& w, const DraftFile::Member& m) {
    w.dynamicList(m, [](RecordWriter& out, const std::string& s) { out.str(s); });
}

DraftFile::Member readMember(RecordReader& r) {
    // An element is at least its 2-byte length.
    return r.dynamicList<std::string>(2, [](RecordReader& in) { return in.str(); });
}

// The shared static lets a reference be returned even for an unsized member. Otherwise the
// reference points into m, so m must outlive it.
const std::vector<std::string>& orEmpty(const DraftFile::Member& m) {
    static const std::vector<std::string> none;
    return m ? *m : none;
}

// Guards the round - 1 array index in the functions below.
bool validRound(int round) { return round >= 1 && round <= kDraftRounds; }

}  // namespace

std::vector<std::uint8_t> encodeDraftFile(const DraftFile& file) {
    RecordWriter w;
    writeMember(w, file.reservedList);
    for (int r = 0; r < kDraftRounds; ++r) {
        writeMember(w, file.roundFrom[static_cast<std::size_t>(r)]);
        writeMember(w, file.roundTo[static_cast<std::size_t>(r)]);
    }
    writeMember(w, file.pickedNames);
    writeMember(w, file.pickedTeams);
    return w.take();
}

DraftFile decodeDraftFile(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    DraftFile file;
    if (bytes.empty()) return file;
    RecordReader r(bytes, fileName);
    file.reservedList = readMember(r);
    for (int k = 0; k < kDraftRounds; ++k) {
        file.roundFrom[static_cast<std::size_t>(k)] = readMember(r);
        file.roundTo[static_cast<std::size_t>(k)] = readMember(r);
        // Pairs are matched by index, so unequal lists cannot be read as trades. An unsized list
        // counts as length 0 and therefore clashes with one holding just its blank entry.
        if (orEmpty(file.roundFrom[static_cast<std::size_t>(k)]).size() !=
            orEmpty(file.roundTo[static_cast<std::size_t>(k)]).size()) {
            r.fail("round " + std::to_string(k + 1) + " has lists of different lengths");
        }
    }
    file.pickedNames = readMember(r);
    file.pickedTeams = readMember(r);
    return file;
}

fs::path draftPickFilePath(const fs::path& careerRoot, int year) { return CareerPaths(careerRoot).draftPickFile(year); }

DraftFile readDraftFile(const fs::path& file) {
    std::error_code ec;
    // The error_code overload keeps the existence check itself from throwing.
    if (!fs::exists(file, ec)) return {};
    return decodeDraftFile(readFileBytes(file), file.string());
}

// The record is fully encoded before the write begins, so a failure while encoding leaves the old
// file as it was.
void writeDraftFile(const fs::path& file, const DraftFile& record) { writeFileAtomic(file, encodeDraftFile(record)); }

DraftFile resetDraftFile(int upperBound) {
    DraftFile f;
    // An upper bound of 15 gives 75 blanks. A bound of -1, an empty club list, would give -5,
    // which is raised to 0 before the cast could turn it into a huge size.
    const std::size_t blanks = static_cast<std::size_t>(std::max(0, 5 * upperBound));
    f.reservedList = std::vector<std::string>(blanks);
    f.pickedNames = std::vector<std::string>(blanks);
    f.pickedTeams = std::vector<std::string>(blanks);
    for (int r = 0; r < kDraftRounds; ++r) {
        // The one blank entry takes index 0, so the first trade appended lands at index 1.
        f.roundFrom[static_cast<std::size_t>(r)] = std::vector<std::string>(1);
        f.roundTo[static_cast<std::size_t>(r)] = std::vector<std::string>(1);
    }
    return f;
}

void clearDraftFile(const fs::path& careerRoot, int seasonYear, int upperBound) {
    writeDraftFile(draftPickFilePath(careerRoot, seasonYear), resetDraftFile(upperBound));
}

void appendTradedPick(DraftFile& record, int round, const std::string& from, const std::string& to) {
    if (!validRound(round)) return;
    auto& f = record.roundFrom[static_cast<std::size_t>(round - 1)];
    auto& t = record.roundTo[static_cast<std::size_t>(round - 1)];
    if (!f) f = std::vector<std::string>(1);
    if (!t) t = std::vector<std::string>(1);
    // Both members keep the same length, so the pair stays at one index.
    const std::size_t n = std::max(f->size(), t->size());
    // If one list holds 3 entries and the other 2, the shorter is padded with a blank and the new
    // pair goes to index 3 in both.
    f->resize(n);
    t->resize(n);
    f->push_back(from);
    t->push_back(to);
}

bool pickTradedAway(const DraftFile& record, int round, const std::string& club) {
    // An empty club has to be refused, since it would match the blank entry 0 and look traded
    // away.
    if (!validRound(round) || club.empty()) return false;
    const auto& from = orEmpty(record.roundFrom[static_cast<std::size_t>(round - 1)]);
    return std::find(from.begin(), from.end(), club) != from.end();
}

std::vector<std::pair<std::string, std::string>> tradedPicks(const DraftFile& record, int round) {
    std::vector<std::pair<std::string, std::string>> out;
    if (!validRound(round)) return out;
    const auto& from = orEmpty(record.roundFrom[static_cast<std::size_t>(round - 1)]);
    const auto& to = orEmpty(record.roundTo[static_cast<std::size_t>(round - 1)]);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        // Drops a pair only when both sides are blank, as entry 0 is; a pair with one side filled
        // is kept. File order is preserved, and the national draft applies the trades in that
        // order.
        if (!from[i].empty() || !to[i].empty()) out.emplace_back(from[i], to[i]);
    }
    return out;
}

}  // namespace quendara
