#include "phases/free_ports.h"

#include <algorithm>

#include "model/game_state.h"

TPoint findFreePort(const std::string& fileIdentifier) {
    GameState& g = game();
    const int columns = std::min(g.gameInfo->xTiles, kGridColumns);
    const int rows = std::min(g.gameInfo->yTiles, kGridRows);
    int lastPortColumn = -1;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const auto& tile = g.tileGrid[x][y];
            if (!tile || tile->fileIdentifier != fileIdentifier) continue;
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
                const auto& port = g.tileGrid[nx][ny];
                if (!port || port->fileIdentifier != kWaterCharacter) continue;
                lastPortColumn = nx;
                if (port->boat == 0) return TPoint{nx, ny};
            }
        }
    return TPoint{lastPortColumn, -1};
}

void dockBoat(const TPoint& port, Tterritory& territory) {
    GameState& g = game();
    if (port.x < 0 || port.y < 0 || port.x >= kGridColumns || port.y >= kGridRows) return;
    const auto& tile = g.tileGrid[port.x][port.y];
    if (!tile) return;
    tile->boat = 1;
    tile->boatPic = g.gameInfo->boatPic;
    tile->boatTerritoryIndex = territory.index;
    territory.boats += 1;
}
