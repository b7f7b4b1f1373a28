#pragma once
// The pictures of a territory's tiles: the owner's colour, plain land, or the
// blinking highlight. Every call loads its image through the shared image
// cache, so asking again for the same name costs nothing.

#include <string>

// Tiles whose map character is fileIdentifier and whose territory number,
// written in decimal, is territoryIndexText get "incbin::<colour>Land.png".
int colourTerritory(const std::string& fileIdentifier, const std::string& territoryIndexText,
                    const std::string& colour);

// The tile at column x, row y gets the land picture in the colour of the
// territory named by fileIdentifier (the last such territory in the list).
int colourTile(const std::string& fileIdentifier, int x, int y);

// Every land tile whose territory number, written in decimal, is
// territoryIndexText gets the image at imagePath.
int setTerritoryTiles(const std::string& territoryIndexText, const std::string& imagePath);

// The territory's land tiles in the colour's land picture again: after a
// highlight, which leaves its own picture on the tiles it covered, or when
// the territory changes hands.
int repaintTerritory(int territoryIndex, const std::string& colour);

// Gives every other land tile of the territory (tile number and row both even
// or both odd) the two-frame highlight picture and draws it with the current
// blink frame. The tiles keep that picture until the territory is repainted.
int highlightTerritory(int territoryIndex);
