#include "phases/boat_walk.h"

#include <set>
#include <string>
#include <vector>

#include "model/island_row.h"
#include "model/map_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/game_scene.h"

namespace {

constexpr int kWalker = 0;
constexpr int kRival = 1;

// Rows of a board: the named rows, everything else water.
std::vector<std::string> sea(std::initializer_list<std::pair<int, std::string>> named) {
    std::vector<std::string> rows(30, "");
    for (const auto& [row, text] : named) rows[static_cast<std::size_t>(row)] = text;
    return rows;
}

class BoatWalkTest : public GameFixture {
protected:
    void board(const std::vector<std::string>& rows) {
        buildBoard(rows);
        for (const auto& t : g().territoryList.Walk()) t->playerIndex = kWalker;
        plat::SeedRandom(1234);
    }
    // A boat of territory `owner` (a map character) on water tile (x, y).
    void boatAt(int x, int y, const std::string& owner) {
        Ttiles& tile = *g().tileGrid[x][y];
        tile.boat = 1;
        tile.boatTerritoryIndex = territoryByIdentifier(owner)->index;
    }
    void target(int x, int y) {
        g().shipment->bFinalTileX = x;
        g().shipment->bFinalTileY = y;
    }
    // A new walk: the record as the callers leave it, no visits counted.
    void freshWalk() {
        g().moves->reset();
        resetBoatMoves();
    }
    int visitsTotal() {
        int total = 0;
        for (const auto& r : g().boatMovesList.Walk()) total += r->visits;
        return total;
    }
};

TEST_F(BoatWalkTest, BoatBesideTheDestinationLandsAtOnce) {
    board(sea({{0, "0D"}}));
    target(0, 0);
    EXPECT_EQ(walkBoat("D", 0, 0, kWalker), 1);
    EXPECT_EQ(g().moves->success, 1);
    // Arrival leaves no visit behind for the next walk.
    EXPECT_EQ(visitsTotal(), 0);
}

// Destination land left and right of the boat: the first tie draw decides,
// 1 for the left, 2 for the right.
TEST_F(BoatWalkTest, TwoWaysOntoTheDestinationAreDrawn) {
    board(sea({{0, "D0D"}}));
    std::set<std::string> seen;
    for (int seed : {4660, 99991, 123456789, 2024, 777777, 31337}) {
        plat::SeedRandom(seed);
        const int draw = plat::RandomInt(1, 2);
        plat::SeedRandom(seed);
        freshWalk();
        const std::string way = chooseBoatDirection("D", 1, 0, kWalker);
        EXPECT_EQ(way, draw == 1 ? "left" : "right") << "seed " << seed;
        seen.insert(way);
        EXPECT_EQ(boatStep("D", 1, 0, kWalker), 1);
    }
    EXPECT_EQ(seen.size(), 2u);
}

// In the top-left corner, with the map's edges above and to the left and
// another territory's land below; to the right whatever shuts the last way.
// A record left in a land cell by an earlier map changes nothing.
TEST_F(BoatWalkTest, EnclosedBoatHasNoWayOut) {
    struct Case {
        const char* name;
        void (*shut)(GameState&);
    };
    const Case cases[] = {
        {"a rival's boat",
         [](GameState& g) {
             g.tileGrid[1][0]->boat = 1;
             g.tileGrid[1][0]->boatTerritoryIndex = territoryByIdentifier("X")->index;
         }},
        {"the map's narrower width", [](GameState& g) { g.gameInfo->xTiles = 1; }},
        {"water without a visit counter", [](GameState& g) { g.boatMoveGrid[1][0].reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        board(sea({{0, "00X"}, {1, "XX"}, {5, "D"}}));
        territoryByIdentifier("X")->playerIndex = kRival;
        g().boatMoveGrid[0][1] = TBoatMoves::Create();
        c.shut(g());
        target(1, 5);
        freshWalk();
        EXPECT_EQ(chooseBoatDirection("D", 0, 0, kWalker), "");
        freshWalk();
        EXPECT_EQ(boatStep("D", 0, 0, kWalker), 0);
        EXPECT_EQ(g().moves->success, 0);
        EXPECT_EQ(boatCanReach("D", 0, 0, kWalker), 0);
    }
}

// A channel one tile wide with a boat in it: a rival's boat shuts it, the
// walker's own does not.
TEST_F(BoatWalkTest, OnlyOtherPlayersBoatsBlock) {
    struct Case {
        const char* name;
        int ownerOfBoat;
        int arrives;
    };
    for (const Case& c : {Case{"own boat", kWalker, 1}, Case{"rival's boat", kRival, 0},
                          Case{"nobody's boat", -1, 0}}) {
        SCOPED_TRACE(c.name);
        freshGame();
        board(sea({{0, "000DX"}, {1, "XXXXX"}}));
        territoryByIdentifier("X")->playerIndex = c.ownerOfBoat;
        boatAt(1, 0, "X");
        target(2, 0);
        freshWalk();
        EXPECT_EQ(boatStep("D", 0, 0, kWalker), c.arrives);
    }
}

// The boat sits between two water tiles in a dead-end channel along the top
// edge.
TEST_F(BoatWalkTest, SixthEntryBarsATile) {
    board(sea({{0, "000X"}, {1, "XXXX"}, {5, "D"}}));
    target(0, 5);
    freshWalk();
    for (int i = 0; i < 6; ++i) boatMoveTo("D", 2, 0, kWalker, "right");
    for (int i = 0; i < 5; ++i) boatMoveTo("D", 0, 0, kWalker, "left");
    // Five entries leave a tile open, however often it was visited.
    EXPECT_EQ(chooseBoatDirection("D", 1, 0, kWalker), "left");
    boatMoveTo("D", 0, 0, kWalker, "left");
    EXPECT_EQ(chooseBoatDirection("D", 1, 0, kWalker), "");
    EXPECT_EQ(boatStep("D", 1, 0, kWalker), 0);
}

// An open sea, the boat in its middle at (20, 10). A pull that acts decides
// the first move whatever the seed; one that does not leaves the choice to
// the same draws as a target right beside the boat.
TEST_F(BoatWalkTest, AllWaterRowPullsOnlySidewaysAndOnlyOnThatRow) {
    struct Case {
        const char* name;
        int island;
        int islandPos;
        int targetX;
        int targetY;
        std::string forced;  // "" when no pull acts
    };
    const std::vector<Case> cases = {
        {"no such row, target above", 0, 0, 20, 2, "up"},
        {"no such row, target left", 0, 0, 5, 10, "left"},
        {"on the row, target left", 1, 10, 5, 10, "left"},
        {"on the row, target right", 1, 10, 35, 10, "right"},
        {"on the row, target above", 1, 10, 20, 2, ""},
        {"off the row, target left", 1, 12, 5, 10, ""},
        {"off the row, target below", 1, 12, 20, 25, ""},
    };
    board(sea({{29, std::string(39, '0') + "D"}}));
    TMoves& moves = *g().moves;
    auto firstMove = [&](int seed, int tx, int ty) {
        plat::SeedRandom(seed);
        freshWalk();
        target(tx, ty);
        return chooseBoatDirection("D", 20, 10, kWalker);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moves.island = c.island;
        moves.islandPos = c.islandPos;
        std::set<std::string> unpulled;
        for (int seed = 1; seed <= 8; ++seed) {
            const std::string way = firstMove(seed, c.targetX, c.targetY);
            const std::string beside = firstMove(seed, 21, 10);
            unpulled.insert(beside);
            EXPECT_EQ(way, c.forced.empty() ? beside : c.forced) << "seed " << seed;
        }
        EXPECT_GT(unpulled.size(), 1u);
    }
}

// Water enclosed by other land, the destination outside it: the walk bars
// tile after tile and must give up. The whole map of water with no such
// destination at all is the largest basin there is.
TEST_F(BoatWalkTest, ClosedBasinEndsWithoutArrival) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int waterTiles;
    };
    const std::vector<Case> cases = {
        {"lake", sea({{0, "XXXXX"}, {1, "X000X"}, {2, "X000X"}, {3, "X000X"}, {4, "XXXXX"}, {6, "D"}}), 9},
        {"sea without the destination", sea({{0, std::string(40, '0')}}), 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        board(c.rows);
        target(0, 6);
        for (int seed = 1; seed <= 3; ++seed) {
            plat::SeedRandom(seed);
            freshWalk();
            const int entered = walkBoat("D", 2, 2, kWalker);
            EXPECT_EQ(g().moves->success, 0);
            // The start counts as a visit, and no tile is entered after its sixth.
            EXPECT_EQ(visitsTotal(), entered + 1);
            EXPECT_LE(entered + 1, 6 * c.waterTiles);
            for (const auto& r : g().boatMovesList.Walk()) EXPECT_LE(r->visits, 6);
        }
    }
}

std::vector<std::string> shippedMap(const std::string& name) {
    return scene::readMapLines(std::string(VELMARAN_SOURCE_DIR) + "/assets/maps/" + name + ".map");
}

// A seeded game walks the same way again: the draws come in a fixed order.
// The boards' all-water rows are found as a new game finds them, so on the
// open sea and behind the wall (first all-water rows 0 and 20) the pull acts
// only along those rows and the boat wanders; across the shipped
// archipelago, and over Riftsea's row 15, coasts and channels steer it.
TEST_F(BoatWalkTest, SeededWalkIsRepeatable) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int startX, startY;
        std::string destination;
        int targetX, targetY;
        int entered;
    };
    std::vector<std::string> walled(30, "");
    for (int row = 0; row < 20; ++row) walled[static_cast<std::size_t>(row)] = "0000000000X";
    walled[2] = "0000000000X000000000D";
    walled[12] = "00000XXXXXX";
    const std::vector<Case> cases = {
        {"open sea", sea({{29, std::string(39, '0') + "D"}}), 0, 0, "D", 38, 29, 312},
        {"behind a wall", walled, 2, 2, "D", 19, 2, 294},
        {"Shoals, top right to the far south-west", shippedMap("Shoals"), 39, 0, "P", 6, 18, 105},
        {"Riftsea, north to south", shippedMap("Riftsea"), 0, 5, "Z", 1, 23, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshGame();
        board(c.rows);
        territoryByIdentifier(c.destination)->playerIndex = kRival;
        findIslandRow();
        target(c.targetX, c.targetY);
        for (int run = 0; run < 2; ++run) {
            plat::SeedRandom(99991);
            freshWalk();
            EXPECT_EQ(walkBoat(c.destination, c.startX, c.startY, kWalker), c.entered);
            EXPECT_EQ(g().moves->success, 1);
        }
    }
}

}  // namespace
