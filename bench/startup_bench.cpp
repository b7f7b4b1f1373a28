// Start-up to the first drawn frame on the headless backend: registering the
// embedded files, creating every global (with every image and sound the
// constructors load), opening the display, the font, and the main menu's
// first picture flipped. Each iteration is a fresh state, as a new run is.
#include <benchmark/benchmark.h>

#include "flow/startup.h"
#include "flow/startup_state.h"
#include "model/game_state.h"
#include "model/menu_selector.h"
#include "platform/headless.h"

namespace {

void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        plat::headless::InitHeadless();
        startUpState();
        openGameDisplay(0);
        plat::Cls();
        game().menu->drawBackground(game().halfXSize, game().halfYSize);
        game().menu->drawMenu(game().halfXSize, game().halfYSize);
        plat::Flip(-1);
    }
}
// One iteration: decoded images stay cached for the rest of a process, and a
// real start-up is always the first.
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
