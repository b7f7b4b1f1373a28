// Loading a saved game: a real save of a game in full swing, and a tiles.sav
// of 50 MB of empty lines, far larger than any save, which is refused. Each
// reports the process's peak resident memory; run them one at a time
// (--benchmark_filter) to read each one's own peak.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/support/game_scene.h"
#include "bench_game.h"
#include "model/clear_game.h"
#include "model/saved_game.h"

namespace {

namespace fs = std::filesystem;

const char* const kFiles[] = {"gameInfo.sav", "players.sav", "territories.sav", "tiles.sav"};

// A folder of its own for the four files, removed at the end.
class SaveFolder {
public:
    SaveFolder() : folder_(fs::temp_directory_path() / ("velmaran-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    ~SaveFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

private:
    fs::path folder_;
};

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A game in full swing saved to the four files.
void saveAGame() {
    freshBenchGame();
    scene::build((fs::path(__FILE__).parent_path().parent_path() / "assets/maps/Velmaran.map").string());
    if (saveGame(kFiles[0], kFiles[1], kFiles[2], kFiles[3]) != 1) std::abort();
}

void BM_LoadARealSave(benchmark::State& state) {
    SaveFolder folder;
    saveAGame();
    for (auto _ : state) {
        state.PauseTiming();
        clearGame();
        state.ResumeTiming();
        if (loadGame(kFiles[0], kFiles[1], kFiles[2], kFiles[3]) != 1) std::abort();
    }
    state.counters["tiles.sav KB"] = static_cast<double>(fs::file_size(kFiles[3])) / 1024.0;
    state.counters["peak RSS MB"] = peakResidentMb();
}
BENCHMARK(BM_LoadARealSave)->Unit(benchmark::kMillisecond);

void BM_RefuseA50MbTilesFile(benchmark::State& state) {
    SaveFolder folder;
    saveAGame();
    clearGame();
    {
        std::ofstream tiles(kFiles[3], std::ios::binary);
        const std::string megabyte(1 << 20, '\n');
        for (int i = 0; i < 50; ++i) tiles << megabyte;
    }
    for (auto _ : state) {
        if (loadGame(kFiles[0], kFiles[1], kFiles[2], kFiles[3]) != 0) std::abort();
    }
    state.counters["peak RSS MB"] = peakResidentMb();
}
BENCHMARK(BM_RefuseA50MbTilesFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
