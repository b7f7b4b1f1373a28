#pragma once
// Whether a horse or a weapon can go over land from one territory to
// another, and in how many steps. One step leads into a territory that shares
// a tile edge with the current one (never across water, never diagonally,
// never around the map's edges); every territory passed through on the way
// must be the mover's own, while the start and the destination may belong to
// anybody. Territories are named by their map characters.
//
// The answer is left in moves: moves.success 1 and moves.moves the length of
// the shortest route found, or both 0. moves.previousMove, island and
// islandPos belong to the boat walk and are never touched here.

#include <string>

// No unit goes further than this over land in one move. A larger limit is
// searched as this one: every extra step multiplies the work by the number
// of border tiles, so a bad limit must not run away with the game.
constexpr int kLandRouteMaxSteps = 2;

// The steps of the shortest route from one territory to another for the
// player's unit, at most maxDepth (the steps the unit may still take), or 0
// when there is none. Runs findLandPath from the top, so the result of an
// earlier search never shows through.
int landRouteSteps(const std::string& fromFileId, const std::string& toFileId, int playerIndex, int maxDepth);

// Searches from fromFileId towards toFileId with `depth` steps taken so far.
// A caller starts it at depth 1, which clears moves.moves and moves.success
// first; the deeper calls come from extendLandPath and only ever lower
// moves.moves. A destination touched at a depth beyond maxDepth does not
// count (a unit with no steps left reaches nothing). Returns 0.
int findLandPath(const std::string& fromFileId, const std::string& toFileId, int playerIndex, int depth,
                 int maxDepth);

// Goes on into the territory of tile (x, y), numbered territoryIndex, when
// the mover owns it and a step is left. Returns 0.
int extendLandPath(int x, int y, int territoryIndex, int playerIndex, int depth, int maxDepth,
                   const std::string& toFileId);
