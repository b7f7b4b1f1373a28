#pragma once
// The map's all-water row, which steers the boat walk.

// moves.island and moves.islandPos: the first all-water row from the top;
// island 0 when the map has none.
int findIslandRow();
