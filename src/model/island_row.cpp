/*
 * Scans the tile grid top to bottom for the first row made wholly of water and records it in the
 * moves record.
 */
#include "model/island_row.h"

#include "model/game_state.h"

int findIslandRow() {
    GameState& g = game();
    TMoves& moves = *g.moves;
    // When no row qualifies, islandPos keeps its earlier value; only island says whether it is
    // current.
    moves.island = 0;
    for (int y = 0; y < kGridRows; ++y) {
        bool allWater = true;
        for (int x = 0; x < kGridColumns && allWater; ++x) {
            const auto& tile = g.tileGrid[x][y];
            // An empty cell counts as not water, so a row with a gap never qualifies.
            allWater = tile && tile->fileIdentifier == kWaterCharacter;
        }
        if (allWater) {
            moves.island = 1;
            moves.islandPos = y;
            break;
        }
    }
    return 0;
}
