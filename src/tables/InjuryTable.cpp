/*
 * Keeps the injury kinds as five parallel lists on disk and as one list of records in memory.
 * encodeInjuryTable and decodeInjuryTable convert between them and must handle the lists in the
 * same order, since each is read by its place. Reading alone reports a missing or empty table as
 * nullopt. loadInjuryTable is stricter and throws for that, and also when no kind has enough
 * chance to be drawn.
 */
#include "tables/InjuryTable.h"

#include <filesystem>

#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "tables/GameTableError.h"
#include "tables/TableLists.h"

namespace quendara {

std::vector<std::uint8_t> encodeInjuryTable(const InjuryTable& t) {
    RecordWriter w;
    // One pass per field; entry 0 of each list is a blank, so the first kind lands at 1.
    writeBlankFirstList<float>(
        w, t.kinds, [](const InjuryKind& k) { return k.chance; }, [](RecordWriter& w, float v) { w.f32(v); });
    writeBlankFirstList<bool>(
        w, t.kinds, [](const InjuryKind& k) { return k.sided; }, [](RecordWriter& w, bool v) { w.bool16(v); });
    writeBlankFirstList<std::string>(
        w, t.kinds, [](const InjuryKind& k) { return k.name; },
        [](RecordWriter& w, const std::string& v) { w.str(v); });
    writeBlankFirstList<std::int16_t>(
        w, t.kinds, [](const InjuryKind& k) { return k.levels; }, [](RecordWriter& w, std::int16_t v) { w.i16(v); });
    writeBlankFirstList<std::int16_t>(
        w, t.kinds, [](const InjuryKind& k) { return k.avgDays; }, [](RecordWriter& w, std::int16_t v) { w.i16(v); });
    return w.take();
}

std::optional<InjuryTable> decodeInjuryTable(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    // An empty file counts as no table, the same answer readInjuryFile gives for a missing one.
    if (bytes.empty()) return std::nullopt;
    RecordReader r(bytes, fileName);
    auto chances = r.dynamicList<float>(4, [](RecordReader& r) { return r.f32(); });
    auto sided = r.dynamicList<std::int16_t>(2, [](RecordReader& r) { return r.bool16(); });
    auto names = r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
    auto levels = r.dynamicList<std::int16_t>(2, [](RecordReader& r) { return r.i16(); });
    auto avgDays = r.dynamicList<std::int16_t>(2, [](RecordReader& r) { return r.i16(); });
    // The count comes from the last list; the others must hold as many.
    const std::size_t n =
        tableEntryCount(r, avgDays, {listSize(chances), listSize(sided), listSize(names), listSize(levels)});
    if (n == noTable) return std::nullopt;
    InjuryTable t;
    t.kinds.reserve(n);
    // Starts at 1 to step over the blank entry: three kinds sit at 1, 2 and 3 and become kinds 0,
    // 1 and 2.
    for (std::size_t p = 1; p <= n; ++p) {
        t.kinds.push_back({(*chances)[p], (*sided)[p] != 0, (*names)[p], (*levels)[p], (*avgDays)[p]});
    }
    return t;
}

std::optional<InjuryTable> readInjuryFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto bytes = readFileBytes(file);
    return decodeInjuryTable(bytes, file.string());
}

// Writes the table without validating it; one with no drawable kind is stored as it stands, and
// loadInjuryTable then refuses it.
void writeInjuryFile(const std::filesystem::path& file, const InjuryTable& table) {
    writeFileAtomic(file, encodeInjuryTable(table));
}

bool injuryKindDrawable(const InjuryKind& kind) { return kind.chance >= 1.0f; }

// Returns the complaint, or nullopt when the table will do. One drawable kind is enough; chances
// of 0.9 throughout, or no kinds at all, fail.
std::optional<std::string> validateInjuryTable(const InjuryTable& table) {
    for (const auto& k : table.kinds) {
        if (injuryKindDrawable(k)) return std::nullopt;
    }
    return std::string("The injury table needs at least one injury with a chance of 1 or more.");
}

InjuryTable loadInjuryTable(const std::filesystem::path& dataFolder) {
    const auto file = pathNoCase(dataFolder, kInjuriesFile);
    auto table = readInjuryFile(file);
    if (!table) {
        throw GameTableError("The injury table " + file.string() + " is missing or empty.");
    }
    if (auto why = validateInjuryTable(*table)) {
        throw GameTableError(*why + " (" + file.string() + ")");
    }
    return *table;
}

}  // namespace quendara
