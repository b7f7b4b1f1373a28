#pragma once
// Counts every allocation of the benchmark program, so a benchmark can show
// that a warm frame allocates nothing. Include in one file per program.

#include <cstddef>
#include <cstdlib>
#include <new>

inline std::size_t allocationCount = 0;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocationCount;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
