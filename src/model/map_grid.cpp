/*
 * Limits the settings' map size to the fixed grid; a negative size becomes 0, which leaves an
 * empty map.
 */
#include "model/map_grid.h"

#include <algorithm>

#include "model/game_state.h"

int mapColumns() { return std::clamp(game().gameInfo->xTiles, 0, kGridColumns); }
int mapRows() { return std::clamp(game().gameInfo->yTiles, 0, kGridRows); }

Ttiles* mapTile(int x, int y) {
    if (x < 0 || y < 0 || x >= mapColumns() || y >= mapRows()) return nullptr;
    return game().tileGrid[x][y].get();
}
