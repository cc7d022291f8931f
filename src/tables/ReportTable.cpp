/*
 * Stores the report kinds as four parallel lists, turns them back into one record per kind, and
 * refuses to load a table without a kind that can always be drawn. loadReportTable runs the whole
 * chain: it locates the file, reads and decodes it, checks the result and returns it by value.
 * Encoder and decoder must name the lists in the same order, since the file does not label them.
 */
#include "tables/ReportTable.h"

#include "data/FileNames.h"
#include "data/files/RecordIO.h"
#include "tables/GameTableError.h"
#include "tables/TableLists.h"

namespace quendara {

// An empty table still writes four lists of one blank element each, which decode to a table
// without kinds, not to nullopt.
std::vector<std::uint8_t> encodeReportTable(const ReportTable& t) {
    RecordWriter w;
    writeBlankFirstList<float>(
        w, t.kinds, [](const ReportKind& k) { return k.chance; }, [](RecordWriter& w, float v) { w.f32(v); });
    writeBlankFirstList<std::string>(
        w, t.kinds, [](const ReportKind& k) { return k.name; },
        [](RecordWriter& w, const std::string& v) { w.str(v); });
    writeBlankFirstList<float>(
        w, t.kinds, [](const ReportKind& k) { return k.avgWeeks; }, [](RecordWriter& w, float v) { w.f32(v); });
    writeBlankFirstList<std::int16_t>(
        w, t.kinds, [](const ReportKind& k) { return k.playersInvolved; },
        [](RecordWriter& w, std::int16_t v) { w.i16(v); });
    return w.take();
}

std::optional<ReportTable> decodeReportTable(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.empty()) return std::nullopt;
    RecordReader r(bytes, fileName);
    auto chances = r.dynamicList<float>(4, [](RecordReader& r) { return r.f32(); });
    auto names = r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
    auto avgWeeks = r.dynamicList<float>(4, [](RecordReader& r) { return r.f32(); });
    auto players = r.dynamicList<std::int16_t>(2, [](RecordReader& r) { return r.i16(); });
    // The count comes from avgWeeks, as every reader takes it.
    const std::size_t n = tableEntryCount(r, avgWeeks, {listSize(chances), listSize(names), listSize(players)});
    if (n == noTable) return std::nullopt;
    ReportTable t;
    t.kinds.reserve(n);
    for (std::size_t p = 1; p <= n; ++p) {
        // The indexing is unchecked and relies on tableEntryCount having held all four lists to
        // one size.
        t.kinds.push_back({(*chances)[p], (*names)[p], (*avgWeeks)[p], (*players)[p]});
    }
    return t;
}

std::optional<ReportTable> readReportFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto bytes = readFileBytes(file);
    return decodeReportTable(bytes, file.string());
}

void writeReportFile(const std::filesystem::path& file, const ReportTable& table) {
    writeFileAtomic(file, encodeReportTable(table));
}

bool reportKindAlwaysDrawable(const ReportKind& kind) {
    if (kind.chance < 1.0f || kind.playersInvolved < 1) return false;
    // The name excludes a kind only together with 3 or more players: the same name with 2 involved
    // passes, as does another name with 3. The comparison is exact, including case.
    return !(kind.playersInvolved >= 3 && kind.name == meleeKindName);
}

std::optional<std::string> validateReportTable(const ReportTable& table) {
    for (const auto& k : table.kinds) {
        if (reportKindAlwaysDrawable(k)) return std::nullopt;
    }
    return std::string(
        "The report table needs at least one offence with a chance of 1 or more and 1 or more players involved "
        "(other than \"melee involvement\").");
}

ReportTable loadReportTable(const std::filesystem::path& dataFolder) {
    const auto file = pathNoCase(dataFolder, kReportsFile);
    auto table = readReportFile(file);
    // No value covers a missing file, a zero-byte one and one whose lists were never sized. Damage
    // does not reach this test, because the decoder throws first.
    if (!table) {
        throw GameTableError("The report table " + file.string() + " is missing or empty.");
    }
    if (auto why = validateReportTable(*table)) {
        throw GameTableError(*why + " (" + file.string() + ")");
    }
    return *table;
}

}  // namespace quendara
