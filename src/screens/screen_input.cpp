#include "screens/screen_input.h"

#include "platform/platform.h"

ScreenInput readScreenInput() {
    ScreenInput input;
    input.pressed = plat::MousePressCount(1) > 0;
    input.quitKey = plat::IsKeyDown(plat::KEY_Q) == 1;
    input.saveKey = plat::IsKeyDown(plat::KEY_S) == 1;
    input.x = plat::MouseX();
    input.y = plat::MouseY();
    return input;
}
