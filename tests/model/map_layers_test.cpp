// The map layers on small boards: each border and shore piece at its offset,
// the pieces a map edge leaves out, the city between tile and border, and the
// order of the items and boats.
#include <string>
#include <vector>

#include "model/map_layers.h"
#include "support/board_builder.h"
#include "support/frame_region.h"
#include "support/game_fixture.h"

namespace {

struct Piece {
    const char* name;
    int x, y;
};

class MapLayers : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
    }
    // Borders and shores alone: the tiles show nothing.
    void build(const std::vector<std::string>& rows) {
        buildBoard(rows);
        for (const auto& tile : g().tileList.Walk()) tile->picture = nullptr;
    }
    static FrameRegion expected(const std::vector<Piece>& pieces, int x, int y, int w, int h) {
        plat::Cls();
        for (const Piece& p : pieces)
            plat::DrawImage(plat::LoadImage(std::string("incbin::") + p.name), static_cast<float>(p.x),
                            static_cast<float>(p.y), 0);
        return captureRegion(x, y, w, h);
    }
    static FrameRegion bordersAndShores(int x, int y, int w, int h) {
        plat::Cls();
        drawTerritoryBorders();
        drawWaterEdges();
        return captureRegion(x, y, w, h);
    }
};

TEST_F(MapLayers, LoneTileGetsEveryBorderAndItsWaterEveryShore) {
    build({"", "", "", "", "", "00000A"});
    const std::vector<Piece> pieces = {
        {"wCornerBR.png", 64, 64},  {"waterEdgeB.png", 80, 64}, {"wCornerBL.png", 94, 64},  // row 4
        {"waterEdgeR.png", 64, 80},                                                            // row 5: water
        {"btmB.png", 80, 80},       {"topB.png", 80, 80},       {"leftB.png", 80, 80},
        {"rightB.png", 80, 80},     {"topLeft.png", 80, 80},    {"topRight.png", 80, 80},
        {"btmLeft.png", 80, 80},    {"btmRight.png", 80, 80},                                  // the land tile
        {"waterEdgeL.png", 96, 80},                                                            // row 5: water
        {"wCornerTR.png", 64, 94},  {"waterEdgeT.png", 80, 96}, {"wCornerTL.png", 94, 94},  // row 6
    };
    // Borders are drawn before all shores, so draw them first by hand too.
    std::vector<Piece> ordered;
    for (const Piece& p : pieces)
        if (std::string(p.name).find("water") == std::string::npos && p.name[0] != 'w') ordered.push_back(p);
    for (const Piece& p : pieces)
        if (std::string(p.name).find("water") != std::string::npos || p.name[0] == 'w') ordered.push_back(p);
    const FrameRegion drawn = bordersAndShores(40, 40, 80, 80);
    EXPECT_GT(drawn.lit(), 0);
    EXPECT_TRUE(drawn == expected(ordered, 40, 40, 80, 80));
}

TEST_F(MapLayers, MapEdgeLeavesTheTerritoryOpen) {
    // A tile in the corner of the map: no top or left side, no corner that
    // needs one of them.
    build({"A"});
    const std::vector<Piece> pieces = {
        {"btmB.png", 0, 0},   {"rightB.png", 0, 0},       {"btmRight.png", 0, 0},
        {"waterEdgeL.png", 16, 0}, {"waterEdgeT.png", 0, 16}, {"wCornerTL.png", 14, 14},
    };
    EXPECT_TRUE(bordersAndShores(0, 0, 48, 48) == expected(pieces, 0, 0, 48, 48));
}

TEST_F(MapLayers, OuterCornerExcludesTheInnerOne) {
    // Water at (4,5) has land to the right and below: straight pieces and the
    // outer corner, and no inner corner over them. Two water neighbours reach
    // into the tile with their inner corners.
    build({"", "", "", "", "", "00000A", "0000AA"});
    const std::vector<Piece> pieces = {
        {"wCornerBR.png", 64, 64},  // from (4,4)
        {"wCornerBR.png", 48, 80},  // from (3,5)
        {"waterEdgeB.png", 64, 80}, {"waterEdgeR.png", 64, 80}, {"waterEdgeBR.png", 64, 80},
    };
    EXPECT_TRUE(bordersAndShores(64, 80, 16, 16) == expected(pieces, 64, 80, 16, 16));
}

TEST_F(MapLayers, NeighbouringTerritoriesEachGetASideOnTheSharedEdge) {
    build({"AB", "AB"});
    // In the top row, A has B to its right and B has A to its left (and
    // water to its right).
    const std::vector<Piece> pieces = {{"rightB.png", 0, 0}, {"leftB.png", 16, 0}, {"rightB.png", 16, 0}};
    plat::Cls();
    drawTerritoryBorders();
    const FrameRegion drawn = captureRegion(0, 0, 32, 16);
    EXPECT_TRUE(drawn == expected(pieces, 0, 0, 32, 16));
}

TEST_F(MapLayers, CityStandsOverItsTileAndUnderTheBorders) {
    buildBoard({"", "", "", "", "", "00000A"});
    Ttiles& tile = *g().tileGrid[5][5];
    tile.city = 1;
    tile.cityPic = plat::LoadImage("incbin::city.png");
    plat::Cls();
    drawTiles();
    drawTerritoryBorders();
    const FrameRegion drawn = captureRegion(80, 80, 16, 16);
    const std::vector<Piece> pieces = {
        {"land.png", 80, 80},    {"city.png", 80, 80},    {"btmB.png", 80, 80},     {"topB.png", 80, 80},
        {"leftB.png", 80, 80},   {"rightB.png", 80, 80},  {"topLeft.png", 80, 80},  {"topRight.png", 80, 80},
        {"btmLeft.png", 80, 80}, {"btmRight.png", 80, 80},
    };
    EXPECT_TRUE(drawn == expected(pieces, 80, 80, 16, 16));

    tile.city = 2;  // only 1 shows the city
    plat::Cls();
    drawTiles();
    EXPECT_TRUE(captureRegion(80, 80, 16, 16) == expected({{"land.png", 80, 80}}, 80, 80, 16, 16));
}

TEST_F(MapLayers, ItemsInTheirOrderAndBoatsOnTheirTiles) {
    build({"", "", "", "", "", "00000A"});
    Tterritory& t = *g().territories[0];
    t.resources = 1;
    t.resourcePic = plat::LoadImage("incbin::coal.png");
    t.resourceTileX = 80;
    t.resourceTileY = 80;
    t.horse = 1;
    t.horsePic = plat::LoadImage("incbin::horse.png");
    t.horseTileX = 80;
    t.horseTileY = 80;
    t.stockPile = 1;
    t.stockPilePic = plat::LoadImage("incbin::stockpile.png");
    t.stockPileX = 80;
    t.stockPileY = 80;
    t.weapon = 1;
    t.weaponPic = plat::LoadImage("incbin::weapon.png");
    t.weaponTileX = 80;
    t.weaponTileY = 80;
    Ttiles& water = *g().tileGrid[4][5];
    water.boat = 1;
    water.boatPic = plat::LoadImage("incbin::boat.png");

    plat::Cls();
    drawTerritoryItems();
    drawBoats();
    const std::vector<Piece> pieces = {
        {"coal.png", 81, 81}, {"horse.png", 80, 80}, {"stockpile.png", 80, 80},
        {"weapon.png", 80, 80}, {"boat.png", 64, 80},
    };
    EXPECT_TRUE(captureRegion(60, 76, 40, 24) == expected(pieces, 60, 76, 40, 24));

    t.horse = 2;  // a flag other than 1 hides the item
    water.boat = 0;
    plat::Cls();
    drawTerritoryItems();
    drawBoats();
    const std::vector<Piece> without = {{"coal.png", 81, 81}, {"stockpile.png", 80, 80}, {"weapon.png", 80, 80}};
    EXPECT_TRUE(captureRegion(60, 76, 40, 24) == expected(without, 60, 76, 40, 24));
}

}  // namespace
