// A listed file's stored bytes, arbitrary: damaged bytes must be a
// RecordFileError, never a crash, a huge allocation or a file outside the
// listed one's folder, and what reads must list and read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/RecordIO.h"

namespace {

using namespace quendara;
namespace fs = std::filesystem;

const fs::path& root() {
    static const fs::path dir = fs::temp_directory_path() / ("fuzz-pending-" + std::to_string(::getpid()));
    return dir;
}

// The scratch folder goes when the run ends, after the database closes.
struct Scratch {
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root(), ec);
    }
};

Database& listDb() {
    static Scratch scratch;
    static Database db = [] {
        fs::create_directories(root());
        Database d(root() / "list.mdb", OpenMode::Create);
        d.exec("CREATE TABLE Files (Seq INTEGER, Path TEXT, Bytes BLOB)");
        return d;
    }();
    return db;
}

PendingRow readOnce(Database& db, const std::string& stored) {
    db.exec("DELETE FROM Files");
    db.exec("INSERT INTO Files VALUES (0, 'a.dat', CAST(?1 AS BLOB))", {stored});
    const std::vector<PendingRow> rows = readPendingFiles(db, {"Files"}, root());
    if (rows.size() != 1) std::abort();
    return rows[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Database& db = listDb();
    try {
        const PendingRow row = readOnce(db, std::string(reinterpret_cast<const char*>(data), size));
        // Only a file staged beside the listed one, if any.
        if (!row.staged.empty() && row.staged.parent_path() != root()) std::abort();
        if (row.staged.empty() && !row.inPlace) {
            const std::vector<std::uint8_t> bytes(row.bytes.begin(), row.bytes.end());
            listPendingFiles(db, {"Files"}, root(), {{root() / "a.dat", bytes}});
            const std::vector<PendingRow> listed = readPendingFiles(db, {"Files"}, root());
            if (listed.size() != 1 || readFileBytes(listed[0].staged) != bytes) std::abort();
            fs::remove(listed[0].staged);
        }
    } catch (const RecordFileError&) {}
    return 0;
}
