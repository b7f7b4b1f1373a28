#include "model/init_game_types.h"

#include "model/embedded_registry.h"
#include "model/game_state.h"
#include "platform/platform.h"

int initGameTypes() {
    static bool done = false;
    if (done) return 0;
    done = true;
    registerEmbeddedFiles(typesModuleEmbeddedNames());
    // A test that chose the headless backend has initialised the layer
    // already; the first Init wins.
    plat::Init();
    // The lists of every enumerated type live in the game state.
    if (!GameState::exists()) GameState::installEmpty();
    return 0;
}
