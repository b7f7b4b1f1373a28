#pragma once
// The map's extent on the tile grid. A saved game could carry any map size;
// the grid the game allocates is 40 by 30, and nothing reads past it.

class Ttiles;

// Columns and rows of the map in play, never more than the grid holds.
int mapColumns();
int mapRows();

// The tile at column x, row y; nullptr outside the map or where the grid has
// no tile.
Ttiles* mapTile(int x, int y);
