#pragma once

// Counts heap allocations by replacing the global allocation functions.
// Include it from exactly one file of a test program: the replacements are
// definitions, and a program may hold only one.

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace quendara::test {
inline std::atomic<long> gAllocations{0};
inline std::atomic<bool> gCounting{false};
// Allocations are counted while gCounting is true.

// How many allocations `f` made while it ran.
template <class F>
long allocationsDuring(F&& f) {
    gAllocations = 0;
    gCounting = true;
    std::forward<F>(f)();
    gCounting = false;
    return gAllocations.load();
}
}  // namespace quendara::test

void* operator new(std::size_t n) {
    if (quendara::test::gCounting.load(std::memory_order_relaxed)) {
        quendara::test::gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too, or memory they give (std::stable_sort's buffer)
// would be freed here after the sanitizer's own allocator made it.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (quendara::test::gCounting.load(std::memory_order_relaxed)) {
        quendara::test::gAllocations.fetch_add(1, std::memory_order_relaxed);
    }
    return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
