#pragma once
// What a city does to the map: every tile of its territory shows the city,
// and the resources of its territory and of its owner's territories that
// border it yield double. The city screen, the computer's city and a
// captured city all come through here.

#include <string>

#include "platform/platform.h"

class Tterritory;

// Gives every tile of the territory named by fileIdentifier the city picture
// and doubles the resource of each territory of playerIndex that borders it
// on a side. Neither sets the territory's city flag nor doubles the city
// territory itself. Returns 0.
int setCityTiles(int territoryIndex, const std::string& fileIdentifier, int playerIndex);

// Doubles the resource of the territory named by fileIdentifier when it
// belongs to playerIndex, holds coal, iron, gold or trees and is not doubled
// yet. Grazing is never doubled. Returns 0.
int doubleResource(int playerIndex, const std::string& fileIdentifier);

// The doubling a territory gets from the city built on it (its owner is the
// builder, and grazing stays single).
void doubleCityTerritory(Tterritory& territory);

// The doubled icon of the territory's resource; nullptr for grazing or none.
// Loaded once and shared by every doubled territory.
plat::ImagePtr doubledResourcePicture(const Tterritory& territory);
