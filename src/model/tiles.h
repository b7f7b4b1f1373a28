#pragma once
// One 16-pixel map tile.

#include <memory>
#include <string>

#include "platform/platform.h"

// Water tiles carry this territory number and this map character.
constexpr int kWaterTerritoryIndex = 1000;
inline constexpr const char* kWaterCharacter = "0";

class Ttiles {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit Ttiles(Token) {}

    int index = 0;
    int territoryIndex = 0;
    int x = 0;
    int y = 0;
    plat::ImagePtr picture;
    std::string fileIdentifier;
    int indexX = 0;
    int indexY = 0;
    int boat = 0;
    plat::ImagePtr boatPic;
    int boatTerritoryIndex = -1;
    int city = 0;
    plat::ImagePtr cityPic;

    int boatRemove();
    // Leaves tileList; tileGrid keeps the tile alive.
    int destroy();
    int draw();
    int drawCity();
    int boatDraw();
    // For the blinking highlight, which swaps in a two-frame picture.
    int drawHighlight(int frame);

    static std::shared_ptr<Ttiles> Create();
};
