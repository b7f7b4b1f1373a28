/*
 * Implements Tterritory's drawing, item removal and registration. Create appends each new
 * territory to game().territoryList and stores its list position as index, and destroy removes it
 * from that list again. Each draw method draws one stored picture, frame 0, at its stored pixel
 * position. Each remove method zeroes one item's count, drops its picture and resets its position
 * to 0,0.
 */
#include "model/territory.h"

#include "model/game_state.h"

namespace {
void drawAt(const plat::ImagePtr& image, int x, int y) {
    plat::DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}
}  // namespace

int Tterritory::destroy() {
    game().territoryList.Remove(this);
    return 0;
}

int Tterritory::ResourceDraw() {
    // Only the resource icon is offset by one pixel; the stockpile, horse and weapon pictures are
    // drawn at their stored positions as they are.
    drawAt(resourcePic, resourceTileX + 1, resourceTileY + 1);
    return 0;
}

int Tterritory::stockPileDraw() {
    drawAt(stockPilePic, stockPileX, stockPileY);
    return 0;
}

int Tterritory::horseDraw() {
    drawAt(horsePic, horseTileX, horseTileY);
    return 0;
}

int Tterritory::WeaponDraw() {
    drawAt(weaponPic, weaponTileX, weaponTileY);
    return 0;
}

int Tterritory::stockPileRemove() {
    stockPile = 0;
    stockPilePic.reset();
    stockPileX = 0;
    stockPileY = 0;
    return 0;
}

int Tterritory::horseRemove() {
    horse = 0;
    horsePic.reset();
    horseTileX = 0;
    horseTileY = 0;
    return 0;
}

int Tterritory::weaponRemove() {
    weapon = 0;
    weaponPic.reset();
    weaponTileX = 0;
    weaponTileY = 0;
    return 0;
}

std::shared_ptr<Tterritory> Tterritory::Create() {
    auto territory = std::make_shared<Tterritory>(Token{});
    auto& list = game().territoryList;
    list.AddLast(territory);
    territory->index = list.Count() - 1;
    return territory;
}
