// The pictures a territory's tiles get: owner colour, plain land and the
// blinking highlight.
#include "model/tile_pictures.h"

#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

plat::ImagePtr image(const std::string& name) { return plat::LoadImage("incbin::" + name); }

// a (0) is two rows of four tiles, b (1) a single tile; all else water.
class TilePictures : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(buildBoard({"aaaa0b", "aaaa"}), 2);
    }
    Ttiles& tile(int x, int y) { return *g().tileGrid[x][y]; }
};

TEST_F(TilePictures, ColourTerritoryNeedsCharacterAndNumber) {
    tile(3, 1).territoryIndex = 7;  // an "a" tile of another number keeps its picture
    colourTerritory("a", "0", "red");
    EXPECT_EQ(tile(0, 0).picture, image("redLand.png"));
    EXPECT_EQ(tile(2, 1).picture, image("redLand.png"));
    EXPECT_EQ(tile(3, 1).picture, image("land.png"));
    EXPECT_EQ(tile(5, 0).picture, image("land.png"));
    colourTerritory("b", "0", "blue");  // b is territory 1
    EXPECT_EQ(tile(5, 0).picture, image("land.png"));
}

TEST_F(TilePictures, SetTerritoryTilesTouchesOnlyLand) {
    colourTerritory("a", "0", "green");
    setTerritoryTiles("0", "incbin::land.png");
    EXPECT_EQ(tile(1, 1).picture, image("land.png"));
    setTerritoryTiles("1000", "incbin::redLand.png");
    EXPECT_EQ(tile(4, 0).picture, image("water.png"));
}

TEST_F(TilePictures, ColourTileTakesTheTerritorysColour) {
    g().territories[1]->colour = "yellow";
    colourTile("b", 5, 0);
    EXPECT_EQ(tile(5, 0).picture, image("yellowLand.png"));
    // Without an owner colour there is no such picture: the tile shows black.
    g().territories[0]->colour = "";
    colourTile("a", 0, 0);
    EXPECT_EQ(tile(0, 0).picture, nullptr);
}

// Which tiles of a take the highlight: tile number and row both even or
// both odd.
std::vector<std::pair<int, int>> highlighted(GameState& g) {
    const auto highlight = plat::LoadAnimImage("incbin::highlight.png", 16, 16, 0, 2);
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            if (g.tileGrid[x][y]->picture == highlight) cells.emplace_back(x, y);
    return cells;
}

TEST_F(GameFixture, HighlightIsACheckerboardOfTileNumberAndRow) {
    using Cells = std::vector<std::pair<int, int>>;
    buildBoard({"aaaa", "aaaa"});
    highlightTerritory(0);
    EXPECT_EQ(highlighted(g()), (Cells{{0, 0}, {2, 0}, {1, 1}, {3, 1}}));

    // Numbers shifted by one tile created before the board: the other half.
    freshGame();
    Ttiles::Create();
    buildBoard({"aaaa", "aaaa"});
    highlightTerritory(0);
    EXPECT_EQ(highlighted(g()), (Cells{{1, 0}, {3, 0}, {0, 1}, {2, 1}}));
}

TEST_F(TilePictures, HighlightDrawsTheBlinkFrame) {
    ASSERT_TRUE(plat::OpenGraphics(800, 600, 0, 60, 0));
    auto drawnAt = [](int frame) {
        game().gameInfo->frame = frame;
        plat::Cls();
        highlightTerritory(0);
        return plat::headless::Pixel(8, 8);
    };
    const auto frame0 = drawnAt(0);
    const auto frame1 = drawnAt(1);
    EXPECT_FALSE(frame0 == frame1);
    EXPECT_EQ(plat::headless::Pixel(24, 8), (plat::headless::Rgba{0, 0, 0, 255}));  // not highlighted
    EXPECT_EQ(plat::headless::Pixel(88, 8), (plat::headless::Rgba{0, 0, 0, 255}));  // territory b
    plat::EndGraphics();
}

}  // namespace
