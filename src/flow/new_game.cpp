#include "flow/new_game.h"

bool newGameSetup() {
    // The set-up screens are not there yet: Start Game leads back to the menu.
    return false;
}
