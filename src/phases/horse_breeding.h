#pragma once
// A grazing territory breeds at most one horse a year: on itself while it has
// none, otherwise on a free pasture among its owner's territories connected
// to it over land, and not at all while the whole board holds too many
// horses.

#include <string>

class Tplayer;
class Tterritory;

inline constexpr const char* kTooManyHorses = "Too many horses, none will be born this year";
inline constexpr const char* kNoNewPastures = "No new pastures available!";

// 1 when the board holds too many horses for any to be born: more than 17
// for every 20 territories, over every player, eliminated ones included.
int tooManyHorses();

// The breeding step of one grazing territory of `owner`, with its messages.
void breedHorse(Tterritory& grazing, Tplayer& owner);

// Lists in adjacentTileList, from scratch, every territory of the player
// connected over land to the territory named by fileIdentifier (see
// findOwnedNeighbours). Returns the number of entries.
int listPastures(int playerIndex, const std::string& fileIdentifier);

// The pasture search: for every tile of the territory named by
// fileIdentifier, its land neighbours of other territories (left, right, up,
// down) go through addOwnedNeighbour. Appends to adjacentTileList and returns
// the number of entries it then holds.
int findOwnedNeighbours(int playerIndex, const std::string& fileIdentifier, int depth);
// Lists the territory of tile (x, y) when it is the player's (below the top
// level only when not listed yet) and searches on from it. Returns 0.
int addOwnedNeighbour(int x, int y, int depth, int playerIndex);
