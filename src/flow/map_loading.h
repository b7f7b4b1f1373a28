#pragma once
// Reading a map file into the tile grid and creating its territories.

#include <string>

// Why a map could not be loaded, in words the Map Selection screen can show.
struct MapLoadResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

// The map's name followed by ".map", in the game's folder. Shows the loading
// frame, then reads 30 lines of 40 characters ("0" water, any other character
// a territory; missing characters are land with the empty character) into
// tileGrid and the water cells of boatMoveGrid, numbering the territories in
// reading order, and sets gameInfo.territories. A map that is missing, names
// a file outside the game's folder, has more than 38 territories or uses a
// character a saved game cannot hold is refused and the board is left as it
// was.
MapLoadResult loadMap(const std::string& mapPath);

// territories[0 .. gameInfo.territories - 1] from the current tile grid.
int createTerritories();

// Messages of a refused map.
inline constexpr const char* kMapNotAllowed = "This map name cannot be opened";
inline constexpr const char* kMapMissing = "The map file could not be opened";
inline constexpr const char* kMapTooManyTerritories = "This map has more than 38 territories";
inline constexpr const char* kMapBadCharacter = "This map uses a character a save cannot hold";
