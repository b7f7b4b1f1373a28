/*
 * Finds the territories bordering the one named by fight.fileIdentifier. forEachBorderingTile
 * walks every tile of a territory and hands each in-map side neighbour to a callback.
 * findAdjacentTerritories drops water and the target's own tiles from those neighbours.
 * addAdjacentTerritory records each remaining territory once in the shared adjacentTileList,
 * copying its horse, weapon, boats, city and owner as they stand at the scan.
 */
#include "model/adjacency_scan.h"

#include "model/game_state.h"
#include "model/map_grid.h"

// Duplicates are judged by map character; a tile whose territoryIndex matches no territory in
// territoryList adds nothing.
int addAdjacentTerritory(int x, int y) {
    GameState& g = game();
    const Ttiles* tile = mapTile(x, y);
    if (!tile) return 0;
    // Several tiles of one neighbour touch the target; it is listed once.
    for (const auto& entry : g.adjacentTileList.Walk())
        if (entry->fileIdentifier == tile->fileIdentifier) return 0;
    for (const auto& territory : g.territoryList.Walk()) {
        if (territory->index != tile->territoryIndex) continue;
        // Create appends the entry to adjacentTileList itself, so filling its fields is all that
        // is left.
        auto entry = TadjacentTile::Create();
        entry->territoryIndex = tile->territoryIndex;
        entry->fileIdentifier = tile->fileIdentifier;
        entry->horse = territory->horse;
        entry->weapon = territory->weapon;
        entry->boats = territory->boats;
        entry->city = territory->city;
        entry->playerIndex = territory->playerIndex;
        return 0;
    }
    return 0;
}

// The edge tests keep every visit inside the grid, e.g. a tile at x 0 gets no left visit. A
// neighbour touching several target tiles is visited once for each.
void forEachBorderingTile(const std::string& fileIdentifier, const std::function<void(int x, int y)>& visit) {
    const int columns = mapColumns();
    const int rows = mapRows();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Ttiles* tile = mapTile(x, y);
            if (!tile || tile->fileIdentifier != fileIdentifier) continue;
            if (x > 0) visit(x - 1, y);
            if (x < columns - 1) visit(x + 1, y);
            if (y > 0) visit(x, y - 1);
            if (y < rows - 1) visit(x, y + 1);
        }
    }
}

int findAdjacentTerritories() {
    GameState& g = game();
    // A copy of the target's character, compared against every neighbour.
    const std::string target = g.fight->fileIdentifier;
    forEachBorderingTile(target, [&](int x, int y) {
        const Ttiles* neighbour = mapTile(x, y);
        if (!neighbour) return;
        // Water never borders, and the target's own tiles are not neighbours.
        if (neighbour->fileIdentifier == target || neighbour->fileIdentifier == kWaterCharacter) return;
        addAdjacentTerritory(x, y);
    });
    // The count includes entries left from earlier scans that were not emptied.
    return g.adjacentTileList.Count();
}

int emptyAdjacentTiles() {
    for (const auto& entry : game().adjacentTileList.Walk()) entry->destroy();
    return 0;
}
