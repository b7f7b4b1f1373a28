/*
 * Changes which picture the map tiles carry by walking game().tileGrid through forEachTile and
 * matching each tile's map character and territory number. The colour functions load the land
 * picture that landImage gives for a colour. highlightTerritory swaps in a two-frame image and
 * draws it at once. That image stays until repaintTerritory, which is setTerritoryTiles with the
 * colour's land picture, puts the land back. Empty grid cells are skipped.
 */
#include "model/tile_pictures.h"

#include "model/colour_images.h"
#include "model/game_state.h"

namespace {

// Row by row from the top, column by column within a row.
template <class Visit>
void forEachTile(Visit visit) {
    // The grid is indexed [column][row], so the row loop is outside and the column loop inside.
    auto& grid = game().tileGrid;
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            if (const auto& tile = grid[column][row]) visit(*tile, row);
}

}  // namespace

int colourTerritory(const std::string& fileIdentifier, const std::string& territoryIndexText,
                    const std::string& colour) {
    const std::string url = landImage(colour);
    forEachTile([&](Ttiles& tile, int) {
        // The territory number is compared as decimal text, so 7 matches "7" but not "07".
        if (tile.fileIdentifier == fileIdentifier &&
            plat::FromInt(tile.territoryIndex) == territoryIndexText)
            tile.picture = plat::LoadImage(url, -1);
    });
    return 0;
}

int colourTile(const std::string& fileIdentifier, int x, int y) {
    // A position outside the grid, or an empty cell, leaves everything unchanged and still returns
    // 0.
    if (x < 0 || x >= kGridColumns || y < 0 || y >= kGridRows) return 0;
    const auto& tile = game().tileGrid[x][y];
    if (!tile) return 0;
    for (const auto& territory : game().territoryList.Walk())
        if (territory->fileIdentifier == fileIdentifier)
            tile->picture = plat::LoadImage(landImage(territory->colour), -1);
    return 0;
}

int setTerritoryTiles(const std::string& territoryIndexText, const std::string& imagePath) {
    forEachTile([&](Ttiles& tile, int) {
        // Water tiles are excluded by their map character, whatever their territory number.
        if (tile.fileIdentifier != kWaterCharacter &&
            plat::FromInt(tile.territoryIndex) == territoryIndexText)
            tile.picture = plat::LoadImage(imagePath, -1);
    });
    return 0;
}

int highlightTerritory(int territoryIndex) {
    const int frame = game().gameInfo->frame;
    forEachTile([&](Ttiles& tile, int row) {
        if (tile.fileIdentifier == kWaterCharacter || tile.territoryIndex != territoryIndex) return;
        // A checkerboard pattern: a tile is highlighted when its tile number and row have the same
        // parity. For example, tile 5 in row 3 is highlighted and tile 6 in row 3 is not.
        if (tile.index % 2 != row % 2) return;
        static const std::string kHighlight = "incbin::highlight.png";
        tile.picture = plat::LoadAnimImage(kHighlight, 16, 16, 0, 2, -1);
        tile.drawHighlight(frame);
    });
    return 0;
}

int repaintTerritory(int territoryIndex, const std::string& colour) {
    return setTerritoryTiles(plat::FromInt(territoryIndex), landImage(colour));
}
