/*
 * Marks the game quit, clears it, then throws out to the front end.
 */
#include "screens/leave_game.h"

#include "model/clear_game.h"
#include "model/game_state.h"

void leaveGame() {
    game().gameInfo->quit = 1;
    clearGame();
    returnToFrontEnd();
}
