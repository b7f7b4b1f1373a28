/*
 * Switches between the system pointer and the drawn hand: showHandIf only sets the flag that a
 * flipping frame reads, while drawHandIf draws the hand itself.
 */
#include "screens/hand_pointer.h"

#include "model/game_state.h"

void showHandIf(bool overActive) {
    game().gameText->showMouseHand = overActive ? 1 : 0;
    plat::SetMouseVisible(overActive ? 0 : 1);
}

void handOff() {
    plat::SetMouseVisible(1);
    game().gameText->showMouseHand = 0;
}

void drawHandIf(bool overActive) {
    if (overActive) {
        game().gameText->drawCursor(plat::MouseX(), plat::MouseY());
        plat::SetMouseVisible(0);
    } else {
        plat::SetMouseVisible(1);
    }
}
