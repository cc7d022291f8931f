#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace quendara::test {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quendara-test-XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace quendara::test
