#pragma once
// Who borders a territory over land. Every attack, the computer's placements
// and the claiming of territories count neighbours through here, so that
// they all agree.

#include <functional>
#include <string>

// For every tile of the territory named by fileIdentifier, row by row from
// the top and column by column, gives its side neighbours inside the map
// (left, right, up, down) to visit(x, y). The neighbour may be water or a
// tile of the same territory; the caller judges.
void forEachBorderingTile(const std::string& fileIdentifier, const std::function<void(int x, int y)>& visit);

// Lists in adjacentTileList every territory that borders the territory named
// by fight.fileIdentifier and is not listed yet. Entries are added in the
// order the scan first meets them (rows top to bottom, columns left to right,
// neighbours left, right, up, down); that order decides who becomes ally 1.
// The list is never emptied here. Returns the number of entries afterwards.
int findAdjacentTerritories();

// Adds the territory of the tile at column x, row y unless a territory with
// the same map character is already listed.
int addAdjacentTerritory(int x, int y);

// Destroys every entry of adjacentTileList, for a caller done with a scan.
int emptyAdjacentTiles();
