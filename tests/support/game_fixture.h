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
