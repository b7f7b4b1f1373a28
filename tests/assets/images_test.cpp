// The baked images on disk: every file of the catalogue exists with its pixel
// size, and carries an alpha channel exactly when the game expects one (images
// without alpha lose their pure black pixels to transparency when loaded).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/asset_catalogue.h"

namespace {

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t be(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

struct Header {
    int width = 0, height = 0;
    Kind kind = Kind::Rgba;
    bool valid = false;
};

Header readPngHeader(const std::vector<unsigned char>& b) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Header h;
    if (b.size() < 33 || !std::equal(sig, sig + 8, b.begin()) || std::string(b.begin() + 12, b.begin() + 16) != "IHDR")
        return h;
    h.width = static_cast<int>(be(&b[16], 4));
    h.height = static_cast<int>(be(&b[20], 4));
    const int colourType = b[25];
    h.valid = b[24] == 8 && (colourType == 6 || colourType == 2);
    h.kind = colourType == 6 ? Kind::Rgba : Kind::Rgb;
    return h;
}

// The frame header of a baseline JPEG gives its size.
Header readJpegHeader(const std::vector<unsigned char>& b) {
    Header h;
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) return h;
    for (size_t p = 2; p + 9 < b.size();) {
        if (b[p] != 0xff) return h;
        const unsigned marker = b[p + 1];
        const size_t length = be(&b[p + 2], 2);
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            h.height = static_cast<int>(be(&b[p + 5], 2));
            h.width = static_cast<int>(be(&b[p + 7], 2));
            h.kind = Kind::Jpeg;
            h.valid = b[p + 9] == 3;  // three colour components
            return h;
        }
        p += 2 + length;
    }
    return h;
}

TEST(BakedImages, EveryCatalogueImageHasItsSizeAndAlpha) {
    const std::vector<Expected> all = catalogue();
    ASSERT_EQ(all.size(), 93u);
    for (const Expected& e : all) {
        SCOPED_TRACE(e.name);
        const std::vector<unsigned char> bytes = readFile(std::string(VELMARAN_BINARY_DIR) + "/baked/" + e.name);
        ASSERT_FALSE(bytes.empty());
        const Header h = e.kind == Kind::Jpeg ? readJpegHeader(bytes) : readPngHeader(bytes);
        ASSERT_TRUE(h.valid);
        EXPECT_EQ(h.width, e.width);
        EXPECT_EQ(h.height, e.height);
        EXPECT_EQ(h.kind, e.kind);
    }
}

}  // namespace
