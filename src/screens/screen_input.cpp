/*
 * Samples presses, Q and S and the pointer together, so one pass decides on a single reading.
 */
#include "screens/screen_input.h"

#include "platform/platform.h"
#include "screens/save_quit_controls.h"

ScreenInput readScreenInput() {
    ScreenInput input;
    input.pressed = plat::MousePressCount(1) > 0;
    input.quitKey = quitKeyHeld();
    input.saveKey = saveKeyHeld();
    input.x = plat::MouseX();
    input.y = plat::MouseY();
    return input;
}
