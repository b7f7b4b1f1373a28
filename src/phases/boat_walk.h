#pragma once
// Whether a boat can sail from its water tile to the coast of a territory.
// The walk is greedy, one tile at a time: each of the four neighbours is
// scored, the lowest wins and ties are broken at random. The scores keep the
// boat off tiles it has already been on, pull it toward the target tile
// (shipment.bFinalTileX and bFinalTileY) and make it follow coasts and
// channels; other players' boats block the way, the mover's own do not. It
// arrives when it steps onto land of the destination. Nothing moves on the
// screen: the boat is placed by the caller once the walk has arrived.
//
// Every entry of a water tile is counted in its boatMoveGrid record, and the
// sixth entry bars the tile for the rest of the walk, so a walk always ends:
// after at most six entries per water tile. Random draws happen only where
// scores tie, in a fixed order, so a seeded game walks the same way again.
//
// Before a walk moves.previousMove must be "" (the start is then counted as a
// visit) and shipment.bFinalTileX and bFinalTileY set; after it the caller
// runs resetBoatMoves, and resets moves once it is done with the move.

#include <string>

// A placement or a boat brought to an attack tries the walk this often.
constexpr int kBoatWalkAttempts = 4;

// The walk of a boat of player playerIndex from water tile (x, y) toward the
// territory whose map character is destFileId. 1 when it arrived
// (moves.success is then 1), else 0.
int boatStep(const std::string& destFileId, int x, int y, int playerIndex);

// The same walk; returns how many tiles the boat entered (the last one being
// the destination's land when it arrived).
int walkBoat(const std::string& destFileId, int x, int y, int playerIndex);

// Up to kBoatWalkAttempts walks from (x, y), resetBoatMoves after each, until
// one arrives. moves is not reset between them: the later walks do not count
// the start again. 1 when one arrived, else 0.
int boatCanReach(const std::string& destFileId, int x, int y, int playerIndex);

// One move of the walk onto tile (x, y), which lies in `direction` from the
// tile before. On the destination's land: moves.success 1, every visit count
// cleared, result 1. On water: the tile's visit is counted, previousMove
// becomes the direction, result 0.
int boatMoveTo(const std::string& destFileId, int x, int y, int playerIndex, const std::string& direction);

// The direction of the next move from (x, y): "left", "right", "up", "down",
// or "" when every way is blocked. May draw random numbers.
std::string chooseBoatDirection(const std::string& destFileId, int x, int y, int playerIndex);

// 1 when tile (x, y) holds a boat of a territory that another player (or
// nobody) owns, else 0. Tiles outside the map hold none.
int enemyBoatAt(int x, int y, int playerIndex);

// Clears the visit count of every water tile.
int resetBoatMoves();
