#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

namespace quendara::test {

TempDir::TempDir() {
    // Short: test.sh's folder in memory and this name together are no
    // longer than /tmp/quendara-test-XXXXXX was, so the paths the forms
    // show fit as they did.
    std::string tmpl = (std::filesystem::temp_directory_path() / "qt-XXXXXX").string();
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
