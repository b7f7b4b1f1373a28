/*
 * Walks places 1 to the player count and, for each place, every listed player holding it who is
 * alive (and human when asked), so turns follow currentSequence.
 */
#include "screens/turn_order.h"

#include "model/game_state.h"

namespace {

void playTurns(bool humansOnly, const PlayerTurn& turn) {
    GameState& g = game();
    const int places = g.gameInfo->players;
    for (int place = 1; place <= places; ++place) {
        for (const auto& player : g.playerList.Walk()) {
            if (player->currentSequence != place || player->alive != 1) continue;
            if (humansOnly && player->humanPlayer != 1) continue;
            turn(player);
        }
    }
}

}  // namespace

void forEachTurn(const PlayerTurn& turn) { playTurns(false, turn); }

void forEachHumanTurn(const PlayerTurn& turn) { playTurns(true, turn); }
