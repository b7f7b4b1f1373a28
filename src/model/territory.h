#pragma once
// One territory of the map: its resource, the units on it and its owner.

#include <memory>
#include <string>

#include "platform/platform.h"

class Tterritory {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit Tterritory(Token) {}

    int index = 0;
    int coal = 0;
    int iron = 0;
    int gold = 0;
    int trees = 0;
    int weapon = 0;
    plat::ImagePtr weaponPic;
    int city = 0;
    int grazing = 0;
    int horse = 0;
    plat::ImagePtr horsePic;
    int playerIndex = -1;
    int stockPile = 0;
    plat::ImagePtr stockPilePic;
    int boats = 0;
    int tiles = 0;
    std::string fileIdentifier;
    int resources = 0;
    int resDoubled = 0;
    plat::ImagePtr resourcePic;
    std::string colour;
    int resourceTileX = 0;
    int resourceTileY = 0;
    int horseTileX = 0;
    int horseTileY = 0;
    int weaponTileX = 0;
    int weaponTileY = 0;
    int stockPileX = 0;
    int stockPileY = 0;

    // Leaves territoryList; territories[index] keeps the object alive.
    int destroy();
    // The normal icons are 14 pixels square and sit one pixel in from the
    // tile corner.
    int ResourceDraw();
    int stockPileDraw();
    int horseDraw();
    int WeaponDraw();
    // These change only the territory; the caller adjusts the owner's counts.
    int stockPileRemove();
    int horseRemove();
    int weaponRemove();

    static std::shared_ptr<Tterritory> Create();
};
