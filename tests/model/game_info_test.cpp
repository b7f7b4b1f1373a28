/*
 * Checks how TgameInfo steps through phases, what reset restores and what it keeps, and the
 * defaults of the TgameInfo held by the game fixture.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

TEST_F(GameFixture, NextPhaseRunsFiveAYear) {
    struct Case {
        int turn, phase, nextTurn, nextPhase;
    };
    // Phases below 5 step within the year; phase 5 and phase 6 both move on to the next year at
    // phase 1, so year 3 phase 5 becomes year 4 phase 1.
    const Case cases[] = {{1, 1, 1, 2}, {3, 4, 3, 5}, {3, 5, 4, 1}, {7, 6, 8, 1}};
    TgameInfo& info = *g().gameInfo;
    for (const Case& c : cases) {
        info.turn = c.turn;
        info.phase = c.phase;
        info.nextPhase();
        EXPECT_EQ(info.turn, c.nextTurn) << "year " << c.turn << " phase " << c.phase;
        EXPECT_EQ(info.phase, c.nextPhase) << "year " << c.turn << " phase " << c.phase;
    }
}

TEST_F(GameFixture, ResetRestoresTheSettingsAndKeepsTheLastMap) {
    TgameInfo& info = *g().gameInfo;
    // A default-built TgameInfo is the reference for every value reset restores.
    const TgameInfo fresh;
    info.turn = 9;
    info.phase = 4;
    info.quit = 1;
    info.luck = 7;
    info.cities = 3;
    info.players = 2;
    info.compPlayers = 1;
    info.resourceAbundance = 1;
    info.xTiles = 10;
    info.yTiles = 11;
    info.xSize = 12;
    info.ySize = 13;
    info.iconSize = 8;
    info.frame = 1;
    info.difficulty = 3;
    // Kept by reset.
    info.gameSave = 1;
    info.gameLoad = 1;
    info.resources = 12;
    info.mapSelected = "islands";
    info.territories = 21;
    // The HUD pointer must come back unchanged, and a null coalPic must stay null through reset.
    const auto hud = info.playerHighlight;
    info.coalPic = nullptr;

    // Fields set above the "Kept by reset" line return to their defaults; those set below it keep
    // their values.
    info.reset();

    EXPECT_EQ(info.turn, fresh.turn);
    EXPECT_EQ(info.phase, fresh.phase);
    EXPECT_EQ(info.quit, fresh.quit);
    EXPECT_EQ(info.luck, fresh.luck);
    EXPECT_EQ(info.cities, fresh.cities);
    EXPECT_EQ(info.players, fresh.players);
    EXPECT_EQ(info.compPlayers, fresh.compPlayers);
    EXPECT_EQ(info.resourceAbundance, fresh.resourceAbundance);
    EXPECT_EQ(info.xTiles, fresh.xTiles);
    EXPECT_EQ(info.yTiles, fresh.yTiles);
    EXPECT_EQ(info.xSize, fresh.xSize);
    EXPECT_EQ(info.ySize, fresh.ySize);
    EXPECT_EQ(info.iconSize, fresh.iconSize);
    EXPECT_EQ(info.frame, fresh.frame);
    EXPECT_EQ(info.difficulty, fresh.difficulty);

    EXPECT_EQ(info.gameSave, 1);
    EXPECT_EQ(info.gameLoad, 1);
    EXPECT_EQ(info.resources, 12);
    EXPECT_EQ(info.mapSelected, "islands");
    EXPECT_EQ(info.territories, 21);
    EXPECT_EQ(info.playerHighlight, hud);
    EXPECT_EQ(info.coalPic, nullptr);
}

// 40 by 30 tiles of 16 pixels cover 640 by 480 of the 800 by 600 screen; four human players, six
// cities to win, and no map chosen.
TEST_F(GameFixture, SettingsDefaults) {
    const TgameInfo& info = *g().gameInfo;
    EXPECT_EQ(info.turn, 1);
    EXPECT_EQ(info.phase, 1);
    EXPECT_EQ(info.luck, 3);
    EXPECT_EQ(info.cities, 6);
    EXPECT_EQ(info.players, 4);
    EXPECT_EQ(info.compPlayers, 0);
    EXPECT_EQ(info.resourceAbundance, 3);
    EXPECT_EQ(info.xTiles, 40);
    EXPECT_EQ(info.yTiles, 30);
    EXPECT_EQ(info.xSize, 800);
    EXPECT_EQ(info.ySize, 600);
    EXPECT_EQ(info.iconSize, 16);
    EXPECT_EQ(info.difficulty, 1);
    EXPECT_EQ(info.mapSelected, "");
}

}  // namespace
