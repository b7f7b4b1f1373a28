#include "model/clear_game.h"

#include "model/game_state.h"

int clearGame() {
    GameState& g = game();
    g.gameText->clearTxt();
    g.gameInfo->reset();
    for (const auto& player : g.playerList.Walk()) player->destroy();
    for (const auto& territory : g.territoryList.Walk()) territory->destroy();
    for (const auto& tile : g.tileList.Walk()) tile->destroy();
    for (const auto& counter : g.boatMovesList.Walk()) counter->destroy();
    // The cells would otherwise keep the destroyed objects within reach of
    // the next game.
    g.players.fill(nullptr);
    g.territories.fill(nullptr);
    for (auto& column : g.tileGrid) column.fill(nullptr);
    for (auto& column : g.boatMoveGrid) column.fill(nullptr);
    return 0;
}
