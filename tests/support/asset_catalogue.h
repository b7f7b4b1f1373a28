#pragma once
// The catalogue of every file the game embeds: 93 images with their pixel
// sizes and whether they carry alpha, 16 sounds and the display font.

#include <string>
#include <vector>

enum class Kind { Rgba, Rgb, Jpeg };

struct Expected {
    std::string name;
    int width;
    int height;
    Kind kind;
};

std::vector<Expected> catalogue();
const std::vector<std::string>& catalogueSounds();
constexpr const char* kCatalogueFont = "plakard_.TTF";
