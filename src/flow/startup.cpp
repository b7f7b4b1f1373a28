/*
 * Opens the 800 by 600 display and enters the front end, or writes the platform's error to stderr
 * and ends the program with status 1.
 */
#include "flow/startup.h"

#include <cstdio>

#include "flow/front_end.h"
#include "flow/startup_state.h"
#include "model/font_size.h"
#include "platform/platform.h"

bool openGameDisplay(int displayDepth) {
    if (!plat::OpenGraphics(800, 600, displayDepth, 60, 0)) return false;
    plat::SetBlend(plat::ALPHABLEND);
    setFontSize(32);
    return true;
}

[[noreturn]] void startUp(int displayDepth) {
    // The game's state is built before the display opens.
    startUpState();
    if (!openGameDisplay(displayDepth)) {
        std::fprintf(stderr, "velmaran: cannot open the display: %s\n", plat::LastError().c_str());
        plat::EndProgram(1);
    }
    startGame();
}
