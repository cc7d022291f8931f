// The authored templates file from arbitrary bytes: a bad row must be a
// TemplateError naming its line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/CheckedNumbers.h"
#include "development/generation/Templates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendara;
    try {
        parseTemplatesText(std::string(reinterpret_cast<const char*>(data), size), "templates.txt");
    } catch (const TemplateError&) {
    } catch (const NumberFieldError&) {}
    return 0;
}
