#include "phases/item_placement.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

using Tile = std::pair<int, int>;  // pixel position

class ItemPlacement : public ScreenFixture {
protected:
    Tterritory& territory(int i) { return *g().territories[static_cast<std::size_t>(i)]; }

    std::set<Tile> landTilesOf(int index) {
        std::set<Tile> tiles;
        for (const auto& tile : g().tileList.Walk())
            if (tile->territoryIndex == index && tile->fileIdentifier != "0") tiles.insert({tile->x, tile->y});
        return tiles;
    }

    // Every box text shown on a flipped frame, in order, without repeats.
    std::vector<std::string> boxTexts;
    void recordBoxTexts() {
        plat::headless::OnFlip([this](int) {
            const std::string& text = g().gameText->infoBoxTxt;
            if (!text.empty() && (boxTexts.empty() || boxTexts.back() != text)) boxTexts.push_back(text);
        });
    }
    int noBeeps() {
        int count = 0;
        for (const auto& e : plat::headless::SoundLog())
            if (e.sound == "incbin::noBeep.wav" && e.action == plat::headless::SoundEvent::Play) ++count;
        return count;
    }
};

// A, in the top-left corner, has its resource icon on its second tile; B lies
// across the water.
const std::vector<std::string> kTwoTerritories = {
    "AAAA0BBB",
    "AAAA0BBB",
    "AA000BBB",
};

TEST_F(ItemPlacement, ItemsLandOnFreeLandTilesOfTheirOwnTerritoryOnly) {
    buildBoard(kTwoTerritories);
    const std::set<Tile> landA = landTilesOf(0);
    for (int seed = 1; seed <= 40; ++seed) {
        plat::SeedRandom(seed);
        Tterritory& a = territory(0);
        a.stockPileRemove();
        a.weaponRemove();
        a.horseRemove();
        a.resources = 1;
        a.resourceTileX = 16;
        a.resourceTileY = 0;
        placeTerritoryItem(0, kStockPileItem);
        placeTerritoryItem(0, kWeaponItem);
        placeTerritoryItem(0, kHorseItem);
        ASSERT_EQ(1, a.stockPile);
        ASSERT_EQ(1, a.weapon);
        ASSERT_EQ(1, a.horse);
        const std::set<Tile> used = {{a.resourceTileX, a.resourceTileY},
                                     {a.stockPileX, a.stockPileY},
                                     {a.weaponTileX, a.weaponTileY},
                                     {a.horseTileX, a.horseTileY}};
        EXPECT_EQ(4u, used.size()) << "two items share a tile, seed " << seed;
        for (const Tile& t : used) EXPECT_TRUE(landA.count(t)) << "off A's land, seed " << seed;
        // While an item is absent its position is (0, 0), so the top-left tile
        // is never drawn for the first item.
        EXPECT_NE(Tile(0, 0), Tile(a.stockPileX, a.stockPileY));
    }
}

TEST_F(ItemPlacement, APlacedStockpileMovesOffItsOldTile) {
    buildBoard(kTwoTerritories);
    Tterritory& b = territory(1);
    for (int seed = 1; seed <= 20; ++seed) {
        plat::SeedRandom(seed);
        placeTerritoryItem(1, kStockPileItem);
        const Tile before(b.stockPileX, b.stockPileY);
        placeTerritoryItem(1, kStockPileItem);
        EXPECT_NE(before, Tile(b.stockPileX, b.stockPileY));
        EXPECT_EQ(1, b.stockPile);
    }
}

TEST_F(ItemPlacement, ASecondWeaponOrHorseIsRefusedWithItsMessage) {
    buildBoard(kTwoTerritories);
    recordBoxTexts();
    Tterritory& b = territory(1);
    placeTerritoryItem(1, kWeaponItem);
    placeTerritoryItem(1, kHorseItem);
    const Tile weapon(b.weaponTileX, b.weaponTileY);
    const Tile horse(b.horseTileX, b.horseTileY);
    const std::int64_t start = plat::headless::Now();
    placeTerritoryItem(1, kWeaponItem);
    placeTerritoryItem(1, kHorseItem);
    EXPECT_EQ(weapon, Tile(b.weaponTileX, b.weaponTileY));
    EXPECT_EQ(horse, Tile(b.horseTileX, b.horseTileY));
    EXPECT_EQ((std::vector<std::string>{"There is already a weapon here", "There is already a horse here"}), boxTexts);
    EXPECT_EQ(2, noBeeps());
    EXPECT_GE(plat::headless::Now() - start, 2000) << "each refusal stays 1000 ms";
    EXPECT_TRUE(g().gameText->infoBoxTxt.empty()) << "the box is cleared afterwards";
}

// Territories with no tile left for the item: the placement must return, and
// the item still goes on the territory so the game can go on.
TEST_F(ItemPlacement, ATerritoryWithoutAFreeTileStillGetsItsItemAndReturns) {
    buildBoard({"0A0", "0BB"});
    Tterritory& a = territory(0);  // one tile, holding its resource icon
    a.resources = 1;
    a.resourceTileX = 16;
    a.resourceTileY = 0;
    placeTerritoryItem(0, kStockPileItem);
    EXPECT_EQ(1, a.stockPile);
    EXPECT_EQ(Tile(16, 0), Tile(a.stockPileX, a.stockPileY));
    placeTerritoryItem(0, kWeaponItem);
    EXPECT_EQ(1, a.weapon);

    // A refused duplicate on such a territory is refused without hanging.
    recordBoxTexts();
    placeTerritoryItem(0, kWeaponItem);
    EXPECT_EQ(std::vector<std::string>{"There is already a weapon here"}, boxTexts);

    // B has two tiles: its resource on one, a horse on the other. A stockpile
    // goes on the first tile with no item, else the first land tile.
    Tterritory& b = territory(1);
    b.resources = 1;
    b.resourceTileX = 16;
    b.resourceTileY = 16;
    b.horse = 1;
    b.horseTileX = 32;
    b.horseTileY = 16;
    placeTerritoryItem(1, kStockPileItem);
    EXPECT_EQ(1, b.stockPile);
    EXPECT_EQ(Tile(16, 16), Tile(b.stockPileX, b.stockPileY));
}

TEST_F(ItemPlacement, RemoveStockPileClearsOnlyThatPlayersStockpiles) {
    buildBoard({"AB0C"});
    const int owners[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        territory(i).playerIndex = owners[i];
        placeTerritoryItem(i, kStockPileItem);
    }
    removeStockPile(1);
    EXPECT_EQ(0, territory(0).stockPile);
    EXPECT_EQ(0, territory(1).stockPile);
    EXPECT_EQ(Tile(0, 0), Tile(territory(1).stockPileX, territory(1).stockPileY));
    EXPECT_EQ(1, territory(2).stockPile);
}

}  // namespace
