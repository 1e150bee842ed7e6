#pragma once

// Counts the program's heap allocations, so a benchmark can show that a steady frame makes
// none. It replaces the global allocation functions: include it in one source file of a
// benchmark program, and in no library.

#include <atomic>
#include <cstdlib>
#include <new>

// The counting operator new is malloc-backed, so free is the matching release; GCC cannot see
// that through the replaced global operators and warns about a mismatch that is not there.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<long> gAllocations{0};
inline long Allocations() { return gAllocations.load(std::memory_order_relaxed); }
} // namespace bench

void* operator new(std::size_t size) {
    bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
