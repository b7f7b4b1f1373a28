#include "phases/city_placement.h"

#include <algorithm>

#include "model/game_state.h"

namespace {

void makeDoubled(Tterritory& territory) {
    territory.resDoubled = 1;
    territory.resourcePic = doubledResourcePicture(territory);
}

bool doublable(const Tterritory& territory) { return territory.resources == 1 && territory.grazing == 0; }

}  // namespace

plat::ImagePtr doubledResourcePicture(const Tterritory& territory) {
    // The image cache hands every caller the same decoded picture.
    if (territory.coal == 1) return plat::LoadImage("incbin::coalDbld.png", -1);
    if (territory.iron == 1) return plat::LoadImage("incbin::ironDbld.png", -1);
    if (territory.gold == 1) return plat::LoadImage("incbin::goldDbld.png", -1);
    if (territory.trees == 1) return plat::LoadImage("incbin::treeDbld.png", -1);
    return nullptr;
}

int doubleResource(int playerIndex, const std::string& fileIdentifier) {
    for (const auto& territory : game().territoryList.Walk()) {
        if (territory->fileIdentifier != fileIdentifier || territory->resDoubled != 0) continue;
        if (territory->playerIndex != playerIndex || !doublable(*territory)) continue;
        makeDoubled(*territory);
    }
    return 0;
}

void doubleCityTerritory(Tterritory& territory) {
    if (doublable(territory)) makeDoubled(territory);
}

int setCityTiles(int /*territoryIndex*/, const std::string& fileIdentifier, int playerIndex) {
    GameState& g = game();
    const int columns = std::min(g.gameInfo->xTiles, kGridColumns);
    const int rows = std::min(g.gameInfo->yTiles, kGridRows);
    auto neighbour = [&](int x, int y) {
        const auto& tile = g.tileGrid[x][y];
        if (tile && tile->fileIdentifier != kWaterCharacter && tile->fileIdentifier != fileIdentifier)
            doubleResource(playerIndex, tile->fileIdentifier);
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const auto& tile = g.tileGrid[x][y];
            if (!tile || tile->fileIdentifier != fileIdentifier) continue;
            tile->city = 1;
            tile->cityPic = g.gameInfo->cityPic;
            if (x > 0) neighbour(x - 1, y);
            if (x < columns - 1) neighbour(x + 1, y);
            if (y > 0) neighbour(x, y - 1);
            if (y < rows - 1) neighbour(x, y + 1);
        }
    return 0;
}
