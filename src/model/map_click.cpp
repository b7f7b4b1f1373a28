/*
 * Turns pointer positions into tiles and territories by scanning the tile grid and territoryList,
 * and finds territories by number or map character. The click limits follow gameInfo's xSize and
 * ySize, so a different screen size moves them.
 */
#include "model/map_click.h"

#include "model/game_state.h"
#include "model/map_grid.h"

// The horizontal position plays no part; only the height is tested.
bool inMapClickArea(int /*mx*/, int my) { return my <= game().gameInfo->ySize - 80; }

bool inClaimClickArea(int mx, int my) {
    return inMapClickArea(mx, my) && mx <= game().gameInfo->xSize - 150;
}

std::shared_ptr<Ttiles> tileAtPoint(int mx, int my) {
    GameState& g = game();
    const TgameInfo& info = *g.gameInfo;
    const int rows = mapRows();
    const int columns = mapColumns();
    const int size = info.iconSize;
    // Scans every cell instead of dividing by iconSize, because each tile carries its own screen
    // position. The first tile in row order whose square holds the point wins.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto& tile = g.tileGrid[column][row];
            if (!tile) continue;
            // The square is half-open: with iconSize 16 and a tile at x 32, x 32 to 47 hits and 48
            // does not.
            if (tile->x <= mx && mx < tile->x + size && tile->y <= my && my < tile->y + size)
                return tile;
        }
    }
    return nullptr;
}

std::shared_ptr<Tterritory> territoryOfTile(const Ttiles& tile) {
    for (const auto& territory : game().territoryList.Walk()) {
        if (territory->index == tile.territoryIndex &&
            territory->fileIdentifier == tile.fileIdentifier)
            return territory;
    }
    return nullptr;
}

std::shared_ptr<Tterritory> territoryOfLandTile(const Ttiles& tile) {
    // Water is excluded by its character, not by the match.
    if (tile.fileIdentifier == kWaterCharacter) return nullptr;
    for (const auto& territory : game().territoryList.Walk()) {
        // Unlike territoryOfTile, a territory whose character differs from the tile's still
        // matches.
        if (territory->index == tile.territoryIndex) return territory;
    }
    return nullptr;
}

std::shared_ptr<Tterritory> territoryAtPoint(int mx, int my) {
    auto tile = tileAtPoint(mx, my);
    return tile ? territoryOfTile(*tile) : nullptr;
}

std::shared_ptr<Tterritory> mapClickTerritory(int mx, int my) {
    return inMapClickArea(mx, my) ? territoryAtPoint(mx, my) : nullptr;
}

std::shared_ptr<Tterritory> territoryByIndex(int i) {
    // Negative or too-large numbers return nullptr instead of indexing past the array.
    if (i < 0 || i >= kMaxTerritories) return nullptr;
    return game().territories[static_cast<std::size_t>(i)];
}

std::shared_ptr<Tterritory> territoryByIdentifier(const std::string& fileIdentifier) {
    for (const auto& territory : game().territoryList.Walk()) {
        if (territory->fileIdentifier == fileIdentifier) return territory;
    }
    return nullptr;
}
