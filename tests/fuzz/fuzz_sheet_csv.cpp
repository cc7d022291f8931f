// A club sheet from arbitrary bytes: a bad sheet is a SheetError naming its
// line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "devtools/SheetImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        const auto records =
            sheetimport::parseCsv(std::string_view(reinterpret_cast<const char*>(data), size), "sheet.csv");
        for (const auto& r : records) {
            for (const auto& f : r.fields) sheetimport::convertName(f);
        }
    } catch (const sheetimport::SheetError&) {}
    return 0;
}
