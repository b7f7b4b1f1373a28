#pragma once
// Every game test starts here: the headless platform, every embedded file
// registered, and a fresh game state with the globals of start-up.

#include <gtest/gtest.h>

#include "model/game_state.h"

// Headless platform reset, embedded files registered, new current state.
GameState& freshGame();

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { freshGame(); }
    GameState& g() { return game(); }
};

// A fresh game with the display open as start-up leaves it (alpha blending,
// the font at 32), generous limits so that a screen that hangs fails instead,
// and no flip hook left behind.
class ScreenFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};
