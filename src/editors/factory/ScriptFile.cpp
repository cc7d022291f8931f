/*
 * Stores script rows as one flat run of values, adding no row count or separators, and reads them
 * back. Writing goes from rows to bytes in memory and then to the file; reading takes the same
 * path in reverse. writeRow and readRow define the layout by the order of their calls alone.
 */
#include "editors/factory/ScriptFile.h"

#include "data/files/RecordIO.h"

namespace quendara {

namespace {

// A script that ends early reads as empty rows: each value that starts at
// the end of the bytes is empty, a value cut in its middle is damage.
class ShortReader {
public:
    // Keeps a reference, so the wrapped reader must outlive it, as the local one in decodeScript
    // does.
    explicit ShortReader(RecordReader& r) : r_(r) {}
    bool atEnd() const { return r_.remaining() == 0; }
    std::string str() { return atEnd() ? std::string() : r_.str(); }
    std::int16_t i16() { return atEnd() ? 0 : r_.i16(); }
    double date() { return atEnd() ? 0.0 : r_.date(); }

private:
    RecordReader& r_;
};

// The order of calls is the file format. Adding, dropping or moving one shifts the values after
// it, and readRow must change in the same way.
void writeRow(RecordWriter& w, const ScriptRow& row) {
    w.str(row.sourceSlot);
    w.i16(row.templateFlag);
    w.str(row.sourceTeam);
    w.str(row.sourcePlayer);
    w.i16(row.variation);
    w.str(row.newName);
    w.str(row.newTeam);
    w.str(row.lineupType);
    w.i16(row.guernsey);
    w.date(row.dob);
    w.i16(row.height);
    w.i16(row.weight);
    w.str(row.state);
    w.str(row.town);
    w.i16(row.debutYear);
    w.i16(row.games);
    for (std::int16_t s : row.sectionSliders) {
        w.i16(s);
    }
    w.i16(row.potential);
    w.str(row.preferredPos);
    w.str(row.secondaryPos);
    w.str(row.thirdPos);
    w.i16(row.keyPos);
}

ScriptRow readRow(ShortReader& r) {
    ScriptRow row;
    row.sourceSlot = r.str();
    row.templateFlag = r.i16();
    row.sourceTeam = r.str();
    row.sourcePlayer = r.str();
    row.variation = r.i16();
    row.newName = r.str();
    row.newTeam = r.str();
    row.lineupType = r.str();
    row.guernsey = r.i16();
    row.dob = r.date();
    row.height = r.i16();
    row.weight = r.i16();
    row.state = r.str();
    row.town = r.str();
    row.debutYear = r.i16();
    row.games = r.i16();
    for (std::int16_t& s : row.sectionSliders) {
        s = r.i16();
    }
    row.potential = r.i16();
    row.preferredPos = r.str();
    row.secondaryPos = r.str();
    row.thirdPos = r.str();
    row.keyPos = r.i16();
    return row;
}

}  // namespace

std::vector<std::uint8_t> encodeScriptRows(std::span<const ScriptRow> rows) {
    RecordWriter w;
    for (const ScriptRow& row : rows) {
        writeRow(w, row);
    }
    return w.take();
}

Script decodeScript(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader reader(bytes, fileName);
    ShortReader r(reader);
    Script script;
    // Runs 51 times whatever the length. If the bytes stop right after a row's source, that row
    // still counts as used, with zeros in its numbers, sliders included.
    for (ScriptRow& row : script) {
        row = readRow(r);
    }
    return script;
}

Script readScript(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    return decodeScript(bytes, file.filename().string());
}

void writeScript(const std::filesystem::path& file, std::span<const ScriptRow> rows) {
    // Encoding finishes before the file is touched.
    const std::vector<std::uint8_t> bytes = encodeScriptRows(rows);
    writeFileAtomic(file, bytes);
}

}  // namespace quendara
