/*
 * Implements Ttiles. Create appends a tile to game().tileList and records its list position as
 * index, and destroy removes it from that list. The draw methods draw one of the tile's pictures
 * at its pixel position.
 */
#include "model/tiles.h"

#include "model/game_state.h"

int Ttiles::boatRemove() {
    boat = 0;
    boatPic.reset();
    // A boatTerritoryIndex of -1 is the same value a new tile starts with, meaning no boat
    // territory.
    boatTerritoryIndex = -1;
    return 0;
}

int Ttiles::destroy() {
    game().tileList.Remove(this);
    return 0;
}

int Ttiles::draw() {
    plat::DrawImage(picture, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

int Ttiles::drawCity() {
    plat::DrawImage(cityPic, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

int Ttiles::boatDraw() {
    plat::DrawImage(boatPic, static_cast<float>(x), static_cast<float>(y), 0);
    return 0;
}

// Unlike draw, which uses frame 0, this picks the picture frame, so alternating frame values make
// the tile blink.
int Ttiles::drawHighlight(int frame) {
    plat::DrawImage(picture, static_cast<float>(x), static_cast<float>(y), frame);
    return 0;
}

std::shared_ptr<Ttiles> Ttiles::Create() {
    auto tile = std::make_shared<Ttiles>(Token{});
    auto& list = game().tileList;
    list.AddLast(tile);
    tile->index = list.Count() - 1;
    return tile;
}
