#pragma once
// A benchmark's game: the headless backend, the main module's files, a fresh
// state and the display opened as start-up opens it.

#include <cstdlib>

#include "flow/startup.h"
#include "flow/startup_state.h"
#include "model/game_state.h"
#include "model/init_game_types.h"
#include "platform/headless.h"

inline GameState& freshBenchGame() {
    plat::headless::InitHeadless();
    // Registrations last for the whole process; once is enough.
    static const int missing = registerMainModuleFiles();
    (void)missing;
    initGameTypes();
    GameState& g = GameState::createFresh();
    if (!openGameDisplay(0)) std::abort();
    return g;
}
