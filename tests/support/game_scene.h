/*
 * Builds a busy game on a map read from a text file. buildMap turns the rows into tiles and
 * territories, and build then gives territory i to player i % 4. build uses tileOf to put
 * resources, horses, weapons and stockpiles on a territory's second, fourth, sixth and eighth
 * tiles, and it skips most items where the territory is too small. Last, it puts a boat on the
 * first free water tile beside every fourth territory. Call order matters: build needs the state
 * that buildMap leaves.
 */
#pragma once
// A game in full swing on a shipped map, for the full-frame test and the
// frame benchmark: four players owning every territory in turn, resources,
// horses, weapons, a stockpile, cities and boats, the year and phase set.
// Header-only and built on the game library alone, so the benchmark can use
// it too. The current state must be fresh and the platform ready.

#include <fstream>
#include <string>
#include <vector>

#include "model/colour_images.h"
#include "model/game_state.h"
#include "model/tile_pictures.h"

namespace scene {

inline std::vector<std::string> readMapLines(const std::string& path) {
    std::vector<std::string> rows;
    // If the file can't be opened, getline fails at once and the result is empty, so buildMap
    // makes an all-water board.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // This strips a trailing carriage return, so a file with CRLF line endings gives the same
        // rows as one with LF endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

// The board as map loading builds it: tiles row by row, territories numbered
// in reading order.
inline int buildMap(const std::vector<std::string>& rows) {
    GameState& g = game();
    auto water = plat::LoadImage("incbin::water.png");
    auto land = plat::LoadImage("incbin::land.png");
    std::vector<std::string> identifiers;
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            std::string c = "0";
            if (y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size())) c = rows[y].substr(x, 1);
            auto tile = Ttiles::Create();
            tile->indexX = x;
            tile->indexY = y;
            // Pixel positions use a fixed 16 pixels per cell, whatever gameInfo holds.
            tile->x = x * 16;
            tile->y = y * 16;
            tile->fileIdentifier = c;
            if (c == "0") {
                tile->picture = water;
                tile->territoryIndex = kWaterTerritoryIndex;
            } else {
                int number = -1;
                // A linear search over the characters seen so far; for the row "AAB", A is 0 and B
                // is 1.
                for (std::size_t i = 0; i < identifiers.size(); ++i)
                    if (identifiers[i] == c) number = static_cast<int>(i);
                if (number < 0) {
                    number = static_cast<int>(identifiers.size());
                    identifiers.push_back(c);
                }
                tile->picture = land;
                tile->territoryIndex = number;
            }
            g.tileGrid[x][y] = tile;
        }
    // The territories are created with index and identifier only; their tile counts are left as
    // Create sets them.
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
        auto t = Tterritory::Create();
        t->index = static_cast<int>(i);
        t->fileIdentifier = identifiers[i];
        g.territories[i] = t;
    }
    g.gameInfo->territories = static_cast<int>(identifiers.size());
    return g.gameInfo->territories;
}

struct TileRef {
    int x = -1, y = -1;
};

// The n-th tile of a territory, row by row (n = 0 the first).
inline TileRef tileOf(int territory, int n) {
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            const auto& t = game().tileGrid[x][y];
            // n counts down on each matching tile, so n = 1 returns the territory's second tile in
            // reading order. A territory with too few tiles falls through to {-1, -1}.
            if (t && t->territoryIndex == territory && n-- == 0) return {x, y};
        }
    return {};
}

// Player i takes colour kColours[i], and owning territory i % 4 ties each territory to one of
// these four colours.
inline const char* kColours[] = {"green", "blue", "yellow", "red"};

// Owners, items, cities and boats on the map at `mapPath`.
inline void build(const std::string& mapPath) {
    GameState& g = game();
    const int territories = buildMap(readMapLines(mapPath));
    TgameInfo& info = *g.gameInfo;
    info.players = 4;
    info.turn = 7;
    info.phase = 5;
    info.cities = 6;
    for (int i = 0; i < 4; ++i) {
        auto p = Tplayer::Create();
        p->humanPlayer = 1;
        p->colour = kColours[i];
        p->determineColours();
        p->colourPic = plat::LoadImage(landImage(kColours[i]));
        p->sequencePic = plat::LoadImage(playerImage(kColours[i]));
        // Resources vary by player; player 3, for example, has iron 6, coal 6, trees 8 and gold 3.
        p->iron = 3 + i;
        p->coal = 2 * i;
        p->trees = 11 - i;
        p->gold = i;
        p->grazing = 1;
        g.players[static_cast<std::size_t>(i)] = p;
    }
    const plat::ImagePtr resources[] = {info.coalPic, info.ironPic, info.goldPic, info.treesPic, info.grazingPic};
    for (int i = 0; i < territories; ++i) {
        Tterritory& t = *g.territories[static_cast<std::size_t>(i)];
        // Ownership cycles, so territory 5 goes to player 1 and territory 8 to player 0.
        Tplayer& owner = *g.players[static_cast<std::size_t>(i % 4)];
        t.playerIndex = owner.index;
        t.colour = owner.colour;
        owner.territories += 1;
        colourTerritory(t.fileIdentifier, plat::FromInt(i), t.colour);
        const TileRef r = tileOf(i, 1);
        // Resources go on territories 0, 1, 3, 4, 6 and so on, on their second tile, and the
        // picture cycles through the five types by i % 5.
        if (i % 3 != 2 && r.x >= 0) {
            t.resources = 1;
            t.resourcePic = resources[i % 5];
            t.resourceTileX = r.x * 16;
            t.resourceTileY = r.y * 16;
        }
        const TileRef h = tileOf(i, 3);
        // Horses go on even-numbered territories, at the fourth tile, and each one raises the
        // owner's horse count.
        if (i % 2 == 0 && h.x >= 0) {
            t.horse = 1;
            t.horsePic = info.horsePic;
            t.horseTileX = h.x * 16;
            t.horseTileY = h.y * 16;
            owner.horses += 1;
        }
        const TileRef w = tileOf(i, 5);
        // Weapons go on every third territory, starting at 0, at the sixth tile.
        if (i % 3 == 0 && w.x >= 0) {
            t.weapon = 1;
            t.weaponPic = info.weaponPic;
            t.weaponTileX = w.x * 16;
            t.weaponTileY = w.y * 16;
            owner.weapons += 1;
        }
        // Only territories 0 to 3 get a stockpile, on their eighth tile.
        if (i < 4) {
            const TileRef s = tileOf(i, 7);
            t.stockPile = 1;
            t.stockPilePic = info.stockpilePic;
            t.stockPileX = s.x * 16;
            t.stockPileY = s.y * 16;
        }
        // Territories 1, 6, 11 and so on become cities, and every tile of the territory is marked,
        // not just one.
        if (i % 5 == 1) {
            t.city = 1;
            owner.cities += 1;
            for (const auto& tile : g.tileList.Walk())
                if (tile->territoryIndex == i) {
                    tile->city = 1;
                    tile->cityPic = info.cityPic;
                }
        }
    }
    // A boat in the first port of every fourth territory.
    for (int i = 0; i < territories; i += 4) {
        bool placed = false;
        // The scan runs in reading order; placed ends both loops once a boat is set, and the break
        // below only leaves the loop over the four neighbours.
        for (int y = 0; y < kGridRows && !placed; ++y)
            for (int x = 0; x < kGridColumns && !placed; ++x) {
                const auto& tile = g.tileGrid[x][y];
                // Skipping water that already holds a boat keeps two territories from sharing one
                // boat tile.
                if (tile->territoryIndex != kWaterTerritoryIndex || tile->boat == 1) continue;
                const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& d : around) {
                    const int nx = x + d[0], ny = y + d[1];
                    if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows) continue;
                    // A tile is a port only when it sits next to the territory horizontally or
                    // vertically; diagonals don't count.
                    if (g.tileGrid[nx][ny]->territoryIndex != i) continue;
                    tile->boat = 1;
                    tile->boatPic = info.boatPic;
                    tile->boatTerritoryIndex = i;
                    g.territories[static_cast<std::size_t>(i)]->boats += 1;
                    // The boat is counted for player i % 4, matching the owner given above.
                    g.players[static_cast<std::size_t>(i % 4)]->boats += 1;
                    placed = true;
                    break;
                }
            }
    }
}

}  // namespace scene
