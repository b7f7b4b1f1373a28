#pragma once
// How a pointer position becomes a map tile and a territory, and how a
// territory is found by its number or its map character. Every screen on
// which a territory is clicked goes through these.

#include <memory>
#include <string>

#include "model/territory.h"
#include "model/tiles.h"

// A press counts as a map click only down to row 520; presses below go to
// the bottom panel's controls.
bool inMapClickArea(int mx, int my);
// The claiming screen also keeps the side panel's controls (right of 650)
// out of the map.
bool inClaimClickArea(int mx, int my);

// The tile under (mx, my), or nullptr off the map (right of 639, below 479)
// or over an empty cell.
std::shared_ptr<Ttiles> tileAtPoint(int mx, int my);

// The territory a tile belongs to: number and map character must both
// match. nullptr for water.
std::shared_ptr<Tterritory> territoryOfTile(const Ttiles& tile);
// The attack target's rule: the number alone, on any tile that is not water.
std::shared_ptr<Tterritory> territoryOfLandTile(const Ttiles& tile);

// tileAtPoint followed by territoryOfTile; nullptr when either finds nothing.
std::shared_ptr<Tterritory> territoryAtPoint(int mx, int my);
// A map click: the point must lie in the map click area, then as
// territoryAtPoint.
std::shared_ptr<Tterritory> mapClickTerritory(int mx, int my);

// territories[i], or nullptr when i is outside the array or the cell empty.
std::shared_ptr<Tterritory> territoryByIndex(int i);
// The first territory in territoryList with this map character, or nullptr.
std::shared_ptr<Tterritory> territoryByIdentifier(const std::string& fileIdentifier);
