/*
 * Finds and fills boat ports. findFreePort walks the map grid for the territory's land tiles and
 * checks their four neighbours for water. dockBoat marks the chosen water tile with the boat, the
 * game's boat picture and the territory.
 */
#include "phases/free_ports.h"

#include "model/game_state.h"
#include "model/map_grid.h"

TPoint findFreePort(const std::string& fileIdentifier) {
    // Keeps the column of the last water neighbour seen, the only thing returned when every port
    // is taken.
    int lastPortColumn = -1;
    for (int y = 0; y < mapRows(); ++y)
        for (int x = 0; x < mapColumns(); ++x) {
            const Ttiles* tile = mapTile(x, y);
            if (!tile || tile->fileIdentifier != fileIdentifier) continue;
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                const Ttiles* port = mapTile(nx, ny);
                if (!port || port->fileIdentifier != kWaterCharacter) continue;
                lastPortColumn = nx;
                if (port->boat == 0) return TPoint{nx, ny};
            }
        }
    return TPoint{lastPortColumn, -1};
}

void dockBoat(const TPoint& port, Tterritory& territory) {
    Ttiles* tile = mapTile(port.x, port.y);
    // With no tile at port, nothing changes, not even the territory's count.
    if (!tile) return;
    tile->boat = 1;
    tile->boatPic = game().gameInfo->boatPic;
    tile->boatTerritoryIndex = territory.index;
    territory.boats += 1;
}
