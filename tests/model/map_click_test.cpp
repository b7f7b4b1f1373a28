#include <gtest/gtest.h>

#include "model/map_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

// Territories a..e (0 to 4) along the top, f (5) under the point (100, 100),
// g (6) in the bottom-right corner tile; all else water.
std::vector<std::string> fixtureMap() {
    std::vector<std::string> rows(30, "");
    rows[0] = "abcde";
    rows[6] = "000000ff";
    rows[29] = std::string(39, '0') + "g";
    return rows;
}

class MapClickTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(buildBoard(fixtureMap()), 7);
    }
};

TEST_F(MapClickTest, PointToTerritory) {
    struct Case {
        int x, y;
        const char* expected;  // nullptr: no territory
    };
    const Case cases[] = {
        {100, 100, "f"},  {96, 96, "f"},    {127, 111, "f"},  {128, 100, nullptr},
        {95, 100, nullptr}, {100, 112, nullptr}, {200, 200, nullptr},
        {0, 0, "a"},      {16, 0, "b"},     {15, 15, "a"},
        {639, 479, "g"},  {624, 464, "g"},  {640, 479, nullptr}, {639, 480, nullptr},
        {700, 100, nullptr}, {100, 530, nullptr}, {-1, 0, nullptr},
    };
    for (const Case& c : cases) {
        auto found = territoryAtPoint(c.x, c.y);
        if (c.expected) {
            ASSERT_NE(found, nullptr) << c.x << "," << c.y;
            EXPECT_EQ(found->fileIdentifier, c.expected) << c.x << "," << c.y;
        } else {
            EXPECT_EQ(found, nullptr) << c.x << "," << c.y;
        }
    }
    EXPECT_EQ(territoryAtPoint(100, 100)->index, 5);
}

TEST_F(MapClickTest, ClickAreaBounds) {
    struct Case {
        int x, y;
        bool map, claim;
    };
    const Case cases[] = {
        {100, 520, true, true},   {100, 521, false, false}, {650, 100, true, true},
        {651, 100, true, false},  {799, 0, true, false},    {0, 599, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inMapClickArea(c.x, c.y), c.map) << c.x << "," << c.y;
        EXPECT_EQ(inClaimClickArea(c.x, c.y), c.claim) << c.x << "," << c.y;
    }
    // Rows 480 to 520 count as map clicks but hold no tile.
    EXPECT_EQ(mapClickTerritory(100, 500), nullptr);
    EXPECT_EQ(mapClickTerritory(100, 100)->index, 5);
}

TEST_F(MapClickTest, TileMustAgreeOnNumberAndCharacter) {
    auto tile = tileAtPoint(100, 100);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->indexX, 6);
    EXPECT_EQ(tile->indexY, 6);
    tile->fileIdentifier = "q";  // a tile whose character disagrees with territory 5
    EXPECT_EQ(territoryOfTile(*tile), nullptr);
    // The attack target goes by the number alone, on any land tile.
    EXPECT_EQ(territoryOfLandTile(*tile)->index, 5);
    auto water = tileAtPoint(200, 200);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(territoryOfLandTile(*water), nullptr);
}

TEST_F(MapClickTest, LookupsByNumberAndCharacter) {
    EXPECT_EQ(territoryByIndex(5), territoryByIdentifier("f"));
    EXPECT_EQ(territoryByIndex(6)->fileIdentifier, "g");
    EXPECT_EQ(territoryByIndex(7), nullptr);  // an empty cell
    EXPECT_EQ(territoryByIndex(-1), nullptr);
    EXPECT_EQ(territoryByIndex(kMaxTerritories), nullptr);
    EXPECT_EQ(territoryByIdentifier("z"), nullptr);
    EXPECT_EQ(territoryByIdentifier("0"), nullptr);
}

TEST_F(MapClickTest, DestroyedTerritoryIsNoLongerClicked) {
    // After a game is cleared the cells still hold the old objects; the click
    // goes through the list and finds nothing.
    for (auto t : g().territoryList.Walk()) t->destroy();
    EXPECT_EQ(territoryAtPoint(100, 100), nullptr);
    EXPECT_NE(tileAtPoint(100, 100), nullptr);
}

}  // namespace
