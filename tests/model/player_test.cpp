/*
 * Exercises Tplayer's own bookkeeping: rotating turn order, territory counts and elimination,
 * turning a colour name into RGB, switching to a computer player, the check for something to ship,
 * and a stockpile raid. A fixture builds a fresh player before each test. Table-driven cases trace
 * each method through its edge values.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

// Runs GameFixture's setup first, then makes a new player, so each test starts from Create's
// defaults.
class PlayerTest : public GameFixture {
protected:
    std::shared_ptr<Tplayer> p;
    void SetUp() override {
        GameFixture::SetUp();
        p = Tplayer::Create();
    }
};

TEST_F(PlayerTest, ChangeOrderWrapsTheFirstToTheLast) {
    struct Case {
        int sequence, players, expected;
    };
    // Traced: from 1 of 3 the sequence becomes 3, so the first wraps to the last; 2 becomes 1 and
    // 3 becomes 2. From 0 of 2 it becomes 2, so anything that falls below 1 wraps to the player
    // count.
    const Case cases[] = {{1, 3, 3}, {2, 3, 1}, {3, 3, 2}, {1, 4, 4}, {4, 4, 3}, {0, 2, 2}};
    for (const Case& c : cases) {
        p->currentSequence = c.sequence;
        p->changeOrder(c.players);
        EXPECT_EQ(p->currentSequence, c.expected) << "from " << c.sequence << " of " << c.players;
    }
}

TEST_F(PlayerTest, LosingTheLastTerritoryEliminates) {
    struct Case {
        int territories, leftOver, alive;
    };
    // The count drops by one but never below zero, since 0 and -2 both end at 0. Alive goes to 0
    // once the count reaches zero.
    const Case cases[] = {{3, 2, 1}, {2, 1, 1}, {1, 0, 0}, {0, 0, 0}, {-2, 0, 0}};
    for (const Case& c : cases) {
        p->territories = c.territories;
        p->alive = 1;
        p->lostTerritory();
        EXPECT_EQ(p->territories, c.leftOver) << "from " << c.territories;
        EXPECT_EQ(p->alive, c.alive) << "from " << c.territories;
    }
}

// wonTerritory only adds one territory; a player already eliminated stays eliminated.
TEST_F(PlayerTest, WinningATerritoryNeverRevives) {
    p->territories = 0;
    p->alive = 0;
    p->wonTerritory();
    EXPECT_EQ(p->territories, 1);
    EXPECT_EQ(p->alive, 0);
}

TEST_F(PlayerTest, ColourNamesGiveTheirRgb) {
    struct Case {
        const char* colour;
        int r, g, b;
    };
    // 1, 2, 3 marks "left unchanged".
    const Case cases[] = {
        {"green", 77, 184, 77},   {"red", 222, 72, 72},    {"blue", 70, 73, 203},
        {"brown", 167, 138, 87},  {"yellow", 231, 231, 63}, {"orange", 1, 2, 3},
        {"", 1, 2, 3},            {"Green", 1, 2, 3},
    };
    // The match is exact and case-sensitive: "Green", "" and "orange" leave the preset 1, 2, 3
    // untouched. compPlayer sets orange's values itself.
    for (const Case& c : cases) {
        p->colour = c.colour;
        p->colourRed = 1;
        p->colourGreen = 2;
        p->colourBlue = 3;
        p->determineColours();
        EXPECT_EQ(p->colourRed, c.r) << c.colour;
        EXPECT_EQ(p->colourGreen, c.g) << c.colour;
        EXPECT_EQ(p->colourBlue, c.b) << c.colour;
    }
}

// compPlayer clears the human flag and sets the colour name and its RGB of 255, 128, 0 directly.
TEST_F(PlayerTest, ComputerPlayerIsOrange) {
    p->humanPlayer = 1;
    p->colour = "green";
    p->compPlayer();
    EXPECT_EQ(p->humanPlayer, 0);
    EXPECT_EQ(p->colour, "orange");
    EXPECT_EQ(p->colourRed, 255);
    EXPECT_EQ(p->colourGreen, 128);
    EXPECT_EQ(p->colourBlue, 0);
}

TEST_F(PlayerTest, HasResourcesOnlyWithSomethingToShip) {
    struct Case {
        int boats, weapons, horses, gold, expected;
    };
    // Traced: gold alone (9) gives 0, and any one positive count of boats, weapons or horses gives
    // 1. A horse count of -1 gives 0, so the check is for positive counts, not nonzero ones.
    const Case cases[] = {
        {0, 0, 0, 9, 0}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, 1}, {0, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        p->boats = c.boats;
        p->weapons = c.weapons;
        p->horses = c.horses;
        p->gold = c.gold;
        EXPECT_EQ(p->hasResources(), c.expected)
            << c.boats << " boats " << c.weapons << " weapons " << c.horses << " horses";
    }
}

// Only iron, coal, gold and trees are zeroed, and the raided flag is set; horses and weapons are
// kept.
TEST_F(PlayerTest, LosingTheStockPileEmptiesTheFourGoodsOnly) {
    p->iron = 3;
    p->coal = 4;
    p->gold = 5;
    p->trees = 6;
    p->horses = 2;
    p->weapons = 1;
    p->lostStockPile();
    EXPECT_EQ(p->iron + p->coal + p->gold + p->trees, 0);
    EXPECT_EQ(p->stockPileRaided, 1);
    EXPECT_EQ(p->horses, 2);
    EXPECT_EQ(p->weapons, 1);
}

TEST_F(PlayerTest, NewPlayerDefaults) {
    EXPECT_EQ(p->humanPlayer, 0);
    EXPECT_EQ(p->alive, 1);
    EXPECT_EQ(p->colour, "");
    EXPECT_EQ(p->colourPic, nullptr);
    EXPECT_EQ(p->tradingDetails, "");
    EXPECT_EQ(p->stockPileRaided, 0);
}

}  // namespace
