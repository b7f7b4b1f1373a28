// A full game frame drawn headless: the map layers of a shipped map with
// items and boats, the HUD, the side panel, message lines, the Development
// panel, the message box, a blinking highlight and the hand. Reports the time
// per frame, allocations per frame, and whether a warm frame decodes an image
// or loads a font.
//
// A frame that only blinks is drawn from the kept picture of its unchanged
// beginning, and an unchanged frame is not drawn at all; the "drawn whole"
// cases give the board a tint a shade off every other frame, so that every
// frame is drawn from its first call.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <cstdlib>
#include <filesystem>
#include <new>

#include "../tests/support/game_scene.h"
#include "bench_game.h"
#include "model/map_layers.h"
#include "platform/headless.h"
#include "screens/frame_renderer.h"


namespace {

void setUpGame() {
    freshBenchGame();
    // The shipped map beside this source tree.
    scene::build((std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/maps/Velmaran.map").string());
    TGameText& t = *game().gameText;
    t.txt1 = "Green: build or end the turn";
    t.txt2 = "Weapon";
    t.txt3 = "City";
    t.txt4 = "Boat";
    t.txt5 = "End Development";
    t.ironAmount = 12;
    t.coalAmount = 3;
    t.treeAmount = 7;
    t.goldAmount = 10;
    t.infoBoxTxt = "Green attacks Blue";
    t.infoBoxTxtLength = 18;
    t.infoBoxTxt2 = "Allies are choosing";
    t.infoBoxTxt2Length = 19;
    t.showMouseHand = 1;
    plat::headless::MovePointer(410, 545);
    plat::Poll();
}

void frame() {
    GameState& g = game();
    g.gameInfo->frame ^= 1;
    const Tplayer& p = *g.players[0];
    drawScreen(1, 1, 1, 5, 0, 0, p.colourRed, p.colourGreen, p.colourBlue, 1, 1, 0, 0, 1);
}

// The map layers and the HUD take the current colour.
void shadeOff() {
    static int n = 0;
    plat::SetColor(255, 255, 254 + (++n & 1));
}

void BM_FullGameFrame(benchmark::State& state) {
    setUpGame();
    frame();  // warm up: everything decoded and loaded once
    frame();
    runWarmFrames(state, frame);
}
BENCHMARK(BM_FullGameFrame)->Unit(benchmark::kMillisecond);

void BM_FullGameFrameDrawnWhole(benchmark::State& state) {
    setUpGame();
    frame();
    frame();
    runWarmFrames(state, [] {
        shadeOff();
        frame();
    });
}
BENCHMARK(BM_FullGameFrameDrawnWhole)->Unit(benchmark::kMillisecond);

// The board alone, to see what the rest of the frame adds.
void BM_MapLayersOnlyDrawnWhole(benchmark::State& state) {
    setUpGame();
    frame();
    for (auto _ : state) {
        shadeOff();
        plat::Cls();
        drawMapLayers();
        plat::Flip(-1);
    }
}
BENCHMARK(BM_MapLayersOnlyDrawnWhole)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
