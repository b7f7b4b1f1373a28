#pragma once
// Reading back parts of the headless frame, to compare what a routine drew
// with what the same pictures drawn by hand give.

#include <cstdint>
#include <vector>

#include "platform/headless.h"

struct FrameRegion {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<plat::headless::Rgba> pixels;

    bool operator==(const FrameRegion& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h && pixels == o.pixels;
    }
    // Pixels that are not black.
    int lit() const {
        int n = 0;
        for (const auto& p : pixels) n += (p.r | p.g | p.b) != 0;
        return n;
    }
};

inline FrameRegion captureRegion(int x, int y, int w, int h) {
    FrameRegion region{x, y, w, h, {}};
    region.pixels.reserve(static_cast<std::size_t>(w * h));
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) region.pixels.push_back(plat::headless::Pixel(column, row));
    return region;
}

inline FrameRegion captureFrame() { return captureRegion(0, 0, 800, 600); }
