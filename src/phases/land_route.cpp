/*
 * Finds the shortest land route by a depth-limited recursion that shares its result in
 * game().moves. findLandPath scans the border tiles of the current territory. It records a hit on
 * the destination at the current depth and passes each other land neighbour to extendLandPath.
 * extendLandPath recurses only into the mover's own territories while a step is left. Example:
 * with A bordering B and B bordering C, the route from A to C finds C from B at depth 2.
 */
#include "phases/land_route.h"

#include <algorithm>

#include "model/adjacency_scan.h"
#include "model/game_state.h"
#include "model/map_grid.h"

int landRouteSteps(const std::string& fromFileId, const std::string& toFileId, int playerIndex, int maxDepth) {
    findLandPath(fromFileId, toFileId, playerIndex, 1, maxDepth);
    const TMoves& moves = *game().moves;
    // A failed search returns 0 whatever moves.moves holds.
    return moves.success == 1 ? moves.moves : 0;
}

int findLandPath(const std::string& fromFileId, const std::string& toFileId, int playerIndex, int depth,
                 int maxDepth) {
    TMoves& moves = *game().moves;
    // moves also carries the boat walk's result; a success left over from an
    // earlier search or walk would answer for this one.
    if (depth == 1) {
        moves.moves = 0;
        moves.success = 0;
    }
    // With maxDepth 0 the destination is never recorded.
    if (depth > maxDepth) return 0;

    forEachBorderingTile(fromFileId, [&](int x, int y) {
        const Ttiles* neighbour = mapTile(x, y);
        if (!neighbour) return;
        const std::string& id = neighbour->fileIdentifier;
        // Water tiles and tiles of the current territory lead nowhere.
        if (id != fromFileId && id != kWaterCharacter && id != toFileId) {
            extendLandPath(x, y, neighbour->territoryIndex, playerIndex, depth, maxDepth, toFileId);
        } else if (id == toFileId) {
            // Only the shortest route counts, whatever order the scan meets them in.
            if (moves.success == 0 || moves.moves > depth) {
                moves.moves = depth;
                moves.success = 1;
            }
        }
    });
    return 0;
}

int extendLandPath(int x, int y, int territoryIndex, int playerIndex, int depth, int maxDepth,
                   const std::string& toFileId) {
    GameState& g = game();
    // Example: at depth 2 with maxDepth 2, 3 exceeds the limit and the search goes no deeper, so
    // at most two steps are ever found.
    if (depth + 1 > std::min(maxDepth, kLandRouteMaxSteps)) return 0;
    const Ttiles* tile = mapTile(x, y);
    if (!tile) return 0;
    for (const auto& territory : g.territoryList.Walk()) {
        // The territory is found by walking the list; only the first one with that index is looked
        // at.
        if (territory->index != territoryIndex || territory->playerIndex != playerIndex) continue;
        findLandPath(tile->fileIdentifier, toFileId, playerIndex, depth + 1, maxDepth);
        break;
    }
    return 0;
}
