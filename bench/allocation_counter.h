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

#include <benchmark/benchmark.h>

#include "platform/headless.h"

// Runs warm frames for the benchmark and reports, per frame, what a warm
// frame should never do: allocate, decode an image, load a font. The caller
// has drawn the frame once already, so everything is loaded.
template <class Frame>
void runWarmFrames(benchmark::State& state, Frame frame) {
    const int decoded = plat::headless::ImagesDecoded();
    const int fonts = plat::headless::FontsLoaded();
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocationCount;
        frame();
        allocated += allocationCount - before;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["decoded_when_warm"] = plat::headless::ImagesDecoded() - decoded;
    state.counters["fonts_loaded_when_warm"] = plat::headless::FontsLoaded() - fonts;
}
