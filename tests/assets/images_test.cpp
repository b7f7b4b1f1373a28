// The baked images on disk: every file of the catalogue exists with its pixel
// size, and carries an alpha channel exactly when the game expects one (images
// without alpha lose their pure black pixels to transparency when loaded).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

enum class Kind { Rgba, Rgb, Jpeg };

struct Expected {
    std::string name;
    int width;
    int height;
    Kind kind;
};

std::vector<Expected> catalogue() {
    std::vector<Expected> all;
    for (const char* colour : {"green", "blue", "yellow", "brown", "red", "orange"}) {
        const std::string c = colour;
        all.push_back({c + "Land.png", 16, 16, Kind::Rgb});
        all.push_back({c + "Player.png", 28, 28, Kind::Rgba});
        all.push_back({c + "Square.png", 115, 45, Kind::Rgba});
        all.push_back({c + "LongSquare.png", 230, 45, Kind::Rgba});
        all.push_back({c + "Attack.png", 136, 26, Kind::Rgba});
    }
    all.push_back({"neutralAttack.png", 136, 26, Kind::Rgba});
    for (const char* n : {"coal.png", "iron.png", "gold.png", "grazing.png", "tree.png"})
        all.push_back({n, 14, 14, Kind::Rgba});
    for (const char* n : {"weapon.png", "horse.png", "city.png", "boat.png", "stockpile.png", "coalDbld.png",
                          "ironDbld.png", "goldDbld.png", "treeDbld.png", "boatHighlight.png", "topLeft.png",
                          "topRight.png", "btmLeft.png", "btmRight.png", "rightB.png", "leftB.png", "topB.png",
                          "btmB.png", "waterEdgeT.png", "waterEdgeB.png", "waterEdgeL.png", "waterEdgeR.png"})
        all.push_back({n, 16, 16, Kind::Rgba});
    for (const char* n : {"ironLarge.png", "coalLarge.png", "treeLarge.png", "goldLarge.png", "horseLarge.png"})
        all.push_back({n, 50, 50, Kind::Rgba});
    for (const char* n : {"waterEdgeTL.png", "waterEdgeTR.png", "waterEdgeBL.png", "waterEdgeBR.png"})
        all.push_back({n, 17, 17, Kind::Rgba});
    for (const char* n : {"wCornerBR.png", "wCornerBL.png", "wCornerTL.png", "wCornerTR.png"})
        all.push_back({n, 18, 18, Kind::Rgba});
    const Expected rest[] = {
        {"water.png", 16, 16, Kind::Rgb},          {"land.png", 16, 16, Kind::Rgb},
        {"highlight.png", 32, 16, Kind::Rgba},     {"hud.png", 800, 600, Kind::Rgba},
        {"info-box.png", 410, 85, Kind::Rgba},     {"outline.png", 640, 120, Kind::Rgba},
        {"darkLine.png", 160, 3, Kind::Rgba},      {"cursorHand.png", 19, 22, Kind::Rgba},
        {"playerHighlight.png", 28, 28, Kind::Rgba}, {"splash800x600.png", 800, 600, Kind::Rgb},
        {"gameSelect.png", 800, 600, Kind::Rgb},   {"numberHighlight.png", 30, 45, Kind::Rgba},
        {"yesNoHighlight.png", 51, 45, Kind::Rgba}, {"lvlHighlight.png", 70, 45, Kind::Rgba},
        {"aboutBackground.png", 481, 510, Kind::Rgba}, {"mapSelection.jpg", 800, 600, Kind::Jpeg},
        {"vlxCover.png", 800, 600, Kind::Rgba},    {"startGameText.png", 448, 40, Kind::Rgba},
        {"loadGameText.png", 448, 40, Kind::Rgba}, {"aboutText.png", 448, 40, Kind::Rgba},
        {"quitText.png", 448, 40, Kind::Rgba},     {"remake.png", 250, 175, Kind::Rgba},
    };
    all.insert(all.end(), std::begin(rest), std::end(rest));
    return all;
}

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
