/*
 * Fills the current game's tile grid from row strings, then creates one territory for each
 * distinct non-water character. Water tiles also get a fresh boat-move record. Territories are
 * numbered in the order their character is first met, scanning rows top to bottom and columns left
 * to right.
 */
#include "support/board_builder.h"

#include <map>

#include "model/game_state.h"

int buildBoard(const std::vector<std::string>& rows) {
    GameState& g = game();
    const int size = g.gameInfo->iconSize;
    auto water = plat::LoadImage("incbin::water.png", -1);
    auto land = plat::LoadImage("incbin::land.png", -1);
    std::map<std::string, int> numbers;
    std::vector<std::string> identifiers;
    for (int row = 0; row < kGridRows; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            std::string c = "0";
            // A column past the end of a short row, or a row beyond the given ones, keeps the
            // default "0" and becomes water.
            if (row < static_cast<int>(rows.size()) && column < static_cast<int>(rows[row].size()))
                c = rows[row].substr(static_cast<std::size_t>(column), 1);
            auto tile = Ttiles::Create();
            tile->indexX = column;
            tile->indexY = row;
            tile->x = column * size;
            tile->y = row * size;
            tile->fileIdentifier = c;
            if (c == "0") {
                tile->picture = water;
                tile->territoryIndex = kWaterTerritoryIndex;
                g.boatMoveGrid[column][row] = TBoatMoves::Create();
            } else {
                tile->picture = land;
                auto found = numbers.find(c);
                // The first sighting of a character takes the next free number, so the row "F0BBG"
                // numbers F as 0, B as 1 and G as 2.
                if (found == numbers.end()) {
                    found = numbers.emplace(c, static_cast<int>(identifiers.size())).first;
                    identifiers.push_back(c);
                }
                tile->territoryIndex = found->second;
            }
            g.tileGrid[column][row] = tile;
        }
    }
    const int count = static_cast<int>(identifiers.size());
    for (int i = 0; i < count; ++i) {
        auto territory = Tterritory::Create();
        territory->index = i;
        territory->fileIdentifier = identifiers[static_cast<std::size_t>(i)];
        // The tile count comes from a walk of g.tileList, not the grid just filled, and this walk
        // repeats for every territory.
        for (const auto& tile : g.tileList.Walk())
            if (tile->territoryIndex == i) territory->tiles += 1;
        // at() throws if there are more distinct characters than territory slots.
        g.territories.at(static_cast<std::size_t>(i)) = territory;
    }
    g.gameInfo->territories = count;
    return count;
}
