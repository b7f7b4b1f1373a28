#include "flow/map_loading.h"

#include <map>
#include <vector>

#include "model/game_state.h"

namespace {

MapLoadResult refuse(const char* message) { return MapLoadResult{false, message}; }

// Only plain names in the game's folder are opened.
bool allowedPath(const std::string& path) {
    return path.find('/') == std::string::npos && path.find("..") == std::string::npos;
}

// The lines of the file as the line reader gives them (up to LF, CR dropped).
// A CR inside a line or a NUL byte would shift the tiles after it and could
// not be written back into a save, so such a map is refused (false).
bool splitRows(const std::vector<unsigned char>& bytes, int rowCount, std::vector<std::string>& rows) {
    rows.assign(static_cast<std::size_t>(rowCount), std::string());
    std::size_t pos = 0;
    for (int row = 0; row < rowCount && pos < bytes.size(); ++row) {
        std::string line;
        while (pos < bytes.size() && bytes[pos] != '\n') line.push_back(static_cast<char>(bytes[pos++]));
        if (pos < bytes.size()) ++pos;  // the LF
        while (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find('\r') != std::string::npos || line.find('\0') != std::string::npos) return false;
        rows[static_cast<std::size_t>(row)] = line;
    }
    return true;
}

// The character of column x (empty past the end of the line).
std::string cellCharacter(const std::string& line, int x) {
    return static_cast<std::size_t>(x) < line.size() ? line.substr(static_cast<std::size_t>(x), 1)
                                                      : std::string();
}

// The replaced tiles and water records leave their lists, so tile numbers run
// 0 to 1199 for the map loaded last however many maps were looked at.
void clearBoard(GameState& g) {
    for (auto& column : g.tileGrid)
        for (auto& cell : column)
            if (cell) {
                cell->destroy();
                cell.reset();
            }
    for (auto& column : g.boatMoveGrid)
        for (auto& cell : column)
            if (cell) {
                cell->destroy();
                cell.reset();
            }
}

}  // namespace

MapLoadResult loadMap(const std::string& mapPath) {
    GameState& g = game();
    TgameInfo& info = *g.gameInfo;

    plat::Cls();
    plat::DrawText("Loading Map ....", static_cast<float>(g.halfXSize - 60), static_cast<float>(g.halfYSize));
    plat::Flip(-1);

    if (!allowedPath(mapPath)) return refuse(kMapNotAllowed);
    std::vector<unsigned char> bytes;
    if (plat::FileType(mapPath) != plat::FILETYPE_FILE || !plat::ReadWholeFile(mapPath, bytes))
        return refuse(kMapMissing);

    const int columns = kGridColumns;
    const int rows = kGridRows;
    std::vector<std::string> lines;
    if (!splitRows(bytes, rows, lines)) return refuse(kMapBadCharacter);

    // Territory numbers: a character met again takes the number of the first
    // tile that bore it; a new character takes the next number.
    std::map<std::string, int> numbers;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const std::string c = cellCharacter(lines[static_cast<std::size_t>(y)], x);
            if (c == kWaterCharacter) continue;
            if (c == ",") return refuse(kMapBadCharacter);
            if (numbers.emplace(c, static_cast<int>(numbers.size())).second &&
                static_cast<int>(numbers.size()) > kMaxTerritories)
                return refuse(kMapTooManyTerritories);
        }
    }

    clearBoard(g);
    const auto water = plat::LoadImage("incbin::water.png", -1);
    const auto land = plat::LoadImage("incbin::land.png", -1);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            auto tile = Ttiles::Create();
            tile->fileIdentifier = cellCharacter(lines[static_cast<std::size_t>(y)], x);
            tile->indexX = x;
            tile->indexY = y;
            tile->x = x * info.iconSize;
            tile->y = y * info.iconSize;
            if (tile->fileIdentifier == kWaterCharacter) {
                tile->picture = water;
                tile->territoryIndex = kWaterTerritoryIndex;
                g.boatMoveGrid[x][y] = TBoatMoves::Create();
            } else {
                tile->picture = land;
                tile->territoryIndex = numbers.at(tile->fileIdentifier);
            }
            g.tileGrid[x][y] = tile;
        }
    }
    info.territories = static_cast<int>(numbers.size());
    return {};
}

int createTerritories() {
    GameState& g = game();
    const int count = std::min(g.gameInfo->territories, kMaxTerritories);
    for (int i = 0; i < count; ++i) {
        auto territory = Tterritory::Create();
        territory->index = i;
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x) {
                const auto& tile = g.tileGrid[x][y];
                if (tile && tile->territoryIndex == i && tile->fileIdentifier != kWaterCharacter) {
                    territory->tiles += 1;
                    territory->fileIdentifier = tile->fileIdentifier;
                }
            }
        g.territories[static_cast<std::size_t>(i)] = territory;
    }
    return 0;
}
