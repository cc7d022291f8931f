#include "data/PendingFiles.h"

#include <span>

#include "data/Database.h"
#include "data/FileHolds.h"
#include "data/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

std::string qualified(PendingTable t) { return quoteIdentifier(t.schema) + "." + quoteIdentifier(t.table); }

bool exists(Database& db, PendingTable t) {
    return db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(t.schema) + ".sqlite_master WHERE type = 'table' AND name = ?1",
                     {std::string(t.table)})
               .toInt() > 0;
}

bool listedOnce(const std::vector<FileToWrite>& files, std::size_t i) {
    for (std::size_t k = 0; k < files.size(); ++k)
        if (k != i && files[k].file == files[i].file) return false;
    return true;
}

}  // namespace

fs::path pendingFilePath(const fs::path& root, const std::string& name, const Database& db) {
    const fs::path rel(name);
    bool inside = !rel.empty() && rel.is_relative();
    for (const fs::path& part : rel) inside = inside && part != "..";
    if (!inside) throw RecordFileError(db.file().string(), "a file to write lies outside the career: " + name);
    return root / rel;
}

void listPendingFiles(Database& db, PendingTable table, const fs::path& root, const std::vector<FileToWrite>& files) {
    const std::string name = qualified(table);
    db.exec("CREATE TABLE IF NOT EXISTS " + name + " (Seq INTEGER, Path TEXT, Bytes BLOB)");
    db.exec("DELETE FROM " + name);
    SqlStatement insert = db.prepare("INSERT INTO " + name + " (Seq, Path, Bytes) VALUES (?, ?, CAST(? AS BLOB))");
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string rel = files[i].file.lexically_relative(root).generic_string();
        pendingFilePath(root, rel, db);
        // A file that already holds its new bytes would be left alone by the
        // write: listing it only costs its bytes twice more in the database
        // and its journal. Not when the list names it again: the order of
        // its versions then counts.
        if (listedOnce(files, i) && fileHolds(files[i].file, files[i].bytes)) continue;
        insert.run({static_cast<std::int64_t>(i), rel, std::string(files[i].bytes.begin(), files[i].bytes.end())});
    }
}

std::vector<PendingRow> readPendingFiles(Database& db, PendingTable table, const fs::path& root,
                                         std::string_view pointColumn) {
    std::vector<PendingRow> out;
    if (!exists(db, table)) return out;
    std::string sql = "SELECT Path, CAST(Bytes AS BLOB) AS Bytes";
    if (!pointColumn.empty()) sql += ", " + quoteIdentifier(pointColumn);
    RecordSet rows = db.query(sql + " FROM " + qualified(table) + " ORDER BY Seq");
    for (; !rows.eof(); rows.moveNext()) {
        PendingRow row;
        row.file = pendingFilePath(root, rows.getText("Path"), db);
        if (!rows.isNull("Bytes")) row.bytes = rows.getText("Bytes");
        if (!pointColumn.empty()) row.point = rows.value(2).toInt();
        out.push_back(std::move(row));
    }
    return out;
}

void writePendingRows(const std::vector<PendingRow>& rows, const std::function<void(std::size_t)>& renamed) {
    std::vector<FileBytes> batch;
    batch.reserve(rows.size());
    for (const PendingRow& row : rows) {
        const std::string& b = row.bytes;
        batch.push_back({row.file, std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), row.changed});
    }
    writeFilesAtomic(batch, renamed);
}

void clearPendingFiles(Database& db, PendingTable table) { db.exec("DELETE FROM " + qualified(table)); }

bool writePendingFiles(Database& db, PendingTable table, const fs::path& root, const std::function<void()>& written) {
    const std::vector<PendingRow> rows = readPendingFiles(db, table, root);
    if (rows.empty()) return false;
    writePendingRows(rows);
    if (written) written();
    clearPendingFiles(db, table);
    return true;
}

}  // namespace quendara
