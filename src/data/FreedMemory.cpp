#include "data/FreedMemory.h"

#include <malloc.h>

#include <cstddef>

// jemalloc's control, present when the program links it; the library and
// the sanitizer builds do not.
extern "C" int mallctl(const char* name, void* oldp, std::size_t* oldlenp, void* newp, std::size_t newlen)
    __attribute__((weak));

namespace quendara {

void returnFreedMemory() {
    if (mallctl != nullptr) {
        // The thread's cache first, so its freed objects go back to the
        // arenas; then every arena's freed pages (4096: all arenas).
        (void)mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
        (void)mallctl("arena.4096.purge", nullptr, nullptr, nullptr, 0);
        return;
    }
#ifdef __GLIBC__
    (void)malloc_trim(0);
#endif
}

}  // namespace quendara
