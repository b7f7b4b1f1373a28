// Both programs: velmaran (fullscreen) and velmaran-windowed.
#include "flow/startup.h"
#include "platform/platform.h"

#ifndef VELMARAN_FULLSCREEN
// Without the define at build time, the windowed program is built.
#define VELMARAN_FULLSCREEN 0
#endif

int main() {
    plat::Init(plat::Backend::Sdl);
    plat::SetAppTitle(VELMARAN_FULLSCREEN ? "velmaran" : "velmaran-windowed");
    // Depth 1 asks startUp for the full screen and 0 for a window.
    startUp(VELMARAN_FULLSCREEN ? 1 : 0);
}
