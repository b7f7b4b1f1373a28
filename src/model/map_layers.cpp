/*
 * Draws the board from the tile grid and territoryList in five layers, each painted over the ones
 * before it. Borders and shores come from comparing each tile's map character with its four
 * neighbours, and the border and shore images are loaded once on first use.
 */
#include "model/map_layers.h"

#include <string>

#include "model/game_state.h"
#include "model/map_grid.h"

namespace {

// The border and shore pieces, decoded once and kept for the whole run.
struct Pieces {
    plat::ImagePtr btmB, topB, leftB, rightB;
    plat::ImagePtr topLeft, topRight, btmLeft, btmRight;
    plat::ImagePtr edgeB, edgeT, edgeL, edgeR;
    plat::ImagePtr edgeBR, edgeBL, edgeTL, edgeTR;
    plat::ImagePtr cornerBR, cornerBL, cornerTL, cornerTR;
};

const Pieces& pieces() {
    // The lambda runs once, on the first draw of borders or shores, so the platform layer and the
    // embedded files must be ready before then.
    static const Pieces p = [] {
        auto load = [](const char* name) { return plat::LoadImage(name, -1); };
        Pieces q;
        q.btmB = load("incbin::btmB.png");
        q.topB = load("incbin::topB.png");
        q.leftB = load("incbin::leftB.png");
        q.rightB = load("incbin::rightB.png");
        q.topLeft = load("incbin::topLeft.png");
        q.topRight = load("incbin::topRight.png");
        q.btmLeft = load("incbin::btmLeft.png");
        q.btmRight = load("incbin::btmRight.png");
        q.edgeB = load("incbin::waterEdgeB.png");
        q.edgeT = load("incbin::waterEdgeT.png");
        q.edgeL = load("incbin::waterEdgeL.png");
        q.edgeR = load("incbin::waterEdgeR.png");
        q.edgeBR = load("incbin::waterEdgeBR.png");
        q.edgeBL = load("incbin::waterEdgeBL.png");
        q.edgeTL = load("incbin::waterEdgeTL.png");
        q.edgeTR = load("incbin::waterEdgeTR.png");
        q.cornerBR = load("incbin::wCornerBR.png");
        q.cornerBL = load("incbin::wCornerBL.png");
        q.cornerTL = load("incbin::wCornerTL.png");
        q.cornerTR = load("incbin::wCornerTR.png");
        return q;
    }();
    return p;
}

void put(const plat::ImagePtr& image, int x, int y) {
    plat::DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}

bool isWater(const Ttiles& tile) { return tile.fileIdentifier == kWaterCharacter; }

// The grid as far as the map reaches, never past the arrays.
struct Extent {
    int columns;
    int rows;
};
Extent extent() { return {mapColumns(), mapRows()}; }

// The tile at (x, y), or nullptr off the map or where the grid has none.
const Ttiles* at(const Extent& e, int x, int y) {
    // Off-map positions and empty cells both give nullptr, so edge tiles simply lack that
    // neighbour.
    if (x < 0 || y < 0 || x >= e.columns || y >= e.rows) return nullptr;
    return game().tileGrid[x][y].get();
}

template <class Visit>
void forEachTile(const Extent& e, Visit visit) {
    auto& grid = game().tileGrid;
    // Rows run in the outer loop, so tiles are painted top to bottom and left to right within a
    // row.
    for (int y = 0; y < e.rows; ++y)
        for (int x = 0; x < e.columns; ++x)
            if (const Ttiles* tile = grid[x][y].get()) visit(*tile, x, y);
}

}  // namespace

int drawTiles() {
    forEachTile(extent(), [](const Ttiles& tile, int, int) {
        put(tile.picture, tile.x, tile.y);
        if (tile.city == 1) put(tile.cityPic, tile.x, tile.y);
    });
    return 0;
}

int drawTerritoryBorders() {
    const Extent e = extent();
    const Pieces& p = pieces();
    forEachTile(e, [&](const Ttiles& tile, int x, int y) {
        // Water tiles never get border strips; their outline comes from drawWaterEdges.
        if (isWater(tile)) return;
        // A neighbour differs when it exists and carries another character.
        auto differs = [&](int nx, int ny) {
            const Ttiles* n = at(e, nx, ny);
            return n && n->fileIdentifier != tile.fileIdentifier;
        };
        // A neighbour off the map or an empty cell does not differ, so the map's outer edge has no
        // border.
        const bool below = differs(x, y + 1);
        const bool above = differs(x, y - 1);
        const bool left = differs(x - 1, y);
        const bool right = differs(x + 1, y);
        // Each strip is drawn on the tile itself. With a different character to the left and
        // above, the tile gets leftB, topB and then topLeft over them.
        if (below) put(p.btmB, tile.x, tile.y);
        if (above) put(p.topB, tile.x, tile.y);
        if (left) put(p.leftB, tile.x, tile.y);
        if (right) put(p.rightB, tile.x, tile.y);
        if (left && above) put(p.topLeft, tile.x, tile.y);
        if (right && above) put(p.topRight, tile.x, tile.y);
        if (left && below) put(p.btmLeft, tile.x, tile.y);
        if (right && below) put(p.btmRight, tile.x, tile.y);
    });
    return 0;
}

int drawWaterEdges() {
    const Extent e = extent();
    const Pieces& p = pieces();
    forEachTile(e, [&](const Ttiles& tile, int x, int y) {
        // Shores are drawn only on water tiles, on the sides that touch land.
        if (!isWater(tile)) return;
        auto land = [&](int nx, int ny) {
            const Ttiles* n = at(e, nx, ny);
            return n && !isWater(*n);
        };
        // Only reached for neighbours that exist, as the corner tests ensure.
        auto water = [&](int nx, int ny) {
            const Ttiles* n = at(e, nx, ny);
            return n && isWater(*n);
        };
        const int px = tile.x;
        const int py = tile.y;
        const bool below = land(x, y + 1);
        const bool above = land(x, y - 1);
        const bool left = land(x - 1, y);
        const bool right = land(x + 1, y);
        if (below) put(p.edgeB, px, py);
        if (above) put(p.edgeT, px, py);
        if (left) put(p.edgeL, px, py);
        if (right) put(p.edgeR, px, py);

        // These flags keep corner pieces off the outermost rows and columns, even when the
        // diagonal neighbour test alone would fail safely.
        const bool hasLeft = x > 0, hasRight = x < e.columns - 1;
        const bool hasAbove = y > 0, hasBelow = y < e.rows - 1;
        if (hasRight && hasBelow) {
            // Land on both sides gives the inner edge piece. Otherwise only land on the diagonal
            // with water on both sides gives the outer corner. For example, water at (5,5) and
            // (6,5) and (5,6) with land at (6,6) draws cornerBR.
            if (right && below)
                put(p.edgeBR, px, py);
            else if (land(x + 1, y + 1) && water(x + 1, y) && water(x, y + 1))
                put(p.cornerBR, px, py);
        }
        if (hasLeft && hasBelow) {
            if (left && below)
                put(p.edgeBL, px - 1, py);
            else if (land(x - 1, y + 1) && water(x - 1, y) && water(x, y + 1))
                put(p.cornerBL, px - 2, py);
        }
        if (hasLeft && hasAbove) {
            if (left && above)
                put(p.edgeTL, px - 1, py - 1);
            else if (land(x - 1, y - 1) && water(x - 1, y) && water(x, y - 1))
                put(p.cornerTL, px - 2, py - 2);
        }
        if (hasRight && hasAbove) {
            if (right && above)
                put(p.edgeTR, px, py - 1);
            else if (land(x + 1, y - 1) && water(x + 1, y) && water(x, y - 1))
                put(p.cornerTR, px, py - 2);
        }
    });
    return 0;
}

int drawTerritoryItems() {
    for (const auto& territory : game().territoryList.Walk()) {
        // Each item is drawn only when its flag is exactly 1.
        if (territory->resources == 1) territory->ResourceDraw();
        if (territory->horse == 1) territory->horseDraw();
        if (territory->stockPile == 1) territory->stockPileDraw();
        if (territory->weapon == 1) territory->WeaponDraw();
    }
    return 0;
}

int drawBoats() {
    forEachTile(extent(), [](const Ttiles& tile, int, int) {
        // Boats come last, so they sit above shores and territory items.
        if (tile.boat == 1) put(tile.boatPic, tile.x, tile.y);
    });
    return 0;
}

int drawMapLayers() {
    // The order matters: each call paints over the earlier layers.
    drawTiles();
    drawTerritoryBorders();
    drawWaterEdges();
    drawTerritoryItems();
    drawBoats();
    return 0;
}
