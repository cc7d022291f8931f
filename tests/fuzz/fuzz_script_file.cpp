// Player-factory scripts from arbitrary bytes: a damaged script must be a
// RecordFileError, never a crash, and the rows read must write back to bytes
// that read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/files/RecordIO.h"
#include "editors/factory/ScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const Script rows = decodeScript(std::span<const std::uint8_t>(data, size), "fuzz.qzs");
        const std::vector<std::uint8_t> once = encodeScriptRows(rows);
        // Bytes, not rows: a date may be NaN, which equals nothing.
        if (encodeScriptRows(decodeScript(once, "fuzz.qzs")) != once) std::abort();
    } catch (const RecordFileError&) {
    } catch (const std::length_error&) {}
    return 0;
}
