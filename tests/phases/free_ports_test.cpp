#include "phases/free_ports.h"

#include <string>
#include <vector>

#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

class FreePorts : public GameFixture {
protected:
    void boatAt(int x, int y) { g().tileGrid[x][y]->boat = 1; }
};

// A's land tiles in scan order: (1,1) (2,1) (1,2); for each, its left,
// right, upper and lower neighbour.
const std::vector<std::string> kIsland = {
    "0000",
    "0AA0",
    "0A00",
    "0000",
    "BBBB",
};

TEST_F(FreePorts, ScanOrderAndTheThreeResults) {
    buildBoard(kIsland);
    struct Case {
        std::vector<std::pair<int, int>> boats;
        int x, y;
    };
    const Case cases[] = {
        {{}, 0, 1},                                  // left of the first land tile
        {{{0, 1}}, 1, 0},                            // then above it
        {{{0, 1}, {1, 0}}, 3, 1},                    // (2,1)'s right comes before its up
        {{{0, 1}, {1, 0}, {3, 1}}, 2, 0},            // (2,1)'s up
        {{{0, 1}, {1, 0}, {3, 1}, {2, 0}}, 2, 2},    // (2,1)'s down
        {{{0, 1}, {1, 0}, {3, 1}, {2, 0}, {2, 2}}, 0, 2},
        {{{0, 1}, {1, 0}, {3, 1}, {2, 0}, {2, 2}, {0, 2}}, 1, 3},
        // Every port taken: the column of the last port seen, row -1.
        {{{0, 1}, {1, 0}, {3, 1}, {2, 0}, {2, 2}, {0, 2}, {1, 3}}, 1, -1},
    };
    for (const Case& c : cases) {
        for (const auto& tile : g().tileList.Walk()) tile->boat = 0;
        for (const auto& [x, y] : c.boats) boatAt(x, y);
        const TPoint port = findFreePort("A");
        EXPECT_EQ(c.x, port.x) << c.boats.size() << " boats";
        EXPECT_EQ(c.y, port.y) << c.boats.size() << " boats";
        EXPECT_EQ(c.y != -1, isFreePort(port));
    }
}

TEST_F(FreePorts, ATerritoryWithoutWaterHasNoPort) {
    buildBoard({"AB", "BB"});
    const TPoint port = findFreePort("A");
    EXPECT_EQ(-1, port.x);
    EXPECT_EQ(-1, port.y);
    // B touches water along the board's water filler.
    EXPECT_TRUE(isFreePort(findFreePort("B")));
}

}  // namespace
