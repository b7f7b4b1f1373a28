// The all-water row that steers the boat walk.
#include "model/island_row.h"

#include <string>
#include <vector>

#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace {

TEST_F(GameFixture, NoWaterRowClearsTheLastGamesRow) {
    g().moves->island = 1;
    g().moves->islandPos = 7;
    buildBoard({"00ab", "0ba"});
    findIslandRow();
    EXPECT_EQ(g().moves->islandPos, 2);
    // Land in every row.
    freshGame();
    g().moves->island = 1;
    buildBoard(std::vector<std::string>(30, "x"));
    findIslandRow();
    EXPECT_EQ(g().moves->island, 0);
}

}  // namespace
