// Reading map files into tiles and territories, and the all-water row.
#include "flow/map_loading.h"

#include <filesystem>
#include <set>

#include "model/island_row.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/working_dir.h"

namespace {

namespace fs = std::filesystem;

// Works in a copy of the fixture maps, so that a test may add files.
class MapLoading : public GameFixture {
protected:
    // Copies every file of the fixture maps folder into the given folder and returns that folder,
    // so dir_ can be built from the result in its initializer.
    static fs::path copyMapsInto(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(VELMARAN_TEST_DATA "/maps"))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        return folder;
    }
    // folder_ is declared before dir_, so it exists when dir_ moves the working directory into it.
    // Members are destroyed in reverse order, so dir_ leaves the folder before folder_ is removed.
    TempFolder folder_;
    WorkingDir dir_{copyMapsInto(folder_.path())};

    // The grid is indexed column first: tile(x, y) reads tileGrid[x][y].
    Ttiles& tile(int x, int y) { return *g().tileGrid[x][y]; }
    // An ASSERT inside a helper returns only from load itself, not from the test. Its message
    // names the file and the loader's reason.
    void load(const std::string& name) {
        const MapLoadResult result = loadMap(name);
        ASSERT_TRUE(result.ok) << name << ": " << result.message;
    }
};

TEST_F(MapLoading, NumbersTerritoriesInReadingOrder) {
    load("reading_order.map");
    EXPECT_EQ(g().gameInfo->territories, 2);
    // Territories are numbered by the first time each character is met, reading row by row: a at
    // (2, 0) comes before b at (3, 0), so row 1's b keeps index 1 and row 1's a keeps index 0.
    EXPECT_EQ(tile(2, 0).territoryIndex, 0);  // a
    EXPECT_EQ(tile(3, 0).territoryIndex, 1);  // b
    EXPECT_EQ(tile(1, 1).territoryIndex, 1);
    EXPECT_EQ(tile(2, 1).territoryIndex, 0);
    EXPECT_EQ(tile(1, 1).fileIdentifier, "b");

    const Ttiles& water = tile(0, 0);
    EXPECT_EQ(water.fileIdentifier, "0");
    EXPECT_EQ(water.territoryIndex, kWaterTerritoryIndex);
    EXPECT_EQ(water.picture, plat::LoadImage("incbin::water.png"));
    // Water tiles get a boat move entry; land tiles get none.
    EXPECT_NE(g().boatMoveGrid[0][0], nullptr);
    EXPECT_EQ(g().boatMoveGrid[2][0], nullptr);
    EXPECT_EQ(tile(2, 0).picture, plat::LoadImage("incbin::land.png"));
    EXPECT_EQ(tile(2, 0).boatTerritoryIndex, -1);

    const Ttiles& last = tile(39, 29);
    // Tiles are 16 pixels square, and index is y * 40 + x, so (39, 29) gives 29 * 40 + 39 = 1199.
    EXPECT_EQ(last.x, 39 * 16);
    EXPECT_EQ(last.y, 29 * 16);
    EXPECT_EQ(last.indexX, 39);
    EXPECT_EQ(last.indexY, 29);
    EXPECT_EQ(last.index, 1199);
}

TEST_F(MapLoading, LongShortAndExtraLines) {
    load("ragged.map");  // LF line ends
    // Characters past the 40th and lines past the 30th are ignored; the five
    // missing characters of the 35-character line are land with the empty
    // character.
    EXPECT_EQ(g().gameInfo->territories, 2);
    EXPECT_EQ(tile(39, 0).fileIdentifier, "A");
    for (int x = 35; x < 40; ++x) {
        EXPECT_EQ(tile(x, 1).fileIdentifier, "");
        EXPECT_EQ(tile(x, 1).territoryIndex, 1);
    }
    // The empty character counts as a territory of its own. It is numbered after A and holds the
    // five filled-in tiles.
    createTerritories();
    EXPECT_EQ(g().territories[1]->fileIdentifier, "");
    EXPECT_EQ(g().territories[1]->tiles, 5);
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) EXPECT_NE(tile(x, y).fileIdentifier, "Z");
}

TEST_F(MapLoading, MissingLinesAreOneEmptyCharacterTerritory) {
    load("three_lines.map");
    EXPECT_EQ(g().gameInfo->territories, 1);
    EXPECT_EQ(tile(0, 3).fileIdentifier, "");
    EXPECT_EQ(tile(0, 3).territoryIndex, 0);
    createTerritories();
    // With only three lines in the file, the 27 missing rows of 40 empty characters form one
    // territory.
    EXPECT_EQ(g().territories[0]->tiles, 27 * 40);
    findIslandRow();
    EXPECT_EQ(g().moves->island, 1);
    EXPECT_EQ(g().moves->islandPos, 0);
}

TEST_F(MapLoading, AllWaterMapHasNoTerritories) {
    load("all_water.map");
    EXPECT_EQ(g().gameInfo->territories, 0);
    createTerritories();
    EXPECT_EQ(g().territoryList.Count(), 0);
    // All 1200 tiles are water, so each of them has a boat move entry.
    EXPECT_EQ(g().boatMovesList.Count(), 1200);
}

TEST_F(MapLoading, SplitTerritoryAndTwoWaterRows) {
    load("split_islands.map");
    EXPECT_EQ(g().gameInfo->territories, 1);
    createTerritories();
    ASSERT_EQ(g().territoryList.Count(), 1);
    const Tterritory& a = *g().territories[0];
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.fileIdentifier, "A");
    EXPECT_EQ(a.tiles, 29);
    EXPECT_EQ(a.playerIndex, -1);
    findIslandRow();
    EXPECT_EQ(g().moves->island, 1);
    EXPECT_EQ(g().moves->islandPos, 5);
}

TEST_F(MapLoading, ThirtyEightTerritoriesAreTheLimit) {
    load("territories_38.map");
    EXPECT_EQ(g().gameInfo->territories, 38);
    createTerritories();
    // The 38th territory, index 37, is still created; territories_39.map in the refusal cases is
    // the one turned away.
    EXPECT_EQ(g().territories[37]->fileIdentifier, "c");
}

TEST_F(MapLoading, LoadingAgainReplacesTheBoard) {
    load("reading_order.map");
    load("split_islands.map");
    // Loading a second map keeps exactly 1200 tiles, indexed from 0. The boat moves count only the
    // new map's water: 1200 minus its 29 land tiles.
    EXPECT_EQ(g().tileList.Count(), 1200);
    EXPECT_EQ(g().tileList.First()->index, 0);
    EXPECT_EQ(tile(39, 29).index, 1199);
    EXPECT_EQ(g().boatMovesList.Count(), 1200 - 29);
    EXPECT_EQ(g().boatMoveGrid[0][0], nullptr);  // water before, land now
}

TEST_F(MapLoading, ShowsTheLoadingFrame) {
    const int before = plat::headless::FrameNumber();
    load("reading_order.map");
    EXPECT_EQ(plat::headless::FrameNumber(), before + 1);
}

struct Refusal {
    const char* path;
    const char* message;
};

class MapRefusal : public MapLoading, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MapRefusal, LeavesTheBoardAsItWas) {
    // The folder is made before the first load, so folder.map already exists as a directory when a
    // case tries it.
    fs::create_directory("folder.map");  // a folder is no map
    load("reading_order.map");
    // The pointer of one tile is kept so the test can show that a refused load leaves the same
    // tile objects in place.
    const auto before = g().tileGrid[2][0];

    const MapLoadResult result = loadMap(GetParam().path);
    EXPECT_FALSE(result.ok);
    // MapLoadResult converts to bool with the same meaning as ok.
    EXPECT_FALSE(static_cast<bool>(result));
    EXPECT_EQ(result.message, GetParam().message);
    EXPECT_EQ(g().tileGrid[2][0], before);
    EXPECT_EQ(g().tileList.Count(), 1200);
    EXPECT_EQ(g().gameInfo->territories, 2);
}

// A missing file and a folder give the same message. A path with ./, .., a folder part or an
// absolute prefix is refused as not allowed even when the file exists.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapRefusal,
    ::testing::Values(Refusal{"missing.map", kMapMissing}, Refusal{"folder.map", kMapMissing},
                      Refusal{"territories_39.map", kMapTooManyTerritories},
                      Refusal{"comma.map", kMapBadCharacter}, Refusal{"nul_byte.map", kMapBadCharacter},
                      Refusal{"inner_cr.map", kMapBadCharacter},
                      Refusal{"./reading_order.map", kMapNotAllowed},
                      Refusal{"..", kMapNotAllowed},
                      Refusal{VELMARAN_TEST_DATA "/maps/reading_order.map", kMapNotAllowed}));

TEST_F(MapLoading, ParentFolderIsNotOpened) {
    // The path leaves the folder and comes back into it, so it reaches an existing file; the
    // refusal then comes from the path's form, not from a missing file.
    const std::string path = "../" + folder_.path().filename().string() + "/reading_order.map";
    ASSERT_EQ(plat::FileType(path), plat::FILETYPE_FILE);
    EXPECT_EQ(loadMap(path).message, kMapNotAllowed);
}

TEST_F(GameFixture, EveryShippedMapLoads) {
    // Runs from the build directory, where mapFiles.map lists the shipped maps on its first line,
    // separated by commas.
    WorkingDir dir{VELMARAN_BINARY_DIR};  // the maps are copied beside the programs
    auto stream = plat::OpenFileStream("mapFiles.map", 1, 0);
    ASSERT_NE(stream, nullptr);
    const std::string list = stream->ReadLine();
    int maps = 0;
    for (const std::string& name : plat::Split(list, ",")) {
        // Empty names, such as the one after a trailing comma, are skipped and not counted as
        // maps.
        if (name.empty()) continue;
        ++maps;
        // Each map is loaded into a fresh game, so nothing from the map before it is counted.
        GameState& g = freshGame();
        const MapLoadResult result = loadMap(name + ".map");
        ASSERT_TRUE(result.ok) << name << ": " << result.message;
        EXPECT_GE(g.gameInfo->territories, 1) << name;
        createTerritories();
        int land = 0;
        // Land is every tile whose character is not "0". The territories' tile counts must add up
        // to it, and their characters must be distinct, one per territory.
        for (const auto& t : g.tileList.Walk()) land += t->fileIdentifier != "0";
        int counted = 0;
        std::set<std::string> identifiers;
        for (const auto& territory : g.territoryList.Walk()) {
            counted += territory->tiles;
            identifiers.insert(territory->fileIdentifier);
        }
        EXPECT_EQ(counted, land) << name;
        EXPECT_EQ(static_cast<int>(identifiers.size()), g.gameInfo->territories) << name;
    }
    EXPECT_GT(maps, 0);
}

}  // namespace
