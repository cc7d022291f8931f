// Drives every primitive of the record reader over arbitrary bytes: it must
// throw RecordFileError on damage and never read out of bounds.
#include <cstddef>
#include <cstdint>

#include "data/files/RecordIO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    RecordReader r(std::span<const std::uint8_t>(data, size), "fuzz.dat");
    try {
        while (r.remaining() > 0) {
            switch (r.u8() % 7) {
            case 0: r.i16(); break;
            case 1: r.i32(); break;
            case 2: r.f64(); break;
            case 3: r.str(); break;
            case 4: r.variant(); break;
            case 5: r.dynamicList<std::string>(2, [](RecordReader& x) { return x.str(); }); break;
            case 6: r.dynamicList<double>(8, [](RecordReader& x) { return x.f64(); }); break;
            }
        }
    } catch (const RecordFileError&) {}
    return 0;
}
