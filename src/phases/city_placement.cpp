/*
 * Puts a city on the map and doubles the resources around it. setCityTiles gives every tile of the
 * city territory the city picture. Then, for each land tile of another territory bordering it, it
 * calls doubleResource. doubleResource doubles only territories that belong to the given player,
 * pass doublable and are not doubled yet. doubleCityTerritory applies doublable to the city's own
 * territory. makeDoubled sets the flag and the icon chosen by doubledResourcePicture.
 */
#include "phases/city_placement.h"

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/map_grid.h"

namespace {

void makeDoubled(Tterritory& territory) {
    territory.resDoubled = 1;
    territory.resourcePic = doubledResourcePicture(territory);
}

// A territory with no resource, or with grazing, is never doubled.
bool doublable(const Tterritory& territory) { return territory.resources == 1 && territory.grazing == 0; }

}  // namespace

// Coal, iron, gold and trees are tested in that order, so the first flag set picks the picture;
// with none set the result is nullptr.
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
    const plat::ImagePtr& cityPic = game().gameInfo->cityPic;
    for (const auto& tile : game().tileList.Walk()) {
        if (tile->fileIdentifier != fileIdentifier) continue;
        tile->city = 1;
        tile->cityPic = cityPic;
    }
    // A neighbour is met once for every side it shares with the city; the
    // doubling does not add up.
    forEachBorderingTile(fileIdentifier, [&](int x, int y) {
        const Ttiles* tile = mapTile(x, y);
        // Water and the city's own tiles are skipped, so only other land territories are offered
        // for doubling.
        if (tile && tile->fileIdentifier != kWaterCharacter && tile->fileIdentifier != fileIdentifier)
            doubleResource(playerIndex, tile->fileIdentifier);
    });
    return 0;
}
