// The two route searches of the Shipment and Conquest phases on real boards:
// the land route search at its largest limit (two steps) with every
// territory owned by the mover, which makes it recurse at every border; and
// the boat walk, on a map of open water and on the shipped maps Shoals and
// Riftsea. Also Production's pasture search over a player who owns the whole
// map, its worst case. Boards are read by the game's own map loader.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_game.h"
#include "flow/map_loading.h"
#include "model/adjacency_scan.h"
#include "model/island_row.h"
#include "phases/boat_walk.h"
#include "phases/horse_breeding.h"
#include "phases/land_route.h"
#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMover = 0;

const fs::path kMapDir = fs::path(__FILE__).parent_path().parent_path() / "assets/maps";

// A map of water with one land tile, "D", in the bottom-right corner.
fs::path writeOpenSeaMap() {
    const fs::path dir = fs::temp_directory_path() / "velmaran_route_bench";
    fs::create_directories(dir);
    std::ofstream out(dir / "OpenSea.map", std::ios::binary);
    for (int row = 0; row < kGridRows; ++row)
        out << std::string(kGridColumns - 1, '0') << (row == kGridRows - 1 ? 'D' : '0') << "\r\n";
    return dir;
}

// A fresh game on the named map, every territory the mover's.
void loadBoard(const fs::path& dir, const std::string& name) {
    freshBenchGame();
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const bool loaded = static_cast<bool>(loadMap(name + ".map"));
    fs::current_path(previous);
    if (!loaded) std::abort();
    createTerritories();
    findIslandRow();
    for (const auto& t : game().territoryList.Walk()) t->playerIndex = kMover;
}

// The territory whose search recurses most: the most tile edges shared with
// other land.
std::string busiestTerritory() {
    GameState& g = game();
    std::string best;
    int bestEdges = -1;
    for (const auto& t : g.territoryList.Walk()) {
        int edges = 0;
        for (int y = 0; y < kGridRows; ++y)
            for (int x = 0; x < kGridColumns; ++x) {
                if (g.tileGrid[x][y]->fileIdentifier != t->fileIdentifier) continue;
                for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows) continue;
                    const std::string& id = g.tileGrid[nx][ny]->fileIdentifier;
                    if (id != "0" && id != t->fileIdentifier) ++edges;
                }
            }
        if (edges > bestEdges) {
            bestEdges = edges;
            best = t->fileIdentifier;
        }
    }
    return best;
}

// Two steps from the busiest territory toward a territory the map does not
// have: nothing cuts the search short.
void BM_LandRouteLimitTwo(benchmark::State& state, const std::string& map) {
    loadBoard(kMapDir, map);
    const std::string from = busiestTerritory();
    for (auto _ : state) benchmark::DoNotOptimize(landRouteSteps(from, "#", kMover, 2));
    state.SetLabel(map + " from " + from);
}
BENCHMARK_CAPTURE(BM_LandRouteLimitTwo, Velmaran, std::string("Velmaran"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LandRouteLimitTwo, Riftsea, std::string("Riftsea"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LandRouteLimitTwo, Shoals, std::string("Shoals"))->Unit(benchmark::kMicrosecond);

// The pastures of the busiest territory when the mover owns every territory
// of the map: the search lists the whole map, and each border pair once more.
void BM_PastureSearch(benchmark::State& state, const std::string& map) {
    loadBoard(kMapDir, map);
    const std::string from = busiestTerritory();
    double listed = 0;
    for (auto _ : state) listed = listPastures(kMover, from);
    emptyAdjacentTiles();
    state.counters["entries"] = listed;
    state.SetLabel(map + " from " + from);
}
BENCHMARK_CAPTURE(BM_PastureSearch, Velmaran, std::string("Velmaran"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PastureSearch, Isthmus, std::string("Isthmus"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PastureSearch, Riftsea, std::string("Riftsea"))->Unit(benchmark::kMicrosecond);

struct WalkCase {
    std::string map;
    int startX, startY;
    std::string destination;  // a character the map lacks: the walk cannot arrive
    int targetX, targetY;
};

// One walk per iteration, each with its own seed, as games differ. Reports
// the tiles entered per walk and how many walks arrived.
void BM_BoatWalk(benchmark::State& state, const WalkCase& c) {
    loadBoard(c.map == "OpenSea" ? writeOpenSeaMap() : kMapDir, c.map);
    game().shipment->bFinalTileX = c.targetX;
    game().shipment->bFinalTileY = c.targetY;
    std::int64_t seed = 1;
    double entered = 0;
    double arrived = 0;
    for (auto _ : state) {
        plat::SeedRandom(seed++ * 7919);
        game().moves->reset();
        entered += walkBoat(c.destination, c.startX, c.startY, kMover);
        arrived += game().moves->success;
        resetBoatMoves();
    }
    state.counters["tiles"] = benchmark::Counter(entered, benchmark::Counter::kAvgIterations);
    state.counters["arrived"] = benchmark::Counter(arrived, benchmark::Counter::kAvgIterations);
    state.counters["tiles/s"] = benchmark::Counter(entered, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_BoatWalk, OpenSeaAcross, WalkCase{"OpenSea", 0, 0, "D", 38, 29})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoatWalk, OpenSeaNowhere, WalkCase{"OpenSea", 0, 0, "#", 38, 29})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoatWalk, ShoalsNorthEastToSouthWest, WalkCase{"Shoals", 39, 0, "P", 6, 18})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BoatWalk, RiftseaNorthToSouth, WalkCase{"Riftsea", 0, 5, "Z", 1, 23})
    ->Unit(benchmark::kMicrosecond);

// What "Boat can't get there" costs at worst: four walks that all give up on
// the open sea.
void BM_BoatCanReachFails(benchmark::State& state) {
    loadBoard(writeOpenSeaMap(), "OpenSea");
    std::int64_t seed = 1;
    for (auto _ : state) {
        plat::SeedRandom(seed++ * 7919);
        game().moves->reset();
        benchmark::DoNotOptimize(boatCanReach("#", 0, 0, kMover));
    }
}
BENCHMARK(BM_BoatCanReachFails)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
