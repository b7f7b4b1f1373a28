// How long the headless backend takes to draw a busy frame: one 800x600
// picture, 1,200 map tiles, 2,000 small pieces and 40 lines of text at mixed
// sizes. Also reports whether a warm frame decodes or loads anything.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <cstdlib>
#include <new>

#include "model/embedded_files.h"
#include "platform/headless.h"


namespace {

void registerAll() {
    for (const velmaran::EmbeddedFile* f = velmaran::embeddedFiles(); f->name; ++f)
        plat::RegisterEmbedded(f->name, f->data, f->size);
}

void BM_BusyFrame(benchmark::State& state) {
    plat::headless::InitHeadless();
    registerAll();
    plat::OpenGraphics(800, 600, 0, 60, 0);
    plat::SetBlend(plat::ALPHABLEND);
    // Names built once, as the game's objects hold theirs.
    const std::string tiles[] = {"incbin::water.png", "incbin::land.png", "incbin::greenLand.png", "incbin::redLand.png"};
    const std::string font = "incbin::plakard_.TTF";
    const std::string hud = "incbin::hud.png";
    const std::string text = "Green has 3 cities and 12 territories";
    const std::string pieces[] = {"incbin::coal.png", "incbin::topB.png", "incbin::waterEdgeT.png", "incbin::horse.png",
                            "incbin::wCornerBR.png"};
    const int sizes[] = {18, 22, 32, 64};
    auto frame = [&] {
        plat::Cls();
        plat::DrawImage(plat::LoadImage(hud), 0, 0, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) plat::DrawImage(plat::LoadImage(tiles[(x * 7 + y * 3) % 4]), x * 16, y * 16, 0);
        for (int i = 0; i < 2000; ++i)
            plat::DrawImage(plat::LoadImage(pieces[i % 5]), (i * 37) % 630, (i * 53) % 470, 0);
        for (int line = 0; line < 40; ++line) {
            plat::SetImageFont(plat::LoadImageFont(font, sizes[line % 4], 4));
            plat::SetColor(255, line * 6, 0);
            plat::DrawText(text, 10 + line % 3, line * 14);
        }
        plat::SetColor(255, 255, 255);
        plat::Flip(-1);
    };
    frame();  // warm up: decode and load everything once
    runWarmFrames(state, frame);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
