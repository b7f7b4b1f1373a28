#include "phases/item_placement.h"

#include <memory>

#include "model/game_state.h"
#include "model/map_click.h"
#include "model/map_grid.h"
#include "screens/message_box.h"

namespace {

bool atPosition(const Ttiles& tile, int x, int y) { return tile.x == x && tile.y == y; }

// The rule the random draw applies: a land tile of the territory on none of
// the four item positions, whether or not the item is there (an absent item
// sits at (0, 0), which keeps the top-left tile out).
bool qualifies(const Ttiles& tile, const Tterritory& t) {
    if (tile.territoryIndex != t.index || tile.fileIdentifier == kWaterCharacter) return false;
    return !atPosition(tile, t.horseTileX, t.horseTileY) && !atPosition(tile, t.stockPileX, t.stockPileY) &&
           !atPosition(tile, t.resourceTileX, t.resourceTileY) && !atPosition(tile, t.weaponTileX, t.weaponTileY);
}

// Only the items actually on the territory, other than the one being placed.
bool holdsOtherItem(const Ttiles& tile, const Tterritory& t, const std::string& kind) {
    if (t.resources == 1 && atPosition(tile, t.resourceTileX, t.resourceTileY)) return true;
    if (kind != kHorseItem && t.horse == 1 && atPosition(tile, t.horseTileX, t.horseTileY)) return true;
    if (kind != kStockPileItem && t.stockPile == 1 && atPosition(tile, t.stockPileX, t.stockPileY)) return true;
    if (kind != kWeaponItem && t.weapon == 1 && atPosition(tile, t.weaponTileX, t.weaponTileY)) return true;
    return false;
}

template <class Visit>
void forEachTileInReadingOrder(Visit visit) {
    for (int y = 0; y < mapRows(); ++y)
        for (int x = 0; x < mapColumns(); ++x)
            if (const Ttiles* tile = mapTile(x, y); tile && visit(tile)) return;
}

bool anyTileQualifies(const Tterritory& t) {
    bool found = false;
    forEachTileInReadingOrder([&](const Ttiles* tile) { return found = qualifies(*tile, t); });
    return found;
}

const Ttiles* drawQualifyingTile(const Tterritory& t) {
    const TgameInfo& info = *game().gameInfo;
    for (;;) {
        const int y = plat::RandomInt(0, info.yTiles - 1);
        const int x = plat::RandomInt(0, info.xTiles - 1);
        const Ttiles* tile = mapTile(x, y);
        if (tile && qualifies(*tile, t)) return tile;
    }
}

// A territory too small for its items still gets the item, so the game can go
// on: the first land tile without another item on it, else the first land
// tile.
const Ttiles* fallbackTile(const Tterritory& t, const std::string& kind) {
    const Ttiles* firstFree = nullptr;
    const Ttiles* firstLand = nullptr;
    forEachTileInReadingOrder([&](const Ttiles* tile) {
        if (tile->territoryIndex != t.index || tile->fileIdentifier == kWaterCharacter) return false;
        if (!firstLand) firstLand = tile;
        if (!holdsOtherItem(*tile, t, kind)) firstFree = tile;
        return firstFree != nullptr;
    });
    return firstFree ? firstFree : firstLand;
}

bool refused(const Tterritory& t, const std::string& kind) {
    const char* message = nullptr;
    if (kind == kWeaponItem && t.weapon == 1)
        message = "There is already a weapon here";
    else if (kind == kHorseItem && t.horse == 1)
        message = "There is already a horse here";
    if (!message) return false;
    plat::PlaySound(game().sounds->noBeep);
    showMessage(message, 1000);
    return true;
}

}  // namespace

int placeTerritoryItem(int territoryIndex, const std::string& kind) {
    GameState& g = game();
    const auto territory = territoryByIndex(territoryIndex);
    if (!territory) return 0;
    if (kind != kStockPileItem && kind != kWeaponItem && kind != kHorseItem) return 0;
    Tterritory& t = *territory;

    const Ttiles* tile = nullptr;
    if (anyTileQualifies(t)) {
        // The draws come before the refusal, so a refused item still uses up
        // its random numbers and a seeded game stays the same game.
        tile = drawQualifyingTile(t);
        if (refused(t, kind)) return 0;
    } else {
        if (refused(t, kind)) return 0;
        tile = fallbackTile(t, kind);
        if (!tile) return 0;
    }

    if (kind == kStockPileItem) {
        t.stockPileX = tile->x;
        t.stockPileY = tile->y;
        t.stockPile = 1;
        t.stockPilePic = g.gameInfo->stockpilePic;
    } else if (kind == kWeaponItem) {
        t.weaponTileX = tile->x;
        t.weaponTileY = tile->y;
        t.weapon = 1;
        t.weaponPic = g.gameInfo->weaponPic;
    } else if (kind == kHorseItem) {
        t.horseTileX = tile->x;
        t.horseTileY = tile->y;
        t.horse = 1;
        t.horsePic = g.gameInfo->horsePic;
    }
    return 0;
}

int removeStockPile(int playerIndex) {
    for (const auto& territory : game().territoryList.Walk())
        if (territory->playerIndex == playerIndex && territory->stockPile == 1) territory->stockPileRemove();
    return 0;
}

void setDownCarried(Tterritory& destination, const std::string& kind, Tplayer* owner) {
    const bool weapon = kind == kWeaponItem;
    if ((weapon ? destination.weapon : destination.horse) == 0) {
        placeTerritoryItem(destination.index, kind);
        return;
    }
    if (!owner) return;
    if (weapon)
        owner->weapons -= 1;
    else
        owner->horses -= 1;
}
