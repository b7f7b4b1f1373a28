#pragma once
// The board, drawn in five layers at the start of every game frame, in this
// order: tiles (with cities), territory borders, shores, territory items,
// boats. Borders and shores are worked out anew on every frame from the map
// characters; nothing about them is stored.

int drawTiles();
int drawTerritoryBorders();
int drawWaterEdges();
int drawTerritoryItems();
int drawBoats();

// All five in their order.
int drawMapLayers();
